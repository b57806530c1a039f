/*
 * Makes the feed and follow controllers available to QML as singletons while their own classes
 * stay free of QML macros. Each gadget names its controller as the foreign type, and the engine
 * calls its create() when the singleton is first needed.
 */
#pragma once

#include "controllers/qml/AppQml.h"
#include "features/feeds/controllers/FeedController.h"
#include "features/feeds/controllers/FollowController.h"
#include "features/feeds/providers/FeedProvider.h"
#include "providers/HomeProvider.h"
#include "providers/ViewProvider.h"

#include <QQmlEngine>

// The feed and follow controllers as QML singletons: the
// instances start-up made (owned by C++), or the view's own for a page
// loaded alone.
struct FeedControllerForeign
{
    Q_GADGET
    QML_FOREIGN(FeedController)
    QML_NAMED_ELEMENT(FeedController)
    QML_SINGLETON

public:
    static FeedController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (FeedController *c = AppQml::fromSet<FeedController>(engine))
            return c;
        // Only the providers are passed: with no container and no store, this instance keeps its
        // values in memory.
        return new FeedController(
            FeedController::Dependencies { .server = AppQml::found<FeedProvider>(engine),
                .home = AppQml::found<HomeProvider>(engine),
                .views = AppQml::found<ViewProvider>(engine) });
    }
};

struct FollowControllerForeign
{
    Q_GADGET
    QML_FOREIGN(FollowController)
    QML_NAMED_ELEMENT(FollowController)
    QML_SINGLETON

public:
    static FollowController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (FollowController *c = AppQml::fromSet<FollowController>(engine))
            return c;
        // Without an opener box() stays null, so the follows and the flag last only as long as
        // this instance.
        return new FollowController();
    }
};
