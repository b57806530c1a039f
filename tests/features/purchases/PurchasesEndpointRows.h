/*
 * Builds a table in which each row pairs a provider call, wrapped in a generic lambda, with the
 * HTTP verb, path and kind of payload expected of it.
 */
#pragma once

#include "providers/EndpointCases.h"

#include "features/purchases/providers/PurchaseProvider.h"

// Each operation of the purchases feature's providers, called through its typed
// method with ids 11, 22, 33.
inline QList<endpoint_rows::Case> purchasesEndpointRows()
{
    using namespace endpoint_rows;
    using namespace Qt::StringLiterals;
    // An id passed to a call must reappear in its row's path: getPurchase(11) pairs with
    // /purchases/11. The lambdas take `auto &p`, so `p.template` is needed for `<Rec>` to parse as
    // template arguments.
    return {
        { "PurchaseProvider.getPurchases",
            via<PurchaseProvider>([](auto &p) { return p.template getPurchases<Rec>(paging()); }), "GET",
            u"/purchases"_s, Expect::Query },
        { "PurchaseProvider.getPurchase",
            via<PurchaseProvider>([](auto &p) { return p.template getPurchase<Rec>(11); }), "GET",
            u"/purchases/11"_s, Expect::Nothing },
        { "PurchaseProvider.getPurchaseProducts",
            via<PurchaseProvider>([](auto &p) { return p.template getPurchaseProducts<Rec>(paging()); }),
            "GET", u"/purchase_statistics"_s, Expect::Query },
        { "PurchaseProvider.postPurchase",
            via<PurchaseProvider>([](auto &p) { return p.template postPurchase<Rec>(form()); }), "POST",
            u"/purchases"_s, Expect::Form },
        { "PurchaseProvider.postAction", via<PurchaseProvider>([](auto &p) {
             // postAction takes the whole path instead of an id, so this literal and the expected
             // path below must change together.
             return p.template postAction<Rec>(QStringLiteral("/purchase/action/cancel/11"));
         }),
            "POST", u"/purchase/action/cancel/11"_s, Expect::EmptyBody },
    };
}
