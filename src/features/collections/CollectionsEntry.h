#pragma once

#include "features/collections/controllers/CollectionController.h"
#include "features/collections/providers/CollectionProvider.h"
#include "features/collections/providers/CollectionsEndpoints.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the collections: its routes, the containers its state is kept in, its endpoint rows and its
// services.
inline FeatureEntry collectionsEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("collections"),
        {
            route("/collectionform/", "CollectionPage", "Collections/CollectionPage.qml", F),
            route("/collectionform/:collectionId", "CollectionPage", "Collections/CollectionPage.qml"),
            route("/collection", "CollectionPage", "Collections/CollectionPage.qml", F),
            route("/collections/:collectionId", "CollectionPage", "Collections/CollectionPage.qml"),
            route("/collections", "CollectionsPage", "Collections/CollectionsPage.qml", F),
        },
        { QStringLiteral("collections") }, collectionsEndpoints() };
    e.services = [](ProgramServices &set) { set.putInstances<CollectionController, CollectionProvider>(); };
    return e;
}
