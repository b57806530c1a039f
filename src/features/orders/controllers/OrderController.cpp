/*
 * Builds the three parts from one set of dependencies, repeats their signals as the controller's
 * own, and opens the order form for callers that wait for its result. A part's news reaches the
 * controller's signal of the same name, and `orderChanged` and `changed` lead on to
 * `shownChanged`.
 */
#include "features/orders/controllers/OrderController.h"

#include "core/messages/Navigation.h"
#include "platform/NextSignal.h"

OrderController::OrderController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_lists(uses)
    , m_counter(uses, &m_lists)
    , m_statistics(uses, m_lists)
    , m_data(uses.data)
{
    // The parts' signals are this controller's, as the views bind to it.
    connect(&m_counter, &CounterOrder::orderChanged, this, &OrderController::orderChanged);
    connect(&m_counter, &CounterOrder::changed, this, &OrderController::changed);
    connect(&m_counter, &CounterOrder::processingChanged, this, &OrderController::processingChanged);
    connect(
        &m_counter, &CounterOrder::checkingPaymentChanged, this, &OrderController::checkingPaymentChanged);
    connect(&m_counter, &CounterOrder::itemNameChanged, this, &OrderController::itemNameChanged);
    connect(&m_counter, &CounterOrder::groupOrdersChanged, this, &OrderController::groupOrdersChanged);
    connect(&m_lists, &OrderLists::changed, this, &OrderController::changed);
    connect(&m_lists, &OrderLists::loadingChanged, this, &OrderController::loadingChanged);
    connect(&m_lists, &OrderLists::ordersTotalChanged, this, &OrderController::ordersTotalChanged);
    connect(&m_lists, &OrderLists::myOrdersChanged, this, &OrderController::myOrdersChanged);
    // When the counter says a `changed` follows this `orderChanged`, nothing is sent here: that
    // `changed` raises `shownChanged` through the connection below. Without the test, views
    // showing both would rebuild twice for one order.
    connect(this, &OrderController::orderChanged, this, [this] {
        if (!m_counter.changedFollows())
            Q_EMIT shownChanged();
    });
    connect(this, &OrderController::changed, this, &OrderController::shownChanged);
    setInstance(this);
}

OrderController::~OrderController() = default;

void OrderController::setSearchText(const QString &text)
{
    // An equal text stops here, so setting the same search again wakes no reader.
    if (m_lists.searchText == text)
        return;
    m_lists.searchText = text;
    Q_EMIT searchTextChanged();
}

QCoro::Task<std::optional<Order>> OrderController::openFormAndWait(
    QPointer<OrderController> orders, QString route)
{
    Navigation::to(route);
    if (!orders)
        co_return std::nullopt;
    auto closing = nextSignal(orders.data(), &OrderController::formClosed);
    const std::tuple<bool, Order> closed = co_await closing;
    // The tuple holds the arguments of `formClosed` in order. A false flag means the form handed
    // no order back, so the second element is not used.
    if (!std::get<0>(closed))
        co_return std::nullopt;
    const Order order = std::get<1>(closed);
    co_return order;
}

#include "moc_OrderController.cpp"
