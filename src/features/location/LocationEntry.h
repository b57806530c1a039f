#pragma once

#include "features/location/controllers/AddressController.h"
#include "features/location/controllers/LocationController.h"
#include "features/location/providers/LocationEndpoints.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the map search: its routes, the containers its state is kept in, its endpoint rows and its
// services.
inline FeatureEntry locationEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("location"),
        {
            route("/search-map", "SearchMapPage", "Location/SearchMapPage.qml"),
        },
        { QStringLiteral("location"), QStringLiteral("address") }, locationEndpoints() };
    e.services = [](ProgramServices &set) { set.putInstances<AddressController, LocationController>(); };
    return e;
}
