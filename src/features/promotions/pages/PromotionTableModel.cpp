/*
 * Turns the controller's promotions into rows of the workflow table. `rowOf` builds the texts and
 * colours of one row and keeps the whole promotion in it, which the row methods read back for the
 * period, the items and the action menu. The controller comes from the constructor or, for a model
 * made by QML, from `classBegin`; both go through `setController`, which installs the columns and
 * the row builder.
 */
#include "features/promotions/pages/PromotionTableModel.h"

#include "controllers/workflow/TablePageRows.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "features/promotions/controllers/PromotionController.h"
#include "models/shop/PromotionProduct.h"
#include "platform/ProgramServices.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

QList<PagedTableModel::Column> PromotionTableModel::columns()
{
    const auto column = &PagedTableModel::column;
    return {
        PagedTableModel::selectionColumn(),
        column("act", "Products", false, 150),
        column("time", "Time", false, 250),
        column("name", "Name", true, 180),
        column("status", "Status", true, 150),
        column("start_date", "Start Date", true, 180),
        column("end_date", "End Date", true, 180),
        column("reduction", "Reduction", true, 180),
        column("is_flash", "Flash Sale", true, 150),
    };
}

QString PromotionTableModel::reductionText(double reduction)
{
    // At most 15 significant digits, with ".0" added to a whole number: 10 gives "10.0", 2.5 stays
    // "2.5", and "1e+20" is left alone because of its exponent.
    const QString text = QString::number(reduction, 'g', 15);
    return text.contains(u'.') || text.contains(u'e') ? text : text + u".0"_s;
}

PromotionTableModel::PromotionTableModel(QObject *parent)
    : PromotionTableModel(nullptr, parent)
{
}

PromotionTableModel::PromotionTableModel(PromotionController *promotions, QObject *parent)
    : WorkflowTableModel(parent)
{
    setController(promotions);
}

void PromotionTableModel::classBegin()
{
    // QML calls this before it sets the element's properties. A controller given to the
    // constructor stays; only a model without one looks it up.
    if (!m_controller)
        setController(ProgramServices::of(this).find<PromotionController>());
}

void PromotionTableModel::setController(PromotionController *controller)
{
    m_controller = controller;
    // The selection, the menu and the countdown stay in place.
    install(m_table, m_controller, columns(), &PromotionTableModel::rowOf);
}

PromotionTableRow PromotionTableModel::rowOf(const Promotion &promotion, const QString &language)
{
    PromotionTableRow row;
    row.promotion = promotion;
    const int items = int(promotion.items.size());
    row.act = { .text = u"("_s + QString::number(items) + u")"_s, .count = items };
    row.name = promotion.name;
    // Any status from 1 up counts as active.
    const bool active = promotion.status >= 1;
    const QString green = u"#4CAF50"_s;
    const QString red = u"#F44336"_s;
    row.status = { .text = active ? tr_(u"Active"_s) : tr_(u"Inactive"_s), .color = active ? green : red };
    row.startDate = formatDateToShortLocale(promotion.dateStart(), language);
    row.endDate = formatDateToShortLocale(promotion.dateEnd(), language);
    row.reduction = promotion.reductionType == u"percentage" ? formatPercent(promotion.reduction)
                                                             : reductionText(promotion.reduction);
    row.isFlash = { .text = promotion.isFlash ? tr_(u"Yes"_s) : tr_(u"No"_s), .color = active ? green : red };
    return row;
}

Promotion PromotionTableModel::rowPromotion(int row) const
{
    // A row out of range gives a default promotion, so `rowPeriod` and `rowItems` need no range
    // check of their own.
    return row >= 0 && row < m_table.rows().size() ? m_table.rows().at(row).promotion : Promotion {};
}

QString PromotionTableModel::rowPeriod(int row) const
{
    const Promotion promotion = rowPromotion(row);
    const QString language = PagedTableModel::language();
    return formatDateToLocale(promotion.dateStart(), language) + u" - "_s
        + formatDateToLocale(promotion.dateEnd(), language);
}

QVariantList PromotionTableModel::rowItems(int row, const QString &term) const
{
    QVariantList out;
    // The whole term is matched as one piece, spaces included, in any letter case. An empty term
    // is contained in every title and so lists all the items.
    const QString wanted = term.toLower();
    for (const PromotionProduct &item : rowPromotion(row).items)
        if (item.getTitle().toLower().contains(wanted))
            out.append(QVariant::fromValue(item));
    return out;
}

QVariantList PromotionTableModel::rowActions(int row) const
{
    QVariantList out;
    // The permission is asked of the controller, so without one the menu stays empty, as it does
    // for a row outside the table.
    if (!m_controller || row < 0 || row >= m_table.rowCount())
        return out;
    const Promotion promotion = rowPromotion(row);
    // Without the `create` permission only viewing and sharing are offered.
    const bool mayCreate = m_controller->can(u"create"_s);
    const auto entry = [&out](const QString &action, const QString &text, const QString &icon,
                           const QString &question = {}, bool accentText = false) {
        out.append(QVariant::fromValue(OrderRowAction {
            .action = action, .text = text, .icon = icon, .question = question, .accentText = accentText }));
    };
    entry(u"view"_s, tr_(u"View Promotion"_s), u"\U0001F441"_s);
    if (mayCreate)
        entry(u"edit"_s, tr_(u"Edit Promotion"_s), u"\u270E"_s);
    entry(u"share"_s, tr_(u"Share Promotion"_s), u"\u21AA"_s);
    // Deleting also needs an id above 0, and it is the one entry that carries a question and the
    // accent text.
    if (mayCreate && promotion.id > 0)
        entry(
            u"delete"_s, tr_(u"Delete"_s), QString(), tr_(u"Are you sure to delete this promotion?"_s), true);
    return out;
}

#include "moc_PromotionTableModel.cpp"
