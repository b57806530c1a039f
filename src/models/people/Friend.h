#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QObject>
#include <QString>

class JsonIn;
struct User;

// One entry of the signed-in user's address book as the server knows it, with the registered
// user it matched when there is one.
struct Friend
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString fullPhone MEMBER fullPhone)
    Q_PROPERTY(QString avatar50 MEMBER avatar50)
    Q_PROPERTY(QString avatar100 MEMBER avatar100)
    Q_PROPERTY(QString avatar200 MEMBER avatar200)
    Q_PROPERTY(QString avatar MEMBER avatar)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 friendId MEMBER friendId)
    // The ids as numbers the views can type.
    Q_PROPERTY(double idValue READ idValue)
    Q_PROPERTY(double friendIdValue READ friendIdValue)

public:
    qint64 id = 0;
    // The name in the address book.
    QString name;
    QString displayName;
    QString phone;
    // The number with its country code.
    QString fullPhone;
    QString avatar50;
    QString avatar100;
    QString avatar200;
    QString avatar;
    qint64 status = 1;
    qint64 friendId = 0;
    // The matched registered user, under "friend" (a C++ keyword, hence the underscore).
    Nullable<User> friend_;

    RECORD_VALUE_MEMBERS(Friend);

    double idValue() const { return double(id); }
    double friendIdValue() const { return double(friendId); }

    static Friend fromJson(const JsonIn &in);
    Json toJson() const;

    // A contact with an id above 0 uses the service; the others are only phone numbers.
    Q_INVOKABLE bool isOnPlatform() const { return id > 0; }
    // The person as a user of the service, from what the book holds: the
    // name, picture and phone under the user id `friendId`.
    User asUser() const;
};
