// Providers of goods moving in and out: supplies, deliveries, purchases, returns.

#include "providers/BatchProvider.h"
#include "providers/DeliveryProvider.h"
#include "providers/PurchaseProvider.h"
#include "providers/ReturnProvider.h"

// As in the other methods here, the provider and method names go to call as plain strings, so the
// compiler does not notice when a renamed method and its string part ways. The third argument
// holds the ids, empty for a list; the query follows it.
QCoro::Task<ApiReply> BatchProvider::getBatches(Json query)
{
    return call("BatchProvider", "getBatches", {}, std::move(query));
}

QCoro::Task<ApiReply> BatchProvider::getBatch(qint64 id)
{
    // The id is sent as decimal text, 42 as "42", in a list of one.
    return call("BatchProvider", "getBatch", { QString::number(id) });
}

QCoro::Task<ApiReply> BatchProvider::getBatchProducts(Json query)
{
    return call("BatchProvider", "getBatchProducts", {}, std::move(query));
}

QCoro::Task<ApiReply> BatchProvider::postBatch(ApiForm form)
{
    // The two empty braces hold the places of the ids and the JSON payload, so that the form lands
    // in the fifth argument.
    return call("BatchProvider", "postBatch", {}, {}, std::move(form));
}

QCoro::Task<ApiReply> BatchProvider::postAction(QString path)
{
    // The only call here that hands over a path of its own, as the last argument. The body is an
    // empty JSON object rather than none, and the form stays empty.
    return call("BatchProvider", "postAction", {}, Json::object(), {}, std::move(path));
}

QCoro::Task<ApiReply> DeliveryProvider::getDeliveries(Json query)
{
    return call("DeliveryProvider", "getDeliveries", {}, std::move(query));
}

QCoro::Task<ApiReply> DeliveryProvider::getDelivery(qint64 id)
{
    return call("DeliveryProvider", "getDelivery", { QString::number(id) });
}

QCoro::Task<ApiReply> DeliveryProvider::getDeliveryProducts(Json query)
{
    return call("DeliveryProvider", "getDeliveryProducts", {}, std::move(query));
}

QCoro::Task<ApiReply> DeliveryProvider::postDelivery(ApiForm form)
{
    return call("DeliveryProvider", "postDelivery", {}, {}, std::move(form));
}

QCoro::Task<ApiReply> DeliveryProvider::markReceived(Json body)
{
    // A JSON body takes the same argument as a query does in the list calls; the form used by
    // postDelivery is not involved.
    return call("DeliveryProvider", "markReceived", {}, std::move(body));
}

QCoro::Task<ApiReply> PurchaseProvider::getPurchases(Json query)
{
    return call("PurchaseProvider", "getPurchases", {}, std::move(query));
}

QCoro::Task<ApiReply> PurchaseProvider::getPurchase(qint64 id)
{
    return call("PurchaseProvider", "getPurchase", { QString::number(id) });
}

QCoro::Task<ApiReply> PurchaseProvider::getPurchaseProducts(Json query)
{
    return call("PurchaseProvider", "getPurchaseProducts", {}, std::move(query));
}

QCoro::Task<ApiReply> PurchaseProvider::postPurchase(ApiForm form)
{
    // The form is moved, so its contents are handed on without a copy made here.
    return call("PurchaseProvider", "postPurchase", {}, {}, std::move(form));
}

QCoro::Task<ApiReply> ReturnProvider::getReturns(Json query)
{
    return call("ReturnProvider", "getReturns", {}, std::move(query));
}

QCoro::Task<ApiReply> ReturnProvider::getReturn(qint64 id)
{
    return call("ReturnProvider", "getReturn", { QString::number(id) });
}

QCoro::Task<ApiReply> ReturnProvider::getReturnProducts(Json query)
{
    return call("ReturnProvider", "getReturnProducts", {}, std::move(query));
}

QCoro::Task<ApiReply> ReturnProvider::postReturn(ApiForm form)
{
    // The arguments are by position: dropping one of the empty braces would shift the form into
    // the payload's place.
    return call("ReturnProvider", "postReturn", {}, {}, std::move(form));
}
