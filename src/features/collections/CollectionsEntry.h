#pragma once

#include "features/collections/providers/CollectionsEndpoints.h"
#include "utils/FeatureEntry.h"

// The entry of the collections: its routes, the containers its state is kept in and its endpoint rows.
inline FeatureEntry collectionsEntry()
{
    using namespace entry;
    return { QStringLiteral("collections"),
        {
            route("/collectionform/", "CollectionPage", "Collections/CollectionPage.qml", F),
            route("/collectionform/:collectionId", "CollectionPage", "Collections/CollectionPage.qml"),
            route("/collection", "CollectionPage", "Collections/CollectionPage.qml", F),
            route("/collections/:collectionId", "CollectionPage", "Collections/CollectionPage.qml"),
            route("/collections", "CollectionsPage", "Collections/CollectionsPage.qml", F),
        },
        { QStringLiteral("collections") }, collectionsEndpoints() };
}
