/*
 * Carries the counter's current order, m_order, through its life: restored at start, given a
 * reference, posted, moved along its workflow, cancelled. The public calls mostly start a detached
 * coroutine that asks the server, then puts the answer into m_order, the shop's list and the local
 * database, and announces it. After a wait such a coroutine checks a QPointer to this object
 * before touching members, since the object may be gone by then. The flags m_saving and
 * m_checkingPayment keep a second post or a second payment check from running beside the first.
 */
#include "features/orders/controllers/CounterOrder.h"

#include "controllers/DataController.h"
#include "controllers/data/ImportOutbox.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/TillTag.h"
#include "core/Required.h"
#include "core/Worker.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/ObjectBox.h"
#include "features/cart/providers/CartEndpoints.h"
#include "features/orders/controllers/OrderLists.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "platform/TimerWait.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/OrderProvider.h"
#include "services/BaseService.h"

#include <QCoro/QCoroTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

#include <exception>

namespace {

const QString kCounterUnknownError = QStringLiteral("An unknown error occurred. Please try again.");
const QString kOffline = QStringLiteral("No internet access. You order will be saved once you are online.");
const QString kActionNotSent = QStringLiteral("No internet access. The order was not changed.");
const QString kInsufficient = QStringLiteral("INSUFFICIENT_FUNDS");

// The server reports missing funds as plain text under a success status, so neither the status nor
// a JSON error tells it. Status 200 with "INSUFFICIENT_FUNDS" and a line break matches, because
// the bytes are trimmed; the same text under 402 does not.
bool isInsufficientFunds(const ApiRefusal &refusal)
{
    return refusal.status && *refusal.status >= 200 && *refusal.status <= 299
        && refusal.bytes.trimmed() == kInsufficient.toLatin1();
}

// A workflow step the server refused, or one that never reached it: nothing
// was changed, and the person is told so.
void tellStepRefused(MessageService *messages, const ApiRefusal &refusal)
{
    if (refusal.message)
        messages->showError(*refusal.message);
    else if (refusal.offline())
        messages->showError(tr_(kActionNotSent));
    else
        messages->showError(tr_(kCounterUnknownError));
}

} // namespace

// The message service is a must. Most other dependencies may be absent and are tested where they
// are used, as is m_lists; a missing wait falls back to a real timer.
CounterOrder::CounterOrder(OrderDependencies uses, OrderLists *lists, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
    , m_lists(lists)
{
    required(m_uses.messages, "OrderController::messages");
    if (!m_uses.wait)
        m_uses.wait = timerWait;
}

// Without the orders container nothing is restored, and the group orders are neither watched nor
// written. The current order is parsed here at once, while the group orders are decoded on a
// worker. A stored order that can't be read is logged and m_order stays as it was.
void CounterOrder::onInit()
{
    if (!m_uses.orders)
        return;
    connect(this, &CounterOrder::groupOrdersChanged, this, &CounterOrder::watchGroupOrders);
    const QByteArray groups = m_uses.orders->read(QStringLiteral("groupOrders"));
    startDetached(restoreGroupOrders(groups), QStringLiteral("orders: restoring the group orders"));
    const QByteArray current = m_uses.orders->read(QStringLiteral("order"));
    if (!current.isEmpty()) {
        try {
            const JsonDoc doc = JsonDoc::parse(current);
            if (doc.root().isObject())
                setOrder(Order::fromJson(doc.root()));
        } catch (const std::exception &e) {
            qCWarning(lcControllers).noquote()
                << QStringLiteral("orders: stored order unreadable:") << e.what();
        }
    }
}

// Decodes the stored list on a worker and takes it over back here. The lambda owns its bytes and
// its hook, so it needs nothing of this object while it runs. A single unreadable element fails
// the whole list, and nothing is restored then.
QCoro::Task<> CounterOrder::restoreGroupOrders(QByteArray stored)
{
    if (stored.isEmpty())
        co_return;
    ++m_restoreRuns;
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
            qCWarning(lcControllers).noquote()
                << QStringLiteral("orders: stored group orders unreadable:") << e.what();
            return std::nullopt;
        }
    };
    QPointer<CounterOrder> self(this);
    QCoro::Task<std::optional<QList<Order>>> decoding = onWorker(std::move(decode));
    std::optional<QList<Order>> restored = co_await std::move(decoding);
    if (!self)
        co_return;
    --m_restoreRuns;
    // What the container holds already: kept without being written back.
    if (restored && m_groupOrdersUnset)
        m_groupOrders = std::move(*restored);
}

