#pragma once

#include "app/RouteRows.h"

// One location for each route of the listings feature's entry, in its order.
inline QList<RouteRow> listingsRouteRows()
{
    using namespace route_rows;
    return {
        { "/categories/6?shopId=3", "SellsPage", P({ { "categoryId", "6" }, { "shopId", "3" } }), R },
        { "/sells/search?section=new", "SellSearchService", P({ { "section", "new" } }), R },
        { "/shops/3/products", "SellsPage", P({ { "shop_id", "3" } }) },
        { "/businesses/3/products", "SellsPage", P({ { "shop_id", "3" } }) },
    };
}
