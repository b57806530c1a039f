#pragma once

#include "features/deliveries/providers/DeliveriesEndpoints.h"
#include "utils/FeatureEntry.h"

// The entry of the shop's deliveries: its routes, the containers its state is kept in and its endpoint rows.
inline FeatureEntry deliveriesEntry()
{
    using namespace entry;
    return { QStringLiteral("deliveries"),
        {
            route("/businesses/:shop_id/deliveries", "Deliveries", "Deliveries/Deliveries.qml"),
            route("/businesses/:shop_id/new_delivery", "DeliveryFormPage", "Deliveries/DeliveryFormPage.qml"),
            route(
                "/businesses/:shop_id/deliveries/:deliveryId", "DeliveryPage", "Deliveries/DeliveryPage.qml"),
            route("/businesses/:shop_id/edit_delivery/:deliveryId", "DeliveryFormPage",
                "Deliveries/DeliveryFormPage.qml"),
        },
        { QStringLiteral("deliveries") }, deliveriesEndpoints() };
}
