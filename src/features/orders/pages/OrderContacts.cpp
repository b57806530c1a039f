/*
 * Writes an address-book contact into the order being edited. The controller is looked up when QML
 * begins building the object, unless one was set before, and pick changes its order in place and
 * then announces the change.
 */
#include "features/orders/pages/OrderContacts.h"

#include "features/orders/controllers/OrderController.h"
#include "models/delivery/Customer.h"
#include "models/people/User.h"
#include "platform/ProgramServices.h"

OrderContacts::OrderContacts(QObject *parent)
    : QObject(parent)
{
}

void OrderContacts::classBegin()
{
    if (!m_orders)
        m_orders = ProgramServices::of(this).find<OrderController>();
}

OrderController *OrderContacts::orders() const
{
    // The pointer is guarded, so a destroyed controller reads as null and pick then does nothing.
    return m_orders.data();
}

bool OrderContacts::matches(const Friend &contact, const QString &text) const
{
    // An empty text is contained in every name, so a blank search keeps every contact.
    return contact.name.toLower().contains(text.toLower());
}

void OrderContacts::pick(const Friend &contact)
{
    OrderController *controller = orders();
    if (!controller)
        return;
    Order &order = controller->editOrder();
    if (contact.id < 1) {
        // The earlier customer id stays beside the new customer.
        order.customerName = contact.name;
        order.contactPhone = contact.phone;
        Customer customer;
        customer.name = contact.name;
        customer.phone = contact.phone;
        order.customer = customer;
    } else {
        const User user = contact.asUser();
        order.user = user;
        order.userId = user.id;
    }
    controller->notifyOrder();
    Q_EMIT controller->changed();
}

#include "moc_OrderContacts.cpp"
