#pragma once

#include "controllers/workflow/QueryMap.h"
#include "models/Administrator.h"
#include "models/Campaign.h"
#include "models/Customer.h"
#include "models/Medium.h"
#include "models/Order.h"
#include "models/Ordinal.h"
#include "models/Pagination.h"
#include "models/Promotion.h"
#include "models/Source.h"
#include "models/Stock.h"
#include "models/Warehouse.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class DataController;
class KvContainer;
class MessageService;
class ShopController;
namespace objectbox {
class ObjectBox;
}

// The one controller of orders: the order being composed at the counter,
// the buyer's own and group-checkout orders, and the filters, paging and date
// range of the shop's order lists, which outlive the pages that show them.
class OrderController : public QObject, public Singleton<OrderController>
{
    Q_OBJECT
    Q_PROPERTY(Order order READ order NOTIFY orderChanged)
    Q_PROPERTY(bool processing READ processing NOTIFY processingChanged)
    Q_PROPERTY(bool checkingPayment READ checkingPayment NOTIFY checkingPaymentChanged)
    Q_PROPERTY(bool loadingOrder READ loadingOrder CONSTANT)
    Q_PROPERTY(bool loadingMyOrders READ loadingMyOrders NOTIFY loadingChanged)
    Q_PROPERTY(bool loadingShopOrders READ loadingShopOrders NOTIFY loadingChanged)
    Q_PROPERTY(bool loadingLocalOrders READ loadingLocalOrders NOTIFY loadingChanged)
    Q_PROPERTY(QString viewMode MEMBER m_viewMode NOTIFY viewModeChanged)
    Q_PROPERTY(QString searchText MEMBER m_searchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString itemName MEMBER m_itemName NOTIFY itemNameChanged)
    Q_PROPERTY(bool filterByDate MEMBER m_filterByDate NOTIFY filtersChanged)
    Q_PROPERTY(bool filterByStatus MEMBER m_filterByStatus NOTIFY filtersChanged)
    Q_PROPERTY(QDateTime dateStart MEMBER m_dateStart NOTIFY filtersChanged)
    Q_PROPERTY(QDateTime dateEnd MEMBER m_dateEnd NOTIFY filtersChanged)
    Q_PROPERTY(double ordersTotal READ ordersTotal NOTIFY ordersTotalChanged)
    Q_PROPERTY(QList<qint64> statuses MEMBER m_statuses NOTIFY filtersChanged)
    Q_PROPERTY(QStringList paymentMethods MEMBER m_paymentMethods NOTIFY filtersChanged)
    // The order form's entry row (code, quantity and price of the next line)
    // and the page of its side panel; they outlive the form.
    Q_PROPERTY(QString codeController MEMBER codeController NOTIFY entryChanged)
    Q_PROPERTY(QString quantityController MEMBER quantityController NOTIFY entryChanged)
    Q_PROPERTY(QString priceController MEMBER priceController NOTIFY entryChanged)
    Q_PROPERTY(int pageController MEMBER pageController NOTIFY entryChanged)

public:
    // Waits `delay` before a payment check; tests give a clock of their own.
    using Wait = std::function<QCoro::Task<>(std::chrono::milliseconds delay)>;

    struct Dependencies
    {
        DataController *data = nullptr;
        ShopController *shops = nullptr;
        std::shared_ptr<objectbox::ObjectBox> objects = {};
        // The container "orders".
        KvContainer *orders = nullptr;
        MessageService *messages = nullptr;
        // The current moment (references, the default date windows).
        std::function<QDateTime()> now = {};
        Wait wait = {};
        // Whether the signed-in user is the current shop's administrator.
        std::function<bool()> isShopAdmin = {};
        // Reloads the signed-in user's profile after a confirmed payment.
        std::function<void()> reloadUser = {};
        // Opens a route and, for the order form, gives what it closed with.
        std::function<QCoro::Task<std::optional<Order>>(QString route)> openForm = {};
        // The service's address, on whose host the exports are built.
        QUrl serviceBase = {};
        // The host of the service's web site, on which order links are made.
        QString webHost = QStringLiteral("quorvel.com");
        // Whether a tracked line's quantity follows its assets.
        std::function<bool()> countTrackables = {};
        // Runs on the worker before the stored group orders are decoded;
        // tests hold the restore with it.
        std::function<void()> beforeRestore = {};
    };

