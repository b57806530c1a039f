#pragma once

#include "controllers/workflow/PagedTableModel.h"
#include "controllers/workflow/WorkflowTableModel.h"
#include "features/orders/pages/OrderRows.h"
#include "models/procurement/Expense.h"
#include "models/shop/Pagination.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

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
    Q_PROPERTY(QString created_at MEMBER date)
    Q_PROPERTY(QString creator_id MEMBER creator)
    Q_PROPERTY(QString validator_id MEMBER validator)
    Q_PROPERTY(QString rejector_id MEMBER rejector)
    Q_PROPERTY(QString description MEMBER description)

public:
    Expense expense = {};
    OrderTableCell act = {};
    QString category = {};
    QString reference = {};
    QString amount = {};
    OrderTableCell status = {};
    QString date = {};
    // First names, "-" for none.
    QString creator = {};
    QString validator = {};
    QString rejector = {};
    QString description = {};
};
Q_DECLARE_METATYPE(ExpenseTableRow)

// The wide expense table: one row per expense of the page the expense list
// reads for it, with the list's filters and the page's own search words, 20
// rows at first. The row menu offers what the expense's status and the
// member's rights allow.
class ExpenseTableModel : public WorkflowTableModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // A staff member's table: only the expenses this user created, asked of
    // this table alone (0: none).
    Q_PROPERTY(int staffUserId MEMBER m_staffUserId NOTIFY searchTextChanged)

public:
    explicit ExpenseTableModel(QObject *parent = nullptr);
    explicit ExpenseTableModel(ExpenseController *expenses, QObject *parent = nullptr);

    // Made by QML: the controller of the engine's set, unless one was handed.
    void classBegin() override;
    void componentComplete() override { }

    PagedTable<ExpenseTableRow> *table() { return &m_table; }

    // What the row menu offers (OrderRowAction values): "next", "edit",
    // "cancel" ("Delete").
    Q_INVOKABLE QVariantList rowActions(int row) const;
    Q_INVOKABLE void runAction(int row, const QString &action);
    Q_INVOKABLE Expense rowExpense(int row) const;

    static ExpenseTableRow rowOf(const Expense &expense);
    static QList<PagedTableModel::Column> columns();

protected:
    QueryMap preset() const override;

private:
    void setController(ExpenseController *controller);

    QPointer<ExpenseController> m_controller;
    PagedTable<ExpenseTableRow> m_table;
    int m_staffUserId = 0;
};
