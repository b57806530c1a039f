#pragma once

// The shop the list benches' pages show (shop 3, in XAF): its shop
// controller and data hub, set as the instances the pages' singletons
// find while it lives. Each bench adds its own list's controller and
// records.
#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "models/shop/Shop.h"
#include "providers/ShopProvider.h"
#include "providers/UserProvider.h"
#include "providers/ViewProvider.h"

#include <memory>

struct BenchShop
{
    ShopController shops { { .messages = MessageService::instance(),
        .shopProvider = &ShopProvider::instance(),
        .views = &ViewProvider::instance(),
        .users = &UserProvider::instance() } };
    std::unique_ptr<DataController> data;

    BenchShop()
    {
        Shop shop;
        shop.id = 3;
        shop.currencyCode = QStringLiteral("XAF");
        shops.setCurrentShop(shop);
        data = std::make_unique<DataController>(
            DataController::Dependencies { .shops = &shops, .servers = programHubServers() });
        shops.setDataController(data.get());
        ShopController::setInstance(&shops);
        DataController::setInstance(data.get());
    }
    ~BenchShop()
    {
        DataController::setInstance(nullptr);
        ShopController::setInstance(nullptr);
    }
    BenchShop(const BenchShop &) = delete;
    BenchShop &operator=(const BenchShop &) = delete;
};
