#pragma once

#include <QMetaType>
#include <QString>

// What one row of a shop's order list shows, worked out once when the list
// changes, so a row draws from plain texts and makes no calls while the list
// scrolls.
struct OrderCard
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString reference MEMBER reference)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString statusText MEMBER statusText)
    Q_PROPERTY(QString statusColor MEMBER statusColor)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(QString route MEMBER route)

public:
    // The reference, or "#" and the id for an order without one.
    QString key;
    QString reference;
    QString title;
    // The customer's phone and address in "orders" mode; the titles of the
    // lines (narrowed by the search) in "products" mode.
    QString subtitle;
    QString amount;
    QString statusText;
    QString statusColor;
    QString date;
    QString photo;
    // The order's page.
    QString route;

    bool operator==(const OrderCard &) const = default;
};
Q_DECLARE_METATYPE(OrderCard)
