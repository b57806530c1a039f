#pragma once

#include "features/search/controllers/FilterController.h"
#include "features/search/controllers/ShopSearchController.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the market and its searches: its routes, the containers its state is kept in and its services.
inline FeatureEntry searchEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("search"),
        {
            route("/lensora_privacyscreen", "LensoraPrivacyScreen", "Search/LensoraPrivacyScreen.qml"),
            route("/market", "SearchPage", "Search/SearchPage.qml", F),
            route("/search/wishes", "HomeSearchService", "Search/HomeSearchService.qml"),
            route("/search/collections", "CollectionSearchService", "Search/CollectionSearchService.qml"),
            route("/search/products", "SearchService", "Search/SearchService.qml"),
            route("/search/shops", "ShopSearchService", "Search/ShopSearchService.qml"),
        },
        {} };
    e.services = [](ProgramServices &set) { set.putInstances<FilterController, ShopSearchController>(); };
    return e;
}
