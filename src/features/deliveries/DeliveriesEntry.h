#pragma once

#include "features/deliveries/controllers/DeliveryController.h"
#include "features/deliveries/providers/DeliveriesEndpoints.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the shop's deliveries: its routes, the containers its state is kept in, its endpoint rows and
// its services.
inline FeatureEntry deliveriesEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("deliveries"),
        {
            route("/businesses/:shop_id/deliveries", "Deliveries", "Deliveries/Deliveries.qml"),
            route("/businesses/:shop_id/new_delivery", "DeliveryFormPage", "Deliveries/DeliveryFormPage.qml"),
            route(
                "/businesses/:shop_id/deliveries/:deliveryId", "DeliveryPage", "Deliveries/DeliveryPage.qml"),
            route("/businesses/:shop_id/edit_delivery/:deliveryId", "DeliveryFormPage",
                "Deliveries/DeliveryFormPage.qml"),
        },
        { QStringLiteral("deliveries") }, deliveriesEndpoints() };
    e.services = [](ProgramServices &set) { set.putInstances<DeliveryController, ReceiverController>(); };
    return e;
}
