#pragma once

#include "providers/EndpointCases.h"

#include "features/feeds/providers/FeedProvider.h"

// Each operation of the feeds feature's providers, called through its typed
// method with ids 11, 22, 33.
inline QList<endpoint_rows::Case> feedsEndpointRows()
{
    using namespace endpoint_rows;
    using namespace Qt::StringLiterals;
    return {
        { "FeedProvider.getFeeds",
            via<FeedProvider>([](auto &p) { return p.template getFeeds<Rec>(paging()); }), "GET",
            u"/v1/feeds"_s, Expect::Query },
    };
}
