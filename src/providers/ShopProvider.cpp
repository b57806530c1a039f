/*
 * Binds each shop operation to its endpoint row and passes the exchange to fetch, which answers a
 * Shop or a page of them. The rows are C++ names, so a misspelt one fails to compile.
 */
#include "providers/ShopProvider.h"

QCoro::Task<ApiResult<Page<Shop>>> ShopProvider::getShops(Json query, QString path) const
{
    return fetch<Page<Shop>>(
        endpoints::shop::getShops, { .payload = std::move(query), .path = std::move(path) });
}

QCoro::Task<ApiResult<Shop>> ShopProvider::getShop(qint64 id, Json data) const
{
    // The qualifier is required, as the parameter id hides the function of that name. Designated
    // initializers must also follow the field order of Request: ids, payload, form, path.
    return fetch<Shop>(endpoints::shop::getShop, { .ids = { Provider::id(id) }, .payload = std::move(data) });
}

QCoro::Task<ApiResult<Page<Shop>>> ShopProvider::getMyShops() const
{
    return fetch<Page<Shop>>(endpoints::shop::getMyShops, {});
}

QCoro::Task<ApiResult<Shop>> ShopProvider::postShop(ApiForm form) const
{
    return fetch<Shop>(endpoints::shop::postShop, { .form = std::move(form) });
}

QCoro::Task<ApiResult<Shop>> ShopProvider::postGetShopInfo(ApiForm form) const
{
    return fetch<Shop>(endpoints::shop::postGetShopInfo, { .form = std::move(form) });
}

QCoro::Task<ApiResult<Shop>> ShopProvider::verifyShop(qint64 id, Json body) const
{
    return fetch<Shop>(
        endpoints::shop::verifyShop, { .ids = { Provider::id(id) }, .payload = std::move(body) });
}
