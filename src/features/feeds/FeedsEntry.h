#pragma once

#include "controllers/AuthController.h"
#include "database/objectbox/ObjectBox.h"
#include "features/feeds/controllers/FeedController.h"
#include "features/feeds/controllers/FollowController.h"
#include "features/feeds/providers/FeedProvider.h"
#include "features/feeds/providers/FeedsEndpoints.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvStore.h"
#include "providers/HomeProvider.h"
#include "providers/ViewProvider.h"
#include "utils/FeatureEntry.h"

// The buyer's follows and feed. "followes" and "feeds" are opened at their
// first use.
inline void wireFeeds(const FeatureWiring &w)
{
    KvStore *containers = w.store;
    FollowController *follows = w.put(std::make_unique<FollowController>(
        [containers] { return containers->open(QStringLiteral("followes")); }));
    QObject::connect(w.session, &AuthController::followFiled, follows, &FollowController::addMyFollow);
    FeedController::Dependencies feedUses;
    feedUses.feeds = [containers] { return containers->open(QStringLiteral("feeds")); };
    feedUses.filter = w.store->container(QStringLiteral("filter"));
    feedUses.store = [objects = w.objects] { return objects ? objects->store : nullptr; };
    feedUses.server = &w.services->need<FeedProvider>();
    feedUses.home = &w.services->need<HomeProvider>();
    feedUses.views = &w.services->need<ViewProvider>();
    // Installed with the session, before this.
    feedUses.matching = w.imageMatching;
    w.put(std::make_unique<FeedController>(std::move(feedUses)));
}

// The entry of the feeds' search: its routes, the containers its state is kept in, its endpoint rows, its
// wiring (with the buyer's lists, before the shop's, which finds the feed) and its services.
inline FeatureEntry feedsEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("feeds"),
        {
            route("/feeds/search", "FeedSearchService", "Feeds/FeedSearchService.qml"),
        },
        { QStringLiteral("filter") }, feedsEndpoints() };
    e.wire = &wireFeeds;
    e.wiringPhase = WiringPhase::BuyerLists;
    e.services = [](ProgramServices &set) {
        set.putInstances<FeedController, FeedProvider, FollowController, HomeProvider, ViewProvider>();
    };
    return e;
}
