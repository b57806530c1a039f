#pragma once

#include "providers/Provider.h"

// The server's branches.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class WarehouseProvider : public Provider
{
public:
    static WarehouseProvider &instance() { return taken<WarehouseProvider>(); }

    template<class Warehouse> QCoro::Task<ApiResult<Page<Warehouse>>> getWarehouses(Json query) const
    {
        return fetch<Page<Warehouse>>(endpoints::warehouse::getWarehouses, { .payload = std::move(query) });
    }

    template<class Warehouse> QCoro::Task<ApiResult<Warehouse>> getWarehouse(qint64 id) const
    {
        return fetch<Warehouse>(endpoints::warehouse::getWarehouse, { .ids = { Provider::id(id) } });
    }

    template<class Warehouse> QCoro::Task<ApiResult<Warehouse>> postWarehouse(ApiForm form) const
    {
        return fetch<Warehouse>(endpoints::warehouse::postWarehouse, { .form = std::move(form) });
    }

private:
    friend class Provider;
    WarehouseProvider() = default;
};
