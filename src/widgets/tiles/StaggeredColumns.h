#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QSortFilterProxyModel>

// The rows of one column of a staggered grid: the rows of the source whose
// index, taken modulo `columns`, is `column`.
class StaggeredColumnRows : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Beside the source's roles: the row in the whole list, and whether it
    // is the list's last.
    enum { SourceIndexRole = Qt::UserRole + 1000, LastRowRole };

    explicit StaggeredColumnRows(QObject *parent = nullptr);
    void setLayout(int columns, int column);
    void setSourceModel(QAbstractItemModel *source) override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void lastMayHaveMoved();

    int m_columns = 2;
    int m_column = 0;
};

// One column of a staggered grid, for the view: `rows` is the list model of
// the column. The grid stacks one lazily built list per column, so cells
// keep their own heights and only those near the screen exist.
class StaggeredColumns : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY changed)
    Q_PROPERTY(int column READ column WRITE setColumn NOTIFY changed)
    Q_PROPERTY(QObject *rows READ rows CONSTANT)

public:
    explicit StaggeredColumns(QObject *parent = nullptr);

    QObject *source() const { return m_rows.sourceModel(); }
    // Any list model; anything else leaves the column empty.
    void setSource(QObject *source);
    int columns() const { return m_columns; }
    void setColumns(int columns);
    int column() const { return m_column; }
    void setColumn(int column);
    QObject *rows() { return &m_rows; }

    // The row of the source behind a row of this column.
    Q_INVOKABLE int sourceRow(int row) const;
    // Whether this row is the source's last (the last card gets a wider gap).
    Q_INVOKABLE bool isLast(int row) const;

Q_SIGNALS:
    void changed();

private:
    StaggeredColumnRows m_rows;
    int m_columns = 2;
    int m_column = 0;
};
