#pragma once

// The data hub's offline page source: the pages and the total of a paged
// list or picker read from the local store, for the lists that work in the
// "Offline" data mode.
//
//     const hub::LocalPageSource<Customer> source
//         = hub::localPageSource<Customer>(DataController::instance(), shopId, branchIds);
//     QList<Customer> rows = co_await source.items(pagination);   // page `to`
//     qint64 total = co_await source.count(pagination);          // all matches
//
// `items` reads page `pagination.to` (from 1) of `pagination.perPage` rows
// matching `pagination.term`, in the store's order, and also merges them
// into the hub's list of the kind; it never changes the paging record:
// moving on is the caller's business. `count` counts every match of the
// same term and filters, so `items` pages through exactly `count` records.
// Both fail their task with the store's error. The kinds served: Order,
// Customer, Supplier, Receiver, Promotion, Sell, Medium, Source, Campaign,
// Stock (every level state).
// The source holds a guarded pointer to the hub: once the hub is gone,
// items gives an empty page and count 0.

#include "controllers/DataController.h"

#include <QPointer>

#include <functional>
#include <type_traits>

namespace hub {

template<class R> struct LocalPageSource
{
    std::function<QCoro::Task<QList<R>>(Pagination)> items;
    std::function<QCoro::Task<qint64>(Pagination)> count;
};

namespace detail {

template<class R> QCoro::Task<QList<R>> localItems(QPointer<DataController> data, qint64 shopId,
    QList<qint64> warehouses, Pagination pagination)
{
    if (!data)
        co_return QList<R>();
    QCoro::Task<QList<R>> finding = [&]() -> QCoro::Task<QList<R>> {
        if constexpr (std::is_same_v<R, Order>)
            return data->findOrders(shopId, pagination, warehouses);
        else if constexpr (std::is_same_v<R, Customer>)
            return data->findCustomers(shopId, pagination, warehouses);
        else if constexpr (std::is_same_v<R, Supplier>)
            return data->findSuppliers(shopId, pagination, warehouses);
        else if constexpr (std::is_same_v<R, Receiver>)
            return data->findReceivers(shopId, pagination, warehouses);
        else if constexpr (std::is_same_v<R, Promotion>)
            return data->findPromotions(shopId, pagination);
        else if constexpr (std::is_same_v<R, Sell>)
            return data->findSells(shopId, pagination);
        else if constexpr (std::is_same_v<R, Medium>)
            return data->findMediums(shopId, pagination);
        else if constexpr (std::is_same_v<R, Source>)
            return data->findSources(shopId, pagination);
        else if constexpr (std::is_same_v<R, Stock>)
            return data->findStocks(shopId, pagination);
        else {
            static_assert(std::is_same_v<R, Campaign>, "no offline pages for this kind");
            return data->findCampaigns(shopId, pagination);
        }
    }();
    QList<R> rows = co_await std::move(finding);
    co_return rows;
}

template<class R>
QCoro::Task<qint64> localCount(QPointer<DataController> data, qint64 shopId, QList<qint64> warehouses, Pagination pagination)
{
    if (!data)
        co_return 0;
    QCoro::Task<qint64> counting = [&]() -> QCoro::Task<qint64> {
        if constexpr (std::is_same_v<R, Order>) {
            objectbox::OrderFilter filters;
            filters.warehouses = warehouses;
            return data->loadOrdersCount(shopId, pagination, filters);
        } else if constexpr (std::is_same_v<R, Customer> || std::is_same_v<R, Supplier>) {
            objectbox::ContactFilter filters;
            filters.warehouses = warehouses;
            if constexpr (std::is_same_v<R, Customer>)
                return data->loadCustomersCount(shopId, pagination, filters);
            else
                return data->loadSuppliersCount(shopId, pagination, filters);
        } else if constexpr (std::is_same_v<R, Receiver>)
            return data->loadReceiversCount(shopId, pagination, warehouses);
        else if constexpr (std::is_same_v<R, Promotion>)
            return data->loadPromotionsCount(shopId, pagination);
        else if constexpr (std::is_same_v<R, Sell>)
            return data->loadSellsCount(shopId, pagination);
        else if constexpr (std::is_same_v<R, Medium>)
            return data->loadMediumsCount(shopId, pagination);
        else if constexpr (std::is_same_v<R, Source>)
            return data->loadSourcesCount(shopId, pagination);
        else if constexpr (std::is_same_v<R, Stock>)
            return data->loadStocksCount(shopId, pagination);
        else {
            static_assert(std::is_same_v<R, Campaign>, "no offline count for this kind");
            return data->loadCampaignsCount(shopId, pagination);
        }
    }();
    const qint64 n = co_await std::move(counting);
    co_return n;
}

} // namespace detail

// The pages and the total of the shop's stored records of kind R, limited to
// the branches `warehouses` where the kind has a branch (orders, customers,
// suppliers, receivers; empty: every branch).
template<class R>
LocalPageSource<R> localPageSource(DataController *data, qint64 shopId, QList<qint64> warehouses = {})
{
    QPointer<DataController> guarded(data);
    return LocalPageSource<R> {
        [guarded, shopId, warehouses](Pagination pagination) {
            return detail::localItems<R>(guarded, shopId, warehouses, std::move(pagination));
        },
        [guarded, shopId, warehouses](Pagination pagination) {
            return detail::localCount<R>(guarded, shopId, warehouses, std::move(pagination));
        },
    };
}

} // namespace hub
