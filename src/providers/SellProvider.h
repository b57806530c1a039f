#pragma once

#include "providers/EndpointTable.h"

// The server's listings (offers published by shops).
class SellProvider : public ApiProvider
{
public:
    static std::unique_ptr<SellProvider> instance() { return makeProvider<SellProvider>(); }
    SellProvider()
        : ApiProvider("wish provider init")
    {
    }

    QCoro::Task<ApiReply> getSells(Json query);
    QCoro::Task<ApiReply> getSellsFromImage(ApiForm form);
    QCoro::Task<ApiReply> postSell(Json body);
    QCoro::Task<ApiReply> deleteSell(qint64 id);
};
