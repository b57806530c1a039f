#pragma once

#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/people/Wish.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"

#include <QObject>
#include <QQmlEngine>

// What a product card shows, worked out once per card: reading a field of a
// whole product from a view copies the product, so the card reads these.
struct ProductCard
{
    Q_GADGET
    QML_NAMED_ELEMENT(productCard)
    QML_UNCREATABLE("Cards come from TileRules.productCard().")
    Q_PROPERTY(double id MEMBER id)
    Q_PROPERTY(bool saved MEMBER saved)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString thumbnail MEMBER thumbnail)
    Q_PROPERTY(QString localPicture MEMBER localPicture)
    Q_PROPERTY(QString reductionLabel MEMBER reductionLabel)
    Q_PROPERTY(bool reduced MEMBER reduced)
    Q_PROPERTY(double shownPrice MEMBER shownPrice)
    Q_PROPERTY(double shownOriginal MEMBER shownOriginal)
    Q_PROPERTY(bool priced MEMBER priced)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(QString originalText MEMBER originalText)
    Q_PROPERTY(bool editable MEMBER editable)
    Q_PROPERTY(bool video MEMBER video)
    Q_PROPERTY(QString categories MEMBER categories)
    Q_PROPERTY(double orders MEMBER orders)
    Q_PROPERTY(bool cod MEMBER cod)
    Q_PROPERTY(bool buys MEMBER buys)
    Q_PROPERTY(double stock MEMBER stock)
    Q_PROPERTY(double stockShopId MEMBER stockShopId)
    Q_PROPERTY(bool shopEditable MEMBER shopEditable)
    Q_PROPERTY(bool variantsShown MEMBER variantsShown)
    Q_PROPERTY(double variants MEMBER variants)
    Q_PROPERTY(double wishes MEMBER wishes)
    Q_PROPERTY(double status MEMBER status)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(bool countdown MEMBER countdown)
    Q_PROPERTY(bool rated MEMBER rated)
    Q_PROPERTY(Promotion promotion MEMBER promotion)

public:
    double id = 0;
    bool saved = false;
    QString title;
    QString description;
    QString thumbnail;
    QString localPicture;
    QString reductionLabel;
    bool reduced = false;
    double shownPrice = 0;
    double shownOriginal = 0;
    bool priced = false;
    // The small card's prices, in the product's currency (else the shop's).
    QString priceText;
    QString originalText;
    bool editable = false;
    bool video = false;
    QString categories;
    double orders = 0;
    bool cod = false;
    bool buys = false;
    double stock = 0;
    // The shop whose stock of the product the tile shows.
    double stockShopId = 0;
    bool shopEditable = false;
    bool variantsShown = false;
    double variants = 0;
    double wishes = 0;
    double status = 0;
    double quantity = 0;
    // The product's promotion has an end date: the card counts down to it.
    bool countdown = false;
    // It has a rating: the card shows its review summary.
    bool rated = false;
    Promotion promotion = {};
};

// What a listing's list row shows, worked out once per row (Sell embeds
// whole records, which a view would copy at every read).
struct SellListRow
{
    Q_GADGET
    QML_NAMED_ELEMENT(sellListRow)
    QML_UNCREATABLE("Rows come from TileRules.sellListRow().")
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString localPicture MEMBER localPicture)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(bool reduced MEMBER reduced)
    Q_PROPERTY(QString originalText MEMBER originalText)
    Q_PROPERTY(bool shopEditable MEMBER shopEditable)
    Q_PROPERTY(double stock MEMBER stock)
    // The sellable whose stock the row shows: its type, its id, its shop.
    Q_PROPERTY(QString stockableType MEMBER stockableType)
    Q_PROPERTY(double stockableId MEMBER stockableId)
    Q_PROPERTY(double stockShopId MEMBER stockShopId)
    Q_PROPERTY(bool rated MEMBER rated)
    Q_PROPERTY(bool countdown MEMBER countdown)
    Q_PROPERTY(Promotion promotion MEMBER promotion)
    Q_PROPERTY(bool cod MEMBER cod)
    Q_PROPERTY(Product product MEMBER product)
    Q_PROPERTY(Collection collection MEMBER collection)
    Q_PROPERTY(Shop shop MEMBER shop)

public:
    QString title;
    // A listing not on the server yet shows its picture from the device.
    QString localPicture;
    QString picture;
    // The prices as charged, in the listing's currency.
    QString priceText;
    bool reduced = false;
    QString originalText;
    QString stockableType;
    double stockableId = 0;
    double stockShopId = 0;
    bool shopEditable = false;
    // The product's stock for a product, else the collection's; 1 without one.
    double stock = 1;
    bool rated = false;
    bool countdown = false;
    Promotion promotion = {};
    // A product listing whose product is paid on delivery.
    bool cod = false;
    // What the row's rules and its buy control are given (empty when the listing has none).
    Product product;
    Collection collection;
    Shop shop;
};

