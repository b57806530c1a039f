#pragma once

#include "features/catalogue/providers/CatalogueEndpoints.h"
#include "providers/Provider.h"

#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"

// The server's products, variants, attributes, features.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class ProductProvider : public Provider
{
public:
    static ProductProvider &instance() { return taken<ProductProvider>(); }

    QCoro::Task<ApiResult<Page<Product>>> getProducts(Json query) const;

    QCoro::Task<ApiResult<Product>> getProduct(qint64 id) const;

    QCoro::Task<ApiResult<Product>> postProduct(ApiForm form) const;

    QCoro::Task<ApiResult<Done>> deleteProduct(qint64 id) const;

    QCoro::Task<ApiResult<Done>> updateStatus(qint64 id, int status) const;

    QCoro::Task<ApiResult<Variant>> storeVariant(Json body) const;

    QCoro::Task<ApiResult<Done>> deleteVariant(qint64 id) const;

    // `Reply` reads the link's reply (its "id"); Done when only the status matters.
    template<class Reply = Done> QCoro::Task<ApiResult<Reply>> storeAttribute(Json body) const
    {
        return fetch<Reply>(endpoints::product::storeAttribute, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Done>> deleteAttribute(Json body) const;

    // `Reply` reads the saved value; Done when only the status matters.
    template<class Reply = Done> QCoro::Task<ApiResult<Reply>> storeAttributeValue(Json body) const
    {
        return fetch<Reply>(endpoints::product::storeAttributeValue, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Done>> deleteAttributeValue(qint64 shopId, qint64 id) const;

    template<class Reply = Done> QCoro::Task<ApiResult<Reply>> storeFeatureValue(Json body) const
    {
        return fetch<Reply>(endpoints::product::storeFeatureValue, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Done>> deleteFeatureValue(qint64 shopId, qint64 id) const;

    // The product suggestions, best first.
    template<class Suggestion> QCoro::Task<ApiResult<QList<Suggestion>>> findProduct(ApiForm form) const
    {
        return fetch<QList<Suggestion>>(endpoints::product::findProduct, { .form = std::move(form) });
    }

private:
    friend class Provider;
    ProductProvider()
        : Provider("product provider init")
    {
    }
};
