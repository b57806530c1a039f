#pragma once

#include "utils/FeatureEntry.h"

// The entry of the feeds' search: its routes and the containers its state is kept in.
inline FeatureEntry feedsEntry()
{
    using namespace entry;
    return { QStringLiteral("feeds"),
        {
            route("/feeds/search", "FeedSearchService", "Feeds/FeedSearchService.qml"),
        },
        { QStringLiteral("filter") } };
}
