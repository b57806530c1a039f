/*
 * Carries shop orders between the counter form, the server, the shared DataController list and the
 * local ObjectBox store, and builds the queries for lists, exports and statistics. Entry points
 * such as save, action, edit and cancel start a detached coroutine whose `Now` twin does the work,
 * so their callers learn the outcome from signals and messages rather than from a return value.
 * m_order is the order in the form; an answer from the server usually replaces it, goes to the
 * shared list and is stored locally. A coroutine that needs members after a wait takes a QPointer
 * first and stops, or skips those members, when the controller is gone. The filter members feed
 * both the server queries and the local selection in getOrders, so a new filter has to be added on
 * both sides.
 */
#include "controllers/OrderController.h"

#include "controllers/DataController.h"
#include "controllers/ShopController.h"
#include "controllers/workflow/DateText.h"
#include "controllers/workflow/ExportUrl.h"
#include "core/Upsert.h"
#include "core/Worker.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/ObjectBox.h"
#include "models/Shop.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/OrderProvider.h"
#include "services/BaseService.h"

#include <QPointer>
#include <QTimer>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

const QString kUnknownError = QStringLiteral("An unknown error occurred. Please try again.");
const QString kOffline = QStringLiteral("No internet access. You order will be saved once you are online.");
// Unlike a new order, a workflow step is not kept for later, so this text promises no resend.
const QString kActionNotSent = QStringLiteral("No internet access. The order was not changed.");
// Arrives as the whole body in plain text, not as JSON. It is compared byte for byte, so it must
// not go through translation.
const QString kInsufficient = QStringLiteral("INSUFFICIENT_FUNDS");

// The reference is tried first because an order made on this machine has one before the server
// gives it an id: an entry "O1" without id matches an incoming "O1" with id 7. An empty reference
// matches nothing, and ids count when both sides have one, so two unsent orders are not taken for
// the same.
bool sameOrder(const Order &entry, const Order &incoming)
{
    if (!incoming.reference.isEmpty() && entry.reference == incoming.reference)
        return true;
    return incoming.id.has_value() && entry.id.has_value() && *entry.id == *incoming.id;
}

template<class T> Json idArray(const QList<T> &list)
{
    Json out = Json::array();
    for (const T &item : list)
        out.append(Json(qint64(item.id)));
    return out;
}

// A warehouse without an id becomes null in the array instead of being left out, so a chosen
// warehouse still makes the filter non-empty.
Json warehouseIds(const QList<Warehouse> &list)
{
    Json out = Json::array();
    for (const Warehouse &w : list)
        out.append(w.id ? Json(*w.id) : Json(nullptr));
    return out;
}

// Administrators carry two ids. The server's filters take the user id given here; the local
// store's filter takes the record's own id, see ownIds. Swapping them would select other people's
// orders.
Json userIds(const QList<Administrator> &list)
{
    Json out = Json::array();
    for (const Administrator &a : list)
        out.append(Json(a.userId));
    return out;
}

// The administrators' record ids, for the local store's filter in loadLocalData.
QList<qint64> ownIds(const QList<Administrator> &list)
{
    QList<qint64> out;
    for (const Administrator &a : list)
        out.append(a.id);
    return out;
}

// The same ids as idArray but as numbers, for comparing in memory and for the local store's
// filter.
template<class T> QList<qint64> plainIds(const QList<T> &list)
{
    QList<qint64> out;
    for (const T &item : list)
        out.append(qint64(item.id));
    return out;
}

// This refusal comes with a success status: the request went through, but the body is a bare word
// where an order was expected. Status 200 with "INSUFFICIENT_FUNDS" and a trailing line break
// matches, since the body is trimmed; the same text with status 402 does not.
bool isInsufficientFunds(const ApiRefusal &refusal)
{
    return refusal.status && *refusal.status >= 200 && *refusal.status <= 299
        && refusal.bytes.trimmed() == kInsufficient.toLatin1();
}

// A service handed over at start-up wins over the shared instance.
MessageService *messagesOf(MessageService *given)
{
    return given ? given : MessageService::instance();
}

// A workflow step the server refused, or one that never reached it: nothing
// was changed, and the person is told so.
void tellStepRefused(MessageService *messages, const ApiRefusal &refusal)
{
    // The server's own words say most, so they come before the general texts; the offline text is
    // used when there are none.
    if (refusal.message)
        messages->showError(*refusal.message);
    else if (refusal.offline())
        messages->showError(tr_(kActionNotSent));
    else
        messages->showError(tr_(kUnknownError));
}

// The timer lives in the coroutine's frame and so outlasts the suspension. It has to be started
// before the co_await, because QCoro does not wait on an inactive timer.
QCoro::Task<> realWait(std::chrono::milliseconds delay)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(delay);
    co_await timer;
}

} // namespace

OrderController::OrderController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
{
    // Filled in once here, so that checkPaymentNow can call it without testing it.
    if (!m_uses.wait)
        m_uses.wait = [](std::chrono::milliseconds delay) { return realWait(delay); };
    // The clock is read once for both ends, so the range starts out as a single moment. now() uses
    // m_uses, which the initialiser list has already set.
    m_dateStart = now();
    m_dateEnd = m_dateStart;
    setInstance(this);
}

OrderController::~OrderController() = default;

// Every reading of the time in this class goes through here, so a clock handed over in m_uses
// governs references, payment checks and date ranges alike.
QDateTime OrderController::now() const
{
    return m_uses.now ? m_uses.now() : QDateTime::currentDateTime();
}


// Restores what the "orders" container holds. The group orders are decoded on a worker, the single
// current order right here. Without a container nothing is restored, and changes to the group
// orders are not watched or written either.
void OrderController::onInit()
{
    if (!m_uses.orders)
        return;
    // From here on, each setGroupOrders leads to payment checks and a write. The restore assigns
    // the list without the signal and so does not set this off.
    connect(this, &OrderController::groupOrdersChanged, this, &OrderController::watchGroupOrders);
    const QByteArray groups = m_uses.orders->read(QStringLiteral("groupOrders"));
    startDetached(restoreGroupOrders(groups), QStringLiteral("orders: restoring the group orders"));
    const QByteArray current = m_uses.orders->read(QStringLiteral("order"));
    if (!current.isEmpty()) {
        try {
            const JsonDoc doc = JsonDoc::parse(current);
            // Stored JSON that is valid but not an object is passed over quietly; m_order then
            // stays as it was.
            if (doc.root().isObject())
                setOrder(Order::fromJson(doc.root()));
        } catch (const std::exception &e) {
            qWarning().noquote() << QStringLiteral("orders: stored order unreadable:") << e.what();
        }
    }
}

// Decodes the stored list away from the calling thread and takes it over if nobody has set the
// list meanwhile. m_restoreRuns counts the restores still under way: it rises before the work is
// handed out and falls once the result is back.
QCoro::Task<> OrderController::restoreGroupOrders(QByteArray stored)
{
    if (stored.isEmpty())
        co_return;
    ++m_restoreRuns;
    // Runs on another thread, so it captures the bytes and the hook by value and not `this`, which
    // may be destroyed before it ends. The result is nullopt when the bytes cannot be read and an
    // empty list when the stored array is empty. One element that throws discards the whole list.
    auto decode = [stored = std::move(stored), hold = m_uses.beforeRestore]() -> std::optional<QList<Order>> {
        if (hold)
            hold();
        try {
            const JsonDoc doc = JsonDoc::parse(stored);
            QList<Order> list;
            const JsonIn root = doc.root();
            list.reserve(root.size());
            root.forEach([&list](const JsonIn &element) { list.append(Order::fromJson(element)); });
            return list;
        } catch (const std::exception &e) {
            qWarning().noquote() << QStringLiteral("orders: stored group orders unreadable:") << e.what();
            return std::nullopt;
        }
    };
    QPointer<OrderController> self(this);
    QCoro::Task<std::optional<QList<Order>>> decoding = onWorker(std::move(decode));
    std::optional<QList<Order>> restored = co_await std::move(decoding);
    if (!self)
        co_return;
    --m_restoreRuns;
    // What the container holds already: kept without being written back.
    if (restored && m_groupOrdersUnset)
        m_groupOrders = std::move(*restored);
}