// What the tiles read of their records beyond the records' own properties:
// the records a listing or a product embeds, and the few display rules the
// tiles share (reduction texts, which controls show). Views call these;
// nothing here writes a record.
class TileRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "- 10.0%", "- 12.5%": the percentage as a real number.
    Q_INVOKABLE static QString reductionLabel(double percentage);
    // `shop` is the card's shop (an empty one when it has none).
    Q_INVOKABLE static ProductCard productCard(const Product &product, const Shop &shop);
    Q_INVOKABLE static SellListRow sellListRow(const Sell &sell);
    // "12%": the whole part of the percentage.
    Q_INVOKABLE static QString wholePercent(double percentage);

    Q_INVOKABLE static bool hasProduct(const Sell &sell) { return sell.product.has_value(); }
    Q_INVOKABLE static bool hasCollection(const Sell &sell) { return sell.collection.has_value(); }
    // The embedded record, or an empty new one.
    Q_INVOKABLE static Product sellProduct(const Sell &sell);
    Q_INVOKABLE static Collection sellCollection(const Sell &sell);
    Q_INVOKABLE static bool sellHasShop(const Sell &sell) { return sell.shop.has_value(); }
    Q_INVOKABLE static Shop sellShop(const Sell &sell);
    // A promotion's list writes its promotion into what the cards read, so
    // that they count down to it; a promotion without an id leaves the
    // listing as it is. `promoted`: into the listing and its product, and
    // into its collection when `collectionToo`.
    Q_INVOKABLE static bool promotes(const Promotion &promotion) { return promotion.id > 0; }
    Q_INVOKABLE static Sell promoted(const Sell &sell, const Promotion &promotion, bool collectionToo);
    Q_INVOKABLE static Collection promotedCollection(
        const Collection &collection, const Promotion &promotion);

    Q_INVOKABLE static Shop productShop(const Product &product);
    Q_INVOKABLE static bool collectionHasShop(const Collection &collection)
    {
        return collection.shop.has_value();
    }
    Q_INVOKABLE static Shop collectionShop(const Collection &collection);
    Q_INVOKABLE static double collectionId(const Collection &collection)
    {
        return double(collection.id.value_or(0));
    }
    // A collection counts as published only at status 1.
    Q_INVOKABLE static bool collectionPublished(const Collection &collection)
    {
        return collection.status == 1;
    }
    Q_INVOKABLE static double categoryId(const Category &category) { return double(category.id.value_or(0)); }
    // A new empty collection (id 0), for tiles that open a product outside one.
    Q_INVOKABLE static Collection noCollection() { return Collection(); }
    Q_INVOKABLE static Category noCategory() { return Category(); }
    Q_INVOKABLE static bool wishHasProduct(const Wish &wish) { return wish.product.has_value(); }
    Q_INVOKABLE static Product wishProduct(const Wish &wish);
    Q_INVOKABLE static bool wishHasCollection(const Wish &wish) { return wish.collection.has_value(); }
    Q_INVOKABLE static Collection wishCollection(const Wish &wish);

    // The currency a product's prices show in: its own, else the tile's shop's.
    Q_INVOKABLE static QString productCurrency(const Product &product, const Shop &shop);
    // At least one photo with a video address.
    Q_INVOKABLE static bool hasVideo(const Product &product);
    // The names of the product's categories joined with ", ".
    Q_INVOKABLE static QString categoryNames(const Product &product);
    // A shop sells it: its shop list is not empty, or it names a shop.
    Q_INVOKABLE static bool sellsInShop(const Product &product);
    Q_INVOKABLE static double productShopId(const Product &product)
    {
        return double(product.shopId.value_or(0));
    }
    Q_INVOKABLE static int variantsCount(const Product &product) { return int(product.variants.size()); }
    Q_INVOKABLE static bool hasPromotionEnd(const Product &product);
    // The promotion names an end date.
    Q_INVOKABLE static bool promotionEnds(const Promotion &promotion) { return !promotion.endDate.isNull(); }
    // Whole numbers as the views read them (the linter knows no 64-bit integers).
    Q_INVOKABLE static double productId(const Product &p) { return double(p.id); }
    Q_INVOKABLE static double productStock(const Product &p) { return double(p.stock); }
    Q_INVOKABLE static double productWishes(const Product &p) { return double(p.wishesCount); }
    Q_INVOKABLE static double productOrders(const Product &p) { return double(p.orderProductsCount); }
    Q_INVOKABLE static double productQuantity(const Product &p) { return double(p.quantity); }
    Q_INVOKABLE static double productStatus(const Product &p) { return double(p.status); }
    Q_INVOKABLE static double shopId(const Shop &s) { return double(s.id); }
    Q_INVOKABLE static double sellStock(const Sell &s) { return double(s.stock); }
    Q_INVOKABLE static double wishWill(const Wish &w) { return double(w.will); }
    Q_INVOKABLE static double childrenCount(const Category &c) { return double(c.childrenCount); }
    Q_INVOKABLE static QString shopHead(const Shop &shop) { return shop.title.trimmed().toUpper(); }

    // The shop tile's carousel: the shop's photo records, in list order; an
    // empty list when the shop has no photos or no photo list.
    Q_INVOKABLE static QVariantList shopPhotos(const Shop &shop);
};
