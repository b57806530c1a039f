#pragma once

#include "features/suppliers/controllers/SupplierController.h"
#include "features/suppliers/providers/SuppliersEndpoints.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the shop's suppliers: its routes, the containers its state is kept in, its endpoint rows and
// its services.
inline FeatureEntry suppliersEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("suppliers"),
        {
            route("/businesses/:shop_id/suppliers", "SuppliersPage", "Suppliers/SuppliersPage.qml"),
            route("/new_supplier", "SupplierFormPage", "Suppliers/SupplierFormPage.qml"),
            route("/businesses/:shop_id/edit_supplier/:supplierId", "SupplierFormPage",
                "Suppliers/SupplierFormPage.qml"),
        },
        { QStringLiteral("suppliers") }, suppliersEndpoints() };
    e.services = [](ProgramServices &set) { set.putInstances<SupplierController>(); };
    return e;
}
