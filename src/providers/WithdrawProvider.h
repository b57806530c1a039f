/*
 * Declares the server calls for withdrawals: a list picked by a JSON query and the posting of one,
 * each awaited as an ApiReply.
 */
#pragma once

#include "providers/EndpointTable.h"

// The server's wallet withdrawals.
class WithdrawProvider : public ApiProvider
{
public:
    static std::unique_ptr<WithdrawProvider> instance() { return makeProvider<WithdrawProvider>(); }
    WithdrawProvider()
        : ApiProvider("withdraw provider init")
    {
    }

    QCoro::Task<ApiReply> getWithdraws(Json query);
    QCoro::Task<ApiReply> postWithdraw(Json body);
};
