/*
 * Turns expenses into the rows of a wide QML table and runs the commands of its row menu.
 * setController() ties the table to a controller, the columns and rowOf(), which formats one
 * expense into cell texts. The menu goes by row number: rowActions() lists the commands the
 * controller permits, and runAction() carries out the one named. Both take the whole Expense kept
 * in the row, not the formatted cells.
 */
#include "features/expenses/pages/ExpenseTableModel.h"

#include "controllers/workflow/TablePageRows.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Navigation.h"
#include "features/expenses/controllers/ExpenseController.h"
#include "models/people/User.h"
#include "platform/ProgramServices.h"

#include <QCoro/QCoroTask>
#include <QLocale>

using namespace Qt::StringLiterals;

QList<PagedTableModel::Column> ExpenseTableModel::columns()
{
    // Each key must match a Q_PROPERTY of ExpenseTableRow: "created_at", for example, is the
    // property over its date member.
    const auto column = &PagedTableModel::column;
    return {
        PagedTableModel::selectionColumn(),
        column("act", "Actions", false, 90),
        // The service sorts by none of the category's fields.
        column("category", "Category", false, 200),
        column("reference_number", "Reference", true, 160),
        column("amount", "Amount", true, 150),
        column("status", "Status", true, 150),
        column("created_at", "Date", true, 180),
        column("creator_id", "Created By", true, 160),
        column("validator_id", "Validated By", true, 160),
        column("rejector_id", "Invalidated By", true, 160),
        column("description", "Description", true, 260),
    };
}

ExpenseTableModel::ExpenseTableModel(QObject *parent)
    : ExpenseTableModel(nullptr, parent)
{
}

ExpenseTableModel::ExpenseTableModel(ExpenseController *expenses, QObject *parent)
    : WorkflowTableModel(parent)
{
    setController(expenses);
}

void ExpenseTableModel::classBegin()
{
    // A controller handed to the constructor wins over the one in the engine's set.
    if (!m_controller)
        setController(ProgramServices::of(this).find<ExpenseController>());
}

void ExpenseTableModel::setController(ExpenseController *controller)
{
    // The default constructor comes through here with null, so install() runs a second time once
    // classBegin() has looked up the controller.
    m_controller = controller;
    install(m_table, m_controller, columns(),
        [](const Expense &expense, const QString &) { return rowOf(expense); });
}

QueryMap ExpenseTableModel::preset() const
{
    QueryMap preset;
    // User 7 gives creators = "[7]"; with 0 the preset stays empty and the table is not narrowed
    // to one creator.
    if (m_staffUserId > 0)
        preset.set(u"creators"_s, u"["_s + QString::number(m_staffUserId) + u']');
    return preset;
}

ExpenseTableRow ExpenseTableModel::rowOf(const Expense &expense)
{
    ExpenseTableRow row;
    row.expense = expense;
    // The cell holds the row menu's button alone: an expense has no lines to count.
    row.act = {};
    row.category = expense.category ? expense.category->name : QString();
    row.reference = expense.reference_number;
    row.amount = formatPrice(expense.currencyCode, expense.amount);
    row.status = { .text = expense.getStatusText(), .color = expense.getStatusColor() };
    row.date = expense.date.isNull() ? QString()
                                     : formatDateToShortLocale(expense.datePassed(), currentLanguageCode());
    // Covers both a missing user and a user whose first name is empty, so these three cells are
    // never blank.
    const auto firstName = [](const Nullable<User> &user) {
        return user && !user->firstname.isEmpty() ? user->firstname : u"-"_s;
    };
    row.creator = firstName(expense.creator);
    row.validator = firstName(expense.validator);
    row.rejector = firstName(expense.rejector);
    row.description = expense.description;
    return row;
}

Expense ExpenseTableModel::rowExpense(int row) const
{
    // Callable from QML with any number, so a row outside the table gives an empty Expense instead
    // of an out-of-range read.
    return row >= 0 && row < m_table.rows().size() ? m_table.rows().at(row).expense : Expense {};
}

QVariantList ExpenseTableModel::rowActions(int row) const
{
    QVariantList out;
    if (!m_controller || row < 0 || row >= m_table.rowCount())
        return out;
    const Expense expense = rowExpense(row);
    const auto entry = [&out](const QString &action, const QString &text, const QString &icon,
                           const QString &question = {}, bool accentText = false) {
        out.append(QVariant::fromValue(OrderRowAction {
            .action = action, .text = text, .icon = icon, .question = question, .accentText = accentText }));
    };
    // The next step's label and its question come from the expense, since both depend on its
    // status.
    if (m_controller->canStep(expense))
        entry(u"next"_s, expense.getActionText(), u"\u2713"_s, expense.getActionTextDescription());
    if (m_controller->canEdit(expense))
        entry(u"edit"_s, tr_(u"Edit"_s), u"\u270E"_s);
    if (m_controller->canCancel(expense))
        entry(u"cancel"_s, tr_(u"Delete"_s), QString(), tr_(u"Are you sure to cancel the expense?"_s), true);
    return out;
}

void ExpenseTableModel::runAction(int row, const QString &action)
{
    if (!m_controller || row < 0 || row >= m_table.rowCount())
        return;
    const Expense expense = rowExpense(row);
    // The names tested here must stay the same as those rowActions() puts in its entries; an
    // unknown name does nothing.
    if (action == u"next") {
        m_controller->action(expense);
    } else if (action == u"cancel") {
        m_controller->cancel(expense);
    } else if (action == u"edit") {
        m_controller->edit(expense);
        // Expense 12 of shop 3 opens "/businesses/3/edit_expense/12?&shop_id=3". The controller is
        // given the expense before the page opens.
        const QString shop = QString::number(expense.shopId);
        Navigation::to(u"/businesses/"_s + shop + u"/edit_expense/"_s
            + QString::number(expense.id.value_or(0)) + u"?&shop_id="_s + shop);
    }
}

#include "moc_ExpenseTableModel.cpp"
