#pragma once

#include "providers/Provider.h"

// The server's orders.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class OrderProvider : public Provider
{
public:
    static OrderProvider &instance() { return taken<OrderProvider>(); }

    template<class Order> QCoro::Task<ApiResult<Page<Order>>> getOrders(Json query) const
    {
        return fetch<Page<Order>>(endpoints::order::getOrders, { .payload = std::move(query) });
    }

    template<class Order> QCoro::Task<ApiResult<Order>> getOrder(qint64 id) const
    {
        return fetch<Order>(endpoints::order::getOrder, { .ids = { Provider::id(id) } });
    }

    template<class Point> QCoro::Task<ApiResult<QList<Point>>> getOrderProducts(Json query) const
    {
        return fetch<QList<Point>>(endpoints::order::getOrderProducts, { .payload = std::move(query) });
    }

    template<class Order> QCoro::Task<ApiResult<Order>> postOrder(Json body) const
    {
        return fetch<Order>(endpoints::order::postOrder, { .payload = std::move(body) });
    }

    // Gives the paid record: an order, or a delivery when the form pays one.
    template<class Paid> QCoro::Task<ApiResult<Paid>> postPayment(qint64 id, Json body) const
    {
        return fetch<Paid>(
            endpoints::order::postPayment, { .ids = { Provider::id(id) }, .payload = std::move(body) });
    }

    template<class Order> QCoro::Task<ApiResult<Order>> markReceived(Json body) const
    {
        return fetch<Order>(endpoints::order::markReceived, { .payload = std::move(body) });
    }

    // The order's next workflow step; `path` is the step's whole path.
    template<class Order> QCoro::Task<ApiResult<Order>> postAction(QString path) const
    {
        return fetch<Order>(endpoints::order::postAction, { .path = std::move(path) });
    }

private:
    friend class Provider;
    OrderProvider() = default;
};
