/*
 * Each operation pairs its endpoint row with a request and returns the task of fetch, which sends
 * it and decodes the reply as the type named in the brackets.
 */
#include "providers/SellProvider.h"

QCoro::Task<ApiResult<Page<Sell>>> SellProvider::getSells(Json query) const
{
    // The query also sets the row limit: fetch derives the largest page it accepts from this
    // payload.
    return fetch<Page<Sell>>(endpoints::sell::getSells, { .payload = std::move(query) });
}

QCoro::Task<ApiResult<Page<Sell>>> SellProvider::getSellsFromImage(ApiForm form) const
{
    return fetch<Page<Sell>>(endpoints::sell::getSellsFromImage, { .form = std::move(form) });
}

QCoro::Task<ApiResult<Sell>> SellProvider::postSell(Json body) const
{
    return fetch<Sell>(endpoints::sell::postSell, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<Done>> SellProvider::deleteSell(qint64 id) const
{
    return fetch<Done>(endpoints::sell::deleteSell, { .ids = { Provider::id(id) } });
}
