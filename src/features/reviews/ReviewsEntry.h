#pragma once

#include "features/reviews/providers/ReviewsEndpoints.h"
#include "utils/FeatureEntry.h"

// The entry of the review sub-application: its routes, the containers its state is kept in and its endpoint
// rows.
inline FeatureEntry reviewsEntry()
{
    using namespace entry;
    return { QStringLiteral("reviews"),
        {
            route("/reviews", "Reviews", "Reviews/pages/Reviews.qml", F),
            route("/reviews/:type/:typeId", "Reviews", "Reviews/pages/Reviews.qml", F),
        },
        { QStringLiteral("reviews") }, reviewsEndpoints() };
}
