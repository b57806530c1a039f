// Paged lists, counts and searches read from the local store.

#include "controllers/DataController.h"
#include "controllers/data/HubWork.h"
#include "controllers/data/ShopOf.h"

#include <QPointer>
#include <QtDebug>

#include <vector>

namespace {

constexpr qint64 pageWithoutRecord = 1;
constexpr qint64 rowsWithoutRecord = 15;

// How one paged loader differs from the others.
struct LoaderShape
{
    const char *kind = ""; // "orders": "Loading local orders"
    bool termLine = true; // prints "Term to search " and the term
    bool restartAtFirstPage = false;
    bool refreshWithoutRecord = true;
};

// Rebuilds the records of `entities` on a worker: each conversion reads the
// entity's related records from the store.
template<class R, class E, class Convert>
QCoro::Task<QList<R>> rebuild(std::shared_ptr<objectstore::Store> store, std::vector<E> entities, Convert convert)
{
    auto work = [store, entities = std::move(entities), convert] {
        QList<R> out;
        out.reserve(qsizetype(entities.size()));
        for (const E &entity : entities)
            out.append(convert(*store, entity));
        return out;
    };
    QCoro::Task<QList<R>> converting = hub::onWorker(std::move(work));
    QList<R> records = co_await std::move(converting);
    co_return records;
}

// One page of the store, read and rebuilt; the list's `loading` and `error`
// follow it. A failure reaches the caller.
template<class R, class E, class Query, class Convert>
QCoro::Task<QList<R>> readPage(QPointer<DataController> hub, HubList<R> *list,
    std::shared_ptr<objectstore::Store> store, Query query, Convert convert)
{
    list->setLoading(true);
    list->setError({});
    try {
        QCoro::Task<std::vector<E>> reading = query();
        std::vector<E> entities = co_await std::move(reading);
        QCoro::Task<QList<R>> converting = rebuild<R>(store, std::move(entities), convert);
        QList<R> records = co_await std::move(converting);
        if (hub)
            list->setLoading(false);
        co_return records;
    } catch (const std::exception &e) {
        if (hub) {
            list->setLoading(false);
            list->setError(QString::fromUtf8(e.what()));
        }
        throw;
    }
}

// The paged loader: drop other shops' rows, restart where the kind does, read
// the page, merge it, move the paging record on.
template<class R, class E, class Query, class Convert, class Merge>
QCoro::Task<std::optional<Pagination>> loadPaged(DataController *owner, HubList<R> *list, LoaderShape shape,
    qint64 shopId, std::optional<Pagination> pagination, Query query, Convert convert, Merge merge)
{
    QPointer<DataController> hub(owner);
    qInfo().noquote() << QStringLiteral("Loading local ") + QLatin1String(shape.kind);
    list->removeIf([shopId](const R &record) { return !hub::ofShop(record, shopId); });
    if (shape.termLine)
        qInfo().noquote() << QStringLiteral("Term to search ") + (pagination ? pagination->term : QString());
    if (pagination && pagination->to == 1 && shape.restartAtFirstPage) {
        list->reset();
        owner->notifyListeners();
    }
    const qint64 page = pagination ? pagination->to : pageWithoutRecord;
    const qint64 rows = pagination ? pagination->perPage : rowsWithoutRecord;
    const QString term = pagination ? pagination->term : QString();
    auto asked = [query, page, rows, term] { return query(page, rows, term); };
    QCoro::Task<QList<R>> reading = readPage<R, E>(hub, list, owner->store(), std::move(asked), convert);
    const QList<R> records = co_await std::move(reading);
    if (!hub)
        co_return std::nullopt;
    for (const R &record : records)
        merge(record);
    if (!pagination) {
        if (shape.refreshWithoutRecord)
            list->refresh();
        co_return std::nullopt;
    }
    Pagination next = *pagination;
    if (records.isEmpty()) {
        next.to = 0;
    } else {
        next.to += 1;
        next.page += 1;
    }
    co_return next;
}

// The local search: one page, merged, handed back; nothing is dropped.
template<class R, class E, class Query, class Convert, class Merge>
QCoro::Task<QList<R>> findPaged(DataController *owner, HubList<R> *list, const char *kind, Pagination pagination,
    Query query, Convert convert, Merge merge)
{
    QPointer<DataController> hub(owner);
    qInfo().noquote() << QStringLiteral("Finding %1 data").arg(QLatin1String(kind));
    auto asked = [query, pagination] { return query(pagination.to, pagination.perPage, pagination.term); };
    QCoro::Task<QList<R>> reading = readPage<R, E>(hub, list, owner->store(), std::move(asked), convert);
    const QList<R> records = co_await std::move(reading);
    if (hub)
        for (const R &record : records)
            merge(record);
    co_return records;
}

template<class R, class E> auto plainConversion()
{
    return [](objectstore::Store &store, const E &entity) { return R::fromObjectBox(store, entity); };
}

// Sets the shop and the term of a filter.
template<class F> F scoped(F filter, qint64 shopId, const QString &term)
{
    filter.shopId = shopId;
    filter.term = term;
    return filter;
}

} // namespace

