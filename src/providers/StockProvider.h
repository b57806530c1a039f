#pragma once

#include "providers/Provider.h"

#include "models/History.h"
#include "models/Shop.h"
#include "models/Stock.h"
#include "models/Trackable.h"

// The server's stock levels of a shop's branches, their assets and their
// movements.
class StockProvider : public Provider
{
public:
    static StockProvider &instance() { return taken<StockProvider>(); }

    QCoro::Task<ApiResult<Page<Stock>>> getStocks(Json query) const
    {
        return fetch<Page<Stock>>(endpoints::stock::getStocks, { .payload = std::move(query) });
    }

    // The stock of this id; with id 0, the stock the query's sellable and
    // branch name.
    QCoro::Task<ApiResult<Stock>> getStock(qint64 id, Json query) const
    {
        return fetch<Stock>(
            endpoints::stock::getStock, { .ids = { Provider::id(id) }, .payload = std::move(query) });
    }

    QCoro::Task<ApiResult<Stock>> postStock(Json body) const
    {
        return fetch<Stock>(endpoints::stock::postStock, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Trackable>> addTrackableToStock(Json body) const
    {
        return fetch<Trackable>(endpoints::stock::addTrackableToStock, { .payload = std::move(body) });
    }

    // The asset id first, as callers hold them; the path names the stock first.
    QCoro::Task<ApiResult<Done>> deleteTrackableFromStock(qint64 trackableId, qint64 stockId) const
    {
        return fetch<Done>(endpoints::stock::deleteTrackableFromStock,
            { .ids = { Provider::id(stockId), Provider::id(trackableId) } });
    }

    QCoro::Task<ApiResult<Page<Trackable>>> getTrackables(Json query) const
    {
        return fetch<Page<Trackable>>(endpoints::stock::getTrackables, { .payload = std::move(query) });
    }

    QCoro::Task<ApiResult<Page<History>>> getHistories(Json query) const
    {
        return fetch<Page<History>>(endpoints::stock::getHistories, { .payload = std::move(query) });
    }

    QCoro::Task<ApiResult<Done>> findCode(Json body) const
    {
        return fetch<Done>(endpoints::stock::findCode, { .payload = std::move(body) });
    }

private:
    friend class Provider;
    StockProvider()
        : Provider("stock provider init")
    {
    }
};
