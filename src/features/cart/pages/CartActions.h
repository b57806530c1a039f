#pragma once

#include "models/sales/Group.h"
#include "models/sales/Payment.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

// The basket's chats about the whole group ("Negotiate Delivery Fee"),
// counted by the server first; a shop's cart block opens its own.
class CartActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CartActions(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    Q_INVOKABLE void chatAboutGroup() const;
    Q_INVOKABLE void chatAboutCheckout() const;
    // A group's and a payment's status, for the views' colours and locks.
    Q_INVOKABLE static int groupStatus(const Group &group) { return int(group.status); }
    Q_INVOKABLE static int paymentStatus(const Payment &payment) { return int(payment.status); }
};
