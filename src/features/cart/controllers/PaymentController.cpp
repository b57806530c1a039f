/*
 * Carries a top-up from draft to credited payment and keeps the payment list beside it. The
 * setters edit m_payment, save() posts it, and a reply with status 1 starts a polling loop between
 * checkPayment and checkPaymentNow until the status changes or the attempts run out.
 * Single-payment replies pass through answerFor before they reach m_payment or m_payments; history
 * rows have their own, looser test. Changes are announced by signals, and the handlers connected
 * in onInit write the changed state to the store. Coroutines here hold a QPointer to the
 * controller and test it after a wait before touching members again.
 */
#include "features/cart/controllers/PaymentController.h"

#include "core/Required.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/cart/controllers/CartSupport.h"
#include "features/cart/providers/CartEndpoints.h"
#include "features/cart/providers/PaymentProvider.h"
#include "platform/Log.h"
#include "platform/TimerWait.h"
#include "platform/kvstore/KvContainer.h"
#include "services/BaseService.h"

#include <QDebug>
#include <QPointer>

#include <cmath>
#include <exception>

namespace {

// Turns both a reply that is not a JSON object and one that Payment::fromJson throws on into
// nullopt, so callers have a single failure to handle and no exception leaves the coroutine.
std::optional<Payment> readPayment(const ApiReply &reply)
{
    const JsonIn root = reply.json();
    if (!root.isObject())
        return std::nullopt;
    try {
        return Payment::fromJson(root);
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << QStringLiteral("payments: payment unreadable:") << e.what();
        return std::nullopt;
    }
}

// The least a top-up may be, and so the least a credited top-up can be.
constexpr double kMinimumTopUp = 500;

bool atLeastMinimum(double amount)
{
    // "nan" and "inf" read as numbers: neither is an amount, and NaN passes
    // every "below" test.
    return std::isfinite(amount) && amount >= kMinimumTopUp;
}

// A reply taken for the payment asked about (`id`, 0 for a new one): its own
// id, and an amount that can have been paid. A reply that says anything else
// answers another record, or nothing sane: none.
std::optional<Payment> answerFor(const ApiReply &reply, qint64 id)
{
    std::optional<Payment> read = readPayment(reply);
    if (!read)
        return std::nullopt;
    // Asked about payment 42, a reply with id 41 is refused. For a new payment (id 0), a reply
    // with id 17 and amount 500 passes, while id 0 or amount 499 is refused. The status is not
    // judged here; callers branch on it.
    if ((id > 0 && read->id != id) || (id <= 0 && read->id <= 0) || !atLeastMinimum(read->amount)) {
        qCWarning(lcControllers).noquote()
            << QStringLiteral("payments: a reply about payment %1 (amount %2) refused for payment %3")
                   .arg(read->id)
                   .arg(read->amount)
                   .arg(id);
        return std::nullopt;
    }
    return read;
}

} // namespace

PaymentController::PaymentController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
{
    // Tests m_uses, not the parameter, which has been moved from by now.
    required(m_uses.messages, "PaymentController::messages");
    // A caller may bring its own wait; without one the polling delay uses timerWait.
    if (!m_uses.wait)
        m_uses.wait = timerWait;
}

// Restores the stored state, then connects the handlers that write it. The members are filled
// directly, without signals, so restoring announces nothing.
void PaymentController::onInit()
{
    if (m_uses.payments) {
        // Both keys share one try. The payment is assigned before the list is read, so an
        // unreadable list still leaves the restored payment in place.
        try {
            const QByteArray current = m_uses.payments->read(QStringLiteral("payment"));
            if (!current.isEmpty()) {
                const JsonDoc doc = JsonDoc::parse(current);
                if (doc.root().isObject())
                    m_payment = Payment::fromJson(doc.root());
            }
            const QByteArray list = m_uses.payments->read(QStringLiteral("payments"));
            if (!list.isEmpty()) {
                const JsonDoc doc = JsonDoc::parse(list);
                doc.root().forEach(
                    [this](const JsonIn &element) { m_payments.append(Payment::fromJson(element)); });
            }
        } catch (const std::exception &e) {
            qCWarning(lcControllers).noquote()
                << QStringLiteral("payments: stored payments unreadable:") << e.what();
        }
    }
    // The payment is turned into JSON when the signal fires, so the detached write works on that
    // snapshot and later edits cause a write of their own.
    connect(this, &PaymentController::paymentChanged, this, [this] {
        startDetached(BaseService::storeWithIsolate(
                          m_payment.toJson(), QStringLiteral("payments"), QStringLiteral("payment")),
            QStringLiteral("payments: writing the payment"));
    });
    // The whole list is rewritten on each change, under its own key, so an emptied list is stored
    // as an empty array.
    connect(this, &PaymentController::paymentsChanged, this, [this] {
        Json list = Json::array();
        for (const Payment &payment : std::as_const(m_payments))
            list.append(payment.toJson());
        startDetached(BaseService::storeWithIsolate(
                          std::move(list), QStringLiteral("payments"), QStringLiteral("payments")),
            QStringLiteral("payments: writing the payments"));
    });
}

