#pragma once

#include "app/RouteRows.h"

// One location for each route of the printing feature's entry, in its order.
inline QList<RouteRow> printingRouteRows()
{
    using namespace route_rows;
    return {
        { "/printer_settings/order", "PrintConfiguration", P({ { "group", "order" } }) },
        { "/print_preview?document=4", "PrintPreviewPage", P({ { "document", "4" } }) },
    };
}
