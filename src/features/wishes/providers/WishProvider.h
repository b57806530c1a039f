/*
 * Reads wishes from the server, either a page chosen by the query or a single one by id.
 */
#pragma once

#include "features/wishes/providers/WishesEndpoints.h"
#include "providers/Provider.h"

#include "models/people/Wish.h"

// The server's wishes.
class WishProvider : public Provider
{
public:
    static WishProvider &instance() { return taken<WishProvider>(); }

    QCoro::Task<ApiResult<Page<Wish>>> getWishes(Json query) const
    {
        // The endpoint is a GET that sends its payload as the query, not as a body.
        return fetch<Page<Wish>>(endpoints::wish::getWishes, { .payload = std::move(query) });
    }

    QCoro::Task<ApiResult<Wish>> getWish(qint64 id) const
    {
        // Id 7 asks for "/v1/wishes/7".
        return fetch<Wish>(endpoints::wish::getWish, { .ids = { Provider::id(id) } });
    }

private:
    friend class Provider;
    WishProvider()
        : Provider("wish provider init")
    {
    }
};
