#pragma once

#include "providers/Provider.h"

// A provider with no operations of its own.
class AdProvider : public Provider
{
public:
    static AdProvider &instance() { return taken<AdProvider>(); }

private:
    friend class Provider;
    AdProvider()
        : Provider("ad provider init")
    {
    }
};
