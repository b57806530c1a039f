#pragma once

#include "app/RouteRows.h"

// One location for each route of the feeds feature's entry, in its order.
inline QList<RouteRow> feedsRouteRows()
{
    using namespace route_rows;
    return {
        { "/feeds/search?term=mug", "FeedSearchService", P({ { "term", "mug" } }) },
    };
}
