/*
 * Feeds the purchases table and carries out what is chosen on its rows. Installing the controller
 * hands the table its columns and rowOf, which turns each purchase into display cells and keeps
 * the whole purchase beside them. The row methods read that kept purchase back by row number, so
 * actions, lines and supplies need no second lookup. What rowActions and supplyActions offer comes
 * back to runAction as an action name, so these names must agree. Both controllers may be null,
 * and the methods that use them check first.
 */
#include "features/purchases/pages/PurchaseTableModel.h"

#include "controllers/workflow/TablePageRows.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "features/purchases/controllers/PurchaseController.h"
#include "features/supplies/controllers/BatchController.h"
#include "models/procurement/Batch.h"
#include "models/procurement/Supplier.h"
#include "models/procurement/Warehouse.h"
#include "models/support/HeldTimes.h"
#include "platform/ProgramServices.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// A date the purchase holds; none when it has none, null or an empty text
// alike (its readers fall back on the present moment, which the table must
// not show as a date).
QString purchaseTableDate(const Json &held, const QString &language)
{
    const std::optional<QDateTime> at = storedTimeOrNone(held);
    return at ? formatDateToShortLocale(at->toLocalTime(), language, false) : QString();
}

} // namespace

QList<PagedTableModel::Column> PurchaseTableModel::columns()
{
    const auto column = &PagedTableModel::column;
    return {
        PagedTableModel::selectionColumn(),
        column("act", "Products", false, 110),
        column("supplier", "Supplier", true, 220),
        column("total_amount", "Total", true, 180),
        column("status", "Status", true, 150),
        column("supplies", "Supplies", false, 150),
        // Sorted by the keys the server orders by.
        column("created_at", "Date", true, 180),
        column("delivery_at", "Delivery Date", true, 180),
        column("warehouse", "Branch", true, 150),
    };
}

// Starts with neither controller; classBegin looks them up once QML creates the object.
PurchaseTableModel::PurchaseTableModel(QObject *parent)
    : PurchaseTableModel(nullptr, nullptr, parent)
{
}

PurchaseTableModel::PurchaseTableModel(
    PurchaseController *purchases, BatchController *batches, QObject *parent)
    : WorkflowTableModel(parent)
    , m_batches(batches)
{
    setController(purchases);
}

// QML calls this before it sets the object's properties. A controller handed to the constructor is
// kept, and only one still missing is looked up in the services.
void PurchaseTableModel::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    if (!m_controller)
        setController(services.find<PurchaseController>());
    if (!m_batches)
        m_batches = services.find<BatchController>();
}

void PurchaseTableModel::setController(PurchaseController *controller)
{
    m_controller = controller;
    // The selection, the products and the supplier stay in place.
    install(m_table, m_controller, columns(), &PurchaseTableModel::rowOf);
}

// Uses nothing of the model itself, so the table can call it for its rows and runAction can call
// it for one edited purchase.
PurchaseTableRow PurchaseTableModel::rowOf(const Purchase &purchase, const QString &language)
{
    PurchaseTableRow row;
    row.purchase = purchase;
    // A purchase without a product list counts as zero lines: three lines give the text "(3)" and
    // the count 3, no list gives "(0)" and 0. Supplies below follow the same rule.
    const qsizetype lines = purchase.products ? purchase.products->size() : 0;
    row.act = { .text = u"("_s + QString::number(lines) + u")"_s, .count = int(lines) };
    row.supplier = { .text = purchase.getTitle(),
        .reference = purchase.reference,
        .photo = purchase.getPhoto(),
        .hasCustomer = bool(purchase.supplier) };
    row.status = { .text = purchase.getStatusText(), .color = purchase.getStatusColor() };
    const qsizetype supplies = purchase.batches ? purchase.batches->size() : 0;
    row.supplies = { .text = u"("_s + QString::number(supplies) + u")"_s, .count = int(supplies) };
    row.purchaseDate = purchaseTableDate(purchase.purchaseDate, language);
    row.deliveryDate = purchaseTableDate(purchase.deliveryDate, language);
    row.total = formatPrice(QString(), purchase.totalAmount);
    row.warehouse = purchase.warehouse ? purchase.warehouse->code : u"-"_s;
    return row;
}

// A row outside the table gives an empty purchase, which is why rowLines and rowSupplies can do
// without a range check and simply return empty lists.
Purchase PurchaseTableModel::rowPurchase(int row) const
{
    return row >= 0 && row < m_table.rows().size() ? m_table.rows().at(row).purchase : Purchase {};
}

void PurchaseTableModel::toggleSupplier(int row)
{
    if (!m_controller || row < 0 || row >= m_table.rowCount())
        return;
    // A purchase without a supplier leaves the filter alone and causes no reload.
    const Purchase purchase = rowPurchase(row);
    if (!purchase.supplier)
        return;
    m_controller->pick(u"suppliers"_s, QVariant::fromValue(*purchase.supplier));
    reload();
}

