#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The server's endpoints the purchases feature's providers call, one row per
// operation, as in providers/EndpointTable.h; its entry lists them all.
namespace endpoints {

// clang-format off
namespace purchase {
inline constexpr Endpoint getPurchases { "PurchaseProvider", "getPurchases", Method::Get, "/purchases", Sends::Query };
inline constexpr Endpoint getPurchase { "PurchaseProvider", "getPurchase", Method::Get, "/purchases/%1", Sends::Nothing };
inline constexpr Endpoint getPurchaseProducts { "PurchaseProvider", "getPurchaseProducts", Method::Get, "/purchase_statistics", Sends::Query };
inline constexpr Endpoint postPurchase { "PurchaseProvider", "postPurchase", Method::Post, "/purchases", Sends::Form };
inline constexpr Endpoint postAction { "PurchaseProvider", "postAction", Method::Post, "", Sends::EmptyBody };
} // namespace purchase
// clang-format on
} // namespace endpoints

inline QList<Endpoint> purchasesEndpoints()
{
    using namespace endpoints;
    return {
        purchase::getPurchases,
        purchase::getPurchase,
        purchase::getPurchaseProducts,
        purchase::postPurchase,
        purchase::postAction,
    };
}
