#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/procurement/Warehouse.h"
#include "models/support/RecordValue.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct PurchaseProduct;
}
namespace objectstore {
class Store;
}
struct Collection;
struct Product;
struct ProductAttributeValue;
struct Sell;
struct Shop;
struct Variant;

// One line of a purchase: a quantity of one item at a unit price. The item is told by `type` and
// `typeId` ("product", "variant", "collection" or "product_attribute"); a line typed in by name
// has no item and carries its own name and SKU.
struct PurchaseProduct
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 quantity MEMBER quantity)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(double unitPrice MEMBER unitPrice)
    Q_PROPERTY(QString productName MEMBER productName)
    Q_PROPERTY(QString productSku MEMBER productSku)

public:
    PurchaseProduct(qint64 quantity, double totalAmount, double unitPrice);

    qint64 id = 0; // 0 before the first save
    qint64 quantity = 0;
    double totalAmount = 0;
    double unitPrice = 0;
    qint64 status = 1;
    qint64 batchItemsCount = 0; // the quantity already received in supplies
    std::optional<qint64> purchaseId = 0;
    qint64 userId = 0;
    QString discountType = QStringLiteral("percentage");
    double discount = 0;
    double discountPrice = 0;
    double totalWithoutReductionPrice = 0;
    QString type;
    qint64 typeId = 0;
    qint64 shopId = 0;
    qint64 sellId = 0;
    qint64 warehouseId = 0;
    Nullable<Shop> shop;
    Nullable<Sell> sell;
    Nullable<Product> product;
    Nullable<Variant> variant;
    Nullable<Collection> collection;
    Nullable<ProductAttributeValue> productAttributeValue;
    Nullable<Warehouse> warehouse;
    QString uid; // the local key of a line typed in by name
    QString productName;
    QString productSku;

    RECORD_VALUE_MEMBERS(PurchaseProduct);

    static PurchaseProduct fromJson(const JsonIn &in);
    Json toJson() const;
    Json toServerJson() const;

    // Stored under the purchase's reference with its item; a line typed in by name under its own
    // key, so that the lines typed in by name of one purchase are all kept.
    objectbox::PurchaseProduct toObjectBox(objectstore::Store &store, const QString &reference) const;
    static PurchaseProduct fromObjectBox(objectstore::Store &store, const objectbox::PurchaseProduct &entity);

    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getPhoto() const;
    Q_INVOKABLE QString getSku() const;
};
