#pragma once

#include "controllers/data/HubKinds.h"
#include "controllers/data/HubList.h"
#include "database/objectbox/ObjectBox.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Pagination.h"
#include "models/stocks/History.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>

class AdministratorProvider;
class AuthController;
class CustomerProvider;
class ExpenseProvider;
class KvContainer;
class SellProvider;
class ShopController;
class StockProvider;
class WarehouseProvider;
namespace objectstore {
class Store;
}

// What the kind table (controllers/data/HubKinds.h) makes of each kind.
#define QUORVEL_HUB_PROPERTY(T, one, many, One, Many)                                                        \
    Q_PROPERTY(RecordListModelBase *many READ many##Model CONSTANT)
#define QUORVEL_HUB_OPERATIONS(T, one, many, One, Many)                                                      \
    HubList<T> &one##List()                                                                                  \
    {                                                                                                        \
        return m_##many;                                                                                     \
    }                                                                                                        \
    RecordListModelBase *many##Model()                                                                       \
    {                                                                                                        \
        return &m_##many;                                                                                    \
    }                                                                                                        \
    void add##One(const T &record)                                                                           \
    {                                                                                                        \
        add(record, false);                                                                                  \
    }                                                                                                        \
    void add##One(const T &record, bool start)                                                               \
    {                                                                                                        \
        add(record, start);                                                                                  \
    }                                                                                                        \
    QCoro::Task<> write##Many##ToDB();
#define QUORVEL_HUB_MEMBER(T, one, many, One, Many) HubList<T> m_##many { &hub::Kind<T>::display, this };
#define QUORVEL_HUB_LIST(T, one, many, One, Many)                                                            \
    template<> inline HubList<T> &DataController::list<T>()                                                  \
    {                                                                                                        \
        return m_##many;                                                                                     \
    }

// The data hub: the in-memory lists of the current shop's records that the
// business pages share, the data mode, and the ways records come into the
// lists: pages and counts read from the local store, local searches, the
// shop's reference lists, a few pulls from the server, and the merges that
// keep each list free of duplicates.
//
// Threads. Everything is called on the user-interface thread and every list
// changes there. The store's paged reads run on its pool; the records are
// rebuilt from their entities on a worker thread and merged when they arrive;
// server replies are decoded on a worker too. Calls are not serialised: two
// loads of one list may interleave, and the merge rules keep a keyed record
// from appearing twice.
//
// Errors. The loaders, counters and searches catch nothing: a store error or
// a conversion failure fails the returned task; what a loader removed or
// merged before the failure stays, and the list's `error` tells the views.
//
// The hub's operations never look at `mode`: the pages and controllers test
// `mode == Offline` themselves before reading from the store.
class DataController : public QObject, public Singleton<DataController>
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool showImages READ showImages WRITE setShowImages NOTIFY showImagesChanged)
    // One list model per kind, named after the kind (orders, customers...).
    QUORVEL_HUB_KINDS(QUORVEL_HUB_PROPERTY)
    Q_PROPERTY(bool loadingStocks READ loadingStocks NOTIFY loadingStocksChanged)
    Q_PROPERTY(RecordListModelBase *histories READ historiesModel CONSTANT)
    Q_PROPERTY(int warehousesCount READ warehousesCount NOTIFY warehousesChanged)
    // The shop's branches as a list model.
    Q_PROPERTY(RecordListModelBase *warehouses READ warehousesModel CONSTANT)