// The flag falls first: a restore still decoding will find it down and drop its older list instead
// of overwriting this one.
void OrderController::setGroupOrders(QList<Order> orders)
{
    m_groupOrdersUnset = false;
    m_groupOrders = std::move(orders);
    Q_EMIT groupOrdersChanged();
}

// Runs on each groupOrdersChanged: asks after payments of recent orders, then writes the whole
// list back to the container.
void OrderController::watchGroupOrders()
{
    // Five minutes. At 12:00:00 an order made at 11:56 is looked at, one made at exactly 11:55:00
    // is not, because the comparison below is strict.
    const QDateTime since = now().addSecs(-300);
    for (const Order &order : std::as_const(m_groupOrders)) {
        if (order.createdAt.isNone())
            continue;
        const MicroDateTime created = order.createdDate();
        // Attempt 10 is the last one checkPayment accepts, so this asks once and does not poll on.
        // As one check runs at a time, the first order that qualifies takes the turn and later
        // ones in the loop are turned away.
        if (created.isValid() && created.dateTime > since)
            checkPayment(order, 10);
    }
    // A full copy is built here, so the detached write does not depend on m_groupOrders staying
    // unchanged.
    Json list = Json::array();
    for (const Order &order : std::as_const(m_groupOrders))
        list.append(order.toJson());
    startDetached(BaseService::storeWithIsolate(std::move(list), QStringLiteral("orders"), QStringLiteral("groupOrders")),
        QStringLiteral("orders: writing the group orders"));
}

// Signals without comparing, so setting an equal order still makes the form read it again.
void OrderController::setOrder(const Order &order)
{
    m_order = order;
    Q_EMIT orderChanged();
}

// One flag shared by saving, fetching, workflow steps and cancelling; the signal goes out when it
// really turns.
void OrderController::setProcessing(bool on)
{
    if (m_processing == on)
        return;
    m_processing = on;
    Q_EMIT processingChanged();
}

// More than a display state: checkPayment refuses to start while this is on, so it must be lowered
// before a follow-up check.
void OrderController::setCheckingPayment(bool on)
{
    if (m_checkingPayment == on)
        return;
    m_checkingPayment = on;
    Q_EMIT checkingPaymentChanged();
}

// Also the guard that keeps searchShopOrdersFromServer from starting twice. loadingChanged is
// shared with the loads of the user's own orders and of the local store.
void OrderController::setLoadingShopOrders(bool on)
{
    if (m_loadingShopOrders == on)
        return;
    m_loadingShopOrders = on;
    Q_EMIT loadingChanged();
}

// Read by getOrders, where it is matched against title, phone and index text.
void OrderController::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    Q_EMIT searchTextChanged();
}

// Narrows the lines that getOrderProductIndexes gives.
void OrderController::setItemName(const QString &name)
{
    if (m_itemName == name)
        return;
    m_itemName = name;
    Q_EMIT itemNameChanged();
}

// Takes a changeable reference because writing may alter the order, which saveNow relies on when
// it copies fields back. A failure is logged and not passed on: the callers go on with the server
// or the lists even when the local copy could not be written.
void OrderController::store(Order &order)
{
    if (!m_uses.objects)
        return;
    try {
        order.toObjectBox(*m_uses.objects->store);
    } catch (const std::exception &e) {
        qWarning().noquote() << QStringLiteral("orders: storing") << order.reference << QStringLiteral("failed:")
                             << e.what();
    }
}

// ---- The current order --------------------------------------------------------

bool OrderController::referenceTaken(const QString &reference) const
{
    // Three places can hold a reference: the shared list, the form, and the local store, which may
    // know orders that are not loaded into the list.
    if (m_uses.data)
        for (const Order &order : m_uses.data->orders())
            if (order.reference == reference)
                return true;
    if (m_order.reference == reference)
        return true;
    if (m_uses.objects) {
        try {
            if (m_uses.objects->getOrder(reference))
                return true;
        } catch (const std::exception &e) {
            // A failed lookup counts as not taken. Counting it as taken would keep the loop in
            // nextReference running for as long as the store fails.
            qWarning().noquote() << QStringLiteral("orders: reference lookup failed:") << e.what();
        }
    }
    return false;
}

// Builds "O", the local date and time, and the number of orders held. The parts are not padded: on
// 5 March at 9:07:02 with four orders, the text after the year is 359724. Different days can
// therefore give the same digits, 11 January and 1 November both 111, which is one more reason for
// testing the result.
QString OrderController::nextReference() const
{
    const QDateTime at = now().toLocalTime();
    const QDate d = at.date();
    const QTime t = at.time();
    const QString stem = QStringLiteral("O") + QString::number(d.year()) + QString::number(d.month())
        + QString::number(d.day()) + QString::number(t.hour()) + QString::number(t.minute())
        + QString::number(t.second());
    qint64 count = m_uses.data ? m_uses.data->orders().size() : 0;
    // The count alone may repeat a reference already held here (a list
    // reloaded, a restart within the same second): it rises until free.
    QString reference = stem + QString::number(count);
    while (referenceTaken(reference))
        reference = stem + QString::number(++count);
    return reference;
}

// Puts the form's order aside, starts a fresh cash order for the current shop and opens the form
// on it. The result is what the form closes with, or nullopt when it closes without an order or
// cannot be waited for.
QCoro::Task<std::optional<Order>> OrderController::newOrder()
{
    // An order with lines is kept in the shared list before it is replaced; an empty one is
    // dropped.
    if (m_order.products && !m_order.products->isEmpty() && m_uses.data)
        m_uses.data->addOrder(m_order, true);
    Order next;
    next.paymentMethod = QStringLiteral("CASH");
    // Has to come before setOrder: referenceTaken also compares with m_order, so the order being
    // replaced still blocks its own reference.
    next.reference = nextReference();
    if (m_uses.shops) {
        const Shop &shop = m_uses.shops->currentShop();
        next.currencyCode = shop.currencyCode;
        next.shop = shop;
        next.shopId = shop.id;
        const bool admin = m_uses.isShopAdmin && m_uses.isShopAdmin();
        // An administrator's order belongs to no branch. getOrders shows orders with warehouse 0
        // to all staff, while others are shown to their own branch and to administrators.
        next.warehouseId = admin ? 0 : m_uses.shops->currentAdministrator().warehouseId;
    }
    setOrder(next);
    Q_EMIT changed();
    const QString shopId = QString::number(next.shopId);
    const QString route = QStringLiteral("/businesses/") + shopId + QStringLiteral("/new_order?&shop_id=") + shopId;
    auto opening = openFormRoute(route);
    std::optional<Order> result = co_await opening;
    co_return result;
}

// Opens the form through the hook from start-up and waits for its result. Without the hook it just
// navigates and returns nullopt at once, which a caller cannot tell from a form closed without
// saving.
QCoro::Task<std::optional<Order>> OrderController::openFormRoute(QString route)
{
    if (!m_uses.openForm) {
        Navigation::to(route);
        co_return std::nullopt;
    }
    auto opening = m_uses.openForm(route);
    std::optional<Order> result = co_await opening;
    co_return result;
}

