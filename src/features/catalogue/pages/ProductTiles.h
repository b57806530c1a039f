#pragma once

#include "core/QmlValueType.h"
#include "features/catalogue/pages/ProductTileRows.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/shop/Promotion.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// What the full-screen tiles of a product and a collection read of their
// records beyond the records' own properties: the pages of their photo
// pagers, the addresses the photo viewer pages through, the flash-sale
// counts, the cities of cash on delivery, the product pages of a
// collection and the routes "View" opens. Nothing here writes a record.
class ProductTiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // One TilePhotoPage per photo, in order.
    Q_INVOKABLE static QVariantList photoPages(const Product &product);
    Q_INVOKABLE static QVariantList collectionPhotoPages(const Collection &collection);
    // The addresses of the photos that are not videos (an absent one is "").
    Q_INVOKABLE static QStringList viewerUrls(const Product &product);
    Q_INVOKABLE static QStringList collectionViewerUrls(const Collection &collection);

    // The flash-sale item: shown when its quantity is above 0.
    Q_INVOKABLE static bool flashSale(const Product &product);
    Q_INVOKABLE static double flashLeft(const Product &product);
    Q_INVOKABLE static bool collectionFlashSale(const Collection &collection);
    Q_INVOKABLE static double collectionFlashLeft(const Collection &collection);
    Q_INVOKABLE static bool hasPromotionEnd(const Product &product);
    Q_INVOKABLE static Promotion promotionOf(const Product &product);
    Q_INVOKABLE static bool collectionHasPromotionEnd(const Collection &collection);
    Q_INVOKABLE static Promotion collectionPromotion(const Collection &collection);

    // The names of the cities where the product is paid on delivery.
    Q_INVOKABLE static QStringList cityNames(const Product &product);
    // The cash-on-delivery terms as the card shows them.
    Q_INVOKABLE static CodTerms codTerms(const Product &product);
    Q_INVOKABLE static double shopIdOf(const Product &product) { return double(product.shopId.value_or(0)); }
    Q_INVOKABLE static double collectionShopId(const Collection &collection)
    {
        return double(collection.shopId.value_or(0));
    }

    // The product pages of a collection tile (CollectionProductPage
    // values). Through a wish, one page per wish; otherwise one per plain
    // product (no chosen variant). Both hints count plain products.
    Q_INVOKABLE static QVariantList collectionPages(const Collection &collection, bool throughWish);
    Q_INVOKABLE static int plainProductCount(const Collection &collection);

    // "/products/<id>?&collectionId=<id or null>".
    Q_INVOKABLE static QString productRoute(
        const Product &product, const Collection &collection, bool hasCollection);
    // "/collections/<id>?&refresh=1", with "&uid=<uid>" when it has one.
    Q_INVOKABLE static QString collectionRoute(const Collection &collection);
    // "View" on a product tile: the product and its collection become the
    // current ones of the product controller of the tile's engine.
    Q_INVOKABLE static void makeCurrent(
        QObject *tile, const Product &product, const Collection &collection, bool hasCollection);
};

FOREIGN_QML_VALUE(TilePhotoPage, tilePhotoPage, "Pages come from the product tiles.")
FOREIGN_QML_VALUE(CollectionProductPage, collectionProductPage, "Pages come from the product tiles.")
FOREIGN_QML_VALUE(CodTerms, codTerms, "Terms come from the product tiles.")
