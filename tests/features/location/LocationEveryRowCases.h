#pragma once

#include "roads/EveryRowCases.h"

#include "features/location/providers/LocationEndpoints.h"
#include "models/delivery/City.h"
#include "models/delivery/Quarter.h"

// The location feature's rows as the every-row road asks them of the sandbox.
inline QList<every_row::Case> locationEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    return during(Turn::Buyer,
        {
            fetching<Page<City>>(location::getCities, query(object({ { u"page", Json(1) } }))),
            fetching<Page<Quarter>>(location::getQuarters, query(object({ { u"city_id", Json(1) } }))),
        });
}