// Opens the route, then waits for the next formClosed of the controller. It works on the guarded
// pointer it is given, as the controller may go away during navigation.
QCoro::Task<std::optional<Order>> OrderController::openFormAndWait(QPointer<OrderController> orders, QString route)
{
    Navigation::to(route);
    if (!orders)
        co_return std::nullopt;
    // The wait begins after the navigation, so the form has to emit formClosed later than that
    // call.
    auto closing = qCoro(orders.data(), &OrderController::formClosed);
    const std::tuple<bool, Order> closed = co_await closing;
    // The signal's first value tells whether there is an order to hand on; when false, its second
    // value is ignored.
    if (!std::get<0>(closed))
        co_return std::nullopt;
    const Order order = std::get<1>(closed);
    co_return order;
}

// Makes quantity follow the individually tracked items of each line. Returns the title of the
// first line whose stock has such items but none were chosen, or nullopt when all is well. The
// work is done on a copy of the lines, so the order stays untouched when a line is reported.
std::optional<QString> OrderController::applyTrackableCounts(Order &order)
{
    if (!order.products)
        return std::nullopt;
    QList<OrderProduct> lines = *order.products;
    for (OrderProduct &line : lines) {
        const bool stockHasAssets = line.stock && line.stock->trackables && !line.stock->trackables->isEmpty();
        const qsizetype own = line.trackables ? line.trackables->size() : 0;
        if (stockHasAssets && own == 0)
            return line.getTitle();
        // Lines without tracked items on either side keep the quantity typed in.
        if (!stockHasAssets && own == 0)
            continue;
        // Three chosen items at 2.5 each give quantity 3 and a line total of 7.5, whatever
        // quantity was there before.
        line.quantity = own;
        line.totalPrice = double(own) * line.price;
    }
    order.products = lines;
    // Must follow the assignment above, since the order's total depends on the new line totals.
    order.calculateTotal();
    return std::nullopt;
}

void OrderController::save()
{
    startDetached(saveNow(), QStringLiteral("orders: saving the order"));
}

// Stores the order, posts it, and sorts the outcome: placed, offline, not enough funds, refused,
// or an exception. In each case where the controller still lives, processing is lowered and both
// signals go out at the end.
QCoro::Task<> OrderController::saveNow()
{
    QPointer<OrderController> self(this);
    setProcessing(true);
    // Kept on this machine before anything is sent, so that nothing typed at
    // the counter is lost when the post fails.
    Order sent = m_order;
    store(sent);
    // store() may have changed `sent`. Sale order and reference are copied back so that the form's
    // order and the stored one remain the same record; saving again would otherwise work from the
    // old values.
    m_order.saleOrder = sent.saleOrder;
    if (sent.reference != m_order.reference)
        m_order.reference = sent.reference;
    MessageService *messages = messagesOf(m_uses.messages);
    try {
        const Json body = sent.toServerJson();
        auto posting = Provider::fetch<Order>(endpoints::order::postOrder, { .payload = body });
        ApiResult<Order> result = co_await posting;
        // Nothing of the controller may be touched from here on if it was destroyed while the
        // reply was awaited.
        if (!self)
            co_return;
        setProcessing(false);
        if (result.ok()) {
            // The server's version, with what it has filled in, takes the place of the typed one
            // in the store, the form and the shared list.
            Order placed = result.value();
            messages->showSuccess(tr_(QStringLiteral("Order placed")));
            store(placed);
            setOrder(placed);
            if (m_uses.data)
                m_uses.data->addOrder(placed, true);
        } else if (result.offline()) {
            // The unsent order joins the shared list, so it shows up beside the placed ones.
            if (m_uses.data)
                m_uses.data->addOrder(sent, true);
            store(sent);
            messages->showError(tr_(kOffline));
        } else if (isInsufficientFunds(result.refusal())) {
            // Tested ahead of the general refusal, whose message would not name the cause. The
            // order is kept in the shared list.
            messages->showError(QStringLiteral("Insufficient funds."));
            if (m_uses.data)
                m_uses.data->addOrder(sent, true);
        } else {
            // Any other refusal adds nothing to the list. The order stays in the form, where it
            // can be corrected, and in the local store from the write before posting.
            messages->showError(result.errorMessage());
        }
    } catch (const std::exception &e) {
        // An exception is treated like being offline as far as keeping the order goes, but it is
        // logged and not shown to the person.
        qWarning().noquote() << QStringLiteral("orders: saving") << sent.reference << QStringLiteral("failed:")
                             << e.what();
        if (!self)
            co_return;
        setProcessing(false);
        if (m_uses.data)
            m_uses.data->addOrder(sent, true);
        store(sent);
    }
    Q_EMIT orderChanged();
    Q_EMIT changed();
}

// Posts an order kept earlier once more. It works in the background: no message, no processing
// flag, and the form is left alone. A refusal or an exception changes nothing, so the kept copy
// can be sent again; an order without lines is not sent.
QCoro::Task<> OrderController::saveOld(Order order)
{
    if (!order.products || order.products->isEmpty())
        co_return;
    QPointer<OrderController> self(this);
    try {
        const Json body = order.toServerJson();
        auto posting = Provider::fetch<Order>(endpoints::order::postOrder, { .payload = body });
        ApiResult<Order> result = co_await posting;
        if (!self || !result.ok())
            co_return;
        Order placed = result.value();
        if (m_uses.data)
            m_uses.data->addOrder(placed, false);
        store(placed);
    } catch (const std::exception &e) {
        qWarning().noquote() << QStringLiteral("orders: resending") << order.reference << QStringLiteral("failed:")
                             << e.what();
    }
}

// Finds an order and makes it the form's. An empty id means the order already there. Otherwise the
// shared list is searched by reference, and the server is asked when that finds nothing or
// `refresh` is set. A refusal is shown and gives nullopt.
QCoro::Task<std::optional<Order>> OrderController::getOrder(QString orderId, bool refresh)
{
    if (orderId.isEmpty()) {
        Q_EMIT orderChanged();
        const Order copy = m_order;
        co_return copy;
    }
    if (!refresh && m_uses.data) {
        for (const Order &held : m_uses.data->orders()) {
            if (held.reference == orderId) {
                // Copied before setOrder, because a slot on orderChanged may alter the list that
                // `held` refers into.
                const Order copy = held;
                setOrder(copy);
                co_return copy;
            }
        }
    }
    QPointer<OrderController> self(this);
    setProcessing(true);
    auto fetching = Provider::fetch<Order>(endpoints::order::getOrder, { .ids = { orderId } });
    ApiResult<Order> result = co_await fetching;
    if (!self)
        co_return std::nullopt;
    setProcessing(false);
    if (!result.ok()) {
        messagesOf(m_uses.messages)->showError(result.errorMessage());
        co_return std::nullopt;
    }
    const Order fetched = result.value();
    // The fetched order enters both the shop's list and the user's own. addOrder makes it current
    // if the references match; the setOrder after it does so in any case.
    addShopOrder(fetched);
    addOrder(fetched);
    setOrder(fetched);
    co_return fetched;
}

// Gives positions in m_order.products rather than copies, so a caller can go back to the line
// itself. The positions hold until the lines change.
QList<qsizetype> OrderController::getOrderProductIndexes() const
{
    QList<qsizetype> out;
    if (!m_order.products)
        return out;
    const QString term = m_itemName.toLower();
    for (qsizetype i = 0; i < m_order.products->size(); ++i) {
        const OrderProduct &line = m_order.products->at(i);
        bool keep;
        // A line with stock matches on the whole SKU or on part of its title: "ab1" finds SKU
        // "AB1" but not "AB12", unless the title contains it. An empty term keeps all lines, as
        // any title contains the empty text.
        if (!line.stock)
            keep = line.getTitle().toLower().contains(term);
        else
            keep = line.stock->sku.toLower() == term || line.stock->getTitle().toLower().contains(term);
        if (keep)
            out.append(i);
    }
    return out;
}

