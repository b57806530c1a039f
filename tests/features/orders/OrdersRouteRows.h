#pragma once

#include "app/RouteRows.h"

// One location for each route of the orders feature's entry, in its order.
inline QList<RouteRow> ordersRouteRows()
{
    using namespace route_rows;
    return {
        { "/businesses/12/orders?status=2", "Orders", P({ { "shop_id", "12" }, { "status", "2" } }) },
        { "/businesses/12/new_order", "OrderFormPage", P({ { "shop_id", "12" } }) },
        { "/businesses/12/edit_order/77?&shop_id=12", "OrderFormPage",
            P({ { "shop_id", "12" }, { "orderId", "77" } }) },
        { "/businesses/12/orders/77", "OrderPage", P({ { "shop_id", "12" }, { "orderId", "77" } }) },
    };
}
