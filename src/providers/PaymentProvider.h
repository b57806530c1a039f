#pragma once

#include "providers/EndpointTable.h"

// The server's payments.
class PaymentProvider : public ApiProvider
{
public:
    static std::unique_ptr<PaymentProvider> instance() { return makeProvider<PaymentProvider>(); }

    // An empty `path` asks for the default list; the caller may name the other one.
    QCoro::Task<ApiReply> getPayments(Json query, QString path = {});
    QCoro::Task<ApiReply> getPayment(qint64 id);
    QCoro::Task<ApiReply> postPayment(Json body);
};
