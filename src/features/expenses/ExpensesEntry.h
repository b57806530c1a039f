#pragma once

#include "features/expenses/controllers/ExpenseController.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The shop's expenses, kept in "expenses".
inline void wireExpenses(const FeatureWiring &w)
{
    w.put(std::make_unique<ExpenseController>(w.listUses(QStringLiteral("expenses"))));
}

// The entry of the shop's expenses: its routes, the containers its state is kept in, its wiring and its
// services.
inline FeatureEntry expensesEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("expenses"),
        {
            route("/businesses/:shop_id/expenses", "Expenses", "Expenses/Expenses.qml")
                .opensFor("view", "Expense"),
            route("/new_expense", "ExpenseFormPage", "Expenses/ExpenseFormPage.qml")
                .opensFor("create", "Expense"),
            route("/businesses/:shop_id/edit_expense/:expenseId", "ExpenseFormPage",
                "Expenses/ExpenseFormPage.qml")
                .opensFor("view", "Expense")
                .opensFor("create", "Expense"),
        },
        { QStringLiteral("expenses") } };
    e.wire = &wireExpenses;
    e.services = [](ProgramServices &set) { set.putInstances<ExpenseController>(); };
    return e;
}
