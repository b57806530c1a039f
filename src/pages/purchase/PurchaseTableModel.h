#pragma once

#include "controllers/workflow/PagedTableModel.h"
#include "models/Pagination.h"
#include "models/Purchase.h"
#include "pages/order/OrderRows.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration>

class PurchaseController;

// One row of the wide purchase table: a property per column, named by the
// column's key, and the purchase itself for the row menu and the lines
// panel.
struct PurchaseTableRow
{
    Q_GADGET
    Q_PROPERTY(Purchase purchase MEMBER purchase)
    Q_PROPERTY(OrderTableCell act MEMBER act)
    Q_PROPERTY(OrderTableCell supplier MEMBER supplier)
    Q_PROPERTY(OrderTableCell status MEMBER status)
    Q_PROPERTY(QString purchase_date MEMBER purchaseDate)
    Q_PROPERTY(QString delivery_date MEMBER deliveryDate)
    Q_PROPERTY(QString total_amount MEMBER total)
    Q_PROPERTY(QString warehouse MEMBER warehouse)

public:
    Purchase purchase = {};
    OrderTableCell act = {};
    OrderTableCell supplier = {};
    OrderTableCell status = {};
    QString purchaseDate = {};
    QString deliveryDate = {};
    QString total = {};
    QString warehouse = {};
};
Q_DECLARE_METATYPE(PurchaseTableRow)

// The wide purchase table: one row per purchase of the page the purchase
// list reads for it, with the list's filters, the products chosen in the
// panel and the page's own search words, 20 rows at first, sortable by every
// column but the first two (the newest update first when none is sorted).
// The row menu offers what the purchase's status and the member's rights
// allow.
class PurchaseTableModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PagedTableModel *table READ table CONSTANT)
    Q_PROPERTY(int shopId READ shopIdInt WRITE setShopIdInt NOTIFY shopIdChanged)
    Q_PROPERTY(QString searchText MEMBER m_searchText NOTIFY searchTextChanged)
    Q_PROPERTY(double currentPage READ currentPageNumber NOTIFY pagingChanged)
    Q_PROPERTY(double total READ totalNumber NOTIFY pagingChanged)

public:
    explicit PurchaseTableModel(QObject *parent = nullptr);
    explicit PurchaseTableModel(PurchaseController *purchases, QObject *parent = nullptr);

    PagedTable<PurchaseTableRow> *table() { return &m_table; }
    int shopIdInt() const { return int(m_shopId); }
    void setShopIdInt(int id);
    double currentPageNumber() const { return double(m_paging.currentPage); }
    double totalNumber() const { return double(m_paging.total); }
    const Pagination &paging() const { return m_paging; }

    Q_INVOKABLE void reload();
    // What the row menu offers for a row (OrderRowAction values), in menu
    // order: "next", "view", "edit", "cancel", "share".
    Q_INVOKABLE QVariantList rowActions(int row) const;
    // Runs "next" or "cancel" (the user agreed), "view" or "edit".
    Q_INVOKABLE void runAction(int row, const QString &action);
    Q_INVOKABLE Purchase rowPurchase(int row) const;
    Q_INVOKABLE QString rowShareLink(int row) const;
    Q_INVOKABLE QVariantList rowLines(int row) const;

    static PurchaseTableRow rowOf(const Purchase &purchase, const QString &language);
    static QList<PagedTableModel::Column> columns();

Q_SIGNALS:
    void shopIdChanged();
    void searchTextChanged();
    void pagingChanged();

private:
    QCoro::Task<PagedTable<PurchaseTableRow>::Page> fetch(int size, PagedTableModel::Sort sort, QString token);

    QPointer<PurchaseController> m_controller;
    PagedTable<PurchaseTableRow> m_table;
    qint64 m_shopId = 0;
    QString m_searchText;
    Pagination m_paging;
};
