#pragma once

#include "app/RouteRows.h"

// One location for each route of the reviews feature's entry, in its order.
inline QList<RouteRow> reviewsRouteRows()
{
    using namespace route_rows;
    return {
        { "/reviews", "Reviews", {}, R },
        { "/reviews/product/4", "Reviews", P({ { "type", "product" }, { "typeId", "4" } }), R },
    };
}
