#pragma once

#include <QObject>

// The shop of the shop shots, reached from their QML files as the singleton
// `ShopShots` of "QuorvelShopShots". open() makes the program's data hub,
// shop controller, shop search, session and the order and delivery
// controllers, with a market shop current and its administrator signed in,
// so that the dashboards (with their panels' tabs), the side menu, the
// business and shop pages and the print station draw as they do for the
// shop's staff without a server. Pages that read those controllers load
// after it.
class ShopShots : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ShopShots() override;

    Q_INVOKABLE void open();
};
