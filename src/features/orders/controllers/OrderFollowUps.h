#pragma once

#include "models/delivery/Delivery.h"
#include "models/sales/Order.h"
#include "models/sales/Return.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class DataController;
class DeliveryController;
class OrderController;
class ReturnController;
class ShopController;

// A return or a delivery started from an order and awaited: the new record
// becomes the current one of its controller, its form opens for the order's
// shop, and what the form closes with joins the data hub and the order,
// which is put back where it is shown. A form left without a record changes
// nothing.
namespace OrderFollowUps {

struct Uses
{
    QPointer<DataController> data = {};
    QPointer<ShopController> shops = {};
    QPointer<OrderController> orders = {};
    QPointer<ReturnController> returns = {};
    QPointer<DeliveryController> deliveries = {};
    // The day a new delivery's reference is dated; unset, today.
    std::function<QDate()> today = {};
    // Open the form's route and give what it closed with; unset, the route
    // opens and nothing comes back.
    std::function<QCoro::Task<std::optional<Return>>(QString route)> returnForm = {};
    std::function<QCoro::Task<std::optional<Delivery>>(QString route)> deliveryForm = {};
};

// The controllers the program runs with and their forms, which start-up
// sets once it has built them (the order pages' view models start from
// them); before that, none: a follow-up then only opens its route.
void setProgramUses(Uses uses);
Uses programUses();

// "/businesses/<shop id>/<form>?&shop_id=<shop id>".
QString formRoute(qint64 shopId, const QString &form);

QCoro::Task<std::optional<Return>> newReturn(Uses uses, Order order);
QCoro::Task<std::optional<Delivery>> newDelivery(Uses uses, Order order);

// A delivery as the server gave it back (after a step, say) takes the
// place of its copy in the orders that ship it, the hub's and the current
// one, so that their cards show its new status; their readers are told.
void deliveryUpdated(const Uses &uses, const Delivery &delivery);

} // namespace OrderFollowUps
