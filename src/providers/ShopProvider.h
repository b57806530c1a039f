#pragma once

#include "providers/EndpointTable.h"

// The server's shops and the income statement.
class ShopProvider : public ApiProvider
{
public:
    static std::unique_ptr<ShopProvider> instance() { return makeProvider<ShopProvider>(); }

    // An empty `path` asks for the default list; the caller names another (its own).
    QCoro::Task<ApiReply> getShops(Json query, QString path = {});
    // `data` asks for the figures the shop page wants.
    QCoro::Task<ApiReply> getShop(qint64 id, Json data = Json::object());
    // Keeps the query written into its path.
    QCoro::Task<ApiReply> getMyShops();
    QCoro::Task<ApiReply> getShopIncomeStatement(qint64 shopId, Json query);
    QCoro::Task<ApiReply> postShop(ApiForm form);
    QCoro::Task<ApiReply> postGetShopInfo(ApiForm form);
    QCoro::Task<ApiReply> verifyShop(qint64 id, Json body);
};
