#pragma once

#include "features/cart/providers/CartEndpoints.h"
#include "providers/Provider.h"

// The server's carts, discount codes, discount proposals.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class CartProvider : public Provider
{
public:
    static CartProvider &instance() { return taken<CartProvider>(); }

    template<class Code> QCoro::Task<ApiResult<Page<Code>>> getCodes(Json query) const
    {
        return fetch<Page<Code>>(endpoints::cart::getCodes, { .payload = std::move(query) });
    }

    template<class Discount> QCoro::Task<ApiResult<Page<Discount>>> getDiscounts(Json query) const
    {
        return fetch<Page<Discount>>(endpoints::cart::getDiscounts, { .payload = std::move(query) });
    }

    template<class Cart> QCoro::Task<ApiResult<Cart>> postCode(Json body) const
    {
        return fetch<Cart>(endpoints::cart::postCode, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Done>> deleteProductFromCart(qint64 id) const
    {
        return fetch<Done>(endpoints::cart::deleteProductFromCart, { .ids = { Provider::id(id) } });
    }

    QCoro::Task<ApiResult<Done>> deleteCart(qint64 id) const
    {
        return fetch<Done>(endpoints::cart::deleteCart, { .ids = { Provider::id(id) } });
    }

    // A line into the basket: "/carts/addProduct" signed in, "/carts/no/addProduct" for a guest.
    static const Endpoint &addProductRow(bool signedIn)
    {
        return signedIn ? endpoints::cart::addProduct : endpoints::cart::addGuestProduct;
    }
    template<class Line> QCoro::Task<ApiResult<Line>> addProduct(Json body, bool signedIn) const
    {
        return fetch<Line>(addProductRow(signedIn), { .payload = std::move(body) });
    }

private:
    friend class Provider;
    CartProvider() = default;
};
