#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QObject>
#include <QString>

class JsonIn;
struct Ad;
struct Category;
struct Collection;
struct Product;
struct Promotion;
struct Sell;
struct Shop;
struct User;
struct Variant;
namespace objectbox {
struct Feed;
}
namespace objectstore {
class Store;
}

// One item of the marketplace feed: a typed reference to something worth showing (a listing, a
// shop, a person, a category, a promotion, a product, a variant, a collection or an
// advertisement), with the price, reduction and stock figures the feed tiles show.
struct Feed
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString uid MEMBER uid)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 stock MEMBER stock)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 unsaved MEMBER unsaved)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double costPrice MEMBER costPrice)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(QString description MEMBER description)

public:
    qint64 id = 0;
    // The local key of an item that has no server id yet; empty for items read from the server.
    QString uid;
    // "sell", "shop", "user", "promotion", "category", "product", "variant", "collection" or
    // "ad"; at most the one matching record below is present.
    QString type;
    qint64 typeId = 0; // server id of the referenced record
    qint64 userId = 0;
    qint64 shopId = 0;
    qint64 stock = 0;
    qint64 status = 0;
    qint64 unsaved = 0;
    double price = 0;
    double costPrice = 0;
    double reduction = 0;
    // "percentage": reduction is a percentage; anything else: an amount in the item's currency.
    QString reductionType = QStringLiteral("amount");
    QString currencyCode;
    QString description;
    Nullable<Sell> sell;
    Nullable<Shop> shop;
    Nullable<User> user;
    Nullable<Promotion> promotion;
    Nullable<Category> category;
    Nullable<Product> product;
    Nullable<Variant> variant;
    Nullable<Collection> collection;
    Nullable<Ad> ad; // never stored

    RECORD_VALUE_MEMBERS(Feed);

    static Feed fromJson(const JsonIn &in);
    Json toJson() const;

    // Stored under its uid, else its id, with its referenced record (an advertisement excepted).
    objectbox::Feed toObjectBox(objectstore::Store &store) const;
    static Feed fromObjectBox(objectstore::Store &store, const objectbox::Feed &entity);

    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getPhoto() const;
    Q_INVOKABLE QString getDescription() const;
    Q_INVOKABLE double getPriceWithReduction() const;
    Q_INVOKABLE double getReductionPercentage() const;
    // The search text stored with the item.
    QString getIndexes() const;

private:
    Json feedableJson() const;
};