MessageService *PaymentController::messages() const
{
    return m_uses.messages;
}

// Takes one of the three flag members by reference. Setting a flag to the value it already has
// emits nothing, so callers may clear a flag twice without waking the bindings.
void PaymentController::setFlag(bool &flag, bool on)
{
    if (flag == on)
        return;
    flag = on;
    Q_EMIT flagsChanged();
}

void PaymentController::setPayment(Payment payment)
{
    m_payment = std::move(payment);
    Q_EMIT paymentChanged();
}

// Keeps one entry per id: a known payment is replaced where it stands, so its place in the list
// holds while polling updates its status. A new id goes to the end.
void PaymentController::addPayment(const Payment &payment)
{
    for (Payment &held : m_payments)
        if (held.id == payment.id) {
            held = payment;
            Q_EMIT paymentsChanged();
            return;
        }
    m_payments.append(payment);
    Q_EMIT paymentsChanged();
}

QVariantList PaymentController::paymentValues() const
{
    QVariantList out;
    for (const Payment &payment : m_payments)
        out.append(QVariant::fromValue(payment));
    return out;
}

// Makes the wanted payment the current one and returns it, from a fresh draft, the held list or
// the server, in that order. The id is taken by value because the coroutine's frame must own it
// across the wait.
QCoro::Task<std::optional<Payment>> PaymentController::getPayment(QString paymentId, bool refresh)
{
    QPointer<PaymentController> self(this);
    qint64 id = 0;
    // An empty text leaves id at 0 and leads to a new draft; "abc" returns nullopt with no message
    // and no request.
    if (!paymentId.isEmpty()) {
        bool isNumber = false;
        id = paymentId.toLongLong(&isNumber);
        if (!isNumber)
            co_return std::nullopt;
    }
    // A draft starts at 5000 with the current user's number, and becomes the current payment at
    // once, so the setters edit it.
    if (id <= 0) {
        Payment fresh;
        fresh.amount = 5000;
        fresh.phone = cartsupport::setNumber(m_uses.currentUser().phone);
        setPayment(fresh);
        co_return fresh;
    }
    // Without refresh a held payment answers at once, with no request and no loading flag. With
    // refresh the list is passed over and the server is asked.
    if (!refresh)
        for (const Payment &held : std::as_const(m_payments))
            if (held.id == id) {
                setPayment(held);
                co_return held;
            }
    setFlag(m_loadingPayment, true);
    auto sending
        = Provider::send(PaymentProvider::paymentRow(m_uses.signedIn()), { .ids = { QString::number(id) } });
    ApiReply reply = co_await sending;
    // The controller may have been destroyed during the wait, so this test must come before any
    // member is used.
    if (!self)
        co_return std::nullopt;
    setFlag(m_loadingPayment, false);
    const std::optional<Payment> found = reply.ok() ? answerFor(reply, id) : std::nullopt;
    if (!found) {
        messages()->showError(reply.errorMessage());
        co_return std::nullopt;
    }
    setPayment(*found);
    co_return found;
}

// m_checking is shared by sending and polling, so a second press does nothing while either is
// under way. A QCoro task runs up to its first wait when called, so saveNow raises the flag before
// save() returns.
void PaymentController::save()
{
    if (m_checking)
        return;
    startDetached(saveNow(), QStringLiteral("payments: sending a top-up"));
}

