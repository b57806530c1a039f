/*
 * Turns the orders held by OrderController into list cards and starts the loads that fill them.
 * Signals from the order, data and shop controllers lead back to rebuildCards(), which replaces
 * the cards, raises the revision and updates the shown count. Loads run as detached coroutines,
 * and what they read is picked up through those signals or, for a stored page, by an explicit
 * rebuild. Route parameters are written into the shared controller as filters, so they have to be
 * in place before loadData() asks for a page. Controllers are held through QPointer, and nearly
 * every entry point copes with a missing one by returning an empty or zero value.
 */
#include "features/orders/pages/OrderListModel.h"

#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/messages/Detached.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/pages/widgets/OrderCardModel.h"
#include "features/stocks/StockApp.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/OrderRowKey.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"

#include <QCoro/QCoroTask>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The folded card as the shop sees it: the amount due, the payment logos,
// the reference, date and title, the status and the customer's picture.
OrderCard cardOf(const Order &order, const QObject *context)
{
    OrderCard card;
    card.reference = order.reference;
    card.key = orderRowKey(order);
    card.title = formatPrice(order.currencyCode, order.orderTotal);
    card.subtitle = OrderCardModel::subtitleOf(order, context);
    card.logos = OrderCardModel::logosOf(order);
    card.statusText = order.getStatusText();
    card.statusColor = order.getStatusColor();
    card.photo = order.getPhoto();
    card.branchCode = order.warehouse ? order.warehouse->code : QString();
    // An order without an id is addressed by its reference instead. With shop 7 and id 42 the
    // route is /businesses/7/orders/42; with no id and reference AB1 it ends in /orders/AB1.
    const QString id = order.id ? QString::number(*order.id) : order.reference;
    card.route = u"/businesses/"_s + QString::number(order.shopId) + u"/orders/"_s + id;
    return card;
}

} // namespace

// With null sources the main constructor connects nothing and leaves the list empty; classBegin()
// looks the controllers up and runs the same two steps again.
OrderListModel::OrderListModel(QObject *parent)
    : OrderListModel(nullptr, nullptr, nullptr, parent)
{
}

// Rows are identified by the key that cardOf() takes from orderRowKey(), the same function
// orderOf() uses to find the order behind a card. Both must keep using it, or a card no longer
// finds its order.
OrderListModel::OrderListModel(
    OrderController *orders, DataController *data, ShopController *shops, QObject *parent)
    : QObject(parent)
    , m_orders(orders)
    , m_data(data)
    , m_shops(shops)
    , m_cards([](const OrderCard &card) { return card.key; })
{
    connectSources();
    rebuildCards();
}

OrderListModel::~OrderListModel()
{
    if (!m_routeBranch || !m_orders)
        return;
    // The lists that stay hear the branch go; this one, half gone, must not.
    disconnect(m_orders, nullptr, this, nullptr);
    const qint64 branch = *m_routeBranch;
    // m_routeBranch is set only when presetRouteBranch() itself appended the branch, so a branch
    // chosen by hand is never removed here. If the person has already taken the branch off,
    // nothing is removed and no signal goes out.
    if (m_orders->warehouses.removeIf([branch](const Warehouse &w) { return w.id.value_or(0) == branch; })
        > 0) {
        Q_EMIT m_orders->filtersChanged();
        Q_EMIT m_orders->changed();
    }
}

void OrderListModel::setSettings(SettingController *settings)
{
    m_settings = settings;
}

void OrderListModel::setStocks(StockController *stocks)
{
    m_stocks = stocks;
}

// The QML engine calls this before it assigns the element's properties, so the sources are
// connected by the time params or givenShopId arrive. Settings and stocks are looked up before the
// early return, so a model made with its own order sources still gets them.
void OrderListModel::classBegin()
{
    const ProgramServices &set = ProgramServices::of(this);
    if (!m_settings)
        m_settings = set.find<SettingController>();
    if (!m_stocks)
        m_stocks = set.find<StockController>();
    // Given by its maker (a test), the sources are heard already.
    if (m_orders || m_data || m_shops)
        return;
    m_orders = set.find<OrderController>();
    m_data = set.find<DataController>();
    m_shops = set.find<ShopController>();
    // This cannot double the connections: the line is reached only when all three sources were
    // null, and then the constructor connected nothing.
    connectSources();
    rebuildCards();
}

