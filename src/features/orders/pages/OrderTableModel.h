#pragma once

#include "controllers/workflow/PagedTableModel.h"
#include "features/orders/controllers/OrderFollowUps.h"
#include "features/orders/pages/OrderRows.h"
#include "models/sales/Order.h"
#include "models/shop/Pagination.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class OrderController;

// The wide order table: one row per order of the page read through the
// order controller's `loadData`, with the controller's filters and the
// page's own search words, 20 rows at first, sortable by most columns (the
// newest update first when none is sorted). Each row carries its order
// (in no column) for the row menu and the row's panels.
class OrderTableModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(PagedTableModel *table READ table CONSTANT)
    Q_PROPERTY(int shopId READ shopIdInt WRITE setShopIdInt NOTIFY shopIdChanged)
    // The search field's text: the term of every page asked for.
    Q_PROPERTY(QString searchText MEMBER m_searchText NOTIFY searchTextChanged)
    // The top bar: "Total: @count/@total".
    Q_PROPERTY(double currentPage READ currentPageNumber NOTIFY pagingChanged)
    Q_PROPERTY(double total READ totalNumber NOTIFY pagingChanged)

public:
    // Made by QML: the order controller of the engine that made it.
    explicit OrderTableModel(QObject *parent = nullptr);
    explicit OrderTableModel(OrderController *orders, QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override { }

    PagedTable<OrderTableRow> *table() { return &m_table; }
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
    QList<Order> orders() const;

    // What a new return or delivery of a row goes through; the program's
    // controllers unless given.
    void setFollowUps(OrderFollowUps::Uses uses);

    // From the first page again.
    Q_INVOKABLE void reload();
    // What the row menu offers for a row (OrderRowAction values), in menu
    // order.
    Q_INVOKABLE QVariantList rowActions(int row) const;
    // Runs an entry of the row menu: "next" (the user agreed), "view",
    // "edit", "return", "delivery", "cancel" (the user agreed). "print" and
    // "share" are the page's.
    Q_INVOKABLE void runAction(int row, const QString &action);
    Q_INVOKABLE QString rowReference(int row) const;
    // The order's page on the service's web site.
    Q_INVOKABLE QString rowShareLink(int row) const;
    // The products panel's header: the date the order was made, with the time.
    Q_INVOKABLE QString rowDate(int row) const;
    // The payments panel of a row (OrderPaymentLine values).
    Q_INVOKABLE QVariantList rowPayments(int row) const;
    // Whether the row's "Payments" and "Amount left" cells open its payments.
    Q_INVOKABLE bool rowAdvanced(int row) const;
    // The paid payments do not cover the order's total yet.
    Q_INVOKABLE bool owesPayment(int row) const;
    Q_INVOKABLE Order rowOrder(int row) const;
    // A payment was recorded: the order the server gave back replaces the
    // row and the hub's copy.
    Q_INVOKABLE void paymentSaved(int row, const Order &order);
    // Adds the row's customer to the customer filter, or removes it, and
    // reloads.
    Q_INVOKABLE void toggleCustomer(int row);

    // The row a page's order shows as.
    static OrderTableRow rowOf(const Order &order, const QString &language);
    static QList<PagedTableModel::Column> columns();

Q_SIGNALS:
    void shopIdChanged();
    void searchTextChanged();
    void pagingChanged();

private:
    QCoro::Task<PagedTable<OrderTableRow>::Page> fetch(int size, PagedTableModel::Sort sort, QString token);

    QPointer<OrderController> m_controller;
    OrderFollowUps::Uses m_followUps;
    PagedTable<OrderTableRow> m_table;
    qint64 m_shopId = 0;
    QString m_searchText;
    Pagination m_paging;
};
