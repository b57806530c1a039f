#pragma once

#include "app/RouteRows.h"

// One location for each route of the staff feature's entry, in its order.
inline QList<RouteRow> staffRouteRows()
{
    using namespace route_rows;
    return {
        { "/businesses/3/administrators/7", "AdministratorPage",
            P({ { "shopId", "3" }, { "administratorId", "7" } }) },
        { "/businesses/3/administrators", "AdministratorsPage", P({ { "shop_id", "3" } }) },
    };
}
