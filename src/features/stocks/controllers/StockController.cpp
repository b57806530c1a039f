/*
 * Keeps the stock page's filters, paging and selected stock, and moves stocks and assets between
 * the server, the hub's lists and the local store. The stock records sit in the hub, and
 * getStocks() filters them anew at each call. Table pages come through fetchData(), which reads
 * the store while the hub is offline; stock saves meet in postStock(), which keeps a stock marked
 * unsaved when the server can't be reached. Coroutines that use members after a wait hold a
 * QPointer to the controller and check it first, because the controller may be destroyed
 * meanwhile.
 */
#include "features/stocks/controllers/StockController.h"
#include "features/stocks/controllers/StockParts.h"

#include "controllers/CaughtReply.h"
#include "controllers/DataController.h"
#include "controllers/RowAsSent.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/ExportUrl.h"
#include "controllers/workflow/QueryMap.h"
#include "core/RecordRows.h"
#include "core/Required.h"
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
    , m_messages(required(uses.messages, "StockController::messages"))
    , m_stocks(required(uses.stocks, "StockController::stocks"))
{
    setInstance(this);
    // Stocks come 50 a page, assets and histories 20; all three start with the latest update.
    for (Pagination *paging : { &m_paging, &m_assetPaging, &m_historyPaging }) {
        paging->perPage = paging == &m_paging ? 50 : 20;
        paging->orderBy = QStringLiteral("updated_at");
        paging->direction = QStringLiteral("DESC");
    }
    // The branch choices are worked out from the chosen branches and the hub's branches, and the
    // own branch's name also from the shop controller, so a change in any of the three has to be
    // announced.
    connect(this, &StockController::chosenBranchesChanged, this, &StockController::branchChoicesChanged);
    if (DataController *hub = data())
        connect(hub, &DataController::warehousesChanged, this, &StockController::branchChoicesChanged);
    if (m_shops)
        connect(m_shops, &ShopController::changed, this, &StockController::branchChoicesChanged);
}

StockController::~StockController() = default;

DataController *StockController::data() const
{
    return m_data;
}

QVariantList StockController::chosenBranchesValue() const
{
    // Ids go out as doubles, the number type of QML, which holds whole numbers exactly up to 2^53.
    // A branch without an id goes out as 0.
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
    // Lists the hub's branches of every shop it holds, each with its chosen mark; without a hub
    // the list is empty.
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
    // Only the id is known from the member, so the name stays empty until the hub has loaded that
    // branch.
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
    // Hands out a copy, so the result stays valid when the hub's list changes later.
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
    // The comparison minds the order: the same branches in another order count as a change and are
    // announced.
    if (branches == m_chosen)
        return;
    m_chosen = std::move(branches);
    Q_EMIT chosenBranchesChanged();
}

void StockController::chooseBranch(const Warehouse &branch)
{
    // Adds to the branches already chosen. Unlike toggleBranch(), a second call with the same
    // branch leaves it chosen.
    if (isChosen(double(branch.id.value_or(0))))
        return;
    m_chosen.append(branch);
    Q_EMIT chosenBranchesChanged();
}

void StockController::toggleBranch(double id)
{
    // Taking a branch out needs only m_chosen, so one the hub no longer lists can still be
    // unchosen. Putting one in needs the hub's record; an id the hub doesn't know changes nothing
    // and emits nothing, which openStocks() relies on.
    const qint64 wanted = qint64(id);
    const auto held = std::find_if(m_chosen.begin(), m_chosen.end(),
        [wanted](const Warehouse &branch) { return branch.id.value_or(0) == wanted; });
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
    // No chosen branch means every branch passes. With branches 3 and 5 chosen, a stock of branch
    // 4 is left out.
    return m_chosen.isEmpty() || isChosen(double(stock.warehouseId));
}

void StockController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    Q_EMIT searchChanged();
}

void StockController::setLevelChoice(const QString &state)
{
    if (state == m_levelChoice)
        return;
    m_levelChoice = state;
    // Shares the search text's signal, since both narrow what getStocks() returns.
    Q_EMIT searchChanged();
}

void StockController::setFlag(bool StockController::*flag, bool on)
{
    // One setter for whichever loading flag the member pointer names; the signal is shared, so it
    // goes out only when the flag really changes.
    if (on == this->*flag)
        return;
    this->*flag = on;
    Q_EMIT loadingChanged();
}

void StockController::load(double shopId)
{
    startDetached(loadData(qint64(shopId)), QStringLiteral("Loading the shop's stock"));
}

