#pragma once

#include "providers/EndpointTable.h"

// The server's receivers (no operations yet).
class ReceiverProvider : public ApiProvider
{
public:
    static std::unique_ptr<ReceiverProvider> instance() { return makeProvider<ReceiverProvider>(); }
    ReceiverProvider()
        : ApiProvider("receiver provider init")
    {
    }
};
