// Messaging: this device's messaging token sent to the server (which
// registers a device without a session as a guest), and the push messages
// handed to the notification controller.

#include "controllers/AuthControllerState.h"

#include "controllers/NotificationController.h"
#include "core/messages/Detached.h"
#include "platform/cloud/Messaging.h"
#include "providers/UserProvider.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace authsession;

namespace {

Json jsonOf(const QJsonObject &object)
{
    return Json::parse(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

PushMessage pushMessageOf(const MessagingMessage &message)
{
    PushMessage push;
    push.data = jsonOf(message.data);
    if (message.notification)
        push.notification = PushMessage::Visible { message.notification->title, message.notification->body };
    return push;
}

} // namespace

void AuthController::firebaseSetup()
{
    // The notification handler is registered by start-up before this
    // controller.
    startDetached(getToken(), u"Registering this device for messages"_s);
    startDetached(setUpMessaging(), u"Setting up messages"_s);
    startDetached(setupInteractedMessage(), u"Opening the message that started the program"_s);
}

// ---------------------------------------------------------------- messaging

QCoro::Task<> AuthController::getToken()
{
    QPointer<AuthController> self(this);
    MessagingToken answer { .failed = true, .token = std::nullopt };
    if (Messaging *messaging = this->messaging())
        answer = co_await messaging->requestToken();
    if (!self)
        co_return;
    if (answer.failed) {
        co_await sendMessagingTokenToServer(u"no_token"_s);
        co_return;
    }
    co_await sendMessagingTokenToServer(answer.token.value_or(u"null"_s));
    if (!self)
        co_return;
    co_await setupMessagesListener();
}

QCoro::Task<> AuthController::sendMessagingTokenToServer(QString token)
{
    Json body = Json::object();
    body.set(u"token", Json(token));
    if (KvContainer *box = container())
        box->write(ContainerKeys::fcmToken, Json(token).dump());
    // The reply is handled when it comes; the caller does not wait for it.
    auto registration = [](QPointer<AuthController> self, bool logged, Json body) -> QCoro::Task<> {
        const UserProvider &users = self->users();
        auto request = logged ? users.deviceToken(std::move(body)) : users.deviceNoAuthToken(std::move(body));
        const ApiResult<Guest> guest = co_await request;
        if (!self)
            co_return;
        // A refusal changes nothing, whatever its body holds. A 2xx object
        // with an id gives the id every request then carries, even when the
        // rest of the guest record cannot be read.
        const bool unreadable = !guest.ok() && guest.refusal().unreadable;
        const JsonIn answered = unreadable ? guest.refusal().json() : JsonIn();
        std::optional<QString> id;
        if (guest.ok() && guest->id != 0)
            id = QString::number(guest->id);
        else if (answered.isObject() && answered.has(u"id"))
            id = answered.member(u"id").textForm();
        if (!id)
            co_return;
        if (KvContainer *box = container())
            box->write(ContainerKeys::guest, Json(*id).dump());
        if (guest.ok()) {
            self->setGuest(guest.value());
            self->notifyListeners();
        }
    };
    startDetached(registration(this, d->isLogged, std::move(body)), u"Registering the messaging token"_s);
    co_return;
}

QCoro::Task<> AuthController::setUpMessaging()
{
    Messaging *messaging = this->messaging();
    if (!messaging)
        co_return;
    QPointer<Messaging> guard(messaging);
    co_await messaging->requestPermission();
    if (guard)
        co_await guard->setForegroundPresentationOptions();
}

void AuthController::applyMessage(const PushMessage &message, bool opened, bool stopSound)
{
    NotificationController *notifications = notificationController();
    if (!notifications)
        return;
    if (!opened) {
        startDetached(notifications->handleMessage(message), u"Handling a push message"_s);
        return;
    }
    if (stopSound)
        notifications->stopNewOrderSound();
    startDetached(notifications->handleReceivedAction(message), u"Opening a push message"_s);
}

QCoro::Task<> AuthController::setupInteractedMessage()
{
    QPointer<AuthController> self(this);
    Messaging *messaging = this->messaging();
    if (!messaging)
        co_return;
    QPointer<Messaging> guard(messaging);
    const std::optional<MessagingMessage> first = co_await messaging->initialMessage();
    if (!self || !guard)
        co_return;
    if (first)
        applyMessage(pushMessageOf(*first), true, false);
    // One subscription for opened messages, however often this runs: a
    // message opened once opens its route once.
    if (!d->openedSubscribed) {
        d->openedSubscribed = true;
        connect(guard, &Messaging::messageOpened, this, [this](const MessagingMessage &message) {
            applyMessage(pushMessageOf(message), true, d->stopSoundOnOpen);
        });
    }
}

QCoro::Task<> AuthController::setupMessagesListener()
{
    Messaging *messaging = this->messaging();
    if (!messaging)
        co_return;
    if (!d->foregroundSubscribed) {
        d->foregroundSubscribed = true;
        connect(messaging, &Messaging::messageReceived, this,
            [this](const MessagingMessage &message) { applyMessage(pushMessageOf(message), false, false); });
    }
    // Opened messages now also stop the new-order sound first.
    d->stopSoundOnOpen = true;
    if (!d->openedSubscribed) {
        d->openedSubscribed = true;
        connect(messaging, &Messaging::messageOpened, this, [this](const MessagingMessage &message) {
            applyMessage(pushMessageOf(message), true, d->stopSoundOnOpen);
        });
    }
    co_return;
}
