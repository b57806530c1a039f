#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The server's endpoints the wishes feature's providers call, one row per
// operation, as in providers/EndpointTable.h; its entry lists them all.
namespace endpoints {

// clang-format off
namespace gift {
inline constexpr Endpoint postGift { "GiftProvider", "postGift", Method::Post, "/gifts", Sends::Body };
} // namespace gift

namespace will {
inline constexpr Endpoint deleteWill { "WillProvider", "deleteWill", Method::Delete, "/wills/%1", Sends::Nothing };
} // namespace will

namespace wish {
inline constexpr Endpoint getWishes { "WishProvider", "getWishes", Method::Get, "/v1/wishes", Sends::Query };
inline constexpr Endpoint getWish { "WishProvider", "getWish", Method::Get, "/v1/wishes/%1", Sends::Nothing };
} // namespace wish
// clang-format on
} // namespace endpoints

inline QList<Endpoint> wishesEndpoints()
{
    using namespace endpoints;
    return {
        gift::postGift,
        will::deleteWill,
        wish::getWishes,
        wish::getWish,
    };
}
