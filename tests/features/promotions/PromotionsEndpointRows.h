/*
 * Pairs calls on PromotionProvider with the HTTP method, path and kind of payload expected of
 * each, as data rows that hold no assertions of their own.
 */
#pragma once

#include "providers/EndpointCases.h"

#include "features/promotions/providers/PromotionProvider.h"

// Each operation of the promotions feature's providers, called through its typed
// method with ids 11, 22, 33.
inline QList<endpoint_rows::Case> promotionsEndpointRows()
{
    using namespace endpoint_rows;
    using namespace Qt::StringLiterals;
    // The id passed in must reappear as the last path segment: getPromotion(11) expects
    // /promotions/11. Listing and posting share /promotions, so only the verb and the Expect
    // value, Query for paging() or Body for body(), tell those rows apart.
    return {
        { "PromotionProvider.getPromotions",
            via<PromotionProvider>([](auto &p) { return p.getPromotions(paging()); }), "GET",
            u"/promotions"_s, Expect::Query },
        { "PromotionProvider.getPromotion",
            via<PromotionProvider>([](auto &p) { return p.getPromotion(11); }), "GET", u"/promotions/11"_s,
            Expect::Nothing },
        { "PromotionProvider.postPromotion",
            via<PromotionProvider>([](auto &p) { return p.postPromotion(body()); }), "POST", u"/promotions"_s,
            Expect::Body },
        { "PromotionProvider.deletePromotion",
            via<PromotionProvider>([](auto &p) { return p.deletePromotion(11); }), "DELETE",
            u"/promotions/11"_s, Expect::Nothing },
    };
}
