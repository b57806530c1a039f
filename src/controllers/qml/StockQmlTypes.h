#pragma once

#include "controllers/BranchChoice.h"
#include "controllers/ContactController.h"
#include "controllers/qml/ControllerQmlTypes.h"
#include "core/QmlValueType.h"

// The address-book contacts as a QML singleton (start-up's instance, or a
// fresh one for a view made alone), and the branch choices of the stock
// controller's filter and the import.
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
