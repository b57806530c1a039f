#pragma once

// The data hub's offline page source: the pages and the total of a paged
// list or picker read from the local store, for the lists that work in the
// "Offline" data mode.
//
//     const hub::LocalPageSource<Customer> source
//         = hub::localPageSource<Customer>(uses.data, shopId, branchIds);    // the handed hub
//     QList<Customer> rows = co_await source.items(pagination);   // page `to`
//     qint64 total = co_await source.count(pagination);          // all matches
//
// `items` reads page `pagination.to` (from 1) of `pagination.perPage` rows
// matching `pagination.term`, in the store's order, and also merges them
// into the hub's list of the kind; it never changes the paging record:
// moving on is the caller's business. `count` counts every match of the
// same term and filters, so `items` pages through exactly `count` records.
// Both fail their task with the store's error. Every kind with store pages
// is served (stock levels of every level state).
// The source holds a guarded pointer to the hub: once the hub is gone,
// items gives an empty page and count 0.

#include "controllers/DataController.h"
#include "controllers/data/HubPages.h"

#include <QPointer>

#include <functional>

namespace hub {

template<class R> struct LocalPageSource
{
    std::function<QCoro::Task<QList<R>>(Pagination)> items;
    std::function<QCoro::Task<qint64>(Pagination)> count;
};

namespace detail {

// The kind's filter, narrowed to the branches where the kind has a branch
// and to the status numbers where the kind has statuses.
template<class R>
typename Kind<R>::Filter branchFilter(const QList<qint64> &warehouses, const QList<qint64> &statuses = {})
{
    typename Kind<R>::Filter filters;
    if constexpr (Kind<R>::branched)
        filters.warehouses = warehouses;
    if constexpr (requires { filters.statuses = statuses; })
        filters.statuses = statuses;
    return filters;
}

template<class R>
QCoro::Task<QList<R>> localItems(QPointer<DataController> data, qint64 shopId, QList<qint64> warehouses,
    QList<qint64> statuses, Pagination pagination)
{
    if (!data)
        co_return QList<R>();
    QCoro::Task<QList<R>> finding
        = hub::find<R>(data.data(), shopId, std::move(pagination), branchFilter<R>(warehouses, statuses));
    QList<R> rows = co_await std::move(finding);
    co_return rows;
}

template<class R>
QCoro::Task<qint64> localCount(QPointer<DataController> data, qint64 shopId, QList<qint64> warehouses,
    QList<qint64> statuses, Pagination pagination)
{
    if (!data)
        co_return 0;
    QCoro::Task<qint64> counting
        = hub::count<R>(data.data(), shopId, std::move(pagination), branchFilter<R>(warehouses, statuses));
    const qint64 n = co_await std::move(counting);
    co_return n;
}

} // namespace detail

// The pages and the total of the shop's stored records of kind R, limited to
// the branches `warehouses` where the kind has a branch (orders, customers,
// suppliers, receivers; empty: every branch) and to the status numbers
// `statuses` where the kind has statuses (empty: any status).
template<class R>
LocalPageSource<R> localPageSource(
    DataController *data, qint64 shopId, QList<qint64> warehouses = {}, QList<qint64> statuses = {})
{
    QPointer<DataController> guarded(data);
    return LocalPageSource<R> {
        [guarded, shopId, warehouses, statuses](Pagination pagination) {
            return detail::localItems<R>(guarded, shopId, warehouses, statuses, std::move(pagination));
        },
        [guarded, shopId, warehouses, statuses](Pagination pagination) {
            return detail::localCount<R>(guarded, shopId, warehouses, statuses, std::move(pagination));
        },
    };
}

} // namespace hub
