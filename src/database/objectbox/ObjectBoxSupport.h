#pragma once

// What the store service's query files share: id lists in the store's integer
// type, a page window, and tasks that settle at once.

#include "platform/objectstore/Store.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>

#include <cstdint>
#include <optional>
#include <vector>

namespace objectbox::support {

inline std::vector<std::int64_t> storeIds(const QList<qint64> &ids)
{
    return std::vector<std::int64_t>(ids.begin(), ids.end());
}

// `property` is one of `ids`, or nothing when the list is empty.
template<typename Handle>
objectstore::Condition oneOfWhenAny(const Handle &property, const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return {};
    const std::vector<std::int64_t> values = storeIds(ids);
    return property.oneOf(std::span<const std::int64_t>(values));
}

// Both ends included, in whole milliseconds; nothing unless both are given.
// The ends are not reordered: a start after the end matches nothing.
template<typename Handle>
objectstore::Condition dateRange(
    const Handle &property, const std::optional<QDateTime> &start, const std::optional<QDateTime> &end)
{
    if (!start || !end)
        return {};
    return property.between(start->toMSecsSinceEpoch(), end->toMSecsSinceEpoch());
}

// Page counted from 1: the offset of page 0 is below 0, which gives nothing.
template<typename T>
objectstore::Query<T> &window(objectstore::Query<T> &query, std::int64_t page, std::int64_t pageSize)
{
    return query.offset(pageSize * (page - 1)).limit(pageSize);
}

// A count taken now, on the calling thread, handed back as a settled task; a
// failure is carried to the co_await.
template<typename T> QCoro::Task<std::int64_t> countNow(objectstore::Query<T> query)
{
    const std::int64_t n = static_cast<std::int64_t>(query.count());
    co_return n;
}

} // namespace objectbox::support
