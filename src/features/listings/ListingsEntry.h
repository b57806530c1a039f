#pragma once

#include "utils/FeatureEntry.h"

// The entry of the products on sale: its routes and the containers its state is kept in.
inline FeatureEntry listingsEntry()
{
    using namespace entry;
    return { QStringLiteral("listings"),
        {
            route("/categories/:categoryId", "SellsPage", "Sells/SellsPage.qml", F),
            route("/sells/search", "SellSearchService", "Sells/SellSearchService.qml", F),
            route("/shops/:shop_id/products", "SellsPage", "Sells/SellsPage.qml"),
            route("/businesses/:shop_id/products", "SellsPage", "Sells/SellsPage.qml"),
        },
        { QStringLiteral("sells") } };
}
