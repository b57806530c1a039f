/*
 * Lists, filters, saves and exports a shop's stock, its assets and its stock movements, for
 * callers that bind to the results. Each of the three lists is described by a PagedList bundle,
 * which firstPage or nextPage passes to pageOf; that picks the server or the local store, and the
 * rows end up in the DataController, from which the getters read them back filtered. The chosen
 * branches and the search text are shared by all three lists. Saves go to the provider first, then
 * update the local store and the held lists according to the reply. A coroutine may outlive this
 * object, so code that resumes after a wait checks a QPointer before touching members.
 */
#include "controllers/StockController.h"

#include "controllers/CaughtReply.h"
#include "controllers/DataController.h"
#include "controllers/RowAsSent.h"
#include "controllers/ShopController.h"
#include "controllers/workflow/ExportUrl.h"
#include "controllers/workflow/QueryMap.h"
#include "core/RecordRows.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDate.h"
#include "core/json/JsonIn.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/Stock.h"
#include "models/support/StoreKeys.h"
#include "platform/Log.h"
#include "providers/StockProvider.h"

#include <QLoggingCategory>
#include <QVariantMap>
#include <QtDebug>

#include <algorithm>

StockController::StockController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_data(uses.data)
    , m_shops(uses.shops)
    , m_serviceBase(uses.serviceBase)
    , m_messages(uses.messages)
{
    setInstance(this);
    // The stock list starts with 50 rows a page, the asset and movement lists with 20. firstPage
    // replaces the whole record, so these values serve until a list is first loaded, for instance
    // when an export address is built before that.
    for (Pagination *paging : { &m_paging, &m_assetPaging, &m_historyPaging }) {
        paging->perPage = paging == &m_paging ? 50 : 20;
        paging->orderBy = QStringLiteral("updated_at");
        paging->direction = QStringLiteral("DESC");
    }
    // Each row of branchChoices carries its chosen mark, so a change of the choice also changes
    // those rows and has to be announced for them.
    connect(this, &StockController::chosenBranchesChanged, this, &StockController::branchChoicesChanged);
    if (DataController *hub = data())
        connect(hub, &DataController::warehousesChanged, this, &StockController::branchChoicesChanged);
    if (m_shops)
        connect(m_shops, &ShopController::changed, this, &StockController::branchChoicesChanged);
}

StockController::~StockController() = default;

DataController *StockController::data() const
{
    // Asked for anew at each use instead of being cached, because the hub may be absent; callers
    // must handle a null result.
    return m_data ? m_data.data() : DataController::instance();
}

QVariantList StockController::chosenBranchesValue() const
{
    // Ids leave as doubles, and a branch without an id or shop shows 0 there. Every row is marked
    // chosen because the source is the choice itself.
    QVariantList out;
    for (const Warehouse &branch : m_chosen)
        out.append(QVariant::fromValue(BranchChoice { .id = double(branch.id.value_or(0)),
            .shopId = double(branch.shopId.value_or(0)),
            .name = branch.name,
            .code = branch.code,
            .chosen = true }));
    return out;
}

QVariantList StockController::branchChoices() const
{
    QVariantList out;
    DataController *hub = data();
    if (!hub)
        return out;
    for (const Warehouse &branch : hub->warehouses()) {
        const double id = double(branch.id.value_or(0));
        out.append(QVariant::fromValue(BranchChoice { .id = id,
            .shopId = double(branch.shopId.value_or(0)),
            .name = branch.name,
            .code = branch.code,
            .chosen = isChosen(id) }));
    }
    return out;
}

QString StockController::ownBranchName() const
{
    DataController *hub = data();
    if (!m_shops || !hub)
        return {};
    const qint64 own = m_shops->currentAdministrator().warehouseId;
    for (const Warehouse &branch : hub->warehouses())
        if (branch.id.value_or(0) == own)
            return branch.name;
    return {};
}

QList<Warehouse> StockController::hubBranches() const
{
    DataController *hub = data();
    return hub ? hub->warehouses() : QList<Warehouse> {};
}

std::optional<Warehouse> StockController::hubBranch(qint64 id) const
{
    // Walks a copy of the hub's list and returns a copy of the match, so the result stays valid
    // when the hub's list changes later. Without a hub the list is empty and the result is
    // nullopt.
    for (const Warehouse &branch : hubBranches())
        if (branch.id.value_or(0) == id)
            return branch;
    return std::nullopt;
}

QList<qint64> StockController::chosenBranchIds() const
{
    QList<qint64> ids;
    for (const Warehouse &branch : m_chosen)
        ids.append(branch.id.value_or(0));
    return ids;
}

QList<double> StockController::chosenIdsValue() const
{
    QList<double> ids;
    for (const Warehouse &branch : m_chosen)
        ids.append(double(branch.id.value_or(0)));
    return ids;
}

void StockController::setChosenBranches(QList<Warehouse> branches)
{
    // The comparison covers order as well as content: the same branches in another order count as
    // a change and are announced.
    if (branches == m_chosen)
        return;
    m_chosen = std::move(branches);
    Q_EMIT chosenBranchesChanged();
}

// Takes the caller's record as it is, so unlike toggleBranch it needs no hub. A branch whose id is
// already chosen is left alone and the older record stays.
void StockController::chooseBranch(const Warehouse &branch)
{
    if (isChosen(double(branch.id.value_or(0))))
        return;
    m_chosen.append(branch);
    Q_EMIT chosenBranchesChanged();
}

