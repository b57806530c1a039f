#pragma once

#include <QObject>

// The current shop of the product shots, reached from their QML files as the
// singleton `ShotShop` of "QuorvelProductShots": open(id, title) makes the
// program's shop controller (the shots run without start-up) with that shop
// current; pages that read `ShopController` load after it.
class ShotShop : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ShotShop() override;

    Q_INVOKABLE void open(double shopId, const QString &title);
};
