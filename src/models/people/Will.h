#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QObject>
#include <QString>

class JsonIn;
struct Ad;
struct Collection;
struct Product;
struct User;
struct Wish;

// A user's pledge to fulfil someone's wish.
struct Will
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(QString description MEMBER description)

public:
    qint64 id = 0;
    // "product", "collection" or "ad", as in a wish.
    QString type;
    qint64 typeId = 0;
    qint64 userId = 0;
    qint64 status = 0;
    QString description;
    Nullable<Product> product;
    Nullable<Collection> collection;
    Nullable<Ad> ad;
    // The pledging user.
    Nullable<User> user;
    // The owner of the wish.
    Nullable<User> wisher;
    Nullable<Wish> wish;

    RECORD_VALUE_MEMBERS(Will);

    static Will fromJson(const JsonIn &in);
    Json toJson() const;
};
