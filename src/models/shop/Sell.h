#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/shop/Ad.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

class JsonIn;
namespace objectbox {
struct Sell;
}
namespace objectstore {
class Store;
}
struct Category;
struct Collection;
struct Product;
struct Promotion;
struct Shop;
struct User;
struct Variant;

// A listing: one offer that a shop or a user publishes on the marketplace. It
// names what it offers by kind and id ("product", "variant", "collection",
// "ad") and holds the offered record as the server embeds it; the getters look
// through to that record by kind. A listing made offline has id 0, unsaved 1
// and the local uid of the product or collection it offers.
struct Sell
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString uid MEMBER uid)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 stock MEMBER stock)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 unsaved MEMBER unsaved)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(double costPrice MEMBER costPrice)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(QString description MEMBER description)

public:
    qint64 id = 0;
    QString type;
    // The local uid of a listing made offline; empty for one read from the server.
    QString uid;
    // 0 while the offered record is not on the server yet.
    qint64 typeId = 0;
    qint64 userId = 0;
    qint64 shopId = 0;
    qint64 stock = 0;
    qint64 status = 0;
    // 1 for a listing made offline and not sent yet.
    qint64 unsaved = 0;
    double price = 0;
    double reduction = 0;
    double costPrice = 0;
    QString reductionType = QStringLiteral("amount");
    QString currencyCode;
    QString description;
    Nullable<Product> product;
    Nullable<Variant> variant;
    Nullable<Collection> collection;
    Nullable<Promotion> promotion;
    Nullable<Ad> ad;
    Nullable<User> user;
    Nullable<Shop> shop;

    RECORD_VALUE_MEMBERS(Sell);

    static Sell fromJson(const JsonIn &in);
    // The full form (also the cached one); the promotion is not written.
    Json toJson() const;

    // The stored form: found by its local uid, else its id; kept under its id once it has one, so
    // a listing made offline is replaced by its sent self. The offered product, variant and
    // collection follow it.
    objectbox::Sell toObjectBox(objectstore::Store &store) const;
    // The offered record comes back by its id, or by the listing's own local uid while it has
    // none; the shop in its full form.
    static Sell fromObjectBox(objectstore::Store &store, const objectbox::Sell &entity);

    Q_INVOKABLE QString getTitle() const;
    // The title as a cell lays it out: a preview's length on one line. A
    // listing is another shop's, its title of any length, and a cell laid a
    // megabyte of it out for a quarter of a second.
    Q_INVOKABLE QString shownTitle() const;
    Q_INVOKABLE QString getPhoto() const;
    Q_INVOKABLE QString getPhoto150() const;
    Q_INVOKABLE QString getDescription() const;
    Q_INVOKABLE QString getSku() const;
    QList<Category> getCategories() const;
    Q_INVOKABLE QList<qint64> getCategoriesIds() const;
    Q_INVOKABLE QString getCurrency() const;
    Q_INVOKABLE double getRating() const;
    Q_INVOKABLE double getPriceWithReduction() const;
    Q_INVOKABLE double getReductionPercentage() const;
    // The search text kept with the stored listing.
    Q_INVOKABLE QString getIndexes() const;
};