// The flag falls before the list is set, so a restore still decoding finds it down and drops its
// older list instead of overwriting this one.
void CounterOrder::setGroupOrders(QList<Order> orders)
{
    m_groupOrdersUnset = false;
    m_groupOrders = std::move(orders);
    Q_EMIT groupOrdersChanged();
}

// Runs on each groupOrdersChanged: looks for recent orders whose payment is still open, then
// writes the whole list back to the container that onInit reads.
void CounterOrder::watchGroupOrders()
{
    const QDateTime since = m_uses.currentTime().addSecs(-300);
    for (const Order &order : std::as_const(m_groupOrders)) {
        if (order.createdAt.isNone())
            continue;
        const MicroDateTime created = order.createdDate();
        // An order made within the last 300 seconds qualifies. Attempt 10 means a single question:
        // if the payment is still open, the next call comes with 11, which checkPayment refuses.
        if (created.isValid() && created.dateTime > since)
            checkPayment(order, 10);
    }
    Json list = Json::array();
    for (const Order &order : std::as_const(m_groupOrders))
        list.append(order.toJson());
    startDetached(BaseService::storeWithIsolate(
                      std::move(list), QStringLiteral("orders"), QStringLiteral("groupOrders")),
        QStringLiteral("orders: writing the group orders"));
}

// Announces orderChanged alone. Code that assigns m_order directly has to call announceWhole
// afterwards, or listeners keep showing the old order.
void CounterOrder::setOrder(const Order &order)
{
    m_order = order;
    Q_EMIT orderChanged();
}

// Sends orderChanged and then changed. m_changedFollows is up during the first signal, so a
// listener can tell that the second is coming; the inner scope puts the flag back before changed
// goes out.
void CounterOrder::announceWhole()
{
    {
        const QScopedValueRollback following(m_changedFollows, true);
        Q_EMIT orderChanged();
    }
    Q_EMIT changed();
}

void CounterOrder::setProcessing(bool on)
{
    if (m_processing == on)
        return;
    m_processing = on;
    Q_EMIT processingChanged();
}

void CounterOrder::setCheckingPayment(bool on)
{
    if (m_checkingPayment == on)
        return;
    m_checkingPayment = on;
    Q_EMIT checkingPaymentChanged();
}

// The name is the search term of getOrderProductIndexes, so a new one changes which lines that
// method returns.
void CounterOrder::setItemName(const QString &name)
{
    if (itemName == name)
        return;
    itemName = name;
    Q_EMIT itemNameChanged();
}

// Takes the order by reference because storing may fill in fields, which saveNow copies back to
// m_order. A failure is logged and not passed on, so a broken local database does not stop a sale.
void CounterOrder::store(Order &order)
{
    if (!m_uses.objects)
        return;
    try {
        order.toObjectBox(*m_uses.objects->store);
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote()
            << QStringLiteral("orders: storing") << order.reference << QStringLiteral("failed:") << e.what();
    }
}

// ---- The current order --------------------------------------------------------

bool CounterOrder::referenceTaken(const QString &reference) const
{
    if (m_uses.data)
        for (const Order &order : m_uses.data->orders())
            if (order.reference == reference)
                return true;
    // The current order may be in neither the shop's list nor the database yet, so its reference
    // is compared on its own.
    if (m_order.reference == reference)
        return true;
    // A lookup that throws counts as not found, so nextReference still comes to an end when the
    // database can't be read.
    if (m_uses.objects) {
        try {
            if (m_uses.objects->getOrder(reference))
                return true;
        } catch (const std::exception &e) {
            qCWarning(lcControllers).noquote()
                << QStringLiteral("orders: reference lookup failed:") << e.what();
        }
    }
    return false;
}