QList<OrderProduct> OrderController::getOrderProducts() const
{
    QList<OrderProduct> out;
    for (const qsizetype i : getOrderProductIndexes())
        out.append(m_order.products->at(i));
    return out;
}

// Works on the user's own orders, not the shop's: replaces the first entry that is the same order,
// or appends. The form's copy is renewed when it has the same reference, so both show the same
// state.
void OrderController::addOrder(const Order &order)
{
    if (!replaceFirst(m_myOrders, order, [&order](const Order &entry) { return sameOrder(entry, order); }))
        m_myOrders.append(order);
    Q_EMIT myOrdersChanged();
    if (order.reference == m_order.reference)
        setOrder(order);
    Q_EMIT changed();
}

// The counterpart of addOrder for the shop's shared list; without a DataController just the signal
// goes out.
void OrderController::addShopOrder(const Order &order)
{
    if (m_uses.data)
        m_uses.data->addOrder(order, false);
    Q_EMIT changed();
}

// Starts a payment check if none is running, the order has a payment awaiting confirmation, and
// attempts remain. checkPaymentNow calls back here with attempt + 1, so a start at 1 asks at most
// ten times and a start at 10 once.
void OrderController::checkPayment(const Order &order, int attempt)
{
    if (m_checkingPayment || !order.paymentId || *order.paymentId <= 0 || attempt >= 11
        || order.status != OrderStatus::PaymentConfirmation)
        return;
    setCheckingPayment(true);
    Q_EMIT changed();
    startDetached(checkPaymentNow(order, attempt), QStringLiteral("orders: checking a payment"));
}

QCoro::Task<> OrderController::checkPaymentNow(Order order, int attempt)
{
    QPointer<OrderController> self(this);
    // The wait comes before the question, which also spaces repeated attempts by at least five
    // seconds.
    auto waiting = m_uses.wait(std::chrono::seconds(5));
    co_await waiting;
    if (!self)
        co_return;
    // Dereferenced without a test because checkPayment has already made sure that the id is there
    // and positive.
    const QString paymentId = QString::number(*order.paymentId);
    auto sending = Provider::send(endpoints::payment::getPayment, { .ids = { paymentId } });
    ApiReply reply = co_await sending;
    if (!self)
        co_return;
    // Lowered before the reply is judged: every return below then leaves it down, and the next
    // attempt would be turned away if it were still up.
    setCheckingPayment(false);
    MessageService *messages = messagesOf(m_uses.messages);
    // Tested before the JSON is read, as this reply is a bare word and would end quietly at the
    // object test below.
    if (reply.ok() && reply.bytes.trimmed() == kInsufficient.toLatin1()) {
        messages->showError(QStringLiteral("Insufficient funds."));
        co_return;
    }
    const JsonIn body = reply.json();
    if (!body.isObject())
        co_return;
    // An error can come inside a successful reply, so both the status and the body are looked at.
    if (!reply.ok() || body.contains("error")) {
        messages->showError(reply.errorMessage());
        co_return;
    }
    // A reply without the order paid for ends the polling without a message.
    if (!body.contains("payable"))
        co_return;
    Order payable;
    try {
        payable = Order::fromJson(body.member("payable"));
    } catch (const std::exception &e) {
        qWarning().noquote() << QStringLiteral("orders: payment reply unreadable:") << e.what();
        co_return;
    }
    setOrder(payable);
    addOrder(payable);
    // Still unconfirmed: ask again, up to the limit. Once the status has moved on, the user's data
    // is reloaded through the hook, if one was given.
    if (payable.status == OrderStatus::PaymentConfirmation) {
        checkPayment(payable, attempt + 1);
    } else {
        Q_EMIT changed();
        if (m_uses.reloadUser)
            m_uses.reloadUser();
    }
}

void OrderController::received(qint64 id, const QString &comment)
{
    startDetached(receivedNow(id, comment), QStringLiteral("orders: confirming a reception"));
}

// Tells the server that the order arrived, shows the answer in the form, then fetches the order
// afresh so that the lists get the new state too.
QCoro::Task<> OrderController::receivedNow(qint64 id, QString comment)
{
    QPointer<OrderController> self(this);
    MessageService *messages = messagesOf(m_uses.messages);
    LoaderHandle loader = messages->showLoader(true);
    Json body = Json::object();
    body.set("id", Json(id));
    body.set("comment", Json(comment));
    body.set("passcode", Json(QString()));
    auto sending = Provider::send(endpoints::order::markReceived, { .payload = body });
    ApiReply reply = co_await sending;
    // Closed before the test of `self`, so that the loader goes away even if the controller has
    // gone.
    loader.close();
    if (!self)
        co_return;
    if (!reply.ok()) {
        messages->showError(reply.errorMessage());
        co_return;
    }
    const JsonIn root = reply.json();
    // A successful status may still carry an error; it is shown when the server words it, and the
    // order is left as it was.
    if (root.isObject() && root.contains("error")) {
        if (const auto message = reply.serverMessage())
            messages->showError(*message);
        co_return;
    }
    try {
        setOrder(Order::fromJson(root));
    } catch (const std::exception &e) {
        qWarning().noquote() << QStringLiteral("orders: reception reply unreadable:") << e.what();
        messages->showError(tr_(kUnknownError));
        co_return;
    }
    messages->showSuccess(tr_(QStringLiteral("Reception confirmation saved successfully. Thanks for trusting us.")));
    // `refresh` is needed: without it getOrder would first compare this numeric id with references
    // in the shared list.
    auto again = getOrder(QString::number(id), true);
    co_await again;
}

// ---- The shop's order lists -----------------------------------------------------

void OrderController::addFilterKeys(QueryMap &query, StatusesAt emptyStatuses) const
{
    // Leaves empty filters out of the query and writes the rest as JSON text: customers 3 and 8
    // become customers=[3,8].
    const auto put = [&query](const char *key, const Json &array) {
        if (array.size() > 0)
            query.set(QString::fromLatin1(key), QString::fromUtf8(array.dump()));
    };
    put("warehouses", warehouseIds(warehouses));
    put("customers", idArray(customers));
    put("stocks", idArray(stocks));
    put("promotions", idArray(promotions));
    put("campaigns", idArray(campaigns));
    put("sources", idArray(sources));
    put("mediums", idArray(mediums));
    // These four filters send user ids, matching the userId comparison in getOrders.
    put("validators", userIds(validators));
    put("creators", userIds(creators));
    put("shippers", userIds(shippers));
    put("processors", userIds(processors));
    // Chosen statuses go in at this place for all callers. When none are chosen, `emptyStatuses`
    // decides whether "[]" is set here, after the payment methods, or not at all, in which case
    // the caller may add it.
    if (!m_statuses.isEmpty()) {
        Json list = Json::array();
        for (qint64 s : m_statuses)
            list.append(Json(s));
        put("statuses", list);
    } else if (emptyStatuses == StatusesAt::InPlace) {
        query.set(QStringLiteral("statuses"), QStringLiteral("[]"));
    }
    Json methods = Json::array();
    for (const QString &code : m_paymentMethods)
        methods.append(Json(code));
    put("payment_methods", methods);
    if (m_statuses.isEmpty() && emptyStatuses == StatusesAt::AfterPaymentMethods)
        query.set(QStringLiteral("statuses"), QStringLiteral("[]"));
}

