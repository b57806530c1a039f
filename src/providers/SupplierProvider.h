/*
 * Declares supplier requests that give the plain ApiReply, so judging and reading the reply is
 * left to the caller.
 */
#pragma once

#include "providers/EndpointTable.h"

// The server's suppliers.
class SupplierProvider : public ApiProvider
{
public:
    // The caller owns the provider it gets here, unlike the shared reference
    // StockProvider::instance gives.
    static std::unique_ptr<SupplierProvider> instance() { return makeProvider<SupplierProvider>(); }
    SupplierProvider()
        : ApiProvider("supplier provider init")
    {
    }

    QCoro::Task<ApiReply> getSuppliers(Json query);
    QCoro::Task<ApiReply> getSupplier(qint64 id);
    QCoro::Task<ApiReply> getSuppliersStatistics(Json query);
    QCoro::Task<ApiReply> postSupplier(Json body);
    QCoro::Task<ApiReply> deleteSupplier(qint64 id);
};
