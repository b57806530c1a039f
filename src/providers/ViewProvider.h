#pragma once

#include "providers/EndpointTable.h"

// The server's visit statistics.
class ViewProvider : public ApiProvider
{
public:
    static std::unique_ptr<ViewProvider> instance() { return makeProvider<ViewProvider>(); }

    QCoro::Task<ApiReply> postView(Json body);
    QCoro::Task<ApiReply> getViews(Json query);
    QCoro::Task<ApiReply> getViewsStatistics(Json query);
};
