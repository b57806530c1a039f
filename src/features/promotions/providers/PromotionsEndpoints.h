#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The server's endpoints the promotions feature's providers call, one row per
// operation, as in providers/EndpointTable.h; its entry lists them all.
namespace endpoints {

// clang-format off
namespace promotion {
inline constexpr Endpoint getPromotions { "PromotionProvider", "getPromotions", Method::Get, "/promotions", Sends::Query };
inline constexpr Endpoint getPromotion { "PromotionProvider", "getPromotion", Method::Get, "/promotions/%1", Sends::Nothing };
inline constexpr Endpoint postPromotion { "PromotionProvider", "postPromotion", Method::Post, "/promotions", Sends::Body };
inline constexpr Endpoint deletePromotion { "PromotionProvider", "deletePromotion", Method::Delete, "/promotions/%1", Sends::Nothing };
} // namespace promotion
// clang-format on
} // namespace endpoints

inline QList<Endpoint> promotionsEndpoints()
{
    using namespace endpoints;
    return {
        promotion::getPromotions,
        promotion::getPromotion,
        promotion::postPromotion,
        promotion::deletePromotion,
    };
}
