#pragma once

#include "app/RouteRows.h"

// One location for each route of the wishes feature's entry, in its order.
inline QList<RouteRow> wishesRouteRows()
{
    using namespace route_rows;
    return {
        { "/gift_finder", "SearchGiftPage", {}, R },
        { "/wishes/5?shopId=3", "WishPage", P({ { "wishId", "5" }, { "shopId", "3" } }), R },
        { "/wishes", "WishListsPage", {}, RouteFrame::RouteCentred },
    };
}
