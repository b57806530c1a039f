#pragma once

#include "controllers/workflow/PagedTableModel.h"
#include "models/Expense.h"
#include "models/Pagination.h"
#include "pages/order/OrderRows.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration>

class ExpenseController;

// One row of the wide expense table: a property per column, named by the
// column's key, and the expense itself for the row menu.
struct ExpenseTableRow
{
    Q_GADGET
    Q_PROPERTY(Expense expense MEMBER expense)
    Q_PROPERTY(OrderTableCell act MEMBER act)
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(QString reference_number MEMBER reference)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(OrderTableCell status MEMBER status)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString creator MEMBER creator)
    Q_PROPERTY(QString description MEMBER description)

public:
    Expense expense = {};
    OrderTableCell act = {};
    QString category = {};
    QString reference = {};
    QString amount = {};
    OrderTableCell status = {};
    QString date = {};
    QString creator = {};
    QString description = {};
};
Q_DECLARE_METATYPE(ExpenseTableRow)

// The wide expense table: one row per expense of the page the expense list
// reads for it, with the list's filters and the page's own search words, 20
// rows at first. The row menu offers what the expense's status and the
// member's rights allow.
class ExpenseTableModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PagedTableModel *table READ table CONSTANT)
    Q_PROPERTY(int shopId READ shopIdInt WRITE setShopIdInt NOTIFY shopIdChanged)
    Q_PROPERTY(QString searchText MEMBER m_searchText NOTIFY searchTextChanged)
    // A staff member's table: only the expenses this user created, asked of
    // this table alone (0: none).
    Q_PROPERTY(int staffUserId MEMBER m_staffUserId NOTIFY searchTextChanged)
    Q_PROPERTY(double currentPage READ currentPageNumber NOTIFY pagingChanged)
    Q_PROPERTY(double total READ totalNumber NOTIFY pagingChanged)

public:
    explicit ExpenseTableModel(QObject *parent = nullptr);
    explicit ExpenseTableModel(ExpenseController *expenses, QObject *parent = nullptr);

    PagedTable<ExpenseTableRow> *table() { return &m_table; }
    int shopIdInt() const { return int(m_shopId); }
    void setShopIdInt(int id);
    double currentPageNumber() const { return double(m_paging.currentPage); }
    double totalNumber() const { return double(m_paging.total); }

    Q_INVOKABLE void reload();
    // What the row menu offers (OrderRowAction values): "next", "edit",
    // "cancel" ("Delete").
    Q_INVOKABLE QVariantList rowActions(int row) const;
    Q_INVOKABLE void runAction(int row, const QString &action);
    Q_INVOKABLE Expense rowExpense(int row) const;

    static ExpenseTableRow rowOf(const Expense &expense);
    static QList<PagedTableModel::Column> columns();

Q_SIGNALS:
    void shopIdChanged();
    void searchTextChanged();
    void pagingChanged();

private:
    QCoro::Task<PagedTable<ExpenseTableRow>::Page> fetch(int size, PagedTableModel::Sort sort, QString token);

    QPointer<ExpenseController> m_controller;
    PagedTable<ExpenseTableRow> m_table;
    qint64 m_shopId = 0;
    QString m_searchText;
    int m_staffUserId = 0;
    Pagination m_paging;
};