public:
    // The data mode: where the pages take their lists from.
    enum Mode { Online = 1, Offline = 2 };
    Q_ENUM(Mode)

    // The server resources the hub pulls the shop's lists from.
    struct Servers
    {
        AdministratorProvider *staff = nullptr;
        WarehouseProvider *branches = nullptr;
        SellProvider *sells = nullptr;
        CustomerProvider *customers = nullptr;
        ExpenseProvider *expenses = nullptr;
        StockProvider *stocks = nullptr;
    };

    struct Dependencies
    {
        // The store service; its queries serve the paged lists and counts.
        std::shared_ptr<objectbox::ObjectBox> objects = {};
        // The open store (objects->store when the service is given).
        std::shared_ptr<objectstore::Store> store = {};
        // The controllers a staff sign-in and setShop update; none: neither
        // is told.
        ShopController *shops = nullptr;
        AuthController *auth = nullptr;
        // The container "config", where the data mode is kept under "mode".
        KvContainer *config = nullptr;
        // The server resources the shop's lists are pulled from; each
        // required.
        Servers servers = {};
    };

    explicit DataController(Dependencies uses, QObject *parent = nullptr);
    ~DataController() override;

    // Restores the mode kept in "config" and writes every later change back.
    void onInit();

    // ---- Mode and flags ---------------------------------------------------
    int mode() const { return m_mode; }
    // Any value is kept as given; setting the mode it already has writes it
    // again.
    void setMode(int mode);
    bool isOffline() const { return m_mode == Offline; }
    bool showImages() const { return m_showImages; }
    void setShowImages(bool show);

    // ---- Current shop -----------------------------------------------------
    // Makes the stored shop of this uid the shop controller's current shop;
    // an unknown uid changes nothing.
    QCoro::Task<> setShop(QString uid);

    // ---- Local staff sign-in ------------------------------------------------
    // Signs a staff member in against the members stored on this machine: the
    // exact user name and a password that verifies against the stored hash.
    // Found: the member joins the staff list and, when its shop is stored,
    // that shop becomes the current shop with the member as its current
    // administrator, and joins the session's shops. Shows nothing; none when
    // nobody matches. Of several members of that name, only the one of
    // `shopId` (the shop chosen on this machine, 0 for none), else the first,
    // is checked: a sign-in costs one password hash at most.
    QCoro::Task<std::optional<Administrator>> loginUsingLocal(
        QString username, QString password, qint64 shopId = 0);
    // Wrong passwords in a row for members stored here; from the third on,
    // each further local sign-in waits localSignInDelay() first.
    int failedLocalSignIns() const { return m_failedLocalSignIns; }
    static std::chrono::milliseconds localSignInDelay(int failures);
    // The wait before a local sign-in (a timer; tests set their own).
    void setSignInWait(std::function<QCoro::Task<>(std::chrono::milliseconds)> wait)
    {
        m_signInWait = std::move(wait);
    }

    // ---- Paged lists from the store -----------------------------------------
    // Each drops other shops' records from its list, reads page `to` (from 1)
    // of `perPage` rows for the shop, rebuilds the records and merges them in
    // place or at the end. With a paging record: `to` and `page` move on by
    // one after a page with rows, `to` becomes 0 after an empty page, and the
    // record comes back. Without one: page 1 of 15 rows, no term, the list is
    // refreshed, and nothing comes back. Orders restart their list when `to`
    // is 1. The filters' shop and term are set from the arguments.
    QCoro::Task<std::optional<Pagination>> loadOrders(
        qint64 shopId, std::optional<Pagination> pagination = {}, objectbox::OrderFilter filters = {});
    QCoro::Task<std::optional<Pagination>> loadReturns(
        qint64 shopId, std::optional<Pagination> pagination = {}, objectbox::ReturnFilter filters = {});
    QCoro::Task<std::optional<Pagination>> loadDeliveries(
        qint64 shopId, std::optional<Pagination> pagination = {}, objectbox::DeliveryFilter filters = {});
    QCoro::Task<Pagination> loadExpenses(
        qint64 shopId, Pagination pagination, objectbox::ExpenseFilter filters);
    QCoro::Task<std::optional<Pagination>> loadCustomers(
        qint64 shopId, std::optional<Pagination> pagination = {}, objectbox::ContactFilter filters = {});
    QCoro::Task<std::optional<Pagination>> loadSuppliers(
        qint64 shopId, std::optional<Pagination> pagination = {}, objectbox::ContactFilter filters = {});
    QCoro::Task<std::optional<Pagination>> loadPromotions(
        qint64 shopId, std::optional<Pagination> pagination = {}, objectbox::PromotionFilter filters = {});
    QCoro::Task<std::optional<Pagination>> loadPurchases(
        qint64 shopId, std::optional<Pagination> pagination = {}, objectbox::SupplyFilter filters = {});
    QCoro::Task<std::optional<Pagination>> loadBatches(
        qint64 shopId, std::optional<Pagination> pagination = {}, objectbox::SupplyFilter filters = {});
    // Stock levels restart their list when `to` is 1; without a paging
    // record the list is not refreshed.
    QCoro::Task<std::optional<Pagination>> loadStocks(qint64 shopId,
        std::optional<Pagination> pagination = {}, std::optional<QDateTime> startDate = {},
        std::optional<QDateTime> endDate = {}, QString state = {});
    // Tracked assets always take a paging record.
    QCoro::Task<Pagination> loadTrackables(qint64 shopId, std::optional<QDateTime> startDate,
        std::optional<QDateTime> endDate, Pagination pagination, QList<qint64> statuses,
        QList<qint64> warehouses, QList<qint64> stocks = {});
    // Page 1 of 15 listings, no term, no filter; never advances anything.
    QCoro::Task<> loadSells(qint64 shopId);

    // ---- Counts from the store ----------------------------------------------
    // The number of the shop's stored records that match the paging record's
    // term and the filters, exactly what the loader of the same filters pages
    // through. Nothing changes.
    QCoro::Task<qint64> loadOrdersCount(
        qint64 shopId, Pagination pagination, objectbox::OrderFilter filters = {});
    QCoro::Task<qint64> loadReturnsCount(
        qint64 shopId, Pagination pagination, objectbox::ReturnFilter filters = {});
    QCoro::Task<qint64> loadDeliveriesCount(
        qint64 shopId, Pagination pagination, objectbox::DeliveryFilter filters = {});
    QCoro::Task<qint64> loadExpensesCount(
        qint64 shopId, Pagination pagination, objectbox::ExpenseFilter filters = {});
    QCoro::Task<qint64> loadCustomersCount(
        qint64 shopId, Pagination pagination, objectbox::ContactFilter filters = {});
    QCoro::Task<qint64> loadSuppliersCount(
        qint64 shopId, Pagination pagination, objectbox::ContactFilter filters = {});
    QCoro::Task<qint64> loadReceiversCount(
        qint64 shopId, Pagination pagination, QList<qint64> warehouses = {});
    QCoro::Task<qint64> loadPromotionsCount(
        qint64 shopId, Pagination pagination, objectbox::PromotionFilter filters = {});
    QCoro::Task<qint64> loadSellsCount(
        qint64 shopId, Pagination pagination, objectbox::SellFilter filters = {});
    QCoro::Task<qint64> loadPurchasesCount(
        qint64 shopId, Pagination pagination, objectbox::SupplyFilter filters);
    QCoro::Task<qint64> loadBatchesCount(
        qint64 shopId, Pagination pagination, objectbox::SupplyFilter filters);
    QCoro::Task<qint64> loadStocksCount(qint64 shopId, Pagination pagination,
        std::optional<QDateTime> startDate = {}, std::optional<QDateTime> endDate = {}, QString state = {});
    // Counts the assets of every branch and stock: only the dates and the
    // statuses narrow it.
    QCoro::Task<qint64> loadTrackablesCount(qint64 shopId, std::optional<QDateTime> startDate,
        std::optional<QDateTime> endDate, Pagination pagination, QList<qint64> statuses);
    QCoro::Task<qint64> loadMediumsCount(qint64 shopId, Pagination pagination);
    QCoro::Task<qint64> loadSourcesCount(qint64 shopId, Pagination pagination);
    QCoro::Task<qint64> loadCampaignsCount(qint64 shopId, Pagination pagination);

    // ---- Local searches -----------------------------------------------------
    // One page (`to`, `perPage`, `term` of the paging record, which stays as
    // it is) of the shop's stored records, in the store's order; each is
    // also merged into the hub's list of its kind. No other shop's rows are
    // dropped.
    // Every level state, no dates.
    QCoro::Task<QList<Stock>> findStocks(qint64 shopId, Pagination pagination);
    QCoro::Task<QList<Sell>> findSells(
        qint64 shopId, Pagination pagination, objectbox::SellFilter filters = {});

    // ---- The shop's reference lists -------------------------------------------
    // Each drops other shops' rows from its list (the shared ones of shop 0
    // too) and merges the shop's stored rows, and shop 0's where the kind is
    // shared, in store order.
    QCoro::Task<> loadWarehouses(qint64 shopId);
    // Completes with the staff list after the merge.
    QCoro::Task<QList<Administrator>> loadAdministrators(qint64 shopId);
    QCoro::Task<> loadFeatures(qint64 shopId);
    QCoro::Task<> loadAttributes(qint64 shopId);
    QCoro::Task<> loadCampaigns(qint64 shopId);
    QCoro::Task<> loadMediums(qint64 shopId);
    QCoro::Task<> loadSources(qint64 shopId);
    QCoro::Task<> loadExpenseCategories(qint64 shopId);
    QCoro::Task<> loadProductCategories(qint64 shopId);

    // ---- Pulls from the server ----------------------------------------------
    // Each asks every page of the list (100 rows a page) until the paging
    // record says there is no more, then merges the rows in the reply's
    // order. A failed reply changes nothing; an unreadable page fails the
    // task before any row of it is merged. With `save` (staff and branches),
    // each row is stored right after its merge; the other lists are stored
    // by their write-out.
    QCoro::Task<> getAdministratorsFromServer(qint64 shopId, bool save = false);
    QCoro::Task<> getWarehousesFromServer(qint64 shopId, bool save = false);
    QCoro::Task<> getSellsFromServer(qint64 shopId);
    QCoro::Task<> getCustomersFromServer(qint64 shopId);
    QCoro::Task<> getExpensesCategoriesFromServer(qint64 shopId);
    // The shop's available stocks matching `term`, in the given branches
    // (every branch when empty), merged and handed back in the reply's
    // order; an empty list when the server refuses. `loadingStocks` is true
    // while the server is asked.
    QCoro::Task<QList<Stock>> getStocksFromServer(
        qint64 shopId, QString term, QList<Warehouse> branches = {});
    bool loadingStocks() const { return m_loadingStocks; }

    // ---- Stock movements ------------------------------------------------------
    // The stock movements at hand, as the server sent them: they are merged
    // by id and never stored, so the store has nothing to read into them and
    // loading only empties the list.
    QCoro::Task<> loadHistories();
    const QList<History> &histories() const { return m_histories.records(); }
    HubList<History> &historyList() { return m_histories; }
    RecordListModelBase *historiesModel() { return &m_histories; }
    // Replaces the movement of the same id in place, else appends.
    void addHistory(const History &movement);

    // ---- The lists, their merges and write-outs ------------------------------
    // Per kind of the table (controllers/data/HubKinds.h): `orderList()`, the
    // list model `ordersModel()`, `addOrder(record[, start])` and
    // `writeOrdersToDB()`, and so on.
    //
    // A merge replaces the first entry that denotes the same record and
    // otherwise adds the record (at the top with `start`, else at the end).
    // Orders, deliveries, expenses, purchases and supplies match by reference
    // (expenses by reference number) or id; returns by an id both have;
    // promotions by an id above 0; the others by equal id (two without one
    // are the same).
    //
    // A write-out stores every record of its list, in list order, one after
    // the other (each replacing its stored copy); an error ends it and the
    // records after the failing one are not stored.
    template<class T> HubList<T> &list();
    template<class T> void add(const T &record, bool start = false);
    QUORVEL_HUB_KINDS(QUORVEL_HUB_OPERATIONS)

    // Branches merge by equal id; two without one are the same when they
    // were kept under the same local key (or neither was kept).
    void addWarehouse(const Warehouse &warehouse);
    // Drops the branch that is the same as this one (see addWarehouse).
    void removeWarehouse(const Warehouse &warehouse);
    // Drops the staff member of this id.
    void removeAdministrator(qint64 id);
    // After a whole pull of a shop's staff: the shop's members stored here
    // that the server no longer lists go (from the hub's list too), so that
    // one removed there cannot sign in here.
    QCoro::Task<> dropStaffNotListed(qint64 shopId, QList<qint64> listed);

    const QList<Order> &orders() const { return m_orders.records(); }
    const QList<Customer> &customers() const { return m_customers.records(); }
    const QList<Administrator> &administrators() const { return m_administrators.records(); }
    // The shop's branches; a short list kept as records.
    const QList<Warehouse> &warehouses() const { return m_warehouses.records(); }
    HubList<Warehouse> &warehouseList() { return m_warehouses; }
    RecordListModelBase *warehousesModel() { return &m_warehouses; }
    int warehousesCount() const { return int(m_warehouses.size()); }

    // Every list model, for views and checks that walk them all: the
    // table's kinds, then the kinds the features keep, in the order kept.
    QList<RecordListModelBase *> listModels();

    // The list of a kind a feature keeps in the store (its entry's
    // `hubLists`, through hub::keep<T>()): kept once, under the name its
    // views ask for, and found by its type by `list<T>()` and `add<T>()`.
    void keepList(std::type_index type, const QString &many, std::unique_ptr<RecordListModelBase> list);
    // A kept kind's list model by its name ("giftCards"), for the views;
    // a name no feature kept is a critical line and null.
    Q_INVOKABLE RecordListModelBase *keptList(const QString &many) const;

    // The settings' staff roles, by which stored members get their roles back.
    void setStaffRoles(const QList<Role> &roles) { m_staffRoles = roles; }

    // The store service (null over a store alone) and the open store.
    const std::shared_ptr<objectbox::ObjectBox> &objects() const { return m_objects; }
    const std::shared_ptr<objectstore::Store> &store() const { return m_store; }

    void notifyListeners();

    // The categories a shop's records are offered: those of the held list
    // under one of the shop's types, common to all shops or the shop's own.
    QList<Category> categoriesOfShop(const Shop &shop, qint64 shopId);
    // A picker's loaded rows (`category` values) kept in the held list.
    void keepCategories(const QVariantList &categories);

    ShopController *shopController() const { return shops(); }
    AuthController *authController() const { return auth(); }

