/*
 * Pairs each delivery operation with its row in the endpoint table and passes both to Provider's
 * fetch, which does the request and reads the reply. The methods are plain functions that return
 * fetch's task, so a caller awaits that task directly. They differ in which request field they
 * fill: payload, form, ids or path, following what the row says it sends.
 */
#pragma once

#include "features/deliveries/providers/DeliveriesEndpoints.h"
#include "providers/Provider.h"

// The server's deliveries.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class DeliveryProvider : public Provider
{
public:
    static DeliveryProvider &instance() { return taken<DeliveryProvider>(); }

    template<class Delivery> QCoro::Task<ApiResult<Page<Delivery>>> getDeliveries(Json query) const
    {
        return fetch<Page<Delivery>>(endpoints::delivery::getDeliveries, { .payload = std::move(query) });
    }

    template<class Delivery> QCoro::Task<ApiResult<Delivery>> getDelivery(qint64 id) const
    {
        // The parameter hides the inherited function of the same name, hence the qualified call.
        // Its result fills the %1 of the path.
        return fetch<Delivery>(endpoints::delivery::getDelivery, { .ids = { Provider::id(id) } });
    }

    template<class Point> QCoro::Task<ApiResult<QList<Point>>> getDeliveryProducts(Json query) const
    {
        return fetch<QList<Point>>(endpoints::delivery::getDeliveryProducts, { .payload = std::move(query) });
    }

    template<class Delivery> QCoro::Task<ApiResult<Delivery>> postDelivery(ApiForm form) const
    {
        // This row sends a form, so the content travels in the form field; the queries and the
        // JSON body use payload.
        return fetch<Delivery>(endpoints::delivery::postDelivery, { .form = std::move(form) });
    }

    template<class Delivery> QCoro::Task<ApiResult<Delivery>> markReceived(Json body) const
    {
        return fetch<Delivery>(endpoints::delivery::markReceived, { .payload = std::move(body) });
    }

    // The workflow step or the cancel at `path` (the whole path).
    template<class Delivery> QCoro::Task<ApiResult<Delivery>> postAction(QString path) const
    {
        return fetch<Delivery>(endpoints::delivery::postAction, { .path = std::move(path) });
    }

    template<class Receiver> QCoro::Task<ApiResult<Page<Receiver>>> getReceivers(Json query) const
    {
        return fetch<Page<Receiver>>(endpoints::delivery::getReceivers, { .payload = std::move(query) });
    }

private:
    // The constructor is private, so other code goes through instance(), while Provider, as a
    // friend, may construct the object.
    friend class Provider;
    DeliveryProvider() = default;
};
