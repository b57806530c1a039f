#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Photo.h"
#include "models/sales/CartProduct.h"
#include "models/stocks/Stock.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Collection;
}
namespace objectstore {
class Store;
}
struct Product;
struct Promotion;
struct PromotionProduct;
struct Shop;
struct User;
struct Wish;

// A collection's statuses, as stored and sent.
namespace CollectionStatus {
Q_NAMESPACE
enum Status : int {
    Inactive = 0,
    Published = 1,
};
Q_ENUM_NS(Status)
} // namespace CollectionStatus

// A named set of products: a shop's bundle sold as one item (it has a shopId), or a user's wish
// list (no shop; its items are the user's wishes).
struct Collection
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(QString sku MEMBER sku)
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double costPrice MEMBER costPrice)
    Q_PROPERTY(double originalPrice MEMBER originalPrice)
    Q_PROPERTY(double profit MEMBER profit)
    Q_PROPERTY(QString profitType MEMBER profitType)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 stock MEMBER stock)
    Q_PROPERTY(qint64 productsCount MEMBER productsCount)
    Q_PROPERTY(bool canBuy MEMBER canBuy)
    Q_PROPERTY(qint64 wishesCount MEMBER wishesCount)
    Q_PROPERTY(qint64 wish MEMBER wish)
    Q_PROPERTY(double rating MEMBER rating)
    Q_PROPERTY(qint64 reviewsCount MEMBER reviewsCount)
    Q_PROPERTY(qint64 viewsCount MEMBER viewsCount)
    Q_PROPERTY(qint64 orderProductsCount MEMBER orderProductsCount)

public:
    std::optional<qint64> id;
    std::optional<QString> uid;
    QString title;
    // Derived by the readers from the photos.
    QString photo;
    QString description;
    QString currencyCode;
    QString sku;
    qint64 userId = 0;
    double price = 0;
    double costPrice = 0;
    double originalPrice = 0;
    // Set by the collection page's price calculator; in no JSON form.
    double profit = 0;
    QString profitType = QStringLiteral("amount");
    double reduction = 0;
    QString reductionType = QStringLiteral("amount");
    qint64 status = 0;
    qint64 stock = 1;
    qint64 productsCount = 0;
    // Sent by the server, never sent back: both writers write false.
    bool home = false;
    bool canBuy = false;
    std::optional<qint64> shopId;
    QList<Product> products;
    QList<Wish> wishes;
    QList<Product> suggestedProducts;
    QList<CartProduct> cartProducts;
    QList<Category> categories;
    std::optional<QList<Photo>> photos;
    std::optional<QList<Shop>> shops;
    QList<Stock> stocks;
    Nullable<Shop> shop;
    Nullable<Promotion> promotion;
    Nullable<PromotionProduct> promotionProduct;
    Nullable<User> user;
    qint64 wishesCount = 0;
    qint64 wish = 0;
    double rating = 0;
    qint64 reviewsCount = 0;
    qint64 viewsCount = 0;
    qint64 orderProductsCount = 0;
    Json name;
    Json info;

    RECORD_VALUE_MEMBERS(Collection);

    static Collection fromJson(const JsonIn &in);
    Json toJson() const;
    Json toServerJson() const;

    // The stored form, under the server id, else the collection's own uid, else a new local key.
    // The photos, categories and products follow it; each product with the collection's chosen
    // variant and quantity, and left as it is when already stored.
    objectbox::Collection toObjectBox(objectstore::Store &store) const;
    // With products (given this collection's choices), suggested products, photos (the first
    // product's picture when none is stored), categories and shop.
    static Collection fromObjectBox(objectstore::Store &store, const objectbox::Collection &entity);
    // Photos and categories only; for collections stored under their server id.
    static Collection fromObjectBoxSimple(objectstore::Store &store, const objectbox::Collection &entity);

    // The collection's own pictures come first here; the child rules put the products' first.
    Q_INVOKABLE QString getPhotoUrl() const;
    Q_INVOKABLE QString getThumbnailUrl() const;
    Q_INVOKABLE QString getChildPhotoUrl() const;
    Q_INVOKABLE QString getChildThumbnailUrl() const;
    Q_INVOKABLE QString getPhotoUrl150() const;
    Q_INVOKABLE double getPriceWithReduction() const;
    Q_INVOKABLE double getReductionPercentage() const;
    Q_INVOKABLE bool canEdit() const;
    // Cart lines of that product, counted as lines, not quantities.
    qint64 productTotalInCart(const Product &product) const;
    // Never null: a blank shop when none is known. A shop found in the session or the dashboard's
    // cache is kept in `shop`.
    Shop getShop();
    Q_INVOKABLE QString getStatusText() const;
};
