#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The server's endpoints the collections feature's providers call, one row per
// operation, as in providers/EndpointTable.h; its entry lists them all.
namespace endpoints {

// clang-format off
namespace collection {
inline constexpr Endpoint getCollections { "CollectionProvider", "getCollections", Method::Get, "/v1/collections", Sends::Query };
inline constexpr Endpoint getCollection { "CollectionProvider", "getCollection", Method::Get, "/v1/collections/%1", Sends::Nothing };
inline constexpr Endpoint postCollection { "CollectionProvider", "postCollection", Method::Post, "/v1/collections", Sends::Form };
inline constexpr Endpoint addProductToCollection { "CollectionProvider", "addProductToCollection", Method::Post, "/collections/%1/%2", Sends::Body };
inline constexpr Endpoint deleteProductFromCollection { "CollectionProvider", "deleteProductFromCollection", Method::Delete, "/collections/%1/%2", Sends::Nothing };
inline constexpr Endpoint updateStatus { "CollectionProvider", "updateStatus", Method::Post, "/collections/update_status/%1/%2", Sends::EmptyBody };
inline constexpr Endpoint deleteCollection { "CollectionProvider", "deleteCollection", Method::Delete, "/collections/%1", Sends::Nothing };
} // namespace collection
// clang-format on
} // namespace endpoints

inline QList<Endpoint> collectionsEndpoints()
{
    using namespace endpoints;
    return {
        collection::getCollections,
        collection::getCollection,
        collection::postCollection,
        collection::addProductToCollection,
        collection::deleteProductFromCollection,
        collection::updateStatus,
        collection::deleteCollection,
    };
}
