// StockController's paged lists: the stock, asset and movement pages asked
// of the server, or read from the store while the hub is offline, and the
// hub's assets and movements that pass the filters.

#include "features/stocks/controllers/StockController.h"
#include "features/stocks/controllers/StockParts.h"

#include "controllers/CaughtReply.h"
#include "controllers/DataController.h"
#include "controllers/workflow/QueryMap.h"
#include "core/messages/Detached.h"
#include "platform/Log.h"
#include "providers/StockProvider.h"

#include <QPointer>

#include <algorithm>

namespace {

// An empty part is found in every text, so an empty search lets all through.
bool containsFolded(const QString &text, const QString &part)
{
    return text.contains(part, Qt::CaseInsensitive);
}

// The search words: trimmed, lower-cased, split at each single space.
QStringList searchWords(const QString &text)
{
    // Empty parts stay in the list: "a  b" gives "a", "" and "b", and empty text gives one empty
    // word. Matched with containsFolded, such a word passes everywhere, so stray spaces exclude
    // nothing.
    return text.trimmed().toLower().split(u' ');
}

// A read that always yields, as one that may not.
QCoro::Task<std::optional<Pagination>> someOf(QCoro::Task<Pagination> reading)
{
    // Gives loadTrackables the optional result that storePage expects of a list's read; the value
    // is always set here.
    const Pagination read = co_await std::move(reading);
    co_return read;
}

// A page of a stock's records (its assets, its movements): the paging, the
// shop, the stock asked for or else the one the lists are narrowed to.
QueryMap stockRecordsQuery(const Pagination &paging, qint64 shopId, qint64 stockId, qint64 filterStockId)
{
    QueryMap query;
    query.setAll(paging.toJson());
    // Ids of zero or below mean not given, and their key is left out.
    if (shopId > 0)
        query.set(QStringLiteral("shop_id"), shopId);
    if (stockId > 0)
        query.set(QStringLiteral("stock_id"), stockId);
    if (filterStockId > 0)
        query.set(QStringLiteral("stock_id"), filterStockId);
    return query;
}

} // namespace

// The chosen branches are trimmed to the shop before the first page is asked for, so that no
// branch of another shop is still chosen when the page's filters are read.
QCoro::Task<> StockController::loadData(qint64 shopId)
{
    const qsizetype before = m_chosen.size();
    // A branch without a shop counts as shop 0 and is dropped for any real shop.
    m_chosen.removeIf([shopId](const Warehouse &branch) { return branch.shopId.value_or(0) != shopId; });
    if (m_chosen.size() != before)
        Q_EMIT chosenBranchesChanged();
    auto loading = firstPage(stockPages(shopId), shopId, freshPaging(shopId));
    co_await loading;
}

// ---- Paged lists --------------------------------------------------------------

Pagination StockController::freshPaging(qint64 shopId, int perPage) const
{
    // The search text is taken as it stands now, so a later change to it reaches the paging only
    // through a new fresh record. The "to" field keeps its default, and serverPage asks nothing
    // while it is 0.
    Pagination fresh;
    fresh.perPage = perPage;
    fresh.orderBy = QStringLiteral("updated_at");
    fresh.direction = QStringLiteral("DESC");
    fresh.term = m_searchText;
    fresh.shopId = shopId;
    return fresh;
}

// Starts a list over: the old paging is replaced and announced before anything is asked.
// serverPage still declines while the list's loading flag is up, which is why loadAssets and
// loadHistories lower it before they come here.
template<class T> QCoro::Task<> StockController::firstPage(PagedList<T> list, qint64 shopId, Pagination fresh)
{
    // The list names its paging, flag and counter as pointers to members, so the same four steps
    // serve stocks, assets and movements.
    this->*list.paging = fresh;
    Q_EMIT updated();
    auto loading = pageOf(std::move(list), shopId, true);
    co_await loading;
}

// A call while a page is under way is dropped, so repeated calls do not ask for the same page
// twice.
template<class T> QCoro::Task<> StockController::nextPage(PagedList<T> list, qint64 shopId)
{
    if (this->*list.loading)
        co_return;
    auto loading = pageOf(std::move(list), shopId, false);
    co_await loading;
}

