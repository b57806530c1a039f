#pragma once

#include "app/RouteRows.h"

// One location for each route of the supplies feature's entry, in its order.
inline QList<RouteRow> suppliesRouteRows()
{
    using namespace route_rows;
    return {
        { "/businesses/12/batches", "Batches", P({ { "shop_id", "12" } }) },
        { "/businesses/12/new_batch?refresh=1", "BatchFormPage",
            P({ { "shop_id", "12" }, { "refresh", "1" } }) },
        { "/businesses/12/batches/5", "BatchPage", P({ { "shop_id", "12" }, { "batchId", "5" } }) },
        { "/businesses/12/edit_batch/5", "BatchFormPage", P({ { "shop_id", "12" }, { "batchId", "5" } }) },
    };
}
