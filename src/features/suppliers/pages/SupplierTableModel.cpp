/*
 * Feeds the supplier table: it declares the columns, turns each supplier into a row of display
 * texts and sends an edited cell to be saved. setController() ties these parts to a controller. It
 * runs from the constructor, and again from classBegin() when the model was created without a
 * controller.
 */
#include "features/suppliers/pages/SupplierTableModel.h"

#include "core/format/Format.h"
#include "features/customers/pages/PartnerTable.h"
#include "features/suppliers/controllers/SupplierController.h"
#include "platform/ProgramServices.h"

using namespace Qt::StringLiterals;

QList<PagedTableModel::Column> SupplierTableModel::columns()
{
    const auto column = &PagedTableModel::column;
    const auto text = &partnertable::textColumn;
    return {
        PagedTableModel::selectionColumn(),
        column("act", "Actions", false, 150),
        text("name", "Name", 180),
        text("contact_name", "Contact Name", 200),
        text("address", "Address", 200),
        text("phone", "Phone", 180),
        text("whatsapp", "WhatsApp", 180),
        text("email", "Email", 180),
        column("purchases_count", "Purchases", true, 180),
        column("purchases_sum", "Purchases Value", true, 180),
        column("status", "Status", true, 150),
        column("created_at", "Date", true, 180),
    };
}

SupplierTableModel::SupplierTableModel(QObject *parent)
    : SupplierTableModel(nullptr, parent)
{
}

SupplierTableModel::SupplierTableModel(SupplierController *suppliers, QObject *parent)
    : WorkflowTableModel(parent)
{
    setController(suppliers);
}

void SupplierTableModel::classBegin()
{
    // A controller given to the constructor is kept; the program's services are searched only when
    // there is none.
    if (!m_controller)
        setController(ProgramServices::of(this).find<SupplierController>());
}

void SupplierTableModel::setController(SupplierController *controller)
{
    // May be null: the constructor that takes just a parent passes nullptr, and classBegin() calls
    // again with the controller it finds.
    m_controller = controller;
    install(m_table, m_controller, columns(), &SupplierTableRow::of);
    // The lambda keeps the controller held at this moment. Changing m_controller elsewhere would
    // leave edits going to the old one, so a change has to pass through this method.
    m_table.setEdit([controller = m_controller](SupplierTableRow before, QString key, QString text) {
        return partnertable::saveCell<SupplierTableRow, Supplier>(
            controller, std::move(before), std::move(key), std::move(text));
    });
}

SupplierTableRow SupplierTableRow::of(const Supplier &supplier, const QString &language)
{
    SupplierTableRow row;
    // The whole record travels with its texts, so a row handed to saveCell still carries the
    // supplier it was made from.
    row.record = supplier;
    row.name = supplier.name;
    row.contactName = supplier.contactName;
    row.address = supplier.address;
    row.phone = supplier.phone;
    row.whatsapp = supplier.whatsapp;
    row.email = supplier.email;
    row.purchasesCount = QString::number(supplier.purchasesCount);
    row.purchasesSum = formatPrice(QString(), supplier.purchasesSum);
    row.status = partnertable::statusCell(supplier);
    row.createdAt = partnertable::dateCell(supplier, language);
    return row;
}

Supplier SupplierTableModel::rowRecord(int row) const
{
    // Reads the rows the table holds now, so a row number is good only until they change.
    return partnertable::recordAt<Supplier>(m_table.rows(), row);
}

#include "moc_SupplierTableModel.cpp"
