#pragma once

#include "controllers/workflow/PagedTableModel.h"
#include "controllers/workflow/WorkflowTableModel.h"
#include "features/orders/pages/OrderRows.h"
#include "models/delivery/Customer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class CustomerController;

// One row of the wide customer table: a property per column, named by the
// column's key, and the customer itself for the row menu and the links.
struct CustomerTableRow
{
    Q_GADGET
    Q_PROPERTY(Customer record MEMBER record)
    Q_PROPERTY(QString act MEMBER act)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString whatsapp MEMBER whatsapp)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString orders_count MEMBER ordersCount)
    Q_PROPERTY(QString orders_sum MEMBER ordersSum)
    Q_PROPERTY(OrderTableCell status MEMBER status)
    Q_PROPERTY(QString created_at MEMBER createdAt)

public:
    Customer record = {};
    QString act = {};
    QString name = {};
    QString address = {};
    QString phone = {};
    QString whatsapp = {};
    QString email = {};
    QString ordersCount = {};
    QString ordersSum = {};
    OrderTableCell status = {};
    QString createdAt = {};

    static CustomerTableRow of(const Customer &customer, const QString &language);
};
Q_DECLARE_METATYPE(CustomerTableRow)

// The wide customer table: a row per customer of the page the customer
// list reads for it, with the list's status and date range and the page's
// own search words, 20 rows at first, sortable by every column but the
// first two. The text cells are edited in place by those who may save
// customers.
class CustomerTableModel : public WorkflowTableModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit CustomerTableModel(QObject *parent = nullptr);
    explicit CustomerTableModel(CustomerController *customers, QObject *parent = nullptr);

    // Made by QML: the controller of the engine's set, unless one was handed.
    void classBegin() override;
    void componentComplete() override { }

    PagedTable<CustomerTableRow> *table() { return &m_table; }
    Q_INVOKABLE Customer rowRecord(int row) const;
    static QList<PagedTableModel::Column> columns();

private:
    void setController(CustomerController *controller);

    QPointer<CustomerController> m_controller;
    PagedTable<CustomerTableRow> m_table;
};
