/*
 * Builds a table that pairs one typed provider call with the HTTP method, the path and the request
 * part it is expected to produce. A row's lambda takes a provider and calls a single method on it
 * with fixed arguments, so the id 11 turns up literally in the expected path. Building the list
 * sends nothing: the lambdas run when the table's user invokes them. The last field follows from
 * the arguments: paging() goes with Expect::Query, body() with Expect::Body, and a call given
 * neither with Expect::Nothing.
 */
#pragma once

#include "providers/EndpointCases.h"

#include "features/cart/providers/CartProvider.h"
#include "features/cart/providers/GroupProvider.h"
#include "features/cart/providers/PaymentProvider.h"

// Each operation of the cart feature's providers, called through its typed
// method with ids 11, 22, 33.
inline QList<endpoint_rows::Case> cartEndpointRows()
{
    using namespace endpoint_rows;
    using namespace Qt::StringLiterals;
    // A trailing bool picks between two paths: addProduct with true expects /carts/addProduct,
    // with false /carts/no/addProduct. Rows that pass false have Guest in their name, and the pair
    // need not look alike: placeGroup goes to /groups or to /order. The parameter p is auto, so
    // its type is dependent and a call with explicit template arguments needs the template
    // keyword; without it the < would be parsed as less-than. The two delete calls take no
    // template argument and so do without.
    return {
        { "CartProvider.getCodes",
            via<CartProvider>([](auto &p) { return p.template getCodes<Rec>(paging()); }), "GET", u"/codes"_s,
            Expect::Query },
        { "CartProvider.addProduct",
            via<CartProvider>([](auto &p) { return p.template addProduct<Rec>(body(), true); }), "POST",
            u"/carts/addProduct"_s, Expect::Body },
        { "CartProvider.addGuestProduct",
            via<CartProvider>([](auto &p) { return p.template addProduct<Rec>(body(), false); }), "POST",
            u"/carts/no/addProduct"_s, Expect::Body },
        { "CartProvider.getDiscounts",
            via<CartProvider>([](auto &p) { return p.template getDiscounts<Rec>(paging()); }), "GET",
            u"/discounts"_s, Expect::Query },
        { "CartProvider.postCode",
            via<CartProvider>([](auto &p) { return p.template postCode<Rec>(body()); }), "POST",
            u"/cart/code"_s, Expect::Body },
        { "CartProvider.deleteProductFromCart",
            via<CartProvider>([](auto &p) { return p.deleteProductFromCart(11); }), "DELETE",
            u"/carts/delete/product/11"_s, Expect::Nothing },
        { "CartProvider.deleteCart", via<CartProvider>([](auto &p) { return p.deleteCart(11); }), "DELETE",
            u"/carts/11"_s, Expect::Nothing },
        { "GroupProvider.getGroup",
            via<GroupProvider>([](auto &p) { return p.template getGroup<Rec>(QStringLiteral("/group/11")); }),
            "GET", u"/group/11"_s, Expect::Nothing },
        { "GroupProvider.postGroup",
            via<GroupProvider>([](auto &p) { return p.template placeGroup<Rec>(body(), true); }), "POST",
            u"/groups"_s, Expect::Body },
        { "GroupProvider.postGuestGroup",
            via<GroupProvider>([](auto &p) { return p.template placeGroup<Rec>(body(), false); }), "POST",
            u"/order"_s, Expect::Body },
        { "GroupProvider.getGroups",
            via<GroupProvider>([](auto &p) { return p.template getGroups<Rec>(paging(), true); }), "GET",
            u"/groups"_s, Expect::Query },
        { "GroupProvider.getGuestGroups",
            via<GroupProvider>([](auto &p) { return p.template getGroups<Rec>(paging(), false); }), "GET",
            u"/groupslist"_s, Expect::Query },
        { "GroupProvider.getGroupById",
            via<GroupProvider>([](auto &p) { return p.template getGroupById<Rec>(11, true); }), "GET",
            u"/groups/11"_s, Expect::Nothing },
        { "GroupProvider.getGuestGroup",
            via<GroupProvider>([](auto &p) { return p.template getGroupById<Rec>(11, false); }), "GET",
            u"/group/11"_s, Expect::Nothing },
        { "GroupProvider.checkTransport",
            via<GroupProvider>([](auto &p) { return p.template checkTransport<Rec>(body()); }), "POST",
            u"/transport"_s, Expect::Body },
        { "PaymentProvider.getPayments",
            via<PaymentProvider>([](auto &p) { return p.template getPayments<Rec>(paging()); }), "GET",
            u"/payments"_s, Expect::Query },
        { "PaymentProvider.getPayments", via<PaymentProvider>([](auto &p) {
             // The second argument replaces the path: the row before leaves it out and expects
             // /payments. Both rows have the same name, so the path is what tells them apart. The
             // getPaymentHistory row with false expects this same method and path.
             return p.template getPayments<Rec>(paging(), QStringLiteral("/paymentslist"));
         }),
            "GET", u"/paymentslist"_s, Expect::Query },
        { "PaymentProvider.getPayment",
            via<PaymentProvider>([](auto &p) { return p.template getPayment<Rec>(11); }), "GET",
            u"/payments/11"_s, Expect::Nothing },
        { "PaymentProvider.getGuestPayment",
            via<PaymentProvider>([](auto &p) { return p.template getPaymentAs<Rec>(11, false); }), "GET",
            u"/payment/11"_s, Expect::Nothing },
        { "PaymentProvider.getGuestPayments",
            via<PaymentProvider>([](auto &p) { return p.template getPaymentHistory<Rec>(paging(), false); }),
            "GET", u"/paymentslist"_s, Expect::Query },
        { "PaymentProvider.postPayment",
            via<PaymentProvider>([](auto &p) { return p.template postPayment<Rec>(body()); }), "POST",
            u"/payments"_s, Expect::Body },
    };
}
