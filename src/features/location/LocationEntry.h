#pragma once

#include "features/location/providers/LocationEndpoints.h"
#include "utils/FeatureEntry.h"

// The entry of the map search: its routes, the containers its state is kept in and its endpoint rows.
inline FeatureEntry locationEntry()
{
    using namespace entry;
    return { QStringLiteral("location"),
        {
            route("/search-map", "SearchMapPage", "Location/SearchMapPage.qml"),
        },
        { QStringLiteral("location"), QStringLiteral("address") }, locationEndpoints() };
}
