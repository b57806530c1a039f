/*
 * Fetches and shows one page of rows at a time. The paging methods pass a token to load(), which
 * awaits the fetch callback, hands the rows to takeRows and records the token, so the token list
 * gives both the page number and the way back. They return early while m_loading is set, which
 * keeps their loads from overlapping. Selection is held by row position, so a new page clears it
 * and a removed row shifts it. The rows themselves live in the subclass, reached through virtual
 * calls such as rowsHeld and read.
 */
#include "controllers/workflow/PagedTableModel.h"

#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"

#include <QRandomGenerator>

#include <algorithm>
#include <exception>

namespace {

// A cell's text: a gadget value's `text` property, else the value's own.
QString cellText(const QVariant &value)
{
    if (const QMetaObject *meta = value.metaType().metaObject();
        meta && (value.metaType().flags() & QMetaType::IsGadget)) {
        // The index is -1 when the gadget has no such property, and the cell then shows an empty
        // text.
        const int text = meta->indexOfProperty("text");
        return text >= 0 ? meta->property(text).readOnGadget(value.constData()).toString() : QString();
    }
    return value.toString();
}

} // namespace

PagedTableModel::PagedTableModel(const QMetaObject &row, QObject *parent)
    : QAbstractTableModel(parent)
    , m_row(row)
{
}

void PagedTableModel::setColumns(QList<Column> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    // m_cells runs parallel to m_columns. A key that names no property gives an invalid
    // QMetaProperty, which still takes its slot so that later columns keep their positions.
    m_cells.clear();
    for (const Column &column : std::as_const(m_columns))
        m_cells.append(m_row.property(m_row.indexOfProperty(column.key.toUtf8().constData())));
    // The sort is held as a column index, which could mean another column in the new list, so it
    // goes back to unsorted.
    m_sortColumn = -1;
    m_sortOrder = None;
    endResetModel();
    Q_EMIT sortChanged();
}

int PagedTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(rowsHeld());
}

int PagedTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant PagedTableModel::data(const QModelIndex &index, int role) const
{
    // Past this check the row and column are in range, so the at() calls below need no tests of
    // their own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QVariant value = cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cellText(value);
    case KeyRole:
        return m_columns.at(index.column()).key;
    case ValueRole:
        return value;
    case FrozenRole:
        return index.column() < m_frozen;
    case SelectedRole:
        return m_selected.contains(index.row());
    default:
        return {};
    }
}

QVariant PagedTableModel::cell(int row, int column) const
{
    const QMetaProperty &property = m_cells.at(column);
    return property.isValid() ? read(row, property) : QVariant();
}

QVariant PagedTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < m_columns.size())
        return m_columns.at(section).title;
    // Row numbers count within the page: the first row shows 1 whichever page is loaded.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && section >= 0 && section < rowCount())
        return section + 1;
    return {};
}

QHash<int, QByteArray> PagedTableModel::roleNames() const
{
    return { { Qt::DisplayRole, "display" }, { KeyRole, "key" }, { ValueRole, "value" },
        { FrozenRole, "frozen" }, { SelectedRole, "selected" } };
}

void PagedTableModel::setPageSize(int size)
{
    if (!pageSizes().contains(size) || size == m_pageSize)
        return;
    m_pageSize = size;
    Q_EMIT pageSizeChanged();
    refresh();
}

void PagedTableModel::setFrozenColumns(int count)
{
    // Clamped to the columns there are: with 3 columns, 5 becomes 3 and -1 becomes 0.
    count = qBound(0, count, int(m_columns.size()));
    if (count == m_frozen)
        return;
    m_frozen = count;
    Q_EMIT frozenColumnsChanged();
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, int(m_columns.size()) - 1), { FrozenRole });
}

PagedTableModel::Sort PagedTableModel::sort() const
{
    if (m_sortColumn < 0 || m_sortOrder == None)
        return {};
    return { m_columns.at(m_sortColumn).key, m_sortOrder };
}

