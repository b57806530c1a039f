/*
 * Feeds the wide promotion table. m_table calls fetch() for a page; fetch() builds the request
 * from the shop, sort, token and search words, awaits the controller's list and turns each
 * promotion into a row with rowOf(). setShopIdInt() only stores the id and signals it, while
 * reload() refreshes the table. The row methods look promotions up by index in the loaded rows,
 * for the menu, the period and the product lines.
 */
#include "pages/promotion/PromotionTableModel.h"

#include "controllers/PromotionController.h"
#include "controllers/workflow/TablePageRows.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "models/PromotionProduct.h"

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
    const QString text = QString::number(reduction, 'g', 15);
    return text.contains(u'.') || text.contains(u'e') ? text : text + u".0"_s;
}

PromotionTableModel::PromotionTableModel(QObject *parent)
    : PromotionTableModel(PromotionController::instance(), parent)
{
}

PromotionTableModel::PromotionTableModel(PromotionController *promotions, QObject *parent)
    : QObject(parent)
    , m_controller(promotions)
{
    m_table.setColumns(columns());
    // The selection, the menu and the countdown stay in place.
    m_table.setFrozenColumns(3);
    m_table.setFetch([this](int size, PagedTableModel::Sort sort, QString token) { return fetch(size, sort, token); });
    // Starting values of the page state; the request itself is built by pagingFor() in fetch().
    m_paging.perPage = 20;
    m_paging.orderBy = u"updated_at"_s;
}

void PromotionTableModel::setShopIdInt(int id)
{
    // Setting the same id again signals nothing, so a binding that writes it back causes no
    // further updates.
    if (m_shopId == id)
        return;
    m_shopId = id;
    m_paging.shopId = id;
    Q_EMIT shopIdChanged();
}

void PromotionTableModel::reload()
{
    m_table.refresh();
}

QCoro::Task<PagedTable<PromotionTableRow>::Page> PromotionTableModel::fetch(int size, PagedTableModel::Sort sort,
    QString token)
{
    // Built before the wait, so search words typed while the request runs do not alter it.
    const Pagination paging = PagedTableModel::pagingFor(m_shopId, size, sort, token, m_searchText);
    PagedTable<PromotionTableRow>::Page page;
    if (!m_controller)
        co_return page;
    QPointer<PromotionTableModel> self(this);
    auto loading = m_controller->list().tablePage(paging, m_shopId);
    const auto result = co_await loading;
    // The model may be gone after the wait. `page` belongs to the coroutine, so it can still be
    // returned, but no member may be read.
    if (!self)
        co_return page;
    const QString language = PagedTableModel::language();
    page = tablePageRows<PromotionTableRow>(result, m_paging,
        [&language](const Promotion &promotion) { return rowOf(promotion, language); });
    // Without a result the page state is not announced as changed.
    if (result)
        Q_EMIT pagingChanged();
    co_return page;
}

// Works from its arguments alone; fetch() looks the language up once and passes it for every row
// of the page.
PromotionTableRow PromotionTableModel::rowOf(const Promotion &promotion, const QString &language)
{
    PromotionTableRow row;
    row.promotion = promotion;
    const int items = int(promotion.items.size());
    // Three products give the text "(3)" and the count 3.
    row.act = { .text = u"("_s + QString::number(items) + u")"_s, .count = items };
    row.name = promotion.name;
    // A status of 1 or more counts as active, 0 or less as inactive.
    const bool active = promotion.status >= 1;
    const QString green = u"#4CAF50"_s;
    const QString red = u"#F44336"_s;
    row.status = { .text = active ? tr_(u"Active"_s) : tr_(u"Inactive"_s), .color = active ? green : red };
    row.startDate = formatDateToShortLocale(promotion.dateStart(), language);
    row.endDate = formatDateToShortLocale(promotion.dateEnd(), language);
    // A reduction of 20 shows as "20.0%" when its type is "percentage" and as "20.0" otherwise.
    row.reduction = reductionText(promotion.reduction) + (promotion.reductionType == u"percentage" ? u"%"_s : QString());
    row.isFlash = { .text = promotion.isFlash ? tr_(u"Yes"_s) : tr_(u"No"_s), .color = active ? green : red };
    return row;
}

Promotion PromotionTableModel::rowPromotion(int row) const
{
    // An index outside the loaded rows gives a default Promotion, so callers need no check of
    // their own. The result is a copy and stays valid when the table is reloaded.
    return row >= 0 && row < m_table.rows().size() ? m_table.rows().at(row).promotion : Promotion {};
}

QString PromotionTableModel::rowPeriod(int row) const
{
    const Promotion promotion = rowPromotion(row);
    const QString language = PagedTableModel::language();
    return formatDateToLocale(promotion.dateStart(), language) + u" - "_s + formatDateToLocale(promotion.dateEnd(), language);
}

QVariantList PromotionTableModel::rowItems(int row, const QString &term) const
{
    QVariantList out;
    // Case is ignored, and an empty term lets every product through.
    const QString wanted = term.toLower();
    // Naming the `items` member directly on the returned copy keeps that copy alive for the whole
    // loop.
    for (const PromotionProduct &item : rowPromotion(row).items)
        if (item.getTitle().toLower().contains(wanted))
            out.append(QVariant::fromValue(item));
    return out;
}

QVariantList PromotionTableModel::rowActions(int row) const
{
    QVariantList out;
    if (!m_controller || row < 0 || row >= m_table.rowCount())
        return out;
    const Promotion promotion = rowPromotion(row);
    // The one "create" right decides over both editing and deleting.
    const bool mayCreate = m_controller->can(u"create"_s);
    const auto entry = [&out](const QString &action, const QString &text, const QString &icon,
                           const QString &question = {}, bool accentText = false) {
        out.append(QVariant::fromValue(OrderRowAction {
            .action = action, .text = text, .icon = icon, .question = question, .accentText = accentText }));
    };
    // Entries appear in the order they are added. With the right and a promotion of id 5 the menu
    // is view, edit, share, delete; without the right it is view and share.
    entry(u"view"_s, tr_(u"View Promotion"_s), u"\U0001F441"_s);
    if (mayCreate)
        entry(u"edit"_s, tr_(u"Edit Promotion"_s), u"\u270E"_s);
    entry(u"share"_s, tr_(u"Share Promotion"_s), u"\u21AA"_s);
    // A promotion without a server id, such as id 0, cannot be deleted; the entry carries the
    // question to ask first.
    if (mayCreate && promotion.id > 0)
        entry(u"delete"_s, tr_(u"Delete"_s), QString(), tr_(u"Are you sure to delete this promotion?"_s), true);
    return out;
}
