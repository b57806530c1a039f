#pragma once

#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/people/Wish.h"
#include "models/shop/Promotion.h"
#include "models/shop/Shop.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

// What a collection card shows, worked out once per card from the record,
// the shop it is shown in and whether it comes through a wish. Reading the
// record's nested lists from a view copies them, so the card reads these.
struct CollectionCard
{
    Q_GADGET
    QML_NAMED_ELEMENT(collectionCard)
    QML_UNCREATABLE("Cards come from CollectionCards.card().")
    Q_PROPERTY(double id MEMBER id)
    Q_PROPERTY(bool saved MEMBER saved)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString thumbnail MEMBER thumbnail)
    Q_PROPERTY(QString localPicture MEMBER localPicture)
    Q_PROPERTY(bool reduced MEMBER reduced)
    Q_PROPERTY(QString reductionLabel MEMBER reductionLabel)
    Q_PROPERTY(double shownPrice MEMBER shownPrice)
    Q_PROPERTY(double shownOriginal MEMBER shownOriginal)
    Q_PROPERTY(bool priceTag MEMBER priceTag)
    Q_PROPERTY(bool priced MEMBER priced)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(QString originalText MEMBER originalText)
    Q_PROPERTY(bool editable MEMBER editable)
    Q_PROPERTY(double status MEMBER status)
    Q_PROPERTY(bool countdown MEMBER countdown)
    Q_PROPERTY(Promotion promotion MEMBER promotion)
    Q_PROPERTY(QString categories MEMBER categories)
    Q_PROPERTY(double orders MEMBER orders)
    Q_PROPERTY(bool reviewed MEMBER reviewed)
    Q_PROPERTY(double rating MEMBER rating)
    Q_PROPERTY(bool soldByShop MEMBER soldByShop)
    Q_PROPERTY(double stock MEMBER stock)
    Q_PROPERTY(bool shopEditable MEMBER shopEditable)
    Q_PROPERTY(double stockShopId MEMBER stockShopId)
    Q_PROPERTY(QVariantList strip MEMBER strip)
    Q_PROPERTY(bool wishesStrip MEMBER wishesStrip)
    Q_PROPERTY(bool productsStrip MEMBER productsStrip)
    Q_PROPERTY(bool bundlePicker MEMBER bundlePicker)
    Q_PROPERTY(bool wishPicker MEMBER wishPicker)

public:
    double id = 0;
    bool saved = false;
    QString title;
    QString thumbnail;
    QString localPicture;
    bool reduced = false;
    QString reductionLabel;
    double shownPrice = 0;
    double shownOriginal = 0;
    // The full card's price tag: for sale and priced.
    bool priceTag = false;
    bool priced = false;
    // The record's currency, else the shop's; the record is not written.
    QString currency;
    QString priceText;
    QString originalText;
    bool editable = false;
    double status = 0;
    bool countdown = false;
    Promotion promotion = {};
    QString categories;
    double orders = 0;
    bool reviewed = false;
    double rating = 0;
    bool soldByShop = false;
    double stock = 0;
    bool shopEditable = false;
    double stockShopId = 0;
    // The products of the bottom band (each wish's product in a wish's card).
    QVariantList strip;
    bool wishesStrip = false;
    bool productsStrip = false;
    bool bundlePicker = false;
    bool wishPicker = false;
};

class CollectionCards : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `shop` and `throughWish` as the card was given them (an empty shop
    // when it has none).
    Q_INVOKABLE static CollectionCard card(const Collection &collection, const Shop &shop, bool throughWish);
    Q_INVOKABLE static Shop noShop() { return Shop(); }
    // The bundle picker: the products it offers (the embedded shop's), the
    // search rule, and the collection with its products replaced by a
    // selection; the record given is not changed.
    Q_INVOKABLE static QVariantList offeredProducts(const Collection &collection);
    Q_INVOKABLE static QVariantList currentProducts(const Collection &collection);
    Q_INVOKABLE static bool productMatches(const Product &product, const QString &text);
    Q_INVOKABLE static Collection withProducts(const Collection &collection, const QVariantList &selection);
    // Sold by a shop: a non-empty shops list or a shop id above 0.
    static bool soldByShop(const Collection &collection);
};
