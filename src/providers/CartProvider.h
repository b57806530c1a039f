/*
 * Declares the cart and discount calls as tasks that yield an ApiReply, on a provider that
 * instance() hands over to the caller to own.
 */
#pragma once

#include "providers/EndpointTable.h"

// The server's carts, discount codes, discount proposals.
class CartProvider : public ApiProvider
{
public:
    static std::unique_ptr<CartProvider> instance() { return makeProvider<CartProvider>(); }

    QCoro::Task<ApiReply> getCodes(Json query);
    QCoro::Task<ApiReply> getDiscounts(Json query);
    QCoro::Task<ApiReply> postCode(Json body);
    QCoro::Task<ApiReply> deleteProductFromCart(qint64 id);
    QCoro::Task<ApiReply> deleteCart(qint64 id);
};
