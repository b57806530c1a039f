#include "features/customers/pages/CustomerTableModel.h"

#include "core/format/Format.h"
#include "features/customers/controllers/CustomerController.h"
#include "features/customers/pages/PartnerTable.h"
#include "platform/ProgramServices.h"

using namespace Qt::StringLiterals;

QList<PagedTableModel::Column> CustomerTableModel::columns()
{
    const auto column = &PagedTableModel::column;
    const auto text = &partnertable::textColumn;
    return {
        PagedTableModel::selectionColumn(),
        column("act", "Actions", false, 150),
        text("name", "Name", 180),
        text("address", "Address", 200),
        text("phone", "Phone", 180),
        text("whatsapp", "WhatsApp", 180),
        text("email", "Email", 180),
        column("orders_count", "Orders", true, 180),
        column("orders_sum", "Orders Value", true, 180),
        column("status", "Status", true, 150),
        column("created_at", "Date", true, 180),
    };
}

CustomerTableModel::CustomerTableModel(QObject *parent)
    : CustomerTableModel(nullptr, parent)
{
}

CustomerTableModel::CustomerTableModel(CustomerController *customers, QObject *parent)
    : WorkflowTableModel(parent)
{
    setController(customers);
}

void CustomerTableModel::classBegin()
{
    if (!m_controller)
        setController(ProgramServices::of(this).find<CustomerController>());
}

void CustomerTableModel::setController(CustomerController *controller)
{
    m_controller = controller;
    install(m_table, m_controller, columns(), &CustomerTableRow::of);
    m_table.setEdit([controller = m_controller](CustomerTableRow before, QString key, QString text) {
        return partnertable::saveCell<CustomerTableRow, Customer>(
            controller, std::move(before), std::move(key), std::move(text));
    });
}

CustomerTableRow CustomerTableRow::of(const Customer &customer, const QString &language)
{
    CustomerTableRow row;
    row.record = customer;
    row.name = customer.name;
    row.address = customer.address;
    row.phone = customer.phone;
    row.whatsapp = customer.whatsapp;
    row.email = customer.email;
    row.ordersCount = QString::number(customer.ordersCount);
    row.ordersSum = formatPrice(QString(), customer.ordersSum);
    row.status = partnertable::statusCell(customer);
    row.createdAt = partnertable::dateCell(customer, language);
    return row;
}

Customer CustomerTableModel::rowRecord(int row) const
{
    return partnertable::recordAt<Customer>(m_table.rows(), row);
}

#include "moc_CustomerTableModel.cpp"
