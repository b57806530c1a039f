/*
 * Builds the requests for the shop's order pages and exports, merges replies into the data hub,
 * and filters the hub's orders for display. The public filter fields are the shared state:
 * addFilterKeys writes them into queries, getOrders applies them on the machine, and loadLocalData
 * copies some of them into a store filter. A Pagination record says which page to ask for, and its
 * following() makes the next one from the reply. The object may be gone when a coroutine resumes,
 * so each holds a QPointer and checks it before touching members. The buyer's own orders keep a
 * separate list and paging.
 */
#include "features/orders/controllers/OrderLists.h"

#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/DateText.h"
#include "controllers/workflow/ExportUrl.h"
#include "controllers/workflow/KindTraits.h"
#include "core/Upsert.h"
#include "core/messages/Detached.h"
#include "providers/OrderProvider.h"

#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace {

// A matching non-empty reference is enough, even if the ids differ; otherwise both ids must be
// present and equal. An order with neither matches nothing, so keepMine appends it.
bool sameOrder(const Order &entry, const Order &incoming)
{
    if (!incoming.reference.isEmpty() && entry.reference == incoming.reference)
        return true;
    return incoming.id.has_value() && entry.id.has_value() && *entry.id == *incoming.id;
}

template<class T> Json idArray(const QList<T> &list)
{
    Json out = Json::array();
    for (const T &item : list)
        out.append(Json(qint64(item.id)));
    return out;
}

// A warehouse's id is optional, so idArray does not fit: one without an id goes out as a JSON
// null, while getOrders and loadLocalData count it as 0.
Json warehouseIds(const QList<Warehouse> &list)
{
    Json out = Json::array();
    for (const Warehouse &w : list)
        out.append(w.id ? Json(*w.id) : Json(nullptr));
    return out;
}

// Gives each administrator's userId, the id getOrders compares with an order's creator, shipper,
// validator and processor.
Json userIds(const QList<Administrator> &list)
{
    Json out = Json::array();
    for (const Administrator &a : list)
        out.append(Json(a.userId));
    return out;
}

// Gives the administrator record's own id, not the userId that userIds gives; the store filter in
// loadLocalData is filled with these.
QList<qint64> ownIds(const QList<Administrator> &list)
{
    QList<qint64> out;
    for (const Administrator &a : list)
        out.append(a.id);
    return out;
}

template<class T> QList<qint64> plainIds(const QList<T> &list)
{
    QList<qint64> out;
    for (const T &item : list)
        out.append(qint64(item.id));
    return out;
}

} // namespace

