/*
 * Turns an order into a return: a draft built from the order and the current shop becomes the
 * current return, the form opens on its route, and the coroutine waits for what it closes with. A
 * saved return goes to the data hub and into the order's own list, and that order is then put
 * back.
 */
#include "controllers/ReturnController.h"

#include "controllers/DataController.h"
#include "controllers/OrderController.h"
#include "controllers/ShopController.h"
#include "controllers/OrderFollowUps.h"

ReturnController::ReturnController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
    , m_data(m_uses.data)
    , m_orders(m_uses.orders)
{
}

void ReturnController::setCurrentReturn(const Return &record)
{
    m_current = record;
    Q_EMIT currentReturnChanged();
}

Return ReturnController::newReturnFor(const Order &order) const
{
    Return record;
    record.customer = order.customer;
    record.customerId = order.customerId;
    record.order = order;
    // An order without an id gives 0 here.
    record.orderId = order.id.value_or(0);
    if (m_uses.shops) {
        record.shop = m_uses.shops->currentShop();
        record.shopId = m_uses.shops->currentShop().id;
    }
    return record;
}

QCoro::Task<std::optional<Return>> ReturnController::createReturn(Order order)
{
    setCurrentReturn(newReturnFor(order));
    QPointer<ReturnController> self(this);
    const QString route = OrderFollowUps::formRoute(order.shopId, QStringLiteral("new_return"));
    auto opening = OrderFollowUps::openForm(m_uses.openForm, route);
    const std::optional<Return> saved = co_await opening;
    // The controller may be gone once the form closes, so members are touched only after this
    // check; the caller still gets the saved return.
    if (!saved || !self)
        co_return saved;
    if (m_data)
        m_data->addReturn(*saved);
    if (!order.returns)
        order.returns = QList<Return> {};
    order.returns->append(*saved);
    OrderFollowUps::putBack(m_data, m_orders, order);
    const std::optional<Return> copy = saved;
    co_return copy;
}
