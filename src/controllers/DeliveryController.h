#pragma once

#include "core/Singleton.h"
#include "models/Delivery.h"
#include "models/Order.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class DataController;
class OrderController;
class ShopController;

// The shop's deliveries as far as the order lists start them: the delivery
// the delivery form edits, and a new delivery of an order's lines not yet
// delivered, opened in that form.
class DeliveryController : public QObject, public Singleton<DeliveryController>
{
    Q_OBJECT
    Q_PROPERTY(Delivery currentDelivery READ currentDelivery NOTIFY currentDeliveryChanged)

public:
    struct Dependencies
    {
        DataController *data = nullptr;
        ShopController *shops = nullptr;
        OrderController *orders = nullptr;
        // The current moment: the date part of a new delivery's reference.
        std::function<QDateTime()> now = {};
        // Opens the delivery form's route and gives what it closed with;
        // unset, the route opens and nothing comes back.
        std::function<QCoro::Task<std::optional<Delivery>>(QString route)> openForm = {};
    };

    explicit DeliveryController(Dependencies uses, QObject *parent = nullptr);

    const Delivery &currentDelivery() const { return m_current; }
    void setCurrentDelivery(const Delivery &delivery);

    // A new delivery of `order` for the current shop: its receiver is the
    // order's customer and its lines are the order's lines that are not all
    // delivered yet.
    Delivery newDeliveryFor(const Order &order) const;
    // Makes a new delivery of `order` current and opens the delivery form on
    // it. The delivery the form closes with joins the hub and the order's
    // deliveries.
    QCoro::Task<std::optional<Delivery>> createDelivery(Order order);

Q_SIGNALS:
    void currentDeliveryChanged();

private:
    Dependencies m_uses;
    QPointer<DataController> m_data;
    QPointer<OrderController> m_orders;
    Delivery m_current;
};