// ---- Paged loaders -----------------------------------------------------------

QCoro::Task<std::optional<Pagination>> DataController::loadOrders(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::OrderFilter filters)
{
    std::shared_ptr<objectbox::ObjectBox> objects = m_objects;
    const QString orderBy = pagination ? pagination->orderBy : QString();
    const QString direction = pagination ? pagination->direction : QString();
    auto query = [objects, filters, shopId, orderBy, direction](qint64 page, qint64 rows, const QString &term) {
        if (!objects)
            throw objectstore::StoreError("the store service is not open");
        return objects->getOrdersPaginated(scoped(filters, shopId, term), page, rows, orderBy, direction);
    };
    return loadPaged<Order, objectbox::SaleOrder>(this, &m_orders,
        { .kind = "orders", .termLine = true, .restartAtFirstPage = true, .refreshWithoutRecord = true }, shopId,
        std::move(pagination), std::move(query),
        [](objectstore::Store &store, const objectbox::SaleOrder &e) { return Order::fromObjectBox(store, e); },
        [this](const Order &o) { addOrder(o); });
}

#define HUB_QUERY(method)                                                                                    \
    [objects = m_objects, filters, shopId](qint64 page, qint64 rows, const QString &term) {                  \
        if (!objects)                                                                                        \
            throw objectstore::StoreError("the store service is not open");                                  \
        return objects->method(scoped(filters, shopId, term), page, rows);                                   \
    }

QCoro::Task<std::optional<Pagination>> DataController::loadReturns(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::ReturnFilter filters)
{
    return loadPaged<Return, objectbox::Return>(this, &m_returns, { .kind = "returns" }, shopId,
        std::move(pagination), HUB_QUERY(getReturnsPaginated), plainConversion<Return, objectbox::Return>(),
        [this](const Return &r) { addReturn(r); });
}

QCoro::Task<std::optional<Pagination>> DataController::loadDeliveries(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::DeliveryFilter filters)
{
    return loadPaged<Delivery, objectbox::Delivery>(this, &m_deliveries, { .kind = "deliveries" }, shopId,
        std::move(pagination), HUB_QUERY(getDeliveriesPaginated), plainConversion<Delivery, objectbox::Delivery>(),
        [this](const Delivery &d) { addDelivery(d); });
}

QCoro::Task<Pagination> DataController::loadExpenses(
    qint64 shopId, Pagination pagination, objectbox::ExpenseFilter filters)
{
    QCoro::Task<std::optional<Pagination>> loading = loadPaged<Expense, objectbox::Expense>(this, &m_expenses,
        { .kind = "expenses", .refreshWithoutRecord = false }, shopId, pagination, HUB_QUERY(getExpensesPaginated),
        plainConversion<Expense, objectbox::Expense>(), [this](const Expense &e) { addExpense(e); });
    const std::optional<Pagination> next = co_await std::move(loading);
    const Pagination out = next.value_or(pagination);
    co_return out;
}

QCoro::Task<std::optional<Pagination>> DataController::loadCustomers(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::ContactFilter filters)
{
    return loadPaged<Customer, objectbox::Customer>(this, &m_customers, { .kind = "customers", .termLine = false },
        shopId, std::move(pagination), HUB_QUERY(getCustomersPaginated),
        plainConversion<Customer, objectbox::Customer>(), [this](const Customer &c) { addCustomer(c); });
}

QCoro::Task<std::optional<Pagination>> DataController::loadSuppliers(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::ContactFilter filters)
{
    return loadPaged<Supplier, objectbox::Supplier>(this, &m_suppliers, { .kind = "suppliers", .termLine = false },
        shopId, std::move(pagination), HUB_QUERY(getSuppliersPaginated),
        plainConversion<Supplier, objectbox::Supplier>(), [this](const Supplier &s) { addSupplier(s); });
}

