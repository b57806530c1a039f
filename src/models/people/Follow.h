#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "core/json/JsonDate.h"
#include "models/support/RecordValue.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
struct Ad;
struct Collection;
struct Product;
struct Shop;
struct User;

// One follow: a user following a product, a collection, an advertised item, a shop or a user.
struct Follow
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 willsCount MEMBER willsCount)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(qint64 will MEMBER will)

public:
    qint64 id = 0;
    // "product", "collection", "ad", "shop" or "user" carry the followed record; other kinds
    // (promotions, categories) carry none.
    QString type;
    qint64 typeId = 0;
    // The follower.
    qint64 userId = 0;
    qint64 status = 0;
    qint64 willsCount = 0;
    QString description;
    Nullable<Product> product;
    Nullable<Collection> collection;
    Nullable<Ad> ad;
    Nullable<Shop> shop;
    Nullable<User> followedUser;
    // The follower.
    Nullable<User> user;
    qint64 will = 0;
    // Local time.
    std::optional<MicroDateTime> createdAt;

    RECORD_VALUE_MEMBERS(Follow);

    static Follow fromJson(const JsonIn &in);
    Json toJson() const;

    // The name and picture of the followed thing.
    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getPhoto() const;

private:
    Json followableJson() const;
};
