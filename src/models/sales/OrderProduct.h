#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/procurement/Warehouse.h"
#include "models/stocks/Stock.h"
#include "models/stocks/Trackable.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct OrderProduct;
}
namespace objectstore {
class Store;
}
struct Campaign;
struct Collection;
struct Medium;
struct Photo;
struct Product;
struct Promotion;
struct Sell;
struct Shop;
struct Source;
struct Variant;

// One line of an order: a quantity of a product, a variant or a collection, or a free line typed
// in at the counter, with its unit price, total and reduction. The line computes no price: whoever
// makes or edits it sets them, and every form carries them unchanged.
struct OrderProduct
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString uid MEMBER uid)
    Q_PROPERTY(qint64 quantity MEMBER quantity)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double totalPrice MEMBER totalPrice)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(qint64 stockId MEMBER stockId)
    Q_PROPERTY(qint64 stockLevel MEMBER stockLevel)
    Q_PROPERTY(QString productName MEMBER productName)
    Q_PROPERTY(QString productSku MEMBER productSku)
    Q_PROPERTY(qint64 deliveryProductsCount MEMBER deliveryProductsCount)

public:
    qint64 id = 0;
    // The line's own key; order entry makes one for a free line.
    QString uid;
    qint64 productId = 0;
    qint64 variantId = 0;
    std::optional<qint64> orderId = 0;
    qint64 userId = 0;
    qint64 cartProductId = 0;
    qint64 cartId = 0;
    qint64 quantity = 0;
    // 1 Monday to 7 Sunday: the day checkout made the line.
    qint64 day = 0;
    double price = 0;
    double totalPrice = 0;
    double totalWithoutReductionPrice = 0;
    QString reductionType = QStringLiteral("percentage");
    double reduction = 0;
    double reductionPrice = 0;
    bool buy = false;
    qint64 status = 1;
    std::optional<qint64> warehouseId = 0;
    Nullable<Warehouse> warehouse;
    Nullable<Product> product;
    Nullable<Collection> collection;
    Nullable<Variant> variant;
    qint64 shopId = 0;
    Nullable<Shop> shop;
    qint64 collectionId = 0;
    std::optional<qint64> groupId;
    // "product", "collection" or "variant"; empty for a free line.
    QString type;
    qint64 typeId = 0;
    qint64 stockId = 0;
    Nullable<Stock> stock;
    qint64 promotionId = 0;
    qint64 campaignId = 0;
    qint64 sourceId = 0;
    qint64 mediumId = 0;
    Nullable<Promotion> promotion;
    Nullable<Source> source;
    Nullable<Medium> medium;
    Nullable<Campaign> campaign;
    qint64 sellId = 0;
    Nullable<Sell> sell;
    QList<Product> products;
    std::optional<QList<Trackable>> trackables;
    qint64 stockLevel = 1;
    QString productName;
    QString productSku;
    Nullable<Photo> photo;
    // Units already put into deliveries.
    qint64 deliveryProductsCount = 0;

    RECORD_VALUE_MEMBERS(OrderProduct);
    OrderProduct(qint64 quantity, double price, double totalPrice);

    static OrderProduct fromJson(const JsonIn &in);
    Json toJson() const;
    Json toServerJson() const;

    // Writes the line under its order's reference, replacing the line stored for the same stock
    // item (or the same item and branch; a free line: the same uid), then its related records.
    objectbox::OrderProduct toObjectBox(objectstore::Store &store, const QString &reference) const;
    static OrderProduct fromObjectBox(objectstore::Store &store, const objectbox::OrderProduct &entity);

    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getSku() const;
    // The code of the branch the line is sold from: its branch record's, else
    // the one its stock item names; empty when neither is held.
    QString branchCode() const;
    // The referenced item's own stock list (empty for a free line).
    QList<Stock> getStocks() const;
    // A line typed in at the counter: no stock item and no catalogue item.
    bool isFreeLine() const { return stockId == 0 && type.isEmpty(); }
};
