#pragma once

#include "roads/EveryRowCases.h"

#include "features/deliveries/providers/DeliveriesEndpoints.h"
#include "models/delivery/Delivery.h"
#include "models/delivery/Receiver.h"

// The deliveries feature's rows as the every-row road asks them of the
// sandbox: the shop's deliveries as a workflow kind, one marked received,
// their receivers and their chart (a count of deliveries).
inline QList<every_row::Case> deliveriesEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    return during(Turn::Owner,
        workflowRows<Delivery>(delivery::getDeliveries, delivery::getDelivery, delivery::postDelivery,
            delivery::postAction, u"/delivery/action/processed/2"_s)
            + QList<Case> {
                fetching<Delivery>(delivery::markReceived,
                    body(object({ { u"id", Json(1) }, { u"comment", Json(u"ok"_s) },
                        { u"passcode", Json(QString()) } }))),
                fetching<Page<Receiver>>(delivery::getReceivers, ofShop()),
                charting(
                    delivery::getDeliveryProducts, { .label = &Ordinal::getDeliveryLabel, .counted = true }),
            });
}
