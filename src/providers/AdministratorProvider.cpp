/*
 * Turns each staff operation into one fetch of a constant endpoint row, with the ids or JSON it
 * needs; the template argument names the record the reply is read as.
 */
#include "providers/AdministratorProvider.h"

QCoro::Task<ApiResult<Page<Administrator>>> AdministratorProvider::getAdministrators(Json query) const
{
    return fetch<Page<Administrator>>(
        endpoints::administrator::getAdministrators, { .payload = std::move(query) });
}

QCoro::Task<ApiResult<Administrator>> AdministratorProvider::getAdministrator(
    qint64 administratorId, qint64 shopId) const
{
    // The ids keep the parameter order and the row's path, /administrators/%2/%1, swaps them:
    // administrator 7 of shop 3 is /administrators/3/7.
    return fetch<Administrator>(endpoints::administrator::getAdministrator,
        { .ids = { Provider::id(administratorId), Provider::id(shopId) } });
}

QCoro::Task<ApiResult<Administrator>> AdministratorProvider::postAdministrator(Json body) const
{
    return fetch<Administrator>(endpoints::administrator::postAdministrator, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<Done>> AdministratorProvider::deleteAdministrator(qint64 userId, qint64 shopId) const
{
    // This row does not swap: user 7 of shop 3 is /administrators/7/3.
    return fetch<Done>(endpoints::administrator::deleteAdministrator,
        { .ids = { Provider::id(userId), Provider::id(shopId) } });
}
