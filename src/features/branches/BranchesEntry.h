#pragma once

#include "utils/FeatureEntry.h"

// The entry of the shop's branches (warehouses): its routes and the containers its state is kept in.
inline FeatureEntry branchesEntry()
{
    using namespace entry;
    return { QStringLiteral("branches"),
        {
            route("/businesses/:shop_id/warehouses", "Warehouses", "Warehouses/Warehouses.qml"),
            route("/new_warehouse", "WarehouseFormPage", "Warehouses/WarehouseFormPage.qml"),
            route("/businesses/:shop_id/edit_warehouse/:warehouseId", "WarehouseFormPage",
                "Warehouses/WarehouseFormPage.qml"),
        },
        { QStringLiteral("warehouses") } };
}