Q_SIGNALS:
    // The views bound to the hub as a whole.
    void changed();
    void modeChanged();
    void showImagesChanged();
    void administratorsChanged();
    void warehousesChanged();
    void loadingStocksChanged();
    void historiesChanged();

private:
    ShopController *shops() const;
    AuthController *auth() const;
    void mergeWarehouse(const Warehouse &warehouse);
    void setLoadingStocks(bool loading);

    std::shared_ptr<objectbox::ObjectBox> m_objects;
    std::shared_ptr<objectstore::Store> m_store;
    ShopController *m_shops = nullptr;
    AuthController *m_auth = nullptr;
    KvContainer *m_config = nullptr;
    Servers m_servers;
    int m_mode = Online;
    bool m_showImages = true;

    QUORVEL_HUB_KINDS(QUORVEL_HUB_MEMBER)
    RecordListModelBase &keptListOf(std::type_index type, const char *name) const;
    struct Kept
    {
        QString many;
        std::unique_ptr<RecordListModelBase> list;
    };
    std::unordered_map<std::type_index, Kept> m_kept;
    QList<std::type_index> m_keptOrder;
    HubList<History> m_histories { [](const History &h) { return QString::number(h.id); }, this };
    bool m_loadingStocks = false;
    HubList<Warehouse> m_warehouses { [](const Warehouse &w) { return w.name; }, this };
    QList<Role> m_staffRoles;
    int m_failedLocalSignIns = 0;
    std::function<QCoro::Task<>(std::chrono::milliseconds)> m_signInWait;
};

QUORVEL_HUB_KINDS(QUORVEL_HUB_LIST)

// A kind of no row of the table: the list its feature kept.
template<class T> HubList<T> &DataController::list()
{
    return static_cast<HubList<T> &>(keptListOf(std::type_index(typeid(T)), typeid(T).name()));
}
