#pragma once

#include "app/RouteRows.h"

// One location for each route of the stocks feature's entry, in its order.
inline QList<RouteRow> stocksRouteRows()
{
    using namespace route_rows;
    return {
        { "/businesses/12/stocks?warehouse=2", "Stocks", P({ { "shop_id", "12" }, { "warehouse", "2" } }) },
        { "/stocks", "Stocks", {} },
        { "/stocks/product/4", "Stocks", P({ { "type", "product" }, { "typeId", "4" } }) },
        { "/histories?stock_id=4", "Histories", P({ { "stock_id", "4" } }) },
        { "/businesses/12/histories", "Histories", P({ { "shop_id", "12" } }) },
        { "/businesses/12/assets", "TrackablesPage", P({ { "shop_id", "12" } }) },
    };
}
