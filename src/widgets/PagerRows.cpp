/*
 * Joins three runs of rows into one flat list: page records held here, the rows of another model
 * read on demand, and more page records. Positions are computed from the lead's size and the
 * number of records shown, so record r stands at row r + shift(). With two lead pages, three
 * records and one tail page, rows 0 and 1 are the lead, 2 to 4 the records and 5 the tail. Changes
 * of the source model are passed on as this model's own begin and end calls, which have to enclose
 * the moment rowCount() changes.
 */
#include "widgets/PagerRows.h"

#include "core/RecordListModel.h"

#include <QMetaProperty>

PagerRows::PagerRows(QObject *parent)
    : QAbstractListModel(parent)
{
    // Moves and data changes leave the number of rows alone, so only these two and the reset tell
    // of a new count.
    for (auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(this, signal, this, &PagerRows::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &PagerRows::countChanged);
}

void PagerRows::setRecords(QAbstractItemModel *records)
{
    if (m_records == records)
        return;
    // A reset, since another model may bring other role names and another record type for the
    // pages, not just other rows.
    beginResetModel();
    // Without this the former model's changes would still be passed on as rows of this one.
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_records = records;
    // Both page runs are built anew after m_records is set, because pagesOf() reads the record
    // type from it.
    m_leadPages = pagesOf(m_lead);
    m_tailPages = pagesOf(m_tail);
    connectRecords();
    endResetModel();
    Q_EMIT recordsChanged();
}

void PagerRows::setRecordsShown(bool shown)
{
    if (m_recordsShown == shown)
        return;
    // Asked of the model itself: recordCount() depends on the flag that is about to change. With
    // no rows there is no range to announce, and only the flag changes.
    const int rows = m_records ? m_records->rowCount() : 0;
    if (rows > 0)
        shown ? beginInsertRows({}, shift(), shift() + rows - 1)
              : beginRemoveRows({}, shift(), shift() + rows - 1);
    // Set between begin and end, so that rowCount() gives the old count before and the new one
    // after. With one lead page and three records, rows 1 to 3 come or go.
    m_recordsShown = shown;
    if (rows > 0)
        shown ? endInsertRows() : endRemoveRows();
    Q_EMIT recordsShownChanged();
}

void PagerRows::connectRecords()
{
    QAbstractItemModel *records = m_records;
    if (!records)
        return;
    // While the records are left out, their changes are nobody's.
    const auto shown = [this] { return m_recordsShown; };
    // Reads the lead's size when a signal arrives, so a later change of the lead needs no new
    // connections.
    const auto row = [this](int r) { return r + shift(); };
    m_connections = {
        connect(records, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this, row, shown](const QModelIndex &, int first, int last) {
                if (shown())
                    beginInsertRows({}, row(first), row(last));
            }),
        connect(records, &QAbstractItemModel::rowsInserted, this,
            [this, shown] {
                if (shown())
                    endInsertRows();
            }),
        connect(records, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, row, shown](const QModelIndex &, int first, int last) {
                if (shown())
                    beginRemoveRows({}, row(first), row(last));
            }),
        connect(records, &QAbstractItemModel::rowsRemoved, this,
            [this, shown] {
                if (shown())
                    endRemoveRows();
            }),
        connect(records, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this, row, shown](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
                // The target is the row to move in front of, and shifts like the others: with one
                // lead page, record 0 moved ahead of record 2 becomes row 1 moved ahead of row 3.
                if (shown())
                    beginMoveRows({}, row(first), row(last), {}, row(to));
            }),
        connect(records, &QAbstractItemModel::rowsMoved, this,
            [this, shown] {
                if (shown())
                    endMoveRows();
            }),
        connect(records, &QAbstractItemModel::dataChanged, this,
            [this, row, shown](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                if (shown())
                    Q_EMIT dataChanged(index(row(from.row())), index(row(to.row())), roles);
            }),
        connect(records, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); }),
        connect(records, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); }),
        // A list that sorts itself anew is told as a reset: its rows keep no
        // place to be followed.
        connect(records, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { beginResetModel(); }),
        connect(records, &QAbstractItemModel::layoutChanged, this, [this] { endResetModel(); }),
        connect(records, &QObject::destroyed, this,
            [this] {
                // QPointer already reads null when destroyed() is sent, so recordCount() is 0 here
                // and the reset makes views drop the record rows. Clearing the list only forgets
                // the handles; Qt ends the connections with their sender.
                beginResetModel();
                m_connections.clear();
                endResetModel();
                Q_EMIT recordsChanged();
            }),
    };
}

