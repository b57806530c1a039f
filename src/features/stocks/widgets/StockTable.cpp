/*
 * Holds one page of stocks with its paging, sorting and ticked rows, and asks the controller for a
 * page whenever the first, the next or a differently sorted page is wanted. reload(), next(),
 * sortBy() and setPageSize() all end in fetch(), which replaces rows and paging together and
 * clears the ticks. Setting the shop, type or search text only notifies; reload() must follow for
 * the rows to change.
 */
#include "features/stocks/widgets/StockTable.h"

#include "core/messages/Detached.h"
#include "features/stocks/controllers/StockController.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"

#include <QtDebug>

StockTable::StockTable(QObject *parent)
    : QObject(parent)
{
}

StockTable::~StockTable() = default;

void StockTable::setController(StockController *controller)
{
    m_controller = controller;
}

StockController *StockTable::controller() const
{
    return m_controller ? m_controller.data() : ProgramServices::of(this).find<StockController>();
}

QVariantList StockTable::rowsValue() const
{
    QVariantList out;
    for (const Stock &s : m_rows)
        out.append(QVariant::fromValue(s));
    return out;
}

void StockTable::setPageSize(int size)
{
    // The same size asks nothing, and 0 or less is ignored. A new size starts again at the first
    // page, as the old page number would point at other rows.
    if (size == m_pageSize || size <= 0)
        return;
    m_pageSize = size;
    Q_EMIT changed();
    reload();
}

void StockTable::reload()
{
    startDetached(fetch(0), QStringLiteral("Stock table: first page"));
}

void StockTable::next()
{
    if (hasNext())
        startDetached(fetch(m_paging.page), QStringLiteral("Stock table: next page"));
}

// Three calls with one key go round: ascending, descending, then no key. Another key starts at
// ascending, whatever the direction was.
void StockTable::sortBy(const QString &key)
{
    if (m_sortKey != key) {
        m_sortKey = key;
        m_ascending = true;
    } else if (m_ascending) {
        m_ascending = false;
    } else {
        m_sortKey.clear();
    }
    Q_EMIT changed();
    reload();
}

void StockTable::replaceRow(const Stock &stock)
{
    for (Stock &row : m_rows)
        if (row.id == stock.id) {
            row = stock;
            Q_EMIT changed();
            return;
        }
}

// Goes through the rows rather than the set, so the ids come in the table's order.
QList<double> StockTable::selectedIds() const
{
    QList<double> out;
    for (const Stock &row : m_rows)
        if (m_selected.contains(row.id))
            out.append(double(row.id));
    return out;
}

bool StockTable::allSelected() const
{
    // An empty table counts as not all selected.
    return !m_rows.isEmpty() && selectedIds().size() == m_rows.size();
}

void StockTable::setSelected(double id, bool on)
{
    const auto key = qint64(id);
    // No signal when nothing changes, so a checkbox writing its own state back does not set off
    // another round.
    if (on == m_selected.contains(key))
        return;
    if (on)
        m_selected.insert(key);
    else
        m_selected.remove(key);
    Q_EMIT selectionChanged();
}

void StockTable::setAllSelected(bool on)
{
    m_selected.clear();
    if (on)
        for (const Stock &row : m_rows)
            m_selected.insert(row.id);
    Q_EMIT selectionChanged();
}

QCoro::Task<> StockTable::fetch(qint64 page)
{
    QPointer<StockTable> self(this);
    StockController *stocks = controller();
    if (!stocks)
        co_return;
    Pagination asked;
    asked.shopId = qint64(m_shopId);
    asked.perPage = m_pageSize;
    asked.page = page;
    asked.to = 1;
    asked.currentPage = 0;
    // Without a sort key the most recently updated stocks come first.
    asked.direction = m_sortKey.isEmpty() || !m_ascending ? QStringLiteral("DESC") : QStringLiteral("ASC");
    asked.orderBy = m_sortKey.isEmpty() ? QStringLiteral("updated_at") : m_sortKey;
    asked.term = m_search;
    m_loading = true;
    // Each request takes a number. If requests 4 and 5 are both waiting, the reply to 4 finds
    // m_asked at 5 and is dropped, and loading stays on until 5 answers.
    const int turn = ++m_asked;
    Q_EMIT changed();
    auto fetching = stocks->fetchData(asked, m_type, m_typeId);
    StockController::StockPage answer = co_await fetching;
    // The guarded pointer is tested first, since m_asked is gone with the table.
    if (!self || turn != self->m_asked)
        co_return;
    m_loading = false;
    m_rows = answer.stocks;
    m_paging = answer.pagination;
    m_selected.clear();
    qCDebug(lcApps).noquote() << "stocks" << m_rows.size();
    Q_EMIT changed();
    Q_EMIT selectionChanged();
}

#include "moc_StockTable.cpp"
