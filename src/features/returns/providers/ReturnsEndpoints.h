#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The server's endpoints the returns feature's providers call, one row per
// operation, as in providers/EndpointTable.h; its entry lists them all.
namespace endpoints {

// clang-format off
namespace returns {
inline constexpr Endpoint getReturns { "ReturnProvider", "getReturns", Method::Get, "/returns", Sends::Query };
inline constexpr Endpoint getReturn { "ReturnProvider", "getReturn", Method::Get, "/returns/%1", Sends::Nothing };
inline constexpr Endpoint getReturnProducts { "ReturnProvider", "getReturnProducts", Method::Get, "/return_statistics", Sends::Query };
inline constexpr Endpoint postReturn { "ReturnProvider", "postReturn", Method::Post, "/returns", Sends::Form };
// The workflow step and the cancel: the caller gives the whole path.
inline constexpr Endpoint postAction { "ReturnProvider", "postAction", Method::Post, "", Sends::EmptyBody };
} // namespace returns
// clang-format on
} // namespace endpoints

inline QList<Endpoint> returnsEndpoints()
{
    using namespace endpoints;
    return {
        returns::getReturns,
        returns::getReturn,
        returns::getReturnProducts,
        returns::postReturn,
        returns::postAction,
    };
}
