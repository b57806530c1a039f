#pragma once

#include "utils/FeatureEntry.h"

// The entry of the shop's expenses: its routes and the containers its state is kept in.
inline FeatureEntry expensesEntry()
{
    using namespace entry;
    return { QStringLiteral("expenses"),
        {
            route("/businesses/:shop_id/expenses", "Expenses", "Expenses/Expenses.qml"),
            route("/new_expense", "ExpenseFormPage", "Expenses/ExpenseFormPage.qml"),
            route("/businesses/:shop_id/edit_expense/:expenseId", "ExpenseFormPage",
                "Expenses/ExpenseFormPage.qml"),
        },
        { QStringLiteral("expenses") } };
}
