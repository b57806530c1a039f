#pragma once

#include <QQmlEngine>
#include <QSortFilterProxyModel>

// One column of a staggered grid: the rows of the source whose index, taken
// modulo `columns`, is `column`. The grid stacks one lazily built list per
// column, so cells keep their own heights and only those on screen exist.
class StaggeredColumns : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY layoutChangedAt)
    Q_PROPERTY(int column READ column WRITE setColumn NOTIFY layoutChangedAt)

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    int columns() const { return m_columns; }
    void setColumns(int columns);
    int column() const { return m_column; }
    void setColumn(int column);
    // The row of the source behind a row of this column.
    Q_INVOKABLE int sourceRow(int row) const;
    // Whether this row is the source's last (the last card gets a wider gap).
    Q_INVOKABLE bool isLast(int row) const;

Q_SIGNALS:
    void layoutChangedAt();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_columns = 2;
    int m_column = 0;
};
