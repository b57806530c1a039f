#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The server's endpoints the location feature's providers call, one row per
// operation, as in providers/EndpointTable.h; its entry lists them all.
namespace endpoints {

// clang-format off
namespace location {
inline constexpr Endpoint getCities { "LocationProvider", "getCities", Method::Get, "/cities", Sends::Query };
// With "with_deliveries_count" = "1" each row carries its deliveries.
inline constexpr Endpoint getQuarters { "LocationProvider", "getQuarters", Method::Get, "/quarters", Sends::Query };
} // namespace location
// clang-format on
} // namespace endpoints

inline QList<Endpoint> locationEndpoints()
{
    using namespace endpoints;
    return {
        location::getCities,
        location::getQuarters,
    };
}