QVariantList PurchaseTableModel::rowActions(int row) const
{
    QVariantList out;
    if (!m_controller || row < 0 || row >= m_table.rowCount())
        return out;
    const Purchase purchase = rowPurchase(row);
    // The question and the accent are optional; here the next step and the cancel pass a question
    // along, and only the cancel is accented.
    const auto entry = [&out](const QString &action, const QString &text, const QString &icon,
                           const QString &question = {}, bool accentText = false) {
        out.append(QVariant::fromValue(OrderRowAction {
            .action = action, .text = text, .icon = icon, .question = question, .accentText = accentText }));
    };
    // No entry says "-": a step is offered only when it has a name and a path.
    if (m_controller->canStep(purchase))
        entry(u"next"_s, purchase.getActionText(), u"\u2713"_s, purchase.getActionTextDescription());
    entry(u"view"_s, tr_(u"View Purchase"_s), u"\U0001F441"_s);
    if (m_controller->canEdit(purchase))
        entry(u"edit"_s, tr_(u"Edit Purchase"_s), u"\u270E"_s);
    if (canAddSupply(purchase))
        entry(u"newSupply"_s, tr_(u"New Supply"_s), u"\U0001F69A"_s);
    if (m_controller->canCancel(purchase))
        entry(u"cancel"_s, tr_(u"Cancel"_s), QString(), tr_(u"Are you sure to cancel the purchase?"_s), true);
    // Sharing needs a server id, so a purchase known only by its reference gets no such entry. The
    // link itself comes from rowShareLink, as runAction has no branch for "share".
    if (purchase.id)
        entry(u"share"_s, tr_(u"Share Purchase"_s), u"\U0001F441"_s);
    return out;
}

void PurchaseTableModel::runAction(int row, const QString &action)
{
    if (!m_controller || row < 0 || row >= m_table.rowCount())
        return;
    // This is a copy, so it stays valid even if a call below changes the table's rows. An action
    // name that matches no branch does nothing.
    const Purchase purchase = rowPurchase(row);
    if (action == u"next") {
        m_controller->action(purchase);
    } else if (action == u"cancel") {
        m_controller->cancel(purchase);
    } else if (action == u"newSupply") {
        // Asked again here because the action name alone proves nothing; the check also ensures
        // m_batches is not null before it is used.
        if (canAddSupply(purchase))
            m_batches->newSupplyFrom(purchase);
    } else if (action == u"view") {
        // The purchase becomes current before the page opens, so the controller already holds it
        // when the page reads it.
        m_controller->setPurchase(purchase);
        Navigation::to(m_controller->pageRoute(purchase));
    } else if (action == u"edit") {
        m_controller->setPurchase(purchase);
        // The coroutine outlives this call and the lambda object, so everything it needs is passed
        // as parameters, which live in its own frame; captures would be gone after the first
        // suspension. The QPointer turns null if the model is destroyed while the form is open.
        auto edit = [](QPointer<PurchaseTableModel> self, QPointer<PurchaseController> purchases,
                        QString route, int row) -> QCoro::Task<> {
            auto opening = PurchaseController::openFormAndWait(purchases, route);
            const std::optional<Purchase> saved = co_await opening;
            // A form closed without handing back a purchase leaves the row as it was.
            if (!saved || !self)
                co_return;
            // Only the edited row is rebuilt, without reloading the list.
            self->m_table.replaceRow(row, rowOf(*saved, PagedTableModel::language()));
        };
        startDetached(edit(this, m_controller, m_controller->formRoute(purchase), row),
            u"purchases: editing a purchase"_s);
    }
}

QString PurchaseTableModel::rowShareLink(int row) const
{
    return m_controller && row >= 0 && row < m_table.rowCount() ? m_controller->shareLink(rowPurchase(row))
                                                                : QString();
}

QVariantList PurchaseTableModel::rowLines(int row) const
{
    QVariantList out;
    const Purchase purchase = rowPurchase(row);
    for (const PurchaseProduct &line : purchase.products.value_or(QList<PurchaseProduct> {}))
        out.append(QVariant::fromValue(line));
    return out;
}

// Needs the supplies controller, its "create" right and a purchase in status 1; with status 2, for
// example, no supply is offered.
bool PurchaseTableModel::canAddSupply(const Purchase &purchase) const
{
    return m_batches && m_batches->can(u"create"_s) && purchase.status == 1;
}

// Offers the same "newSupply" action as rowActions, under the same condition, but alone; the list
// is empty when it does not apply.
QVariantList PurchaseTableModel::supplyActions(int row) const
{
    QVariantList out;
    if (row < 0 || row >= m_table.rowCount() || !canAddSupply(rowPurchase(row)))
        return out;
    out.append(QVariant::fromValue(
        OrderRowAction { .action = u"newSupply"_s, .text = tr_(u"New Supply"_s), .icon = u"\U0001F69A"_s }));
    return out;
}

QVariantList PurchaseTableModel::rowSupplies(int row) const
{
    QVariantList out;
    const Purchase purchase = rowPurchase(row);
    // Each supply is taken by value because it is filled in below, while the table's own purchase
    // stays unchanged.
    for (Batch supply : purchase.batches.value_or(QList<Batch> {})) {
        Purchase carried = purchase;
        // The purchase a supply carries needs not its supplies again.
        carried.batches.reset();
        supply.purchase = carried;
        // A purchase the server has not numbered yet gives its supplies the purchase id 0.
        supply.purchaseId = purchase.id.value_or(0);
        out.append(QVariant::fromValue(supply));
    }
    return out;
}

#include "moc_PurchaseTableModel.cpp"
