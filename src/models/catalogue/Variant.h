#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/stocks/Stock.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Variant;
}
namespace objectstore {
class Store;
}
struct Attribute;
struct Feature;
struct Photo;
struct Product;
struct PromotionProduct;
struct Shop;

// One sellable variant of a product: a combination of attribute values with its own name, code,
// price, stock and picture.
struct Variant
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString uid MEMBER uid)
    Q_PROPERTY(QString sku MEMBER sku)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(qint64 stock MEMBER stock)
    Q_PROPERTY(qint64 productId MEMBER productId)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 fileId MEMBER fileId)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double costPrice MEMBER costPrice)
    Q_PROPERTY(double profit MEMBER profit)
    Q_PROPERTY(QString profitType MEMBER profitType)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)

public:
    qint64 id = 0;
    QString uid;
    QString sku;
    QString name;
    QString description;
    qint64 stock = 0;
    qint64 productId = 0;
    qint64 shopId = 0;
    qint64 fileId = 0;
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
    Nullable<Photo> photo;
    Nullable<PromotionProduct> promotionProduct;
    std::optional<QList<Attribute>> attributes;
    std::optional<QList<Feature>> features;
    QList<Stock> stocks;
    Json label;
    Json info;

    RECORD_VALUE_MEMBERS(Variant);

    static Variant fromJson(const JsonIn &in);
    Json toJson() const;
    Json toServerJson() const;

    // The stored form, under the server id, else the variant's own uid, else a new local key.
    // The writer stores the attributes, features, product (only when not stored yet), shop and
    // picture after the variant; the stock records are kept as ids only.
    objectbox::Variant toObjectBox(objectstore::Store &store) const;
    // The full reader gives the product (simple reader) and the shop back too; the simple one
    // does not. Attributes and features come without a product's link rows.
    static Variant fromObjectBox(objectstore::Store &store, const objectbox::Variant &entity);
    static Variant fromObjectBoxSimple(objectstore::Store &store, const objectbox::Variant &entity);

    Q_INVOKABLE QString getName() const;
    Q_INVOKABLE QString generateNameFromAttributes() const;
    Q_INVOKABLE double getPriceWithReduction() const;
    Q_INVOKABLE double getReductionPercentage() const;
    Q_INVOKABLE double getCommission() const;
    Q_INVOKABLE double getProfit() const;
};
