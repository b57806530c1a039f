/*
 * Backs one delivery card: it holds a copy of the record and works out the card's prices, logos,
 * info rows and buttons from it at each call. setRecord() replaces the copy and emits changed().
 * Saved payments and finished edits are passed on to the hub, which classBegin() looks up together
 * with the deliveries controller. Either can be missing, and the step that needs it is then
 * skipped.
 */
#include "features/deliveries/pages/widgets/DeliveryCardModel.h"

#include "controllers/CardInfoRow.h"
#include "controllers/DataController.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/orders/pages/OrderRows.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"
#include "models/stocks/Stock.h"
#include "platform/ProgramServices.h"
#include "utils/Permissions.h"
#include "utils/RecordRoutes.h"

#include <QPointer>

DeliveryCardModel::DeliveryCardModel(QObject *parent)
    : QObject(parent)
{
}

void DeliveryCardModel::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_hub = services.find<DataController>();
    m_deliveries = services.find<DeliveryController>();
}

void DeliveryCardModel::setRecord(const Delivery &record)
{
    m_record = record;
    Q_EMIT changed();
}

QString DeliveryCardModel::price(double amount) const
{
    return formatPrice(m_record.currencyCode, amount);
}

// With exactly one payment only that payment's logo is shown. Otherwise the method's logo, if
// there is a method, comes first and up to four payment logos follow, so six payments give five
// logos.
QStringList DeliveryCardModel::logos() const
{
    QStringList out;
    const QList<Payment> &paid = m_record.payments;
    if (!m_record.paymentMethod.isEmpty() && paid.size() != 1) {
        // The method's own logo has no cash picture; cash shows the default.
        out.append(m_record.paymentMethod == u"CASH" ? paymentLogoOf(QString())
                                                     : paymentLogoOf(m_record.paymentMethod));
    }
    for (qsizetype i = 0; i < paid.size() && i < 4; ++i)
        out.append(paymentLogoOf(paid.at(i).operator_));
    return out;
}

QVariantList DeliveryCardModel::payments() const
{
    return paymentLinesOf(m_record.payments, m_record.currencyCode, this);
}

QString DeliveryCardModel::paidText() const
{
    return price(m_record.getTotalPayments());
}

// Something must still be owed: with 60 paid of 100 the button can show, with 100 paid it does
// not.
bool DeliveryCardModel::showAddPayment() const
{
    return m_record.isAdmin() && ::can(QStringLiteral("add"), QStringLiteral("Payment"))
        && m_record.getTotalPayments() < m_record.totalAmount;
}

// A negative total appears twice, as it is and as a positive amount returned: -500 gives a total
// of -500 and 500 in cash returned.
QVariantList DeliveryCardModel::infoRows() const
{
    QVariantList out;
    const Delivery &d = m_record;
    if (d.transport > 0)
        out.append(cardrows::row(tr_("Delivery fee"), price(d.transport)));
    out.append(cardrows::row(tr_("Delivery reference"), d.reference));
    out.append(cardrows::row(tr_("Delivery total"), price(d.totalAmount)));
    if (d.totalAmount < 0)
        out.append(cardrows::row(tr_("Cash returned"), price(-d.totalAmount)));
    if (d.advanced)
        out.append(cardrows::row(tr_("Payments"), paidText()));
    cardrows::appendStaffOf(out, d);
    return out;
}

// An unsent delivery can be edited at any status, a sent one only while its status is below 2.
// Both need an admin.
bool DeliveryCardModel::showEdit() const
{
    const bool sent = m_record.id && *m_record.id > 0;
    return m_record.isAdmin() && (!sent || m_record.status < 2);
}

// The card takes the saved record even when there is no hub.
void DeliveryCardModel::paymentSaved(const Delivery &saved)
{
    if (m_hub)
        m_hub->addDelivery(saved);
    setRecord(saved);
}

// The id comes as a double and is cut to a whole number for the route; 0 or less opens nothing.
void DeliveryCardModel::openUser(double userId)
{
    if (userId > 0)
        Navigation::to(RecordRoutes::user(qint64(userId)));
}

void DeliveryCardModel::edit()
{
    DeliveryController *deliveries = m_deliveries;
    if (!deliveries)
        return;
    deliveries->setCurrentDelivery(m_record);
    // The form finds a delivery by its reference, which one never sent
    // also has.
    const QString shop = QString::number(m_record.shopId);
    const QString route = QStringLiteral("/businesses/") + shop + QStringLiteral("/edit_delivery/")
        + m_record.reference + QStringLiteral("?&shop_id=") + shop;
    // The state is passed as parameters, since the coroutine outlives this lambda. The card itself
    // is not passed, so it may be destroyed while the form is open.
    auto editing = [](QPointer<DeliveryController> deliveries, QPointer<DataController> hub,
                       QString route) -> QCoro::Task<> {
        auto waiting = DeliveryController::openFormAndWait(deliveries, route);
        const std::optional<Delivery> handed = co_await waiting;
        // A form closed without a result leaves the hub untouched. The card's own record is not
        // set here either way.
        if (handed && hub)
            hub->addDelivery(*handed);
    };
    startDetached(editing(QPointer<DeliveryController>(deliveries), m_hub, route),
        QStringLiteral("deliveries: the card's edit"));
}

#include "moc_DeliveryCardModel.cpp"
