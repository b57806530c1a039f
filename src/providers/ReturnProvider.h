/*
 * Each operation gives the server's reply undecoded, leaving the check for a refusal to the
 * caller, who also owns the provider instance() returns.
 */
#pragma once

#include "providers/EndpointTable.h"

// The server's returns.
class ReturnProvider : public ApiProvider
{
public:
    static std::unique_ptr<ReturnProvider> instance() { return makeProvider<ReturnProvider>(); }

    QCoro::Task<ApiReply> getReturns(Json query);
    QCoro::Task<ApiReply> getReturn(qint64 id);
    QCoro::Task<ApiReply> getReturnProducts(Json query);
    QCoro::Task<ApiReply> postReturn(ApiForm form);
};
