#pragma once

#include "utils/FeatureEntry.h"

// The entry of the shell's own pages: its routes and the containers its state is kept in.
inline FeatureEntry pagesEntry()
{
    using namespace entry;
    return { QStringLiteral("pages"),
        {
            route("/timeline", "TimelineRoute", "Pages/TimelineRoute.qml", F),
            route("/mycollections", "MyCollectionsPage", "Pages/MyCollectionsPage.qml", F),
        },
        {} };
}