OrderLists::OrderLists(OrderDependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
{
    // The clock is read once and both ends start at that instant. The range narrows nothing until
    // filterByDate, false at first, is turned on.
    dateStart = m_uses.currentTime();
    dateEnd = dateStart;
}

void OrderLists::refreshFigures(qint64 shopId) const
{
    if (!m_uses.shops || shopId < 1)
        return;
    ShopFetchQuery query;
    query.refresh = query.today = query.week = query.month = query.year = true;
    // A sale takes its goods out of stock: the goods out are among its figures.
    query.countInOut = true;
    if (filterByDate) {
        query.dateStart = dateStart;
        query.dateEnd = dateEnd;
    }
    // This is the single summary status, not the statuses list. Since -100 marks "none", a status
    // of 0 still goes out as a real one.
    if (status != noStatus)
        query.orderStatus = QString::number(status);
    startDetached(
        m_uses.shops->getShop(QString::number(shopId), query), QStringLiteral("orders: the shop's figures"));
}

void OrderLists::setLoadingShopOrders(bool on)
{
    // Only a change is signalled, so loadData may clear a flag that is already off without waking
    // the readers.
    if (m_loadingShopOrders == on)
        return;
    m_loadingShopOrders = on;
    Q_EMIT loadingChanged();
}

void OrderLists::keepMine(const Order &order)
{
    // An order that matches no entry goes to the end, whatever its id; the sort in
    // searchOrdersFromServer moves it to its place when the next page arrives.
    if (!replaceFirst(m_myOrders, order, [&order](const Order &entry) { return sameOrder(entry, order); }))
        m_myOrders.append(order);
    Q_EMIT myOrdersChanged();
}

// Each filter list becomes one value, the JSON text of its array, and an empty list leaves its key
// out. Statuses are the exception: emptyStatuses decides whether "[]" is sent, and where, and has
// no effect when a status is chosen. With None the caller adds the key itself, as
// getOrdersProductsUrl and statisticsQuery do after their date keys.
void OrderLists::addFilterKeys(QueryMap &query, StatusesAt emptyStatuses) const
{
    const auto put = [&query](const char *key, const Json &array) {
        if (array.size() > 0)
            query.set(QString::fromLatin1(key), QString::fromUtf8(array.dump()));
    };
    put("warehouses", warehouseIds(warehouses));
    put("customers", idArray(customers));
    put("stocks", idArray(stocks));
    put("promotions", idArray(promotions));
    put("campaigns", idArray(campaigns));
    put("sources", idArray(sources));
    put("mediums", idArray(mediums));
    put("validators", userIds(validators));
    put("creators", userIds(creators));
    put("shippers", userIds(shippers));
    put("processors", userIds(processors));
    if (!statuses.isEmpty()) {
        Json list = Json::array();
        for (qint64 s : statuses)
            list.append(Json(s));
        put("statuses", list);
    } else if (emptyStatuses == StatusesAt::InPlace) {
        query.set(QStringLiteral("statuses"), QStringLiteral("[]"));
    }
    Json methods = Json::array();
    for (const QString &code : paymentMethods)
        methods.append(Json(code));
    put("payment_methods", methods);
    if (statuses.isEmpty() && emptyStatuses == StatusesAt::AfterPaymentMethods)
        query.set(QStringLiteral("statuses"), QStringLiteral("[]"));
}

QueryMap OrderLists::listQuery(const Pagination &paging, qint64 shopId) const
{
    QueryMap query;
    query.setAll(paging.toJson());
    query.set(QStringLiteral("api"), QStringLiteral("true"));
    query.set(QStringLiteral("shop"), shopId);
    query.set(QStringLiteral("shop_id"), shopId);
    // With the date filter off, neither date key is sent and the stored range is ignored.
    if (filterByDate) {
        query.set(QStringLiteral("date_start"), DateText::of(dateStart));
        query.set(QStringLiteral("date_end"), DateText::of(dateEnd));
    }
    return query;
}

// Returns before the reply, so true never means that the load succeeded. The outcome shows through
// loadingChanged, ordersTotalChanged and changed.
QCoro::Task<bool> OrderLists::searchShopOrdersFromServer(qint64 shopId)
{
    // A "to" of 0 asks for nothing. A load already running keeps a second call from fetching the
    // same page and moving the paging on twice.
    if (shopPagination.to == 0 || m_loadingShopOrders)
        co_return true;
    setLoadingShopOrders(true);
    // The query is fixed here, so a filter changed during the wait does not alter this request.
    QueryMap query = listQuery(shopPagination, shopId);
    addFilterKeys(query, StatusesAt::AfterPaymentMethods);
    QPointer<OrderLists> self(this);
    // The lambda captures nothing because its coroutine outlives the lambda object. What it needs
    // comes in as by-value parameters, which live in the coroutine's frame; a capture would dangle
    // after the first wait.
    auto work = [](QPointer<OrderLists> self, Json payload, qint64 shopId) -> QCoro::Task<> {
        auto fetching = Provider::fetch<Page<Order>>(endpoints::order::getOrders, { .payload = payload });
        ApiResult<Page<Order>> result = co_await fetching;
        if (!self)
            co_return;
        // Cleared before the result is examined, so a failed load does not block the next one. The
        // paging is then unchanged and the same page is asked for again.
        self->setLoadingShopOrders(false);
        if (!result.ok())
            co_return;
        const Page<Order> &page = result.value();
        self->m_ordersTotal = pageTotal(page.extra, QStringLiteral("orders_total"));
        Q_EMIT self->ordersTotalChanged();
        if (page.meta) {
            self->shopPagination = self->shopPagination.following(page.meta);
            self->shopPagination.shopId = shopId;
        }
        if (DataController *hub = self->m_uses.data) {
            for (const Order &order : page.data)
                hub->addOrder(order, false);
            QList<Order> sorted = hub->orders();
            // Sorts a copy and puts it back whole. Being stable, the sort leaves orders created at
            // the same moment in the hub's order, so they do not jump about as pages arrive.
            std::stable_sort(sorted.begin(), sorted.end(), [](const Order &a, const Order &b) {
                return a.createdDate().dateTime > b.createdDate().dateTime;
            });
            hub->orderList().reset(sorted);
        }
        Q_EMIT self->changed();
    };
    startDetached(work(self, query.toJson(), shopId), QStringLiteral("orders: loading the shop's orders"));
    co_return true;
}

bool OrderLists::BranchRights::sees(const Order &order) const
{
    return ListFilters::seesBranch(allBranches, ownBranch, order.warehouseId);
}

OrderLists::BranchRights OrderLists::branchRights() const
{
    // Worked out anew for each caller, so a change of role or branch counts from the next listing.
    // Without a shop controller the own branch is 0.
    return { .allBranches = isShopAdmin(),
        .ownBranch = m_uses.shops ? m_uses.shops->currentAdministrator().warehouseId : 0 };
}

// An order must pass every test below, while within one filter any of its values will do. With
// sources 2 and 5 and status 1 chosen, an order of source 5 and status 1 stays and one of source 5
// and status 3 is dropped. An empty filter tests nothing.
QList<Order> OrderLists::getOrders(std::optional<qint64> shopId) const
{
    QList<Order> out;
    if (!m_uses.data)
        return out;
    const BranchRights rights = branchRights();
    const QString whole = searchText.toLower();
    // An empty search text splits into one empty word, which every title contains, so no order is
    // dropped. Doubled spaces add empty words that are just as harmless.
    const QStringList words = whole.split(u' ');
    const auto ids = [](const auto &list) { return plainIds(list); };
    const QList<qint64> stockIds = ids(stocks), promotionIds = ids(promotions), sourceIds = ids(sources),
                        mediumIds = ids(mediums), campaignIds = ids(campaigns), customerIds = ids(customers);
    const auto users = [](const QList<Administrator> &list) {
        QList<qint64> out;
        for (const Administrator &a : list)
            out.append(a.userId);
        return out;
    };
    const QList<qint64> creatorIds = users(creators), shipperIds = users(shippers),
                        validatorIds = users(validators), processorIds = users(processors);
    QList<qint64> branchIds;
    for (const Warehouse &w : warehouses)
        branchIds.append(w.id.value_or(0));
    // The member pointer lets one lambda serve stocks, promotions, sources, mediums and campaigns.
    // An order that carries no product lines matches none of them.
    const auto lineHas = [](const Order &order, auto member, const QList<qint64> &wanted) {
        if (!order.products)
            return false;
        for (const OrderProduct &line : *order.products)
            if (wanted.contains(line.*member))
                return true;
        return false;
    };
    for (const Order &order : m_uses.data->orders()) {
        if (shopId && order.shopId != *shopId)
            continue;
        if (!stockIds.isEmpty() && !lineHas(order, &OrderProduct::stockId, stockIds))
            continue;
        // An order passes by its own promotion or by that of any of its lines; sources, mediums
        // and campaigns follow the same rule. Stocks are looked for in the lines alone.
        if (!promotionIds.isEmpty() && !promotionIds.contains(order.promotionId)
            && !lineHas(order, &OrderProduct::promotionId, promotionIds))
            continue;
        if (!sourceIds.isEmpty() && !sourceIds.contains(order.sourceId)
            && !lineHas(order, &OrderProduct::sourceId, sourceIds))
            continue;
        if (!mediumIds.isEmpty() && !mediumIds.contains(order.mediumId)
            && !lineHas(order, &OrderProduct::mediumId, mediumIds))
            continue;
        if (!campaignIds.isEmpty() && !campaignIds.contains(order.campaignId)
            && !lineHas(order, &OrderProduct::campaignId, campaignIds))
            continue;
        if (!customerIds.isEmpty() && !customerIds.contains(order.customerId))
            continue;
        if (!creatorIds.isEmpty() && !creatorIds.contains(order.creatorId))
            continue;
        if (!shipperIds.isEmpty() && !shipperIds.contains(order.shipperId))
            continue;
        if (!validatorIds.isEmpty() && !validatorIds.contains(order.validatorId))
            continue;
        if (!processorIds.isEmpty() && !processorIds.contains(order.processorId))
            continue;
        if (!statuses.isEmpty() && !statuses.contains(order.status))
            continue;
        // An order whose own method is not chosen still passes if one of its payments was made
        // with a chosen one.
        if (!paymentMethods.isEmpty() && !paymentMethods.contains(order.paymentMethod)) {
            bool paid = false;
            for (const Payment &payment : order.payments)
                paid = paid || paymentMethods.contains(payment.operator_);
            if (!paid)
                continue;
        }
        if (!branchIds.isEmpty() && !branchIds.contains(order.warehouseId))
            continue;
        const QString title = order.getTitle().toLower();
        // The whole text may equal the title or the phone; this lets a phone typed with spaces
        // match before it is split. Otherwise every word must occur in the title or the indexes,
        // in any order: of two words, one may be in the title and the other in the indexes.
        if (whole != title && whole != order.contactPhone.value_or(QString()).toLower()) {
            const QString indexes = order.getIndexes().toLower();
            bool all = true;
            for (const QString &word : words)
                all = all && (title.contains(word) || indexes.contains(word));
            if (!all)
                continue;
        }
        if (!rights.sees(order))
            continue;
        out.append(order);
    }
    return out;
}

QString OrderLists::getOrdersUrl(qint64 shopId) const
{
    // Starts from the same query as the shop list, so the export carries that list's filters,
    // dates and paging keys.
    QueryMap query = listQuery(shopPagination, shopId);
    addFilterKeys(query, StatusesAt::InPlace);
    query.set(QStringLiteral("download"), QStringLiteral("1"));
    return ExportUrl::build(m_uses.serviceBase, QStringLiteral("/api/orders"), query);
}

QString OrderLists::getOrdersProductsUrl(qint64 shopId) const
{
    QueryMap query;
    query.setAll(Pagination().toJson());
    addFilterKeys(query, StatusesAt::None);
    query.set(QStringLiteral("shop"), shopId);
    query.set(QStringLiteral("shop_id"), shopId);
    query.set(QStringLiteral("group_by"), QStringLiteral("day"));
    if (filterByDate) {
        query.set(QStringLiteral("date_start"), DateText::of(dateStart));
        query.set(QStringLiteral("date_end"), DateText::of(dateEnd));
    } else {
        // Without a date filter the export covers the current day up to now, not all dates. Both
        // ends come from one reading of the clock, so they cannot fall on different days.
        const QDateTime at = m_uses.currentTime();
        query.set(QStringLiteral("date_start"), DateText::of(DateText::startOfDay(at)));
        query.set(QStringLiteral("date_end"), DateText::of(at));
    }
    if (statuses.isEmpty())
        query.set(QStringLiteral("statuses"), QStringLiteral("[]"));
    query.set(QStringLiteral("download"), QStringLiteral("1"));
    return ExportUrl::build(m_uses.serviceBase, QStringLiteral("/api/orderproducts"), query);
}

// Hands the page to the caller and leaves the hub's list alone, unlike searchShopOrdersFromServer.
// A refused request gives no orders and the paging as passed in, so the caller can ask for the
// same page again.
QCoro::Task<QVariantMap> OrderLists::loadData(Pagination paging)
{
    if (m_uses.data && m_uses.data->isOffline()) {
        auto local = loadLocalData(paging);
        QVariantMap result = co_await local;
        co_return result;
    }
    if (paging.to == 0) {
        QVariantMap done { { QStringLiteral("orders"), QVariant::fromValue(QList<Order>()) },
            { QStringLiteral("to"), 0 }, { QStringLiteral("pagination"), QVariant::fromValue(paging) } };
        co_return done;
    }
    QueryMap query = listQuery(paging, paging.shopId);
    addFilterKeys(query, StatusesAt::AfterPaymentMethods);
    QPointer<OrderLists> self(this);
    const Json payload = query.toJson();
    auto fetching = Provider::fetch<Page<Order>>(endpoints::order::getOrders, { .payload = payload });
    ApiResult<Page<Order>> result = co_await fetching;
    // Only the member updates depend on the object still being there. The paging is the
    // coroutine's own copy, so the caller gets its page either way.
    if (self)
        setLoadingShopOrders(false);
    QVariantMap page { { QStringLiteral("orders"), QVariant::fromValue(QList<Order>()) },
        { QStringLiteral("pagination"), QVariant::fromValue(paging) } };
    if (!result.ok()) {
        // A reply that cannot be read throws, which keeps it apart from a refusal, answered with
        // an empty page.
        if (result.refusal().unreadable)
            throw std::runtime_error("the order page could not be read");
        co_return page;
    }
    const Page<Order> &body = result.value();
    if (self) {
        m_ordersTotal = pageTotal(body.extra, QStringLiteral("orders_total"));
        Q_EMIT ordersTotalChanged();
    }
    const Pagination next = body.meta ? paging.following(body.meta) : paging;
    page[QStringLiteral("orders")] = QVariant::fromValue(body.data);
    page[QStringLiteral("pagination")] = QVariant::fromValue(next);
    co_return page;
}

// Counts the matching orders, then has the hub load the page. loadOrders gives back only the
// paging, so the orders are read from the hub afterwards, as its whole list.
QCoro::Task<QVariantMap> OrderLists::loadLocalData(Pagination paging)
{
    QVariantMap page { { QStringLiteral("orders"), QVariant::fromValue(QList<Order>()) },
        { QStringLiteral("pagination"), QVariant::fromValue(paging) } };
    if (paging.to == 0) {
        page[QStringLiteral("to")] = 0;
        co_return page;
    }
    if (!m_uses.data)
        co_return page;
    QPointer<OrderLists> self(this);
    // Raised only after the early returns, which would otherwise leave it on.
    m_loadingLocalOrders = true;
    Q_EMIT loadingChanged();
    objectbox::OrderFilter filter;
    filter.shopId = paging.shopId;
    if (filterByDate) {
        filter.startDate = dateStart;
        filter.endDate = dateEnd;
    }
    for (const Warehouse &w : warehouses)
        filter.warehouses.append(w.id.value_or(0));
    filter.statuses = statuses;
    filter.paymentMethods = paymentMethods;
    filter.customers = plainIds(customers);
    filter.promotions = plainIds(promotions);
    filter.creators = ownIds(creators);
    filter.validators = ownIds(validators);
    filter.processors = ownIds(processors);
    filter.shippers = ownIds(shippers);
    DataController *hub = m_uses.data;
    std::optional<Pagination> next;
    try {
        auto counting = hub->loadOrdersCount(paging.shopId, paging, filter);
        const qint64 count = co_await counting;
        if (!self)
            co_return page;
        localPagination.total = count;
        // The total goes into the paging before loadOrders receives it, which is why the count is
        // awaited first.
        paging.total = count;
        auto loading = hub->loadOrders(paging.shopId, paging, filter);
        next = co_await loading;
    } catch (...) {
        // A page that cannot be read must not leave the list waiting.
        if (self) {
            m_loadingLocalOrders = false;
            Q_EMIT loadingChanged();
        }
        throw;
    }
    // Checked again because the object may have gone during the second wait, after the check that
    // followed the count.
    if (!self)
        co_return page;
    m_loadingLocalOrders = false;
    Q_EMIT loadingChanged();
    // Without a paging record the page stays as prepared at the top: no orders, and the paging as
    // it was passed in.
    if (next) {
        // The store's pages name no page of their own: the record says which
        // page was read (the one before an empty read) and how many there
        // are, as a server page does.
        next->currentPage = next->to == 0 ? std::max<qint64>(paging.to - 1, 0) : paging.to;
        // Rounds up: 45 orders at 20 a page give (45 + 19) / 20 = 3 pages, and a page size of 0
        // gives 0 instead of a division by zero. For the current page above, asking for page 4 and
        // reading nothing gives 3.
        next->lastPage = next->perPage > 0 ? (next->total + next->perPage - 1) / next->perPage : 0;
        page[QStringLiteral("orders")] = QVariant::fromValue(hub->orders());
        page[QStringLiteral("pagination")] = QVariant::fromValue(*next);
    }
    co_return page;
}

void OrderLists::forgetMine()
{
    // Makes a reply still on its way fail the turn check in searchOrdersFromServer, so it cannot
    // refill the cleared list. That reply will not lower the loading flag either, so it is lowered
    // here.
    ++m_mineTurn;
    m_loadingMyOrders = false;
    Q_EMIT loadingChanged();
    m_myOrders.clear();
    myPagination = Pagination();
    Q_EMIT myOrdersChanged();
    Q_EMIT changed();
}

QCoro::Task<bool> OrderLists::searchOrdersFromServer()
{
    // This call fetches nothing: it only puts a fresh paging record in place.
    if (myPagination.to == 0) {
        myPagination = Pagination();
        myPagination.currentPage = 0;
        co_return true;
    }
    if (m_loadingMyOrders)
        co_return true;
    m_loadingMyOrders = true;
    Q_EMIT loadingChanged();
    QueryMap query;
    query.setAll(myPagination.toJson());
    query.set(QStringLiteral("api"), QStringLiteral("true"));
    query.set(QStringLiteral("me"), QStringLiteral("true"));
    QPointer<OrderLists> self(this);
    const quint64 turn = m_mineTurn;
    const Json payload = query.toJson();
    auto fetching = Provider::fetch<Page<Order>>(endpoints::order::getOrders, { .payload = payload });
    ApiResult<Page<Order>> result = co_await fetching;
    // If the turn was 3 when asking and a sign-out made it 4, the page is dropped. The loading
    // flag is left alone, as it may already belong to a newer request.
    if (!self || turn != m_mineTurn)
        co_return false;
    m_loadingMyOrders = false;
    Q_EMIT loadingChanged();
    // The paging has not moved, so the next call asks for the same page.
    if (!result.ok())
        co_return false;
    if (result->meta)
        myPagination = myPagination.following(result->meta);
    for (const Order &order : result->data)
        upsertById(m_myOrders, order);
    // Orders without an id count as 0 and fall behind every positive id.
    std::stable_sort(m_myOrders.begin(), m_myOrders.end(),
        [](const Order &a, const Order &b) { return a.id.value_or(0) > b.id.value_or(0); });
    Q_EMIT myOrdersChanged();
    Q_EMIT changed();
    co_return true;
}

#include "moc_OrderLists.cpp"
