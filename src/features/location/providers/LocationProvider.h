#pragma once

#include "features/location/providers/LocationEndpoints.h"
#include "providers/Provider.h"

// The server's cities.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class LocationProvider : public Provider
{
public:
    static LocationProvider &instance() { return taken<LocationProvider>(); }

    template<class City> QCoro::Task<ApiResult<Page<City>>> getCities(Json query) const
    {
        return fetch<Page<City>>(endpoints::location::getCities, { .payload = std::move(query) });
    }

    template<class Quarter> QCoro::Task<ApiResult<Page<Quarter>>> getQuarters(Json query) const
    {
        return fetch<Page<Quarter>>(endpoints::location::getQuarters, { .payload = std::move(query) });
    }

private:
    friend class Provider;
    LocationProvider() = default;
};
