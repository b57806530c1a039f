#pragma once

#include "controllers/workflow/PagedTableModel.h"
#include "models/Administrator.h"
#include "models/Order.h"
#include "models/Pagination.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration>

class OrderController;

// The wide order table: one row per order of the page read through the
// order controller's `loadData`, with the controller's filters and the
// page's own search words, 20 rows at first, sortable by most columns (the
// newest update first when none is sorted). It keeps the orders behind the
// rows for the row menu.
class OrderTableModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PagedTableModel *table READ table CONSTANT)
    Q_PROPERTY(int shopId READ shopIdInt WRITE setShopIdInt NOTIFY shopIdChanged)
    // The search field's text: the term of every page asked for.
    Q_PROPERTY(QString searchText MEMBER m_searchText NOTIFY searchTextChanged)
    // The top bar: "Total: @count/@total".
    Q_PROPERTY(double currentPage READ currentPageNumber NOTIFY pagingChanged)
    Q_PROPERTY(double total READ totalNumber NOTIFY pagingChanged)

public:
    explicit OrderTableModel(QObject *parent = nullptr);
    explicit OrderTableModel(OrderController *orders, QObject *parent = nullptr);

    PagedTableModel *table() { return &m_table; }
    qint64 shopId() const { return m_shopId; }
    void setShopId(qint64 id);
    // QML reads ids and counts as plain numbers.
    int shopIdInt() const { return int(m_shopId); }
    void setShopIdInt(int id) { setShopId(id); }
    double currentPageNumber() const { return double(m_paging.currentPage); }
    double totalNumber() const { return double(m_paging.total); }
    qint64 currentPage() const { return m_paging.currentPage; }
    qint64 total() const { return m_paging.total; }
    const Pagination &paging() const { return m_paging; }
    const QList<Order> &orders() const { return m_orders; }

    // The staff member's page lists the orders that member created.
    void setStaff(const Administrator &member);

    // From the first page again.
    Q_INVOKABLE void reload();
    // What the row menu offers for a row: "action", "text", "question".
    Q_INVOKABLE QVariantList rowActions(int row) const;
    // "next": the order's next workflow step (asked after the user agreed).
    Q_INVOKABLE void runAction(int row, const QString &action);
    Q_INVOKABLE QString rowReference(int row) const;
    // The lines of a row for its products panel: "title", "detail", "total".
    Q_INVOKABLE QVariantList rowLines(int row) const;
    // The payments panel of a row: "logo", "amount", "date", "paid".
    Q_INVOKABLE QVariantList rowPayments(int row) const;
    // The paid payments do not cover the order's total yet.
    Q_INVOKABLE bool owesPayment(int row) const;
    Q_INVOKABLE Order rowOrder(int row) const;
    // A payment was recorded: the order the server gave back replaces the
    // row and the hub's copy.
    Q_INVOKABLE void paymentSaved(int row, const Order &order);
    // Adds the row's customer to the customer filter, or removes it, and
    // reloads.
    Q_INVOKABLE void toggleCustomer(int row);

    // The row a page's order shows as: column key to cell text.
    static QVariantMap rowOf(const Order &order, const QString &language);

Q_SIGNALS:
    void shopIdChanged();
    void searchTextChanged();
    void pagingChanged();

private:
    QCoro::Task<PagedTableModel::Page> fetch(int size, PagedTableModel::Sort sort, QString token);

    QPointer<OrderController> m_controller;
    PagedTableModel m_table;
    qint64 m_shopId = 0;
    QString m_searchText;
    Pagination m_paging;
    // The orders behind the rows shown, in row order.
    QList<Order> m_orders;
};
