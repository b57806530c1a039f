#pragma once

#include "app/RouteRows.h"

// One location for each route of the returns feature's entry, in its order.
inline QList<RouteRow> returnsRouteRows()
{
    using namespace route_rows;
    return {
        { "/businesses/12/returns", "Returns", P({ { "shop_id", "12" } }) },
        { "/businesses/12/new_return", "ReturnFormPage", P({ { "shop_id", "12" } }) },
        { "/businesses/12/returns/5", "ReturnPage", P({ { "shop_id", "12" }, { "returnId", "5" } }) },
        { "/businesses/12/edit_return/5", "ReturnFormPage", P({ { "shop_id", "12" }, { "returnId", "5" } }) },
    };
}
