#pragma once

#include <QObject>

// The shop, returns and deliveries of the shipment shots, reached from their
// QML files as the singleton `ShipmentShots` of "QuorvelShipmentShots".
// open(shopId, title) makes the program's data hub (offline, holding the
// records), shop controller and the returns and deliveries controllers, so
// that the lists, forms and pages read them as they do without a network.
// Pages that read those controllers load after it.
class ShipmentShots : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ShipmentShots() override;

    Q_INVOKABLE void open(double shopId, const QString &title);
};
