#pragma once

#include "roads/EveryRowCases.h"

#include "features/feeds/providers/FeedsEndpoints.h"
#include "models/people/Feed.h"

// The feeds feature's row as the every-row road asks it of the sandbox.
inline QList<every_row::Case> feedsEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    return during(
        Turn::Buyer, { fetching<Page<Feed>>(feed::getFeeds, query(object({ { u"page", Json(1) } }))) });
}
