#pragma once

#include "providers/EndpointTable.h"

// The server's gift searches.
class GiftProvider : public ApiProvider
{
public:
    static std::unique_ptr<GiftProvider> instance() { return makeProvider<GiftProvider>(); }
    GiftProvider()
        : ApiProvider("gift provider init")
    {
    }

    QCoro::Task<ApiReply> postGift(Json body);
};
