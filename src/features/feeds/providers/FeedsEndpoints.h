#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The server's endpoints the feeds feature's providers call, one row per
// operation, as in providers/EndpointTable.h; its entry lists them all.
namespace endpoints {

// clang-format off
namespace feed {
inline constexpr Endpoint getFeeds { "FeedProvider", "getFeeds", Method::Get, "/v1/feeds", Sends::Query };
} // namespace feed
// clang-format on
} // namespace endpoints

inline QList<Endpoint> feedsEndpoints()
{
    using namespace endpoints;
    return {
        feed::getFeeds,
    };
}
