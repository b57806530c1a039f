#pragma once

#include "controllers/workflow/PagedTableModel.h"
#include "controllers/workflow/WorkflowTableModel.h"
#include "features/orders/pages/OrderRows.h"
#include "models/procurement/Batch.h"
#include "models/shop/Pagination.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class BatchController;

// One row of the wide supply table: a property per column, named by the
// column's key, and the supply itself for the row menu and the lines panel.
struct BatchTableRow
{
    Q_GADGET
    Q_PROPERTY(Batch batch MEMBER batch)
    Q_PROPERTY(OrderTableCell act MEMBER act)
    Q_PROPERTY(QString reference MEMBER reference)
    Q_PROPERTY(OrderTableCell status MEMBER status)
    Q_PROPERTY(QString supplier MEMBER supplier)
    Q_PROPERTY(QString delivery_at MEMBER arrivalDate)
    Q_PROPERTY(QString created_at MEMBER createdAt)
    Q_PROPERTY(QString total_amount MEMBER total)
    Q_PROPERTY(QString warehouse MEMBER warehouse)

public:
    Batch batch = {};
    OrderTableCell act = {};
    QString reference = {};
    OrderTableCell status = {};
    QString supplier = {};
    QString arrivalDate = {};
    QString createdAt = {};
    QString total = {};
    QString warehouse = {};
};
Q_DECLARE_METATYPE(BatchTableRow)

// The wide supply table: one row per supply of the page the supply list
// reads for it, with the list's filters and the page's own search words, 20
// rows at first, sortable by every column but the first two (the newest
// update first when none is sorted). The row menu offers what the supply's
// status and the member's rights allow.
class BatchTableModel : public WorkflowTableModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit BatchTableModel(QObject *parent = nullptr);
    explicit BatchTableModel(BatchController *batches, QObject *parent = nullptr);

    // Made by QML: the controller of the engine's set, unless one was handed.
    void classBegin() override;
    void componentComplete() override { }

    PagedTable<BatchTableRow> *table() { return &m_table; }

    // What the row menu offers for a row (OrderRowAction values), in menu
    // order: "next", "view", "edit", "cancel", "share".
    Q_INVOKABLE QVariantList rowActions(int row) const;
    // Runs "next" or "cancel" (the user agreed), "view" or "edit".
    Q_INVOKABLE void runAction(int row, const QString &action);
    Q_INVOKABLE Batch rowBatch(int row) const;
    Q_INVOKABLE QString rowShareLink(int row) const;
    Q_INVOKABLE QVariantList rowLines(int row) const;

    static BatchTableRow rowOf(const Batch &batch, const QString &language);
    static QList<PagedTableModel::Column> columns();

private:
    void setController(BatchController *controller);

    QPointer<BatchController> m_controller;
    PagedTable<BatchTableRow> m_table;
};
