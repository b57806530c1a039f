#pragma once

#include "features/supplies/providers/SuppliesEndpoints.h"
#include "providers/Provider.h"

// The server's supplies (goods received into a branch).
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class BatchProvider : public Provider
{
public:
    static BatchProvider &instance() { return taken<BatchProvider>(); }

    template<class Batch> QCoro::Task<ApiResult<Page<Batch>>> getBatches(Json query) const
    {
        return fetch<Page<Batch>>(endpoints::batch::getBatches, { .payload = std::move(query) });
    }

    template<class Batch> QCoro::Task<ApiResult<Batch>> getBatch(qint64 id) const
    {
        return fetch<Batch>(endpoints::batch::getBatch, { .ids = { Provider::id(id) } });
    }

    template<class Point> QCoro::Task<ApiResult<QList<Point>>> getBatchProducts(Json query) const
    {
        return fetch<QList<Point>>(endpoints::batch::getBatchProducts, { .payload = std::move(query) });
    }

    template<class Batch> QCoro::Task<ApiResult<Batch>> postBatch(ApiForm form) const
    {
        return fetch<Batch>(endpoints::batch::postBatch, { .form = std::move(form) });
    }

    // `path` is the whole path of the action.
    template<class Batch> QCoro::Task<ApiResult<Batch>> postAction(QString path) const
    {
        return fetch<Batch>(endpoints::batch::postAction, { .path = std::move(path) });
    }

private:
    friend class Provider;
    BatchProvider() = default;
};
