/*
 * Lists the requests that the delivery provider's methods must make, as data for a check that runs
 * elsewhere. Each row pairs a call on the provider with the HTTP method, the path and the kind of
 * query or body expected, so a changed path or payload shows up as a mismatch in one named row.
 */
#pragma once

#include "providers/EndpointCases.h"

#include "features/deliveries/providers/DeliveryProvider.h"

// Each operation of the deliveries feature's providers, called through its typed
// method with ids 11, 22, 33.
inline QList<endpoint_rows::Case> deliveriesEndpointRows()
{
    using namespace endpoint_rows;
    using namespace Qt::StringLiterals;
    // The provider reaches each lambda as `auto`, so its type is dependent and `template` is
    // needed before the method's type argument.
    return {
        { "DeliveryProvider.getDeliveries",
            via<DeliveryProvider>([](auto &p) { return p.template getDeliveries<Rec>(paging()); }), "GET",
            u"/deliveries"_s, Expect::Query },
        { "DeliveryProvider.getDelivery",
            via<DeliveryProvider>([](auto &p) { return p.template getDelivery<Rec>(11); }), "GET",
            u"/deliveries/11"_s, Expect::Nothing },
        { "DeliveryProvider.getDeliveryProducts",
            via<DeliveryProvider>([](auto &p) { return p.template getDeliveryProducts<Rec>(paging()); }),
            "GET", u"/delivery_statistics"_s, Expect::Query },
        { "DeliveryProvider.postDelivery",
            via<DeliveryProvider>([](auto &p) { return p.template postDelivery<Rec>(form()); }), "POST",
            u"/deliveries"_s, Expect::Form },
        { "DeliveryProvider.markReceived",
            via<DeliveryProvider>([](auto &p) { return p.template markReceived<Rec>(body()); }), "POST",
            u"/deliveries/update/received"_s, Expect::Body },
        { "DeliveryProvider.postAction", via<DeliveryProvider>([](auto &p) {
             // This method takes the whole path from its caller, so the same text is expected
             // back, with an empty body.
             return p.template postAction<Rec>(QStringLiteral("/delivery/action/cancel/11"));
         }),
            "POST", u"/delivery/action/cancel/11"_s, Expect::EmptyBody },
        { "DeliveryProvider.getReceivers",
            via<DeliveryProvider>([](auto &p) { return p.template getReceivers<Rec>(paging()); }), "GET",
            u"/receivers"_s, Expect::Query },
    };
}
