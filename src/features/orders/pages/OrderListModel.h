#pragma once

#include "controllers/ChartFetch.h"
#include "core/RecordListModel.h"
#include "features/orders/pages/OrderCard.h"
#include "features/orders/pages/OrderRows.h"
#include "models/shop/Pagination.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class DataController;
class OrderController;
class SettingController;
class ShopController;
class StockController;
struct Order;

// The state behind a shop's order lists, phone and desktop: which shop the
// list, its cards and its exports are of, the cards themselves (the hub's
// orders that pass the controller's filters and search words), the active
// filter chips, the filter sheet's tiles and pickers, and the paging of the
// first and next pages from the server or, offline, the store.
//
// The filters and the search words live in OrderController and outlive the
// page; this model only reads and edits them. Choosing in a picker reloads
// nothing; "Show Result", "Reset" and removing a chip do, through
// `reload()`: the phone list starts from its first page, the desktop table
// is told through `tableReload`.
class OrderListModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The route's parameters, as texts ("shop_id", "warehouse", "status",
    // "date_start", "date_end").
    Q_PROPERTY(QVariantMap params READ params WRITE setParams NOTIFY shopChanged)
    // The id of the shop the page was given; 0 when none.
    Q_PROPERTY(int givenShopId READ givenShopIdInt WRITE setGivenShopIdInt NOTIFY shopChanged)
    Q_PROPERTY(bool isChild MEMBER m_isChild NOTIFY shopChanged)
    // The desktop table reloads itself: `reload()` only tells it.
    Q_PROPERTY(bool desktop MEMBER m_desktop NOTIFY shopChanged)
    Q_PROPERTY(int loadingShopId READ loadingShopIdInt NOTIFY shopChanged)
    Q_PROPERTY(int currentShopId READ currentShopIdInt NOTIFY shopChanged)
    Q_PROPERTY(RecordListModelBase *cards READ cards CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString viewMode READ viewMode WRITE setViewMode NOTIFY viewModeChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool offline READ offline NOTIFY loadingChanged)
    // One OrderFilterChip per chip.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY filtersChanged)
    Q_PROPERTY(bool hasFilters READ hasFilters NOTIFY filtersChanged)
    // One OrderFilterTile per filter tile.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY filtersChanged)
    Q_PROPERTY(QDateTime dateStart READ dateStart NOTIFY filtersChanged)
    Q_PROPERTY(QDateTime dateEnd READ dateEnd NOTIFY filtersChanged)
    // The count line: the cards of the export shop over the list's total.
    Q_PROPERTY(int shownCount READ shownCount NOTIFY countsChanged)
    Q_PROPERTY(double total READ totalNumber NOTIFY countsChanged)
    Q_PROPERTY(QString ordersTotalText READ ordersTotalText NOTIFY countsChanged)
    // The statistics charts for the current shop (ChartTab values).
    Q_PROPERTY(QVariantList charts READ charts NOTIFY filtersChanged)
    Q_PROPERTY(QString chartsKey READ chartsKey NOTIFY filtersChanged)
    // Cards start unfolded when products are chosen or the user is no
    // administrator of the shop; else the keys of the cards unfolded by a tap.
    Q_PROPERTY(bool cardsExpanded READ cardsExpanded NOTIFY openCardsChanged)
    Q_PROPERTY(QStringList openKeys READ openKeys NOTIFY openCardsChanged)
    Q_PROPERTY(int openRevision READ openRevision NOTIFY openCardsChanged)
    // Rises each time the cards are worked out again: an unfolded card
    // reads its order anew.
    Q_PROPERTY(int cardsRevision READ cardsRevision NOTIFY cardsRebuilt)
    // Rises when a picker's server page has been merged into the hub.
    Q_PROPERTY(int pickerRevision READ pickerRevision NOTIFY pickerRowsChanged)

