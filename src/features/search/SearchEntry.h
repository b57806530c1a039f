#pragma once

#include "utils/FeatureEntry.h"

// The entry of the market and its searches: its routes and the containers its state is kept in.
inline FeatureEntry searchEntry()
{
    using namespace entry;
    return { QStringLiteral("search"),
        {
            route("/lensora_privacyscreen", "LensoraPrivacyScreen", "Search/LensoraPrivacyScreen.qml"),
            route("/market", "SearchPage", "Search/SearchPage.qml", F),
            route("/search/wishes", "HomeSearchService", "Search/HomeSearchService.qml"),
            route("/search/collections", "CollectionSearchService", "Search/CollectionSearchService.qml"),
            route("/search/products", "SearchService", "Search/SearchService.qml"),
            route("/search/shops", "ShopSearchService", "Search/ShopSearchService.qml"),
        },
        {} };
}