// Builds "O", the unpadded local date and time, and a count, then adds the till's tag. On 3 March
// 2025 at 14:05:09 with 7 orders held, the part before tagging is "O20253314597"; if that
// reference is taken, the count goes to 8 and the test is made again.
QString CounterOrder::nextReference() const
{
    const QDateTime at = m_uses.currentTime().toLocalTime();
    const QDate d = at.date();
    const QTime t = at.time();
    const QString stem = QStringLiteral("O") + QString::number(d.year()) + QString::number(d.month())
        + QString::number(d.day()) + QString::number(t.hour()) + QString::number(t.minute())
        + QString::number(t.second());
    qint64 count = m_uses.data ? m_uses.data->orders().size() : 0;
    // Another till of the shop, filled by the same import, makes the same
    // stem in the same second: the till's tag tells their sales apart. The
    // count alone may repeat a reference already held here (a list
    // reloaded, a restart within the same second; the unpadded parts make
    // 12 January and 2 November alike): it rises until free.
    QString reference = taggedReference(stem + QString::number(count), m_uses.till);
    while (referenceTaken(reference))
        reference = taggedReference(stem + QString::number(++count), m_uses.till);
    return reference;
}

// Puts a current order that has lines into the shop's list, makes a blank one current and opens
// the form on it. The result is what the form hands back, or none when it was only navigated to.
QCoro::Task<std::optional<Order>> CounterOrder::newOrder()
{
    if (m_order.products && !m_order.products->isEmpty() && m_uses.data)
        m_uses.data->addOrder(m_order, true);
    Order next;
    next.paymentMethod = QStringLiteral("CASH");
    // Asked while m_order is still the previous order, so that order's reference counts as taken
    // too.
    next.reference = nextReference();
    if (m_uses.shops) {
        const Shop &shop = m_uses.shops->currentShop();
        next.currencyCode = shop.currencyCode;
        next.shop = shop;
        next.shopId = shop.id;
        const bool admin = m_uses.isShopAdmin && m_uses.isShopAdmin();
        // An admin belongs to no single branch and starts with 0, which takeLinesBranch may fill
        // from the lines when the order is saved.
        next.warehouseId = admin ? 0 : m_uses.shops->currentAdministrator().warehouseId;
    }
    m_order = next;
    announceWhole();
    const QString shopId = QString::number(next.shopId);
    const QString route
        = QStringLiteral("/businesses/") + shopId + QStringLiteral("/new_order?&shop_id=") + shopId;
    auto opening = openFormRoute(route);
    std::optional<Order> result = co_await opening;
    co_return result;
}

// Waits for the order the form returns. With no openForm set it can only navigate, and the caller
// gets none at once.
QCoro::Task<std::optional<Order>> CounterOrder::openFormRoute(QString route)
{
    if (!m_uses.openForm) {
        Navigation::to(route);
        co_return std::nullopt;
    }
    auto opening = m_uses.openForm(route);
    std::optional<Order> result = co_await opening;
    co_return result;
}

// Makes the quantity of each line with trackables follow their number: three trackables at a price
// of 20 give quantity 3 and total 60. Returns the title of the first line whose stock has
// trackables but which has none picked, or none when all is well. The work is done on a copy of
// the lines, so in the first case the order is left unchanged.
std::optional<QString> CounterOrder::applyTrackableCounts(Order &order)
{
    if (!order.products)
        return std::nullopt;
    QList<OrderProduct> lines = *order.products;
    for (OrderProduct &line : lines) {
        const bool stockHasAssets
            = line.stock && line.stock->trackables && !line.stock->trackables->isEmpty();
        const qsizetype own = line.trackables ? line.trackables->size() : 0;
        if (stockHasAssets && own == 0)
            return line.getTitle();
        // Lines without trackables on either side keep the quantity typed for them.
        if (!stockHasAssets && own == 0)
            continue;
        line.quantity = own;
        line.totalPrice = double(own) * line.price;
    }
    order.products = lines;
    order.calculateTotal();
    return std::nullopt;
}

