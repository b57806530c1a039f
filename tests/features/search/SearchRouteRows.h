#pragma once

#include "app/RouteRows.h"

// One location for each route of the search feature's entry, in its order.
inline QList<RouteRow> searchRouteRows()
{
    using namespace route_rows;
    return {
        { "/lensora_privacyscreen", "LensoraPrivacyScreen", {} },
        { "/market?section=popular", "SearchPage", P({ { "section", "popular" } }), R },
        { "/search/wishes?my=1", "HomeSearchService", P({ { "my", "1" } }) },
        { "/search/collections?section=new", "CollectionSearchService", P({ { "section", "new" } }) },
        { "/search/products", "SearchService", {} },
        { "/search/shops", "ShopSearchService", {} },
    };
}
