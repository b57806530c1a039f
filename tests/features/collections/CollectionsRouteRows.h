#pragma once

#include "app/RouteRows.h"

// One location for each route of the collections feature's entry, in its order.
inline QList<RouteRow> collectionsRouteRows()
{
    using namespace route_rows;
    return {
        { "/collectionform/?shopId=3", "CollectionPage", P({ { "shopId", "3" } }), R },
        { "/collectionform/12", "CollectionPage", P({ { "collectionId", "12" } }) },
        { "/collection?uid=C-1", "CollectionPage", P({ { "uid", "C-1" } }), R },
        { "/collections/12?&shopId=3", "CollectionPage", P({ { "collectionId", "12" }, { "shopId", "3" } }) },
        { "/collections", "CollectionsPage", {}, R },
    };
}
