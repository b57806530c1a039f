#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct BatchProduct;
}
namespace objectstore {
class Store;
}
struct Attribute;
struct Collection;
struct Product;
struct PurchaseProduct;
struct Shop;
struct Stock;
struct Variant;
struct Warehouse;

// One line of a supply: a stock item received into a branch (told by `type` and `typeId`:
// "product", "variant", "collection" or "product_attribute"), with the quantity received, the
// quantity still left from this supply, its amount and an expiry date. A line made from a purchase
// keeps the purchase line it came from.
struct BatchProduct
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 quantity MEMBER quantity)
    Q_PROPERTY(qint64 quantityLeft MEMBER quantityLeft)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(qint64 stockId MEMBER stockId)

public:
    qint64 id = 0;
    double totalAmount = 0;
    qint64 status = 0;
    qint64 quantity = 0;
    qint64 quantityLeft = 0;
    std::optional<qint64> purchaseId = 0;
    std::optional<qint64> batchId = 0;
    qint64 warehouseId = 0;
    qint64 userId = 0;
    QString currencyCode;
    QString type;
    qint64 typeId = 0;
    qint64 stockId = 0;
    qint64 purchaseItemId = 0; // the purchase line the supply line was made from; 0 when none
    qint64 shopId = 0;
    // As received, or a date-time as text (from the form's picker or the store); null when none.
    Json expirationDate;
    Nullable<Shop> shop;
    Nullable<Warehouse> warehouse;
    Nullable<Stock> stock;
    Nullable<PurchaseProduct> purchaseItem;
    // Of these four, the one `type` names, read from "batchable".
    Nullable<Product> product;
    Nullable<Variant> variant;
    Nullable<Collection> collection;
    Nullable<Attribute> productAttribute;

    RECORD_VALUE_MEMBERS(BatchProduct);

    static BatchProduct fromJson(const JsonIn &in);
    Json toJson() const;
    Json toServerJson() const;

    // Stored under the supply's reference and its item, with its branch. Fails with a
    // JsonFormatError, before anything is written, when the expiry does not parse.
    objectbox::BatchProduct toObjectBox(objectstore::Store &store, const QString &reference) const;
    // With its shop, branch, purchase line, item and, when `withStock`, its stock. A stock reads
    // its own lines without their stock, which is itself.
    static BatchProduct fromObjectBox(
        objectstore::Store &store, const objectbox::BatchProduct &entity, bool withStock = true);

    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getPhoto() const;
    // The expiry; the current local time when there is none or it does not parse.
    Q_INVOKABLE QDateTime expiration() const;
    // Red once expired, orange within seven days, else none (the empty text); none too when
    // nothing is left of the line or it has no expiry. `now` is the clock the rule reads.
    QString expirationColor(const QDateTime &now) const;
    Q_INVOKABLE QString expirationColor() const;
};