// Gives an order without a branch the one its lines share. Lines from 4 and 4 set 4; lines from 4
// and 7, or a line with no branch, leave the order at 0. A branch already set is kept.
void CounterOrder::takeLinesBranch(Order &order)
{
    if (order.warehouseId != 0 || !order.products || order.products->isEmpty())
        return;
    const OrderProduct &first = order.products->first();
    const qint64 branch = first.warehouseId.value_or(0);
    if (branch == 0)
        return;
    for (const OrderProduct &line : *order.products)
        if (line.warehouseId.value_or(0) != branch)
            return;
    order.warehouseId = branch;
    if (first.warehouse)
        order.warehouse = first.warehouse;
    else if (first.stock && first.stock->warehouse)
        order.warehouse = first.stock->warehouse;
}

// Replaces held stocks with the ones that came back in the placed order, so that the list shows
// the figures after the sale. Stocks not held are not added. The caller must have checked
// m_uses.data.
void CounterOrder::keepSoldStocks(const Order &placed)
{
    HubList<Stock> &held = m_uses.data->stockList();
    for (const OrderProduct &line : placed.products.value_or(QList<OrderProduct>())) {
        if (!line.stock || line.stock->id <= 0)
            continue;
        const qint64 id = line.stock->id;
        const qsizetype at = held.indexWhere([id](const Stock &stock) { return stock.id == id; });
        if (at >= 0)
            held.replaceAt(at, *line.stock);
    }
}

void CounterOrder::save()
{
    // A second "Proceed" while the first post is under way would place the
    // order twice: the server gives each post a number of its own.
    if (m_saving) {
        qCWarning(lcControllers).noquote() << QStringLiteral("orders: a save of") << m_order.reference
                                           << QStringLiteral("is under way; not posted again");
        return;
    }
    startDetached(saveNow(), QStringLiteral("orders: saving the order"));
}

// Stores the order locally, posts it, and then sorts the outcome: placed, offline, short of funds,
// refused or thrown. Apart from the case where this object is gone, each outcome ends in
// announceWhole.
QCoro::Task<> CounterOrder::saveNow()
{
    QPointer<CounterOrder> self(this);
    m_saving = true;
    // Lowers m_saving on every way out, the early return and exceptions included; left up, it
    // would block each later save. processingChanged is sent again because setProcessing(false)
    // announced it while m_saving was still up.
    const auto done = qScopeGuard([self] {
        if (self) {
            self->m_saving = false;
            Q_EMIT self->processingChanged();
        }
    });
    setProcessing(true);
    // Must come before the copy below, so that the branch is part of what is stored and posted.
    takeLinesBranch(m_order);
    // Kept on this machine before anything is sent, so that nothing typed at
    // the counter is lost when the post fails.
    Order sent = m_order;
    store(sent);
    // Storing may have set these fields on the copy. Taken back into m_order, they keep the order
    // on screen and the stored one under the same reference.
    m_order.saleOrder = sent.saleOrder;
    if (sent.reference != m_order.reference)
        m_order.reference = sent.reference;
    MessageService *messages = m_uses.messages;
    try {
        const Json body = sent.toServerJson();
        auto posting = Provider::fetch<Order>(endpoints::order::postOrder, { .payload = body });
        ApiResult<Order> result = co_await posting;
        if (!self)
            co_return;
        setProcessing(false);
        // Works with the order as it was sent, since m_order may have been changed while the post
        // was under way.
        settle(sent, result.ok() ? &result.value() : nullptr);
        if (result.ok()) {
            Order placed = result.value();
            messages->showSuccess(tr_(QStringLiteral("Order placed")));
            store(placed);
            // Announced with the rest of the save, below.
            m_order = placed;
            if (m_uses.data) {
                m_uses.data->addOrder(placed, true);
                keepSoldStocks(placed);
            }
            // The shop's figures count the sale now.
            if (m_lists)
                m_lists->refreshFigures(placed.shopId);
        } else if (result.offline()) {
            // Already kept here as it was sent, before the post.
            if (m_uses.data)
                m_uses.data->addOrder(sent, true);
            messages->showError(tr_(kOffline));
        } else if (isInsufficientFunds(result.refusal())) {
            messages->showError(QStringLiteral("Insufficient funds."));
            if (m_uses.data)
                m_uses.data->addOrder(sent, true);
        } else {
            // Other refusals add nothing to the shop's list; what was stored before the post stays
            // on this machine.
            messages->showError(result.errorMessage());
        }
    } catch (const std::exception &e) {
        // Reached when building the body or handling the answer throws. The order is treated as
        // not placed: it stays in the shop's list and is stored again.
        qCWarning(lcControllers).noquote()
            << QStringLiteral("orders: saving") << sent.reference << QStringLiteral("failed:") << e.what();
        if (!self)
            co_return;
        setProcessing(false);
        settle(sent, nullptr);
        if (m_uses.data)
            m_uses.data->addOrder(sent, true);
        store(sent);
    }
    announceWhole();
}

