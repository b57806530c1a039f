#pragma once

#include "providers/Provider.h"

#include "models/shop/Shop.h"
#include "models/stocks/History.h"
#include "models/stocks/Stock.h"
#include "models/stocks/Trackable.h"

// The server's stock levels of a shop's branches, their assets and their
// movements.
class StockProvider : public Provider
{
public:
    static StockProvider &instance() { return taken<StockProvider>(); }

    QCoro::Task<ApiResult<Page<Stock>>> getStocks(Json query) const;

    // The stock of this id; with id 0, the stock the query's sellable and
    // branch name.
    QCoro::Task<ApiResult<Stock>> getStock(qint64 id, Json query) const;

    QCoro::Task<ApiResult<Stock>> postStock(Json body) const;

    QCoro::Task<ApiResult<Trackable>> addTrackableToStock(Json body) const;

    // The asset id first, as callers hold them; the path names the stock first.
    QCoro::Task<ApiResult<Done>> deleteTrackableFromStock(qint64 trackableId, qint64 stockId) const;

    QCoro::Task<ApiResult<Page<Trackable>>> getTrackables(Json query) const;

    QCoro::Task<ApiResult<Page<History>>> getHistories(Json query) const;

    QCoro::Task<ApiResult<Done>> findCode(Json body) const;

private:
    friend class Provider;
    StockProvider()
        : Provider("stock provider init")
    {
    }
};
