/*
 * Declares the server calls for wishes: a list picked by a JSON query or one by id, each awaited
 * as an ApiReply.
 */
#pragma once

#include "providers/EndpointTable.h"

// The server's wishes.
class WishProvider : public ApiProvider
{
public:
    static std::unique_ptr<WishProvider> instance() { return makeProvider<WishProvider>(); }
    WishProvider()
        : ApiProvider("wish provider init")
    {
    }

    QCoro::Task<ApiReply> getWishes(Json query);
    QCoro::Task<ApiReply> getWish(qint64 id);
};