void StockController::toggleBranch(double id)
{
    const qint64 wanted = qint64(id);
    const auto held = std::find_if(m_chosen.begin(), m_chosen.end(),
        [wanted](const Warehouse &branch) { return branch.id.value_or(0) == wanted; });
    // Removal comes before the hub is consulted, so a branch can still be unchosen when the hub is
    // gone or no longer lists it. Adding needs the hub's record; an id it doesn't know changes
    // nothing and emits nothing.
    if (held != m_chosen.end()) {
        m_chosen.erase(held);
        Q_EMIT chosenBranchesChanged();
        return;
    }
    DataController *hub = data();
    if (!hub)
        return;
    for (const Warehouse &branch : hub->warehouses())
        if (branch.id.value_or(0) == wanted) {
            m_chosen.append(branch);
            Q_EMIT chosenBranchesChanged();
            return;
        }
}

bool StockController::isChosen(double id) const
{
    const qint64 wanted = qint64(id);
    return std::any_of(m_chosen.cbegin(), m_chosen.cend(),
        [wanted](const Warehouse &branch) { return branch.id.value_or(0) == wanted; });
}

bool StockController::allowsBranchOf(const Stock &stock) const
{
    // An empty choice means no branch filter. With branches 3 and 5 chosen, a stock of branch 4 is
    // held back; with none chosen it passes.
    return m_chosen.isEmpty() || isChosen(double(stock.warehouseId));
}

void StockController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    // Setting the text loads nothing. getStocks, getAssets and getHistories filter the held rows
    // by it from the next call on, while the server gets it as the term that freshPaging copies at
    // the next first page.
    m_searchText = text;
    Q_EMIT searchChanged();
}

void StockController::setLevelChoice(const QString &state)
{
    if (state == m_levelChoice)
        return;
    m_levelChoice = state;
    Q_EMIT searchChanged();
}

// The flag is named by a pointer to member, so the paged-list code can serve all three lists. They
// share one signal, sent when a value really changes; a listener has to read the flags to learn
// which one moved.
void StockController::setFlag(bool StockController::*flag, bool on)
{
    if (on == this->*flag)
        return;
    this->*flag = on;
    Q_EMIT loadingChanged();
}

QCoro::Task<> StockController::loadData(qint64 shopId)
{
    const qsizetype before = m_chosen.size();
    // Branches of other shops leave the choice before the first page is asked for, because the
    // query sends the chosen ids. With branches of shops 7 and 9 chosen, loading shop 7 drops
    // those of 9. A branch without a shop counts as shop 0.
    m_chosen.removeIf([shopId](const Warehouse &branch) { return branch.shopId.value_or(0) != shopId; });
    if (m_chosen.size() != before)
        Q_EMIT chosenBranchesChanged();
    auto loading = firstPage(stockPages(shopId), shopId, freshPaging(shopId));
    co_await loading;
}

void StockController::load(double shopId)
{
    startDetached(loadData(qint64(shopId)), QStringLiteral("Loading the shop's stock"));
}

// Applies shop, branch, level and search in turn to the rows the hub holds, without loading any.
// No shop id means stock of every shop; a stock without a shop counts as shop 0.
QList<Stock> StockController::getStocks(std::optional<qint64> shopId) const
{
    QList<Stock> out;
    DataController *hub = data();
    if (!hub)
        return out;
    for (const Stock &stock : hub->stockList().records()) {
        if ((shopId && stock.shopId.value_or(0) != *shopId) || !allowsBranchOf(stock))
            continue;
        if (!m_levelChoice.isEmpty() && stock.levelState() != m_levelChoice)
            continue;
        if (!stock.matchesSearch(m_searchText))
            continue;
        out.append(stock);
    }
    return out;
}

QVariantList StockController::stocksOf(double shopId) const
{
    QVariantList out;
    // A negative number stands for every shop: -1 gives no shop filter, while 0 still filters, for
    // stocks of shop 0 or of none.
    const std::optional<qint64> shop = shopId < 0 ? std::nullopt : std::optional<qint64>(qint64(shopId));
    for (const Stock &stock : getStocks(shop))
        out.append(QVariant::fromValue(stock));
    return out;
}

namespace {

// Replaces the stock of the same id above 0, else appends.
bool putById(QList<Stock> &stocks, const Stock &stock)
{
    // An id of 0 or below identifies nothing, so such stocks are never matched: two new ones with
    // id 0 stay two rows. The result tells a replacement (true) from an addition (false).
    if (stock.id > 0)
        for (Stock &held : stocks)
            if (held.id == stock.id) {
                held = stock;
                return true;
            }
    stocks.append(stock);
    return false;
}

bool containsFolded(const QString &text, const QString &part)
{
    return text.contains(part, Qt::CaseInsensitive);
}

// The rows of a page reply, none when it failed (logged); `paging` becomes
// the record read from its "meta" ("to" 0 without one) for the shop, with
// the term and order of the old one when `keep` is set.
template<class T>
std::optional<QList<T>> pageRows(
    const ApiResult<Page<T>> &reply, Pagination &paging, qint64 shopId, bool keep)
{
    // A failed reply returns before `paging` is touched, so the record still points at the page
    // that failed and the next call can ask for it again.
    if (!reply) {
        qCDebug(lcControllers).noquote() << "error getting" << reply.refusal().statusText;
        return std::nullopt;
    }
    Pagination next = reply->meta.value_or(Pagination {});
    if (!reply->meta)
        next.to = 0;
    // following() starts from the record in use, which is how the search term and order survive
    // from page to page. fetchData passes false and restores the term itself.
    if (keep)
        next = paging.following(reply->meta);
    // Set after either way of building the record, so the shop asked for stands whatever the
    // reply's meta held.
    next.shopId = shopId;
    paging = next;
    return reply->data;
}

// The search words: trimmed, lower-cased, split at each single space.
QStringList searchWords(const QString &text)
{
    // A double space yields an empty word: "Red  Shoe " becomes "red", "", "shoe". That does no
    // harm in getAssets, as every text contains the empty string. An empty search gives one empty
    // word, not an empty list.
    return text.trimmed().toLower().split(u' ');
}

// A read that always yields, as one that may not.
QCoro::Task<std::optional<Pagination>> someOf(QCoro::Task<Pagination> reading)
{
    // PagedList's read callback returns an optional, while the asset read yields a plain record;
    // this wrapper gives both the same type. The task is taken by value so that it lives in this
    // coroutine's frame while awaited.
    const Pagination read = co_await std::move(reading);
    co_return read;
}

// A date filter's range for the store's reads: none while it is off.
std::pair<std::optional<QDateTime>, std::optional<QDateTime>> dateRange(
    bool on, const QDateTime &start, const QDateTime &end)
{
    if (!on)
        return {};
    return { start, end };
}

} // namespace

