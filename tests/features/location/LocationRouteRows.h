#pragma once

#include "app/RouteRows.h"

// One location for each route of the location feature's entry, in its order.
inline QList<RouteRow> locationRouteRows()
{
    using namespace route_rows;
    return {
        { "/search-map", "SearchMapPage", {} },
    };
}