void PagerRows::setLead(const QStringList &lead)
{
    if (m_lead == lead)
        return;
    replacePages(m_lead, m_leadPages, 0, lead);
    Q_EMIT leadChanged();
}

void PagerRows::setTail(const QStringList &tail)
{
    if (m_tail == tail)
        return;
    // The tail starts after the lead and whatever records are shown at this moment.
    replacePages(m_tail, m_tailPages, shift() + recordCount(), tail);
    Q_EMIT tailChanged();
}

void PagerRows::replacePages(
    QStringList &kinds, std::vector<QVariant> &pages, int first, const QStringList &next)
{
    // Counts the names alike at the start; their rows stay untouched, so views keep those pages.
    // Going from "landing", "loading" to "landing", "done" gives 1: row first + 1 is removed and a
    // new one inserted there.
    qsizetype same = 0;
    while (same < kinds.size() && same < next.size() && kinds.at(same) == next.at(same))
        ++same;
    if (same < kinds.size()) {
        beginRemoveRows({}, first + int(same), first + int(kinds.size()) - 1);
        // `kinds` is m_lead or m_tail itself, so this changes rowCount(), and shift() for the
        // lead. `pages` has to keep the same length, as data() indexes it by rows counted from
        // `kinds`.
        kinds.resize(same);
        pages.resize(std::size_t(same));
        endRemoveRows();
    }
    if (same < next.size()) {
        beginInsertRows({}, first + int(same), first + int(next.size()) - 1);
        const std::vector<QVariant> added = pagesOf(next.mid(same));
        pages.insert(pages.end(), added.begin(), added.end());
        kinds = next;
        endInsertRows();
    }
}

int PagerRows::recordCount() const
{
    // Hidden records count as none, which also makes the tail follow the lead directly.
    return m_records && m_recordsShown ? m_records->rowCount() : 0;
}

int PagerRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : shift() + recordCount() + int(m_tail.size());
}

// Makes one default-built record per name and writes the name into its `type` property. When the
// model is no RecordListModelBase, or there is none, the pages are invalid variants, but there is
// still one for each name, so the row count holds.
std::vector<QVariant> PagerRows::pagesOf(const QStringList &kinds) const
{
    const auto *list = qobject_cast<const RecordListModelBase *>(m_records.data());
    const QMetaType type = list ? list->recordType() : QMetaType();
    const QMetaObject *meta = type.metaObject();
    const QMetaProperty kind = meta ? meta->property(meta->indexOfProperty("type")) : QMetaProperty();
    std::vector<QVariant> out;
    out.reserve(std::size_t(kinds.size()));
    for (const QString &k : kinds) {
        QVariant page = type.isValid() ? QVariant(type) : QVariant();
        if (kind.isValid())
            kind.writeOnGadget(page.data(), k);
        out.push_back(page);
    }
    return out;
}

QVariant PagerRows::pageData(const QVariant &page, int role) const
{
    if (role == RecordListModelBase::RecordRole)
        return page;
    // A role is answered by the record property that bears the role's name, found at run time; a
    // role without a name or a matching property gives an invalid variant.
    const QMetaObject *meta = page.metaType().metaObject();
    const QByteArray name = roleNames().value(role);
    if (!meta || name.isEmpty())
        return {};
    const QMetaProperty property = meta->property(meta->indexOfProperty(name.constData()));
    return property.isValid() ? property.readOnGadget(page.constData()) : QVariant();
}

QVariant PagerRows::data(const QModelIndex &index, int role) const
{
    // Also checks the row against rowCount(), which keeps the at() calls below within their
    // vectors.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    if (row < shift())
        return pageData(m_leadPages.at(std::size_t(row)), role);
    const int records = recordCount();
    if (row < shift() + records)
        return m_records->data(m_records->index(row - shift(), 0), role);
    return pageData(m_tailPages.at(std::size_t(row - shift() - records)), role);
}

QHash<int, QByteArray> PagerRows::roleNames() const
{
    if (const auto *list = qobject_cast<const RecordListModelBase *>(m_records.data()))
        return list->roleNames();
    // Without a model there are no names, and pageData() then answers RecordRole alone.
    return m_records ? m_records->roleNames() : QHash<int, QByteArray>();
}

#include "moc_PagerRows.cpp"