MessageService *StockController::messages() const
{
    return m_messages ? m_messages.data() : MessageService::instance();
}

QVariantList StockController::selectedWarehousesValue() const
{
    return recordRows(m_chosen);
}

void StockController::setCurrentStock(const Stock &stock)
{
    m_currentStock = stock;
    Q_EMIT updated();
}

void StockController::setFilterStock(const Stock &stock)
{
    m_filterStock = stock;
    Q_EMIT updated();
}

QVariantList StockController::assetStatusesValue() const
{
    QVariantList out;
    for (const qint64 status : m_assetStatuses)
        out.append(double(status));
    return out;
}

void StockController::toggleAssetStatus(int status)
{
    // removeOne reports whether it found the status, so one call both tests and removes. The order
    // of the list is the order in which statuses were switched on.
    if (!m_assetStatuses.removeOne(status))
        m_assetStatuses.append(status);
    Q_EMIT updated();
}

QVariantList StockController::assetStocksValue() const
{
    return recordRows(m_assetStocks);
}

QVariantList StockController::historyStocksValue() const
{
    return recordRows(m_historyStocks);
}

QString StockController::getLevelStatusText(const QString &state)
{
    if (state == u"LOW")
        return tr_("Low in stock");
    if (state == u"IN")
        return tr_("Normal stock");
    if (state == u"OUT")
        return tr_("Out of stock");
    return QStringLiteral("-");
}

// ---- Stocks -----------------------------------------------------------------

void StockController::putDates(QueryMap &query, bool on, const QDateTime &start, const QDateTime &end) const
{
    // With the filter off neither key is sent, so the held dates may keep any value. Both ends are
    // turned into local time before they are written as text.
    if (!on)
        return;
    query.set(QStringLiteral("date_start"), dateTimeText(MicroDateTime(start.toLocalTime())));
    query.set(QStringLiteral("date_end"), dateTimeText(MicroDateTime(end.toLocalTime())));
}

void StockController::putBranches(QueryMap &query) const
{
    // No key at all is sent for an empty choice, matching allowsBranchOf, where empty means every
    // branch. Branches 3 and 5 are sent as the text "[3,5]".
    if (m_chosen.isEmpty())
        return;
    QStringList ids;
    for (const Warehouse &branch : m_chosen)
        ids.append(QString::number(branch.id.value_or(0)));
    query.set(QStringLiteral("warehouses"), u'[' + ids.join(u',') + u']');
}

// Shared by the paged list, the table and the exports, so the level, date and branch filters agree
// between them. `table` adds the shop of the paging record and, when they aren't empty, the type
// and its id. The filters are read from the members at the time of the call.
QueryMap StockController::stockQuery(
    const Pagination &paging, qint64 shopId, bool table, const QString &type, const QString &typeId) const
{
    QueryMap query;
    query.setAll(paging.toJson());
    query.set(QStringLiteral("level_status"), m_levelChoice);
    if (table)
        query.set(QStringLiteral("shop"), paging.shopId);
    query.set(QStringLiteral("shop_id"), shopId);
    putDates(query, m_filterByDate, m_dateStart, m_dateEnd);
    putBranches(query);
    if (table && !type.isEmpty())
        query.set(QStringLiteral("type"), type);
    if (table && !typeId.isEmpty())
        query.set(QStringLiteral("type_id"), typeId);
    return query;
}

// ---- Paged lists --------------------------------------------------------------

Pagination StockController::freshPaging(qint64 shopId, int perPage) const
{
    Pagination fresh;
    fresh.perPage = perPage;
    fresh.orderBy = QStringLiteral("updated_at");
    fresh.direction = QStringLiteral("DESC");
    // The search text is copied here and then carried along by the paging record, so text typed
    // during scrolling reaches the server with the next first page and not in the middle of a
    // list.
    fresh.term = m_searchText;
    fresh.shopId = shopId;
    return fresh;
}

template<class T> QCoro::Task<> StockController::firstPage(PagedList<T> list, qint64 shopId, Pagination fresh)
{
    // Replacing the old record is what restarts a finished list: one whose `to` had reached 0
    // would make serverPage return without asking.
    this->*list.paging = fresh;
    Q_EMIT updated();
    auto loading = pageOf(std::move(list), shopId, true);
    co_await loading;
}

template<class T> QCoro::Task<> StockController::nextPage(PagedList<T> list, qint64 shopId)
{
    // This test also covers the store path, since storePage has no busy check of its own. Without
    // it, fast scrolling offline could start two reads of the same page.
    if (this->*list.loading)
        co_return;
    auto loading = pageOf(std::move(list), shopId, false);
    co_await loading;
}

template<class T> QCoro::Task<> StockController::pageOf(PagedList<T> list, qint64 shopId, bool first)
{
    DataController *hub = data();
    if (!hub)
        co_return;
    // The store is used when the hub is offline and the list has a read callback. Movements have
    // none, so they go to the server even offline, and a failure there is handled like any other
    // failed page.
    if (hub->isOffline() && list.read) {
        // A further page needs a record that says more rows follow; a first page is read whatever
        // the record says, and also gets a count.
        if (!first && (this->*list.paging).to <= 0)
            co_return;
        auto reading = storePage(std::move(list), first);
        co_await reading;
    } else {
        auto asking = serverPage(std::move(list), shopId);
        co_await asking;
    }
}