QList<Stock> StockController::getStocks(std::optional<qint64> shopId) const
{
    // A stock must pass every filter: shop, branch, level, then search text. For shop 7 with
    // branch 3 chosen and level "LOW", a stock of shop 7 and branch 3 whose state is "IN" is
    // dropped at the level check. Without a shop id, stocks of all shops go on to the other
    // filters.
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
    // A negative id asks for every shop. 0 does not: it matches only stocks that have no shop or
    // shop 0.
    const std::optional<qint64> shop = shopId < 0 ? std::nullopt : std::optional<qint64>(qint64(shopId));
    for (const Stock &stock : getStocks(shop))
        out.append(QVariant::fromValue(stock));
    return out;
}

namespace {

// Replaces the stock of the same id above 0, else appends.
bool putById(QList<Stock> &stocks, const Stock &stock)
{
    // An id of 0 or less identifies nothing, so two such stocks can't be told apart and each is
    // appended.
    if (stock.id > 0)
        for (Stock &held : stocks)
            if (held.id == stock.id) {
                held = stock;
                return true;
            }
    stocks.append(stock);
    return false;
}

} // namespace

MessageService *StockController::messages() const
{
    return m_messages;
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
    // removeOne() reports whether the status was there: toggling 2 in {1, 2} leaves {1}, and
    // toggling it again gives {1, 2}.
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
    if (!on)
        return;
    // Both bounds are turned into local time before they become text, whatever time zone the given
    // values carry.
    query.set(QStringLiteral("date_start"), dateTimeText(MicroDateTime(start.toLocalTime())));
    query.set(QStringLiteral("date_end"), dateTimeText(MicroDateTime(end.toLocalTime())));
}

void StockController::putBranches(QueryMap &query) const
{
    // With branches 3 and 5 chosen the value is "[3,5]"; with none the key is left out, so the
    // query names no branch.
    if (m_chosen.isEmpty())
        return;
    QStringList ids;
    for (const Warehouse &branch : m_chosen)
        ids.append(QString::number(branch.id.value_or(0)));
    query.set(QStringLiteral("warehouses"), u'[' + ids.join(u',') + u']');
}

