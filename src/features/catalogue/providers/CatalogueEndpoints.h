/*
 * Describes HTTP calls as compile-time rows: provider and operation names, method, path, and how
 * the arguments are sent. Provider methods pass a row to `fetch` with ids, a payload or a form,
 * and `catalogueEndpoints()` gathers the rows into one list. Where a path has %1 and %2, the ids
 * must be given in that order.
 */
#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The server's endpoints the catalogue feature's providers call, one row per
// operation, as in providers/EndpointTable.h; its entry lists them all.
namespace endpoints {

// clang-format off
namespace product {
inline constexpr Endpoint getProducts { "ProductProvider", "getProducts", Method::Get, "/v3/products", Sends::Query };
inline constexpr Endpoint getProduct { "ProductProvider", "getProduct", Method::Get, "/v3/products/%1", Sends::Nothing };
// The one row here sent as a form, matching the `ApiForm` that `postProduct` takes.
inline constexpr Endpoint postProduct { "ProductProvider", "postProduct", Method::Post, "/v3/products", Sends::Form };
inline constexpr Endpoint deleteProduct { "ProductProvider", "deleteProduct", Method::Delete, "/v3/products/%1", Sends::Nothing };
// The id and the status both travel in the path, so the body is empty: product 7 with status 1
// gives /v3/products/update_status/7/1.
inline constexpr Endpoint updateStatus { "ProductProvider", "updateStatus", Method::Post, "/v3/products/update_status/%1/%2", Sends::EmptyBody };
inline constexpr Endpoint storeVariant { "ProductProvider", "storeVariant", Method::Post, "/variants", Sends::Body };
inline constexpr Endpoint deleteVariant { "ProductProvider", "deleteVariant", Method::Delete, "/variants/%1", Sends::Nothing };
inline constexpr Endpoint storeAttribute { "ProductProvider", "storeAttribute", Method::Post, "/v3/products/add/attribute", Sends::Body };
// Unlike the other delete rows, this is a POST with a body, so its path holds no id.
inline constexpr Endpoint deleteAttribute { "ProductProvider", "deleteAttribute", Method::Post, "/products/delete/attribute", Sends::Body };
inline constexpr Endpoint storeAttributeValue { "ProductProvider", "storeAttributeValue", Method::Post, "/attribute/values", Sends::Body };
// (shopId, id)
inline constexpr Endpoint deleteAttributeValue { "ProductProvider", "deleteAttributeValue", Method::Delete, "/attribute/values/%1/%2", Sends::Nothing };
inline constexpr Endpoint storeFeatureValue { "ProductProvider", "storeFeatureValue", Method::Post, "/feature/values", Sends::Body };
// (shopId, id)
inline constexpr Endpoint deleteFeatureValue { "ProductProvider", "deleteFeatureValue", Method::Delete, "/feature/values/%1/%2", Sends::Nothing };
} // namespace product
// clang-format on
} // namespace endpoints

// Builds a new list on each call. A row added above must be added here by hand, as nothing ties
// the two together.
inline QList<Endpoint> catalogueEndpoints()
{
    using namespace endpoints;
    return {
        product::getProducts,
        product::getProduct,
        product::postProduct,
        product::deleteProduct,
        product::updateStatus,
        product::storeVariant,
        product::deleteVariant,
        product::storeAttribute,
        product::deleteAttribute,
        product::storeAttributeValue,
        product::deleteAttributeValue,
        product::storeFeatureValue,
        product::deleteFeatureValue,
    };
}