template<class T> QCoro::Task<> StockController::serverPage(PagedList<T> list, qint64 shopId)
{
    QPointer<StockController> self(this);
    // `to` at 0 marks the end of the list, and a set busy flag means a page is already on its way.
    // Either one ends the call quietly, which is why reload, loadAssets and loadHistories clear
    // the flag first.
    if ((this->*list.paging).to == 0 || this->*list.loading)
        co_return;
    setFlag(list.loading, true);
    auto asking = caughtReply(list.ask(this->*list.paging), list.what);
    const ApiResult<Page<T>> reply = co_await asking;
    // The controller may have been destroyed during the wait. Every member access below, including
    // the one through list.paging, depends on this check.
    if (!self)
        co_return;
    // Cleared whatever the outcome: a failed page must not stop the next.
    setFlag(list.loading, false);
    const std::optional<QList<T>> rows = pageRows(reply, this->*list.paging, shopId, true);
    if (!rows)
        co_return;
    // By now the paging record has moved on, and `updated` goes out after the rows are in, so a
    // listener sees the new record and the new rows together.
    list.take(*rows);
    Q_EMIT updated();
}

template<class T> QCoro::Task<> StockController::storePage(PagedList<T> list, bool counts)
{
    QPointer<StockController> self(this);
    setFlag(list.loading, true);
    // The total is counted for a first page and stored before the read, which receives the record
    // with that total in it. Later pages keep the number already there.
    if (counts) {
        auto counting = list.count(this->*list.paging);
        const qint64 total = co_await counting;
        if (!self)
            co_return;
        // The read callback dereferences data() without a check, so the hub must still exist after
        // the wait. The flag is cleared before leaving, or nextPage would refuse from then on.
        if (!data()) {
            setFlag(list.loading, false);
            co_return;
        }
        qCDebug(lcControllers).noquote() << list.what << "count" << total;
        (this->*list.paging).total = total;
        Q_EMIT updated();
    }
    auto reading = list.read(this->*list.paging);
    const std::optional<Pagination> read = co_await reading;
    if (!self)
        co_return;
    setFlag(list.loading, false);
    // A read that yields nothing leaves the record as it was. The callback hands back paging
    // alone; list.take isn't used on this path.
    if (read)
        this->*list.paging = *read;
    Q_EMIT updated();
}

// Describes the stock list to the generic paging code: which members hold its record and flag, and
// how to ask, take, count and read. The callbacks capture `this` and read the filters when they
// run, so a bundle must not be used once the controller is gone.
StockController::PagedList<Stock> StockController::stockPages(qint64 shopId)
{
    PagedList<Stock> list;
    list.paging = &StockController::m_paging;
    list.loading = &StockController::m_loading;
    list.what = "stock list:";
    list.ask = [this, shopId](const Pagination &paging) {
        return StockProvider::instance().getStocks(stockQuery(paging, shopId).toJson());
    };
    list.take = [this](const QList<Stock> &rows) {
        DataController *hub = data();
        if (!hub)
            return;
        for (const Stock &stock : rows)
            hub->addStock(stock);
        // Newest change first; changes within one second keep their order.
        QList<Stock> sorted = hub->stockList().records();
        std::stable_sort(sorted.begin(), sorted.end(), [](const Stock &a, const Stock &b) {
            return a.updatedDate().toSecsSinceEpoch() > b.updatedDate().toSecsSinceEpoch();
        });
        // The list is reset when sorting actually moved something, sparing it a rebuild when the
        // rows already stood in order. The refresh after it runs in both cases.
        if (sorted != hub->stockList().records())
            hub->stockList().reset(sorted);
        hub->stockList().refresh();
    };
    list.count = [this, shopId](const Pagination &paging) {
        const auto [start, end] = dateRange(m_filterByDate, m_dateStart, m_dateEnd);
        return data()->loadStocksCount(shopId, paging, start, end, m_levelChoice);
    };
    list.read = [this, shopId](const Pagination &paging) {
        const auto [start, end] = dateRange(m_filterByDate, m_dateStart, m_dateEnd);
        return data()->loadStocks(shopId, paging, start, end, m_levelChoice);
    };
    return list;
}

// Goes to the server without the offline test in pageOf, and continues from the present paging
// record instead of starting a new one.
QCoro::Task<> StockController::getStocksFromServer(qint64 shopId)
{
    auto asking = serverPage(stockPages(shopId), shopId);
    co_await asking;
}

void StockController::loadMoreStocks(double shopId)
{
    startDetached(nextPage(stockPages(qint64(shopId)), qint64(shopId)), QStringLiteral("Loading more stock"));
}

void StockController::reload(double shopId)
{
    // Cleared first because serverPage returns at once while the flag is set, and the reload would
    // then ask for nothing.
    setLoading(false);
    load(shopId);
}

// Serves a caller that keeps its own paging: the record comes in by value and the next one goes
// back with the rows, so the online path leaves m_paging alone. At the end of the list, or after a
// failure, the caller gets no rows and the record it passed in.
QCoro::Task<StockController::StockPage> StockController::fetchData(
    Pagination paging, QString type, QString typeId)
{
    QPointer<StockController> self(this);
    DataController *hub = data();
    if (hub && hub->isOffline()) {
        auto reading = loadLocalData(paging);
        StockPage page = co_await reading;
        co_return page;
    }
    if (paging.to == 0)
        co_return StockPage { {}, paging };
    const Json query = stockQuery(paging, paging.shopId, true, type, typeId).toJson();
    setLoading(true);
    auto asking = caughtReply(StockProvider::instance().getStocks(query), "stock table:");
    const ApiResult<Page<Stock>> reply = co_await asking;
    if (!self)
        co_return StockPage { {}, paging };
    setLoading(false);
    Pagination next = paging;
    const std::optional<QList<Stock>> rows = pageRows(reply, next, paging.shopId, false);
    if (!rows)
        co_return StockPage { {}, paging };
    // Without `keep` the new record is built from the reply's meta, so the search term is put back
    // by hand for the following page.
    next.term = paging.term;
    co_return StockPage { *rows, next };
}

