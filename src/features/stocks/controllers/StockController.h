#pragma once

#include "controllers/BranchChoice.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Pagination.h"
#include "models/stocks/Stock.h"
#include "platform/Singleton.h"

#include "models/stocks/History.h"
#include "models/stocks/Trackable.h"
#include "services/ApiResult.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class DataController;
class MessageService;
class QueryMap;
class ShopController;
class StockProvider;

// The stock sub-application's shared state: the branch filter that the
// order form, its stock grid and the stock pages narrow their stock to (no
// branch chosen means every branch), the stock list's search text and level
// choice, the paging records, flags and filters of the stock, asset and
// movement lists, and the loads that fill the hub's lists of them.
//
// Names the views also know under their older names:
//   levelStatus        = levelChoice
//   selectedWarehouses = chosenBranches (as warehouse records)
//   loadingStocks      = loading
class StockController : public QObject, public Singleton<StockController>
{
    Q_OBJECT
    // The chosen branches (BranchChoice values).
    Q_PROPERTY(QVariantList chosenBranches READ chosenBranchesValue NOTIFY chosenBranchesChanged)
    Q_PROPERTY(bool hasBranchFilter READ hasBranchFilter NOTIFY chosenBranchesChanged)
    // The ids of the chosen branches (0 for one without).
    Q_PROPERTY(QList<double> chosenIds READ chosenIdsValue NOTIFY chosenBranchesChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchChanged)
    // "" every level, else "IN", "LOW" or "OUT" (Stock::levelState).
    Q_PROPERTY(QString levelChoice READ levelChoice WRITE setLevelChoice NOTIFY searchChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // The hub's branches (BranchChoice values), for the branch button's
    // sheet.
    Q_PROPERTY(QVariantList branchChoices READ branchChoices NOTIFY branchChoicesChanged)
    // The name of the signed-in staff member's own branch; empty when none.
    Q_PROPERTY(QString ownBranchName READ ownBranchName NOTIFY branchChoicesChanged)
    Q_PROPERTY(QString levelStatus READ levelChoice WRITE setLevelChoice NOTIFY searchChanged)
    // The chosen branches as warehouse records.
    Q_PROPERTY(QVariantList selectedWarehouses READ selectedWarehousesValue NOTIFY chosenBranchesChanged)
    Q_PROPERTY(bool loadingStocks READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool loadingAssets READ loadingAssets NOTIFY loadingChanged)
    Q_PROPERTY(bool loadingHistories READ loadingHistories NOTIFY loadingChanged)
    Q_PROPERTY(Pagination stockPagination READ pagination NOTIFY updated)
    Q_PROPERTY(Pagination assetPagination READ assetPagination NOTIFY updated)
    Q_PROPERTY(Pagination historyPagination READ historyPagination NOTIFY updated)
    Q_PROPERTY(Stock currentStock READ currentStock WRITE setCurrentStock NOTIFY updated)
    // Narrows assets and movements to one stock while its id is above 0.
    Q_PROPERTY(Stock filterStock READ filterStock WRITE setFilterStock NOTIFY updated)
    Q_PROPERTY(bool filterByDate MEMBER m_filterByDate NOTIFY updated)
    Q_PROPERTY(QDateTime dateStart MEMBER m_dateStart NOTIFY updated)
    Q_PROPERTY(QDateTime dateEnd MEMBER m_dateEnd NOTIFY updated)
    Q_PROPERTY(bool assetFilterByDate MEMBER m_assetFilterByDate NOTIFY updated)
    Q_PROPERTY(QDateTime assetDateStart MEMBER m_assetDateStart NOTIFY updated)
    Q_PROPERTY(QDateTime assetDateEnd MEMBER m_assetDateEnd NOTIFY updated)
    Q_PROPERTY(bool historyFilterByDate MEMBER m_historyFilterByDate NOTIFY updated)
    Q_PROPERTY(QDateTime historyDateStart MEMBER m_historyDateStart NOTIFY updated)
    Q_PROPERTY(QDateTime historyDateEnd MEMBER m_historyDateEnd NOTIFY updated)
    // -1 every movement, 1 transfers only, 0 the others.
    Q_PROPERTY(int transfer MEMBER m_transfer NOTIFY updated)
    // "" both ways, else "IN" or "OUT".
    Q_PROPERTY(QString historyType MEMBER m_historyType NOTIFY updated)
    // The asset statuses shown (whole numbers); empty: every status.
    Q_PROPERTY(QVariantList assetStatuses READ assetStatusesValue NOTIFY updated)
    // The stocks the asset and movement pages' pickers start with.
    Q_PROPERTY(QVariantList assetStocks READ assetStocksValue NOTIFY updated)
    Q_PROPERTY(QVariantList historyStocks READ historyStocksValue NOTIFY updated)

public:
    struct Dependencies
    {
        // The data hub; none holds no stock.
        DataController *data = nullptr;
        // The signed-in staff member's branch.
        ShopController *shops = nullptr;
        // The configured service address, whose host the exports name.
        QUrl serviceBase = {};
        // The message bars; required.
        MessageService *messages = nullptr;
        // The server's stocks, trackables and histories; required.
        StockProvider *stocks = nullptr;
    };

    // One page of stocks for a table, and the paging record that follows it.
    struct StockPage
    {
        QList<Stock> stocks;
        Pagination pagination;
    };
    explicit StockController(Dependencies uses, QObject *parent = nullptr);
    ~StockController() override;

    const QList<Warehouse> &chosenBranches() const { return m_chosen; }
    QVariantList chosenBranchesValue() const;
    QList<qint64> chosenBranchIds() const;
    QList<double> chosenIdsValue() const;
    bool hasBranchFilter() const { return !m_chosen.isEmpty(); }
    void setChosenBranches(QList<Warehouse> branches);
    // Adds the branch unless it is chosen already.
    void chooseBranch(const Warehouse &branch);
    // The hub's branch of this id in or out of the filter; nothing for an
    // id the hub does not hold.
    Q_INVOKABLE void toggleBranch(double id);
    Q_INVOKABLE bool isChosen(double id) const;
    // No branch chosen, or the stock's branch among the chosen ones.
    bool allowsBranchOf(const Stock &stock) const;

    QVariantList branchChoices() const;
    QString ownBranchName() const;
    // The hub's branches, and the one of an id (none for another).
    QList<Warehouse> hubBranches() const;
    std::optional<Warehouse> hubBranch(qint64 id) const;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QString levelChoice() const { return m_levelChoice; }
    void setLevelChoice(const QString &state);
    const Pagination &pagination() const { return m_paging; }
    bool loading() const { return m_loading; }

    // The shop's stock: drops the chosen branches of other shops, starts the
    // paging afresh (50 a page, newest update first) and loads the stock of
    // the chosen branches from the local store when the hub is offline,
    // else from the server.
    QCoro::Task<> loadData(qint64 shopId);
    Q_INVOKABLE void load(double shopId);
    // The hub's stock of the shop that matches the search text, the level
    // choice and the branch filter, in the hub's order.
    // No shop id (below 0 from QML) lifts the shop condition.
    QList<Stock> getStocks(std::optional<qint64> shopId) const;
    QList<Stock> getStocks(qint64 shopId) const { return getStocks(std::optional<qint64>(shopId)); }
    Q_INVOKABLE QVariantList stocksOf(double shopId) const;

    QVariantList selectedWarehousesValue() const;
    bool loadingAssets() const { return m_loadingAssets; }
    bool loadingHistories() const { return m_loadingHistories; }
    const Pagination &assetPagination() const { return m_assetPaging; }
    const Pagination &historyPagination() const { return m_historyPaging; }
    Stock currentStock() const { return m_currentStock; }
    void setCurrentStock(const Stock &stock);
    Stock filterStock() const { return m_filterStock; }
    void setFilterStock(const Stock &stock);
    QVariantList assetStatusesValue() const;
    const QList<qint64> &assetStatuses() const { return m_assetStatuses; }
    Q_INVOKABLE void toggleAssetStatus(int status);
    // Whether the asset list shows this status among those chosen.
    Q_INVOKABLE bool showsAssetStatus(int status) const { return m_assetStatuses.contains(status); }
    QVariantList assetStocksValue() const;
    QVariantList historyStocksValue() const;
    // Tells the views that a filter changed.
    Q_INVOKABLE void refresh() { Q_EMIT updated(); }

    // ---- Stocks -----------------------------------------------------------
    // The stock query: the paging record's form, "level_status" always, for
    // a table "shop", then "shop_id", the date range while it applies, the
    // chosen branches as "warehouses", and for a table "type" and "type_id"
    // when given.
    QueryMap stockQuery(const Pagination &paging, qint64 shopId, bool table = false, const QString &type = {},
        const QString &typeId = {}) const;
    // The next page of the shop's stocks into the hub, newest change first;
    // nothing while a page is asked or once the last one came.
    QCoro::Task<> getStocksFromServer(qint64 shopId);
    Q_INVOKABLE void loadMoreStocks(double shopId);
    // The stock page's first frame: the first page, the shop's branches from
    // the store and the server, and the route's branch chosen when the hub
    // holds it (after the first query, which goes without it).
    Q_INVOKABLE void openStocks(double shopId, double warehouseId);
    // The first page afresh: the loading flag is cleared first.
    Q_INVOKABLE void reload(double shopId);
    // The shop asked again with today's figures and its goods in and out,
    // which the page's figure cards show.
    Q_INVOKABLE void refreshShop(double shopId);
    // One page for a table; the hub is not touched. Offline it reads the
    // store.
    QCoro::Task<StockPage> fetchData(Pagination paging, QString type = {}, QString typeId = {});
    QCoro::Task<StockPage> loadLocalData(Pagination paging);
    // The stock into the hub's list: the same id above 0 replaced, else
    // appended; the current stock follows it when it has the same id.
    Q_INVOKABLE void addStock(const Stock &stock);
    // Into the asset page's and the movement page's pickers, by id.
    Q_INVOKABLE void addStockTrackable(const Stock &stock);
    Q_INVOKABLE void addStockHistory(const Stock &stock);
    // Removes the shop's stocks from the hub unless one of them is unsaved.
    Q_INVOKABLE bool forgetShopStocks(double shopId);
    // Another shop was made current over a stock page: the branches chosen
    // were the left shop's, and its stocks (kept while some are unsaved) and
    // assets leave the hub, so that none of its rows shows under the next.
    Q_INVOKABLE void leaveShop(double shopId);

    // Sends one stock to POST "/shop/stocks/update" and stores what comes
    // back: the server's stock on success, put into the hub and the store;
    // without a reply the stock is marked unsaved and kept in both; a
    // refusal changes nothing (its levels would be stale on a later resend).
    QCoro::Task<ApiResult<Stock>> sendStock(
        Stock stock, std::optional<qint64> transferTo = {}, QList<qint64> assetIds = {});
    // A stock kept on this machine sent again, in its full form, by the data
    // import: kept as sendStock keeps it; true once the server took it.
    QCoro::Task<bool> saveOld(Stock stock);

    // ---- Assets -----------------------------------------------------------
    // How an asset save ended: the server's asset, the asset stored on this
    // machine instead (no reply, or a refusal without a message), or
    // refused with the server's message (nothing stored).
    enum class AssetSave { Saved, SavedLocally, Refused };
    struct AssetSaveResult
    {
        AssetSave outcome = AssetSave::Refused;
        Trackable asset;
    };
    // Posts the asset; it needs a branch. Tells the user how it went and
    // stores what it keeps, new assets included.
    QCoro::Task<AssetSaveResult> saveTrackable(Trackable asset);
    // Deletes the asset on the server (one never sent needs no request) and
    // then from the hub and the store; a refusal shows its message and keeps
    // the asset everywhere. True when the asset is gone.
    QCoro::Task<bool> deleteTrackable(Trackable asset);
    // The hub's assets that match the search text.
    QList<Trackable> getAssets() const;
    Q_INVOKABLE QVariantList assetsOf() const;
    // The asset page starts again: the hub's assets emptied, the paging
    // record afresh with the search text, then the first page from the
    // server, or offline from the store.
    QCoro::Task<> loadAssets(qint64 shopId, qint64 stockId, qint64 localShopId);
    Q_INVOKABLE void reloadAssets(double shopId, double stockId, double localShopId);
    QCoro::Task<> getAssetsFromServer(qint64 shopId, qint64 stockId);
    Q_INVOKABLE void loadMoreAssets(double shopId, double stockId, double localShopId);
    QueryMap assetQuery(qint64 shopId, qint64 stockId) const;
    // The stocks the asset picker starts with: the shop's available stocks.
    Q_INVOKABLE void loadAssetStocks(double shopId);
    Q_INVOKABLE void loadHistoryStocks(double shopId);

    // ---- Movements --------------------------------------------------------
    // The hub's movements that pass every filter at once: the search text
    // (in the stock's title, code or SKU, or the branch code), the type,
    // the transfer kind and the stock.
    QList<History> getHistories() const;
    Q_INVOKABLE QVariantList historiesOf() const;
    QueryMap historyQuery(qint64 shopId, qint64 stockId) const;
    // Empties the hub's movements and asks the first page afresh.
    QCoro::Task<> loadHistories(qint64 shopId, qint64 stockId);
    Q_INVOKABLE void reloadHistories(double shopId, double stockId);
    QCoro::Task<> getHistoriesFromServer(qint64 shopId, qint64 stockId);
    Q_INVOKABLE void loadMoreHistories(double shopId, double stockId);

    // ---- Exports ------------------------------------------------------------
    Q_INVOKABLE QString getStocksUrl(double shopId) const;
    Q_INVOKABLE QString getStocksBarcodesUrl(double shopId) const;
    Q_INVOKABLE QString getStocksTransferUrl(double shopId) const;
    Q_INVOKABLE QString getHistoriesUrl(double shopId, double stockId = 0) const;
    Q_INVOKABLE QString getAssetsUrl(double shopId, double stockId) const;

    // "Low in stock", "Normal stock", "Out of stock" (translated), else "-".
    Q_INVOKABLE static QString getLevelStatusText(const QString &state);

Q_SIGNALS:
    void chosenBranchesChanged();
    void searchChanged();
    void loadingChanged();
    void branchChoicesChanged();
    // Any other state: paging records, dates, filters, pickers.
    void updated();

private:
    // One of the paged lists (stocks, assets, movements): its paging record
    // and loading flag, how a page is asked of the server and taken into
    // the hub, and, for a list the store holds, how it is counted and read
    // from the store while the hub is offline.
    template<class T> struct PagedList
    {
        Pagination StockController::*paging = nullptr;
        bool StockController::*loading = nullptr;
        // Counts the list's starts afresh, when the list may start again
        // while a page is asked: a reply to an earlier start is dropped.
        int StockController::*run = nullptr;
        const char *what = "";
        std::function<QCoro::Task<ApiResult<Page<T>>>(const Pagination &)> ask;
        std::function<void(const QList<T> &)> take;
        std::function<QCoro::Task<qint64>(const Pagination &)> count;
        std::function<QCoro::Task<std::optional<Pagination>>(const Pagination &)> read;
    };
    PagedList<Stock> stockPages(qint64 shopId);
    PagedList<Trackable> assetPages(qint64 shopId, qint64 stockId, qint64 localShopId);
    PagedList<History> historyPages(qint64 shopId, qint64 stockId);
    // The first page of a list afresh, from the server, or offline from
    // the store with its count first.
    template<class T> QCoro::Task<> firstPage(PagedList<T> list, qint64 shopId, Pagination fresh);
    // The next page: nothing while one is asked or once the last one came.
    template<class T> QCoro::Task<> nextPage(PagedList<T> list, qint64 shopId);
    // The first or the next page, from the store while the hub is offline
    // and the list is kept there, else from the server.
    template<class T> QCoro::Task<> pageOf(PagedList<T> list, qint64 shopId, bool first);
    template<class T> QCoro::Task<> serverPage(PagedList<T> list, qint64 shopId);
    template<class T> QCoro::Task<> storePage(PagedList<T> list, bool counts);
    // A list's paging record afresh: 50 a page unless told, newest change
    // first, with the search text.
    Pagination freshPaging(qint64 shopId, int perPage = 50) const;

    // POST "/shop/stocks/update" with `body`, and what sendStock keeps.
    QCoro::Task<ApiResult<Stock>> postStock(Stock stock, Json body);
    DataController *data() const;
    MessageService *messages() const;
    void setFlag(bool StockController::*flag, bool on);
    void setLoading(bool on) { setFlag(&StockController::m_loading, on); }
    void setLoadingAssets(bool on) { setFlag(&StockController::m_loadingAssets, on); }
    void setLoadingHistories(bool on) { setFlag(&StockController::m_loadingHistories, on); }
    void putDates(QueryMap &query, bool on, const QDateTime &start, const QDateTime &end) const;
    void putBranches(QueryMap &query) const;
    QString exportUrl(const QString &path, QueryMap query) const;
    QCoro::Task<QList<Stock>> availableStocks(qint64 shopId);
    // A picker's stocks emptied, then the shop's available stocks.
    void fillPicker(QList<Stock> StockController::*picker, qint64 shopId);

    QPointer<DataController> m_data;
    QPointer<ShopController> m_shops;
    QUrl m_serviceBase;
    QPointer<MessageService> m_messages;
    StockProvider *m_stocks;
    QList<Warehouse> m_chosen;
    // The branch an opening's location chose (a branch's stocks, opened
    // from the branches page): that opening's, not the list's after it.
    std::optional<qint64> m_routeBranch;
    QString m_searchText;
    QString m_levelChoice;
    Pagination m_paging;
    Pagination m_assetPaging;
    Pagination m_historyPaging;
    bool m_loading = false;
    bool m_loadingAssets = false;
    bool m_loadingHistories = false;
    int m_historiesRun = 0;
    Stock m_currentStock;
    Stock m_filterStock;
    bool m_filterByDate = false;
    QDateTime m_dateStart = QDateTime::currentDateTime();
    QDateTime m_dateEnd = m_dateStart;
    bool m_assetFilterByDate = false;
    QDateTime m_assetDateStart = m_dateStart;
    QDateTime m_assetDateEnd = m_dateStart;
    bool m_historyFilterByDate = false;
    QDateTime m_historyDateStart = m_dateStart;
    QDateTime m_historyDateEnd = m_dateStart;
    int m_transfer = -1;
    QString m_historyType;
    QList<qint64> m_assetStatuses;
    QList<Stock> m_assetStocks;
    QList<Stock> m_historyStocks;
};
