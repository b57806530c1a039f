#pragma once

#include "providers/EndpointTable.h"

// The server's adverts (no operations yet).
class AdProvider : public ApiProvider
{
public:
    static std::unique_ptr<AdProvider> instance() { return makeProvider<AdProvider>(); }
    AdProvider()
        : ApiProvider("ad provider init")
    {
    }
};
