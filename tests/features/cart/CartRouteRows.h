#pragma once

#include "app/RouteRows.h"

// One location for each route of the cart feature's entry, in its order.
inline QList<RouteRow> cartRouteRows()
{
    using namespace route_rows;
    return {
        { "/cart?groupId=8", "CartsPage", P({ { "groupId", "8" } }), R },
        { "/payments", "PaymentsPage", {}, R },
        { "/payments/31", "PaymentPage", P({ { "paymentId", "31" } }), R },
        { "/groups?shop=12", "GroupsPage", P({ { "shop", "12" } }), R },
        { "/groups/5", "GroupPage", P({ { "groupId", "5" } }), RouteFrame::Group },
    };
}
