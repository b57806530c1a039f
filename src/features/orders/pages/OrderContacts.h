#pragma once

#include "models/people/Friend.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

class OrderController;

// The Contacts tab of the order's customer picker: which address-book
// contacts a search keeps, and what picking one writes into the current
// order. A number that belongs to nobody on the service becomes a new
// customer of that name and phone; one of a user of the service becomes
// the order's user.
class OrderContacts : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit OrderContacts(QObject *parent = nullptr);
    // The order controller; made by QML, the one of the engine that made it.
    void setOrders(OrderController *orders) { m_orders = orders; }

    void classBegin() override;
    void componentComplete() override { }

    // The contact's name holds the text, without regard to case.
    Q_INVOKABLE bool matches(const Friend &contact, const QString &text) const;
    Q_INVOKABLE void pick(const Friend &contact);

private:
    OrderController *orders() const;

    QPointer<OrderController> m_orders;
};
