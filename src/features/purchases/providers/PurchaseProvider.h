#pragma once

#include "features/purchases/providers/PurchasesEndpoints.h"
#include "providers/Provider.h"

// The server's purchases from suppliers.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class PurchaseProvider : public Provider
{
public:
    static PurchaseProvider &instance() { return taken<PurchaseProvider>(); }

    template<class Purchase> QCoro::Task<ApiResult<Page<Purchase>>> getPurchases(Json query) const
    {
        return fetch<Page<Purchase>>(endpoints::purchase::getPurchases, { .payload = std::move(query) });
    }

    template<class Purchase> QCoro::Task<ApiResult<Purchase>> getPurchase(qint64 id) const
    {
        return fetch<Purchase>(endpoints::purchase::getPurchase, { .ids = { Provider::id(id) } });
    }

    template<class Point> QCoro::Task<ApiResult<QList<Point>>> getPurchaseProducts(Json query) const
    {
        return fetch<QList<Point>>(endpoints::purchase::getPurchaseProducts, { .payload = std::move(query) });
    }

    template<class Purchase> QCoro::Task<ApiResult<Purchase>> postPurchase(ApiForm form) const
    {
        return fetch<Purchase>(endpoints::purchase::postPurchase, { .form = std::move(form) });
    }

    // A workflow step or the cancel: the whole path, an empty JSON body.
    template<class Purchase> QCoro::Task<ApiResult<Purchase>> postAction(QString path) const
    {
        return fetch<Purchase>(endpoints::purchase::postAction, { .path = std::move(path) });
    }

private:
    friend class Provider;
    PurchaseProvider() = default;
};
