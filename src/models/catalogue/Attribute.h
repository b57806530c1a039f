#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/catalogue/AttributeValue.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

class JsonIn;
namespace objectbox {
struct Attribute;
}
namespace objectstore {
class Store;
}
struct Photo;
struct Product;
struct Shop;
struct Variant;

// One option dimension of a product (colour, size) with its possible values; attached to a product
// or variant it also carries the chosen value and a price.
struct Attribute
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 productId MEMBER productId)
    Q_PROPERTY(qint64 variantId MEMBER variantId)
    Q_PROPERTY(qint64 productAttributeId MEMBER productAttributeId)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 valueId MEMBER valueId)
    Q_PROPERTY(qint64 fileId MEMBER fileId)
    Q_PROPERTY(qint64 quantity MEMBER quantity)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double costPrice MEMBER costPrice)
    Q_PROPERTY(double profit MEMBER profit)
    Q_PROPERTY(QString profitType MEMBER profitType)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)

public:
    qint64 id = 0;
    QString code;
    QString name;
    QString description;
    QString type;
    QList<AttributeValue> values;
    qint64 productId = 0;
    qint64 variantId = 0;
    qint64 productAttributeId = 0;
    qint64 shopId = 0;
    qint64 valueId = 0;
    qint64 fileId = 0;
    qint64 quantity = 0;
    double price = 0;
    double costPrice = 0;
    // Always 0: written as such in every form.
    double originalPrice = 0;
    double profit = 0;
    QString profitType = QStringLiteral("amount");
    double reduction = 0;
    QString reductionType = QStringLiteral("amount");
    QString currencyCode;
    Nullable<Shop> shop;
    Nullable<Product> product;
    Nullable<Variant> variant;
    // The definition nested in a product-attribute row; read only.
    Nullable<Attribute> attribute;
    Nullable<AttributeValue> value;
    Nullable<Photo> photo;
    Json label;
    Json info;

    RECORD_VALUE_MEMBERS(Attribute);

    static Attribute fromJson(const JsonIn &in);
    Json toJson() const;

    // The stored form, under the server id (an attribute without one under a new local key). The
    // writer stores the values, the picture and the chosen value after the attribute, and the
    // product's link row when the attribute names a product and a chosen value; saving again
    // replaces the row found for the attribute, product and variant.
    objectbox::Attribute toObjectBox(objectstore::Store &store) const;
    // With a product id `pid` above 0, the product's link row gives the chosen value and picture.
    static Attribute fromObjectBox(
        objectstore::Store &store, const objectbox::Attribute &entity, qint64 pid = 0);
    Json toServerJson() const;

    Q_INVOKABLE double getPriceWithReduction() const;
};
