#pragma once

#include "providers/EndpointTable.h"

// The server's orders.
class OrderProvider : public ApiProvider
{
public:
    static std::unique_ptr<OrderProvider> instance() { return makeProvider<OrderProvider>(); }

    QCoro::Task<ApiReply> getOrders(Json query);
    QCoro::Task<ApiReply> getOrder(qint64 id);
    QCoro::Task<ApiReply> getOrderProducts(Json query);
    QCoro::Task<ApiReply> postOrder(Json body);
    QCoro::Task<ApiReply> postPayment(qint64 id, Json body);
    QCoro::Task<ApiReply> markReceived(Json body);
};
