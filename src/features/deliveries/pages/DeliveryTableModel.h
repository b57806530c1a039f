#pragma once

#include "controllers/workflow/PagedTableModel.h"
#include "controllers/workflow/WorkflowTableModel.h"
#include "features/orders/pages/OrderRows.h"
#include "models/delivery/Delivery.h"
#include "models/shop/Pagination.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class DeliveryController;

// One row of the wide delivery table: a property per column, named by the
// column's key, and the delivery itself for the row menu and the lines
// panel.
struct DeliveryTableRow
{
    Q_GADGET
    Q_PROPERTY(Delivery delivery MEMBER delivery)
    Q_PROPERTY(OrderTableCell act MEMBER act)
    Q_PROPERTY(OrderTableCell receiver MEMBER receiver)
    Q_PROPERTY(OrderTableCell status MEMBER status)
    Q_PROPERTY(QString created_at MEMBER createdAt)
    Q_PROPERTY(QString expected_delivery_at MEMBER expectedAt)
    Q_PROPERTY(QString delivered_date MEMBER deliveredAt)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString city MEMBER city)
    Q_PROPERTY(QString quarter MEMBER quarter)
    Q_PROPERTY(QString country MEMBER country)
    Q_PROPERTY(QString delivery_total MEMBER total)
    Q_PROPERTY(OrderTableCell payment_method MEMBER paymentMethod)
    Q_PROPERTY(QString warehouse MEMBER warehouse)

public:
    Delivery delivery = {};
    OrderTableCell act = {};
    OrderTableCell receiver = {};
    OrderTableCell status = {};
    QString createdAt = {};
    QString expectedAt = {};
    QString deliveredAt = {};
    QString address = {};
    QString city = {};
    QString quarter = {};
    QString country = {};
    QString total = {};
    OrderTableCell paymentMethod = {};
    QString warehouse = {};
};
Q_DECLARE_METATYPE(DeliveryTableRow)

// The wide delivery table: one row per delivery of the page the delivery
// list reads for it, with the list's filters and the page's own search
// words, 20 rows at first, sortable by every column but the first two (the
// newest update first when none is sorted). The row menu offers what the
// delivery's status and the member's rights allow.
class DeliveryTableModel : public WorkflowTableModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit DeliveryTableModel(QObject *parent = nullptr);
    explicit DeliveryTableModel(DeliveryController *deliveries, QObject *parent = nullptr);

    // Made by QML: the controller of the engine's set, unless one was handed.
    void classBegin() override;
    void componentComplete() override { }

    PagedTable<DeliveryTableRow> *table() { return &m_table; }

    // What the row menu offers for a row (OrderRowAction values), in menu
    // order: "next", "view", "edit", "print", "cancel", "share".
    Q_INVOKABLE QVariantList rowActions(int row) const;
    // Runs "next" or "cancel" (the user agreed), "view" or "edit".
    Q_INVOKABLE void runAction(int row, const QString &action);
    Q_INVOKABLE Delivery rowDelivery(int row) const;
    // A tap on the row's receiver picture: that receiver joins the list's
    // filter, or leaves it when it is there, and the table reads its first
    // page again. Nothing for a delivery without its receiver.
    Q_INVOKABLE void toggleReceiver(int row);
    Q_INVOKABLE QString rowShareLink(int row) const;
    // The lines panel's header: the date the delivery was made, with the
    // time.
    Q_INVOKABLE QString rowDate(int row) const;
    // The lines panel: the delivery's lines (DeliveryProduct values).
    Q_INVOKABLE QVariantList rowLines(int row) const;

    static DeliveryTableRow rowOf(const Delivery &delivery, const QString &language);
    static QList<PagedTableModel::Column> columns();

private:
    void setController(DeliveryController *controller);

    QPointer<DeliveryController> m_controller;
    PagedTable<DeliveryTableRow> m_table;
};
