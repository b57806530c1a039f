#pragma once

#include "app/RouteRows.h"

// One location for each route of the customers feature's entry, in its order.
inline QList<RouteRow> customersRouteRows()
{
    using namespace route_rows;
    return {
        { "/businesses/12/customers", "CustomersPage", P({ { "shop_id", "12" } }) },
        { "/new_customer?&shop_id=12", "CustomerFormPage", P({ { "shop_id", "12" } }) },
        { "/businesses/12/edit_customer/5", "CustomerFormPage",
            P({ { "shop_id", "12" }, { "customerId", "5" } }) },
    };
}
