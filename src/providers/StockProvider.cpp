/*
 * Turns stock, trackable and history calls into typed requests. Each method pairs one endpoint
 * with its ids or payload and returns the task fetch gives; the template argument of fetch fixes
 * the type the caller gets. No method here keeps state between calls.
 */
#include "providers/StockProvider.h"

QCoro::Task<ApiResult<Page<Stock>>> StockProvider::getStocks(Json query) const
{
    return fetch<Page<Stock>>(endpoints::stock::getStocks, { .payload = std::move(query) });
}

QCoro::Task<ApiResult<Stock>> StockProvider::getStock(qint64 id, Json query) const
{
    // The id and the query travel together, so an id of 0 still goes out with the query that names
    // the stock.
    return fetch<Stock>(
        endpoints::stock::getStock, { .ids = { Provider::id(id) }, .payload = std::move(query) });
}

QCoro::Task<ApiResult<Stock>> StockProvider::postStock(Json body) const
{
    return fetch<Stock>(endpoints::stock::postStock, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<Trackable>> StockProvider::addTrackableToStock(Json body) const
{
    return fetch<Trackable>(endpoints::stock::addTrackableToStock, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<Done>> StockProvider::deleteTrackableFromStock(qint64 trackableId, qint64 stockId) const
{
    // The ids swap places here: deleteTrackableFromStock(7, 3) sends { 3, 7 }, since the list
    // follows the path, not the parameters.
    return fetch<Done>(endpoints::stock::deleteTrackableFromStock,
        { .ids = { Provider::id(stockId), Provider::id(trackableId) } });
}

QCoro::Task<ApiResult<Page<Trackable>>> StockProvider::getTrackables(Json query) const
{
    return fetch<Page<Trackable>>(endpoints::stock::getTrackables, { .payload = std::move(query) });
}

QCoro::Task<ApiResult<Page<History>>> StockProvider::getHistories(Json query) const
{
    return fetch<Page<History>>(endpoints::stock::getHistories, { .payload = std::move(query) });
}

QCoro::Task<ApiResult<Done>> StockProvider::findCode(Json body) const
{
    return fetch<Done>(endpoints::stock::findCode, { .payload = std::move(body) });
}
