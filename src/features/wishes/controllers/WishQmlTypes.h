#pragma once

#include "controllers/qml/AppQml.h"
#include "features/wishes/controllers/WillController.h"
#include "features/wishes/controllers/WishController.h"
#include "features/wishes/providers/WishProvider.h"

#include <QQmlEngine>

// The wish and will controllers as QML singletons: the instances start-up
// made (owned by C++), or the view's own for a page loaded alone.
struct WishControllerForeign
{
    Q_GADGET
    QML_FOREIGN(WishController)
    QML_NAMED_ELEMENT(WishController)
    QML_SINGLETON

public:
    static WishController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (WishController *c = AppQml::fromSet<WishController>(engine))
            return c;
        return new WishController(
            WishController::Dependencies { .wishes = AppQml::found<WishProvider>(engine) });
    }
};

struct WillControllerForeign
{
    Q_GADGET
    QML_FOREIGN(WillController)
    QML_NAMED_ELEMENT(WillController)
    QML_SINGLETON

public:
    static WillController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (WillController *c = AppQml::fromSet<WillController>(engine))
            return c;
        return new WillController();
    }
};
