#pragma once

#include "features/branches/controllers/WarehouseController.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the shop's branches (warehouses): its routes, the containers its state is kept in and its
// services.
inline FeatureEntry branchesEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("branches"),
        {
            route("/businesses/:shop_id/warehouses", "Warehouses", "Warehouses/Warehouses.qml"),
            route("/new_warehouse", "WarehouseFormPage", "Warehouses/WarehouseFormPage.qml"),
            route("/businesses/:shop_id/edit_warehouse/:warehouseId", "WarehouseFormPage",
                "Warehouses/WarehouseFormPage.qml"),
        },
        { QStringLiteral("warehouses") } };
    e.services = [](ProgramServices &set) { set.putInstances<WarehouseController>(); };
    return e;
}
