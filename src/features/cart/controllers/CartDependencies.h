#pragma once

#include "core/json/Json.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>

class KvContainer;
class MessageService;

// What the buyer's basket, checkout and wallet use, handed to GroupController,
// CartController and PaymentController at start-up.
struct CartDependencies
{
    // Waits `delay` before a payment check; tests give a clock of their own.
    using Wait = std::function<QCoro::Task<>(std::chrono::milliseconds delay)>;

    // The containers "groups", "carts" and "payments".
    KvContainer *groups = nullptr;
    KvContainer *carts = nullptr;
    KvContainer *payments = nullptr;
    MessageService *messages = nullptr; // required
    // Whether a user is signed in; the signed-in user (phone, WhatsApp, credit).
    std::function<bool()> isLogged = {};
    std::function<User()> user = {};
    Wait wait = {};
    // Reloads the signed-in user's profile (the wallet's credit).
    std::function<void()> reloadUser = {};
    // The buyer's own orders again from their first page.
    std::function<void()> reloadBuyerOrders = {};
    // A shop the current-shop controller has cached.
    std::function<std::optional<Shop>(qint64 shopId)> cachedShop = {};
    // The user's saved addresses, in the order they were saved: checkout
    // starts from the last and offers them all.
    std::function<QList<Address>()> savedAddresses = {};
    // The cities kept on the machine, which a saved address's city is
    // matched against; and their load from the first page.
    std::function<QList<City>()> knownCities = {};
    std::function<void()> searchCities = {};
    // An add-to-cart or remove-from-cart event for the analytics service.
    std::function<void(QString name, QVariantMap parameters)> logEvent = {};
    // Loads the service's payment methods (the checkout's method row).
    std::function<void()> loadPaymentMethods = {};
    // Today's date (the order lines' weekday).
    std::function<QDate()> today = {};

    bool signedIn() const { return isLogged && isLogged(); }
    User currentUser() const { return user ? user() : User(); }
    QDate currentDate() const { return today ? today() : QDate::currentDate(); }
};
