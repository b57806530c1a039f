#pragma once

#include "features/orders/controllers/OrderController.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the shop's orders: its routes, the containers its state is kept in and its services.
inline FeatureEntry ordersEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("orders"),
        {
            route("/businesses/:shop_id/orders", "Orders", "Orders/Orders.qml"),
            route("/businesses/:shop_id/new_order", "OrderFormPage", "Orders/OrderFormPage.qml"),
            route("/businesses/:shop_id/edit_order/:orderId", "OrderFormPage", "Orders/OrderFormPage.qml"),
            route("/businesses/:shop_id/orders/:orderId", "OrderPage", "Orders/OrderPage.qml"),
        },
        { QStringLiteral("orders") } };
    e.services = [](ProgramServices &set) { set.putInstances<OrderController>(); };
    return e;
}
