#pragma once

#include "features/feeds/providers/FeedsEndpoints.h"
#include "utils/FeatureEntry.h"

// The entry of the feeds' search: its routes, the containers its state is kept in and its endpoint rows.
inline FeatureEntry feedsEntry()
{
    using namespace entry;
    return { QStringLiteral("feeds"),
        {
            route("/feeds/search", "FeedSearchService", "Feeds/FeedSearchService.qml"),
        },
        { QStringLiteral("filter") }, feedsEndpoints() };
}
