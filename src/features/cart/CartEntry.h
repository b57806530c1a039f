/*
 * Ties the basket, checkout and wallet into the program. wireCart fills one CartDependencies with
 * containers and callbacks, then builds the controllers from it; cartEntry packs the routes,
 * container names, endpoint rows and that wiring into one FeatureEntry. The callbacks reach other
 * controllers only when called, through the registry or a QPointer, so they do not depend on which
 * feature was wired first. The container names wireCart asks the store for are the ones cartEntry
 * lists, so a new one belongs in both.
 */
#pragma once

#include "controllers/AuthController.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/Detached.h"
#include "features/cart/controllers/CartController.h"
#include "features/cart/controllers/GroupController.h"
#include "features/cart/controllers/PaymentController.h"
#include "features/cart/providers/CartEndpoints.h"
#include "features/cart/providers/CartProvider.h"
#include "features/location/controllers/AddressController.h"
#include "features/location/controllers/LocationController.h"
#include "features/orders/controllers/OrderController.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/Analytics.h"
#include "platform/kvstore/KvStore.h"
#include "utils/FeatureEntry.h"

#include <QPointer>

// The buyer's basket, checkout and wallet: their containers, the session,
// the buyer's orders, the cached shops.
inline void wireCart(const FeatureWiring &w)
{
    AuthController *session = w.session;
    // The field today stays unset here, so currentDate() falls back to the system's date.
    CartDependencies buying;
    buying.groups = w.store->container(QStringLiteral("groups"));
    buying.carts = w.store->container(QStringLiteral("carts"));
    buying.payments = w.store->container(QStringLiteral("payments"));
    buying.messages = w.messages;
    buying.wait = w.paymentWait;
    // Becomes null once the session is destroyed: the callbacks below then answer "not signed in"
    // and an empty User instead of reading a dead object.
    QPointer<AuthController> buyer(session);
    buying.isLogged = [buyer] { return buyer && buyer->isLogged(); };
    buying.user = [buyer] { return buyer ? buyer->user() : User(); };
    buying.reloadUser = [buyer] {
        if (buyer)
            startDetached(buyer->loadUser(), QStringLiteral("Reloading the profile after a payment"));
    };
    buying.reloadBuyerOrders = [registry = w.registry] {
        OrderController *orders = registry.find<OrderController>();
        // Reset and announced before the search starts, so the list begins again at its first page
        // without waiting for the answer.
        orders->myPagination = Pagination();
        Q_EMIT orders->changed();
        startDetached(orders->searchOrdersFromServer(), QStringLiteral("Reloading the buyer's orders"));
    };
    QPointer<ShopController> cachedShops(w.shops);
    // Returns a copy, so the caller keeps nothing of the controller's list. An id that is not
    // cached and a controller that is gone both give nullopt, and updateOrdersLocation then leaves
    // the order without a shop.
    buying.cachedShop = [cachedShops](qint64 shopId) -> std::optional<Shop> {
        if (cachedShops)
            for (const Shop &shop : cachedShops->knownShops())
                if (shop.id == shopId)
                    return shop;
        return std::nullopt;
    };
    // The saved addresses and the cities: found when checkout asks.
    buying.savedAddresses = [registry = w.registry] {
        const AddressController *book = registry.find<AddressController>();
        // Without the controller the list is empty, and createOrder then starts a new order with
        // no delivery place.
        return book ? book->addresses() : QList<Address> {};
    };
    buying.knownCities = [registry = w.registry] {
        const LocationController *places = registry.find<LocationController>();
        return places ? places->cities() : QList<City> {};
    };
    buying.searchCities = [registry = w.registry] {
        if (LocationController *places = registry.find<LocationController>())
            places->reloadCities();
    };
    QPointer<SettingController> methods(w.referenceData);
    // The checkout's method row follows the list once it has come.
    buying.loadPaymentMethods = [methods, registry = w.registry] {
        // The pointer and the registry are parameters, not captures: a coroutine copies its
        // parameters into its own frame, while captures live in the closure, which is gone when
        // this callback returns and the request is still waiting.
        auto load = [](QPointer<SettingController> methods, RegistryLookup registry) -> QCoro::Task<> {
            if (!methods)
                co_return;
            co_await methods->searchPaymentMethodsFromServer();
            // Looked up only after the answer, because the GroupController does not exist yet when
            // this callback is built.
            registry.find<GroupController>()->refreshCheckoutGroup();
        };
        startDetached(load(methods, registry), QStringLiteral("Loading the payment methods"));
    };
    QPointer<Analytics> analytics(w.analytics);
    buying.logEvent = [analytics](QString name, QVariantMap parameters) {
        // Without analytics the event is dropped and the basket goes on.
        if (analytics)
            startDetached(analytics->logEvent(std::move(name), std::move(parameters)),
                QStringLiteral("Analytics event"));
    };
    GroupController *basket = w.put(std::make_unique<GroupController>(buying));
    w.put(std::make_unique<CartController>(buying.carts));
    w.put(std::make_unique<PaymentController>(buying));
    // The basket is the connection's context, so the captured pointer is not used after the basket
    // is destroyed. Once CartController has run onInit, setCarts({}) also writes the empty list
    // over the stored one.
    QObject::connect(session, &AuthController::signedOut, basket, [basket, registry = w.registry] {
        basket->forgetHistory();
        registry.find<CartController>()->setCarts({});
    });
}

// The entry of the basket, payments and groups: its routes, the containers its state is kept in, its endpoint
// rows, its wiring and its services.
inline FeatureEntry cartEntry()
{
    using namespace entry;
    // createOrders opens the last route for a signed-in buyer: group 12 becomes "/groups/12".
    FeatureEntry e { QStringLiteral("cart"),
        {
            route("/cart", "CartsPage", "Carts/CartsPage.qml", F),
            route("/payments", "PaymentsPage", "Carts/PaymentsPage.qml", F),
            route("/payments/:paymentId", "PaymentPage", "Carts/PaymentPage.qml", F),
            route("/groups", "GroupsPage", "Carts/GroupsPage.qml", F),
            route("/groups/:groupId", "GroupPage", "Carts/GroupPage.qml", G),
        },
        { QStringLiteral("carts"), QStringLiteral("groups"), QStringLiteral("payments") }, cartEndpoints() };
    e.wire = &wireCart;
    e.services = [](ProgramServices &set) {
        set.putInstances<CartController, GroupController, PaymentController, CartProvider>();
    };
    return e;
}