QCoro::Task<> PaymentController::saveNow()
{
    QPointer<PaymentController> self(this);
    // The page checks before it confirms; nothing unchecked is sent.
    if (const QString error = payError(); !error.isEmpty()) {
        messages()->showError(error);
        co_return;
    }
    setFlag(m_checking, true);
    LoaderHandle loader = messages()->showLoader(true);
    auto sending = Provider::send(endpoints::payment::postPayment, { .payload = m_payment.toJson() });
    ApiReply reply = co_await sending;
    // The loader is a local of the coroutine, so it is closed before the self test and does not
    // stay up if the controller has gone.
    loader.close();
    if (!self)
        co_return;
    // Must be cleared before checkPayment is called below, which returns at once while the flag is
    // up.
    setFlag(m_checking, false);
    if (!reply.ok()) {
        messages()->showError(reply.errorMessage());
        co_return;
    }
    // Tested before the reply is read as a payment, so the user gets this message and not the
    // unknown error.
    if (cartsupport::insufficientFunds(reply)) {
        messages()->showError(tr_(QStringLiteral("Insufficient funds.")));
        co_return;
    }
    const std::optional<Payment> sent = answerFor(reply, m_payment.id);
    if (!sent) {
        messages()->showError(tr_(cartsupport::kUnknownError));
        co_return;
    }
    // Added whatever its status, so an unsuccessful top-up shows in the list too.
    addPayment(*sent);
    if (sent->status > 1) {
        if (m_uses.reloadUser)
            m_uses.reloadUser();
        setPayment(*sent);
        messages()->showSuccess(tr_(QStringLiteral("Account credited successfully.")));
    } else if (sent->status == 1 && sent->id > 0) {
        // Only a pending payment is asked for again.
        setPayment(*sent);
        checkPayment(*sent, 0);
        messages()->showSuccess(
            tr_(QStringLiteral("Please confirm the payment request on your phone with number @number"),
                { { QStringLiteral("number"), sent->phone } }));
    } else {
        messages()->showError(tr_(QStringLiteral("Payment unsuccessful.")));
    }
}

// One step of the polling: attempts 0 to 10 each ask once, and attempt 11 stops without a message.
// With five seconds before each request, a payment that stays pending is followed for at least 55
// seconds.
void PaymentController::checkPayment(const Payment &payment, int attempt)
{
    if (m_checking || attempt >= 11 || payment.status != 1)
        return;
    setFlag(m_checking, true);
    Q_EMIT changed();
    startDetached(checkPaymentNow(payment, attempt), QStringLiteral("payments: checking a payment"));
}

// Waits, asks for the payment once and acts on its status: 1 polls again, 2 or more is credited,
// anything lower is unsuccessful. The payment is taken by value, as the caller's reference may not
// outlive the wait.
QCoro::Task<> PaymentController::checkPaymentNow(Payment payment, int attempt)
{
    QPointer<PaymentController> self(this);
    auto waiting = m_uses.wait(std::chrono::seconds(5));
    co_await waiting;
    if (!self)
        co_return;
    auto sending = Provider::send(
        PaymentProvider::paymentRow(m_uses.signedIn()), { .ids = { QString::number(payment.id) } });
    ApiReply reply = co_await sending;
    if (!self)
        co_return;
    // Lowered before the reply is judged, so every way out leaves save() usable and the next
    // checkPayment is let through.
    setFlag(m_checking, false);
    const JsonIn root = reply.json();
    if (!reply.ok() || (root.isObject() && root.contains(u"error"))) {
        messages()->showError(reply.errorMessage());
        co_return;
    }
    if (cartsupport::insufficientFunds(reply)) {
        messages()->showError(tr_(QStringLiteral("Insufficient funds.")));
        co_return;
    }
    const std::optional<Payment> answered = answerFor(reply, payment.id);
    if (!answered) {
        messages()->showError(tr_(cartsupport::kUnknownError));
        co_return;
    }
    addPayment(*answered);
    if (answered->status == 1) {
        checkPayment(*answered, attempt + 1);
    } else if (answered->status >= 2) {
        Q_EMIT changed();
        if (m_uses.reloadUser)
            m_uses.reloadUser();
        setPayment(*answered);
        messages()->showSuccess(tr_(QStringLiteral("Account credited successfully placed.")));
    } else {
        messages()->showError(tr_(QStringLiteral("Payment unsuccessful.")));
    }
}

// Fetches the page that pagination describes, merges its rows by id and moves pagination on. A
// failed reply ends quietly, leaving list and pagination as they were.
QCoro::Task<> PaymentController::getPaymentsFromServer()
{
    QPointer<PaymentController> self(this);
    if (m_loadingHistory)
        co_return;
    setFlag(m_loadingHistory, true);
    auto sending
        = Provider::send(PaymentProvider::historyRow(m_uses.signedIn()), { .payload = pagination.toJson() });
    ApiReply reply = co_await sending;
    if (!self)
        co_return;
    setFlag(m_loadingHistory, false);
    const JsonIn root = reply.json();
    if (!reply.ok() || !root.isObject())
        co_return;
    try {
        // The page is read in full before pagination or m_payments is touched, so one unreadable
        // row drops the page as a whole and not half of it.
        QList<Payment> page;
        root.member(u"data").forEach(
            [&page](const JsonIn &element) { page.append(Payment::fromJson(element)); });
        if (const std::optional<JsonIn> meta = root.object(u"meta"))
            pagination = pagination.following(Pagination::fromJson(*meta));
        // A looser test than answerFor: a past payment of 200 is kept, though it is below the
        // least top-up.
        for (const Payment &payment : std::as_const(page)) {
            // An amount below nothing, or not a number, was never paid or
            // credited: such a row is not shown as one.
            if (!std::isfinite(payment.amount) || payment.amount < 0) {
                qCWarning(lcControllers).noquote()
                    << QStringLiteral("payments: payment %1 with the amount %2 left out of the history")
                           .arg(payment.id)
                           .arg(payment.amount);
                continue;
            }
            addPayment(payment);
        }
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << QStringLiteral("payments: history unreadable:") << e.what();
    }
    Q_EMIT changed();
}

