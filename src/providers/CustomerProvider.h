#pragma once

#include "providers/EndpointTable.h"

// The server's customers.
class CustomerProvider : public ApiProvider
{
public:
    static std::unique_ptr<CustomerProvider> instance() { return makeProvider<CustomerProvider>(); }
    CustomerProvider()
        : ApiProvider("customer provider init")
    {
    }

    QCoro::Task<ApiReply> getCustomers(Json query);
    QCoro::Task<ApiReply> getCustomer(qint64 id);
    QCoro::Task<ApiReply> getCustomersStatistics(Json query);
    QCoro::Task<ApiReply> postCustomer(Json body);
    QCoro::Task<ApiReply> deleteCustomer(qint64 id);
};