void OrderListModel::connectSources()
{
    // Each connection below names this model as its receiver or context, so Qt drops it with the
    // model and the captured pointer is not used afterwards.
    const auto cardsFollow = [this] { rebuildCards(); };
    if (m_orders) {
        connect(m_orders, &OrderController::changed, this, cardsFollow);
        // A page's reply sets the paging record the count line reads after
        // the loading flag went off: the line follows the reply itself, as
        // the cards may stay the same (a list opened again over the orders
        // the hub holds).
        connect(m_orders, &OrderController::changed, this, &OrderListModel::countsChanged);
        connect(m_orders, &OrderController::filtersChanged, this, cardsFollow);
        connect(m_orders, &OrderController::filtersChanged, this, &OrderListModel::filtersChanged);
        connect(m_orders, &OrderController::searchTextChanged, this, cardsFollow);
        connect(m_orders, &OrderController::searchTextChanged, this, &OrderListModel::searchTextChanged);
        connect(m_orders, &OrderController::viewModeChanged, this, cardsFollow);
        connect(m_orders, &OrderController::viewModeChanged, this, &OrderListModel::viewModeChanged);
        connect(m_orders, &OrderController::loadingChanged, this, &OrderListModel::loadingChanged);
        connect(m_orders, &OrderController::loadingChanged, this, &OrderListModel::countsChanged);
        connect(m_orders, &OrderController::ordersTotalChanged, this, &OrderListModel::countsChanged);
    }
    if (m_data) {
        connect(m_data->ordersModel(), &RecordListModelBase::valuesChanged, this, cardsFollow);
        // The offline property shares loadingChanged as its notifier, so a change of mode has to
        // raise that signal for QML to read it again.
        connect(m_data, &DataController::modeChanged, this, &OrderListModel::loadingChanged);
    }
    if (m_shops) {
        connect(m_shops, &ShopController::changed, this, cardsFollow);
        connect(m_shops, &ShopController::changed, this, &OrderListModel::shopChanged);
    }
}

void OrderListModel::setParams(const QVariantMap &params)
{
    if (m_params == params)
        return;
    m_params = params;
    Q_EMIT shopChanged();
    rebuildCards();
}

void OrderListModel::setGivenShopId(qint64 id)
{
    if (m_givenShopId == id)
        return;
    // Compared with the shop of the last paging record, not with the previous given id. If that
    // record is for shop 5, being given 5 only rebuilds the cards, being given 8 also loads, and 0
    // never loads.
    const bool other = m_orders && id > 0 && id != m_orders->shopPagination.shopId;
    m_givenShopId = id;
    Q_EMIT shopChanged();
    rebuildCards();
    // Given another shop: its list starts afresh.
    if (other)
        loadData();
}

QString OrderListModel::routeText(const char *key) const
{
    return m_params.value(QString::fromLatin1(key)).toString();
}

qint64 OrderListModel::routeShopId() const
{
    // A missing or non-numeric shop_id gives 0, which the callers treat as no shop.
    return routeText("shop_id").toLongLong();
}

qint64 OrderListModel::currentShopId() const
{
    return m_shops ? m_shops->currentShopId() : 0;
}

// The three shop getters differ only in precedence. With given shop 4, current shop 9 and route
// shop 7, this returns 4, cardShopId() returns 9 and exportShopId() returns 4. Without a given
// shop they return 9, 9 and 7.
qint64 OrderListModel::loadingShopId() const
{
    if (m_givenShopId > 0)
        return m_givenShopId;
    if (currentShopId() >= 1)
        return currentShopId();
    return routeShopId();
}

qint64 OrderListModel::cardShopId() const
{
    if (currentShopId() >= 1)
        return currentShopId();
    if (m_givenShopId > 0)
        return m_givenShopId;
    return routeShopId();
}

qint64 OrderListModel::exportShopId() const
{
    return m_givenShopId > 0 ? m_givenShopId : routeShopId();
}

QString OrderListModel::searchText() const
{
    return m_orders ? m_orders->searchText() : QString();
}

void OrderListModel::setSearchText(const QString &text)
{
    if (m_orders)
        m_orders->setSearchText(text);
}

QString OrderListModel::viewMode() const
{
    return m_orders ? m_orders->property("viewMode").toString() : u"orders"_s;
}

void OrderListModel::setViewMode(const QString &mode)
{
    if (m_orders)
        m_orders->setProperty("viewMode", mode);
}

bool OrderListModel::loading() const
{
    return m_orders && m_orders->loadingShopOrders();
}

bool OrderListModel::offline() const
{
    return m_data && m_data->isOffline();
}

