/*
 * Describes each server operation of the cart feature as a constant row: the provider and
 * operation names, the method, the path and how data is sent. Providers pass a row to their
 * request functions, and cartEndpoints() gathers the same rows into one list. Where an operation
 * differs for guests there are two rows, and a provider's ...Row(signedIn) function picks one.
 */
#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The server's endpoints the cart feature's providers call, one row per
// operation, as in providers/EndpointTable.h; its entry lists them all.
namespace endpoints {

// clang-format off
namespace cart {
// Being inline constexpr, a row is one object for the whole program, so the row functions can
// return references to it.
inline constexpr Endpoint getCodes { "CartProvider", "getCodes", Method::Get, "/codes?", Sends::Query };
inline constexpr Endpoint getDiscounts { "CartProvider", "getDiscounts", Method::Get, "/discounts", Sends::Query };
inline constexpr Endpoint postCode { "CartProvider", "postCode", Method::Post, "/cart/code", Sends::Body };
// The %1 is the place of the id the caller passes in .ids: for product 7 the path is
// "/carts/delete/product/7". Rows marked Sends::Nothing are called without a payload.
inline constexpr Endpoint deleteProductFromCart { "CartProvider", "deleteProductFromCart", Method::Delete, "/carts/delete/product/%1", Sends::Nothing };
inline constexpr Endpoint deleteCart { "CartProvider", "deleteCart", Method::Delete, "/carts/%1", Sends::Nothing };
// A line into the basket: signed in, then as a guest.
inline constexpr Endpoint addProduct { "CartProvider", "addProduct", Method::Post, "/carts/addProduct", Sends::Body };
inline constexpr Endpoint addGuestProduct { "CartProvider", "addGuestProduct", Method::Post, "/carts/no/addProduct", Sends::Body };
} // namespace cart

namespace group {
// The path is empty because GroupProvider::getGroup brings the whole path with each call.
inline constexpr Endpoint getGroup { "GroupProvider", "getGroup", Method::Get, "", Sends::Nothing };
inline constexpr Endpoint checkTransport { "GroupProvider", "checkTransport", Method::Post, "/transport", Sends::Body };
// Placing a group, the group history and one group: signed in, then as a guest.
inline constexpr Endpoint postGroup { "GroupProvider", "postGroup", Method::Post, "/groups", Sends::Body };
inline constexpr Endpoint postGuestGroup { "GroupProvider", "postGuestGroup", Method::Post, "/order", Sends::Body };
inline constexpr Endpoint getGroups { "GroupProvider", "getGroups", Method::Get, "/groups", Sends::Query };
inline constexpr Endpoint getGuestGroups { "GroupProvider", "getGuestGroups", Method::Get, "/groupslist", Sends::Query };
// This path and the guest one below differ by a single letter, "/groups/" against "/group/", so
// take care when editing either.
inline constexpr Endpoint getGroupById { "GroupProvider", "getGroupById", Method::Get, "/groups/%1", Sends::Nothing };
inline constexpr Endpoint getGuestGroup { "GroupProvider", "getGuestGroup", Method::Get, "/group/%1", Sends::Nothing };
} // namespace group

namespace payment {
inline constexpr Endpoint getPayments { "PaymentProvider", "getPayments", Method::Get, "/payments", Sends::Query };
inline constexpr Endpoint getPayment { "PaymentProvider", "getPayment", Method::Get, "/payments/%1", Sends::Nothing };
// Has no guest twin: a top-up is posted through this row whether or not the user is signed in.
inline constexpr Endpoint postPayment { "PaymentProvider", "postPayment", Method::Post, "/payments", Sends::Body };
// A guest's payment and payment history.
inline constexpr Endpoint getGuestPayment { "PaymentProvider", "getGuestPayment", Method::Get, "/payment/%1", Sends::Nothing };
inline constexpr Endpoint getGuestPayments { "PaymentProvider", "getGuestPayments", Method::Get, "/paymentslist", Sends::Query };
} // namespace payment
// clang-format on
} // namespace endpoints

// Lists the rows by hand, so a row added above must be added here too or it will be absent from
// the list, even though providers can already call it. The using directive stays inside the
// function, which keeps the short names out of the files that include this header.
inline QList<Endpoint> cartEndpoints()
{
    using namespace endpoints;
    return {
        cart::getCodes,
        cart::getDiscounts,
        cart::postCode,
        cart::deleteProductFromCart,
        cart::deleteCart,
        cart::addProduct,
        cart::addGuestProduct,
        group::getGroup,
        group::checkTransport,
        group::postGroup,
        group::postGuestGroup,
        group::getGroups,
        group::getGuestGroups,
        group::getGroupById,
        group::getGuestGroup,
        payment::getPayments,
        payment::getPayment,
        payment::postPayment,
        payment::getGuestPayment,
        payment::getGuestPayments,
    };
}