QString PagedTableModel::columnTitle(int column) const
{
    // An index out of range gives an empty title, so sortColumn's -1 for unsorted can be passed as
    // it is.
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).title : QString();
}

bool PagedTableModel::columnSortable(int column) const
{
    return column >= 0 && column < m_columns.size() && m_columns.at(column).sortable;
}

QString PagedTableModel::columnKey(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).key : QString();
}

int PagedTableModel::columnWidth(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).width : 0;
}

void PagedTableModel::cycleSort(int column)
{
    if (!columnSortable(column))
        return;
    if (column != m_sortColumn) {
        m_sortColumn = column;
        m_sortOrder = Ascending;
    } else if (m_sortOrder == Ascending) {
        m_sortOrder = Descending;
    } else if (m_sortOrder == Descending) {
        m_sortOrder = None;
        m_sortColumn = -1;
    } else {
        m_sortOrder = Ascending;
    }
    Q_EMIT sortChanged();
    refresh();
}

void PagedTableModel::refresh()
{
    if (m_loading)
        return;
    // Emptied first, so that load() appending the first page's empty token brings the page number
    // to 1.
    m_tokens.clear();
    startDetached(load(QString()), QStringLiteral("table: first page"));
}

void PagedTableModel::nextPage()
{
    if (m_loading || !hasNext())
        return;
    startDetached(load(m_nextToken), QStringLiteral("table: next page"));
}

void PagedTableModel::previousPage()
{
    if (m_loading || !hasPrevious())
        return;
    // The current page's token is dropped and the one before it taken out too, since load()
    // appends it again. On page 3 with tokens "", "1", "2", this loads "1" and ends with "", "1",
    // which is page 2.
    m_tokens.removeLast();
    const QString token = m_tokens.takeLast();
    startDetached(load(token), QStringLiteral("table: previous page"));
}

// The token is taken by value so that the coroutine's frame owns it across the co_await, when the
// caller's string may be gone.
QCoro::Task<> PagedTableModel::load(QString token)
{
    if (!m_fetch)
        co_return;
    // The model can be destroyed while the fetch is awaited, so members are touched after that
    // point only once this pointer is found non-null.
    QPointer<PagedTableModel> self(this);
    setLoading(true);
    setError(QString());
    TypedPage page;
    bool failed = false;
    try {
        auto fetching = m_fetch(m_pageSize, sort(), token);
        page = co_await fetching;
    } catch (const std::exception &e) {
        // A failed fetch keeps the rows and the selection on show; the error text is set and
        // loading still ends below.
        failed = true;
        if (self)
            self->setError(QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    if (!failed) {
        beginResetModel();
        takeRows(std::move(page.rows));
        // A cell edit still being saved compares this number with the one it started from, so its
        // result is not written into the new page's rows.
        ++m_generation;
        const bool hadSelection = !m_selected.isEmpty();
        // Cleared inside the reset, so views that reread the cells find none selected; the signal
        // waits until the reset is over.
        m_selected.clear();
        endResetModel();
        if (hadSelection)
            Q_EMIT selectionChanged();
        // Loading the current page's own token again must not count as another page.
        if (m_tokens.isEmpty() || m_tokens.constLast() != token)
            m_tokens.append(token);
        m_nextToken = page.nextToken;
        m_total = page.total;
        Q_EMIT pageChanged();
    }
    setLoading(false);
}

bool PagedTableModel::columnEditable(int column) const
{
    return column >= 0 && column < m_columns.size() && m_columns.at(column).editable;
}

void PagedTableModel::editCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= rowCount() || !columnEditable(column) || !m_cells.at(column).isValid())
        return;
    editRow(row, m_cells.at(column), m_columns.at(column).key, text);
}

void PagedTableModel::rowReplaced(int row)
{
    if (!m_columns.isEmpty())
        Q_EMIT dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
}

