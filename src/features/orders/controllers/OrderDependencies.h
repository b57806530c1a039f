#pragma once

#include "models/sales/Order.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class DataController;
class KvContainer;
class MessageService;
class ShopController;
namespace objectbox {
class ObjectBox;
}

// What the orders use, handed to OrderController at start-up; each of its
// parts takes what it needs from it.
struct OrderDependencies
{
    // Waits `delay` before a payment check; tests give a clock of their own.
    using Wait = std::function<QCoro::Task<>(std::chrono::milliseconds delay)>;

    DataController *data = nullptr;
    ShopController *shops = nullptr;
    std::shared_ptr<objectbox::ObjectBox> objects = {};
    // The container "orders".
    KvContainer *orders = nullptr;
    // The data import's marks of orders the server has not accepted yet.
    KvContainer *outbox = nullptr;
    MessageService *messages = nullptr;
    // The current moment (references, the default date windows).
    std::function<QDateTime()> now = {};
    // This till's tag (tillTag), which ends the references made here.
    QString till = {};
    Wait wait = {};
    // Whether the signed-in user is the current shop's administrator.
    std::function<bool()> isShopAdmin = {};
    // Reloads the signed-in user's profile after a confirmed payment.
    std::function<void()> reloadUser = {};
    // Opens a route and, for the order form, gives what it closed with.
    std::function<QCoro::Task<std::optional<Order>>(QString route)> openForm = {};
    // The service's address, on whose host the exports are built.
    QUrl serviceBase = {};
    // The host of the service's web site, on which order links are made.
    QString webHost = QStringLiteral("quorvel.com");
    // Whether a tracked line's quantity follows its assets.
    std::function<bool()> countTrackables = {};
    // Runs on the worker before the stored group orders are decoded;
    // tests hold the restore with it.
    std::function<void()> beforeRestore = {};

    // The current moment: `now`, else the clock's.
    QDateTime currentTime() const { return now ? now() : QDateTime::currentDateTime(); }
};
