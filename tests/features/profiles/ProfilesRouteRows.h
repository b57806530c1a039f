#pragma once

#include "app/RouteRows.h"

// One location for each route of the profiles feature's entry, in its order.
inline QList<RouteRow> profilesRouteRows()
{
    using namespace route_rows;
    return {
        { "/profileform", "ProfileFormPage", {} },
        { "/profile", "ProfilePage", {}, R },
        { "/profile/44", "UserPage", P({ { "userId", "44" } }), R },
        { "/profileforminfo", "ProfileFormInfo", {}, R },
        { "/contacts", "ContactsPage", {}, R },
        { "/withdraws", "WithdrawsPage", {}, R },
        { "/notifications", "NotificationsPage", {}, R },
    };
}
