#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The server's endpoints the supplies feature's providers call, one row per
// operation, as in providers/EndpointTable.h; its entry lists them all.
namespace endpoints {

// clang-format off
namespace batch {
inline constexpr Endpoint getBatches { "BatchProvider", "getBatches", Method::Get, "/batches", Sends::Query };
inline constexpr Endpoint getBatch { "BatchProvider", "getBatch", Method::Get, "/batches/%1", Sends::Nothing };
inline constexpr Endpoint getBatchProducts { "BatchProvider", "getBatchProducts", Method::Get, "/batch_statistics", Sends::Query };
inline constexpr Endpoint postBatch { "BatchProvider", "postBatch", Method::Post, "/batches", Sends::Form };
inline constexpr Endpoint postAction { "BatchProvider", "postAction", Method::Post, "", Sends::EmptyBody };
} // namespace batch
// clang-format on
} // namespace endpoints

inline QList<Endpoint> suppliesEndpoints()
{
    using namespace endpoints;
    return {
        batch::getBatches,
        batch::getBatch,
        batch::getBatchProducts,
        batch::postBatch,
        batch::postAction,
    };
}
