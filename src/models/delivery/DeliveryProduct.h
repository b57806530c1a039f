#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/procurement/Warehouse.h"
#include "models/stocks/Stock.h"
#include "models/support/RecordValue.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct DeliveryProduct;
}
namespace objectstore {
class Store;
}
struct Attribute;
struct Collection;
struct OrderProduct;
struct Product;
struct Shop;
struct Variant;

// One line of a delivery: a quantity of one catalogue item (`type` and `typeId`), or of an item
// named only by `productName` when `typeId` is 0, usually taken from a line of the order that the
// delivery ships (`orderProductId`).
struct DeliveryProduct
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 quantity MEMBER quantity)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(QString productName MEMBER productName)
    Q_PROPERTY(QString productSku MEMBER productSku)
    Q_PROPERTY(QString uid MEMBER uid)

public:
    qint64 id = 0;
    std::optional<qint64> orderId = 0;
    qint64 orderProductId = 0;
    std::optional<qint64> deliveryId = 0;
    qint64 userId = 0;
    qint64 warehouseId = 0;
    qint64 quantity = 0;
    qint64 quantityLeft = 0;
    double totalAmount = 0;
    qint64 status = 1;
    qint64 shopId = 0;
    Nullable<Shop> shop;
    QString currencyCode;
    QString type; // "product", "variant", "collection" or "product_attribute"
    qint64 typeId = 0;
    qint64 stockId = 0;
    // The order line the delivery line comes from; not kept in the store.
    Nullable<OrderProduct> orderItem;
    Nullable<Stock> stock;
    // The catalogue item, read from "deliverable" by `type`.
    Nullable<Variant> variant;
    Nullable<Product> product;
    Nullable<Collection> collection;
    Nullable<Attribute> attribute;
    Nullable<Warehouse> warehouse; // read and stored, never written
    // As received, or a stored date as its text; null when none.
    Json expirationDate;
    // The line's key on this machine (the inputs of a free line); never sent or stored.
    QString uid;
    double unitPrice = 0;
    QString productName;
    QString productSku;

    RECORD_VALUE_MEMBERS(DeliveryProduct);

    static DeliveryProduct fromJson(const JsonIn &in);
    Json toJson() const;
    Json toServerJson() const;

    // Stored under the delivery's `reference`: a catalogue line replaces the line of the same
    // item stored there; a free line (no catalogue item) replaces only itself, found by its server
    // id, and is otherwise added. Fails with a JsonFormatError, before anything is written, when
    // the expiration date does not parse.
    objectbox::DeliveryProduct toObjectBox(objectstore::Store &store, const QString &reference) const;
    static DeliveryProduct fromObjectBox(objectstore::Store &store, const objectbox::DeliveryProduct &entity);

    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getPhoto() const;
};