QCoro::Task<std::optional<Pagination>> DataController::loadPromotions(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::PromotionFilter filters)
{
    return loadPaged<Promotion, objectbox::Promotion>(this, &m_promotions,
        { .kind = "promotions", .termLine = false }, shopId, std::move(pagination), HUB_QUERY(getPromotionsPaginated),
        plainConversion<Promotion, objectbox::Promotion>(), [this](const Promotion &p) { addPromotion(p); });
}

QCoro::Task<std::optional<Pagination>> DataController::loadPurchases(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::SupplyFilter filters)
{
    return loadPaged<Purchase, objectbox::Purchase>(this, &m_purchases, { .kind = "purchases" }, shopId,
        std::move(pagination), HUB_QUERY(getPurchasesPaginated), plainConversion<Purchase, objectbox::Purchase>(),
        [this](const Purchase &p) { addPurchase(p); });
}

QCoro::Task<std::optional<Pagination>> DataController::loadBatches(
    qint64 shopId, std::optional<Pagination> pagination, objectbox::SupplyFilter filters)
{
    return loadPaged<Batch, objectbox::Batch>(this, &m_batches, { .kind = "batches" }, shopId,
        std::move(pagination), HUB_QUERY(getBatchesPaginated), plainConversion<Batch, objectbox::Batch>(),
        [this](const Batch &b) { addBatch(b); });
}

QCoro::Task<std::optional<Pagination>> DataController::loadStocks(qint64 shopId,
    std::optional<Pagination> pagination, std::optional<QDateTime> startDate, std::optional<QDateTime> endDate,
    QString state)
{
    objectbox::StockFilter filters;
    filters.startDate = std::move(startDate);
    filters.endDate = std::move(endDate);
    filters.levelState = std::move(state);
    return loadPaged<Stock, objectbox::Stock>(this, &m_stocks,
        { .kind = "stocks", .termLine = true, .restartAtFirstPage = true, .refreshWithoutRecord = false }, shopId,
        std::move(pagination), HUB_QUERY(getStocksPaginated), plainConversion<Stock, objectbox::Stock>(),
        [this](const Stock &st) { addStock(st); });
}

QCoro::Task<Pagination> DataController::loadTrackables(qint64 shopId, std::optional<QDateTime> startDate,
    std::optional<QDateTime> endDate, Pagination pagination, QList<qint64> statuses, QList<qint64> warehouses,
    QList<qint64> stocks)
{
    objectbox::TrackableFilter filters;
    filters.startDate = std::move(startDate);
    filters.endDate = std::move(endDate);
    filters.statuses = std::move(statuses);
    filters.warehouses = std::move(warehouses);
    filters.stocks = std::move(stocks);
    QCoro::Task<std::optional<Pagination>> loading = loadPaged<Trackable, objectbox::Trackable>(this,
        &m_trackables, { .kind = "trackables", .refreshWithoutRecord = false }, shopId, pagination,
        HUB_QUERY(getTrackablesPaginated), plainConversion<Trackable, objectbox::Trackable>(),
        [this](const Trackable &t) { addTrackable(t); });
    const std::optional<Pagination> next = co_await std::move(loading);
    const Pagination out = next.value_or(pagination);
    co_return out;
}

QCoro::Task<> DataController::loadSells(qint64 shopId)
{
    const objectbox::SellFilter filters;
    QCoro::Task<std::optional<Pagination>> loading = loadPaged<Sell, objectbox::Sell>(this, &m_sells,
        { .kind = "sells", .termLine = true, .refreshWithoutRecord = false }, shopId, std::nullopt,
        HUB_QUERY(getSellsPaginated), plainConversion<Sell, objectbox::Sell>(), [this](const Sell &s) { addSell(s); });
    co_await std::move(loading);
}

// ---- Counts --------------------------------------------------------------------

namespace {

// The store counts within its call: the count runs on a worker, so that a
// long list never holds the screen while it is counted.
template<class Count> QCoro::Task<qint64> countWith(Count count)
{
    auto work = [count] { return qint64(hub::settledValue(count())); };
    QCoro::Task<qint64> counting = hub::onWorker(std::move(work));
    const qint64 n = co_await std::move(counting);
    co_return n;
}

} // namespace

#define HUB_COUNT(method, filter)                                                                            \
    countWith([objects = m_objects, f = scoped(filter, shopId, pagination.term)] {                         \
        if (!objects)                                                                                        \
            throw objectstore::StoreError("the store service is not open");                                  \
        return objects->method(f);                                                                           \
    })

