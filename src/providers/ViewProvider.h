#pragma once

#include "providers/Provider.h"

// The server's visit statistics.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class ViewProvider : public Provider
{
public:
    static ViewProvider &instance() { return taken<ViewProvider>(); }

    QCoro::Task<ApiResult<Done>> postView(Json body) const
    {
        return fetch<Done>(endpoints::view::postView, { .payload = std::move(body) });
    }

    template<class View> QCoro::Task<ApiResult<Page<View>>> getViews(Json query) const
    {
        return fetch<Page<View>>(endpoints::view::getViews, { .payload = std::move(query) });
    }

    template<class Point> QCoro::Task<ApiResult<QList<Point>>> getViewsStatistics(Json query) const
    {
        return fetch<QList<Point>>(endpoints::view::getViewsStatistics, { .payload = std::move(query) });
    }

private:
    friend class Provider;
    ViewProvider() = default;
};
