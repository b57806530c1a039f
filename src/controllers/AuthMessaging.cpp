// Messaging: this device's messaging token sent to the server (which
// registers a device without a session as a guest), and the push messages
// handed to the notification controller.

#include "controllers/AuthControllerState.h"

#include "controllers/NotificationController.h"
#include "platform/cloud/Messaging.h"
#include "providers/EndpointTable.h"
#include "services/BaseService.h"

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
    auto token = getToken();
    auto messaging = setUpMessaging();
    auto interacted = setupInteractedMessage();
    Q_UNUSED(token);
    Q_UNUSED(messaging);
    Q_UNUSED(interacted);
}

// ---------------------------------------------------------------- messaging

QCoro::Task<> AuthController::getToken()
{
    QPointer<AuthController> self(this);
    MessagingToken answer { .failed = true, .token = std::nullopt };
    if (Messaging *messaging = Messaging::instance())
        answer = co_await messaging->requestToken();
    if (!self)
        co_return;
    AuthController *target = instance() ? instance() : this;
    if (answer.failed) {
        co_await target->sendMessagingTokenToServer(u"no_token"_s);
        co_return;
    }
    co_await target->sendMessagingTokenToServer(answer.token.value_or(u"null"_s));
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
        auto request = ApiProvider::instance()->call(
            "UserProvider", logged ? "deviceToken" : "deviceNoAuthToken", {}, std::move(body));
        const ApiReply reply = co_await request;
        // A refusal changes nothing, whatever its body holds.
        if (!self || !reply.ok() || !reply.body.isObject() || reply.body.value(u"id").isNull())
            co_return;
        if (KvContainer *box = container())
            box->write(ContainerKeys::guest, Json(reply.body.value(u"id").textForm()).dump());
        try {
            self->setGuest(readJson<Guest>(reply.body));
            self->notifyListeners();
        } catch (const JsonError &e) {
            qWarning().noquote() << u"The guest record cannot be read:"_s << e.what();
        }
    };
    auto task = registration(this, d->isLogged, std::move(body));
    Q_UNUSED(task);
    co_return;
}

QCoro::Task<> AuthController::setUpMessaging()
{
    Messaging *messaging = Messaging::instance();
    if (!messaging)
        co_return;
    QPointer<Messaging> guard(messaging);
    co_await messaging->requestPermission();
    if (guard)
        co_await guard->setForegroundPresentationOptions();
}

void AuthController::applyMessage(const PushMessage &message, bool opened, bool stopSound)
{
    NotificationController *notifications = NotificationController::instance();
    if (!notifications)
        return;
    if (!opened) {
        auto task = notifications->handleMessage(message);
        Q_UNUSED(task);
        return;
    }
    if (stopSound)
        notifications->stopNewOrderSound();
    auto task = notifications->handleReceivedAction(message);
    Q_UNUSED(task);
}

QCoro::Task<> AuthController::setupInteractedMessage()
{
    QPointer<AuthController> self(this);
    Messaging *messaging = Messaging::instance();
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
    Messaging *messaging = Messaging::instance();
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
