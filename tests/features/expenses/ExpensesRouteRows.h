#pragma once

#include "app/RouteRows.h"

// One location for each route of the expenses feature's entry, in its order.
inline QList<RouteRow> expensesRouteRows()
{
    using namespace route_rows;
    return {
        { "/businesses/12/expenses", "Expenses", P({ { "shop_id", "12" } }) },
        { "/new_expense?&shop_id=12", "ExpenseFormPage", P({ { "shop_id", "12" } }) },
        { "/businesses/12/edit_expense/5", "ExpenseFormPage",
            P({ { "shop_id", "12" }, { "expenseId", "5" } }) },
    };
}
