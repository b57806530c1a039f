/*
 * Each operation gives the server's reply undecoded, so callers check and read it themselves;
 * instance() hands its caller sole ownership of the provider.
 */
#pragma once

#include "providers/EndpointTable.h"

// The server's purchases from suppliers.
class PurchaseProvider : public ApiProvider
{
public:
    static std::unique_ptr<PurchaseProvider> instance() { return makeProvider<PurchaseProvider>(); }

    QCoro::Task<ApiReply> getPurchases(Json query);
    QCoro::Task<ApiReply> getPurchase(qint64 id);
    QCoro::Task<ApiReply> getPurchaseProducts(Json query);
    QCoro::Task<ApiReply> postPurchase(ApiForm form);
};
