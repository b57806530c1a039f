#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// What the folded card of a shop's order list shows, worked out once when
// the list changes, so a row draws from plain texts and makes no calls
// while the list scrolls. An unfolded card is the full order card.
struct OrderCard
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString reference MEMBER reference)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QStringList logos MEMBER logos)
    Q_PROPERTY(QString statusText MEMBER statusText)
    Q_PROPERTY(QString statusColor MEMBER statusColor)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(QString branchCode MEMBER branchCode)
    Q_PROPERTY(QString route MEMBER route)

public:
    // The reference, or "#" and the id for an order without one.
    QString key;
    QString reference;
    // The amount due.
    QString title;
    // "#", the reference and the date, then the order's title.
    QString subtitle;
    // The payment logos.
    QStringList logos;
    QString statusText;
    QString statusColor;
    QString photo;
    QString branchCode;
    // The order's page.
    QString route;

    bool operator==(const OrderCard &) const = default;
};
Q_DECLARE_METATYPE(OrderCard)