// Chooses between the store and the server. A list without a read function, such as the movements,
// goes to serverPage even while the hub is offline.
template<class T> QCoro::Task<> StockController::pageOf(PagedList<T> list, qint64 shopId, bool first)
{
    DataController *hub = data();
    if (!hub)
        co_return;
    if (hub->isOffline() && list.read) {
        // Offline, a "to" of 0 or less means no further page. A first page skips this test, since
        // its paging has just been made anew; serverPage makes its own test.
        if (!first && (this->*list.paging).to <= 0)
            co_return;
        auto reading = storePage(std::move(list), first);
        co_await reading;
    } else {
        auto asking = serverPage(std::move(list), shopId);
        co_await asking;
    }
}

// Asks for the page that the paging points at, then moves the paging on and hands over the rows.
// Nothing is asked when "to" is 0 or a page is already loading.
template<class T> QCoro::Task<> StockController::serverPage(PagedList<T> list, qint64 shopId)
{
    // The controller may be destroyed while the reply is awaited, so self is tested before any
    // member is touched again.
    QPointer<StockController> self(this);
    if ((this->*list.paging).to == 0 || this->*list.loading)
        co_return;
    // The counter is noted before the wait and compared after it: a reply asked for in run 3 is
    // dropped once loadHistories has moved the counter to 4. It leaves the loading flag alone
    // then, because the flag belongs to the newer run. Lists without a counter skip the
    // comparison.
    const int run = list.run ? this->*list.run : 0;
    setFlag(list.loading, true);
    auto asking = caughtReply(list.ask(this->*list.paging), list.what);
    const ApiResult<Page<T>> reply = co_await asking;
    if (!self || (list.run && this->*list.run != run))
        co_return;
    // Cleared whatever the outcome: a failed page must not stop the next.
    setFlag(list.loading, false);
    // A failed reply leaves the paging as it was, so the next call asks for the same page again. A
    // good one moves the paging on, keeping the search term and order.
    const std::optional<QList<T>> rows = pageRows(reply, this->*list.paging, shopId, true);
    if (!rows)
        co_return;
    list.take(*rows);
    Q_EMIT updated();
}

// Reads a page from the store. The read yields paging and no rows, so list.take plays no part
// here. The total is counted for a first page only.
template<class T> QCoro::Task<> StockController::storePage(PagedList<T> list, bool counts)
{
    QPointer<StockController> self(this);
    setFlag(list.loading, true);
    if (counts) {
        auto counting = list.count(this->*list.paging);
        const qint64 total = co_await counting;
        if (!self)
            co_return;
        // The hub may have gone during the count, and the list's read uses it without a test of
        // its own. The flag is lowered before leaving, or later pages would be refused.
        if (!data()) {
            setFlag(list.loading, false);
            co_return;
        }
        qCDebug(lcControllers).noquote() << list.what << "count" << total;
        (this->*list.paging).total = total;
        // Announces the total before the rows are read.
        Q_EMIT updated();
    }
    auto reading = list.read(this->*list.paging);
    const std::optional<Pagination> read = co_await reading;
    if (!self)
        co_return;
    setFlag(list.loading, false);
    // A read that yields nothing leaves the paging unchanged, total included.
    if (read)
        this->*list.paging = *read;
    Q_EMIT updated();
}

