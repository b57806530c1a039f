/*
 * Splits a source list into columns by filtering on each row's index; changing either setting
 * reruns the filter before views are told.
 */
#include "widgets/StaggeredColumns.h"

void StaggeredColumns::setColumns(int columns)
{
    if (columns < 1 || columns == m_columns)
        return;
    m_columns = columns;
    invalidateRowsFilter();
    Q_EMIT layoutChangedAt();
}

void StaggeredColumns::setColumn(int column)
{
    if (column == m_column)
        return;
    m_column = column;
    invalidateRowsFilter();
    Q_EMIT layoutChangedAt();
}

int StaggeredColumns::sourceRow(int row) const
{
    return mapToSource(index(row, 0)).row();
}

bool StaggeredColumns::isLast(int row) const
{
    return sourceModel() && sourceRow(row) == sourceModel()->rowCount() - 1;
}

bool StaggeredColumns::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // With 3 columns, column 1 keeps source rows 1, 4 and 7. setColumns() refuses values below 1,
    // so the divisor is never zero.
    return sourceRow % m_columns == m_column;
}
