#pragma once

#include "controllers/workflow/PagedTableModel.h"
#include "controllers/workflow/WorkflowTableModel.h"
#include "features/orders/pages/OrderRows.h"
#include "models/procurement/Purchase.h"
#include "models/shop/Pagination.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class BatchController;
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
    Q_PROPERTY(OrderTableCell supplies MEMBER supplies)
    Q_PROPERTY(QString created_at MEMBER purchaseDate)
    Q_PROPERTY(QString delivery_at MEMBER deliveryDate)
    Q_PROPERTY(QString total_amount MEMBER total)
    Q_PROPERTY(QString warehouse MEMBER warehouse)

public:
    Purchase purchase = {};
    OrderTableCell act = {};
    OrderTableCell supplier = {};
    OrderTableCell status = {};
    OrderTableCell supplies = {};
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
class PurchaseTableModel : public WorkflowTableModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit PurchaseTableModel(QObject *parent = nullptr);
    // The supplies a validated purchase's row offers to start go to `batches`.
    explicit PurchaseTableModel(
        PurchaseController *purchases, BatchController *batches = nullptr, QObject *parent = nullptr);

    // Made by QML: the controllers of the engine's set, unless they were handed.
    void classBegin() override;
    void componentComplete() override { }

    PagedTable<PurchaseTableRow> *table() { return &m_table; }

    // What the row menu offers for a row (OrderRowAction values), in menu
    // order: "next", "view", "edit", "newSupply", "cancel", "share".
    Q_INVOKABLE QVariantList rowActions(int row) const;
    // Runs "next" or "cancel" (the user agreed), "view" or "edit".
    Q_INVOKABLE void runAction(int row, const QString &action);
    Q_INVOKABLE Purchase rowPurchase(int row) const;
    // A tap on the row's supplier picture: that supplier joins the list's
    // filter, or leaves it when it is there, and the table reads its first
    // page again. Nothing for a purchase without its supplier.
    Q_INVOKABLE void toggleSupplier(int row);
    Q_INVOKABLE QString rowShareLink(int row) const;
    Q_INVOKABLE QVariantList rowLines(int row) const;
    // The supplies column's menu: "newSupply" where a supply may be taken in.
    Q_INVOKABLE QVariantList supplyActions(int row) const;
    // The supplies received against the row's purchase, each carrying it.
    Q_INVOKABLE QVariantList rowSupplies(int row) const;

    static PurchaseTableRow rowOf(const Purchase &purchase, const QString &language);
    static QList<PagedTableModel::Column> columns();

private:
    void setController(PurchaseController *controller);

    // A supply may be received against a validated purchase, with the right.
    bool canAddSupply(const Purchase &purchase) const;

    QPointer<PurchaseController> m_controller;
    QPointer<BatchController> m_batches;
    PagedTable<PurchaseTableRow> m_table;
};
