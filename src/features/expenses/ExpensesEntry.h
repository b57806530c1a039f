#pragma once

#include "features/expenses/controllers/ExpenseController.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the shop's expenses: its routes, the containers its state is kept in and its services.
inline FeatureEntry expensesEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("expenses"),
        {
            route("/businesses/:shop_id/expenses", "Expenses", "Expenses/Expenses.qml"),
            route("/new_expense", "ExpenseFormPage", "Expenses/ExpenseFormPage.qml"),
            route("/businesses/:shop_id/edit_expense/:expenseId", "ExpenseFormPage",
                "Expenses/ExpenseFormPage.qml"),
        },
        { QStringLiteral("expenses") } };
    e.services = [](ProgramServices &set) { set.putInstances<ExpenseController>(); };
    return e;
}
