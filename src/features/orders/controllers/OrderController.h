/*
 * Gives views and C++ callers one object through which to reach the counter, the lists and the
 * statistics. Hardly any state lives here: the properties and the public references are bound to
 * fields inside the parts, so a write through either lands in the part itself. Calls are forwarded
 * directly and answer with values or tasks, while news of changes comes back through the signals
 * connected in the constructor. Changing a property sends its NOTIFY signal; a plain C++ write
 * through a reference sends nothing.
 */
#pragma once

#include "features/orders/controllers/CounterOrder.h"
#include "features/orders/controllers/OrderDependencies.h"
#include "features/orders/controllers/OrderLists.h"
#include "features/orders/controllers/OrderStatistics.h"
#include "platform/Singleton.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <optional>

// The one controller of orders, as the views and the pages know it: the
// current order at the counter (CounterOrder), the shop's and the buyer's
// order lists with their filters, paging and date range (OrderLists), and
// the order statistics (OrderStatistics). It owns the three, names their
// state and operations as before, and passes their signals on as its own.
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
    using Wait = CounterOrder::Wait;
    using Chart = OrderStatistics::Chart;
    using StatusesAt = OrderLists::StatusesAt;

    using Dependencies = OrderDependencies;

    // `uses` is passed to the parts as an lvalue, never moved from, so its `data` pointer can
    // still be read once all three are built.
    explicit OrderController(Dependencies uses, QObject *parent = nullptr);
    ~OrderController() override;

    // The three parts.
    CounterOrder &counter() { return m_counter; }
    OrderLists &lists() { return m_lists; }
    // The const overload lets const callers read the lists without being able to change them.
    const OrderLists &lists() const { return m_lists; }
    OrderStatistics &statistics() { return m_statistics; }

    void onInit() { m_counter.onInit(); }
    bool restoring() const { return m_counter.restoring(); }

private:
    // The order of these three members matters. C++ builds members in declaration order, and the
    // counter and the statistics are both given the lists, so the lists must come first; they are
    // also destroyed last. The reference members further down bind to fields of the lists and the
    // counter, so they must stay below them.
    OrderLists m_lists;
    CounterOrder m_counter;
    OrderStatistics m_statistics;

