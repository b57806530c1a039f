/*
 * Holds the amounts of one order or delivery and turns the amount typed into a payment on the
 * server. setOrder or setDelivery fills the fields, with the kind and id that saveNow later posts
 * under. save starts saveNow detached; it checks the amount, posts it, then emits the updated
 * record or shows an error. m_busy is set while the post runs and keeps a second save out.
 */
#include "features/orders/pages/PaymentFormModel.h"
#include "core/json/JsonIn.h"

#include "core/Numbers.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "platform/ProgramServices.h"
#include "providers/OrderProvider.h"

#include <QPointer>

PaymentFormModel::PaymentFormModel(QObject *parent)
    : QObject(parent)
{
}

void PaymentFormModel::classBegin()
{
    // A server given earlier through setServer is kept. The lookup may find none, which saveNow
    // checks before it posts.
    if (!m_server)
        m_server = ProgramServices::of(this).find<OrderProvider>();
}

MessageService *PaymentFormModel::messages() const
{
    return m_messages ? m_messages : &ProgramServices::needFor<MessageService>(this);
}

double PaymentFormModel::leftToPay(const Order &order)
{
    return order.orderTotal - order.getTotalPayments();
}

void PaymentFormModel::setOrder(const Order &order)
{
    m_kind = QStringLiteral("order");
    m_id = order.id.value_or(0);
    m_amountDue = order.orderTotal;
    m_advanced = order.getTotalPayments();
    // Must come after the two amounts above, which amountLeft() subtracts: 6000 due with 2000 paid
    // offers 4000.
    m_amountToPay = amountLeft();
    m_paymentMethod = order.paymentMethod;
    m_paymentPhone = order.paymentPhone;
    m_currencyCode = order.currencyCode;
    Q_EMIT changed();
    Q_EMIT started();
}

void PaymentFormModel::setDelivery(const Delivery &delivery)
{
    m_kind = QStringLiteral("delivery");
    m_id = delivery.id.value_or(0);
    // What the receiver is to pay for a delivery.
    m_amountDue = delivery.totalAmount;
    m_advanced = delivery.getTotalPayments();
    m_amountToPay = amountLeft();
    m_paymentMethod = delivery.paymentMethod;
    // Cleared so that the phone of an order shown before is not posted with this delivery's
    // payment.
    m_paymentPhone.clear();
    m_currencyCode = delivery.currencyCode;
    Q_EMIT changed();
    Q_EMIT started();
}

void PaymentFormModel::setAmountToPay(double amount)
{
    m_amountToPay = amount;
    Q_EMIT changed();
}

void PaymentFormModel::setAmountText(const QString &text)
{
    // Read as every amount is: "inf" and "nan" are no amount.
    if (const std::optional<double> amount = decimalFromText(text))
        setAmountToPay(*amount);
}

QString PaymentFormModel::amountText() const
{
    return decimalText(m_amountToPay);
}

void PaymentFormModel::setPaymentMethod(const QString &code)
{
    m_paymentMethod = code;
    Q_EMIT changed();
}

void PaymentFormModel::setPaymentPhone(const QString &phone)
{
    m_paymentPhone = phone;
    Q_EMIT changed();
}

void PaymentFormModel::setBusy(bool on)
{
    m_busy = on;
    Q_EMIT changed();
}

void PaymentFormModel::save()
{
    if (m_busy)
        return;
    startDetached(saveNow(), QStringLiteral("payment form: saving"));
}

QCoro::Task<> PaymentFormModel::saveNow()
{
    if (m_busy)
        co_return;
    // Written as a negation so that NaN is refused too, since no comparison with NaN is true.
    if (!(m_amountToPay > 0)) {
        messages()->showError(tr_(QStringLiteral("Please enter an amount greater than 0")));
        co_return;
    }
    // Paying exactly what is left passes: with 4000 left, 4000 is accepted and 4000.5 is refused.
    if (m_amountToPay > amountLeft()) {
        messages()->showError(tr_(QStringLiteral("Please enter an amount less than or equals to @amount"),
            { { QStringLiteral("amount"), decimalText(amountLeft()) } }));
        co_return;
    }
    const QString errorText = tr_(QStringLiteral("Error adding payment"));
    if (!m_server) {
        messages()->showError(errorText);
        co_return;
    }
    // The form can be destroyed while the reply is awaited. The pointer is then null, and the
    // coroutine must end without touching a member.
    QPointer<PaymentFormModel> self(this);
    setBusy(true);
    Json body = Json::object();
    body.set("amount", Json(decimalText(m_amountToPay)));
    body.set("payment_phone", Json(m_paymentPhone));
    body.set("operator", Json(m_paymentMethod));
    const qint64 id = m_id;
    // The kind decides which record type the reply is read as, and so which signal carries it.
    if (m_kind == u"delivery") {
        auto posting = m_server->postPayment<Delivery>(id, body);
        ApiResult<Delivery> result = co_await posting;
        if (!self)
            co_return;
        // Busy ends before the result is told, so a handler of the signal may start another save.
        setBusy(false);
        if (result.ok())
            Q_EMIT deliverySaved(result.value());
        else
            messages()->showError(result.refusal().unreadable ? unreadableReplyText()
                                                              : result.refusal().message.value_or(errorText));
        co_return;
    }
    auto posting = m_server->postPayment<Order>(id, body);
    ApiResult<Order> result = co_await posting;
    if (!self)
        co_return;
    setBusy(false);
    if (result.ok())
        Q_EMIT orderSaved(result.value());
    else
        messages()->showError(result.refusal().unreadable ? unreadableReplyText()
                                                          : result.refusal().message.value_or(errorText));
}

#include "moc_PaymentFormModel.cpp"