QueryMap StockController::stockQuery(
    const Pagination &paging, qint64 shopId, bool table, const QString &type, const QString &typeId) const
{
    // The level is set even when it is empty. With `table` off, no "shop" key is set and `type`
    // and `typeId` are ignored, whatever they hold.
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

void StockController::reload(double shopId)
{
    setLoading(false);
    load(shopId);
}

void StockController::refreshShop(double shopId)
{
    if (!m_shops)
        return;
    ShopFetchQuery query;
    query.refresh = true;
    query.today = true;
    query.countInOut = true;
    startDetached(
        m_shops->getShop(QString::number(qint64(shopId)), query), QStringLiteral("Stock page: the shop"));
}

QCoro::Task<StockController::StockPage> StockController::fetchData(
    Pagination paging, QString type, QString typeId)
{
    QPointer<StockController> self(this);
    DataController *hub = data();
    // Checked before the paging, since loadLocalData() makes the same test of `to` itself.
    if (hub && hub->isOffline()) {
        auto reading = loadLocalData(paging);
        StockPage page = co_await reading;
        co_return page;
    }
    // A paging whose `to` is 0 asks for nothing: the caller gets no rows and its own paging back.
    if (paging.to == 0)
        co_return StockPage { {}, paging };
    const Json query = stockQuery(paging, paging.shopId, true, type, typeId).toJson();
    setLoading(true);
    auto asking = caughtReply(m_stocks->getStocks(query), "stock table:");
    const ApiResult<Page<Stock>> reply = co_await asking;
    if (!self)
        co_return StockPage { {}, paging };
    setLoading(false);
    // pageRows() works on a copy. When it yields no rows, the caller gets the paging it passed in
    // and can ask for the same page again.
    Pagination next = paging;
    const std::optional<QList<Stock>> rows = pageRows(reply, next, paging.shopId, false);
    if (!rows)
        co_return StockPage { {}, paging };
    // The search term belongs to the request, so it is carried over whatever the new paging holds.
    next.term = paging.term;
    co_return StockPage { *rows, next };
}

QCoro::Task<StockController::StockPage> StockController::loadLocalData(Pagination paging)
{
    QPointer<StockController> self(this);
    // The hub is guarded as well as the controller, because it is used again after each of the two
    // waits.
    QPointer<DataController> hub(data());
    if (paging.to == 0 || !hub)
        co_return StockPage { {}, paging };
    // The dates and the level are copied before the first wait, so the count and the rows follow
    // the same filter even if the user changes it in between.
    const auto [start, end] = dateRange(m_filterByDate, m_dateStart, m_dateEnd);
    const QString state = m_levelChoice;
    auto counting = hub->loadStocksCount(paging.shopId, paging, start, end, state);
    const qint64 total = co_await counting;
    if (!self || !hub)
        co_return StockPage { {}, paging };
    qCDebug(lcControllers).noquote() << "stocks count" << total;
    // The total goes into the controller's paging too and is announced at once, so the views can
    // show the count before the rows are read.
    paging.total = total;
    m_paging.total = total;
    Q_EMIT updated();
    auto reading = hub->loadStocks(paging.shopId, paging, start, end, state);
    const std::optional<Pagination> read = co_await reading;
    if (!self || !hub || !read)
        co_return StockPage { {}, paging };
    // loadStocks() returns only the new paging; the rows are taken from the hub's list.
    co_return StockPage { hub->stockList().records(), *read };
}

void StockController::addStock(const Stock &stock)
{
    if (DataController *hub = data()) {
        HubList<Stock> &list = hub->stockList();
        // A stock without an id above 0 is never looked up, so every call with one appends it.
        const qsizetype at = stock.id > 0
            ? list.indexWhere([&stock](const Stock &held) { return held.id == stock.id; })
            : -1;
        if (at >= 0)
            list.replaceAt(at, stock);
        else
            list.append(stock);
    }
    // The selected stock is a copy of the hub's record, so it has to be replaced separately or the
    // views would go on showing the old values.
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
    // All or nothing: the whole list is checked before anything is removed. If one of a shop's ten
    // stocks is unsaved, all ten stay and the result is false.
    for (const Stock &stock : hub->stockList().records())
        if (ofShop(stock) && stock.unsaved == 1)
            return false;
    hub->stockList().removeIf(ofShop);
    return true;
}

void StockController::leaveShop(double shopId)
{
    // Left chosen, this shop's branches would go on filtering the stocks of the shop opened next.
    setChosenBranches({});
    // The result is not needed here: when a stock is still unsaved, the shop's stocks simply stay
    // in the hub's list.
    forgetShopStocks(shopId);
    if (DataController *hub = data())
        hub->trackableList().reset();
    setLoading(false);
    setLoadingAssets(false);
}

QCoro::Task<ApiResult<Stock>> StockController::sendStock(
    Stock stock, std::optional<qint64> transferTo, QList<qint64> assetIds)
{
    Json body = stock.toServerJson();
    // A transfer to branch 5 with assets 11 and 12 sends "transfer" as "5" and "trackables" as
    // "[11,12]"; with no assets the latter is "[]". Without a target the asset ids are not sent at
    // all.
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

QCoro::Task<bool> StockController::saveOld(Stock stock)
{
    // The body is the stock's full JSON form, not the server form that sendStock() uses. It is
    // built first, because the next line moves the stock away.
    Json body = stock.toJson();
    auto posting = postStock(std::move(stock), std::move(body));
    const ApiResult<Stock> reply = co_await posting;
    // Offline this is false as well, although postStock() has then kept the stock here as unsaved.
    co_return reply.ok();
}

QCoro::Task<ApiResult<Stock>> StockController::postStock(Stock stock, Json body)
{
    QPointer<StockController> self(this);
    // Holding the shared pointer keeps the store open while the reply is awaited.
    const std::shared_ptr<objectstore::Store> store = data() ? data()->store() : nullptr;
    const QString key = storeKeyOf(stock.id);
    // Has to be made before the request goes out, as writeUnlessChanged() judges by the row as it
    // was then.
    const RowAsSent<objectbox::Stock> asSent(store, key);
    auto posting = m_stocks->postStock(std::move(body));
    ApiResult<Stock> reply = co_await posting;
    // The caller still gets the reply, but nothing is written here any more.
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
        // The keys are equal when the server answers with the id the stock was sent with. A new
        // stock comes back with an id of its own, so its key differs, there is no earlier row to
        // protect, and it takes the plain write at the end.
        if (store && storeKeyOf(kept.id) == key) {
            if (asSent.writeUnlessChanged([&](objectstore::Store &s) { kept.toObjectBox(s); }))
                addStock(kept);
            co_return reply;
        }
    } else if (reply.offline()) {
        // The stock as entered is kept with its mark, which also stops forgetShopStocks() from
        // dropping it.
        kept = stock;
        kept.unsaved = 1;
    } else {
        // The server answered and refused: neither the hub's list nor the store changes, and the
        // caller deals with the message.
        co_return reply;
    }
    addStock(kept);
    if (DataController *hub = data(); hub && hub->store())
        kept.toObjectBox(*hub->store());
    co_return reply;
}

// ---- Exports ------------------------------------------------------------------

QString StockController::exportUrl(const QString &path, QueryMap query) const
{
    // Every export carries this key, so the URL has a query even when no filter is set.
    query.set(QStringLiteral("download"), QStringLiteral("1"));
    return ExportUrl::build(m_serviceBase, path, query);
}

QString StockController::getStocksUrl(double shopId) const
{
    // Uses the table's own paging and the current filters, so the export follows what the user has
    // narrowed the page to.
    return exportUrl(QStringLiteral("/api/shop/stocks"), stockQuery(m_paging, qint64(shopId)));
}

QString StockController::getStocksBarcodesUrl(double shopId) const
{
    // Can be added with "&" only because exportUrl() has already put "download" into the query.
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
    // A negative value means no transfer filter; 0 is a real choice and is sent.
    if (m_transfer >= 0)
        query.set(QStringLiteral("transfer"), m_transfer);
    putDates(query, m_assetFilterByDate, m_assetDateStart, m_assetDateEnd);
    putBranches(query);
    return exportUrl(QStringLiteral("/api/shop/trackables"), query);
}

QCoro::Task<StockController::AssetSaveResult> StockController::saveTrackable(Trackable asset)
{
    QPointer<StockController> self(this);
    // Tested before anything is sent, so an asset without a branch reaches neither the server nor
    // the store.
    if (asset.warehouseId.value_or(0) <= 0) {
        messages()->showError(tr_("Please select a branch"));
        co_return AssetSaveResult { AssetSave::Refused, asset };
    }
    auto posting = m_stocks->addTrackableToStock(asset.toServerJson());
    ApiResult<Trackable> reply = co_await posting;
    if (!self)
        co_return AssetSaveResult { AssetSave::Refused, asset };
    // Fetched after the wait, not before it, so no hub pointer is carried across the request.
    DataController *hub = data();
    const auto keep = [hub](const Trackable &t) {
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
    // Only an answer with a message counts as a refusal, and the asset is then not kept. Being
    // offline, or failing without a message, goes on to the local save below, so what was typed in
    // is not lost.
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
    // An asset without a server id exists only here, so it skips the request and is removed
    // locally.
    if (asset.id.value_or(0) > 0) {
        auto deleting = m_stocks->deleteTrackableFromStock(*asset.id, asset.stockId.value_or(0));
        ApiResult<Done> reply = co_await deleting;
        if (!self)
            co_return false;
        // Returns before the local removal, so an asset the server still has doesn't vanish from
        // this machine.
        if (!reply) {
            messages()->showError(reply.errorMessage());
            co_return false;
        }
    }
    if (DataController *hub = data()) {
        // Without this test an asset that has no id would match every other one without an id,
        // since two empty optionals are equal, and all of them would leave the list.
        if (asset.id)
            hub->trackableList().removeIf([&asset](const Trackable &t) { return t.id == asset.id; });
        if (hub->store())
            asset.deleteFromObjectBox(*hub->store());
    }
    co_return true;
}

void StockController::openStocks(double shopId, double warehouseId)
{
    // m_routeBranch remembers the branch that opening the page chose, as opposed to one the user
    // chose. Opening with branch 3 chooses 3 and remembers it; opening from the menu with 0 then
    // unchooses 3 and forgets it.
    const qint64 shop = qint64(shopId);
    const qint64 wanted = qint64(warehouseId);
    // The list opened from the shop's menu shows every branch's stocks,
    // whichever branch's stocks were opened before it.
    if (m_routeBranch && *m_routeBranch != wanted) {
        // The user may have unchosen the branch meanwhile, and toggling it then would choose it
        // again.
        if (isChosen(double(*m_routeBranch)))
            toggleBranch(double(*m_routeBranch));
        m_routeBranch.reset();
    }
    load(shopId);
    if (DataController *hub = data()) {
        // A branch that was already chosen is not remembered, so a later opening leaves it alone.
        // The second check is needed because toggling does nothing while the hub doesn't know the
        // branch.
        if (wanted > 0 && !isChosen(warehouseId)) {
            toggleBranch(warehouseId);
            if (isChosen(warehouseId))
                m_routeBranch = wanted;
        }
        // Neither task is waited for: the store's branches and the server's arrive on their own,
        // and each change of the hub's branches refreshes the choices.
        startDetached(hub->loadWarehouses(shop), QStringLiteral("Stock page: branches"));
        startDetached(hub->getWarehousesFromServer(shop), QStringLiteral("Stock page: branches"));
    }
}

#include "moc_StockController.cpp"
