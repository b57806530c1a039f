/*
 * Asks the server for feeds; instance() hands its caller an owned object, not a shared reference.
 */
#pragma once

#include "providers/EndpointTable.h"

// The server's feed.
class FeedProvider : public ApiProvider
{
public:
    static std::unique_ptr<FeedProvider> instance() { return makeProvider<FeedProvider>(); }
    FeedProvider()
        : ApiProvider("wish provider init")
    {
    }

    QCoro::Task<ApiReply> getFeeds(Json query);
};
