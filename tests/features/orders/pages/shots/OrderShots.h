#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

// The shop and the dozen orders of the order list shots, reached from their
// QML files as the singleton `OrderShots` of "QuorvelOrderShots".
// open(shopId, title) makes the program's data hub (offline, on a store in a
// fresh folder that holds the orders), shop controller and order controller,
// so that the order lists read their pages as they do without a network.
// Pages that read those controllers load after it.
class OrderShots : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~OrderShots() override;

    Q_INVOKABLE void open(double shopId, const QString &title);
    // The order stored under `reference`, as the store gives it back (none before open()).
    Q_INVOKABLE QVariant storedOrder(const QString &reference) const;
    // The lines of the 58 mm receipt printed from that order, with its initiator, cashier and
    // customer, as the printer would print them.
    Q_INVOKABLE QStringList receiptLines(const QString &reference) const;
};
