#pragma once

#include "providers/Provider.h"

#include "models/Stock.h"

// The server's stock levels of a shop's branches.
class StockProvider : public Provider
{
public:
    static StockProvider &instance() { return taken<StockProvider>(); }

    QCoro::Task<ApiResult<Page<Stock>>> getStocks(Json query) const
    {
        return fetch<Page<Stock>>(endpoints::stock::getStocks, { .payload = std::move(query) });
    }

private:
    friend class Provider;
    StockProvider()
        : Provider("stock provider init")
    {
    }
};