QCoro::Task<StockController::StockPage> StockController::loadLocalData(Pagination paging)
{
    QPointer<StockController> self(this);
    // The hub is held weakly as well, because it can disappear during either wait independently of
    // this controller.
    QPointer<DataController> hub(data());
    if (paging.to == 0 || !hub)
        co_return StockPage { {}, paging };
    // The filters are copied once before the first wait. The count and the read then describe the
    // same selection, even if the user changes a filter between them.
    const auto [start, end] = dateRange(m_filterByDate, m_dateStart, m_dateEnd);
    const QString state = m_levelChoice;
    auto counting = hub->loadStocksCount(paging.shopId, paging, start, end, state);
    const qint64 total = co_await counting;
    if (!self || !hub)
        co_return StockPage { {}, paging };
    qCDebug(lcControllers).noquote() << "stocks count" << total;
    paging.total = total;
    m_paging.total = total;
    Q_EMIT updated();
    auto reading = hub->loadStocks(paging.shopId, paging, start, end, state);
    const std::optional<Pagination> read = co_await reading;
    if (!self || !hub || !read)
        co_return StockPage { {}, paging };
    // The rows returned are everything the hub's stock list holds after the read, not a separate
    // list of this page's rows.
    co_return StockPage { hub->stockList().records(), *read };
}

void StockController::addStock(const Stock &stock)
{
    if (DataController *hub = data()) {
        HubList<Stock> &list = hub->stockList();
        // Stocks with an id of 0 or below skip the search and are appended, by the same rule as in
        // putById.
        const qsizetype at = stock.id > 0
            ? list.indexWhere([&stock](const Stock &held) { return held.id == stock.id; })
            : -1;
        if (at >= 0)
            list.replaceAt(at, stock);
        else
            list.append(stock);
    }
    if (m_currentStock.id == stock.id) {
        m_currentStock = stock;
        Q_EMIT updated();
    }
}

void StockController::addStockTrackable(const Stock &stock)
{
    putById(m_assetStocks, stock);
    Q_EMIT updated();
}

void StockController::addStockHistory(const Stock &stock)
{
    putById(m_historyStocks, stock);
    Q_EMIT updated();
}

bool StockController::forgetShopStocks(double shopId)
{
    DataController *hub = data();
    if (!hub)
        return false;
    const qint64 shop = qint64(shopId);
    const auto ofShop = [shop](const Stock &s) { return s.shopId.value_or(0) == shop; };
    // All or nothing: a single stock of the shop still marked unsaved keeps the whole shop's rows,
    // and the caller gets false. The check runs to its end before anything is removed. The local
    // store isn't touched here.
    for (const Stock &stock : hub->stockList().records())
        if (ofShop(stock) && stock.unsaved == 1)
            return false;
    hub->stockList().removeIf(ofShop);
    return true;
}

QCoro::Task<ApiResult<Stock>> StockController::sendStock(
    Stock stock, std::optional<qint64> transferTo, QList<qint64> assetIds)
{
    // The body is built while `stock` is still whole, since it is moved into postStock below. The
    // two transfer keys are added when a target is given; assets 4 and 9 go as the text "[4,9]".
    Json body = stock.toServerJson();
    if (transferTo) {
        body.set(u"transfer", QString::number(*transferTo));
        QStringList ids;
        for (const qint64 id : assetIds)
            ids.append(QString::number(id));
        body.set(u"trackables", QString(u'[' + ids.join(u',') + u']'));
    }
    auto posting = postStock(std::move(stock), std::move(body));
    ApiResult<Stock> reply = co_await posting;
    co_return reply;
}

// Sends the full record from toJson, where sendStock uses toServerJson. The result is true when
// the server accepted it; an offline reply gives false, and postStock keeps the stock marked as
// unsaved.
QCoro::Task<bool> StockController::saveOld(Stock stock)
{
    Json body = stock.toJson();
    auto posting = postStock(std::move(stock), std::move(body));
    const ApiResult<Stock> reply = co_await posting;
    co_return reply.ok();
}

// Three outcomes: an accepted stock is kept with the mark cleared, an offline one is kept with the
// mark set, and a refused one changes nothing here. In each case the reply goes back for the
// caller to judge.
QCoro::Task<ApiResult<Stock>> StockController::postStock(Stock stock, Json body)
{
    QPointer<StockController> self(this);
    const std::shared_ptr<objectstore::Store> store = data() ? data()->store() : nullptr;
    const QString key = storeKeyOf(stock.id);
    // Has to be created before the request starts, because it stands for the stored row as it was
    // when sent. Made after the wait, it couldn't reveal a change saved in the meantime.
    const RowAsSent<objectbox::Stock> asSent(store, key);
    auto posting = StockProvider::instance().postStock(std::move(body));
    ApiResult<Stock> reply = co_await posting;
    if (!self)
        co_return reply;
    Stock kept;
    if (reply) {
        // The server took it: nothing of it waits here, whatever the reply
        // echoes of the mark it was sent with. A change saved here since it
        // was sent is newer than what the server took: it stays as it is,
        // marked, and goes with the next send.
        kept = *reply;
        kept.unsaved = 0;
        // This covers a reply that belongs under the same store key as the stock sent. If the key
        // differs, there is no earlier row to compare with, and the code falls through to the
        // plain write below.
        if (store && storeKeyOf(kept.id) == key) {
            if (asSent.writeUnlessChanged([&](objectstore::Store &s) { kept.toObjectBox(s); }))
                addStock(kept);
            co_return reply;
        }
    } else if (reply.offline()) {
        kept = stock;
        // The mark is what later shows that the server hasn't got this stock yet; forgetShopStocks
        // refuses to drop a shop's rows while one carries it.
        kept.unsaved = 1;
    } else {
        co_return reply;
    }
    addStock(kept);
    if (DataController *hub = data(); hub && hub->store())
        kept.toObjectBox(*hub->store());
    co_return reply;
}

