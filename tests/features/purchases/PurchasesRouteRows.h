#pragma once

#include "app/RouteRows.h"

// One location for each route of the purchases feature's entry, in its order.
inline QList<RouteRow> purchasesRouteRows()
{
    using namespace route_rows;
    return {
        { "/businesses/12/purchases", "Purchases", P({ { "shop_id", "12" } }) },
        { "/businesses/12/new_purchase", "PurchaseFormPage", P({ { "shop_id", "12" } }) },
        { "/businesses/12/purchases/5", "PurchasePage", P({ { "shop_id", "12" }, { "purchaseId", "5" } }) },
        { "/businesses/12/edit_purchase/5", "PurchaseFormPage",
            P({ { "shop_id", "12" }, { "purchaseId", "5" } }) },
    };
}
