/*
 * Builds the supply table's rows and serves each row's menu, share link and product lines. A Batch
 * becomes display text once, in rowOf, and the row keeps the Batch itself, so menu calls start
 * from a row number and read the supply back through rowBatch. What a supply allows, and the steps
 * themselves, are left to the BatchController, which is held weakly; the menu calls test it first
 * and do nothing or return empty without it.
 */
#include "features/supplies/pages/BatchTableModel.h"

#include "controllers/workflow/TablePageRows.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "features/supplies/controllers/BatchController.h"
#include "models/procurement/BatchProduct.h"
#include "models/procurement/Supplier.h"
#include "models/procurement/Warehouse.h"
#include "platform/ProgramServices.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// A date the supply holds; none when it has none (its readers fall back on
// the present moment, which the table must not show as a date).
QString batchTableDate(const Json &held, const QDateTime &at, const QString &language)
{
    return held.isNull() || !at.isValid() ? QString() : formatDateToShortLocale(at, language, false);
}

} // namespace

// Each key must match a property of BatchTableRow, not its C++ member: "delivery_at" shows
// arrivalDate and "total_amount" shows total.
QList<PagedTableModel::Column> BatchTableModel::columns()
{
    const auto column = &PagedTableModel::column;
    return {
        PagedTableModel::selectionColumn(),
        column("act", "Products", false, 110),
        column("reference", "Reference", true, 200),
        column("status", "Status", true, 150),
        column("supplier", "Supplier", true, 200),
        column("delivery_at", "Arrival Date", true, 180),
        column("created_at", "Created Date", true, 180),
        column("total_amount", "Total", true, 150),
        column("warehouse", "Branch", true, 150),
    };
}

// The constructor QML uses: it leaves the controller null until classBegin looks one up.
BatchTableModel::BatchTableModel(QObject *parent)
    : BatchTableModel(nullptr, parent)
{
}

BatchTableModel::BatchTableModel(BatchController *batches, QObject *parent)
    : WorkflowTableModel(parent)
{
    // Runs for a null controller too, so the columns and the row builder are installed from the
    // start.
    setController(batches);
}

// The QML engine calls this before it sets the properties. A controller handed to the constructor
// is kept.
void BatchTableModel::classBegin()
{
    if (!m_controller)
        setController(ProgramServices::of(this).find<BatchController>());
}

void BatchTableModel::setController(BatchController *controller)
{
    m_controller = controller;
    // The selection, the products and the reference stay in place.
    install(m_table, m_controller, columns(), &BatchTableModel::rowOf);
}

BatchTableRow BatchTableModel::rowOf(const Batch &batch, const QString &language)
{
    BatchTableRow row;
    row.batch = batch;
    // A supply without a product list counts as empty: its cell reads "(0)" with count 0, while
    // three lines give "(3)" and 3.
    const qsizetype lines = batch.products ? batch.products->size() : 0;
    row.act = { .text = u"("_s + QString::number(lines) + u")"_s, .count = int(lines) };
    row.reference = u"#"_s + batch.reference;
    row.status = { .text = batch.getStatusText(), .color = batch.getStatusColor() };
    row.supplier = batch.supplier ? batch.supplier->name : QString();
    row.arrivalDate = batchTableDate(batch.arrivalDate, batch.arrivalAtDate(), language);
    row.createdAt = batchTableDate(batch.createdAt, batch.createdDate(), language);
    row.total = formatPrice(QString(), batch.totalAmount);
    // A missing warehouse shows "-", whereas a missing supplier leaves its cell empty.
    row.warehouse = batch.warehouse ? batch.warehouse->code : u"-"_s;
    return row;
}

// Returns a copy, and a default Batch for a row out of range, so callers need no check of their
// own before reading it.
Batch BatchTableModel::rowBatch(int row) const
{
    return row >= 0 && row < m_table.rows().size() ? m_table.rows().at(row).batch : Batch {};
}

QVariantList BatchTableModel::rowActions(int row) const
{
    QVariantList out;
    if (!m_controller || row < 0 || row >= m_table.rowCount())
        return out;
    const Batch batch = rowBatch(row);
    // Only "cancel" sets accentText; "next" and "cancel" bring a question for the user to agree to
    // before runAction is called.
    const auto entry = [&out](const QString &action, const QString &text, const QString &icon,
                           const QString &question = {}, bool accentText = false) {
        out.append(QVariant::fromValue(OrderRowAction {
            .action = action, .text = text, .icon = icon, .question = question, .accentText = accentText }));
    };
    // No entry says "-": a step is offered only when it has a name and a path.
    if (m_controller->canStep(batch))
        entry(u"next"_s, m_controller->stepText(batch), u"\u2713"_s, m_controller->stepQuestion(batch));
    entry(u"view"_s, tr_(u"View Supply"_s), u"\U0001F441"_s);
    if (m_controller->canEdit(batch))
        entry(u"edit"_s, tr_(u"Edit Supply"_s), u"\u270E"_s);
    if (m_controller->canCancel(batch))
        entry(u"cancel"_s, tr_(u"Cancel"_s), QString(), tr_(u"Are you sure to cancel the supply?"_s), true);
    // A supply without an id gets no share entry.
    if (batch.id)
        entry(u"share"_s, tr_(u"Share Supply"_s), u"\U0001F441"_s);
    return out;
}

// Any other action name does nothing. "share" is among them: its link comes from rowShareLink
// instead.
void BatchTableModel::runAction(int row, const QString &action)
{
    if (!m_controller || row < 0 || row >= m_table.rowCount())
        return;
    // A copy, so it stays whole even if the controller's work changes the table's rows.
    const Batch batch = rowBatch(row);
    if (action == u"next") {
        m_controller->action(batch);
    } else if (action == u"cancel") {
        m_controller->cancel(batch);
    } else if (action == u"view") {
        // The controller holds the supply before its page opens.
        m_controller->setBatch(batch);
        Navigation::to(m_controller->pageRoute(batch));
    } else if (action == u"edit") {
        m_controller->setBatch(batch);
        // The coroutine captures nothing and takes all it needs as parameters. Its frame keeps
        // copies of parameters, while captures would go with the lambda at the end of this branch,
        // long before the form closes.
        auto edit = [](QPointer<BatchTableModel> self, QPointer<BatchController> batches, QString route,
                        int row) -> QCoro::Task<> {
            auto opening = BatchController::openFormAndWait(batches, route);
            const std::optional<Batch> saved = co_await opening;
            // With nothing saved, or the model destroyed while the form was open, there is no row
            // to replace.
            if (!saved || !self)
                co_return;
            // The language is read after the wait, so the row follows the one in use when the form
            // closes.
            self->m_table.replaceRow(row, rowOf(*saved, PagedTableModel::language()));
        };
        startDetached(
            edit(this, m_controller, m_controller->formRoute(batch), row), u"supplies: editing a supply"_s);
    }
}

QString BatchTableModel::rowShareLink(int row) const
{
    return m_controller && row >= 0 && row < m_table.rowCount() ? m_controller->shareLink(rowBatch(row))
                                                                : QString();
}

QVariantList BatchTableModel::rowLines(int row) const
{
    QVariantList out;
    const Batch batch = rowBatch(row);
    // A supply with no product list gives an empty result.
    for (const BatchProduct &line : batch.products.value_or(QList<BatchProduct> {}))
        out.append(QVariant::fromValue(line));
    return out;
}

#include "moc_BatchTableModel.cpp"