public:
    // Made by QML: the controllers of the engine that made it.
    explicit OrderListModel(QObject *parent = nullptr);
    // For tests that build their own graph.
    OrderListModel(
        OrderController *orders, DataController *data, ShopController *shops, QObject *parent = nullptr);
    ~OrderListModel() override;
    // The status and payment tables, and the branches the customer picker
    // reads offline.
    void setSettings(SettingController *settings);
    void setStocks(StockController *stocks);

    void classBegin() override;
    void componentComplete() override { }

    QVariantMap params() const { return m_params; }
    void setParams(const QVariantMap &params);
    qint64 givenShopId() const { return m_givenShopId; }
    void setGivenShopId(qint64 id);
    // QML reads shop ids and counts as plain numbers.
    int givenShopIdInt() const { return int(m_givenShopId); }
    void setGivenShopIdInt(int id) { setGivenShopId(id); }
    int loadingShopIdInt() const { return int(loadingShopId()); }
    int currentShopIdInt() const { return int(currentShopId()); }
    double totalNumber() const { return double(total()); }

    // The shop the list loads: the given shop, else the current shop, else
    // the route's.
    qint64 loadingShopId() const;
    // The shop whose hub orders become cards: the current shop first.
    qint64 cardShopId() const;
    // The shop of the count line and the exports: the given shop, else the
    // route's.
    qint64 exportShopId() const;
    qint64 currentShopId() const;

    RecordListModelBase *cards() { return &m_cards; }
    const QList<OrderCard> &cardList() const { return m_cards.records(); }
    QString searchText() const;
    void setSearchText(const QString &text);
    QString viewMode() const;
    void setViewMode(const QString &mode);
    bool loading() const;
    bool offline() const;
    QVariantList chips() const;
    bool hasFilters() const;
    QVariantList tiles() const;
    QDateTime dateStart() const;
    QDateTime dateEnd() const;
    int shownCount() const { return m_shownCount; }
    qint64 total() const;
    QString ordersTotalText() const;
    QVariantList charts() const;
    QString chartsKey() const;

    // Once the page shows: the route's presets, the first page, the staff.
    Q_INVOKABLE void setUp();
    // The route's presets alone (statuses, dates, the branch), for the
    // desktop table, which reads its pages itself.
    Q_INVOKABLE void applyRoutePresets();
    // From the first page again, from the server or (offline) the store.
    Q_INVOKABLE void loadData();
    // The next stored page; nothing while one is read or none is left.
    Q_INVOKABLE void loadLocalData();
    // The end of the list was reached.
    Q_INVOKABLE void nextPage();
    // The field was submitted or cleared: the words are the next term.
    Q_INVOKABLE void submitSearch(const QString &text);
    Q_INVOKABLE void clearSearch();
    // Reloads the list: the phone list from its first page; the desktop
    // table through `tableReload`. The shop's figures follow the filters.
    Q_INVOKABLE void reload();
    // The current shop's figures asked again, narrowed by the filters of
    // this moment; nothing when the host handed its own shop.
    Q_INVOKABLE void refreshFigures();

    Q_INVOKABLE void removeChip(const QString &kind, int index);
    // A date picked in the sheet: "start" or "end".
    Q_INVOKABLE void setDate(const QString &which, const QDateTime &date);
    // The picker's rows of one filter (OrderPickerRow values), narrowed by
    // `text`.
    Q_INVOKABLE QVariantList pickerRows(const QString &kind, const QString &text) const;
    // Asks the server for the first page of a picker's records (branches,
    // customers, staff, products, promotions) and merges it into the hub's
    // lists; the rows the hub held already show meanwhile.
    Q_INVOKABLE void loadPicker(const QString &kind);
    // The picker's next page, while the last page read says there is one.
    // Offline, the customer, product, promotion, campaign, source and
    // network pickers read the store instead (their pages join the hub).
    Q_INVOKABLE void loadMorePicker(const QString &kind);
    Q_INVOKABLE bool pickerHasMore(const QString &kind) const;
    // A page of the picker was merged; `next` asks for the one after it.
    void pickerPaged(const QString &kind, const Pagination &next);
    int pickerRevision() const { return m_pickerRevision; }
    // Chooses the row, or gives it up when it is chosen.
    Q_INVOKABLE void toggle(const QString &kind, const QString &key);
    // Drops the shop's orders from the hub and the date range, keeps every
    // other choice, and reloads.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void showResult() { reload(); }

    // The page of the order on the row.
    Q_INVOKABLE QString cardRoute(int row) const;
    // The hub's order of a card (an empty order when it is gone), as of
    // the given revision of the cards.
    Q_INVOKABLE QVariant orderOf(const QString &key, int revision) const;
    int cardsRevision() const { return m_cardsRevision; }
    bool cardsExpanded() const { return m_cardsExpanded; }
    QStringList openKeys() const { return m_openKeys; }
    int openRevision() const { return m_openRevision; }
    // Whether the card was unfolded by a tap, as of the given revision.
    Q_INVOKABLE bool isOpen(const QString &key, int revision) const;
    // A tap on a folded card unfolds it; a card keeps its state as it
    // scrolls out of sight and back.
    Q_INVOKABLE void toggleOpen(const QString &key);
    Q_INVOKABLE QString ordersUrl() const;
    Q_INVOKABLE QString productsUrl() const;
    Q_INVOKABLE ChartFetch statisticsFetch(const QString &groupBy, const QString &dateType) const;
    // Opens the order form for a new order; reloads when it gives one.
    Q_INVOKABLE void addOrder();

    // The page record every restart starts from: 10 a page, newest update
    // first, the present search words as term.
    Pagination firstPage() const;

Q_SIGNALS:
    void shopChanged();
    void searchTextChanged();
    void viewModeChanged();
    void loadingChanged();
    void filtersChanged();
    void countsChanged();
    void tableReload();
    void pickerRowsChanged();
    void openCardsChanged();
    void cardsRebuilt();

private:
    void connectSources();
    void rebuildCards();
    qint64 routeShopId() const;
    // The shop whose records the pickers list and ask for.
    qint64 pickerShopId() const;
    void pickerMerged();
    void loadPickerPage(const QString &kind, const Pagination &paging);
    QString routeText(const char *key) const;
    void notifyFilters();
    // The route's "status", "date_start" and "date_end"; then its status
    // and "warehouse" (the branches page's), added to the shop's filters.
    void presetRouteStatuses();
    void presetRouteBranch();

    QPointer<OrderController> m_orders;
    QPointer<DataController> m_data;
    QPointer<ShopController> m_shops;
    QPointer<SettingController> m_settings;
    QPointer<StockController> m_stocks;
    QVariantMap m_params;
    // The branch this list's own location narrowed the shop's order lists
    // to (a branch's orders, opened from the branches page): that narrowing
    // is this list's, taken off again when it goes, so that the order list
    // opened next (from the shop's menu) shows the shop's orders.
    std::optional<qint64> m_routeBranch;
    qint64 m_givenShopId = 0;
    bool m_isChild = false;
    bool m_desktop = false;
    RecordListModel<OrderCard, QString> m_cards;
    int m_shownCount = 0;
    int m_pickerRevision = 0;
    QHash<QString, Pagination> m_pickerPages;
    bool m_cardsExpanded = false;
    int m_cardsRevision = 0;
    QStringList m_openKeys;
    int m_openRevision = 0;
};
