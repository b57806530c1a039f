#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct PromotionItem;
}
namespace objectstore {
class Store;
}
struct Category;
struct Collection;
struct Product;
struct Shop;
struct Variant;

// One promoted item of a promotion: a product, a variant, a collection or a
// category (kind "type"), named by kind and id, with its own reduction.
struct PromotionProduct
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(qint64 promotionId MEMBER promotionId)
    Q_PROPERTY(qint64 quantity MEMBER quantity)
    Q_PROPERTY(qint64 quantityLeft MEMBER quantityLeft)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)

public:
    qint64 id = 0;
    double reduction = 0;
    QString reductionType;
    qint64 promotionId = 0;
    qint64 quantity = 0;
    // What is still available at the promoted price.
    qint64 quantityLeft = 0;
    std::optional<qint64> shopId;
    // "product", "variant", "collection" or "type" (a category).
    QString type;
    qint64 typeId = 0;
    // Also set on a variant item made by the promotion form: the variant's product.
    Nullable<Product> product;
    Nullable<Collection> collection;
    Nullable<Variant> variant;
    Nullable<Category> category;
    Nullable<Shop> shop;

    RECORD_VALUE_MEMBERS(PromotionProduct);

    static PromotionProduct fromJson(const JsonIn &in);
    // Neither form writes quantity_left or the promoted record.
    Json toJson() const;
    Json toServerJson() const;

    // The stored form, under `ownKey` when one is given (the item of a promotion the server does
    // not hold yet), else under the server id (an item without one, below 1, under a new local
    // key). The promoted record and the shop are not stored; read back, nothing is left.
    objectbox::PromotionItem toObjectBox(objectstore::Store &store, const QString &ownKey = {}) const;
    static PromotionProduct fromObjectBox(const objectbox::PromotionItem &entity);

    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getPhoto() const;
    Q_INVOKABLE double getPrice() const;
};
