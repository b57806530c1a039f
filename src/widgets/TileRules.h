#pragma once

#include "models/Category.h"
#include "models/Collection.h"
#include "models/Product.h"
#include "models/Sell.h"
#include "models/Shop.h"
#include "models/Wish.h"

#include <QObject>
#include <QQmlEngine>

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
    // "12%": the whole part of the percentage.
    Q_INVOKABLE static QString wholePercent(double percentage);

    Q_INVOKABLE static bool hasProduct(const Sell &sell) { return sell.product.has_value(); }
    Q_INVOKABLE static bool hasCollection(const Sell &sell) { return sell.collection.has_value(); }
    // The embedded record, or an empty new one.
    Q_INVOKABLE static Product sellProduct(const Sell &sell);
    Q_INVOKABLE static Collection sellCollection(const Sell &sell);
    Q_INVOKABLE static bool sellHasShop(const Sell &sell) { return sell.shop.has_value(); }
    Q_INVOKABLE static Shop sellShop(const Sell &sell);

    Q_INVOKABLE static bool productHasShop(const Product &product) { return product.shop.has_value(); }
    Q_INVOKABLE static Shop productShop(const Product &product);
    Q_INVOKABLE static bool collectionHasShop(const Collection &collection) { return collection.shop.has_value(); }
    Q_INVOKABLE static Shop collectionShop(const Collection &collection);
    Q_INVOKABLE static double collectionId(const Collection &collection) { return double(collection.id.value_or(0)); }
    Q_INVOKABLE static double categoryId(const Category &category) { return double(category.id.value_or(0)); }
    Q_INVOKABLE static bool wishHasProduct(const Wish &wish) { return wish.product.has_value(); }
    Q_INVOKABLE static Product wishProduct(const Wish &wish);

    // The currency a product's prices show in: its own, else the tile's shop's.
    Q_INVOKABLE static QString productCurrency(const Product &product, const Shop &shop);
    // At least one photo with a video address.
    Q_INVOKABLE static bool hasVideo(const Product &product);
    // The names of the product's categories joined with ", ".
    Q_INVOKABLE static QString categoryNames(const Product &product);
    // A shop sells it: its shop list is not empty, or it names a shop.
    Q_INVOKABLE static bool sellsInShop(const Product &product);
    Q_INVOKABLE static double productShopId(const Product &product) { return double(product.shopId.value_or(0)); }
    Q_INVOKABLE static int variantsCount(const Product &product) { return int(product.variants.size()); }
    Q_INVOKABLE static bool hasPromotionEnd(const Product &product);
    Q_INVOKABLE static QString shopHead(const Shop &shop) { return shop.title.trimmed().toUpper(); }
};
