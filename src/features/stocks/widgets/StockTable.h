#pragma once

#include "models/shop/Pagination.h"
#include "models/stocks/Stock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>

class StockController;

// The wide stock table's pages: one page of the shop's stocks at a time,
// asked through the stock controller with the table's own search text,
// page size and sort, and the controller's filters. The hub is not touched.
class StockTable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rowsValue NOTIFY changed)
    Q_PROPERTY(double shopId MEMBER m_shopId NOTIFY changed)
    Q_PROPERTY(QString type MEMBER m_type NOTIFY changed)
    Q_PROPERTY(QString typeId MEMBER m_typeId NOTIFY changed)
    Q_PROPERTY(QString searchText MEMBER m_search NOTIFY changed)
    Q_PROPERTY(int pageSize READ pageSize WRITE setPageSize NOTIFY changed)
    Q_PROPERTY(QList<int> pageSizes READ pageSizes CONSTANT)
    Q_PROPERTY(QString sortKey READ sortKey NOTIFY changed)
    Q_PROPERTY(bool ascending READ ascending NOTIFY changed)
    Q_PROPERTY(Pagination pagination READ pagination NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The ids of the rows ticked in the selection column; a new page starts
    // with none. Nothing on the page acts on them yet.
    Q_PROPERTY(QList<double> selectedIds READ selectedIds NOTIFY selectionChanged)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY selectionChanged)

public:
    explicit StockTable(QObject *parent = nullptr);
    ~StockTable() override;

    void setController(StockController *controller);
    const QList<Stock> &rows() const { return m_rows; }
    QVariantList rowsValue() const;
    int pageSize() const { return m_pageSize; }
    void setPageSize(int size);
    static QList<int> pageSizes() { return { 10, 20, 50, 100 }; }
    QString sortKey() const { return m_sortKey; }
    bool ascending() const { return m_ascending; }
    const Pagination &pagination() const { return m_paging; }
    bool hasNext() const { return m_paging.to != 0 && !m_rows.isEmpty(); }
    bool loading() const { return m_loading; }
    QList<double> selectedIds() const;
    bool allSelected() const;

    // The first page afresh.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void next();
    // Sorted by the column: ascending, then descending, then unsorted.
    Q_INVOKABLE void sortBy(const QString &key);
    // The row of the same id shows this stock instead; nothing is asked.
    Q_INVOKABLE void replaceRow(const Stock &stock);
    Q_INVOKABLE void setSelected(double id, bool on);
    // Every shown row, or none.
    Q_INVOKABLE void setAllSelected(bool on);
    // Page `page` (0: the first) of `m_pageSize` rows.
    QCoro::Task<> fetch(qint64 page);

Q_SIGNALS:
    void changed();
    void selectionChanged();

private:
    StockController *controller() const;

    QPointer<StockController> m_controller;
    QList<Stock> m_rows;
    double m_shopId = 0;
    QString m_type;
    QString m_typeId;
    QString m_search;
    int m_pageSize = 20;
    QString m_sortKey;
    bool m_ascending = false;
    Pagination m_paging;
    bool m_loading = false;
    // Counts the pages asked: a reply to one asked before the last is
    // dropped (typing asks at each key).
    int m_asked = 0;
    QSet<qint64> m_selected;
};
