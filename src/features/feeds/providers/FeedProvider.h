#pragma once

#include "features/feeds/providers/FeedsEndpoints.h"
#include "providers/Provider.h"

// The server's feed.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class FeedProvider : public Provider
{
public:
    static FeedProvider &instance() { return taken<FeedProvider>(); }

    template<class Feed> QCoro::Task<ApiResult<Page<Feed>>> getFeeds(Json query) const
    {
        return fetch<Page<Feed>>(endpoints::feed::getFeeds, { .payload = std::move(query) });
    }

private:
    friend class Provider;
    FeedProvider()
        : Provider("wish provider init")
    {
    }
};