QCoro::Task<qint64> DataController::loadOrdersCount(qint64 shopId, Pagination pagination, objectbox::OrderFilter filters)
{
    return HUB_COUNT(getOrdersCount, filters);
}

QCoro::Task<qint64> DataController::loadReturnsCount(
    qint64 shopId, Pagination pagination, objectbox::ReturnFilter filters)
{
    return HUB_COUNT(getReturnsCount, filters);
}

QCoro::Task<qint64> DataController::loadDeliveriesCount(
    qint64 shopId, Pagination pagination, objectbox::DeliveryFilter filters)
{
    return HUB_COUNT(getDeliveriesCount, filters);
}

QCoro::Task<qint64> DataController::loadExpensesCount(
    qint64 shopId, Pagination pagination, objectbox::ExpenseFilter filters)
{
    return HUB_COUNT(getExpensesCount, filters);
}

QCoro::Task<qint64> DataController::loadCustomersCount(
    qint64 shopId, Pagination pagination, objectbox::ContactFilter filters)
{
    return HUB_COUNT(getCustomersCount, filters);
}

QCoro::Task<qint64> DataController::loadSuppliersCount(
    qint64 shopId, Pagination pagination, objectbox::ContactFilter filters)
{
    return HUB_COUNT(getSuppliersCount, filters);
}

QCoro::Task<qint64> DataController::loadReceiversCount(qint64 shopId, Pagination pagination, QList<qint64> warehouses)
{
    objectbox::ReceiverFilter filters;
    filters.warehouses = std::move(warehouses);
    return HUB_COUNT(getReceiversCount, filters);
}

QCoro::Task<qint64> DataController::loadPromotionsCount(
    qint64 shopId, Pagination pagination, objectbox::PromotionFilter filters)
{
    return HUB_COUNT(getPromotionsCount, filters);
}

QCoro::Task<qint64> DataController::loadSellsCount(qint64 shopId, Pagination pagination, objectbox::SellFilter filters)
{
    return HUB_COUNT(getSellsCount, filters);
}

QCoro::Task<qint64> DataController::loadPurchasesCount(
    qint64 shopId, Pagination pagination, objectbox::SupplyFilter filters)
{
    return HUB_COUNT(getPurchasesCount, filters);
}

QCoro::Task<qint64> DataController::loadBatchesCount(
    qint64 shopId, Pagination pagination, objectbox::SupplyFilter filters)
{
    return HUB_COUNT(getBatchesCount, filters);
}

QCoro::Task<qint64> DataController::loadStocksCount(qint64 shopId, Pagination pagination,
    std::optional<QDateTime> startDate, std::optional<QDateTime> endDate, QString state)
{
    objectbox::StockFilter filters;
    filters.startDate = std::move(startDate);
    filters.endDate = std::move(endDate);
    filters.levelState = std::move(state);
    return HUB_COUNT(getStocksCount, filters);
}

QCoro::Task<qint64> DataController::loadTrackablesCount(qint64 shopId, std::optional<QDateTime> startDate,
    std::optional<QDateTime> endDate, Pagination pagination, QList<qint64> statuses)
{
    objectbox::TrackableFilter filters;
    filters.startDate = std::move(startDate);
    filters.endDate = std::move(endDate);
    filters.statuses = std::move(statuses);
    return HUB_COUNT(getTrackablesCount, filters);
}

QCoro::Task<qint64> DataController::loadMediumsCount(qint64 shopId, Pagination pagination)
{
    return HUB_COUNT(getMediumsCount, objectbox::ChannelFilter {});
}

QCoro::Task<qint64> DataController::loadSourcesCount(qint64 shopId, Pagination pagination)
{
    return HUB_COUNT(getSourcesCount, objectbox::ChannelFilter {});
}

QCoro::Task<qint64> DataController::loadCampaignsCount(qint64 shopId, Pagination pagination)
{
    return HUB_COUNT(getCampaignsCount, objectbox::ChannelFilter {});
}

// ---- Local searches ------------------------------------------------------------

QCoro::Task<QList<Order>> DataController::findOrders(qint64 shopId, Pagination pagination, QList<qint64> warehouses)
{
    objectbox::OrderFilter filters;
    filters.warehouses = std::move(warehouses);
    // No ordering given: the query's own order, the latest first.
    auto query = [objects = m_objects, filters, shopId](qint64 page, qint64 rows, const QString &term) {
        if (!objects)
            throw objectstore::StoreError("the store service is not open");
        return objects->getOrdersPaginated(scoped(filters, shopId, term), page, rows, QString(), QString());
    };
    return findPaged<Order, objectbox::SaleOrder>(this, &m_orders, "order", std::move(pagination), std::move(query),
        [](objectstore::Store &store, const objectbox::SaleOrder &e) { return Order::fromObjectBox(store, e); },
        [this](const Order &o) { addOrder(o); });
}

