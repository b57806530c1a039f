#pragma once

#include "providers/EndpointTable.h"

// The server's branches.
class WarehouseProvider : public ApiProvider
{
public:
    static std::unique_ptr<WarehouseProvider> instance() { return makeProvider<WarehouseProvider>(); }

    QCoro::Task<ApiReply> getWarehouses(Json query);
    QCoro::Task<ApiReply> getWarehouse(qint64 id);
    QCoro::Task<ApiReply> postWarehouse(ApiForm form);
};