// ---- Assets -----------------------------------------------------------------

QList<Trackable> StockController::getAssets() const
{
    QList<Trackable> out;
    DataController *hub = data();
    if (!hub)
        return out;
    const QString whole = m_searchText;
    const QStringList words = searchWords(m_searchText);
    for (const Trackable &asset : hub->trackableList().records()) {
        const QString title = asset.stock ? asset.stock->getTitle() : QString();
        // The whole text is tried first, in the description as well. An empty search matches here,
        // so every asset passes.
        bool pass = containsFolded(asset.description, whole) || containsFolded(asset.code, whole)
            || containsFolded(asset.identifier, whole) || containsFolded(title, whole);
        if (!pass)
            pass = std::all_of(words.cbegin(), words.cend(), [&](const QString &w) {
                return containsFolded(title, w) || containsFolded(asset.code, w)
                    || containsFolded(asset.identifier, w);
            });
        if (pass)
            out.append(asset);
    }
    return out;
}

QVariantList StockController::assetsOf() const
{
    return recordRows(getAssets());
}

QueryMap StockController::assetQuery(qint64 shopId, qint64 stockId) const
{
    QueryMap query;
    query.setAll(m_assetPaging.toJson());
    // Ids of 0 or below mean no such filter and aren't sent. Transfer, date and branch filters are
    // left to the callers, which add them for the list and the export.
    if (shopId > 0)
        query.set(QStringLiteral("shop_id"), shopId);
    if (stockId > 0)
        query.set(QStringLiteral("stock_id"), stockId);
    if (m_filterStock.id > 0)
        query.set(QStringLiteral("stock_id"), m_filterStock.id);
    return query;
}

StockController::PagedList<Trackable> StockController::assetPages(
    qint64 shopId, qint64 stockId, qint64 localShopId)
{
    PagedList<Trackable> list;
    list.paging = &StockController::m_assetPaging;
    list.loading = &StockController::m_loadingAssets;
    list.what = "asset list:";
    // The paging argument goes unused because assetQuery reads m_assetPaging itself, the same
    // record serverPage passes in.
    list.ask = [this, shopId, stockId](const Pagination &) {
        QueryMap query = assetQuery(shopId, stockId);
        if (!m_assetStatuses.isEmpty()) {
            QStringList statuses;
            for (const qint64 s : m_assetStatuses)
                statuses.append(QString::number(s));
            query.set(QStringLiteral("statuses"), u'[' + statuses.join(u',') + u']');
        }
        putBranches(query);
        // A negative m_transfer means the filter is off; 0 is a real choice and is sent.
        if (m_transfer >= 0)
            query.set(QStringLiteral("transfer"), m_transfer);
        putDates(query, m_assetFilterByDate, m_assetDateStart, m_assetDateEnd);
        return StockProvider::instance().getTrackables(query.toJson());
    };
    list.take = [this](const QList<Trackable> &rows) {
        // The first row's stock becomes the current one without a signal here; serverPage emits
        // `updated` once this callback returns.
        if (!rows.isEmpty() && rows.first().stock)
            m_currentStock = *rows.first().stock;
        if (DataController *hub = data()) {
            for (const Trackable &asset : rows)
                hub->addTrackable(asset);
            hub->trackableList().refresh();
        }
    };
    list.count = [this, localShopId](const Pagination &paging) {
        const auto [start, end] = dateRange(m_assetFilterByDate, m_assetDateStart, m_assetDateEnd);
        return data()->loadTrackablesCount(localShopId, start, end, paging, m_assetStatuses);
    };
    list.read = [this, localShopId](const Pagination &paging) {
        const auto [start, end] = dateRange(m_assetFilterByDate, m_assetDateStart, m_assetDateEnd);
        const QList<qint64> stocks
            = m_filterStock.id != 0 ? QList<qint64> { m_filterStock.id } : QList<qint64> {};
        return someOf(data()->loadTrackables(
            localShopId, start, end, paging, m_assetStatuses, chosenBranchIds(), stocks));
    };
    return list;
}

QCoro::Task<> StockController::loadAssets(qint64 shopId, qint64 stockId, qint64 localShopId)
{
    DataController *hub = data();
    if (!hub)
        co_return;
    // The hub's list is emptied because arriving rows are added to it one by one; assets of an
    // earlier shop or stock would otherwise stay among the new ones.
    hub->trackableList().reset();
    setLoadingAssets(false);
    auto loading = firstPage(assetPages(shopId, stockId, localShopId), shopId, freshPaging(shopId));
    co_await loading;
}

void StockController::reloadAssets(double shopId, double stockId, double localShopId)
{
    startDetached(
        loadAssets(qint64(shopId), qint64(stockId), qint64(localShopId)), QStringLiteral("Loading assets"));
}

QCoro::Task<> StockController::getAssetsFromServer(qint64 shopId, qint64 stockId)
{
    auto asking = serverPage(assetPages(shopId, stockId, shopId), shopId);
    co_await asking;
}