// The part shared by the order list requests and the export address: paging, the shop under both
// of its keys, and the date range when that filter is on.
QueryMap OrderController::listQuery(const Pagination &paging, qint64 shopId) const
{
    QueryMap query;
    query.setAll(paging.toJson());
    query.set(QStringLiteral("api"), QStringLiteral("true"));
    query.set(QStringLiteral("shop"), shopId);
    query.set(QStringLiteral("shop_id"), shopId);
    if (m_filterByDate) {
        query.set(QStringLiteral("date_start"), DateText::of(m_dateStart));
        query.set(QStringLiteral("date_end"), DateText::of(m_dateEnd));
    }
    return query;
}

// Starts loading the next page of the shop's orders and returns true at once, also when nothing
// was started because the last page was had or a load is running. The outcome shows in the
// signals, not in the result.
QCoro::Task<bool> OrderController::searchShopOrdersFromServer(qint64 shopId)
{
    if (shopPagination.to == 0 || m_loadingShopOrders)
        co_return true;
    // Raised here and not in the detached part, so a second call cannot slip in before the work
    // begins.
    setLoadingShopOrders(true);
    QueryMap query = listQuery(shopPagination, shopId);
    addFilterKeys(query, StatusesAt::AfterPaymentMethods);
    QPointer<OrderController> self(this);
    // Has no captures on purpose: the closure is gone when this method returns, while the
    // coroutine's parameters live in its own frame.
    auto work = [](QPointer<OrderController> self, Json payload, qint64 shopId) -> QCoro::Task<> {
        auto fetching = Provider::fetch<Page<Order>>(endpoints::order::getOrders, { .payload = payload });
        ApiResult<Page<Order>> result = co_await fetching;
        if (!self)
            co_return;
        self->setLoadingShopOrders(false);
        if (!result.ok())
            co_return;
        const Page<Order> &page = result.value();
        // The total may come as text or as a number. This reads text, "1250.5" giving 1250.5 and
        // unreadable text 0; the test below then takes a real number directly.
        self->m_ordersTotal = page.extra.isObject() && page.extra.contains("orders_total")
            ? page.extra.value("orders_total").toText().toDouble()
            : 0;
        if (page.extra.isObject() && page.extra.value("orders_total").isNumber())
            self->m_ordersTotal = page.extra.value("orders_total").toDouble();
        Q_EMIT self->ordersTotalChanged();
        if (page.meta) {
            // The server's paging replaces ours whole, so the search term and shop id are put
            // back; the next page would otherwise be asked for with whatever the reply holds
            // there.
            const QString term = self->shopPagination.term;
            self->shopPagination = *page.meta;
            self->shopPagination.term = term;
            self->shopPagination.shopId = shopId;
        }
        if (DataController *hub = self->m_uses.data) {
            for (const Order &order : page.data)
                hub->addOrder(order, false);
            // Sorted on a copy and set back in one step, newest first. Orders with equal dates
            // keep their relative order.
            QList<Order> sorted = hub->orders();
            std::stable_sort(sorted.begin(), sorted.end(), [](const Order &a, const Order &b) {
                return a.createdDate().dateTime > b.createdDate().dateTime;
            });
            hub->orderList().reset(sorted);
        }
        Q_EMIT self->changed();
    };
    startDetached(work(self, query.toJson(), shopId), QStringLiteral("orders: loading the shop's orders"));
    co_return true;
}

// Selects from the shared list the orders that pass all filters in use; an empty filter lets
// everything through. The shared list's order is kept, and without a DataController the result is
// empty.
QList<Order> OrderController::getOrders(std::optional<qint64> shopId) const
{
    QList<Order> out;
    if (!m_uses.data)
        return out;
    const bool admin = m_uses.isShopAdmin && m_uses.isShopAdmin();
    const qint64 ownBranch = m_uses.shops ? m_uses.shops->currentAdministrator().warehouseId : 0;
    const QString whole = m_searchText.toLower();
    // An empty search text splits into one empty word, which any title contains, so it excludes
    // nothing.
    const QStringList words = whole.split(u' ');
    const auto ids = [](const auto &list) { return plainIds(list); };
    const QList<qint64> stockIds = ids(stocks), promotionIds = ids(promotions), sourceIds = ids(sources),
                        mediumIds = ids(mediums), campaignIds = ids(campaigns), customerIds = ids(customers);
    const auto users = [](const QList<Administrator> &list) {
        QList<qint64> out;
        for (const Administrator &a : list)
            out.append(a.userId);
        return out;
    };
    const QList<qint64> creatorIds = users(creators), shipperIds = users(shippers), validatorIds = users(validators),
                        processorIds = users(processors);
    QList<qint64> branchIds;
    // A warehouse without an id counts as 0 here, the value of an order that belongs to no branch.
    for (const Warehouse &w : warehouses)
        branchIds.append(w.id.value_or(0));
    // True when a line of the order has one of the wanted ids in the given member; an order
    // without lines does not match.
    const auto lineHas = [](const Order &order, auto member, const QList<qint64> &wanted) {
        if (!order.products)
            return false;
        for (const OrderProduct &line : *order.products)
            if (wanted.contains(line.*member))
                return true;
        return false;
    };
    for (const Order &order : m_uses.data->orders()) {
        if (shopId && order.shopId != *shopId)
            continue;
        // Stock is known on the lines alone. Promotion, source, medium and campaign below may sit
        // on the order or on one of its lines, and either is enough.
        if (!stockIds.isEmpty() && !lineHas(order, &OrderProduct::stockId, stockIds))
            continue;
        if (!promotionIds.isEmpty() && !promotionIds.contains(order.promotionId)
            && !lineHas(order, &OrderProduct::promotionId, promotionIds))
            continue;
        if (!sourceIds.isEmpty() && !sourceIds.contains(order.sourceId)
            && !lineHas(order, &OrderProduct::sourceId, sourceIds))
            continue;
        if (!mediumIds.isEmpty() && !mediumIds.contains(order.mediumId)
            && !lineHas(order, &OrderProduct::mediumId, mediumIds))
            continue;
        if (!campaignIds.isEmpty() && !campaignIds.contains(order.campaignId)
            && !lineHas(order, &OrderProduct::campaignId, campaignIds))
            continue;
        if (!customerIds.isEmpty() && !customerIds.contains(order.customerId))
            continue;
        if (!creatorIds.isEmpty() && !creatorIds.contains(order.creatorId))
            continue;
        if (!shipperIds.isEmpty() && !shipperIds.contains(order.shipperId))
            continue;
        if (!validatorIds.isEmpty() && !validatorIds.contains(order.validatorId))
            continue;
        if (!processorIds.isEmpty() && !processorIds.contains(order.processorId))
            continue;
        if (!m_statuses.isEmpty() && !m_statuses.contains(order.status))
            continue;
        // The order's own method may differ from how it was paid, so a payment made with a chosen
        // method also lets it pass.
        if (!m_paymentMethods.isEmpty() && !m_paymentMethods.contains(order.paymentMethod)) {
            bool paid = false;
            for (const Payment &payment : order.payments)
                paid = paid || m_paymentMethods.contains(payment.operator_);
            if (!paid)
                continue;
        }
        if (!branchIds.isEmpty() && !branchIds.contains(order.warehouseId))
            continue;
        const QString title = order.getTitle().toLower();
        // The whole text may equal the title or the phone number. Failing that, each word has to
        // occur in the title or the index text, in any order: "red 12" passes with "red" in the
        // title and "12" in the indexes.
        if (whole != title && whole != order.contactPhone.value_or(QString()).toLower()) {
            const QString indexes = order.getIndexes().toLower();
            bool all = true;
            for (const QString &word : words)
                all = all && (title.contains(word) || indexes.contains(word));
            if (!all)
                continue;
        }
        // Staff who are not administrators see their own branch's orders and those of no branch,
        // whatever the filters say.
        if (!admin && order.warehouseId != 0 && order.warehouseId != ownBranch)
            continue;
        out.append(order);
    }
    return out;
}