void PaymentController::openPayment(const QString &paymentId)
{
    m_pageState = PageLoading;
    Q_EMIT pageStateChanged();
    // The lambda takes its values as parameters, not captures: parameters are copied into the
    // coroutine's frame, while captures would vanish with the lambda when openPayment returns.
    auto open = [](QPointer<PaymentController> self, QString id) -> QCoro::Task<> {
        auto asking = self->getPayment(id);
        const std::optional<Payment> found = co_await std::move(asking);
        if (!self)
            co_return;
        // An empty id opens a draft and so ends in PageReady; PageMissing follows a text that is
        // no number or a payment the server did not give.
        self->m_pageState = found ? PageReady : PageMissing;
        Q_EMIT self->pageStateChanged();
    };
    startDetached(
        open(QPointer<PaymentController>(this), paymentId), QStringLiteral("payments: opening a payment"));
}

void PaymentController::refreshPayment(const QString &paymentId)
{
    // Drafts and payments with status 0 or less are not asked for again, nor is anything while a
    // load is running.
    if (m_loadingPayment || m_payment.status <= 0)
        return;
    auto again = [](QPointer<PaymentController> self, QString id) -> QCoro::Task<> {
        auto asking = self->getPayment(id, true);
        co_await std::move(asking);
        if (!self)
            co_return;
        self->setFlag(self->m_loadingPayment, false);
        Q_EMIT self->changed();
    };
    startDetached(again(QPointer<PaymentController>(this), paymentId),
        QStringLiteral("payments: refreshing a payment"));
}

void PaymentController::setOperator(const QString &code)
{
    m_payment.operator_ = code;
    Q_EMIT paymentChanged();
}

void PaymentController::setPhone(const QString &phone)
{
    m_payment.phone = phone;
    Q_EMIT paymentChanged();
}

// Only checks that the text is a finite number. " 750 " is stored as 750 and "nan" is refused, but
// "200" is stored and returns true; payError then reports it as too small.
bool PaymentController::setAmountText(const QString &text)
{
    bool isNumber = false;
    const double amount = text.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(amount))
        return false;
    m_payment.amount = amount;
    Q_EMIT paymentChanged();
    return true;
}

// Reports the first thing missing, in the order method, number, amount. saveNow asks it again
// before sending, so a page that skips it still cannot post an incomplete top-up.
QString PaymentController::payError() const
{
    if (m_payment.operator_.isEmpty())
        return tr_(QStringLiteral("Please select a payment method"));
    if (m_payment.phone.isEmpty())
        return tr_(QStringLiteral("Please provide a payment number"));
    if (!atLeastMinimum(m_payment.amount))
        return tr_(QStringLiteral("Sorry, you can only recharge 500F and above."));
    return {};
}

QString PaymentController::confirmText(const QString &amount) const
{
    if (m_payment.operator_ == u"QUORMONEY")
        return tr_(
            QStringLiteral("Do you want to proceed with the payment of @amount from your credit account?"),
            { { QStringLiteral("amount"), amount } });
    return cartsupport::mobileMoneyRequest(amount, m_payment.phone);
}

// Starts again from a default pagination ordered by creation. The list is emptied first, which
// also empties the stored one, and then fills from the server's reply.
void PaymentController::refreshHistory()
{
    pagination = Pagination();
    pagination.orderBy = QStringLiteral("created_at");
    m_payments.clear();
    Q_EMIT paymentsChanged();
    Q_EMIT changed();
    startDetached(getPaymentsFromServer(), QStringLiteral("payments: loading the history"));
}

// An order with payableId 12 gives "/orders/12", and with 0 the plain "/orders". The type "orders"
// ignores the id, and an unknown type gives an empty text.
QString PaymentController::routeOf(const Payment &payment)
{
    if (payment.payableType == u"App\\Models\\Group")
        return payment.payableId >= 1 ? QStringLiteral("/groups/") + QString::number(payment.payableId)
                                      : QStringLiteral("/groups");
    if (payment.payableType == u"App\\Models\\Order")
        return payment.payableId >= 1 ? QStringLiteral("/orders/") + QString::number(payment.payableId)
                                      : QStringLiteral("/orders");
    if (payment.payableType == u"orders")
        return QStringLiteral("/orders");
    return {};
}

#include "moc_PaymentController.cpp"
