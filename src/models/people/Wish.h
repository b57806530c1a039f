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
struct User;

// A buyer's public wish to receive a product, a collection or an advertised item.
struct Wish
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
    // "product", "collection" or "ad": which of the records below is the wished item.
    QString type;
    qint64 typeId = 0;
    qint64 userId = 0;
    qint64 status = 0;
    qint64 willsCount = 0;
    QString description;
    Nullable<Product> product;
    Nullable<Collection> collection;
    Nullable<Ad> ad;
    // The wisher.
    Nullable<User> user;
    // Non-zero when the signed-in user has pledged a will on this wish.
    qint64 will = 0;
    // Local time.
    std::optional<MicroDateTime> createdAt;

    RECORD_VALUE_MEMBERS(Wish);

    static Wish fromJson(const JsonIn &in);
    Json toJson() const;

    // What is shown for the wished item.
    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getPhoto() const;
    Q_INVOKABLE QString getDescription() const;
    Q_INVOKABLE double getRating() const;
};
