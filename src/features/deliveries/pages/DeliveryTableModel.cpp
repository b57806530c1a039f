/*
 * Turns deliveries into the display rows of the wide table and runs the menu of each row. rowOf()
 * makes the cells and keeps the whole delivery in the row, and the menu, the share link and the
 * lines panel read it from there by row number. rowActions() offers entries by name, and
 * runAction() takes such a name back and passes the work to the controller or to navigation. The
 * controller is held by a QPointer, so it can be missing or go away; the menu is then empty and
 * actions do nothing.
 */
#include "features/deliveries/pages/DeliveryTableModel.h"

#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/DeliveryProduct.h"
#include "models/delivery/Quarter.h"
#include "models/delivery/Receiver.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Payment.h"
#include "platform/ProgramServices.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// A date the delivery holds; none when it has none (its readers fall back
// on the present moment, which the table must not show as a date).
QString deliveryTableDate(const Json &held, const QDateTime &at, const QString &language)
{
    return held.isNull() || !at.isValid() ? QString() : formatDateToShortLocale(at, language, false);
}

// The route of a delivery's form, which also shows it.
QString deliveryTableRoute(const Delivery &delivery)
{
    // Shop 7 with reference AB1 gives "/businesses/7/edit_delivery/AB1?&shop_id=7". The delivery
    // card builds the same route for its own edit, so the two have to change together.
    const QString shop = QString::number(delivery.shopId);
    return u"/businesses/"_s + shop + u"/edit_delivery/"_s + delivery.reference + u"?&shop_id="_s + shop;
}

} // namespace

QList<PagedTableModel::Column> DeliveryTableModel::columns()
{
    const auto column = &PagedTableModel::column;
    return {
        PagedTableModel::selectionColumn(),
        column("act", "Products", false, 110),
        column("receiver", "Receiver", true, 200),
        column("status", "Status", true, 150),
        column("created_at", "Created Date", true, 180),
        column("expected_delivery_at", "Delivery Date", true, 180),
        column("delivered_date", "Delivered Date", true, 180),
        column("address", "Address", true, 250),
        column("city", "City", true, 150),
        column("quarter", "Quarter", true, 150),
        column("country", "Country", true, 150),
        column("delivery_total", "Delivery Total", true, 150),
        column("payment_method", "Payment method", true, 180),
        column("warehouse", "Branch", true, 150),
    };
}

DeliveryTableModel::DeliveryTableModel(QObject *parent)
    : DeliveryTableModel(nullptr, parent)
{
}

DeliveryTableModel::DeliveryTableModel(DeliveryController *deliveries, QObject *parent)
    : WorkflowTableModel(parent)
{
    setController(deliveries);
}

// Looks for a controller only when the constructor was not handed one, so a handed one is never
// replaced here.
void DeliveryTableModel::classBegin()
{
    if (!m_controller)
        setController(ProgramServices::of(this).find<DeliveryController>());
}

// Also runs with a null controller: the default constructor installs the table that way, and
// classBegin() installs it again once it has looked one up.
void DeliveryTableModel::setController(DeliveryController *controller)
{
    m_controller = controller;
    // The selection, the products and the receiver stay in place.
    install(m_table, m_controller, columns(), &DeliveryTableModel::rowOf);
}

// Needs no model, only the delivery and a language, so the same conversion serves the pages the
// table reads and the single row replaced after an edit.
DeliveryTableRow DeliveryTableModel::rowOf(const Delivery &delivery, const QString &language)
{
    DeliveryTableRow row;
    row.delivery = delivery;
    const qsizetype lines = delivery.products ? delivery.products->size() : 0;
    // Three products read "(3)", and a delivery without a product list reads "(0)".
    row.act = { .text = u"("_s + QString::number(lines) + u")"_s, .count = int(lines) };
    // Points into the delivery instead of copying its receiver. It is null when there is none, so
    // each use below tests it first, and the place cells then stay empty.
    const Receiver *receiver = delivery.receiver ? &*delivery.receiver : nullptr;
    row.receiver = { .text = receiver ? receiver->name : QString(),
        .reference = delivery.reference,
        .photo = delivery.getPhoto(),
        .hasCustomer = receiver != nullptr };
    row.status = { .text = delivery.getStatusText(), .color = delivery.getStatusColor() };
    row.createdAt = deliveryTableDate(delivery.createdAt, delivery.createdDate(), language);
    row.expectedAt
        = deliveryTableDate(delivery.expectedDeliveryDate, delivery.expectedDeliveryAtDate(), language);
    row.deliveredAt = deliveryTableDate(delivery.deliveredDate, delivery.deliveredAtDate(), language);
    row.address = delivery.getAddress();
    row.city = receiver && receiver->city ? receiver->city->name : QString();
    row.quarter = receiver && receiver->quarter ? receiver->quarter->name : QString();
    row.country = receiver && receiver->country ? receiver->country->name : QString();
    // The table's prices carry no currency sign.
    row.total = formatPrice(QString(), delivery.totalAmount);
    row.paymentMethod = paymentMethodCell(delivery.paymentMethod, delivery.payments);
    row.warehouse = delivery.warehouse ? delivery.warehouse->code : u"-"_s;
    return row;
}

// Returns a copy, or a default Delivery for a row out of range. Callers that act on the result
// check the row themselves first.
Delivery DeliveryTableModel::rowDelivery(int row) const
{
    return row >= 0 && row < m_table.rows().size() ? m_table.rows().at(row).delivery : Delivery {};
}

