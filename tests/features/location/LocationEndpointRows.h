#pragma once

#include "providers/EndpointCases.h"

#include "features/location/providers/LocationProvider.h"

// Each operation of the location feature's providers, called through its typed
// method with ids 11, 22, 33.
inline QList<endpoint_rows::Case> locationEndpointRows()
{
    using namespace endpoint_rows;
    using namespace Qt::StringLiterals;
    return {
        { "LocationProvider.getCities",
            via<LocationProvider>([](auto &p) { return p.template getCities<Rec>(paging()); }), "GET",
            u"/cities"_s, Expect::Query },
        { "LocationProvider.getQuarters",
            via<LocationProvider>([](auto &p) { return p.template getQuarters<Rec>(paging()); }), "GET",
            u"/quarters"_s, Expect::Query },
    };
}
