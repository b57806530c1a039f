#pragma once

#include "providers/Provider.h"

#include "models/Sell.h"

// The server's listings (offers published by shops).
class SellProvider : public Provider
{
public:
    static SellProvider &instance() { return taken<SellProvider>(); }

    QCoro::Task<ApiResult<Page<Sell>>> getSells(Json query) const
    {
        return fetch<Page<Sell>>(endpoints::sell::getSells, { .payload = std::move(query) });
    }

    QCoro::Task<ApiResult<Page<Sell>>> getSellsFromImage(ApiForm form) const
    {
        return fetch<Page<Sell>>(endpoints::sell::getSellsFromImage, { .form = std::move(form) });
    }

    // The same search read as other items (the feed's).
    template<class Item> QCoro::Task<ApiResult<Page<Item>>> getSellsFromImage(ApiForm form) const
    {
        return fetch<Page<Item>>(endpoints::sell::getSellsFromImage, { .form = std::move(form) });
    }

    QCoro::Task<ApiResult<Sell>> postSell(Json body) const
    {
        return fetch<Sell>(endpoints::sell::postSell, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Done>> deleteSell(qint64 id) const
    {
        return fetch<Done>(endpoints::sell::deleteSell, { .ids = { Provider::id(id) } });
    }

private:
    friend class Provider;
    SellProvider()
        : Provider("wish provider init")
    {
    }
};
