#pragma once

#include "utils/FeatureEntry.h"

// The entry of the collections: its routes and the containers its state is kept in.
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
        { QStringLiteral("collections") } };
}
