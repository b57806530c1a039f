#pragma once

#include "features/wishes/providers/WishesEndpoints.h"
#include "utils/FeatureEntry.h"

// The entry of the wishes and the gift finder: its routes, the containers its state is kept in and its
// endpoint rows.
inline FeatureEntry wishesEntry()
{
    using namespace entry;
    return { QStringLiteral("wishes"),
        {
            route("/gift_finder", "SearchGiftPage", "Wishes/SearchGiftPage.qml", F),
            route("/wishes/:wishId", "WishPage", "Wishes/WishPage.qml", F),
            route("/wishes", "WishListsPage", "Wishes/WishListsPage.qml", C),
        },
        { QStringLiteral("will"), QStringLiteral("wishes") }, wishesEndpoints() };
}
