#pragma once

#include "utils/FeatureEntry.h"

// The entry of the shop's orders: its routes and the containers its state is kept in.
inline FeatureEntry ordersEntry()
{
    using namespace entry;
    return { QStringLiteral("orders"),
        {
            route("/businesses/:shop_id/orders", "Orders", "Orders/Orders.qml"),
            route("/businesses/:shop_id/new_order", "OrderFormPage", "Orders/OrderFormPage.qml"),
            route("/businesses/:shop_id/edit_order/:orderId", "OrderFormPage", "Orders/OrderFormPage.qml"),
            route("/businesses/:shop_id/orders/:orderId", "OrderPage", "Orders/OrderPage.qml"),
        },
        { QStringLiteral("orders") } };
}
