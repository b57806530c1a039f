#pragma once

#include "utils/FeatureEntry.h"

// The entry of the shop's administrators: its routes and the containers its state is kept in.
inline FeatureEntry staffEntry()
{
    using namespace entry;
    return { QStringLiteral("staff"),
        {
            route("/businesses/:shopId/administrators/:administratorId", "AdministratorPage",
                "Administrators/AdministratorPage.qml"),
            route("/businesses/:shop_id/administrators", "AdministratorsPage",
                "Administrators/AdministratorsPage.qml"),
        },
        { QStringLiteral("admin") } };
}
