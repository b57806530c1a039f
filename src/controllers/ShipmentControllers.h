#pragma once

#include "models/Delivery.h"
#include "models/Order.h"
#include "models/Return.h"
#include "models/Shop.h"
#include "platform/Singleton.h"

#include <QDate>
#include <QObject>

// The return being written: the return form edits it; an order's new
// return is made current before its form opens (OrderFollowUps).
class ReturnController : public QObject, public Singleton<ReturnController>
{
    Q_OBJECT

public:
    explicit ReturnController(QObject *parent = nullptr);

    const Return &currentReturn() const { return m_return; }
    void setCurrentReturn(const Return &record);

    // A return of `order`'s goods for `shop`, to the order's customer.
    static Return returnOf(const Order &order, const Shop &shop);

Q_SIGNALS:
    void currentReturnChanged();

private:
    Return m_return;
};

// The delivery being written: the delivery form edits it; an order's new
// delivery is made current before its form opens (OrderFollowUps).
class DeliveryController : public QObject, public Singleton<DeliveryController>
{
    Q_OBJECT

public:
    explicit DeliveryController(QObject *parent = nullptr);

    const Delivery &currentDelivery() const { return m_delivery; }
    void setCurrentDelivery(const Delivery &delivery);

    // A delivery of what is left to deliver of `order`, for `shop`, to the
    // order's customer; its reference is "D" + shop id + year, month and day
    // of `today` + the number of the order's deliveries + 1.
    static Delivery deliveryOf(const Order &order, const Shop &shop, const QDate &today);

Q_SIGNALS:
    void currentDeliveryChanged();

private:
    Delivery m_delivery;
};
