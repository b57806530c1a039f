// Paged lists, counts and searches read from the local store: each kind's
// arguments made into its filter, then the operation its rules give.

#include "controllers/DataController.h"
#include "controllers/data/HubPages.h"

// ---- Paged loaders -----------------------------------------------------------

QCoro::Task<std::optional<Pagination>> DataController::loadOrders(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::OrderFilter filters)
{
    // With a paging record, a page that had rows gives the record back moved on: `to` 3 becomes 4
    // and `page` rises by one. An empty page sets `to` to 0 and leaves `page` alone. Without a
    // record, page 1 of 15 rows is read and nullopt comes back. Orders have a `PageNow` reader, so
    // reading and rebuilding share one worker job.
    return hub::loadPage<Order>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<std::optional<Pagination>> DataController::loadReturns(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::ReturnFilter filters)
{
    // Rows of other shops leave the list before the read starts. If the read then fails, they stay
    // out, the list's `error` is set and the exception reaches whoever awaits this task.
    return hub::loadPage<Return>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<std::optional<Pagination>> DataController::loadDeliveries(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::DeliveryFilter filters)
{
    return hub::loadPage<Delivery>(this, shopId, std::move(pagination), std::move(filters));
}

namespace {

// A loader that always takes a paging record gives one back.
QCoro::Task<Pagination> givenBack(QCoro::Task<std::optional<Pagination>> loading, Pagination asked)
{
    // The callers here pass a record, so nullopt means that the hub was destroyed during the read;
    // the record asked for then comes back unchanged. A failed read throws at this wait and gives
    // no record.
    const std::optional<Pagination> next = co_await std::move(loading);
    const Pagination out = next.value_or(asked);
    co_return out;
}

} // namespace

QCoro::Task<Pagination> DataController::loadExpenses(
    qint64 shopId, Pagination pagination, objectbox::ExpenseFilter filters)
{
    // `pagination` is copied here, not moved, because `givenBack` still needs it as the fallback.
    // The task starts when it is created, so the load is already under way when it is handed on.
    QCoro::Task<std::optional<Pagination>> loading
        = hub::loadPage<Expense>(this, shopId, pagination, std::move(filters));
    return givenBack(std::move(loading), std::move(pagination));
}

QCoro::Task<std::optional<Pagination>> DataController::loadCustomers(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::ContactFilter filters)
{
    // The record's `orderBy` and `direction` reach the store only where the kind's `page` function
    // accepts them; for other kinds they are ignored.
    return hub::loadPage<Customer>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<std::optional<Pagination>> DataController::loadSuppliers(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::ContactFilter filters)
{
    return hub::loadPage<Supplier>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<std::optional<Pagination>> DataController::loadPromotions(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::PromotionFilter filters)
{
    return hub::loadPage<Promotion>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<std::optional<Pagination>> DataController::loadPurchases(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::SupplyFilter filters)
{
    // Purchases and batches share one filter type and one result type, so the template argument
    // alone decides what is read and which list is filled. A mix-up would still compile; the same
    // holds for customers and suppliers, and for the counts.
    return hub::loadPage<Purchase>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<std::optional<Pagination>> DataController::loadBatches(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::SupplyFilter filters)
{
    return hub::loadPage<Batch>(this, shopId, std::move(pagination), std::move(filters));
}

namespace {

// Shared by the stock loader and the stock count, so that equal arguments select the same rows in
// both.
objectbox::StockFilter stockFilter(
    std::optional<QDateTime> startDate, std::optional<QDateTime> endDate, QString state)
{
    objectbox::StockFilter filters;
    filters.startDate = std::move(startDate);
    filters.endDate = std::move(endDate);
    filters.levelState = std::move(state);
    return filters;
}

objectbox::TrackableFilter trackableFilter(
    std::optional<QDateTime> startDate, std::optional<QDateTime> endDate, QList<qint64> statuses)
{
    objectbox::TrackableFilter filters;
    filters.startDate = std::move(startDate);
    filters.endDate = std::move(endDate);
    filters.statuses = std::move(statuses);
    return filters;
}

} // namespace

QCoro::Task<std::optional<Pagination>> DataController::loadStocks(qint64 shopId,
    std::optional<Pagination> pagination, std::optional<QDateTime> startDate,
    std::optional<QDateTime> endDate, QString state)
{
    return hub::loadPage<Stock>(this, shopId, std::move(pagination),
        stockFilter(std::move(startDate), std::move(endDate), std::move(state)));
}

QCoro::Task<Pagination> DataController::loadTrackables(qint64 shopId, std::optional<QDateTime> startDate,
    std::optional<QDateTime> endDate, Pagination pagination, QList<qint64> statuses, QList<qint64> warehouses,
    QList<qint64> stocks)
{
    objectbox::TrackableFilter filters
        = trackableFilter(std::move(startDate), std::move(endDate), std::move(statuses));
    // These two are set here because `trackableFilter` also serves the count, which takes neither
    // branches nor stocks.
    filters.warehouses = std::move(warehouses);
    filters.stocks = std::move(stocks);
    QCoro::Task<std::optional<Pagination>> loading
        = hub::loadPage<Trackable>(this, shopId, pagination, std::move(filters));
    return givenBack(std::move(loading), std::move(pagination));
}

QCoro::Task<> DataController::loadSells(qint64 shopId)
{
    // With no paging record this reads only the first 15 sells of the shop, with an empty term.
    // The result is nullopt and is dropped: the rows arrive through the hub's list. Waiting for
    // the task lets a store error reach the caller.
    QCoro::Task<std::optional<Pagination>> loading
        = hub::loadPage<Sell>(this, shopId, std::nullopt, objectbox::SellFilter {});
    co_await std::move(loading);
}

// ---- Counts --------------------------------------------------------------------

QCoro::Task<qint64> DataController::loadOrdersCount(
    qint64 shopId, Pagination pagination, objectbox::OrderFilter filters)
{
    // Only `term` is taken from the record: with `to` 4 and `perPage` 15 the count still covers
    // all matches, not one page. `shopId` and the term overwrite whatever the filter held in those
    // fields. Nothing is merged into the hub's list, and its `loading` and `error` stay as they
    // were.
    return hub::count<Order>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<qint64> DataController::loadReturnsCount(
    qint64 shopId, Pagination pagination, objectbox::ReturnFilter filters)
{
    return hub::count<Return>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<qint64> DataController::loadDeliveriesCount(
    qint64 shopId, Pagination pagination, objectbox::DeliveryFilter filters)
{
    return hub::count<Delivery>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<qint64> DataController::loadExpensesCount(
    qint64 shopId, Pagination pagination, objectbox::ExpenseFilter filters)
{
    return hub::count<Expense>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<qint64> DataController::loadCustomersCount(
    qint64 shopId, Pagination pagination, objectbox::ContactFilter filters)
{
    return hub::count<Customer>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<qint64> DataController::loadSuppliersCount(
    qint64 shopId, Pagination pagination, objectbox::ContactFilter filters)
{
    return hub::count<Supplier>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<qint64> DataController::loadReceiversCount(
    qint64 shopId, Pagination pagination, QList<qint64> warehouses)
{
    // An empty `warehouses` counts the receivers of every branch.
    objectbox::ReceiverFilter filters;
    filters.warehouses = std::move(warehouses);
    return hub::count<Receiver>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<qint64> DataController::loadPromotionsCount(
    qint64 shopId, Pagination pagination, objectbox::PromotionFilter filters)
{
    return hub::count<Promotion>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<qint64> DataController::loadSellsCount(
    qint64 shopId, Pagination pagination, objectbox::SellFilter filters)
{
    return hub::count<Sell>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<qint64> DataController::loadPurchasesCount(
    qint64 shopId, Pagination pagination, objectbox::SupplyFilter filters)
{
    return hub::count<Purchase>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<qint64> DataController::loadBatchesCount(
    qint64 shopId, Pagination pagination, objectbox::SupplyFilter filters)
{
    return hub::count<Batch>(this, shopId, std::move(pagination), std::move(filters));
}

QCoro::Task<qint64> DataController::loadStocksCount(qint64 shopId, Pagination pagination,
    std::optional<QDateTime> startDate, std::optional<QDateTime> endDate, QString state)
{
    return hub::count<Stock>(this, shopId, std::move(pagination),
        stockFilter(std::move(startDate), std::move(endDate), std::move(state)));
}

QCoro::Task<qint64> DataController::loadTrackablesCount(qint64 shopId, std::optional<QDateTime> startDate,
    std::optional<QDateTime> endDate, Pagination pagination, QList<qint64> statuses)
{
    return hub::count<Trackable>(this, shopId, std::move(pagination),
        trackableFilter(std::move(startDate), std::move(endDate), std::move(statuses)));
}

QCoro::Task<qint64> DataController::loadMediumsCount(qint64 shopId, Pagination pagination)
{
    // The empty braces make the kind's default filter, in which the count then sets just the shop
    // and the term.
    return hub::count<Medium>(this, shopId, std::move(pagination), {});
}

QCoro::Task<qint64> DataController::loadSourcesCount(qint64 shopId, Pagination pagination)
{
    return hub::count<Source>(this, shopId, std::move(pagination), {});
}

QCoro::Task<qint64> DataController::loadCampaignsCount(qint64 shopId, Pagination pagination)
{
    return hub::count<Campaign>(this, shopId, std::move(pagination), {});
}

// ---- Local searches ------------------------------------------------------------

QCoro::Task<QList<Stock>> DataController::findStocks(qint64 shopId, Pagination pagination)
{
    // The record's order and direction are not used here. The rows found are merged into the hub's
    // list without first dropping other shops' rows or restarting the list, so a search leaves the
    // entries already loaded in place.
    return hub::find<Stock>(this, shopId, std::move(pagination), {});
}

QCoro::Task<QList<Sell>> DataController::findSells(
    qint64 shopId, Pagination pagination, objectbox::SellFilter filters)
{
    // The caller moves the paging on itself: after `to` 2 with `perPage` 20, the following rows
    // are asked for with `to` 3. Should the hub be destroyed during the read, the rows are still
    // returned but merged nowhere.
    return hub::find<Sell>(this, shopId, std::move(pagination), std::move(filters));
}
