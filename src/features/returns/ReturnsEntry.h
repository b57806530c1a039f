#pragma once

#include "features/returns/controllers/ReturnController.h"
#include "features/returns/providers/ReturnsEndpoints.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the shop's returns: its routes, the containers its state is kept in, its endpoint rows and its
// services.
inline FeatureEntry returnsEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("returns"),
        {
            route("/businesses/:shop_id/returns", "Returns", "Returns/Returns.qml"),
            route("/businesses/:shop_id/new_return", "ReturnFormPage", "Returns/ReturnFormPage.qml"),
            route("/businesses/:shop_id/returns/:returnId", "ReturnPage", "Returns/ReturnPage.qml"),
            route(
                "/businesses/:shop_id/edit_return/:returnId", "ReturnFormPage", "Returns/ReturnFormPage.qml"),
        },
        { QStringLiteral("returns") }, returnsEndpoints() };
    e.services = [](ProgramServices &set) { set.putInstances<ReturnController>(); };
    return e;
}
