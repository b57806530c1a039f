/*
 * Turns each typed call into one `fetch` with its row of the endpoint table, the template argument
 * naming the type the reply is read as. None of these methods is a coroutine: they hand back the
 * task `fetch` makes, and the caller awaits it.
 */
#include "features/catalogue/providers/ProductProvider.h"

QCoro::Task<ApiResult<Page<Product>>> ProductProvider::getProducts(Json query) const
{
    // The row decides where the payload goes: here it is sent as the query, while `storeVariant`
    // fills the same field and has it sent as the body.
    return fetch<Page<Product>>(endpoints::product::getProducts, { .payload = std::move(query) });
}

QCoro::Task<ApiResult<Product>> ProductProvider::getProduct(qint64 id) const
{
    return fetch<Product>(endpoints::product::getProduct, { .ids = { Provider::id(id) } });
}

QCoro::Task<ApiResult<Product>> ProductProvider::postProduct(ApiForm form) const
{
    return fetch<Product>(endpoints::product::postProduct, { .form = std::move(form) });
}

QCoro::Task<ApiResult<Done>> ProductProvider::deleteProduct(qint64 id) const
{
    return fetch<Done>(endpoints::product::deleteProduct, { .ids = { Provider::id(id) } });
}

QCoro::Task<ApiResult<Done>> ProductProvider::updateStatus(qint64 id, int status) const
{
    // The order follows the path's placeholders, the product for %1 and the status for %2.
    return fetch<Done>(
        endpoints::product::updateStatus, { .ids = { Provider::id(id), Provider::id(status) } });
}

QCoro::Task<ApiResult<Variant>> ProductProvider::storeVariant(Json body) const
{
    return fetch<Variant>(endpoints::product::storeVariant, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<Done>> ProductProvider::deleteVariant(qint64 id) const
{
    return fetch<Done>(endpoints::product::deleteVariant, { .ids = { Provider::id(id) } });
}

QCoro::Task<ApiResult<Done>> ProductProvider::deleteAttribute(Json body) const
{
    return fetch<Done>(endpoints::product::deleteAttribute, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<Done>> ProductProvider::deleteAttributeValue(qint64 shopId, qint64 id) const
{
    // The shop comes first, as in the path. Both are `qint64`, so swapping them would still
    // compile.
    return fetch<Done>(
        endpoints::product::deleteAttributeValue, { .ids = { Provider::id(shopId), Provider::id(id) } });
}

QCoro::Task<ApiResult<Done>> ProductProvider::deleteFeatureValue(qint64 shopId, qint64 id) const
{
    return fetch<Done>(
        endpoints::product::deleteFeatureValue, { .ids = { Provider::id(shopId), Provider::id(id) } });
}
