/*
 * Opens the return and delivery forms for an order and carries what they saved back into the data
 * hub and the current order. Each flow prepares the form's record, waits for the form, stores the
 * result, adds it to its own copy of the order and puts that copy back. A delivery changed later
 * is replaced in the orders that hold it. The collaborators come in a `Uses` value, set once for
 * the program or passed by the caller, and those that are missing are skipped.
 */
#include "features/orders/controllers/OrderFollowUps.h"

#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/Navigation.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/controllers/ShipmentControllers.h"

namespace OrderFollowUps {

namespace {

// Without an `open` function there is nothing to wait for: the route is shown and the result is
// empty, so the caller ends without putting anything back.
template<class T>
QCoro::Task<std::optional<T>> openFollowUpForm(
    std::function<QCoro::Task<std::optional<T>>(QString)> open, QString route)
{
    if (!open) {
        Navigation::to(route);
        co_return std::nullopt;
    }
    auto opening = open(route);
    const std::optional<T> result = co_await opening;
    co_return result;
}

// The hub's copy of the order is replaced, and so is the current order when
// it is this one; the order's readers are told.
void putBack(const Uses &uses, const Order &order)
{
    if (uses.data)
        uses.data->addOrder(order);
    if (!uses.orders)
        return;
    // An order other than the current one must not take its place, so then only the signal is
    // sent.
    if (uses.orders->order().id == order.id)
        uses.orders->setOrder(order);
    else
        Q_EMIT uses.orders->orderChanged();
    Q_EMIT uses.orders->changed();
}

Shop currentShopOf(const Uses &uses)
{
    return uses.shops ? uses.shops->currentShop() : Shop();
}

} // namespace

namespace {

// What start-up set; empty until then.
Uses &programmed()
{
    // Created on the first call, so it does not depend on the order in which other statics are set
    // up.
    static Uses uses;
    return uses;
}

} // namespace

void setProgramUses(Uses uses)
{
    programmed() = std::move(uses);
}

Uses programUses()
{
    // Returns a copy, so a flow under way keeps its collaborators even if setProgramUses() is
    // called again.
    return programmed();
}

// The shop appears twice, in the path and in the query: shop 7 with `new_return` gives
// `/businesses/7/new_return?&shop_id=7`.
QString formRoute(qint64 shopId, const QString &form)
{
    const QString shop = QString::number(shopId);
    return QStringLiteral("/businesses/") + shop + u'/' + form + QStringLiteral("?&shop_id=") + shop;
}

QCoro::Task<std::optional<Return>> newReturn(Uses uses, Order order)
{
    // Set before the route opens, so that the record is in place when the form appears.
    if (uses.returns)
        uses.returns->setCurrentReturn(ReturnController::returnOf(order, currentShopOf(uses)));
    const QString route = formRoute(order.shopId, QStringLiteral("new_return"));
    auto opening = openFollowUpForm(uses.returnForm, route);
    const std::optional<Return> saved = co_await opening;
    if (!saved)
        co_return std::nullopt;
    if (uses.data)
        uses.data->addReturn(*saved);
    // The order may have no list of returns yet, and one must exist before the append.
    if (!order.returns)
        order.returns = QList<Return> {};
    order.returns->append(*saved);
    putBack(uses, order);
    const std::optional<Return> copy = saved;
    co_return copy;
}

QCoro::Task<std::optional<Delivery>> newDelivery(Uses uses, Order order)
{
    const QDate today = uses.today ? uses.today() : QDate::currentDate();
    if (uses.deliveries)
        uses.deliveries->setCurrentDelivery(uses.deliveries->deliveryFor(order, currentShopOf(uses), today));
    const QString route = formRoute(order.shopId, QStringLiteral("new_delivery"));
    auto opening = openFollowUpForm(uses.deliveryForm, route);
    const std::optional<Delivery> saved = co_await opening;
    if (!saved)
        co_return std::nullopt;
    if (uses.data)
        uses.data->addDelivery(*saved);
    order.deliveries.append(*saved);
    putBack(uses, order);
    const std::optional<Delivery> copy = saved;
    co_return copy;
}

void deliveryUpdated(const Uses &uses, const Delivery &delivery)
{
    // A delivery without a positive id is ignored. Two empty ids compare equal, so an unsaved
    // delivery would otherwise replace every other unsaved one.
    if (delivery.id.value_or(0) <= 0)
        return;
    const auto replaced = [&delivery](Order &order) {
        bool held = false;
        for (Delivery &d : order.deliveries)
            if (d.id == delivery.id) {
                d = delivery;
                held = true;
            }
        return held;
    };
    bool told = false;
    if (uses.data) {
        QList<Order> holding;
        // Each order is a copy. Matches are gathered first and stored after the loop, so the hub
        // is not written to while its records are being walked.
        for (Order order : uses.data->orderList().records())
            if (replaced(order))
                holding.append(order);
        for (const Order &order : std::as_const(holding))
            uses.data->addOrder(order);
        told = !holding.isEmpty();
    }
    if (!uses.orders)
        return;
    Order current = uses.orders->order();
    // If the current order holds the delivery, it is set anew. If only other orders did, their
    // readers are still told. If none did, no signal is sent.
    if (replaced(current))
        uses.orders->setOrder(current);
    else if (told)
        Q_EMIT uses.orders->orderChanged();
    else
        return;
    Q_EMIT uses.orders->changed();
}

} // namespace OrderFollowUps
