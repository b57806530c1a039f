/*
 * Keeps no copy of the order: the getters ask the controller for its current one on each call, and
 * the controller's signals are passed on so that bindings read again. Loading moves the phase to
 * Ready or Failed, while a refresh leaves the phase alone and hands the fetched order to the
 * controller. Both wait in detached coroutines and guard the object they use afterwards. Without a
 * controller a load fails at once.
 */
#include "features/orders/pages/OrderPageModel.h"

#include "core/messages/Detached.h"
#include "features/chat/ChatApp.h"
#include "features/orders/controllers/OrderController.h"
#include "models/delivery/Address.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "providers/ViewProvider.h"

#include <QDebug>

#include <exception>

OrderPageModel::OrderPageModel(QObject *parent)
    : QObject(parent)
{
}

void OrderPageModel::classBegin()
{
    // Services given earlier through setServices win; only the ones still unset are looked up.
    const ProgramServices &set = ProgramServices::of(this);
    setServices(m_controller ? m_controller.data() : set.find<OrderController>(),
        m_views ? m_views : set.find<ViewProvider>());
}

void OrderPageModel::setServices(OrderController *orders, ViewProvider *views)
{
    // Stored ahead of the early return, so a new view provider is taken even when the controller
    // stays the same.
    m_views = views;
    if (m_controller == orders)
        return;
    // Cuts the former controller's connections to this model, or its changes would still raise
    // orderChanged here.
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = orders;
    if (m_controller) {
        connect(m_controller, &OrderController::orderChanged, this, &OrderPageModel::orderChanged);
        connect(m_controller, &OrderController::changed, this, &OrderPageModel::orderChanged);
    }
    Q_EMIT orderChanged();
}

OrderController *OrderPageModel::controller() const
{
    return m_controller.data();
}

void OrderPageModel::setOrderId(const QString &id)
{
    if (m_orderId == id)
        return;
    // Only stores the id; the order is fetched when load is called afterwards.
    m_orderId = id;
    Q_EMIT orderIdChanged();
}

void OrderPageModel::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
}

Order OrderPageModel::order() const
{
    return controller() ? controller()->order() : Order {};
}

double OrderPageModel::serverId() const
{
    // An id up to 2^53 survives the conversion to double exactly.
    return double(order().id.value_or(0));
}

bool OrderPageModel::hasDeliveryAddress() const
{
    return order().deliveryAddress.has_value();
}

bool OrderPageModel::showCancel() const
{
    const qint64 status = order().status;
    return status == OrderStatus::Paid || status == OrderStatus::Placed;
}

bool OrderPageModel::showNextStep() const
{
    // An order the server does not know has no step to post yet.
    const Order current = order();
    return current.id.value_or(0) > 0 && current.status >= OrderStatus::Placed
        && current.status <= OrderStatus::Processed && current.hasAction();
}

bool OrderPageModel::showPrint() const
{
    return order().status >= OrderStatus::Validated;
}

QString OrderPageModel::shareLink() const
{
    return controller() ? controller()->shareLink(order()) : QString();
}

void OrderPageModel::load()
{
    startDetached(loadNow(), QStringLiteral("order page: loading the order"));
}

QCoro::Task<> OrderPageModel::loadNow()
{
    // The model can be destroyed during the wait, so `self` is checked on both the error and the
    // normal path before a member is used.
    QPointer<OrderPageModel> self(this);
    OrderController *orders = controller();
    if (!orders) {
        setPhase(Failed);
        co_return;
    }
    setPhase(Loading);
    const QString id = m_orderId;
    std::optional<Order> found;
    try {
        auto fetching = orders->getOrder(id);
        found = co_await fetching;
    } catch (const std::exception &e) {
        qCWarning(lcPages).noquote() << QStringLiteral("Error loading order") << e.what();
        if (self)
            setPhase(Failed);
        co_return;
    }
    if (!self)
        co_return;
    // A refusal has been told by the controller; the page ends on its error
    // screen rather than waiting for an order that will not come.
    setPhase(found ? Ready : Failed);
    // The fetched order itself is not stored; only its presence sets the phase. This signal makes
    // the bindings read the controller's current order.
    Q_EMIT orderChanged();
}

void OrderPageModel::refresh()
{
    startDetached(refreshNow(), QStringLiteral("order page: refreshing the order"));
}

QCoro::Task<> OrderPageModel::refreshNow()
{
    OrderController *orders = controller();
    if (!orders || serverId() <= 0)
        co_return;
    // After the wait only the controller is used, so it is the one guarded, and the refresh can
    // finish even if the page has closed.
    QPointer<OrderController> held(orders);
    const QString id = m_orderId;
    auto fetching = orders->getOrder(id, true);
    const std::optional<Order> fetched = co_await fetching;
    if (!held || !fetched)
        co_return;
    held->addOrder(*fetched);
    held->addShopOrder(*fetched);
}

void OrderPageModel::nextStep()
{
    // The button's condition is tested again here, so a call made when the step is not offered
    // does nothing; cancel works the same way.
    if (controller() && showNextStep())
        controller()->action(order(), true);
}

void OrderPageModel::cancel()
{
    if (controller() && showCancel())
        controller()->cancel(order());
}

void OrderPageModel::openChat()
{
    const Order current = order();
    const qint64 id = current.id.value_or(0);
    // The server counts the chats opened about orders.
    Json view = Json::object();
    view.set(u"type", Json(QStringLiteral("chat_open_order")));
    view.set(u"id", Json(QString::number(id)));
    // A missing view provider skips only the count; the chat opens regardless.
    if (m_views)
        startDetached(m_views->postView(std::move(view)), QStringLiteral("order page: a chat opened"));
    ChatApp::openChat(this, QVariant::fromValue(current), id, QStringLiteral("order"));
}

#include "moc_OrderPageModel.cpp"