    explicit OrderController(Dependencies uses, QObject *parent = nullptr);
    ~OrderController() override;

    // Restores "groupOrders" and "order" from the container "orders": the
    // current order at once, the group orders decoded off the UI thread (a
    // list set before they arrive keeps its place, and they are dropped).
    void onInit();
    // True while the stored group orders are being read.
    bool restoring() const { return m_restoreRuns > 0; }

    // ---- State -------------------------------------------------------------
    const Order &order() const { return m_order; }
    // Replaces the current order and rebuilds its views.
    void setOrder(const Order &order);
    // The views edited the current order in place.
    Q_INVOKABLE void notifyOrder() { Q_EMIT orderChanged(); }
    Order &editOrder() { return m_order; }
    const QList<Order> &myOrders() const { return m_myOrders; }
    const QList<Order> &groupOrders() const { return m_groupOrders; }
    void setGroupOrders(QList<Order> orders);
    bool processing() const { return m_processing; }
    bool checkingPayment() const { return m_checkingPayment; }
    bool loadingOrder() const { return false; }
    bool loadingMyOrders() const { return m_loadingMyOrders; }
    bool loadingShopOrders() const { return m_loadingShopOrders; }
    void setLoadingShopOrders(bool on);
    bool loadingLocalOrders() const { return m_loadingLocalOrders; }
    double ordersTotal() const { return m_ordersTotal; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QString itemName() const { return m_itemName; }
    void setItemName(const QString &name);

    // The filters of the shop's order lists.
    QList<Stock> stocks;
    QList<Customer> customers;
    QList<Promotion> promotions;
    QList<Warehouse> warehouses;
    QList<Administrator> validators;
    QList<Administrator> creators;
    QList<Administrator> shippers;
    QList<Administrator> processors;
    QList<Medium> mediums;
    QList<Source> sources;
    QList<Campaign> campaigns;
    QList<qint64> &statuses() { return m_statuses; }
    QStringList &paymentMethods() { return m_paymentMethods; }
    bool &filterByDate() { return m_filterByDate; }
    QDateTime &dateStart() { return m_dateStart; }
    QDateTime &dateEnd() { return m_dateEnd; }
    // The single status of the shop summary, or noStatus.
    static constexpr qint64 noStatus = -100;
    qint64 status = noStatus;

    // The order form's entry row and side-panel page (see the properties).
    QString codeController;
    QString quantityController = QStringLiteral("1");
    QString priceController = QStringLiteral("0");
    int pageController = 0;

    Pagination myPagination;
    Pagination shopPagination;
    Pagination localPagination;

    // ---- The current order ----------------------------------------------------
    QCoro::Task<std::optional<Order>> newOrder();
    // Opens a route of the order form and gives what it closed with.
    QCoro::Task<std::optional<Order>> openFormRoute(QString route);
    // The program's way to open the form: navigates to the route and waits
    // until a form closes (formClosed); the order it handed back, if any.
    static QCoro::Task<std::optional<Order>> openFormAndWait(QPointer<OrderController> orders, QString route);
    // The reference a new order would get now.
    QString nextReference() const;
    Q_INVOKABLE void save();
    QCoro::Task<> saveNow();
    QCoro::Task<> saveOld(Order order);
    QCoro::Task<std::optional<Order>> getOrder(QString orderId, bool refresh = false);
    QList<OrderProduct> getOrderProducts() const;
    // Where the lines of getOrderProducts stand in the current order.
    QList<qsizetype> getOrderProductIndexes() const;
    void addOrder(const Order &order);
    void addShopOrder(const Order &order);
    void checkPayment(const Order &order, int attempt);
    QCoro::Task<> checkPaymentNow(Order order, int attempt);
    Q_INVOKABLE void received(qint64 id, const QString &comment);
    QCoro::Task<> receivedNow(qint64 id, QString comment);

    // The tracked lines' quantities follow their assets: every line changes
    // or none does, and the totals are computed again. Gives the title of
    // the first line whose stock has assets while the line has none; the
    // order is then unchanged.
    static std::optional<QString> applyTrackableCounts(Order &order);
    // Whether a tracked line's quantity follows its assets (the remote
    // configuration's "count_trackables").
    bool countTrackables() const { return m_uses.countTrackables && m_uses.countTrackables(); }
    DataController *data() const { return m_uses.data; }

    // ---- The shop's order lists ---------------------------------------------------
    QCoro::Task<bool> searchShopOrdersFromServer(qint64 shopId);
    QList<Order> getOrders(std::optional<qint64> shopId = std::nullopt) const;
    QString getOrdersUrl(qint64 shopId) const;
    QString getOrdersProductsUrl(qint64 shopId) const;
    void action(const Order &order, bool refreshOrder = false);
    QCoro::Task<> actionNow(Order order, bool refreshOrder = false);
    // Cancels an order. One the server knows is cancelled there: the reply
    // replaces it in the hub and the store, and as the current order when it
    // is the one shown. One that exists only on this machine is deleted from
    // the store and the hub, and nothing is sent.
    void cancel(const Order &order);
    // The order's page on the service's web site: by reference, as its share
    // page shows it, and by id (the reference while it has none), as the
    // summary sent to the customer links it.
    QString shareLink(const Order &order) const;
    // Opens the order form on `order`, which becomes the current order; the
    // order the form closes with goes into the hub's order list.
    void edit(const Order &order);
    QCoro::Task<> editNow(Order order);
    QString viewLink(const Order &order) const;
    QCoro::Task<> cancelNow(Order order);
    QCoro::Task<QVariantMap> loadData(Pagination paging);
    QCoro::Task<QVariantMap> loadLocalData(Pagination paging);
    QCoro::Task<bool> searchOrdersFromServer();

    // The filter keys; "statuses" placed as the caller says.
    enum class StatusesAt { AfterPaymentMethods, InPlace, None };
    void addFilterKeys(QueryMap &query, StatusesAt emptyStatuses) const;
    QueryMap listQuery(const Pagination &paging, qint64 shopId) const;

    // ---- Statistics -------------------------------------------------------------
    struct Chart
    {
        QString tab = {};
        QString title = {};
        QString groupBy = {};
        QString dateType = {};
    };
    // The charts of the order statistics tabs, in tab order.
    QList<Chart> tabs(bool dashboard = false) const;
    // The charts of the branch and product panels: periods, each with its
    // charts.
    QList<QPair<QString, QList<Chart>>> branchTabs() const;
    QList<Chart> productTabs() const;
    QCoro::Task<std::optional<QList<Ordinal>>> searchOrderProductsStatisticsFromServer(
        QString groupBy, qint64 shopId, QString dateType = QStringLiteral("day"));
    QueryMap statisticsQuery(const QString &groupBy, qint64 shopId, const QString &dateType) const;

Q_SIGNALS:
    void orderChanged();
    void changed();
    void processingChanged();
    void checkingPaymentChanged();
    void loadingChanged();
    void viewModeChanged();
    void searchTextChanged();
    void itemNameChanged();
    void filtersChanged();
    void ordersTotalChanged();
    void myOrdersChanged();
    void groupOrdersChanged();
    void entryChanged();
    // An order form closed; `withOrder` when it handed `order` back.
    void formClosed(bool withOrder, const Order &order);

private:
    void setProcessing(bool on);
    void setCheckingPayment(bool on);
    void store(Order &order);
    void forgetLocalOrder(const Order &order);
    bool referenceTaken(const QString &reference) const;
    void watchGroupOrders();
    QCoro::Task<> restoreGroupOrders(QByteArray stored);
    QDateTime now() const;

    Dependencies m_uses;
    Order m_order;
    QList<Order> m_myOrders;
    QList<Order> m_groupOrders;
    // The stored group orders are still wanted: no list was set since start.
    bool m_groupOrdersUnset = true;
    int m_restoreRuns = 0;
    bool m_processing = false;
    bool m_checkingPayment = false;
    bool m_loadingMyOrders = false;
    bool m_loadingShopOrders = false;
    bool m_loadingLocalOrders = false;
    QString m_viewMode = QStringLiteral("orders");
    QString m_searchText;
    QString m_itemName;
    QList<qint64> m_statuses;
    QStringList m_paymentMethods;
    bool m_filterByDate = false;
    bool m_filterByStatus = false;
    QDateTime m_dateStart;
    QDateTime m_dateEnd;
    double m_ordersTotal = 0;
};