void DeliveryTableModel::toggleReceiver(int row)
{
    if (!m_controller || row < 0 || row >= m_table.rowCount())
        return;
    const Delivery delivery = rowDelivery(row);
    if (!delivery.receiver)
        return;
    m_controller->pick(u"receivers"_s, QVariant::fromValue(*delivery.receiver));
    // Comes after pick(), so that the table reads with the changed filter.
    reload();
}

// Entries appear in the order they are added here. An unsent delivery can be edited and cancelled
// by a member with the "process" right whatever its status, but it has no "view" entry.
QVariantList DeliveryTableModel::rowActions(int row) const
{
    QVariantList out;
    if (!m_controller || row < 0 || row >= m_table.rowCount())
        return out;
    const Delivery delivery = rowDelivery(row);
    // A missing id and an id of 0 both count as unsent.
    const bool sent = delivery.id.value_or(0) > 0;
    // This right is needed for "edit". A sent delivery must also have a status from Pending up to,
    // but not including, Shipped.
    const bool mayUpdate = m_controller->can(u"process"_s);
    const auto entry = [&out](const QString &action, const QString &text, const QString &icon,
                           const QString &question = {}, bool accentText = false) {
        out.append(QVariant::fromValue(OrderRowAction {
            .action = action, .text = text, .icon = icon, .question = question, .accentText = accentText }));
    };
    // A step the delivery has no path for is not offered: no entry says "-".
    if (m_controller->canStep(delivery))
        entry(u"next"_s, delivery.getActionText(), u"\u2713"_s, delivery.getActionTextDescription());
    if (sent)
        entry(u"view"_s, tr_(u"View Delivery"_s), u"\U0001F441"_s);
    // A cancelled delivery takes no change.
    if (mayUpdate
        && (!sent
            || (delivery.status >= DeliveryStatus::Pending && delivery.status < DeliveryStatus::Shipped)))
        entry(u"edit"_s, tr_(u"Edit Delivery"_s), u"\u270E"_s);
    // Print and share are added for each valid row, whatever its status or the member's rights.
    entry(u"print"_s, tr_(u"Print"_s), u"\U0001F5A8"_s);
    // canCancel() decides first; an unsent delivery that it turns down can still be cancelled with
    // the "process" right alone.
    if (m_controller->canCancel(delivery) || (!sent && mayUpdate))
        entry(u"cancel"_s, tr_(u"Cancel"_s), QString(), tr_(u"Are you sure to cancel the delivery?"_s), true);
    entry(u"share"_s, tr_(u"Share Delivery"_s), u"\U0001F441"_s);
    return out;
}

// Works on its own copy of the delivery, so the action keeps its data even if the table changes
// its rows meanwhile. Names without a branch, such as "print" and "share", do nothing here.
void DeliveryTableModel::runAction(int row, const QString &action)
{
    if (!m_controller || row < 0 || row >= m_table.rowCount())
        return;
    const Delivery delivery = rowDelivery(row);
    if (action == u"next") {
        m_controller->action(delivery);
    } else if (action == u"cancel") {
        // The row stays as it is; the hub and the store follow the server.
        m_controller->cancel(delivery);
    } else if (action == u"view") {
        // The current delivery is set before the route is opened, so it is already in place when
        // the page comes up.
        m_controller->setCurrentDelivery(delivery);
        Navigation::to(deliveryTableRoute(delivery));
    } else if (action == u"edit") {
        m_controller->setCurrentDelivery(delivery);
        // The lambda captures nothing and takes all it needs as parameters, which are copied into
        // the coroutine. Captures would live in the lambda itself, which is gone when this branch
        // ends while the form is still open.
        auto edit = [](QPointer<DeliveryTableModel> self, QPointer<DeliveryController> deliveries,
                        QString route, int row) -> QCoro::Task<> {
            auto opening = DeliveryController::openFormAndWait(deliveries, route);
            const std::optional<Delivery> saved = co_await opening;
            // Without a saved delivery the row stays as it was. The table may also have been
            // destroyed while the form was open, so self is checked before m_table is used.
            if (!saved || !self)
                co_return;
            // Only this row is rebuilt; the page is not read again.
            self->m_table.replaceRow(row, rowOf(*saved, PagedTableModel::language()));
        };
        startDetached(
            edit(this, m_controller, deliveryTableRoute(delivery), row), u"deliveries: editing a delivery"_s);
    }
}

QString DeliveryTableModel::rowShareLink(int row) const
{
    return m_controller && row >= 0 && row < m_table.rowCount() ? m_controller->shareLink(rowDelivery(row))
                                                                : QString();
}

QString DeliveryTableModel::rowDate(int row) const
{
    return formatDateToLocale(rowDelivery(row).createdDate(), PagedTableModel::language());
}

// A delivery without a product list and a row out of range both give an empty list, the second
// through the default Delivery of rowDelivery().
QVariantList DeliveryTableModel::rowLines(int row) const
{
    QVariantList out;
    const Delivery delivery = rowDelivery(row);
    if (!delivery.products)
        return out;
    for (const DeliveryProduct &line : *delivery.products)
        out.append(QVariant::fromValue(line));
    return out;
}

#include "moc_DeliveryTableModel.cpp"