void PagedTableModel::removeRowAt(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // Qt requires the removal to be announced before the row goes, while rowCount() still gives
    // the old count.
    beginRemoveRows({}, row, row);
    eraseRow(row);
    // The selection is by position: the rows below move up one.
    QSet<int> kept;
    // With rows 1, 3 and 5 selected, removing row 3 leaves 1 and 4.
    for (int at : std::as_const(m_selected))
        if (at != row)
            kept.insert(at > row ? at - 1 : at);
    const bool selectionMoved = kept != m_selected;
    m_selected = kept;
    endRemoveRows();
    if (selectionMoved)
        Q_EMIT selectionChanged();
}

int PagedTableModel::randomRow() const
{
    // The upper bound is excluded, so 5 rows give 0 to 4.
    return rowCount() == 0 ? -1 : int(QRandomGenerator::global()->bounded(rowCount()));
}

void PagedTableModel::setRowSelected(int row, bool on)
{
    // Setting a row to the state it already has emits nothing.
    if (row < 0 || row >= rowCount() || m_selected.contains(row) == on)
        return;
    if (on)
        m_selected.insert(row);
    else
        m_selected.remove(row);
    if (!m_columns.isEmpty())
        Q_EMIT dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1), { SelectedRole });
    Q_EMIT selectionChanged();
}

void PagedTableModel::setAllSelected(bool on)
{
    QSet<int> next;
    if (on)
        for (int i = 0; i < rowCount(); ++i)
            next.insert(i);
    if (next == m_selected)
        return;
    m_selected = next;
    if (rowCount() > 0 && !m_columns.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, int(m_columns.size()) - 1), { SelectedRole });
    Q_EMIT selectionChanged();
}

QList<int> PagedTableModel::selectedRows() const
{
    QList<int> out(m_selected.cbegin(), m_selected.cend());
    // QSet has no defined order, so the positions are sorted here.
    std::sort(out.begin(), out.end());
    return out;
}

int PagedTableModel::findRow(const QString &key, const QVariant &value) const
{
    // Looked up in the row type and not in m_cells, so a property that no column shows can be
    // searched too.
    const int at = m_row.indexOfProperty(key.toUtf8().constData());
    if (at < 0)
        return -1;
    const QMetaProperty property = m_row.property(at);
    for (int i = 0; i < rowCount(); ++i)
        if (read(i, property) == value)
            return i;
    return -1;
}

void PagedTableModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void PagedTableModel::setError(const QString &error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

PagedTableModel::Column PagedTableModel::column(const char *key, const char *title, bool sortable, int width)
{
    return { QString::fromLatin1(key), tr_(QString::fromLatin1(title)), sortable, width };
}

namespace {

std::function<QString()> &languageSource()
{
    // Created on first use, so it is ready however early another static object asks for it.
    static std::function<QString()> source;
    return source;
}

} // namespace

QString PagedTableModel::language()
{
    return languageSource() ? languageSource()() : QStringLiteral("en");
}

void PagedTableModel::setLanguageSource(std::function<QString()> source)
{
    languageSource() = std::move(source);
}

Pagination PagedTableModel::pagingFor(
    qint64 shopId, int size, const Sort &sort, const QString &token, const QString &term)
{
    Pagination paging;
    paging.id = 0;
    paging.shopId = shopId;
    paging.perPage = size;
    paging.to = 1;
    paging.total = 0;
    paging.currentPage = 0;
    paging.lastPage = 0;
    // The token is the page number as text: "3" gives 3, and a text that is not a number gives 0.
    paging.page = token.isEmpty() ? 0 : token.toLongLong();
    // Anything but ascending is sent as DESC, so an unsorted table asks for updated_at, newest
    // first.
    paging.direction = sort.order == Ascending ? QStringLiteral("ASC") : QStringLiteral("DESC");
    paging.orderBy = sort.key.isEmpty() || sort.order == None ? QStringLiteral("updated_at") : sort.key;
    paging.term = term;
    paging.my = false;
    return paging;
}

#include "moc_PagedTableModel.cpp"
