#pragma once

#include "providers/Provider.h"

#include "models/staff/Administrator.h"

// The server's staff of a shop.
class AdministratorProvider : public Provider
{
public:
    static AdministratorProvider &instance() { return taken<AdministratorProvider>(); }

    QCoro::Task<ApiResult<Page<Administrator>>> getAdministrators(Json query) const;

    // The shop id comes first in the path.
    QCoro::Task<ApiResult<Administrator>> getAdministrator(qint64 administratorId, qint64 shopId) const;

    QCoro::Task<ApiResult<Administrator>> postAdministrator(Json body) const;

    // The user id comes first in the path.
    QCoro::Task<ApiResult<Done>> deleteAdministrator(qint64 userId, qint64 shopId) const;

private:
    friend class Provider;
    AdministratorProvider()
        : Provider("administrator provider init")
    {
    }
};
