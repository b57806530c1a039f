/*
 * Pairs each customer operation with its constant endpoint row and hands both to fetch, which
 * gives back a typed result. A request names only the parts its row sends, and the rest keep their
 * defaults.
 */
#pragma once

#include "providers/Provider.h"

// The server's customers.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class CustomerProvider : public Provider
{
public:
    static CustomerProvider &instance() { return taken<CustomerProvider>(); }

    template<class Customer> QCoro::Task<ApiResult<Page<Customer>>> getCustomers(Json query) const
    {
        return fetch<Page<Customer>>(endpoints::customer::getCustomers, { .payload = std::move(query) });
    }

    template<class Customer> QCoro::Task<ApiResult<Customer>> getCustomer(qint64 id) const
    {
        return fetch<Customer>(endpoints::customer::getCustomer, { .ids = { Provider::id(id) } });
    }

    template<class Point> QCoro::Task<ApiResult<QList<Point>>> getCustomersStatistics(Json query) const
    {
        // Read as a plain list of points, where getCustomers expects a page.
        return fetch<QList<Point>>(
            endpoints::customer::getCustomersStatistics, { .payload = std::move(query) });
    }

    template<class Customer> QCoro::Task<ApiResult<Customer>> postCustomer(Json body) const
    {
        return fetch<Customer>(endpoints::customer::postCustomer, { .payload = std::move(body) });
    }

    // The status action at `path` (the whole path).
    template<class Customer> QCoro::Task<ApiResult<Customer>> postAction(QString path) const
    {
        // The row's own path is empty, so the request has to bring one. The row sends {} as its
        // body, so all the action's details are in the path.
        return fetch<Customer>(endpoints::customer::postAction, { .path = std::move(path) });
    }

    QCoro::Task<ApiResult<Done>> deleteCustomer(qint64 id) const
    {
        return fetch<Done>(endpoints::customer::deleteCustomer, { .ids = { Provider::id(id) } });
    }

private:
    // Lets Provider reach the private constructor; other code goes through instance().
    friend class Provider;
    CustomerProvider()
        : Provider("customer provider init")
    {
    }
};
