/*
 * Sends a new follow through fetch and decodes the reply as Follow.
 */
#include "providers/FollowProvider.h"

QCoro::Task<ApiResult<Follow>> FollowProvider::postFollow(Json body) const
{
    return fetch<Follow>(endpoints::follow::postFollow, { .payload = std::move(body) });
}
