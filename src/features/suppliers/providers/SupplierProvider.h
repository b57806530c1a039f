/*
 * Sends supplier requests by pairing a row of SuppliersEndpoints.h with its ids, query, body or
 * path and handing both to fetch, which reads the reply as the type named by the caller. The
 * methods keep no state of their own, and callers share the object that instance() gives.
 */
#pragma once

#include "features/suppliers/providers/SuppliersEndpoints.h"
#include "providers/Provider.h"

// The server's suppliers.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class SupplierProvider : public Provider
{
public:
    static SupplierProvider &instance() { return taken<SupplierProvider>(); }

    template<class Supplier> QCoro::Task<ApiResult<Page<Supplier>>> getSuppliers(Json query) const
    {
        return fetch<Page<Supplier>>(endpoints::supplier::getSuppliers, { .payload = std::move(query) });
    }

    template<class Supplier> QCoro::Task<ApiResult<Supplier>> getSupplier(qint64 id) const
    {
        // The id fills the %1 of the row's path: 12 gives "/suppliers/12".
        return fetch<Supplier>(endpoints::supplier::getSupplier, { .ids = { Provider::id(id) } });
    }

    template<class Point> QCoro::Task<ApiResult<QList<Point>>> getSuppliersStatistics(Json query) const
    {
        return fetch<QList<Point>>(
            endpoints::supplier::getSuppliersStatistics, { .payload = std::move(query) });
    }

    template<class Supplier> QCoro::Task<ApiResult<Supplier>> postSupplier(Json body) const
    {
        return fetch<Supplier>(endpoints::supplier::postSupplier, { .payload = std::move(body) });
    }

    // The status action at `path` (the whole path).
    template<class Supplier> QCoro::Task<ApiResult<Supplier>> postAction(QString path) const
    {
        // The row's own path is empty, so the caller's path is the one that names the verb and the
        // record.
        return fetch<Supplier>(endpoints::supplier::postAction, { .path = std::move(path) });
    }

    QCoro::Task<ApiResult<Done>> deleteSupplier(qint64 id) const
    {
        return fetch<Done>(endpoints::supplier::deleteSupplier, { .ids = { Provider::id(id) } });
    }

private:
    // The constructor is private; friendship lets the base class build the shared object.
    friend class Provider;
    SupplierProvider()
        : Provider("supplier provider init")
    {
    }
};
