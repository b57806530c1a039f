#pragma once

#include "app/RouteRows.h"

// One location for each route of the deliveries feature's entry, in its order.
inline QList<RouteRow> deliveriesRouteRows()
{
    using namespace route_rows;
    return {
        { "/businesses/12/deliveries", "Deliveries", P({ { "shop_id", "12" } }) },
        { "/businesses/12/new_delivery", "DeliveryFormPage", P({ { "shop_id", "12" } }) },
        { "/businesses/12/deliveries/5", "DeliveryPage", P({ { "shop_id", "12" }, { "deliveryId", "5" } }) },
        { "/businesses/12/edit_delivery/5", "DeliveryFormPage",
            P({ { "shop_id", "12" }, { "deliveryId", "5" } }) },
    };
}
