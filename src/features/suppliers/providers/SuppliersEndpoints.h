#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The server's endpoints the suppliers feature's providers call, one row per
// operation, as in providers/EndpointTable.h; its entry lists them all.
namespace endpoints {

// clang-format off
namespace supplier {
inline constexpr Endpoint getSuppliers { "SupplierProvider", "getSuppliers", Method::Get, "/suppliers", Sends::Query };
inline constexpr Endpoint getSupplier { "SupplierProvider", "getSupplier", Method::Get, "/suppliers/%1", Sends::Nothing };
inline constexpr Endpoint getSuppliersStatistics { "SupplierProvider", "getSuppliersStatistics", Method::Get, "/suppliers_statistics", Sends::Query };
inline constexpr Endpoint postSupplier { "SupplierProvider", "postSupplier", Method::Post, "/suppliers", Sends::Body };
inline constexpr Endpoint deleteSupplier { "SupplierProvider", "deleteSupplier", Method::Delete, "/suppliers/%1", Sends::Nothing };
// A status action: "/supplier/action/<verb>/<id>".
inline constexpr Endpoint postAction { "SupplierProvider", "postAction", Method::Post, "", Sends::EmptyBody };
} // namespace supplier
// clang-format on
} // namespace endpoints

inline QList<Endpoint> suppliersEndpoints()
{
    using namespace endpoints;
    return {
        supplier::getSuppliers,
        supplier::getSupplier,
        supplier::getSuppliersStatistics,
        supplier::postSupplier,
        supplier::deleteSupplier,
        supplier::postAction,
    };
}
