/*
 * Declares the deletion of a will by id, giving the plain ApiReply for the caller to judge.
 */
#pragma once

#include "providers/EndpointTable.h"

// The server's wills.
class WillProvider : public ApiProvider
{
public:
    static std::unique_ptr<WillProvider> instance() { return makeProvider<WillProvider>(); }
    WillProvider()
        : ApiProvider("wish provider init")
    {
    }

    QCoro::Task<ApiReply> deleteWill(qint64 id);
};
