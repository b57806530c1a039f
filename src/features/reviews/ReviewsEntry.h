#pragma once

#include "utils/FeatureEntry.h"

// The entry of the review sub-application: its routes and the containers its state is kept in.
inline FeatureEntry reviewsEntry()
{
    using namespace entry;
    return { QStringLiteral("reviews"),
        {
            route("/reviews", "Reviews", "Reviews/pages/Reviews.qml", F),
            route("/reviews/:type/:typeId", "Reviews", "Reviews/pages/Reviews.qml", F),
        },
        { QStringLiteral("reviews") } };
}