// The export uses the same paging, dates and filters as the list on screen, plus the download key.
QString OrderController::getOrdersUrl(qint64 shopId) const
{
    QueryMap query = listQuery(shopPagination, shopId);
    addFilterKeys(query, StatusesAt::InPlace);
    query.set(QStringLiteral("download"), QStringLiteral("1"));
    return ExportUrl::build(m_uses.serviceBase, QStringLiteral("/api/orders"), query);
}

// Unlike the order export, this starts from default paging and always has a date range: the chosen
// one, or today up to now.
QString OrderController::getOrdersProductsUrl(qint64 shopId) const
{
    QueryMap query;
    query.setAll(Pagination().toJson());
    addFilterKeys(query, StatusesAt::None);
    query.set(QStringLiteral("shop"), shopId);
    query.set(QStringLiteral("shop_id"), shopId);
    query.set(QStringLiteral("group_by"), QStringLiteral("day"));
    if (m_filterByDate) {
        query.set(QStringLiteral("date_start"), DateText::of(m_dateStart));
        query.set(QStringLiteral("date_end"), DateText::of(m_dateEnd));
    } else {
        // Read once, so start and end belong to the same day even around midnight.
        const QDateTime at = now();
        query.set(QStringLiteral("date_start"), DateText::of(DateText::startOfDay(at)));
        query.set(QStringLiteral("date_end"), DateText::of(at));
    }
    if (m_statuses.isEmpty())
        query.set(QStringLiteral("statuses"), QStringLiteral("[]"));
    query.set(QStringLiteral("download"), QStringLiteral("1"));
    return ExportUrl::build(m_uses.serviceBase, QStringLiteral("/api/orderproducts"), query);
}

void OrderController::action(const Order &order, bool refreshOrder)
{
    startDetached(actionNow(order, refreshOrder), QStringLiteral("orders: a workflow step"));
}

// Posts the order's next workflow step and spreads the server's version. After a refusal nothing
// is stored, but the signals still go out so that views can settle.
QCoro::Task<> OrderController::actionNow(Order order, bool refreshOrder)
{
    MessageService *messages = messagesOf(m_uses.messages);
    // An order the server does not know, or one with no next step, has no
    // address to post to.
    if (!order.id || !order.hasAction()) {
        messages->showError(tr_(kUnknownError));
        co_return;
    }
    QPointer<OrderController> self(this);
    LoaderHandle loader = messages->showLoader(true);
    setProcessing(true);
    // The record's path already ends in the order's id.
    const QString path = order.getActionUrl();
    auto posting = OrderProvider::instance().postAction<Order>(path);
    ApiResult<Order> result = co_await posting;
    loader.close();
    if (!self)
        co_return;
    setProcessing(false);
    if (!result.ok()) {
        tellStepRefused(messages, result.refusal());
    } else {
        Order updated = result.value();
        if (m_uses.data)
            m_uses.data->addOrder(updated, false);
        store(updated);
        // Assigned directly because orderChanged follows below; setOrder would send it twice.
        // Without `refreshOrder` the form keeps the order it has.
        if (refreshOrder)
            m_order = updated;
    }
    Q_EMIT orderChanged();
    Q_EMIT changed();
}

// Names the order by its reference, which exists even before the server has given an id. The three
// texts are filled in together, so a percent sign in one is not taken for a place marker.
QString OrderController::shareLink(const Order &order) const
{
    const QString shop = QString::number(order.shopId);
    return QStringLiteral("https://%1/businesses/%2/orders/%3?&shop_id=%2").arg(m_uses.webHost, shop, order.reference);
}

// Prefers the server's id and falls back on the reference for an order not yet sent.
QString OrderController::viewLink(const Order &order) const
{
    const QString key = order.id ? QString::number(*order.id) : order.reference;
    return QStringLiteral("https://%1/businesses/%2/orders/%3").arg(m_uses.webHost, QString::number(order.shopId), key);
}

void OrderController::edit(const Order &order)
{
    startDetached(editNow(order), QStringLiteral("orders: editing an order"));
}

// Makes the order current, opens the form on it and waits. A saved result goes to the shared list;
// a form closed without saving changes nothing there.
QCoro::Task<> OrderController::editNow(Order order)
{
    setOrder(order);
    Q_EMIT changed();
    const QString shopId = QString::number(order.shopId);
    // An order the server does not know yet is found by its reference.
    const QString key = order.id ? QString::number(*order.id) : order.reference;
    const QString route = QStringLiteral("/businesses/%1/edit_order/%2?&shop_id=%1").arg(shopId, key);
    // Without the hook there is no result to wait for, so the form is opened and the method ends.
    if (!m_uses.openForm) {
        Navigation::to(route);
        co_return;
    }
    QPointer<OrderController> self(this);
    auto opening = m_uses.openForm(route);
    const std::optional<Order> saved = co_await opening;
    if (!self || !saved)
        co_return;
    if (m_uses.data)
        m_uses.data->addOrder(*saved, false);
    Q_EMIT orderChanged();
    Q_EMIT changed();
}

void OrderController::cancel(const Order &order)
{
    startDetached(cancelNow(order), QStringLiteral("orders: cancelling an order"));
}

// Removes an order that exists on this machine alone: its record, its lines and its entry in the
// shared list, found by reference because there is no server id.
void OrderController::forgetLocalOrder(const Order &order)
{
    if (m_uses.objects) {
        startDetached(m_uses.objects->deleteOrder(order.reference), QStringLiteral("orders: deleting a local order"));
        for (const OrderProduct &line : order.products.value_or(QList<OrderProduct> {})) {
            // A stored line has to be looked up by what identifies it, with a missing warehouse
            // taken as 0, since the line in hand may not know its stored id.
            const auto held = m_uses.objects->getOrderProduct(
                order.reference, line.type, line.typeId, line.stockId, line.warehouseId.value_or(0));
            if (held && held->id)
                m_uses.objects->orderProductBox.remove(*held->id);
        }
    }
    if (m_uses.data)
        m_uses.data->orderList().removeIf([&order](const Order &held) { return held.reference == order.reference; });
    Q_EMIT changed();
}

// An order without a server id, or with id 0, is simply forgotten locally, with no request and no
// message. Any other is cancelled on the server first, and local copies change after it agrees.
QCoro::Task<> OrderController::cancelNow(Order order)
{
    if (!order.id || *order.id == 0) {
        forgetLocalOrder(order);
        co_return;
    }
    MessageService *messages = messagesOf(m_uses.messages);
    QPointer<OrderController> self(this);
    LoaderHandle loader = messages->showLoader(true);
    setProcessing(true);
    Q_EMIT changed();
    const QString path = QStringLiteral("/order/action/cancel/%1").arg(*order.id);
    auto posting = OrderProvider::instance().postAction<Order>(path);
    ApiResult<Order> result = co_await posting;
    loader.close();
    if (!self)
        co_return;
    setProcessing(false);
    if (!result.ok()) {
        tellStepRefused(messages, result.refusal());
    } else {
        Order cancelled = result.value();
        // The cancelled order may not be the one in the form, which is replaced just when both ids
        // are present and equal.
        if (m_order.id && cancelled.id && *m_order.id == *cancelled.id)
            m_order = cancelled;
        if (m_uses.data)
            m_uses.data->addOrder(cancelled, false);
        store(cancelled);
    }
    Q_EMIT orderChanged();
    Q_EMIT changed();
}

