#pragma once

#include "features/deliveries/controllers/DeliveryController.h"
#include "features/deliveries/providers/DeliveriesEndpoints.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/controllers/OrderFollowUps.h"
#include "features/returns/controllers/ReturnController.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

#include <QPointer>

// The shop's deliveries, kept in "deliveries", the last of the shop's lists;
// then the order pages' follow-ups, which start a return or a delivery and
// wait for what its form saved, over the orders and returns built before;
// then the receiver's.
inline void wireDeliveries(const FeatureWiring &w)
{
    DeliveryController *deliveries
        = w.put(std::make_unique<DeliveryController>(w.listUses(QStringLiteral("deliveries"))));
    ReturnController *returns = w.registry.find<ReturnController>();
    OrderFollowUps::Uses followUps;
    followUps.data = w.hub;
    followUps.shops = w.shops;
    followUps.orders = w.registry.find<OrderController>();
    followUps.returns = returns;
    followUps.deliveries = deliveries;
    followUps.returnForm = [returns = QPointer<ReturnController>(returns)](QString route) {
        return ReturnController::openFormAndWait(returns, std::move(route));
    };
    followUps.deliveryForm = [deliveries = QPointer<DeliveryController>(deliveries)](QString route) {
        return DeliveryController::openFormAndWait(deliveries, std::move(route));
    };
    OrderFollowUps::setProgramUses(std::move(followUps));
    QObject::connect(deliveries, &DeliveryController::updated, deliveries, [](const Delivery &delivery) {
        OrderFollowUps::deliveryUpdated(OrderFollowUps::programUses(), delivery);
    });
    w.put(std::make_unique<ReceiverController>());
}

// The entry of the shop's deliveries: its routes, the containers its state is kept in, its endpoint rows, its
// wiring (the last of the shop's lists) and its services.
inline FeatureEntry deliveriesEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("deliveries"),
        {
            route("/businesses/:shop_id/deliveries", "Deliveries", "Deliveries/Deliveries.qml")
                .opensFor("view", "Delivery"),
            route("/businesses/:shop_id/new_delivery", "DeliveryFormPage", "Deliveries/DeliveryFormPage.qml")
                .opensFor("create", "Delivery"),
            route(
                "/businesses/:shop_id/deliveries/:deliveryId", "DeliveryPage", "Deliveries/DeliveryPage.qml")
                .opensFor("view", "Delivery"),
            route("/businesses/:shop_id/edit_delivery/:deliveryId", "DeliveryFormPage",
                "Deliveries/DeliveryFormPage.qml")
                .opensFor("view", "Delivery")
                .opensFor("create", "Delivery"),
        },
        { QStringLiteral("deliveries") }, deliveriesEndpoints() };
    e.wire = &wireDeliveries;
    e.wiringPhase = WiringPhase::ShopLists;
    e.services = [](ProgramServices &set) { set.putInstances<DeliveryController, ReceiverController>(); };
    return e;
}
