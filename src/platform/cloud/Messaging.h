#pragma once

#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <optional>

// A push message as the messaging service hands it over: the data map and,
// when the message is meant to be seen, its notification part.
struct MessagingMessage
{
    struct Visible
    {
        std::optional<QString> title;
        std::optional<QString> body;

        bool operator==(const Visible &) const = default;
    };
    QJsonObject data;
    std::optional<Visible> notification;

    bool operator==(const MessagingMessage &) const = default;
};

// The answer to a token request: failed, or the token (none when the service
// answered without one).
struct MessagingToken
{
    bool failed = false;
    std::optional<QString> token;
};

// The cloud messaging service: this device's token, the permission to show
// notifications, the message that opened the program and the streams of
// messages that arrive in the foreground or are opened from the system's
// notification area. Tests put a double in its place.
class Messaging : public QObject, public Singleton<Messaging>
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Messaging() override;

    virtual QCoro::Task<MessagingToken> requestToken() = 0;
    // Asks for the permission to show notifications; the answer does not
    // matter to the caller, only that it came.
    virtual QCoro::Task<> requestPermission() = 0;
    // Sets how messages show while the program is in front (the defaults).
    virtual QCoro::Task<> setForegroundPresentationOptions() = 0;
    // The message whose notification started the program, once.
    virtual QCoro::Task<std::optional<MessagingMessage>> initialMessage() = 0;

Q_SIGNALS:
    void messageReceived(const MessagingMessage &message);
    void messageOpened(const MessagingMessage &message);
};

// Where no push service is configured: every token request fails, the
// permission is answered at once and no message ever arrives.
class NoMessaging : public Messaging
{
    Q_OBJECT

public:
    using Messaging::Messaging;

    QCoro::Task<MessagingToken> requestToken() override;
    QCoro::Task<> requestPermission() override;
    QCoro::Task<> setForegroundPresentationOptions() override;
    QCoro::Task<std::optional<MessagingMessage>> initialMessage() override;
};