// Loads one page for a list and returns it as a map with "orders" and "pagination", plus "to" = 0
// when there was nothing left to load. Unlike searchShopOrdersFromServer it does not merge the
// orders into the shared list. When offline, the page comes from the local store.
QCoro::Task<QVariantMap> OrderController::loadData(Pagination paging)
{
    if (m_uses.data && m_uses.data->isOffline()) {
        auto local = loadLocalData(paging);
        QVariantMap result = co_await local;
        co_return result;
    }
    if (paging.to == 0) {
        QVariantMap done { { QStringLiteral("orders"), QVariant::fromValue(QList<Order>()) },
            { QStringLiteral("to"), 0 }, { QStringLiteral("pagination"), QVariant::fromValue(paging) } };
        co_return done;
    }
    QueryMap query = listQuery(paging, paging.shopId);
    addFilterKeys(query, StatusesAt::AfterPaymentMethods);
    QPointer<OrderController> self(this);
    const Json payload = query.toJson();
    auto fetching = Provider::fetch<Page<Order>>(endpoints::order::getOrders, { .payload = payload });
    ApiResult<Page<Order>> result = co_await fetching;
    if (self)
        setLoadingShopOrders(false);
    QVariantMap page { { QStringLiteral("orders"), QVariant::fromValue(QList<Order>()) },
        { QStringLiteral("pagination"), QVariant::fromValue(paging) } };
    if (!result.ok()) {
        // A reply that cannot be read is thrown to the awaiting caller. Other refusals give an
        // empty page with the paging unchanged, so the same page can be asked for again.
        if (result.refusal().unreadable)
            throw std::runtime_error("the order page could not be read");
        co_return page;
    }
    const Page<Order> &body = result.value();
    if (self) {
        const Json total = body.extra.isObject() ? body.extra.value("orders_total") : Json();
        m_ordersTotal = total.isNumber() ? total.toDouble() : total.toText().toDouble();
        Q_EMIT ordersTotalChanged();
    }
    // Without paging in the reply the requested one is kept. Term and shop id are ours in either
    // case, so that the next request stays within the same search.
    Pagination next = body.meta.value_or(paging);
    next.term = paging.term;
    next.shopId = paging.shopId;
    page[QStringLiteral("orders")] = QVariant::fromValue(body.data);
    page[QStringLiteral("pagination")] = QVariant::fromValue(next);
    co_return page;
}

// The offline counterpart of loadData, with the same keys in its map. The orders are read through
// the DataController, whose list then supplies the result.
QCoro::Task<QVariantMap> OrderController::loadLocalData(Pagination paging)
{
    QVariantMap page { { QStringLiteral("orders"), QVariant::fromValue(QList<Order>()) },
        { QStringLiteral("pagination"), QVariant::fromValue(paging) } };
    if (paging.to == 0) {
        page[QStringLiteral("to")] = 0;
        co_return page;
    }
    if (!m_uses.data)
        co_return page;
    QPointer<OrderController> self(this);
    m_loadingLocalOrders = true;
    Q_EMIT loadingChanged();
    objectbox::OrderFilter filter;
    filter.shopId = paging.shopId;
    if (m_filterByDate) {
        filter.startDate = m_dateStart;
        filter.endDate = m_dateEnd;
    }
    for (const Warehouse &w : warehouses)
        filter.warehouses.append(w.id.value_or(0));
    filter.statuses = m_statuses;
    filter.paymentMethods = m_paymentMethods;
    filter.customers = plainIds(customers);
    filter.promotions = plainIds(promotions);
    // The local store is filtered by record ids, whereas the server query sends user ids for the
    // same four lists.
    filter.creators = ownIds(creators);
    filter.validators = ownIds(validators);
    filter.processors = ownIds(processors);
    filter.shippers = ownIds(shippers);
    DataController *hub = m_uses.data;
    std::optional<Pagination> next;
    try {
        auto counting = hub->loadOrdersCount(paging.shopId, paging, filter);
        // Counted before loading, because the total goes into the paging handed to loadOrders.
        const qint64 count = co_await counting;
        if (!self)
            co_return page;
        localPagination.total = count;
        paging.total = count;
        auto loading = hub->loadOrders(paging.shopId, paging, filter);
        next = co_await loading;
    } catch (...) {
        // A page that cannot be read must not leave the list waiting.
        if (self) {
            m_loadingLocalOrders = false;
            Q_EMIT loadingChanged();
        }
        // Passed on after the flag is lowered, so the caller still learns of the failure.
        throw;
    }
    if (!self)
        co_return page;
    m_loadingLocalOrders = false;
    Q_EMIT loadingChanged();
    if (next) {
        // The store's pages name no page of their own: the record says which
        // page was read (the one before an empty read) and how many there
        // are, as a server page does.
        next->currentPage = next->to == 0 ? std::max<qint64>(paging.to - 1, 0) : paging.to;
        // Rounded up: 45 orders at 20 a page give (45 + 19) / 20 = 3 pages. A page size of 0 gives
        // 0 rather than a division by zero.
        next->lastPage = next->perPage > 0 ? (next->total + next->perPage - 1) / next->perPage : 0;
        page[QStringLiteral("orders")] = QVariant::fromValue(hub->orders());
        page[QStringLiteral("pagination")] = QVariant::fromValue(*next);
    }
    co_return page;
}

// Loads the next page of the user's own orders, without shop or filters. True means that a page
// came, a load was already running, or the end had been reached; false means a refusal or that the
// controller is gone.
QCoro::Task<bool> OrderController::searchOrdersFromServer()
{
    // After the last page the paging starts over, but nothing is fetched in this call; the next
    // one begins from the first page.
    if (myPagination.to == 0) {
        myPagination = Pagination();
        myPagination.currentPage = 0;
        co_return true;
    }
    if (m_loadingMyOrders)
        co_return true;
    m_loadingMyOrders = true;
    Q_EMIT loadingChanged();
    QueryMap query;
    query.setAll(myPagination.toJson());
    query.set(QStringLiteral("api"), QStringLiteral("true"));
    query.set(QStringLiteral("me"), QStringLiteral("true"));
    QPointer<OrderController> self(this);
    const Json payload = query.toJson();
    auto fetching = Provider::fetch<Page<Order>>(endpoints::order::getOrders, { .payload = payload });
    ApiResult<Page<Order>> result = co_await fetching;
    if (!self)
        co_return false;
    m_loadingMyOrders = false;
    Q_EMIT loadingChanged();
    if (!result.ok())
        co_return false;
    if (result->meta)
        myPagination = *result->meta;
    // Known orders are replaced by id, so a page fetched twice makes no duplicates.
    for (const Order &order : result->data)
        upsertById(m_myOrders, order);
    // Highest id first; orders without an id count as 0 and go to the end.
    std::stable_sort(m_myOrders.begin(), m_myOrders.end(),
        [](const Order &a, const Order &b) { return a.id.value_or(0) > b.id.value_or(0); });
    Q_EMIT myOrdersChanged();
    Q_EMIT changed();
    co_return true;
}

// ---- Statistics ------------------------------------------------------------------