void StockController::loadMoreAssets(double shopId, double stockId, double localShopId)
{
    startDetached(nextPage(assetPages(qint64(shopId), qint64(stockId), qint64(localShopId)), qint64(shopId)),
        QStringLiteral("Loading more assets"));
}

QCoro::Task<QList<Stock>> StockController::availableStocks(qint64 shopId)
{
    QueryMap query;
    // Independent of the page's search, level, date and branch filters. At most 50 stocks are
    // asked for and no further page follows; a failed request looks like an empty result.
    query.set(QStringLiteral("shop_id"), shopId);
    query.set(QStringLiteral("available"), QStringLiteral("1"));
    query.set(QStringLiteral("per_page"), QStringLiteral("50"));
    auto asking = StockProvider::instance().getStocks(query.toJson());
    ApiResult<Page<Stock>> reply = co_await asking;
    co_return reply ? reply->data : QList<Stock> {};
}

void StockController::fillPicker(QList<Stock> StockController::*picker, qint64 shopId)
{
    (this->*picker).clear();
    // Announced while empty, so that the previous shop's stocks aren't offered while the new ones
    // are on their way.
    Q_EMIT updated();
    // The lambda captures nothing and gets all it needs as parameters. Parameters are copied into
    // the coroutine's frame, while captures would die with the lambda object when fillPicker
    // returns, before the reply arrives.
    auto filling = [](QPointer<StockController> self, QList<Stock> StockController::*picker,
                       qint64 shop) -> QCoro::Task<> {
        auto asking = self->availableStocks(shop);
        const QList<Stock> rows = co_await asking;
        if (!self)
            co_return;
        (self.data()->*picker) = rows;
        Q_EMIT self->updated();
    };
    startDetached(filling(QPointer<StockController>(this), picker, shopId),
        QStringLiteral("Loading the stocks to pick"));
}

void StockController::loadAssetStocks(double shopId)
{
    fillPicker(&StockController::m_assetStocks, qint64(shopId));
}

void StockController::loadHistoryStocks(double shopId)
{
    fillPicker(&StockController::m_historyStocks, qint64(shopId));
}

// ---- Movements --------------------------------------------------------------

QList<History> StockController::getHistories() const
{
    QList<History> out;
    DataController *hub = data();
    if (!hub)
        return out;
    const QString whole = m_searchText.trimmed();
    for (const History &movement : hub->histories()) {
        const Stock stock = movement.stockRecord();
        // One hit in the title, code, SKU or branch code is enough. The text is matched as a
        // whole, not word by word as getAssets does.
        if (!whole.isEmpty() && !containsFolded(stock.getTitle(), whole) && !containsFolded(stock.code, whole)
            && !containsFolded(stock.sku, whole) && !containsFolded(movement.warehouseCode, whole))
            continue;
        if (!m_historyType.isEmpty() && movement.type != m_historyType)
            continue;
        // With m_transfer at 1 transfers stay, at 0 the other movements stay, and at -1 this test
        // is skipped.
        if (m_transfer >= 0 && movement.transfer != (m_transfer == 1))
            continue;
        // A movement is dropped when neither its own stock id nor the id in its stock record
        // matches, so either one is enough to keep it.
        if (m_filterStock.id > 0 && movement.stockId != m_filterStock.id && stock.id != m_filterStock.id)
            continue;
        out.append(movement);
    }
    return out;
}

QVariantList StockController::historiesOf() const
{
    return recordRows(getHistories());
}

QueryMap StockController::historyQuery(qint64 shopId, qint64 stockId) const
{
    QueryMap query;
    query.setAll(m_historyPaging.toJson());
    if (shopId > 0)
        query.set(QStringLiteral("shop_id"), shopId);
    if (stockId > 0)
        query.set(QStringLiteral("stock_id"), stockId);
    if (m_filterStock.id > 0)
        query.set(QStringLiteral("stock_id"), m_filterStock.id);
    if (m_transfer >= 0)
        query.set(QStringLiteral("transfer"), m_transfer);
    // The type is sent even when empty. This query already holds the transfer, date and branch
    // filters, so the list and getHistoriesUrl can both use it without additions.
    query.set(QStringLiteral("type"), m_historyType);
    putDates(query, m_historyFilterByDate, m_historyDateStart, m_historyDateEnd);
    putBranches(query);
    return query;
}

StockController::PagedList<History> StockController::historyPages(qint64 shopId, qint64 stockId)
{
    PagedList<History> list;
    list.paging = &StockController::m_historyPaging;
    list.loading = &StockController::m_loadingHistories;
    list.what = "movement list:";
    list.ask = [this, shopId, stockId](const Pagination &) {
        return StockProvider::instance().getHistories(historyQuery(shopId, stockId).toJson());
    };
    list.take = [this](const QList<History> &rows) {
        // Moves the current stock to that of the first movement received; an empty page leaves it
        // as it was.
        if (!rows.isEmpty())
            m_currentStock = rows.first().stockRecord();
        if (DataController *hub = data()) {
            for (const History &movement : rows)
                hub->addHistory(movement);
            hub->historyList().refresh();
        }
    };
    // Movements are never kept on this machine: no store reads.
    return list;
}

QCoro::Task<> StockController::loadHistories(qint64 shopId, qint64 stockId)
{
    DataController *hub = data();
    if (!hub)
        co_return;
    // Same order as in loadAssets: empty the held rows, release the busy flag, then ask for the
    // first page, here with 20 rows.
    hub->historyList().reset();
    setLoadingHistories(false);
    auto loading = firstPage(historyPages(shopId, stockId), shopId, freshPaging(shopId, 20));
    co_await loading;
}

void StockController::reloadHistories(double shopId, double stockId)
{
    startDetached(loadHistories(qint64(shopId), qint64(stockId)), QStringLiteral("Loading stock movements"));
}