// Tells the outbox how the post of an order went; a null placed means that it failed. The entry is
// found by the reference the order was sent under.
void CounterOrder::settle(const Order &sent, const Order *placed)
{
    if (!m_uses.outbox)
        return;
    ImportOutbox outbox(m_uses.outbox);
    const QString kind = QString::fromUtf16(outboxkind::orders);
    outbox.settle(kind, sent.reference, placed != nullptr);
    // The server may answer with another reference. Sent as A and placed as B, the order is
    // settled under A and any entry under B is cleared as well.
    if (placed && placed->reference != sent.reference)
        outbox.clear(kind, placed->reference);
}

// Posts an order kept from earlier without any message on screen and leaves m_order alone. True
// means the server took it; an order without lines is not sent and gives false.
QCoro::Task<bool> CounterOrder::saveOld(Order order)
{
    if (!order.products || order.products->isEmpty())
        co_return false;
    QPointer<CounterOrder> self(this);
    try {
        const Json body = order.toServerJson();
        auto posting = Provider::fetch<Order>(endpoints::order::postOrder, { .payload = body });
        ApiResult<Order> result = co_await posting;
        if (!self)
            co_return false;
        settle(order, result.ok() ? &result.value() : nullptr);
        if (!result.ok())
            co_return false;
        Order placed = result.value();
        if (m_uses.data)
            m_uses.data->addOrder(placed, false);
        store(placed);
        co_return true;
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << QStringLiteral("orders: resending") << order.reference
                                           << QStringLiteral("failed:") << e.what();
    }
    co_return false;
}

// An empty id gives the current order and announces it again. Otherwise the shop's list is
// searched by reference, unless refresh is set, and then the server is asked. Either way the order
// found becomes the current one; a refusal is shown and gives none.
QCoro::Task<std::optional<Order>> CounterOrder::getOrder(QString orderId, bool refresh)
{
    if (orderId.isEmpty()) {
        Q_EMIT orderChanged();
        const Order copy = m_order;
        co_return copy;
    }
    if (!refresh && m_uses.data) {
        for (const Order &held : m_uses.data->orders()) {
            if (held.reference == orderId) {
                // Copied before setOrder, whose listeners might change the list that held points
                // into.
                const Order copy = held;
                setOrder(copy);
                co_return copy;
            }
        }
    }
    QPointer<CounterOrder> self(this);
    setProcessing(true);
    auto fetching = Provider::fetch<Order>(endpoints::order::getOrder, { .ids = { orderId } });
    ApiResult<Order> result = co_await fetching;
    if (!self)
        co_return std::nullopt;
    setProcessing(false);
    if (!result.ok()) {
        m_uses.messages->showError(result.errorMessage());
        co_return std::nullopt;
    }
    const Order fetched = result.value();
    addShopOrder(fetched);
    addOrder(fetched);
    setOrder(fetched);
    co_return fetched;
}

