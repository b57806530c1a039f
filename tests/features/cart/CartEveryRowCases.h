/*
 * Lists requests for the cart, group and payment endpoints, grouped by whose turn it is to send
 * them. An entry joins an endpoint, the type its reply is to be read as, and the ids, path, query
 * or body to send. The function only builds the list, in the order buyer, owner, guest, and the
 * three parts are joined with +.
 */
#pragma once

#include "roads/EveryRowCases.h"

#include "features/cart/providers/CartEndpoints.h"
#include "models/sales/Cart.h"
#include "models/sales/CartProduct.h"
#include "models/sales/Code.h"
#include "models/sales/Discount.h"
#include "models/sales/Group.h"
#include "models/sales/Payment.h"

// The cart feature's rows as the every-row road asks them of the sandbox:
// the buyer's orders, cart, codes and payments; the shop's payments; a
// guest's cart, orders and payments.
inline QList<every_row::Case> cartEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    // In the buyer's turn, Must::Answer marks the requests for one record and those that change
    // something, while the paged lists go without it; the owner's and the guest's entries leave it
    // out throughout. An endpoint may appear in more than one turn: payment::getPayments is asked
    // by the buyer with page 1 and by the owner with ofShop(). A Page<...> type stands for a list
    // reply, so it has to match the endpoint and not the turn.
    return during(Turn::Buyer,
               {
                   fetching<Page<Group>>(group::getGroups, query(object({ { u"page", Json(1) } }))),
                   fetching<Group>(group::getGroupById, { .ids = ids({ 1 }) }, Must::Answer),
                   fetching<Group>(group::getGroup, path(u"/groups/1"_s), Must::Answer),
                   fetching<CartProduct>(cart::addProduct,
                       body(object({ { u"product_id", Json(5) }, { u"quantity", Json(1) } })), Must::Answer),
                   fetching<Cart>(
                       cart::postCode, body(object({ { u"code", Json(u"WELCOME"_s) } })), Must::Answer),
                   fetching<Done>(cart::deleteProductFromCart, { .ids = ids({ 1 }) }, Must::Answer),
                   fetching<Done>(cart::deleteCart, { .ids = ids({ 1 }) }, Must::Answer),
                   fetching<Page<Code>>(cart::getCodes, ofShop()),
                   fetching<Page<Discount>>(cart::getDiscounts, ofShop()),
                   fetching<Group>(
                       group::postGroup, body(object({ { u"carts", Json::array() } })), Must::Answer),
                   fetching<Group>(
                       group::checkTransport, body(object({ { u"carts", Json::array() } })), Must::Answer),
                   fetching<Page<Payment>>(payment::getPayments, query(object({ { u"page", Json(1) } }))),
                   fetching<Payment>(payment::getPayment, { .ids = ids({ 1 }) }, Must::Answer),
                   fetching<Payment>(
                       payment::postPayment, body(object({ { u"group_id", Json(1) } })), Must::Answer),
               })
        + during(Turn::Owner, { fetching<Page<Payment>>(payment::getPayments, ofShop()) })
        + during(Turn::Guest,
            {
                fetching<CartProduct>(cart::addGuestProduct, body(object({ { u"product_id", Json(5) } }))),
                fetching<Group>(group::postGuestGroup, body(Json::object())),
                fetching<Page<Group>>(group::getGuestGroups, query(object({ { u"page", Json(1) } }))),
                fetching<Group>(group::getGuestGroup, { .ids = ids({ 1 }) }),
                fetching<Payment>(payment::getGuestPayment, { .ids = ids({ 1 }) }),
                fetching<Page<Payment>>(payment::getGuestPayments, query(object({ { u"page", Json(1) } }))),
            });
}
