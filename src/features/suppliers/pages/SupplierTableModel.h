#pragma once

#include "controllers/workflow/PagedTableModel.h"
#include "controllers/workflow/WorkflowTableModel.h"
#include "features/orders/pages/OrderRows.h"
#include "models/procurement/Supplier.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class SupplierController;

// One row of the wide supplier table: a property per column, named by the
// column's key, and the supplier itself for the row menu and the links.
struct SupplierTableRow
{
    Q_GADGET
    Q_PROPERTY(Supplier record MEMBER record)
    Q_PROPERTY(QString act MEMBER act)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString contact_name MEMBER contactName)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString whatsapp MEMBER whatsapp)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString purchases_count MEMBER purchasesCount)
    Q_PROPERTY(QString purchases_sum MEMBER purchasesSum)
    Q_PROPERTY(OrderTableCell status MEMBER status)
    Q_PROPERTY(QString created_at MEMBER createdAt)

public:
    Supplier record = {};
    QString act = {};
    QString name = {};
    QString contactName = {};
    QString address = {};
    QString phone = {};
    QString whatsapp = {};
    QString email = {};
    QString purchasesCount = {};
    QString purchasesSum = {};
    OrderTableCell status = {};
    QString createdAt = {};

    static SupplierTableRow of(const Supplier &supplier, const QString &language);
};
Q_DECLARE_METATYPE(SupplierTableRow)

// The wide supplier table, the customer table's twin with the contact
// person's name and the purchases in place of the orders.
class SupplierTableModel : public WorkflowTableModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit SupplierTableModel(QObject *parent = nullptr);
    explicit SupplierTableModel(SupplierController *suppliers, QObject *parent = nullptr);

    // Made by QML: the controller of the engine's set, unless one was handed.
    void classBegin() override;
    void componentComplete() override { }

    PagedTable<SupplierTableRow> *table() { return &m_table; }
    Q_INVOKABLE Supplier rowRecord(int row) const;
    static QList<PagedTableModel::Column> columns();

private:
    void setController(SupplierController *controller);

    QPointer<SupplierController> m_controller;
    PagedTable<SupplierTableRow> m_table;
};