// Describes the stock list to the paging steps above. The functions hold a bare pointer to the
// controller, so they may be called only while it lives; serverPage and storePage test self after
// each wait before calling one.
StockController::PagedList<Stock> StockController::stockPages(qint64 shopId)
{
    PagedList<Stock> list;
    list.paging = &StockController::m_paging;
    list.loading = &StockController::m_loading;
    list.what = "stock list:";
    list.ask = [this, shopId](const Pagination &paging) {
        return m_stocks->getStocks(stockQuery(paging, shopId).toJson());
    };
    // Merges a page into the hub's stocks, then sorts the whole list, because a new page may hold
    // stocks that belong between older ones.
    list.take = [this](const QList<Stock> &rows) {
        DataController *hub = data();
        if (!hub)
            return;
        for (const Stock &stock : rows)
            hub->addStock(stock);
        // Newest change first; changes within one second keep their order.
        QList<Stock> sorted = hub->stockList().records();
        // Whole seconds are compared, so changes at 10:00:05.200 and 10:00:05.900 count as equal
        // and the stable sort leaves them in place.
        std::stable_sort(sorted.begin(), sorted.end(), [](const Stock &a, const Stock &b) {
            return a.updatedDate().toSecsSinceEpoch() > b.updatedDate().toSecsSinceEpoch();
        });
        // The list is reset only when sorting moved something; the refresh follows either way.
        if (sorted != hub->stockList().records())
            hub->stockList().reset(sorted);
        hub->stockList().refresh();
    };
    // The count and the read below take the same shop, dates and level, so that the total speaks
    // of the rows being paged. pageOf has made sure of the hub before either runs.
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

// Goes to the server even while the hub is offline, and continues from the current paging instead
// of starting over.
QCoro::Task<> StockController::getStocksFromServer(qint64 shopId)
{
    auto asking = serverPage(stockPages(shopId), shopId);
    co_await asking;
}

// The id arrives as a double and is cut to a whole number; doubles hold whole numbers exactly up
// to 2^53.
void StockController::loadMoreStocks(double shopId)
{
    startDetached(nextPage(stockPages(qint64(shopId)), qint64(shopId)), QStringLiteral("Loading more stock"));
}

// ---- Assets -----------------------------------------------------------------

QList<Trackable> StockController::getAssets() const
{
    // An asset passes when one of its fields holds the whole search text, or when every word is
    // found somewhere in its title, code or identifier. "red box" misses the title "Box, red" as a
    // whole but finds it by words. The description counts for the whole text only.
    QList<Trackable> out;
    DataController *hub = data();
    if (!hub)
        return out;
    const QString whole = m_searchText;
    const QStringList words = searchWords(m_searchText);
    for (const Trackable &asset : hub->trackableList().records()) {
        // An asset without a stock has an empty title, which no non-empty search matches.
        const QString title = asset.stock ? asset.stock->getTitle() : QString();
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
    return stockRecordsQuery(m_assetPaging, shopId, stockId, m_filterStock.id);
}

StockController::PagedList<Trackable> StockController::assetPages(
    qint64 shopId, qint64 stockId, qint64 localShopId)
{
    PagedList<Trackable> list;
    list.paging = &StockController::m_assetPaging;
    list.loading = &StockController::m_loadingAssets;
    list.what = "asset list:";
    // The argument goes unused because assetQuery reads m_assetPaging, the same record that
    // list.paging points to.
    list.ask = [this, shopId, stockId](const Pagination &) {
        QueryMap query = assetQuery(shopId, stockId);
        // The statuses travel as one bracketed text: 1 and 3 become "[1,3]". With none chosen the
        // key is left out.
        if (!m_assetStatuses.isEmpty()) {
            QStringList statuses;
            for (const qint64 s : m_assetStatuses)
                statuses.append(QString::number(s));
            query.set(QStringLiteral("statuses"), u'[' + statuses.join(u',') + u']');
        }
        putBranches(query);
        // A negative value means no transfer filter.
        if (m_transfer >= 0)
            query.set(QStringLiteral("transfer"), m_transfer);
        putDates(query, m_assetFilterByDate, m_assetDateStart, m_assetDateEnd);
        return m_stocks->getTrackables(query.toJson());
    };
    list.take = [this](const QList<Trackable> &rows) {
        // The current stock follows the first row of the page; an empty page, or a first row
        // without a stock, leaves the earlier one.
        if (!rows.isEmpty() && rows.first().stock)
            m_currentStock = *rows.first().stock;
        if (DataController *hub = data()) {
            for (const Trackable &asset : rows)
                hub->addTrackable(asset);
            hub->trackableList().refresh();
        }
    };
    // The store is asked with localShopId, the server above with shopId.
    list.count = [this, localShopId](const Pagination &paging) {
        const auto [start, end] = dateRange(m_assetFilterByDate, m_assetDateStart, m_assetDateEnd);
        return data()->loadTrackablesCount(localShopId, start, end, paging, m_assetStatuses);
    };
    list.read = [this, localShopId](const Pagination &paging) {
        const auto [start, end] = dateRange(m_assetFilterByDate, m_assetDateStart, m_assetDateEnd);
        // A filter id of 0 becomes an empty list of stocks.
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
    hub->trackableList().reset();
    // Lowered before the first page is asked for: with a page still under way, serverPage would
    // return at once and the list just emptied would stay empty.
    setLoadingAssets(false);
    auto loading = firstPage(assetPages(shopId, stockId, localShopId), shopId, freshPaging(shopId));
    co_await loading;
}

void StockController::reloadAssets(double shopId, double stockId, double localShopId)
{
    startDetached(
        loadAssets(qint64(shopId), qint64(stockId), qint64(localShopId)), QStringLiteral("Loading assets"));
}

// The shop stands in for the local shop too, which only the store functions use, and serverPage
// does not call them.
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

// Asks for a single page of up to 50. A failed reply gives an empty list, which the caller cannot
// tell from a shop without available stocks.
QCoro::Task<QList<Stock>> StockController::availableStocks(qint64 shopId)
{
    QueryMap query;
    query.set(QStringLiteral("shop_id"), shopId);
    query.set(QStringLiteral("available"), QStringLiteral("1"));
    query.set(QStringLiteral("per_page"), QStringLiteral("50"));
    auto asking = m_stocks->getStocks(query.toJson());
    ApiResult<Page<Stock>> reply = co_await asking;
    co_return reply ? reply->data : QList<Stock> {};
}

// Empties the picker named by the member pointer and announces it at once, so the old choices do
// not stay up while the new ones load.
void StockController::fillPicker(QList<Stock> StockController::*picker, qint64 shopId)
{
    (this->*picker).clear();
    Q_EMIT updated();
    // The lambda captures nothing and takes all it needs as parameters. Parameters are kept in the
    // coroutine's own frame, while captures would die with the lambda when this method returns,
    // before the reply comes.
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
    // The filters below add up: a movement must pass each one that is set.
    QList<History> out;
    DataController *hub = data();
    if (!hub)
        return out;
    // Here the trimmed text is matched as one phrase, not word by word as for the assets.
    const QString whole = m_searchText.trimmed();
    for (const History &movement : hub->histories()) {
        const Stock stock = movement.stockRecord();
        if (!whole.isEmpty() && !containsFolded(stock.getTitle(), whole) && !containsFolded(stock.code, whole)
            && !containsFolded(stock.sku, whole) && !containsFolded(movement.warehouseCode, whole))
            continue;
        if (!m_historyType.isEmpty() && movement.type != m_historyType)
            continue;
        // A negative value switches the filter off, 1 keeps the transfers and 0 the movements that
        // are none.
        if (m_transfer >= 0 && movement.transfer != (m_transfer == 1))
            continue;
        // Either the movement's own stock id or the id in its stock record may match.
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
    QueryMap query = stockRecordsQuery(m_historyPaging, shopId, stockId, m_filterStock.id);
    if (m_transfer >= 0)
        query.set(QStringLiteral("transfer"), m_transfer);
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
    // The counter lets serverPage drop replies to an earlier loadHistories; the other two lists
    // set none.
    list.run = &StockController::m_historiesRun;
    list.what = "movement list:";
    list.ask = [this, shopId, stockId](const Pagination &) {
        return m_stocks->getHistories(historyQuery(shopId, stockId).toJson());
    };
    list.take = [this](const QList<History> &rows) {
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
    hub->historyList().reset();
    // The list starts again, for this stock: a page still asked for the
    // last one must not merge into it, nor set its paging.
    ++m_historiesRun;
    // The dropped reply will not lower the flag itself, so it is lowered here, or the new first
    // page would be refused. The counter has to move before firstPage, since serverPage notes it
    // on entry.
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
