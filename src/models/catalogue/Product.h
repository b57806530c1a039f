#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Variant.h"
#include "models/delivery/City.h"
#include "models/stocks/Stock.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

class JsonIn;
namespace objectbox {
struct Product;
}
namespace objectstore {
class Store;
}
struct Collection;
struct Feature;
struct Friend;
struct ProductVendor;
struct Promotion;
struct PromotionProduct;
struct Shop;
struct User;

// A product's statuses, as stored and sent: shown to buyers once published.
namespace ProductStatus {
Q_NAMESPACE
enum Status : int {
    Unpublished = 0,
    Published = 1,
};
Q_ENUM_NS(Status)
} // namespace ProductStatus

// One article or service that a shop sells or a user keeps. The readers take server rows and the
// full forms read back from the caches; the full form is also the cache form, and the server form is
// the body of the product save.
struct Product
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString sku MEMBER sku)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString link MEMBER link)
    Q_PROPERTY(QString youtubeLink MEMBER youtubeLink)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(bool isService MEMBER isService)
    Q_PROPERTY(double costPrice MEMBER costPrice)
    Q_PROPERTY(double originalPrice MEMBER originalPrice)
    Q_PROPERTY(double profit MEMBER profit)
    Q_PROPERTY(QString profitType MEMBER profitType)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(qint64 quantity MEMBER quantity)
    Q_PROPERTY(qint64 stock MEMBER stock)
    Q_PROPERTY(double collectionPrice MEMBER collectionPrice)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(qint64 orderProductsCount MEMBER orderProductsCount)
    Q_PROPERTY(qint64 wishesCount MEMBER wishesCount)
    Q_PROPERTY(qint64 wish MEMBER wish)
    Q_PROPERTY(qint64 hasVariants MEMBER hasVariants)
    Q_PROPERTY(double rating MEMBER rating)
    Q_PROPERTY(qint64 reviewsCount MEMBER reviewsCount)
    Q_PROPERTY(qint64 viewsCount MEMBER viewsCount)
    Q_PROPERTY(bool cod MEMBER cod)
    Q_PROPERTY(qint64 maxCod MEMBER maxCod)
    Q_PROPERTY(qint64 minCod MEMBER minCod)

public:
    qint64 id = 0;
    std::optional<QString> uid;
    QString sku;
    QString title;
    QString description;
    QString link;
    QString youtubeLink;
    QString phone;
    double price = 0;
    bool isService = false;
    double costPrice = 0;
    double originalPrice = 0;
    double profit = 0;
    QString profitType = QStringLiteral("amount");
    double reduction = 0;
    QString reductionType = QStringLiteral("amount");
    QString currencyCode;
    Nullable<Category> category;
    QList<Photo> unsavedPhotos;
    std::optional<QList<Photo>> photos;
    std::optional<QList<Photo>> documents;
    std::optional<QList<ProductVendor>> vendors;
    std::optional<QList<Friend>> plugs;
    std::optional<QList<Shop>> shops;
    std::optional<QList<Collection>> collections;
    QList<Category> categories;
    QList<Attribute> attributes;
    std::optional<QList<Feature>> features;
    QList<Variant> variants;
    QList<Stock> stocks;
    qint64 quantity = 0;
    qint64 stock = 1;
    double collectionPrice = 0;
    qint64 status = 0;
    qint64 userId = 0;
    qint64 orderProductsCount = 0;
    qint64 wishesCount = 0;
    qint64 wish = 0;
    std::optional<qint64> variantId;
    std::optional<qint64> shopId;
    Nullable<Promotion> promotion;
    Nullable<PromotionProduct> promotionProduct;
    Nullable<Variant> variant;
    Nullable<Shop> shop;
    Nullable<User> user;
    qint64 hasVariants = 0;
    Json name;
    Json info;
    // Candidates found by the product finder; in no JSON or store form.
    QList<QVariantMap> finderOptions;
    double rating = 0;
    qint64 reviewsCount = 0;
    qint64 viewsCount = 0;
    bool cod = false;
    qint64 maxCod = 1;
    qint64 minCod = 1;
    QList<City> cities;

    RECORD_VALUE_MEMBERS(Product);

    static Product fromJson(const JsonIn &in);
    // For products listed inside a collection: reads no collections, so that reading a collection
    // never comes back to collections, and says on the console why unsaved photos were dropped.
    static Product fromJsonSimple(const JsonIn &in);
    Json toJson() const;
    Json toServerJson() const;

    // The stored form, under the server id, else the product's own uid, else a new local key.
    // With `allowNew` false a product already stored is left as it is; with a `collectionId`
    // above 0 the collection's link row (chosen variant, quantity) is written too. Then the
    // photos, attributes, features, variants and categories are stored, in that order.
    objectbox::Product toObjectBox(
        objectstore::Store &store, bool allowNew = true, qint64 collectionId = 0) const;
    // With a `collectionId` above 0 the collection's link row gives the quantity and the chosen
    // variant. A product stored under a key of its own reads back with id 0 and no variants.
    static Product fromObjectBox(
        objectstore::Store &store, const objectbox::Product &entity, qint64 collectionId = 0);
    // Fewer related records: collections, shops, photos and variants (their simple reader).
    static Product fromObjectBoxSimple(objectstore::Store &store, const objectbox::Product &entity);

    Q_INVOKABLE QString getPhotoUrl() const;
    Q_INVOKABLE QString getThumbnailUrl() const;
    Q_INVOKABLE QString getPhotoUrl150() const;
    Q_INVOKABLE double getPriceWithReduction() const;
    Q_INVOKABLE double getReductionPercentage() const;
    Q_INVOKABLE double getCommission() const;
    Q_INVOKABLE double getProfit() const;
    Q_INVOKABLE bool canCod(qint64 quantity, qint64 cityId = 0) const;
    Q_INVOKABLE bool canEdit() const;
    Q_INVOKABLE bool canAddVariant() const;
    Q_INVOKABLE bool canAddFeatures() const;
    Q_INVOKABLE bool canGenerateContent() const;

    // Each list without repeated ids, the first of each id kept, in order of first appearance.
    QList<Attribute> getAttributes() const;
    QList<Feature> getFeatures() const;
    QList<Variant> getVariants() const;
    QList<Variant> getShopVariants(const Shop &shop) const;
    // Replaces the variant with the same positive id or non-empty uid in place, else appends it.
    void addVariant(const Variant &variant);

private:
    static Product read(const JsonIn &in, bool simple);
};
