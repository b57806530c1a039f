#pragma once

#include "providers/Provider.h"

#include "models/shop/Shop.h"

// The server's shops and the income statement.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class ShopProvider : public Provider
{
public:
    static ShopProvider &instance() { return taken<ShopProvider>(); }

    // An empty `path` asks for the default list; the caller names another (its own).
    QCoro::Task<ApiResult<Page<Shop>>> getShops(Json query, QString path = {}) const;

    QCoro::Task<ApiResult<Shop>> getShop(qint64 id, Json data = Json::object()) const;

    QCoro::Task<ApiResult<Page<Shop>>> getMyShops() const;

    template<class IncomeStatement>
    QCoro::Task<ApiResult<IncomeStatement>> getShopIncomeStatement(qint64 shopId, Json query) const
    {
        return fetch<IncomeStatement>(endpoints::shop::getShopIncomeStatement,
            { .ids = { Provider::id(shopId) }, .payload = std::move(query) });
    }

    QCoro::Task<ApiResult<Shop>> postShop(ApiForm form) const;

    QCoro::Task<ApiResult<Shop>> postGetShopInfo(ApiForm form) const;

    QCoro::Task<ApiResult<Shop>> verifyShop(qint64 id, Json body) const;

private:
    friend class Provider;
    ShopProvider() = default;
};
