#pragma once

#include "controllers/ContactController.h"
#include "controllers/qml/ControllerQmlTypes.h"

// The address-book contacts as a QML singleton (start-up's instance, or a
// fresh one for a view made alone).
struct ContactControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ContactController)
    QML_NAMED_ELEMENT(ContactController)
    QML_SINGLETON

public:
    static ContactController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (ContactController *c = AppQml::fromSet<ContactController>(engine))
            return c;
        return new ContactController(ContactController::Dependencies {});
    }
};
