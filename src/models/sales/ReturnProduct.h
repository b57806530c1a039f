#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "core/json/JsonDate.h"
#include "models/procurement/Warehouse.h"
#include "models/stocks/Stock.h"
#include "models/support/RecordValue.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct ReturnProduct;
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

// One line of a return: a quantity of one catalogue item coming back, taken from one line of the
// order it was sold in.
struct ReturnProduct
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 orderItemId MEMBER orderItemId)
    Q_PROPERTY(qint64 quantity MEMBER quantity)
    Q_PROPERTY(qint64 quantityLeft MEMBER quantityLeft)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)

public:
    qint64 id = 0;
    std::optional<qint64> orderId = 0;
    // The order line the goods come from.
    qint64 orderItemId = 0;
    std::optional<qint64> returnId = 0;
    qint64 userId = 0;
    // The branch that takes the goods back.
    qint64 warehouseId = 0;
    qint64 quantity = 0;
    qint64 quantityLeft = 0;
    // The money value of the returned quantity.
    double totalAmount = 0;
    qint64 status = 0;
    qint64 shopId = 0;
    Nullable<Shop> shop;
    QString currencyCode;
    // "product", "variant", "collection" or "product_attribute".
    QString type;
    qint64 typeId = 0;
    qint64 stockId = 0;
    Nullable<OrderProduct> orderItem;
    Nullable<Stock> stock;
    Nullable<Variant> variant;
    Nullable<Product> product;
    Nullable<Collection> collection;
    Nullable<Attribute> attribute;
    Nullable<Warehouse> warehouse;
    // As received (a date text); null when none.
    Json expirationDate;

    RECORD_VALUE_MEMBERS(ReturnProduct);

    static ReturnProduct fromJson(const JsonIn &in);
    Json toJson() const;
    Json toServerJson() const;

    // Stored under the order's reference and the line's item; the branch is stored with it.
    objectbox::ReturnProduct toObjectBox(
        objectstore::Store &store, const std::optional<QString> &reference) const;
    static ReturnProduct fromObjectBox(objectstore::Store &store, const objectbox::ReturnProduct &entity);

    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getPhoto() const;
    // The expiry date; the current time when there is none or it is no date.
    MicroDateTime expiration() const;
};
