#pragma once

#include "providers/Provider.h"

#include "models/shop/Sell.h"

// The server's listings (offers published by shops).
class SellProvider : public Provider
{
public:
    static SellProvider &instance() { return taken<SellProvider>(); }

    QCoro::Task<ApiResult<Page<Sell>>> getSells(Json query) const;

    QCoro::Task<ApiResult<Page<Sell>>> getSellsFromImage(ApiForm form) const;

    // The same search read as other items (the feed's).
    template<class Item> QCoro::Task<ApiResult<Page<Item>>> getSellsFromImage(ApiForm form) const
    {
        return fetch<Page<Item>>(endpoints::sell::getSellsFromImage, { .form = std::move(form) });
    }

    QCoro::Task<ApiResult<Sell>> postSell(Json body) const;

    QCoro::Task<ApiResult<Done>> deleteSell(qint64 id) const;

private:
    friend class Provider;
    SellProvider()
        : Provider("wish provider init")
    {
    }
};
