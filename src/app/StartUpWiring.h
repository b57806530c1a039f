#pragma once

// What start-up's areas share as they wire the controllers (StartUp*.cpp).

#include "app/StartUp.h"
#include "controllers/AuthController.h"
#include "controllers/NotificationController.h"
#include "controllers/shop/ShopController.h"

#include <QPointer>

#include <functional>

class ContactController;
class DataController;
class SettingController;
struct ListDependencies;

// The controllers the first areas build, which the later ones are handed.
struct StartUp::Wired
{
    ShopController *shops = nullptr;
    // The reference lists (languages, roles, payment methods).
    SettingController *referenceData = nullptr;
    AuthController *session = nullptr;
    DataController *hub = nullptr;
    ContactController *friends = nullptr;
    // This till's tag (tillTag()), which ends the references made here.
    QString till;
    // What the shop's list controllers use, over one of their containers.
    std::function<ListDependencies(const QString &container)> listUses;
};

// What the notification handler asks of the session: start-up hands it the
// session and the current-shop controller once they are built.
class StartUp::SessionOfNotifications : public NotificationSession
{
public:
    QPointer<AuthController> auth;
    QPointer<ShopController> shops;

    bool isLogged() const override { return auth && auth->isLogged(); }
    // Only a print station holding a live code takes pushed print
    // requests, and only for its own shop.
    qint64 servedShopId() const override { return shops ? shops->printStationShop() : 0; }
};
