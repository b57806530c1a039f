#pragma once

#include "features/listings/controllers/SellController.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the products on sale: its routes, the containers its state is kept in and its services.
inline FeatureEntry listingsEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("listings"),
        {
            route("/categories/:categoryId", "SellsPage", "Sells/SellsPage.qml", F),
            route("/sells/search", "SellSearchService", "Sells/SellSearchService.qml", F),
            route("/shops/:shop_id/products", "SellsPage", "Sells/SellsPage.qml"),
            route("/businesses/:shop_id/products", "SellsPage", "Sells/SellsPage.qml"),
        },
        { QStringLiteral("sells") } };
    e.services = [](ProgramServices &set) { set.putInstances<SellController>(); };
    return e;
}
