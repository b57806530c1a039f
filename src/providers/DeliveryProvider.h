/*
 * Declares the delivery calls as tasks that yield an ApiReply; a delivery is posted as a form, its
 * receipt as JSON, on a provider the caller owns.
 */
#pragma once

#include "providers/EndpointTable.h"

// The server's deliveries.
class DeliveryProvider : public ApiProvider
{
public:
    static std::unique_ptr<DeliveryProvider> instance() { return makeProvider<DeliveryProvider>(); }

    QCoro::Task<ApiReply> getDeliveries(Json query);
    QCoro::Task<ApiReply> getDelivery(qint64 id);
    QCoro::Task<ApiReply> getDeliveryProducts(Json query);
    QCoro::Task<ApiReply> postDelivery(ApiForm form);
    QCoro::Task<ApiReply> markReceived(Json body);
};
