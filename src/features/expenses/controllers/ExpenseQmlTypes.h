/*
 * Lets QML reach the ExpenseController held in the engine's set; when the set has none, create()
 * builds one with empty ListDependencies rather than handing QML a null.
 */
#pragma once

#include "controllers/qml/AppQml.h"
#include "features/expenses/controllers/ExpenseController.h"

#include <QQmlEngine>

// The expense controller as a QML singleton.
struct ExpenseControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ExpenseController)
    QML_NAMED_ELEMENT(ExpenseController)
    QML_SINGLETON

public:
    static ExpenseController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (ExpenseController *c = AppQml::fromSet<ExpenseController>(engine))
            return c;
        return new ExpenseController(ListDependencies {});
    }
};
