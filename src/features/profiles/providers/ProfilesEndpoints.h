#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The server's endpoints the profiles feature's providers call, one row per
// operation, as in providers/EndpointTable.h; its entry lists them all.
namespace endpoints {

// clang-format off
namespace withdraw {
inline constexpr Endpoint getWithdraws { "WithdrawProvider", "getWithdraws", Method::Get, "/withdraws", Sends::Query };
inline constexpr Endpoint postWithdraw { "WithdrawProvider", "postWithdraw", Method::Post, "/withdraws", Sends::Body };
} // namespace withdraw
// clang-format on
} // namespace endpoints

inline QList<Endpoint> profilesEndpoints()
{
    using namespace endpoints;
    return {
        withdraw::getWithdraws,
        withdraw::postWithdraw,
    };
}
