#pragma once

#include "features/wishes/controllers/WillController.h"
#include "features/wishes/controllers/WishController.h"
#include "features/wishes/providers/GiftProvider.h"
#include "features/wishes/providers/WillProvider.h"
#include "features/wishes/providers/WishesEndpoints.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the wishes and the gift finder: its routes, the containers its state is kept in, its endpoint
// rows and its services.
inline FeatureEntry wishesEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("wishes"),
        {
            route("/gift_finder", "SearchGiftPage", "Wishes/SearchGiftPage.qml", F),
            route("/wishes/:wishId", "WishPage", "Wishes/WishPage.qml", F),
            route("/wishes", "WishListsPage", "Wishes/WishListsPage.qml", C),
        },
        { QStringLiteral("will"), QStringLiteral("wishes") }, wishesEndpoints() };
    e.services = [](ProgramServices &set) {
        set.putInstances<GiftProvider, WillController, WillProvider, WishController>();
    };
    return e;
}
