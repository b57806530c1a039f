/*
 * Asks the server for cities; the caller owns what instance() returns.
 */
#pragma once

#include "providers/EndpointTable.h"

// The server's cities.
class LocationProvider : public ApiProvider
{
public:
    static std::unique_ptr<LocationProvider> instance() { return makeProvider<LocationProvider>(); }

    QCoro::Task<ApiReply> getCities(Json query);
};
