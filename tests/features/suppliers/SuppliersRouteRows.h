#pragma once

#include "app/RouteRows.h"

// One location for each route of the suppliers feature's entry, in its order.
inline QList<RouteRow> suppliersRouteRows()
{
    using namespace route_rows;
    return {
        { "/businesses/12/suppliers", "SuppliersPage", P({ { "shop_id", "12" } }) },
        { "/new_supplier?&shop_id=12", "SupplierFormPage", P({ { "shop_id", "12" } }) },
        { "/businesses/12/edit_supplier/5", "SupplierFormPage",
            P({ { "shop_id", "12" }, { "supplierId", "5" } }) },
    };
}