void OrderListModel::rebuildCards()
{
    // Without a controller the list is emptied silently: neither the revision nor the count
    // changes, and no signal is sent.
    if (!m_orders) {
        m_cards.assign({});
        return;
    }
    QList<OrderCard> cards;
    const QList<Order> shown = m_orders->getOrders(cardShopId());
    cards.reserve(shown.size());
    for (const Order &order : shown)
        cards.append(cardOf(order, this));
    m_cards.assign(cards);
    // Raised before the signal, so that a binding woken by cardsRebuilt already reads the new
    // revision.
    ++m_cardsRevision;
    Q_EMIT cardsRebuilt();
    const bool unfolded = !m_orders->stocks.isEmpty() || !m_orders->isShopAdmin();
    if (unfolded != m_cardsExpanded) {
        m_cardsExpanded = unfolded;
        Q_EMIT openCardsChanged();
    }
    // The count belongs to the export shop, which can differ from the shop of the cards. The rows
    // just fetched are counted when the two agree; otherwise the controller is asked a second time
    // for the other shop.
    const qint64 exportShop = exportShopId();
    const int count
        = exportShop == cardShopId() ? int(shown.size()) : int(m_orders->getOrders(exportShop).size());
    if (count != m_shownCount) {
        m_shownCount = count;
        Q_EMIT countsChanged();
    }
}

qint64 OrderListModel::total() const
{
    if (!m_orders)
        return 0;
    // Offline the list is the store's: its count is what the read agrees with.
    return offline() ? m_orders->localPagination.total : m_orders->shopPagination.total;
}

QString OrderListModel::ordersTotalText() const
{
    const QString currency = m_shops ? m_shops->currentShop().currencyCode : QString();
    return formatPrice(currency, m_orders ? m_orders->ordersTotal() : 0);
}

QDateTime OrderListModel::dateStart() const
{
    return m_orders ? m_orders->dateStart() : QDateTime();
}

QDateTime OrderListModel::dateEnd() const
{
    return m_orders ? m_orders->dateEnd() : QDateTime();
}

Pagination OrderListModel::firstPage() const
{
    Pagination page;
    page.shopId = m_givenShopId > 0 ? m_givenShopId : routeShopId();
    page.perPage = 10;
    // A value other than 0 is needed here, because loadLocalData() takes a "to" of 0 as the end of
    // the stored pages and would return at once.
    page.to = 1;
    page.page = 1;
    page.total = 0;
    page.currentPage = 0;
    page.lastPage = 0;
    page.orderBy = u"updated_at"_s;
    page.direction = u"DESC"_s;
    page.term = searchText();
    page.my = false;
    return page;
}

// The presets come before loadData(), so the filters are already narrowed when the first page is
// requested. notifyFilters() follows both presets, because they write the controller's fields
// directly and no signal is raised here until then.
void OrderListModel::setUp()
{
    if (!m_orders)
        return;
    const qint64 shopId = loadingShopId();
    if (m_data) {
        startDetached(m_data->loadWarehouses(shopId), u"orders: the shop's branches"_s);
        // The lambda captures nothing and takes its values as parameters, which are copied into
        // the coroutine frame. Captures would vanish with the local lambda object when setUp()
        // returns, while the task may still be waiting.
        auto staff = [](QPointer<DataController> data, qint64 shopId) -> QCoro::Task<> {
            if (!data)
                co_return;
            auto loading = data->loadAdministrators(shopId);
            co_await loading;
        };
        startDetached(staff(m_data, shopId), u"orders: the shop's staff"_s);
    }
    presetRouteStatuses();
    refreshFigures();
    presetRouteBranch();
    notifyFilters();
    loadData();
    if (m_data)
        startDetached(
            m_data->getAdministratorsFromServer(shopId), u"orders: the shop's staff from the server"_s);
}

void OrderListModel::applyRoutePresets()
{
    if (!m_orders)
        return;
    presetRouteStatuses();
    presetRouteBranch();
    notifyFilters();
}

void OrderListModel::presetRouteStatuses()
{
    const QString status = routeText("status");
    // Replaces the whole choice of statuses instead of adding to it: a route status of 3 leaves
    // exactly { 3 }. An absent or empty status leaves the earlier choice alone.
    if (!status.isEmpty())
        m_orders->statuses() = { status.toLongLong() };
    const QString start = routeText("date_start");
    // The end date is read only when there is a start date, and filtering by date is switched on
    // only when both are present.
    if (!start.isEmpty()) {
        m_orders->dateStart() = QDateTime::fromString(start, Qt::ISODate);
        const QString end = routeText("date_end");
        if (!end.isEmpty()) {
            m_orders->dateEnd() = QDateTime::fromString(end, Qt::ISODate);
            m_orders->filterByDate() = true;
        }
    }
}

