#pragma once

#include "controllers/AuthController.h"
#include "core/messages/Detached.h"
#include "features/orders/controllers/OrderController.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/kvstore/KvStore.h"
#include "utils/FeatureEntry.h"
#include "utils/Permissions.h"

#include <QPointer>

// The orders, kept in "orders": the counter's current order and the shop's
// order lists, which sign-out forgets.
inline void wireOrders(const FeatureWiring &w)
{
    OrderController::Dependencies orders;
    orders.now = w.now;
    orders.till = w.till;
    orders.data = w.hub;
    orders.shops = w.shops;
    orders.objects = w.objects;
    orders.orders = w.store->container(QStringLiteral("orders"));
    orders.outbox = w.store->container(QStringLiteral("outbox"));
    orders.messages = w.messages;
    orders.isShopAdmin = [] { return hasRole(); };
    QPointer<AuthController> user(w.session);
    orders.reloadUser = [user] {
        if (user)
            startDetached(user->loadUser(), QStringLiteral("Reloading the profile after a payment"));
    };
    orders.serviceBase = w.settings->apiBase();
    orders.webHost = w.settings->webHost;
    QPointer<RemoteConfig> config(w.remoteConfig);
    orders.countTrackables
        = [config] { return config && config->getBool(QStringLiteral("count_trackables")); };
    orders.beforeRestore = w.beforeRestore;
    // The order form hands its order back to whoever opened it.
    orders.openForm = [registry = w.registry](QString route) {
        return OrderController::openFormAndWait(registry.find<OrderController>(), std::move(route));
    };
    OrderController *orderLists = w.put(std::make_unique<OrderController>(std::move(orders)));
    QObject::connect(w.session, &AuthController::signedOut, orderLists, &OrderController::forgetMyOrders);
}

// The entry of the shop's orders: its routes, the containers its state is kept in, its wiring (with the
// shop's lists, after the collections) and its services.
inline FeatureEntry ordersEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("orders"),
        {
            route("/businesses/:shop_id/orders", "Orders", "Orders/Orders.qml").opensFor("view", "Order"),
            route("/businesses/:shop_id/new_order", "OrderFormPage", "Orders/OrderFormPage.qml")
                .opensFor("create", "Order"),
            route("/businesses/:shop_id/edit_order/:orderId", "OrderFormPage", "Orders/OrderFormPage.qml")
                .opensFor("view", "Order")
                .opensFor("create", "Order"),
            route("/businesses/:shop_id/orders/:orderId", "OrderPage", "Orders/OrderPage.qml")
                .opensFor("view", "Order")
                .opensFor("view", "Delivery"),
        },
        { QStringLiteral("orders") } };
    e.wire = &wireOrders;
    e.wiringPhase = WiringPhase::ShopLists;
    e.services = [](ProgramServices &set) { set.putInstances<OrderController>(); };
    return e;
}
