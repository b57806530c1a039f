#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

class JsonIn;
struct Collection;
struct Product;
struct Shop;
struct Variant;

// One line of a buyer's cart: a product (maybe one of its variants) or a collection. The server
// computes its amounts; the program sets only the line total (quantity x price) when it makes or
// changes a line.
struct CartProduct
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 productId MEMBER productId)
    Q_PROPERTY(qint64 collectionId MEMBER collectionId)
    Q_PROPERTY(qint64 variantId MEMBER variantId)
    Q_PROPERTY(qint64 quantity MEMBER quantity)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double totalPrice MEMBER totalPrice)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)

public:
    qint64 id = 0;
    qint64 productId = 0;
    qint64 collectionId = 0;
    qint64 variantId = 0;
    qint64 cartId = 0;
    qint64 userId = 0;
    qint64 guestId = 0;
    qint64 quantity = 0;
    double price = 0;
    double totalPrice = 0;
    double totalWithoutReductionPrice = 0;
    QString reductionType = QStringLiteral("percentage");
    double reduction = 0;
    double reductionPrice = 0;
    bool buy = false;
    // A line made in the program starts at 1.
    qint64 status = 1;
    Nullable<Product> product;
    Nullable<Variant> variant;
    Nullable<Collection> collection;
    qint64 shopId = 0;
    Nullable<Shop> shop;
    qint64 groupId = 0;
    // "product" or "collection".
    QString type;
    qint64 typeId = 0;
    QList<Product> products;

    RECORD_VALUE_MEMBERS(CartProduct);

    static CartProduct fromJson(const JsonIn &in);
    Json toJson() const;
    // The flat form posted by add to cart: no nested record, no type.
    Json toServerJson() const;
};