public:
    // ---- State -------------------------------------------------------------
    const Order &order() const { return m_counter.order(); }
    void setOrder(const Order &order) { m_counter.setOrder(order); }
    // The views edited the current order in place.
    Q_INVOKABLE void notifyOrder() { Q_EMIT orderChanged(); }
    // Writing to an order through this reference raises no signal by itself. Once the edits are
    // done, notifyOrder() tells the readers, which also reaches `shownChanged` unless the counter
    // says a `changed` follows.
    Order &editOrder() { return m_counter.editOrder(); }
    const QList<Order> &myOrders() const { return m_lists.myOrders(); }
    const QList<Order> &groupOrders() const { return m_counter.groupOrders(); }
    // The list is taken by value and moved on, so a caller that passes a temporary or moves its
    // own list in pays for no copy.
    void setGroupOrders(QList<Order> orders) { m_counter.setGroupOrders(std::move(orders)); }
    bool processing() const { return m_counter.processing(); }
    bool saving() const { return m_counter.saving(); }
    bool checkingPayment() const { return m_counter.checkingPayment(); }
    // Fixed at false, in keeping with its property, which is CONSTANT and so has no signal that
    // could report a change.
    bool loadingOrder() const { return false; }
    bool loadingMyOrders() const { return m_lists.loadingMyOrders(); }
    bool loadingShopOrders() const { return m_lists.loadingShopOrders(); }
    void setLoadingShopOrders(bool on) { m_lists.setLoadingShopOrders(on); }
    bool loadingLocalOrders() const { return m_lists.loadingLocalOrders(); }
    double ordersTotal() const { return m_lists.ordersTotal(); }
    QString searchText() const { return m_lists.searchText; }
    // Does for C++ callers what a write to the `searchText` property does for views: it stores the
    // text in the lists and emits `searchTextChanged` only when the text differs.
    void setSearchText(const QString &text);
    QString itemName() const { return m_counter.itemName; }
    void setItemName(const QString &name) { m_counter.setItemName(name); }

    // The filters of the shop's order lists (held by the lists).
    QList<Stock> &stocks = m_lists.stocks;
    // These are the lists' own fields, not copies. Appending a customer here changes the filter
    // that the lists hold, at once and with no signal.
    QList<Customer> &customers = m_lists.customers;
    QList<Promotion> &promotions = m_lists.promotions;
    QList<Warehouse> &warehouses = m_lists.warehouses;
    QList<Administrator> &validators = m_lists.validators;
    QList<Administrator> &creators = m_lists.creators;
    QList<Administrator> &shippers = m_lists.shippers;
    QList<Administrator> &processors = m_lists.processors;
    QList<Medium> &mediums = m_lists.mediums;
    QList<Source> &sources = m_lists.sources;
    QList<Campaign> &campaigns = m_lists.campaigns;
    // Gives the same list that the `statuses` property writes, but without its signal. For
    // example, `statuses().append(3)` changes the filter silently, while assigning a different
    // list to the property also emits `filtersChanged`. The four accessors below behave the same
    // way.
    QList<qint64> &statuses() { return m_lists.statuses; }
    QStringList &paymentMethods() { return m_lists.paymentMethods; }
    bool &filterByDate() { return m_lists.filterByDate; }
    QDateTime &dateStart() { return m_lists.dateStart; }
    QDateTime &dateEnd() { return m_lists.dateEnd; }
    static constexpr qint64 noStatus = OrderLists::noStatus;
    // A reference to the field in the lists, so reading it gives the present value and assigning
    // to it changes the lists' filter.
    qint64 &status = m_lists.status;

    // The order form's entry row and side-panel page (held by the current
    // order; see the properties).
    QString &codeController = m_counter.codeController;
    // C++ code that sets these fields directly must emit `entryChanged` itself if a bound view is
    // to follow; a changing write through the property does so on its own.
    QString &quantityController = m_counter.quantityController;
    QString &priceController = m_counter.priceController;
    int &pageController = m_counter.pageController;

    // Three separate paging states, one for each kind of list, so moving through one leaves the
    // position in the others alone.
    Pagination &myPagination = m_lists.myPagination;
    Pagination &shopPagination = m_lists.shopPagination;
    Pagination &localPagination = m_lists.localPagination;

    // ---- The current order ----------------------------------------------------
    QCoro::Task<std::optional<Order>> newOrder() { return m_counter.newOrder(); }
    // A plain function, not a coroutine: it returns the counter's task as it is. The route is
    // moved along because this function's own parameter is gone once it returns, before the task
    // need have finished. The other forwarders that take strings or orders by value do the same.
    QCoro::Task<std::optional<Order>> openFormRoute(QString route)
    {
        return m_counter.openFormRoute(std::move(route));
    }
    // The program's way to open the form: navigates to the route and waits
    // until a form closes (formClosed); the order it handed back, if any.
    static QCoro::Task<std::optional<Order>> openFormAndWait(QPointer<OrderController> orders, QString route);
    QString nextReference() const { return m_counter.nextReference(); }
    // Returns nothing to await, and being invokable it can be called from a view. A caller that
    // must know when the work has ended awaits the task of saveNow() instead. The other pairs
    // whose second name ends in `Now` differ in the same way.
    Q_INVOKABLE void save() { m_counter.save(); }
    QCoro::Task<> saveNow() { return m_counter.saveNow(); }
    QCoro::Task<bool> saveOld(Order order) { return m_counter.saveOld(std::move(order)); }
    // The result is optional, so a caller must test it before use. `refresh` is false unless asked
    // for.
    QCoro::Task<std::optional<Order>> getOrder(QString orderId, bool refresh = false)
    {
        return m_counter.getOrder(std::move(orderId), refresh);
    }
    QList<OrderProduct> getOrderProducts() const { return m_counter.getOrderProducts(); }
    QList<qsizetype> getOrderProductIndexes() const { return m_counter.getOrderProductIndexes(); }
    void addOrder(const Order &order) { m_counter.addOrder(order); }
    void addShopOrder(const Order &order) { m_counter.addShopOrder(order); }
    void checkPayment(const Order &order, int attempt) { m_counter.checkPayment(order, attempt); }
    QCoro::Task<> checkPaymentNow(Order order, int attempt)
    {
        return m_counter.checkPaymentNow(std::move(order), attempt);
    }
    Q_INVOKABLE void received(qint64 id, const QString &comment) { m_counter.received(id, comment); }
    QCoro::Task<> receivedNow(qint64 id, QString comment)
    {
        return m_counter.receivedNow(id, std::move(comment));
    }
    // Static, so it needs no controller. It takes the order by non-const reference and can
    // therefore alter the caller's own object; pass a copy where the original must stay as it was.
    static std::optional<QString> applyTrackableCounts(Order &order)
    {
        return CounterOrder::applyTrackableCounts(order);
    }
    bool countTrackables() const { return m_counter.countTrackables(); }
    // May be null, as the dependency defaults to null, so callers test it first.
    DataController *data() const { return m_data; }

    void action(const Order &order, bool refreshOrder = false) { m_counter.action(order, refreshOrder); }
    QCoro::Task<> actionNow(Order order, bool refreshOrder = false)
    {
        return m_counter.actionNow(std::move(order), refreshOrder);
    }
    void cancel(const Order &order) { m_counter.cancel(order); }
    QCoro::Task<> cancelNow(Order order) { return m_counter.cancelNow(std::move(order)); }
    QString shareLink(const Order &order) const { return m_counter.shareLink(order); }
    QString viewLink(const Order &order) const { return m_counter.viewLink(order); }
    void edit(const Order &order) { m_counter.edit(order); }
    QCoro::Task<> editNow(Order order) { return m_counter.editNow(std::move(order)); }

    // ---- The shop's order lists ---------------------------------------------------
    QCoro::Task<bool> searchShopOrdersFromServer(qint64 shopId)
    {
        return m_lists.searchShopOrdersFromServer(shopId);
    }
    void refreshFigures(qint64 shopId) const { m_lists.refreshFigures(shopId); }
    // Leaving out the shop passes an empty optional, which is distinct from passing a shop id of
    // 0.
    QList<Order> getOrders(std::optional<qint64> shopId = std::nullopt) const
    {
        return m_lists.getOrders(shopId);
    }
    bool isShopAdmin() const { return m_lists.isShopAdmin(); }
    QString getOrdersUrl(qint64 shopId) const { return m_lists.getOrdersUrl(shopId); }
    QString getOrdersProductsUrl(qint64 shopId) const { return m_lists.getOrdersProductsUrl(shopId); }
    QCoro::Task<QVariantMap> loadData(Pagination paging) { return m_lists.loadData(std::move(paging)); }
    QCoro::Task<QVariantMap> loadLocalData(Pagination paging)
    {
        return m_lists.loadLocalData(std::move(paging));
    }
    QCoro::Task<bool> searchOrdersFromServer() { return m_lists.searchOrdersFromServer(); }
    void forgetMyOrders() { m_lists.forgetMine(); }
    // Works on the caller's map in place and returns nothing, so keys can be added to a query that
    // already has others.
    void addFilterKeys(QueryMap &query, StatusesAt emptyStatuses) const
    {
        m_lists.addFilterKeys(query, emptyStatuses);
    }
    QueryMap listQuery(const Pagination &paging, qint64 shopId) const
    {
        return m_lists.listQuery(paging, shopId);
    }

    // ---- Statistics -------------------------------------------------------------
    QList<Chart> tabs(bool dashboard = false) const { return m_statistics.tabs(dashboard); }
    QList<QPair<QString, QList<Chart>>> branchTabs() const { return m_statistics.branchTabs(); }
    QList<Chart> productTabs() const { return m_statistics.productTabs(); }
    // The texts are taken by value and moved into the task, since a reference could outlive its
    // string while the task is suspended. statisticsQuery() below has finished when it returns, so
    // const references are enough there.
    QCoro::Task<std::optional<QList<Ordinal>>> searchOrderProductsStatisticsFromServer(
        QString groupBy, qint64 shopId, QString dateType = QStringLiteral("day"))
    {
        return m_statistics.searchOrderProductsStatisticsFromServer(
            std::move(groupBy), shopId, std::move(dateType));
    }
    QueryMap statisticsQuery(const QString &groupBy, qint64 shopId, const QString &dateType) const
    {
        return m_statistics.statisticsQuery(groupBy, shopId, dateType);
    }