QCoro::Task<QList<Customer>> DataController::findCustomers(
    qint64 shopId, Pagination pagination, QList<qint64> warehouses)
{
    objectbox::ContactFilter filters;
    filters.warehouses = std::move(warehouses);
    return findPaged<Customer, objectbox::Customer>(this, &m_customers, "customer", std::move(pagination),
        HUB_QUERY(getCustomersPaginated), plainConversion<Customer, objectbox::Customer>(),
        [this](const Customer &c) { addCustomer(c); });
}

QCoro::Task<QList<Supplier>> DataController::findSuppliers(
    qint64 shopId, Pagination pagination, QList<qint64> warehouses)
{
    objectbox::ContactFilter filters;
    filters.warehouses = std::move(warehouses);
    return findPaged<Supplier, objectbox::Supplier>(this, &m_suppliers, "supplier", std::move(pagination),
        HUB_QUERY(getSuppliersPaginated), plainConversion<Supplier, objectbox::Supplier>(),
        [this](const Supplier &s) { addSupplier(s); });
}

QCoro::Task<QList<Receiver>> DataController::findReceivers(
    qint64 shopId, Pagination pagination, QList<qint64> warehouses)
{
    objectbox::ReceiverFilter filters;
    filters.warehouses = std::move(warehouses);
    return findPaged<Receiver, objectbox::Receiver>(this, &m_receivers, "receiver", std::move(pagination),
        HUB_QUERY(getReceiversPaginated), plainConversion<Receiver, objectbox::Receiver>(),
        [this](const Receiver &r) { addReceiver(r); });
}

QCoro::Task<QList<Promotion>> DataController::findPromotions(qint64 shopId, Pagination pagination)
{
    const objectbox::PromotionFilter filters;
    return findPaged<Promotion, objectbox::Promotion>(this, &m_promotions, "promotion", std::move(pagination),
        HUB_QUERY(getPromotionsPaginated), plainConversion<Promotion, objectbox::Promotion>(),
        [this](const Promotion &p) { addPromotion(p); });
}

QCoro::Task<QList<Stock>> DataController::findStocks(qint64 shopId, Pagination pagination)
{
    const objectbox::StockFilter filters;
    return findPaged<Stock, objectbox::Stock>(this, &m_stocks, "stock", std::move(pagination),
        HUB_QUERY(getStocksPaginated), plainConversion<Stock, objectbox::Stock>(),
        [this](const Stock &st) { addStock(st); });
}

QCoro::Task<QList<Sell>> DataController::findSells(qint64 shopId, Pagination pagination, objectbox::SellFilter filters)
{
    return findPaged<Sell, objectbox::Sell>(this, &m_sells, "sell", std::move(pagination),
        HUB_QUERY(getSellsPaginated), plainConversion<Sell, objectbox::Sell>(), [this](const Sell &s) { addSell(s); });
}

QCoro::Task<QList<Medium>> DataController::findMediums(qint64 shopId, Pagination pagination)
{
    const objectbox::ChannelFilter filters;
    return findPaged<Medium, objectbox::Medium>(this, &m_mediums, "medium", std::move(pagination),
        HUB_QUERY(getMediumsPaginated), plainConversion<Medium, objectbox::Medium>(),
        [this](const Medium &m) { addMedium(m); });
}

QCoro::Task<QList<Source>> DataController::findSources(qint64 shopId, Pagination pagination)
{
    const objectbox::ChannelFilter filters;
    return findPaged<Source, objectbox::Source>(this, &m_sources, "source", std::move(pagination),
        HUB_QUERY(getSourcesPaginated), plainConversion<Source, objectbox::Source>(),
        [this](const Source &s) { addSource(s); });
}

QCoro::Task<QList<Campaign>> DataController::findCampaigns(qint64 shopId, Pagination pagination)
{
    const objectbox::ChannelFilter filters;
    return findPaged<Campaign, objectbox::Campaign>(this, &m_campaigns, "campaign", std::move(pagination),
        HUB_QUERY(getCampaignsPaginated), plainConversion<Campaign, objectbox::Campaign>(),
        [this](const Campaign &c) { addCampaign(c); });
}
