#pragma once

#include "features/staff/controllers/AdministratorController.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the shop's administrators: its routes, the containers its state is kept in and its services.
inline FeatureEntry staffEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("staff"),
        {
            route("/businesses/:shopId/administrators/:administratorId", "AdministratorPage",
                "Administrators/AdministratorPage.qml"),
            route("/businesses/:shop_id/administrators", "AdministratorsPage",
                "Administrators/AdministratorsPage.qml"),
        },
        { QStringLiteral("admin") } };
    e.services = [](ProgramServices &set) { set.putInstances<AdministratorController>(); };
    return e;
}