// Returns positions in m_order.products, not in the filtered result, so a caller can use them to
// reach the line itself. An empty search term matches every title, so all lines are returned.
QList<qsizetype> CounterOrder::getOrderProductIndexes() const
{
    QList<qsizetype> out;
    if (!m_order.products)
        return out;
    const QString term = itemName.toLower();
    for (qsizetype i = 0; i < m_order.products->size(); ++i) {
        const OrderProduct &line = m_order.products->at(i);
        bool keep;
        // With a stock, its sku must equal the whole term while its title need only contain it:
        // "12" finds sku "12" but not sku "123". Neither comparison minds case.
        if (!line.stock)
            keep = line.getTitle().toLower().contains(term);
        else
            keep = line.stock->sku.toLower() == term || line.stock->getTitle().toLower().contains(term);
        if (keep)
            out.append(i);
    }
    return out;
}

QList<OrderProduct> CounterOrder::getOrderProducts() const
{
    QList<OrderProduct> out;
    for (const qsizetype i : getOrderProductIndexes())
        out.append(m_order.products->at(i));
    return out;
}

// Hands the order to the person's own list and, when it has the current order's reference, makes
// it the current one too. Otherwise the current order stays and changed alone is sent.
void CounterOrder::addOrder(const Order &order)
{
    if (m_lists)
        m_lists->keepMine(order);
    if (order.reference == m_order.reference) {
        m_order = order;
        announceWhole();
    } else {
        Q_EMIT changed();
    }
}

void CounterOrder::addShopOrder(const Order &order)
{
    if (m_uses.data)
        m_uses.data->addOrder(order, false);
    Q_EMIT changed();
}

// Starts a check if none is running, the order awaits its payment's confirmation and it has a
// positive payment id. Attempts from 11 on are refused, so a check begun at 1 asks at most ten
// times.
void CounterOrder::checkPayment(const Order &order, int attempt)
{
    if (m_checkingPayment || !order.paymentId || *order.paymentId <= 0 || attempt >= 11
        || order.status != OrderStatus::PaymentConfirmation)
        return;
    setCheckingPayment(true);
    Q_EMIT changed();
    startDetached(checkPaymentNow(order, attempt), QStringLiteral("orders: checking a payment"));
}

// Waits five seconds, asks for the payment and takes over the order inside the reply. It reads
// paymentId without a test, so it must be started through checkPayment, which has made sure of it.
QCoro::Task<> CounterOrder::checkPaymentNow(Order order, int attempt)
{
    QPointer<CounterOrder> self(this);
    auto waiting = m_uses.wait(std::chrono::seconds(5));
    co_await waiting;
    if (!self)
        co_return;
    const QString paymentId = QString::number(*order.paymentId);
    auto sending = Provider::send(endpoints::payment::getPayment, { .ids = { paymentId } });
    ApiReply reply = co_await sending;
    if (!self)
        co_return;
    // Has to fall before the next attempt below, as checkPayment refuses while the flag is up.
    setCheckingPayment(false);
    MessageService *messages = m_uses.messages;
    if (reply.ok() && reply.bytes.trimmed() == kInsufficient.toLatin1()) {
        messages->showError(QStringLiteral("Insufficient funds."));
        co_return;
    }
    const JsonIn body = reply.json();
    if (!body.isObject())
        co_return;
    if (!reply.ok() || body.contains("error")) {
        messages->showError(reply.errorMessage());
        co_return;
    }
    if (!body.contains("payable"))
        co_return;
    Order payable;
    try {
        payable = Order::fromJson(body.member("payable"));
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << QStringLiteral("orders: payment reply unreadable:") << e.what();
        co_return;
    }
    // Made current first, so addOrder finds equal references and announces the whole order.
    setOrder(payable);
    addOrder(payable);
    if (payable.status == OrderStatus::PaymentConfirmation) {
        checkPayment(payable, attempt + 1);
    } else {
        Q_EMIT changed();
        // The payment has left the waiting state, so the person's profile is loaded again.
        if (m_uses.reloadUser)
            m_uses.reloadUser();
    }
}