void OrderListModel::presetRouteBranch()
{
    if (m_params.contains(u"status"_s))
        m_orders->status = routeText("status").toLongLong();
    // Once this list has added its branch, later calls stop here, so the branch is not added a
    // second time and the record the destructor relies on stays the same.
    if (!m_params.contains(u"warehouse"_s) || !m_data || m_routeBranch)
        return;
    const qint64 wanted = routeText("warehouse").toLongLong();
    QList<Warehouse> &chosen = m_orders->warehouses;
    // A branch the person chose on the list already stays theirs.
    const bool already = std::any_of(
        chosen.cbegin(), chosen.cend(), [wanted](const Warehouse &w) { return w.id == wanted; });
    for (const Warehouse &w : m_data->warehouses())
        if (!already && w.id.value_or(0) == wanted) {
            // The branch is remembered together with the append. When it was chosen already,
            // neither happens, and the destructor leaves the person's choice in place.
            chosen.append(w);
            m_routeBranch = wanted;
            break;
        }
}

void OrderListModel::loadData()
{
    if (!m_orders)
        return;
    // The stored paging restarts in both modes, so a list that goes offline later reads the store
    // from its first page and not from an old position.
    m_orders->localPagination = firstPage();
    if (offline()) {
        loadLocalData();
        return;
    }
    m_orders->shopPagination = firstPage();
    // The fresh record has a total of 0, so the count line is told at once and does not wait for
    // the reply.
    Q_EMIT countsChanged();
    startDetached(m_orders->searchShopOrdersFromServer(loadingShopId()), u"orders: the first page"_s);
}

void OrderListModel::loadLocalData()
{
    if (!m_orders || m_orders->localPagination.to == 0 || m_orders->loadingLocalOrders())
        return;
    // The read may outlive the page, so the model and the controller travel as QPointers and the
    // controller is checked again after the wait. Without the model the page is still recorded in
    // the controller; only the rebuild and the signal are left out.
    auto read = [](QPointer<OrderListModel> self, QPointer<OrderController> orders,
                    Pagination paging) -> QCoro::Task<> {
        if (!orders)
            co_return;
        paging.shopId = self ? self->loadingShopId() : paging.shopId;
        auto loading = orders->loadLocalData(paging);
        const QVariantMap page = co_await loading;
        if (!orders)
            co_return;
        qCDebug(lcPages).noquote() << u"orders count "_s + QString::number(orders->localPagination.total);
        // The page's own record is about to replace localPagination whole. The controller's total
        // is taken after the wait and put back, so the count survives whatever total the page
        // carries.
        const qint64 total = orders->localPagination.total;
        orders->localPagination = page.value(u"pagination"_s).value<Pagination>();
        orders->localPagination.total = total;
        if (self) {
            self->rebuildCards();
            Q_EMIT self->countsChanged();
        }
    };
    startDetached(read(this, m_orders, m_orders->localPagination), u"orders: a stored page"_s);
}

void OrderListModel::nextPage()
{
    // Reaching the end of the list can be reported repeatedly while a page is on its way; this
    // keeps one request from being started on top of another.
    if (!m_orders || m_orders->loadingShopOrders())
        return;
    if (offline())
        loadLocalData();
    else
        startDetached(m_orders->searchShopOrdersFromServer(loadingShopId()), u"orders: the next page"_s);
}

void OrderListModel::submitSearch(const QString &text)
{
    // The text must be set before the reload, because firstPage() copies the current search text
    // into the paging term.
    setSearchText(text);
    reload();
}

void OrderListModel::clearSearch()
{
    setSearchText(QString());
    reload();
}

void OrderListModel::reload()
{
    // The figure cards count what the filters keep: a new period or status
    // asks them again with the list, not at the next opening.
    refreshFigures();
    if (m_desktop)
        Q_EMIT tableReload();
    else
        loadData();
}

void OrderListModel::refreshFigures()
{
    // The list's figure cards read the current shop: asked afresh, unless
    // the host handed its own shop.
    if (m_orders && m_givenShopId <= 0)
        m_orders->refreshFigures(loadingShopId());
}

void OrderListModel::notifyFilters()
{
    if (m_orders) {
        Q_EMIT m_orders->filtersChanged();
        Q_EMIT m_orders->changed();
    }
}

