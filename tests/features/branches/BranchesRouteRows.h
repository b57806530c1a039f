#pragma once

#include "app/RouteRows.h"

// One location for each route of the branches feature's entry, in its order.
inline QList<RouteRow> branchesRouteRows()
{
    using namespace route_rows;
    return {
        { "/businesses/12/warehouses", "Warehouses", P({ { "shop_id", "12" } }) },
        { "/new_warehouse?&shop_id=12", "WarehouseFormPage", P({ { "shop_id", "12" } }) },
        { "/businesses/12/edit_warehouse/5", "WarehouseFormPage",
            P({ { "shop_id", "12" }, { "warehouseId", "5" } }) },
    };
}