void CounterOrder::received(qint64 id, const QString &comment)
{
    startDetached(receivedNow(id, comment), QStringLiteral("orders: confirming a reception"));
}

// Confirms that an order has arrived, shows the order from the reply, then loads it afresh from
// the server.
QCoro::Task<> CounterOrder::receivedNow(qint64 id, QString comment)
{
    QPointer<CounterOrder> self(this);
    MessageService *messages = m_uses.messages;
    LoaderHandle loader = messages->showLoader(true);
    Json body = Json::object();
    body.set("id", Json(id));
    body.set("comment", Json(comment));
    body.set("passcode", Json(QString()));
    auto sending = Provider::send(endpoints::order::markReceived, { .payload = body });
    ApiReply reply = co_await sending;
    // Closed before the check of self, so the loader goes away even when this object is gone.
    loader.close();
    if (!self)
        co_return;
    if (!reply.ok()) {
        messages->showError(reply.errorMessage());
        co_return;
    }
    const JsonIn root = reply.json();
    if (root.isObject() && root.contains("error")) {
        if (const auto message = reply.serverMessage())
            messages->showError(*message);
        co_return;
    }
    try {
        setOrder(Order::fromJson(root));
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote()
            << QStringLiteral("orders: reception reply unreadable:") << e.what();
        messages->showError(tr_(kCounterUnknownError));
        co_return;
    }
    messages->showSuccess(
        tr_(QStringLiteral("Reception confirmation saved successfully. Thanks for trusting us.")));
    // With refresh set, getOrder passes over the copy in the shop's list, which may date from
    // before the confirmation.
    auto again = getOrder(QString::number(id), true);
    co_await again;
}

void CounterOrder::action(const Order &order, bool refreshOrder)
{
    startDetached(actionNow(order, refreshOrder), QStringLiteral("orders: a workflow step"));
}

// Posts one workflow step under a loader and gives back the updated order, or none after telling
// the person why. It stores nothing: actionNow and cancelNow decide where the result goes. With
// announce set, changed is sent before the post, so that listeners see the processing state at
// once.
QCoro::Task<std::optional<Order>> CounterOrder::postStep(QString path, bool announce)
{
    MessageService *messages = m_uses.messages;
    QPointer<CounterOrder> self(this);
    LoaderHandle loader = messages->showLoader(true);
    setProcessing(true);
    if (announce)
        Q_EMIT changed();
    auto posting = Provider::fetch<Order>(endpoints::order::postAction, { .path = std::move(path) });
    ApiResult<Order> result = co_await posting;
    loader.close();
    if (!self)
        co_return std::nullopt;
    setProcessing(false);
    if (!result.ok()) {
        tellStepRefused(messages, result.refusal());
        co_return std::nullopt;
    }
    const Order updated = result.value();
    co_return updated;
}

// Runs the next workflow step of an order and puts the answer into the shop's list and the
// database. The order is taken by value because it has to outlive the caller's during the wait.
QCoro::Task<> CounterOrder::actionNow(Order order, bool refreshOrder)
{
    // An order the server does not know, or one with no next step, has no
    // address to post to.
    if (!order.id || !order.hasAction()) {
        m_uses.messages->showError(tr_(kCounterUnknownError));
        co_return;
    }
    QPointer<CounterOrder> self(this);
    // The record's path already ends in the order's id.
    const QString path = order.getActionUrl();
    auto posting = postStep(path, false);
    std::optional<Order> updated = co_await posting;
    if (!self)
        co_return;
    if (updated) {
        if (m_uses.data)
            m_uses.data->addOrder(*updated, false);
        store(*updated);
        // Without refreshOrder the step may concern an order other than the current one, so
        // m_order is left as it is.
        if (refreshOrder)
            m_order = *updated;
    }
    // Sent after a refused step as well, so that listeners read the state again once processing
    // has ended.
    announceWhole();
}

