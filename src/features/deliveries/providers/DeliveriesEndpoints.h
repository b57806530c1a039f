#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The server's endpoints the deliveries feature's providers call, one row per
// operation, as in providers/EndpointTable.h; its entry lists them all.
namespace endpoints {

// clang-format off
namespace delivery {
inline constexpr Endpoint getDeliveries { "DeliveryProvider", "getDeliveries", Method::Get, "/deliveries", Sends::Query };
inline constexpr Endpoint getDelivery { "DeliveryProvider", "getDelivery", Method::Get, "/deliveries/%1", Sends::Nothing };
inline constexpr Endpoint getDeliveryProducts { "DeliveryProvider", "getDeliveryProducts", Method::Get, "/delivery_statistics", Sends::Query };
inline constexpr Endpoint postDelivery { "DeliveryProvider", "postDelivery", Method::Post, "/deliveries", Sends::Form };
inline constexpr Endpoint markReceived { "DeliveryProvider", "markReceived", Method::Post, "/deliveries/update/received", Sends::Body };
// The workflow step and the cancel: the caller gives the whole path.
inline constexpr Endpoint postAction { "DeliveryProvider", "postAction", Method::Post, "", Sends::EmptyBody };
inline constexpr Endpoint getReceivers { "DeliveryProvider", "getReceivers", Method::Get, "/receivers", Sends::Query };
} // namespace delivery
// clang-format on
} // namespace endpoints

inline QList<Endpoint> deliveriesEndpoints()
{
    using namespace endpoints;
    return {
        delivery::getDeliveries,
        delivery::getDelivery,
        delivery::getDeliveryProducts,
        delivery::postDelivery,
        delivery::markReceived,
        delivery::postAction,
        delivery::getReceivers,
    };
}
