#pragma once

#include "features/purchases/controllers/PurchaseController.h"
#include "features/suppliers/controllers/SupplierController.h"
#include "features/suppliers/providers/SuppliersEndpoints.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The shop's suppliers, kept in "suppliers". A supplier's purchases: the
// purchases page filtered to that supplier.
inline void wireSuppliers(const FeatureWiring &w)
{
    SupplierController *suppliers
        = w.put(std::make_unique<SupplierController>(w.listUses(QStringLiteral("suppliers"))));
    suppliers->setPurchaseFilter([registry = w.registry](const Supplier &record) {
        PurchaseController *purchases = registry.find<PurchaseController>();
        if (!purchases)
            return;
        purchases->resetFilters();
        purchases->toggleFilter(
            QStringLiteral("suppliers"), double(record.id), double(record.id), record.name);
    });
}

// The entry of the shop's suppliers: its routes, the containers its state is kept in, its endpoint rows, its
// wiring and its services.
inline FeatureEntry suppliersEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("suppliers"),
        {
            route("/businesses/:shop_id/suppliers", "SuppliersPage", "Suppliers/SuppliersPage.qml")
                .opensFor("view", "Supplier"),
            route("/new_supplier", "SupplierFormPage", "Suppliers/SupplierFormPage.qml")
                .opensFor("create", "Supplier"),
            route("/businesses/:shop_id/edit_supplier/:supplierId", "SupplierFormPage",
                "Suppliers/SupplierFormPage.qml")
                .opensFor("view", "Supplier")
                .opensFor("create", "Supplier"),
        },
        { QStringLiteral("suppliers") }, suppliersEndpoints() };
    e.wire = &wireSuppliers;
    e.services = [](ProgramServices &set) { set.putInstances<SupplierController>(); };
    return e;
}