QList<OrderController::Chart> OrderController::tabs(bool dashboard) const
{
    // Outside the dashboard, each filter with several values gets a chart comparing them. Time
    // charts follow: four fixed periods, or a single one for the chosen date range.
    QList<Chart> charts;
    if (!dashboard) {
        const struct
        {
            qsizetype size;
            const char *label;
            const char *groupBy;
        } dimensions[] = {
            { stocks.size(), "Products", "stock" },
            { promotions.size(), "Promotions", "promotion" },
            { mediums.size(), "Networks", "medium" },
            { sources.size(), "Sources", "source" },
            { campaigns.size(), "Campaigns", "campaign" },
            { warehouses.size(), "Warehouses", "warehouse" },
            { customers.size(), "Customers", "customer" },
            { creators.size(), "Creators", "creator" },
            { validators.size(), "Validators", "validator" },
            { shippers.size(), "Shippers", "shipper" },
            { processors.size(), "Processors", "processor" },
            { m_statuses.size(), "Statuses", "status" },
            { m_paymentMethods.size(), "Payment methods", "payment_method" },
        };
        for (const auto &d : dimensions) {
            // A single chosen value leaves nothing to compare.
            if (d.size < 2)
                continue;
            const QString label = tr_(QString::fromLatin1(d.label));
            // The empty date type makes statisticsQuery fall back on the grouping, "stock" for
            // instance. That names no period, so without a date filter the chart covers all time.
            charts.append({ label, label, QString::fromLatin1(d.groupBy), QString() });
        }
    }
    if (dashboard || !m_filterByDate) {
        charts.append({ tr_(QStringLiteral("Today")), tr_(QStringLiteral("Today Orders")), QStringLiteral("hour"),
            QStringLiteral("hour") });
        charts.append({ tr_(QStringLiteral("Week")), tr_(QStringLiteral("This Week Orders")),
            QStringLiteral("day_of_week"), QStringLiteral("day_of_week") });
        charts.append({ tr_(QStringLiteral("Month")), tr_(QStringLiteral("This Month Orders")),
            QStringLiteral("day_of_month"), QStringLiteral("day_of_month") });
        charts.append({ tr_(QStringLiteral("Year")), tr_(QStringLiteral("This Year Orders")), QStringLiteral("month"),
            QStringLiteral("month") });
        return charts;
    }
    const QString text = QLocale().toString(m_dateStart.date(), QLocale::ShortFormat) + QStringLiteral(" - ")
        + QLocale().toString(m_dateEnd.date(), QLocale::ShortFormat);
    // Whole days, with the sign dropped so that swapped ends work too. A span of 47 hours counts
    // as 1 day and is grouped by hour, 8 days by day of the month, 366 days by year.
    const qint64 days = qAbs(m_dateStart.secsTo(m_dateEnd)) / 86400;
    QString groupBy = QStringLiteral("year");
    if (days <= 1)
        groupBy = QStringLiteral("hour");
    else if (days <= 7)
        groupBy = QStringLiteral("day_of_week");
    else if (days <= 31)
        groupBy = QStringLiteral("day_of_month");
    else if (days <= 365)
        groupBy = QStringLiteral("month");
    charts.append({ text, text, groupBy, QString() });
    return charts;
}

namespace {
// Each label goes with the date type that statisticsQuery turns into a starting moment.
const char *const kPeriods[][2]
    = { { "Today", "hour" }, { "Week", "day_of_week" }, { "Month", "day_of_month" }, { "Year", "month" } };
}

// For each of the four periods, one chart per dimension, headed by the period's label.
QList<QPair<QString, QList<OrderController::Chart>>> OrderController::branchTabs() const
{
    // Label, title ending and grouping. The endings begin with a space because they are joined to
    // the period's label.
    const char *const dimensions[][3] = { { "Branch", " Top Branch", "warehouse" },
        { "Promotion", " Top Promotion", "promotion" }, { "Customer", " Top Customer", "customer" },
        { "Source", " Top Source", "source" }, { "Network", " Top Network", "network" },
        { "Campaign", " Top Campaign", "campaign" } };
    QList<QPair<QString, QList<Chart>>> out;
    for (const auto &period : kPeriods) {
        const QString label = tr_(QString::fromLatin1(period[0]));
        QList<Chart> charts;
        for (const auto &d : dimensions)
            charts.append({ tr_(QString::fromLatin1(d[0])), tr_(label + QString::fromLatin1(d[1])),
                QString::fromLatin1(d[2]), QString::fromLatin1(period[1]) });
        out.append({ label, charts });
    }
    return out;
}

// One best-seller chart per period: the grouping is the same in all four, and the date type alone
// sets them apart.
QList<OrderController::Chart> OrderController::productTabs() const
{
    QList<Chart> out;
    for (const auto &period : kPeriods)
        out.append({ tr_(QString::fromLatin1(period[0])),
            tr_(QString::fromLatin1(period[0]) + QStringLiteral(" Top Product")), QStringLiteral("top_stock"),
            QString::fromLatin1(period[1]) });
    return out;
}

// Default paging, the filters, the grouping and a date range. The chosen dates win; otherwise the
// range runs from the start of the period up to now.
QueryMap OrderController::statisticsQuery(const QString &groupBy, qint64 shopId, const QString &dateType) const
{
    QueryMap query;
    query.setAll(Pagination().toJson());
    addFilterKeys(query, StatusesAt::None);
    query.set(QStringLiteral("shop"), shopId);
    query.set(QStringLiteral("shop_id"), shopId);
    query.set(QStringLiteral("group_by"), groupBy);
    if (m_filterByDate) {
        query.set(QStringLiteral("date_start"), DateText::of(m_dateStart));
        query.set(QStringLiteral("date_end"), DateText::of(m_dateEnd));
    } else {
        // The date type names the steps of the chart, and the range is the unit above: "hour"
        // covers today, "day_of_month" this month, "month" this year. Without one, the grouping is
        // read the same way.
        const QString period = dateType.isEmpty() ? groupBy : dateType;
        const QDateTime at = now();
        QDateTime start;
        if (period == u"hour" || period == u"day")
            start = DateText::startOfDay(at);
        else if (period == u"day_of_week")
            start = DateText::startOfWeek(at);
        else if (period == u"day_of_month" || period == u"week")
            start = DateText::startOfMonth(at);
        else if (period == u"month")
            start = DateText::startOfYear(at);
        // A grouping that names no period, such as "customer", leaves the start invalid and the
        // query without dates.
        if (start.isValid()) {
            query.set(QStringLiteral("date_start"), DateText::of(start));
            query.set(QStringLiteral("date_end"), DateText::of(at));
        }
    }
    if (m_statuses.isEmpty())
        query.set(QStringLiteral("statuses"), QStringLiteral("[]"));
    return query;
}

// Returns the chart's points, an empty list when no row has a positive total, and nullopt when the
// request failed or the reply could not be read.
QCoro::Task<std::optional<QList<Ordinal>>> OrderController::searchOrderProductsStatisticsFromServer(
    QString groupBy, qint64 shopId, QString dateType)
{
    const Json payload = statisticsQuery(groupBy, shopId, dateType).toJson();
    // Read before the wait; after it no member is used, so no QPointer is needed.
    const QString currency = m_uses.shops ? m_uses.shops->currentShop().currencyCode : QString();
    try {
        auto sending = Provider::send(endpoints::order::getOrderProducts, { .payload = payload });
        ApiReply reply = co_await sending;
        if (!reply.ok())
            co_return std::nullopt;
        const JsonIn rows = reply.json();
        QList<Ordinal> points;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const JsonIn row = rows.at(i);
            const double total = row.decimal("total");
            // Written as a negation so that a total that is not a number is skipped along with
            // zero and negative ones.
            if (!(total > 0))
                continue;
            Ordinal point;
            point.label = Ordinal::getLabel(groupBy, row.member("label"));
            point.title = Ordinal::getLabel(groupBy, row.member("title"));
            point.total = total;
            point.formattedLabel = point.title + QStringLiteral(" - ") + formatPrice(currency, total);
            point.count = row.whole("count");
            points.append(point);
        }
        co_return points;
    } catch (const std::exception &e) {
        qWarning().noquote() << QStringLiteral("orders: statistics failed:") << e.what();
        co_return std::nullopt;
    }
}
