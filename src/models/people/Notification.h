#pragma once

#include "core/json/Json.h"
#include "core/json/JsonDate.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;

// One notification of the signed-in user, from the server's list or made from a push message.
// The notifications page lists them, marks them read and opens the route each one carries.
struct Notification
{
    Q_GADGET
    Q_PROPERTY(QString to MEMBER to)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString contentType MEMBER contentType)
    Q_PROPERTY(QString avatar MEMBER avatar)
    Q_PROPERTY(QString notifiableType MEMBER notifiableType)
    Q_PROPERTY(qint64 notifiableId MEMBER notifiableId)
    Q_PROPERTY(QString objectType MEMBER objectType)
    Q_PROPERTY(qint64 objectId MEMBER objectId)
    Q_PROPERTY(bool read MEMBER read)
    Q_PROPERTY(QString idText READ idText)

public:
    std::optional<QString> id;
    QString to; // the in-app route to open
    QString title;
    QString body;
    QString contentType = QStringLiteral("text");
    QString avatar;
    QString notifiableType;
    qint64 notifiableId = 0;
    QString objectType;
    qint64 objectId = 0;
    bool read = false;
    std::optional<MicroDateTime> createdAt;

    QString idText() const { return id.value_or(QString()); }
    // When it was made; an invalid time when that is not known.
    Q_INVOKABLE QDateTime createdDate() const { return createdAt ? createdAt->dateTime : QDateTime(); }

    // A server row or a stored map; throws JsonTypeError/JsonFormatError.
    static Notification fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const Notification &) const = default;
};
