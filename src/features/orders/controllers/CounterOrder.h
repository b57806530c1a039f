#pragma once

#include "features/orders/controllers/OrderDependencies.h"
#include "models/delivery/City.h"
#include "models/delivery/Customer.h"
#include "models/people/User.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Order.h"
#include "models/stocks/Stock.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class OrderLists;

// The current order: the one composed at the counter or shown on the order
// page, with the order form's entry row, and the operations on one order at
// a time: start, save (the store first, then the server), resend, fetch,
// the workflow steps and the cancel, the buyer's payment checks (and the
// group-checkout orders they watch) and the reception confirmation.
class CounterOrder : public QObject
{
    Q_OBJECT

public:
    using Wait = OrderDependencies::Wait;

    // `lists` holds the buyer's own orders, which a fetched or paid order joins.
    CounterOrder(OrderDependencies uses, OrderLists *lists, QObject *parent = nullptr);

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
    Order &editOrder() { return m_order; }
    const QList<Order> &groupOrders() const { return m_groupOrders; }
    void setGroupOrders(QList<Order> orders);
    bool processing() const { return m_processing; }
    // True from "Proceed" to the server's answer: the order is not posted
    // again meanwhile.
    bool saving() const { return m_saving; }
    // Whether the `orderChanged` being emitted is followed at once by
    // `changed`: a view that rebuilds on both rebuilds on the second alone.
    bool changedFollows() const { return m_changedFollows; }
    bool checkingPayment() const { return m_checkingPayment; }
    void setItemName(const QString &name);

    // The order form's search text (it filters the lines and names a new
    // free-text line), its entry row (code, quantity and price of the next
    // line) and the page of its side panel; they outlive the form.
    QString itemName;
    QString codeController;
    QString quantityController = QStringLiteral("1");
    QString priceController = QStringLiteral("0");
    int pageController = 0;

    // ---- One order at a time ------------------------------------------------------
    QCoro::Task<std::optional<Order>> newOrder();
    // Opens a route of the order form and gives what it closed with.
    QCoro::Task<std::optional<Order>> openFormRoute(QString route);
    // The reference a new order would get now.
    QString nextReference() const;
    void save();
    QCoro::Task<> saveNow();
    // Sends an order kept on this machine again; true once the server took
    // it and the stored copy is the server's.
    QCoro::Task<bool> saveOld(Order order);
    QCoro::Task<std::optional<Order>> getOrder(QString orderId, bool refresh = false);
    QList<OrderProduct> getOrderProducts() const;
    // Where the lines of getOrderProducts stand in the current order.
    QList<qsizetype> getOrderProductIndexes() const;
    void addOrder(const Order &order);
    void addShopOrder(const Order &order);
    void checkPayment(const Order &order, int attempt);
    QCoro::Task<> checkPaymentNow(Order order, int attempt);
    void received(qint64 id, const QString &comment);
    QCoro::Task<> receivedNow(qint64 id, QString comment);

    // The tracked lines' quantities follow their assets: every line changes
    // or none does, and the totals are computed again. Gives the title of
    // the first line whose stock has assets while the line has none; the
    // order is then unchanged.
    static std::optional<QString> applyTrackableCounts(Order &order);
    // An order of no branch whose lines are all taken from one branch is an
    // order of that branch: the shop's figures by branch and the list's
    // branch badge count it there. Lines of several branches, or a line of
    // none, leave it as it is.
    static void takeLinesBranch(Order &order);
    // The hub's stocks sold in a placed order take the levels the service
    // left them at, as its reply carries them: the grid and the next sale's
    // lookups count what was sold.
    void keepSoldStocks(const Order &placed);
    // Whether a tracked line's quantity follows its assets (the remote
    // configuration's "count_trackables").
    bool countTrackables() const { return m_uses.countTrackables && m_uses.countTrackables(); }

    // ---- Workflow steps -----------------------------------------------------------
    void action(const Order &order, bool refreshOrder = false);
    QCoro::Task<> actionNow(Order order, bool refreshOrder = false);
    // Cancels an order. One the server knows is cancelled there: the reply
    // replaces it in the hub and the store, and as the current order when it
    // is the one shown. One that exists only on this machine is deleted from
    // the store and the hub, and nothing is sent.
    void cancel(const Order &order);
    QCoro::Task<> cancelNow(Order order);
    // Opens the order form on `order`, which becomes the current order; the
    // order the form closes with goes into the hub's order list.
    void edit(const Order &order);
    QCoro::Task<> editNow(Order order);
    // The order's page on the service's web site: by reference, as its share
    // page shows it, and by id (the reference while it has none), as the
    // summary sent to the customer links it.
    QString shareLink(const Order &order) const;
    QString viewLink(const Order &order) const;

