#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QObject>
#include <QString>

class JsonIn;
struct Guest;
struct Shop;
struct User;

// One identity the person at the machine acts as: the signed-in user, one of the user's shops, or
// a guest. Built on the machine and stored by the session; the server never sends one.
struct Account
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(qint64 status MEMBER status)

public:
    qint64 id = 0;
    // "user", "shop" or "guest": which of the records below the account stands for.
    QString type;
    qint64 typeId = 0;
    // 1 for the accounts of the list; 0 for a shop opened straight away and for the empty account.
    qint64 status = 0;
    Nullable<User> user;
    Nullable<Guest> guest;
    Nullable<Shop> shop;
    // Held as read; null when absent.
    Json createdAt;
    Json updatedAt;

    RECORD_VALUE_MEMBERS(Account);

    static Account fromJson(const JsonIn &in);
    Json toJson() const;

    Q_INVOKABLE QString getTitle() const;
    // The account's picture address, or the empty text.
    Q_INVOKABLE QString getPhoto() const;

private:
    Json accountableJson() const;
};
