#pragma once

#include "services/ApiResult.h"

#include <QCoro/QCoroTask>

// What a request gives when there is no provider to send it through: no
// answer, as when the server cannot be reached. The caller then fails the
// way it fails on any refused reply.
template<class T> QCoro::Task<ApiResult<T>> noAnswer()
{
    co_return ApiResult<T>();
}
