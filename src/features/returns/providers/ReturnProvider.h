#pragma once

#include "features/returns/providers/ReturnsEndpoints.h"
#include "providers/Provider.h"

// The server's returns.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class ReturnProvider : public Provider
{
public:
    static ReturnProvider &instance() { return taken<ReturnProvider>(); }

    template<class Return> QCoro::Task<ApiResult<Page<Return>>> getReturns(Json query) const
    {
        return fetch<Page<Return>>(endpoints::returns::getReturns, { .payload = std::move(query) });
    }

    template<class Return> QCoro::Task<ApiResult<Return>> getReturn(qint64 id) const
    {
        return fetch<Return>(endpoints::returns::getReturn, { .ids = { Provider::id(id) } });
    }

    template<class Point> QCoro::Task<ApiResult<QList<Point>>> getReturnProducts(Json query) const
    {
        return fetch<QList<Point>>(endpoints::returns::getReturnProducts, { .payload = std::move(query) });
    }

    template<class Return> QCoro::Task<ApiResult<Return>> postReturn(ApiForm form) const
    {
        return fetch<Return>(endpoints::returns::postReturn, { .form = std::move(form) });
    }

    // The workflow step or the cancel at `path` (the whole path).
    template<class Return> QCoro::Task<ApiResult<Return>> postAction(QString path) const
    {
        return fetch<Return>(endpoints::returns::postAction, { .path = std::move(path) });
    }

private:
    friend class Provider;
    ReturnProvider() = default;
};