// ---- Exports, charts, the order form ---------------------------------------------------

QString OrderListModel::cardRoute(int row) const
{
    // A row outside the list, such as -1 for no selection, gives an empty route.
    return row >= 0 && row < m_cards.rowCount() ? m_cards.at(row).route : QString();
}

// The unnamed revision is not used in the lookup. Passing cardsRevision from a QML binding makes
// the binding depend on it, so the order is looked up again after each rebuild. The search goes
// through the held orders one by one.
QVariant OrderListModel::orderOf(const QString &key, int) const
{
    if (m_data)
        for (const Order &order : m_data->orders())
            if (orderRowKey(order) == key)
                return QVariant::fromValue(order);
    return QVariant::fromValue(Order {});
}

void OrderListModel::toggleOpen(const QString &key)
{
    // removeOne() reports whether the key was there, so one call both tests and folds. Since a key
    // is appended only when it was absent, the list holds no duplicates.
    if (!m_openKeys.removeOne(key))
        m_openKeys.append(key);
    ++m_openRevision;
    Q_EMIT openCardsChanged();
}

// Answers for taps only; cards unfolded by default are covered by cardsExpanded and do not appear
// in the keys. As in orderOf(), the revision serves only to make bindings ask again.
bool OrderListModel::isOpen(const QString &key, int) const
{
    return m_openKeys.contains(key);
}

QString OrderListModel::ordersUrl() const
{
    return m_orders ? m_orders->getOrdersUrl(exportShopId()) : QString();
}

QString OrderListModel::productsUrl() const
{
    return m_orders ? m_orders->getOrdersProductsUrl(exportShopId()) : QString();
}

QVariantList OrderListModel::charts() const
{
    QVariantList out;
    if (!m_orders)
        return out;
    for (const OrderController::Chart &chart : m_orders->tabs(false))
        out.append(QVariant::fromValue(ChartTab {
            .tab = chart.tab, .title = chart.title, .groupBy = chart.groupBy, .dateType = chart.dateType }));
    return out;
}

QString OrderListModel::chartsKey() const
{
    // The filters' query, so that a chart loads again when they change.
    if (!m_orders)
        return {};
    QueryMap query;
    m_orders->addFilterKeys(query, OrderController::StatusesAt::None);
    QString key = QString::fromUtf8(query.toJson().dump());
    // The dates join the key only while filtering by date is on, so changing an inactive range
    // does not make the charts load again.
    if (m_orders->filterByDate())
        key += m_orders->dateStart().toString(Qt::ISODate) + m_orders->dateEnd().toString(Qt::ISODate);
    return key;
}

ChartFetch OrderListModel::statisticsFetch(const QString &groupBy, const QString &dateType) const
{
    ChartFetch fetch;
    const qint64 shopId = currentShopId();
    // The key names everything the request depends on. Grouping by g for shop 7 with date type d
    // gives orderproducts|g|7|d| followed by the filter query, so a change in any part gives a
    // different key.
    fetch.key = u"orderproducts|"_s + groupBy + u'|' + QString::number(shopId) + u'|' + dateType + u'|'
        + chartsKey();
    QPointer<OrderController> orders = m_orders;
    // The shop is captured by value, so a later run still asks for the shop named in the key even
    // if the current shop has changed. The captures live in the callable, not in the coroutine
    // frame, so the callable has to stay alive while its task uses them.
    fetch.run = [orders, groupBy, shopId, dateType]() -> QCoro::Task<std::optional<QList<Ordinal>>> {
        if (!orders) {
            // No value means that nothing could be asked, which a caller can tell apart from an
            // empty list of points.
            const std::optional<QList<Ordinal>> none;
            co_return none;
        }
        auto asking = orders->searchOrderProductsStatisticsFromServer(groupBy, shopId, dateType);
        std::optional<QList<Ordinal>> points = co_await asking;
        co_return points;
    };
    return fetch;
}

void OrderListModel::addOrder()
{
    if (!m_orders)
        return;
    auto open = [](QPointer<OrderListModel> self, QPointer<OrderController> orders) -> QCoro::Task<> {
        if (!orders)
            co_return;
        auto form = orders->newOrder();
        const std::optional<Order> saved = co_await form;
        // The form can stay open longer than the page. The list reloads only when an order came
        // back and the model still exists; a form that gives no order changes nothing here.
        if (saved && self)
            self->reload();
    };
    startDetached(open(this, m_orders), u"orders: a new order"_s);
}

#include "moc_OrderListModel.cpp"