    // ---- The order form's edits -------------------------------------------------
    // The views edited the current order in place: every view rebuilds.
    void edited();
    // Codes are compared without regard to case.
    static bool sameCode(const QString &a, const QString &b);
    // An unsold asset of this code, the only kind a code may name.
    static std::optional<Trackable> assetOfCode(
        const std::optional<QList<Trackable>> &assets, const QString &code);
    // The line a code already names and may not add to: a free line by its
    // code or name, a stock line without assets, or one holding the asset.
    std::optional<OrderProduct> lineOfCode(const QString &code) const;
    // A stock becoming a line: the line as it stands after, and whether the
    // order took it (an asset or a unit joined, or a new line).
    struct Taken
    {
        std::optional<OrderProduct> line = {};
        bool added = false;
    };
    // The stock a code named: its asset of the code joins the stock's line;
    // a stock already on the order without one is left as it is; otherwise
    // the stock becomes a line (with the entry row's quantity and price when
    // the code is the stock's own).
    Taken takeStock(const Stock &stock, const QString &code);
    // The stock added as the order's rule adds it.
    Taken addStock(const Stock &stock, const std::optional<Trackable> &asset);
    // A free line named by `itemName`.
    void addFreeLine();
    // The entry row after a line was found: no code, one unit, no price.
    void resetEntry();

    // Lines by their place among the shown lines (getOrderProducts).
    OrderProduct *shownLine(int index);
    const OrderProduct *shownLine(int index) const;
    // Removes the shown line (and every line of its stock or uid).
    bool removeLine(int index);
    // The largest quantity of a shown line: its stock's level, else 1000.
    int maximumOf(int index) const;
    // The units a shown line may take: its stock's level, else the count
    // typed in the free-line editor.
    int availableOf(int index) const;
    // What a stepper or a typed quantity did to a line: a new quantity puts
    // the order back to unpaid.
    enum class QuantityChange { None, Set, AboveMaximum, Removed };
    QuantityChange increment(int index, int value);
    // At one, a step down removes the line.
    QuantityChange decrement(int index, int value);
    // Below one nothing changes.
    QuantityChange typeQuantity(int index, int value);
    void setLineName(int index, const QString &name);
    // Below 0 counts as 0.
    void setLinePrice(int index, double price);
    // Below 1 counts as 1.
    void setLineStockLevel(int index, int level);
    // Changes no total.
    void setLineBranch(int index, const Warehouse &branch);

    // The details, the delivery and the payment method are open below
    // validated; the customer below sent; the payment number until the
    // payment is confirmed.
    bool detailsOpen() const;
    bool customerOpen() const;
    void setTransport(double amount);
    // An amount off the order.
    void setDiscount(double amount);
    void setCashReceived(double amount);
    void setAdvanced(bool on);
    void setDescription(const QString &text);
    // Taken only while the details are open; whether it was.
    bool setCreatedAt(const QDateTime &at);
    // An order without a shop takes this one.
    void fillShopId(qint64 shopId);
    // Never the credit wallet.
    void choosePaymentMethod(const QString &code);
    void setPaymentPhone(const QString &phone);
    void pickCustomer(const Customer &customer);
    void pickUser(const User &user);
    void removeCustomer();
    void setCustomerName(const QString &name);
    void setCustomerPhone(const QString &phone);
    void setCustomerAddress(const QString &address);
    // A new city clears the delivery type, and a pickup point of another city.
    void pickCity(const City &city);
    void setDeliveryType(const QString &type);
    // `index` counts the city's pickup points.
    void pickRelay(int index);
    void setDeliveryPosition(double latitude, double longitude);
    // A place found on the map: the address, its position and, when it
    // names its city, the first known city whose name holds that name.
    void setDeliveryPlace(double latitude, double longitude, const Address &place);
    // A saved address: the same, the city taken by its whole name.
    void pickSavedAddress(const Address &place);
    // The cities the city picker has brought, kept for the run: a place
    // takes its city from them.
    const QList<City> &knownCities() const { return m_cities; }
    void keepCities(const QList<City> &cities);
    // Whether the form offers the order's next workflow step: a step the
    // order can take, of an order the server knows that is not unpaid (nor
    // advanced before it is paid); a placed order only once every free line
    // has a branch.
    bool offersStep() const;
    // Why the order may not be saved yet (no line; a tracked line without
    // assets; a free line without a branch while the shop has branches),
    // empty when it may. Tracked lines take their assets' counts first.
    QString saveRefusal(bool hasBranches);

Q_SIGNALS:
    void orderChanged();
    void changed();
    void processingChanged();
    void checkingPaymentChanged();
    void itemNameChanged();
    void groupOrdersChanged();

private:
    // The order changed as a whole: `orderChanged`, marked as followed by
    // `changed`, then `changed`.
    void announceWhole();
    void setQuantity(OrderProduct &line, qint64 value);
    void setProcessing(bool on);
    void setCheckingPayment(bool on);
    void store(Order &order);
    void forgetLocalOrder(const Order &order);
    // Posts a workflow step behind the loading spinner (`announce`: the
    // views hear that it started); the updated order, or none when the
    // server refused it (the person is told) or this object went.
    QCoro::Task<std::optional<Order>> postStep(QString path, bool announce);
    bool referenceTaken(const QString &reference) const;
    void watchGroupOrders();
    QCoro::Task<> restoreGroupOrders(QByteArray stored);

    // A save's outcome in the import's outbox: a 2xx clears the order's
    // marks, anything else marks it.
    void settle(const Order &sent, const Order *placed);
    OrderDependencies m_uses;
    OrderLists *m_lists = nullptr;
    Order m_order;
    QList<City> m_cities;
    QList<Order> m_groupOrders;
    // The stored group orders are still wanted: no list was set since start.
    bool m_groupOrdersUnset = true;
    int m_restoreRuns = 0;
    bool m_processing = false;
    bool m_saving = false;
    bool m_changedFollows = false;
    bool m_checkingPayment = false;
};
