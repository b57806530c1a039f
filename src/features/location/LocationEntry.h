#pragma once

#include "utils/FeatureEntry.h"

// The entry of the map search: its routes and the containers its state is kept in.
inline FeatureEntry locationEntry()
{
    using namespace entry;
    return { QStringLiteral("location"),
        {
            route("/search-map", "SearchMapPage", "Location/SearchMapPage.qml"),
        },
        { QStringLiteral("location"), QStringLiteral("address") } };
}
