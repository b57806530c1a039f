#pragma once

#include "controllers/qml/ControllerQmlTypes.h"
#include "features/purchases/controllers/PurchaseController.h"
#include "features/supplies/controllers/BatchController.h"

#include <QQmlEngine>

// The purchases and supplies controllers as QML singletons.
struct PurchaseControllerForeign
{
    Q_GADGET
    QML_FOREIGN(PurchaseController)
    QML_NAMED_ELEMENT(PurchaseController)
    QML_SINGLETON

public:
    static PurchaseController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (PurchaseController *c = AppQml::fromSet<PurchaseController>(engine))
            return c;
        return new PurchaseController(ListDependencies {});
    }
};

struct BatchControllerForeign
{
    Q_GADGET
    QML_FOREIGN(BatchController)
    QML_NAMED_ELEMENT(BatchController)
    QML_SINGLETON

public:
    static BatchController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (BatchController *c = AppQml::fromSet<BatchController>(engine))
            return c;
        return new BatchController(ListDependencies {});
    }
};