Q_SIGNALS:
    void orderChanged();
    void changed();
    // Once for each `orderChanged` or `changed`, and once for the two of an
    // order changed as a whole: what the views that show both rebuild on.
    void shownChanged();
    // Connected to the counter's signal of the same name; it carries no value, so receivers read
    // processing() again.
    void processingChanged();
    void checkingPaymentChanged();
    // One signal serves the three loading flags and does not say which of them moved, so a
    // receiver reads again each flag it shows.
    void loadingChanged();
    void viewModeChanged();
    void searchTextChanged();
    void itemNameChanged();
    // Shared by six properties: the two filter switches, the two dates, the statuses and the
    // payment methods. A view that changes several of them gets one signal for each changed value.
    void filtersChanged();
    void ordersTotalChanged();
    void myOrdersChanged();
    void groupOrdersChanged();
    void entryChanged();
    // An order form closed; `withOrder` when it handed `order` back.
    void formClosed(bool withOrder, const Order &order);

private:
    // Not owned: the destructor is defaulted and leaves the object alone, so it has to outlive
    // this controller.
    DataController *m_data = nullptr;
    // The state the properties name, where the parts hold it.
    QString &m_viewMode = m_lists.viewMode;
    // A property declared with MEMBER reads and writes the member it names. As that member is a
    // reference, the value goes straight to the lists and there is no second copy to keep in step.
    QString &m_searchText = m_lists.searchText;
    QString &m_itemName = m_counter.itemName;
    QList<qint64> &m_statuses = m_lists.statuses;
    QStringList &m_paymentMethods = m_lists.paymentMethods;
    bool &m_filterByDate = m_lists.filterByDate;
    bool &m_filterByStatus = m_lists.filterByStatus;
    QDateTime &m_dateStart = m_lists.dateStart;
    QDateTime &m_dateEnd = m_lists.dateEnd;
};
