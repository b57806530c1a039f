#pragma once

#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "features/search/controllers/FilterController.h"
#include "features/search/controllers/ShopSearchController.h"
#include "features/wishes/providers/WishProvider.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvStore.h"
#include "providers/SellProvider.h"
#include "utils/FeatureEntry.h"

// The listing search, over the market's category choice.
inline void wireSearch(const FeatureWiring &w)
{
    FilterController::Dependencies searching;
    searching.filter = w.store->open(QStringLiteral("filter"));
    searching.market = w.sells;
    // The catalogue comes later (start-up's shop wiring), and is found when
    // a search brings products.
    searching.productFound = [registry = w.registry](const Product &found) {
        registry.find<ProductController>()->addProduct(found);
    };
    searching.sellsServer = &w.services->need<SellProvider>();
    searching.wishesServer = &w.services->need<WishProvider>();
    searching.productsServer = &w.services->need<ProductProvider>();
    w.put(std::make_unique<FilterController>(std::move(searching)));
}

// The entry of the market and its searches: its routes, the containers its state is kept in, its wiring (with
// the buyer's lists) and its services.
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
    e.wire = &wireSearch;
    e.wiringPhase = WiringPhase::BuyerLists;
    e.services = [](ProgramServices &set) {
        set.putInstances<FilterController, ProductProvider, SellProvider, ShopSearchController,
            WishProvider>();
    };
    return e;
}
