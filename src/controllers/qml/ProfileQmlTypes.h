#pragma once

#include "controllers/UserController.h"

#include <QQmlEngine>

// UserController as a QML singleton: the instance start-up made (owned by
// C++), or a fresh one for a view loaded on its own (a component test).
struct UserControllerForeign
{
    Q_GADGET
    QML_FOREIGN(UserController)
    QML_NAMED_ELEMENT(UserController)
    QML_SINGLETON

public:
    static UserController *create(QQmlEngine *, QJSEngine *)
    {
        if (UserController *c = UserController::instance()) {
            QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
            return c;
        }
        return new UserController();
    }
};