// Names the order by its reference, so it also works for an order without a server id. The shop's
// id fills both places marked %2.
QString CounterOrder::shareLink(const Order &order) const
{
    const QString shop = QString::number(order.shopId);
    return QStringLiteral("https://%1/businesses/%2/orders/%3?&shop_id=%2")
        .arg(m_uses.webHost, shop, order.reference);
}

// Prefers the server's id and falls back to the reference: id 52 ends the link in "/orders/52".
QString CounterOrder::viewLink(const Order &order) const
{
    const QString key = order.id ? QString::number(*order.id) : order.reference;
    return QStringLiteral("https://%1/businesses/%2/orders/%3")
        .arg(m_uses.webHost, QString::number(order.shopId), key);
}

void CounterOrder::edit(const Order &order)
{
    startDetached(editNow(order), QStringLiteral("orders: editing an order"));
}

// Makes the order current before the form opens, then waits for what the form returns. Without
// openForm it only navigates, and nothing is awaited. A form closed without an order changes
// nothing further.
QCoro::Task<> CounterOrder::editNow(Order order)
{
    m_order = order;
    announceWhole();
    const QString shopId = QString::number(order.shopId);
    // An order the server does not know yet is found by its reference.
    const QString key = order.id ? QString::number(*order.id) : order.reference;
    const QString route = QStringLiteral("/businesses/%1/edit_order/%2?&shop_id=%1").arg(shopId, key);
    if (!m_uses.openForm) {
        Navigation::to(route);
        co_return;
    }
    QPointer<CounterOrder> self(this);
    auto opening = m_uses.openForm(route);
    const std::optional<Order> saved = co_await opening;
    if (!self || !saved)
        co_return;
    if (m_uses.data)
        m_uses.data->addOrder(*saved, false);
    announceWhole();
}

void CounterOrder::cancel(const Order &order)
{
    startDetached(cancelNow(order), QStringLiteral("orders: cancelling an order"));
}

// Removes an order that exists on this machine alone: its record, its lines' records and its entry
// in the shop's list. The argument must not be an element of that list, as removeIf still compares
// with it while removing; cancelNow passes a copy of its own.
void CounterOrder::forgetLocalOrder(const Order &order)
{
    if (m_uses.objects) {
        startDetached(
            m_uses.objects->deleteOrder(order.reference), QStringLiteral("orders: deleting a local order"));
        // The lines have records of their own, looked up by reference, type, stock and branch; a
        // line with no record is passed over.
        for (const OrderProduct &line : order.products.value_or(QList<OrderProduct> {})) {
            const auto held = m_uses.objects->getOrderProduct(
                order.reference, line.type, line.typeId, line.stockId, line.warehouseId.value_or(0));
            if (held && held->id)
                m_uses.objects->orderProductBox.remove(*held->id);
        }
    }
    if (m_uses.data)
        m_uses.data->orderList().removeIf(
            [&order](const Order &held) { return held.reference == order.reference; });
    Q_EMIT changed();
}

// An order without a server id, or with id 0, is dropped locally with no request. Any other is
// cancelled on the server first, and the local copies change once it has agreed.
QCoro::Task<> CounterOrder::cancelNow(Order order)
{
    if (!order.id || *order.id == 0) {
        forgetLocalOrder(order);
        co_return;
    }
    QPointer<CounterOrder> self(this);
    const QString path = QStringLiteral("/order/action/cancel/%1").arg(*order.id);
    auto posting = postStep(path, true);
    std::optional<Order> cancelled = co_await posting;
    if (!self)
        co_return;
    if (cancelled) {
        // Both ids must be present and equal, so cancelling an order from a list does not replace
        // a different one open at the counter.
        if (m_order.id && cancelled->id && *m_order.id == *cancelled->id)
            m_order = *cancelled;
        if (m_uses.data)
            m_uses.data->addOrder(*cancelled, false);
        store(*cancelled);
    }
    announceWhole();
}

#include "moc_CounterOrder.cpp"
