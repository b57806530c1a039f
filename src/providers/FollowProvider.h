/*
 * Declares one post whose reply type is fixed, so its body needs no template and can stay outside
 * the header.
 */
#pragma once

#include "providers/Provider.h"

#include "models/people/Follow.h"

// The server's follows.
class FollowProvider : public Provider
{
public:
    static FollowProvider &instance() { return taken<FollowProvider>(); }

    QCoro::Task<ApiResult<Follow>> postFollow(Json body) const;

private:
    friend class Provider;
    FollowProvider()
        : Provider("follow provider init")
    {
    }
};
