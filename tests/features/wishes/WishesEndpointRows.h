/*
 * Gathers the gift, will and wish calls into one list of cases, each giving a callable with the
 * verb, path and payload kind its request should have.
 */
#pragma once

#include "providers/EndpointCases.h"

#include "features/wishes/providers/GiftProvider.h"
#include "features/wishes/providers/WillProvider.h"
#include "features/wishes/providers/WishProvider.h"

// Each operation of the wishes feature's providers, called through its typed
// method with ids 11, 22, 33.
inline QList<endpoint_rows::Case> wishesEndpointRows()
{
    using namespace endpoint_rows;
    using namespace Qt::StringLiterals;
    // These methods are called without template arguments, so no template keyword is needed. Only
    // the wish paths carry the /v1 prefix; gifts and wills are expected without it.
    return {
        { "GiftProvider.postGift", via<GiftProvider>([](auto &p) { return p.postGift(body()); }), "POST",
            u"/gifts"_s, Expect::Body },
        { "WillProvider.deleteWill", via<WillProvider>([](auto &p) { return p.deleteWill(11); }), "DELETE",
            u"/wills/11"_s, Expect::Nothing },
        { "WishProvider.getWishes", via<WishProvider>([](auto &p) { return p.getWishes(paging()); }), "GET",
            u"/v1/wishes"_s, Expect::Query },
        { "WishProvider.getWish", via<WishProvider>([](auto &p) { return p.getWish(11); }), "GET",
            u"/v1/wishes/11"_s, Expect::Nothing },
    };
}
