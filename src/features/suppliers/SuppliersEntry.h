#pragma once

#include "features/suppliers/providers/SuppliersEndpoints.h"
#include "utils/FeatureEntry.h"

// The entry of the shop's suppliers: its routes, the containers its state is kept in and its endpoint rows.
inline FeatureEntry suppliersEntry()
{
    using namespace entry;
    return { QStringLiteral("suppliers"),
        {
            route("/businesses/:shop_id/suppliers", "SuppliersPage", "Suppliers/SuppliersPage.qml"),
            route("/new_supplier", "SupplierFormPage", "Suppliers/SupplierFormPage.qml"),
            route("/businesses/:shop_id/edit_supplier/:supplierId", "SupplierFormPage",
                "Suppliers/SupplierFormPage.qml"),
        },
        { QStringLiteral("suppliers") }, suppliersEndpoints() };
}
