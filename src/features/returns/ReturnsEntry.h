#pragma once

#include "features/returns/controllers/ReturnController.h"
#include "features/returns/providers/ReturnsEndpoints.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The shop's returns, kept in "returns": the first of the list controllers,
// which the order card starts.
inline void wireReturns(const FeatureWiring &w)
{
    w.put(std::make_unique<ReturnController>(w.listUses(QStringLiteral("returns"))));
}

// The entry of the shop's returns: its routes, the containers its state is kept in, its endpoint rows, its
// wiring (with the shop's lists, after the orders) and its services.
inline FeatureEntry returnsEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("returns"),
        {
            route("/businesses/:shop_id/returns", "Returns", "Returns/Returns.qml").opensFor("view", "Order"),
            route("/businesses/:shop_id/new_return", "ReturnFormPage", "Returns/ReturnFormPage.qml")
                .opensFor("create", "Return"),
            route("/businesses/:shop_id/returns/:returnId", "ReturnPage", "Returns/ReturnPage.qml")
                .opensFor("view", "Order"),
            route(
                "/businesses/:shop_id/edit_return/:returnId", "ReturnFormPage", "Returns/ReturnFormPage.qml")
                .opensFor("view", "Order")
                .opensFor("create", "Return"),
        },
        { QStringLiteral("returns") }, returnsEndpoints() };
    e.wire = &wireReturns;
    e.wiringPhase = WiringPhase::ShopLists;
    e.services = [](ProgramServices &set) { set.putInstances<ReturnController>(); };
    return e;
}