QCoro::Task<> StockController::getHistoriesFromServer(qint64 shopId, qint64 stockId)
{
    auto asking = serverPage(historyPages(shopId, stockId), shopId);
    co_await asking;
}

void StockController::loadMoreHistories(double shopId, double stockId)
{
    startDetached(nextPage(historyPages(qint64(shopId), qint64(stockId)), qint64(shopId)),
        QStringLiteral("Loading more movements"));
}

// ---- Exports ------------------------------------------------------------------

QString StockController::exportUrl(const QString &path, QueryMap query) const
{
    // `query` is a copy, so the download mark stays in the export address and doesn't reach the
    // caller's own query.
    query.set(QStringLiteral("download"), QStringLiteral("1"));
    return ExportUrl::build(m_serviceBase, path, query);
}

QString StockController::getStocksUrl(double shopId) const
{
    // Built from the list's present paging record and filters, so the export follows the term and
    // order last loaded.
    return exportUrl(QStringLiteral("/api/shop/stocks"), stockQuery(m_paging, qint64(shopId)));
}

QString StockController::getStocksBarcodesUrl(double shopId) const
{
    // Appending with "&" relies on the address already having a query part, which the download key
    // added in exportUrl provides.
    return getStocksUrl(shopId) + QStringLiteral("&barcodes=1");
}

QString StockController::getStocksTransferUrl(double shopId) const
{
    return getStocksUrl(shopId) + QStringLiteral("&transfer=1");
}

QString StockController::getHistoriesUrl(double shopId, double stockId) const
{
    return exportUrl(QStringLiteral("/api/shop/histories"), historyQuery(qint64(shopId), qint64(stockId)));
}

QString StockController::getAssetsUrl(double shopId, double stockId) const
{
    QueryMap query = assetQuery(qint64(shopId), qint64(stockId));
    // assetQuery leaves these filters out, so they are added here as assetPages does for the list.
    if (m_transfer >= 0)
        query.set(QStringLiteral("transfer"), m_transfer);
    putDates(query, m_assetFilterByDate, m_assetDateStart, m_assetDateEnd);
    putBranches(query);
    return exportUrl(QStringLiteral("/api/shop/trackables"), query);
}

QCoro::Task<StockController::AssetSaveResult> StockController::saveTrackable(Trackable asset)
{
    QPointer<StockController> self(this);
    // An asset needs a branch before anything is sent. Refused means here, as for a server refusal
    // with a message, that nothing was stored and the entry is handed back unchanged.
    if (asset.warehouseId.value_or(0) <= 0) {
        messages()->showError(tr_("Please select a branch"));
        co_return AssetSaveResult { AssetSave::Refused, asset };
    }
    auto posting = StockProvider::instance().addTrackableToStock(asset.toServerJson());
    ApiResult<Trackable> reply = co_await posting;
    if (!self)
        co_return AssetSaveResult { AssetSave::Refused, asset };
    DataController *hub = data();
    const auto keep = [hub](const Trackable &t) {
        // Shared by the accepted and the locally saved case: the row goes to the store if there is
        // one, then to the hub's list. There is no wait between fetching `hub` and calling this,
        // so the plain pointer suffices.
        if (hub && hub->store())
            t.toObjectBox(*hub->store());
        if (hub)
            hub->addTrackable(t);
    };
    if (reply) {
        Trackable saved = *reply;
        // The code entered here stands, whatever the reply says.
        saved.code = asset.code;
        keep(saved);
        co_return AssetSaveResult { AssetSave::Saved, saved };
    }
    // A refusal that explains itself is shown and nothing is kept, since the user can correct the
    // entry. Being offline, or a failure without a message, falls through to the local save so
    // that the entry isn't lost.
    if (!reply.offline() && reply.refusal().message) {
        messages()->showError(*reply.refusal().message);
        co_return AssetSaveResult { AssetSave::Refused, asset };
    }
    keep(asset);
    messages()->showError(reply.offline() ? tr_("Connection error. Trackable saved locally.")
                                          : tr_("An unknown error occurred. Trackable saved locally."));
    co_return AssetSaveResult { AssetSave::SavedLocally, asset };
}

QCoro::Task<bool> StockController::deleteTrackable(Trackable asset)
{
    QPointer<StockController> self(this);
    // An asset without an id above 0 is removed locally without asking the server. For the others
    // the server goes first, and a failure leaves the local copy in place.
    if (asset.id.value_or(0) > 0) {
        auto deleting
            = StockProvider::instance().deleteTrackableFromStock(*asset.id, asset.stockId.value_or(0));
        ApiResult<Done> reply = co_await deleting;
        if (!self)
            co_return false;
        if (!reply) {
            messages()->showError(reply.errorMessage());
            co_return false;
        }
    }
    if (DataController *hub = data()) {
        // Without an id the list is left alone: two empty optionals compare equal, so the removal
        // would take every asset that has no id.
        if (asset.id)
            hub->trackableList().removeIf([&asset](const Trackable &t) { return t.id == asset.id; });
        if (hub->store())
            asset.deleteFromObjectBox(*hub->store());
    }
    co_return true;
}

void StockController::openStocks(double shopId, double warehouseId)
{
    const qint64 shop = qint64(shopId);
    load(shopId);
    if (DataController *hub = data()) {
        // toggleBranch would unchoose a branch that is already chosen, hence the test before it. A
        // warehouseId of 0 or below leaves the choice as it is.
        if (warehouseId > 0 && !isChosen(warehouseId))
            toggleBranch(warehouseId);
        startDetached(hub->loadWarehouses(shop), QStringLiteral("Stock page: branches"));
        startDetached(hub->getWarehousesFromServer(shop), QStringLiteral("Stock page: branches"));
    }
}
