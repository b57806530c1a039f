/*
 * Deals the rows of one list out to a single column of a grid. StaggeredColumns takes the source
 * and the layout from the view and hands them to its own proxy, m_rows, which filters by row
 * number and adds two roles. Both classes hold the column count and the column number, so a layout
 * change goes through the setters, which pass the pair on together.
 */
#include "widgets/tiles/StaggeredColumns.h"

StaggeredColumnRows::StaggeredColumnRows(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void StaggeredColumnRows::setSourceModel(QAbstractItemModel *source)
{
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    QSortFilterProxyModel::setSourceModel(source);
    if (!source)
        return;
    // Qt runs slots in the order they were connected, so this comes after the base class's own
    // handlers and sees an updated row count.
    connect(source, &QAbstractItemModel::rowsInserted, this, &StaggeredColumnRows::lastMayHaveMoved);
    connect(source, &QAbstractItemModel::rowsRemoved, this, &StaggeredColumnRows::lastMayHaveMoved);
}

void StaggeredColumnRows::lastMayHaveMoved()
{
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), { SourceIndexRole, LastRowRole });
}

QVariant StaggeredColumnRows::data(const QModelIndex &index, int role) const
{
    if (role == SourceIndexRole)
        return mapToSource(index).row();
    if (role == LastRowRole)
        return sourceModel() && mapToSource(index).row() == sourceModel()->rowCount() - 1;
    return QSortFilterProxyModel::data(index, role);
}

QHash<int, QByteArray> StaggeredColumnRows::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(SourceIndexRole, "sourceIndex");
    names.insert(LastRowRole, "lastRow");
    return names;
}

void StaggeredColumnRows::setLayout(int columns, int column)
{
    // At least 1, since filterAcceptsRow divides by it.
    m_columns = std::max(1, columns);
    m_column = column;
    invalidateRowsFilter();
}

bool StaggeredColumnRows::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // With 3 columns, column 1 takes rows 1, 4 and 7; a column number outside 0 to 2 matches
    // nothing.
    return sourceRow % m_columns == m_column;
}

StaggeredColumns::StaggeredColumns(QObject *parent)
    : QObject(parent)
{
}

void StaggeredColumns::setSource(QObject *source)
{
    m_rows.setSourceModel(qobject_cast<QAbstractItemModel *>(source));
    Q_EMIT changed();
}

void StaggeredColumns::setColumns(int columns)
{
    if (columns < 1 || columns == m_columns)
        return;
    m_columns = columns;
    m_rows.setLayout(m_columns, m_column);
    Q_EMIT changed();
}

void StaggeredColumns::setColumn(int column)
{
    if (column == m_column)
        return;
    m_column = column;
    m_rows.setLayout(m_columns, m_column);
    Q_EMIT changed();
}

int StaggeredColumns::sourceRow(int row) const
{
    // With 2 columns, row 3 of column 1 is source row 7. A row outside the column gives an invalid
    // index, hence -1.
    return m_rows.mapToSource(m_rows.index(row, 0)).row();
}

bool StaggeredColumns::isLast(int row) const
{
    return m_rows.sourceModel() && sourceRow(row) == m_rows.sourceModel()->rowCount() - 1;
}

#include "moc_StaggeredColumns.cpp"
