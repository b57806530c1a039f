// Providers of carts, checkout groups, orders and payments.

#include "providers/CartProvider.h"
#include "providers/GroupProvider.h"
#include "providers/OrderProvider.h"
#include "providers/PaymentProvider.h"

// The functions here are not coroutines: each returns the task that call() makes, so its arguments
// are handed over before the caller awaits anything.
QCoro::Task<ApiReply> CartProvider::getCodes(Json query)
{
    return call("CartProvider", "getCodes", {}, std::move(query));
}

QCoro::Task<ApiReply> CartProvider::getDiscounts(Json query)
{
    return call("CartProvider", "getDiscounts", {}, std::move(query));
}

QCoro::Task<ApiReply> CartProvider::postCode(Json body)
{
    return call("CartProvider", "postCode", {}, std::move(body));
}

QCoro::Task<ApiReply> CartProvider::deleteProductFromCart(qint64 id)
{
    // The id goes as decimal text in the list of ids, so 42 gives "42"; payload, form and path
    // keep the defaults of call().
    return call("CartProvider", "deleteProductFromCart", { QString::number(id) });
}

QCoro::Task<ApiReply> CartProvider::deleteCart(qint64 id)
{
    return call("CartProvider", "deleteCart", { QString::number(id) });
}

QCoro::Task<ApiReply> GroupProvider::getGroup(QString path)
{
    // Arguments after the two names go by position: ids, payload, form, path. The empty ones only
    // hold the places before the caller's path.
    return call("GroupProvider", "getGroup", {}, Json::object(), {}, std::move(path));
}

QCoro::Task<ApiReply> GroupProvider::checkTransport(Json body)
{
    return call("GroupProvider", "checkTransport", {}, std::move(body));
}

QCoro::Task<ApiReply> OrderProvider::getOrders(Json query)
{
    return call("OrderProvider", "getOrders", {}, std::move(query));
}

QCoro::Task<ApiReply> OrderProvider::getOrder(qint64 id)
{
    return call("OrderProvider", "getOrder", { QString::number(id) });
}

QCoro::Task<ApiReply> OrderProvider::getOrderProducts(Json query)
{
    return call("OrderProvider", "getOrderProducts", {}, std::move(query));
}

QCoro::Task<ApiReply> OrderProvider::postOrder(Json body)
{
    return call("OrderProvider", "postOrder", {}, std::move(body));
}

QCoro::Task<ApiReply> OrderProvider::postPayment(qint64 id, Json body)
{
    // The order's id goes in the ids and the payment in the body. PaymentProvider::postPayment
    // shares the operation name but sends a body alone, so the provider name tells them apart.
    return call("OrderProvider", "postPayment", { QString::number(id) }, std::move(body));
}

QCoro::Task<ApiReply> OrderProvider::markReceived(Json body)
{
    return call("OrderProvider", "markReceived", {}, std::move(body));
}

QCoro::Task<ApiReply> PaymentProvider::getPayments(Json query, QString path)
{
    // Both the query and the caller's path are sent; the empty braces between them stand for the
    // form.
    return call("PaymentProvider", "getPayments", {}, std::move(query), {}, std::move(path));
}

QCoro::Task<ApiReply> PaymentProvider::getPayment(qint64 id)
{
    return call("PaymentProvider", "getPayment", { QString::number(id) });
}

QCoro::Task<ApiReply> PaymentProvider::postPayment(Json body)
{
    return call("PaymentProvider", "postPayment", {}, std::move(body));
}
