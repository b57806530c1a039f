#pragma once

#include "providers/Provider.h"

#include "models/Administrator.h"

// The server's staff of a shop.
class AdministratorProvider : public Provider
{
public:
    static AdministratorProvider &instance() { return taken<AdministratorProvider>(); }

    QCoro::Task<ApiResult<Page<Administrator>>> getAdministrators(Json query) const
    {
        return fetch<Page<Administrator>>(
            endpoints::administrator::getAdministrators, { .payload = std::move(query) });
    }

    // The shop id comes first in the path.
    QCoro::Task<ApiResult<Administrator>> getAdministrator(qint64 administratorId, qint64 shopId) const
    {
        return fetch<Administrator>(endpoints::administrator::getAdministrator,
            { .ids = { Provider::id(administratorId), Provider::id(shopId) } });
    }

    QCoro::Task<ApiResult<Administrator>> postAdministrator(Json body) const
    {
        return fetch<Administrator>(
            endpoints::administrator::postAdministrator, { .payload = std::move(body) });
    }

    // The user id comes first in the path.
    QCoro::Task<ApiResult<Done>> deleteAdministrator(qint64 userId, qint64 shopId) const
    {
        return fetch<Done>(endpoints::administrator::deleteAdministrator,
            { .ids = { Provider::id(userId), Provider::id(shopId) } });
    }

private:
    friend class Provider;
    AdministratorProvider()
        : Provider("administrator provider init")
    {
    }
};
