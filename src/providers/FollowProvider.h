#pragma once

#include "providers/EndpointTable.h"

// The server's follows.
class FollowProvider : public ApiProvider
{
public:
    static std::unique_ptr<FollowProvider> instance() { return makeProvider<FollowProvider>(); }
    FollowProvider()
        : ApiProvider("follow provider init")
    {
    }

    QCoro::Task<ApiReply> postFollow(Json body);
};
