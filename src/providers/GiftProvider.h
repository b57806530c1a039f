/*
 * Posts a search as JSON and reads the reply as Done, so callers learn the outcome but get no
 * record back.
 */
#pragma once

#include "providers/Provider.h"

// The server's gift searches.
class GiftProvider : public Provider
{
public:
    static GiftProvider &instance() { return taken<GiftProvider>(); }

    QCoro::Task<ApiResult<Done>> postGift(Json body) const
    {
        return fetch<Done>(endpoints::gift::postGift, { .payload = std::move(body) });
    }

private:
    friend class Provider;
    GiftProvider()
        : Provider("gift provider init")
    {
    }
};
