/*
 * Wires a working order controller for tests that draw pages or cards, and takes it down again.
 * SetUp passes one object store and one shop controller to both the data hub and the order
 * controller, so the two work on the same database and current shop. The order controller gets
 * plain pointers to members of the fixture, which is why TearDown destroys it first. The shop
 * controller also serves as the global instance while a test runs.
 */
#pragma once

// A fresh store, data hub, shop controller and order controller over the
// fake server, with the signed-in owner of shop 3, for the order page and
// order card tests.

#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/orders/controllers/OrderController.h"
#include "models/CatalogueTestSupport.h"
#include "models/shop/Shop.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"

class OrderPagesFixture : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_TRUE(store->openAll({ QStringLiteral("orders") }));
        objects = QCoro::waitFor(objectbox::ObjectBox::create(dir().filePath(QStringLiteral("quorvel.db"))));
        data = std::make_unique<DataController>(DataController::Dependencies {
            .objects = objects, .shops = &shops, .servers = programHubServers() });
        ShopController::setInstance(&shops);
        Shop shop;
        shop.id = 3;
        shop.currencyCode = QStringLiteral("XAF");
        shops.setCurrentShop(shop);
        context.signInAsAdmin(7, 3, { QStringLiteral("add-Payment") });
        context.userShops = { shop };
        OrderController::Dependencies uses;
        uses.data = data.get();
        uses.shops = &shops;
        uses.objects = objects;
        uses.orders = store->container(QStringLiteral("orders"));
        uses.messages = &messages;
        uses.webHost = QStringLiteral("quorvel.test");
        orders = std::make_unique<OrderController>(std::move(uses));
    }
    void TearDown() override
    {
        orders.reset();
        // The global pointer aims at a member of this fixture, so it is cleared before that member
        // is destroyed.
        ShopController::setInstance(nullptr);
        ApiTest::TearDown();
    }

    QString lastMessage() const
    {
        // With no messages the last row would be -1, so the empty case returns an empty string
        // instead.
        const int n = messages.rowCount();
        return n ? messages.data(messages.index(n - 1), MessageService::MessageRole).toString() : QString();
    }

    FakeContext context;
    std::shared_ptr<objectbox::ObjectBox> objects;
    ShopController shops { shopUses() };
    std::unique_ptr<DataController> data;
    MessageService messages;
    std::unique_ptr<OrderController> orders;
};
