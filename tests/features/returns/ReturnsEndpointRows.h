/*
 * Builds a table for a shared endpoint check: a row pairs a call on ReturnProvider with the HTTP
 * method, the path and the kind of content its request must have.
 */
#pragma once

#include "providers/EndpointCases.h"

#include "features/returns/providers/ReturnProvider.h"

// Each operation of the returns feature's providers, called through its typed
// method with ids 11, 22, 33.
inline QList<endpoint_rows::Case> returnsEndpointRows()
{
    using namespace endpoint_rows;
    using namespace Qt::StringLiterals;
    // The expected path shows that an id reaches the address, as getReturn(11) must ask for
    // /returns/11, while calls given paging() must show it in the query.
    return {
        { "ReturnProvider.getReturns",
            via<ReturnProvider>([](auto &p) { return p.template getReturns<Rec>(paging()); }), "GET",
            u"/returns"_s, Expect::Query },
        { "ReturnProvider.getReturn",
            via<ReturnProvider>([](auto &p) { return p.template getReturn<Rec>(11); }), "GET",
            u"/returns/11"_s, Expect::Nothing },
        { "ReturnProvider.getReturnProducts",
            via<ReturnProvider>([](auto &p) { return p.template getReturnProducts<Rec>(paging()); }), "GET",
            u"/return_statistics"_s, Expect::Query },
        { "ReturnProvider.postReturn",
            via<ReturnProvider>([](auto &p) { return p.template postReturn<Rec>(form()); }), "POST",
            u"/returns"_s, Expect::Form },
        { "ReturnProvider.postAction", via<ReturnProvider>([](auto &p) {
             // postAction takes its whole path from the caller, so the same text is handed in and
             // expected back.
             return p.template postAction<Rec>(QStringLiteral("/orderReturn/action/cancel/11"));
         }),
            "POST", u"/orderReturn/action/cancel/11"_s, Expect::EmptyBody },
    };
}
