#pragma once

// What the parts of StockController (StockController.cpp, StockLists.cpp)
// share.

#include "models/shop/Pagination.h"
#include "platform/Log.h"
#include "services/ApiResult.h"

#include <QDateTime>
#include <QList>

#include <optional>
#include <utility>

// The rows of a page reply, none when it failed (logged); `paging` becomes
// the record read from its "meta" ("to" 0 without one) for the shop, with
// the term and order of the old one when `keep` is set.
template<class T>
inline std::optional<QList<T>> pageRows(
    const ApiResult<Page<T>> &reply, Pagination &paging, qint64 shopId, bool keep)
{
    if (!reply) {
        qCDebug(lcControllers).noquote() << "error getting" << reply.refusal().statusText;
        return std::nullopt;
    }
    Pagination next = reply->meta.value_or(Pagination {});
    if (!reply->meta)
        next.to = 0;
    if (keep)
        next = paging.following(reply->meta);
    next.shopId = shopId;
    paging = next;
    return reply->data;
}

// A date filter's range for the store's reads: none while it is off.
inline std::pair<std::optional<QDateTime>, std::optional<QDateTime>> dateRange(
    bool on, const QDateTime &start, const QDateTime &end)
{
    if (!on)
        return {};
    return { start, end };
}
