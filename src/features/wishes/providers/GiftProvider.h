#pragma once

#include "features/wishes/providers/WishesEndpoints.h"
#include "models/people/Gift.h"
#include "providers/Provider.h"

// The server's gift searches.
class GiftProvider : public Provider
{
public:
    static GiftProvider &instance() { return taken<GiftProvider>(); }

    // The request as the server took it, with its id and ideas.
    QCoro::Task<ApiResult<Gift>> postGift(Json body) const
    {
        return fetch<Gift>(endpoints::gift::postGift, { .payload = std::move(body) });
    }

private:
    friend class Provider;
    GiftProvider()
        : Provider("gift provider init")
    {
    }
};
