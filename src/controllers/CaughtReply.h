#pragma once

#include "platform/Log.h"
#include "services/ApiResult.h"

#include <QCoro/QCoroTask>
#include <QtDebug>

#include <exception>

// The reply of a request whose sending failed on this side (a reply that
// cannot be read, a provider that threw) as no reply at all, with a console
// line naming `what`: the caller handles one kind of failure.
template<class T> QCoro::Task<ApiResult<T>> caughtReply(QCoro::Task<ApiResult<T>> asking, const char *what)
{
    try {
        ApiResult<T> reply = co_await asking;
        co_return reply;
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << what << e.what();
    }
    co_return ApiResult<T>();
}
