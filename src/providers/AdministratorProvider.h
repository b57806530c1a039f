#pragma once

#include "providers/EndpointTable.h"

// The server's staff of a shop.
class AdministratorProvider : public ApiProvider
{
public:
    static std::unique_ptr<AdministratorProvider> instance() { return makeProvider<AdministratorProvider>(); }
    AdministratorProvider()
        : ApiProvider("administrator provider init")
    {
    }

    QCoro::Task<ApiReply> getAdministrators(Json query);
    // The shop id goes first in the path.
    QCoro::Task<ApiReply> getAdministrator(qint64 administratorId, qint64 shopId);
    QCoro::Task<ApiReply> postAdministrator(Json body);
    // The user id goes first in the path, the shop id last.
    QCoro::Task<ApiReply> deleteAdministrator(qint64 userId, qint64 shopId);
};
