#pragma once

#include "controllers/OrderDependencies.h"
#include "models/Order.h"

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
    QCoro::Task<> saveOld(Order order);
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

Q_SIGNALS:
    void orderChanged();
    void changed();
    void processingChanged();
    void checkingPaymentChanged();
    void itemNameChanged();
    void groupOrdersChanged();

private:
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

    OrderDependencies m_uses;
    OrderLists *m_lists = nullptr;
    Order m_order;
    QList<Order> m_groupOrders;
    // The stored group orders are still wanted: no list was set since start.
    bool m_groupOrdersUnset = true;
    int m_restoreRuns = 0;
    bool m_processing = false;
    bool m_checkingPayment = false;
};
