#pragma once

#include "providers/Provider.h"

// A provider with no operations of its own.
class ReceiverProvider : public Provider
{
public:
    static ReceiverProvider &instance() { return taken<ReceiverProvider>(); }

private:
    friend class Provider;
    ReceiverProvider()
        : Provider("receiver provider init")
    {
    }
};
