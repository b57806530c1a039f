#pragma once

#include "features/feeds/controllers/FeedController.h"
#include "features/feeds/controllers/FollowController.h"
#include "features/feeds/providers/FeedsEndpoints.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the feeds' search: its routes, the containers its state is kept in, its endpoint rows and its
// services.
inline FeatureEntry feedsEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("feeds"),
        {
            route("/feeds/search", "FeedSearchService", "Feeds/FeedSearchService.qml"),
        },
        { QStringLiteral("filter") }, feedsEndpoints() };
    e.services = [](ProgramServices &set) { set.putInstances<FeedController, FollowController>(); };
    return e;
}
