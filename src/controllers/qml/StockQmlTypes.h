#pragma once

#include "controllers/ContactController.h"
#include "controllers/DataController.h"
#include "controllers/StockController.h"
#include "controllers/qml/ControllerQmlTypes.h"
#include "core/QmlValueType.h"
#include "core/messages/MessageService.h"

// The stock controller's branch filter and the address-book contacts as
// QML singletons: start-up's instances, or fresh ones for a view made alone.
struct StockControllerForeign
{
    Q_GADGET
    QML_FOREIGN(StockController)
    QML_NAMED_ELEMENT(StockController)
    QML_SINGLETON

public:
    static StockController *create(QQmlEngine *, QJSEngine *)
    {
        if (StockController *c = AppQml::handOver(StockController::instance()))
            return c;
        return new StockController(StockController::Dependencies {
            .data = DataController::instance(), .messages = MessageService::instance() });
    }
};

struct ContactControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ContactController)
    QML_NAMED_ELEMENT(ContactController)
    QML_SINGLETON

public:
    static ContactController *create(QQmlEngine *, QJSEngine *)
    {
        if (ContactController *c = AppQml::handOver(ContactController::instance()))
            return c;
        return new ContactController(ContactController::Dependencies {});
    }
};

FOREIGN_QML_VALUE(BranchChoice, branchChoice, "Branches come from the stock controller.")
