#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/procurement/BatchProduct.h"
#include "models/stocks/Trackable.h"
#include "models/support/RecordValue.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

class JsonIn;
namespace objectbox {
struct Stock;
}
namespace objectstore {
class Store;
}
struct Collection;
struct Product;
struct Shop;
struct Variant;
struct Warehouse;

// The stock of one sellable item (a product, a variant or a collection, told by `stockableType`
// and `stockableId`) in one branch of a shop: its level and thresholds, what came in and went out,
// its value and unit costs, its sales, its codes, and the supply lines and assets that belong to
// it. The level state is derived, never held: see levelState().
struct Stock
{
    Q_GADGET
    Q_PROPERTY(double id MEMBER id)
    Q_PROPERTY(QString stockableType MEMBER stockableType)
    Q_PROPERTY(double stockableId MEMBER stockableId)
    Q_PROPERTY(double status MEMBER status)
    Q_PROPERTY(double level MEMBER level)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double alertLevel MEMBER alertLevel)
    Q_PROPERTY(double minLevel MEMBER minLevel)
    Q_PROPERTY(double maxLevel MEMBER maxLevel)
    Q_PROPERTY(double stockIn MEMBER stockIn)
    Q_PROPERTY(double stockOut MEMBER stockOut)
    Q_PROPERTY(QString locationCode MEMBER locationCode)
    Q_PROPERTY(QString warehouseCode MEMBER warehouseCode)
    Q_PROPERTY(double warehouseId MEMBER warehouseId)
    Q_PROPERTY(QString sku MEMBER sku)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(double stockValue MEMBER stockValue)
    Q_PROPERTY(double unitCost MEMBER unitCost)
    Q_PROPERTY(double sales MEMBER sales)
    Q_PROPERTY(double fifoUnitCost MEMBER fifoUnitCost)
    Q_PROPERTY(double lifoUnitCost MEMBER lifoUnitCost)
    Q_PROPERTY(double wacUnitCost MEMBER wacUnitCost)
    Q_PROPERTY(double unsaved MEMBER unsaved)
    // 0 for a stock without one.
    Q_PROPERTY(double shopIdValue READ shopIdValue)
    Q_PROPERTY(int assetsCount READ assetsCount)

public:
    qint64 id = 0;
    QString stockableType; // "product", "variant" or "collection"
    qint64 stockableId = 0;
    std::optional<qint64> shopId;
    qint64 status = 0;
    qint64 level = 0; // units on hand
    qint64 amount = 0; // the quantity of the stock operation being sent
    qint64 alertLevel = 1; // a positive level below it is low
    qint64 minLevel = 1;
    qint64 maxLevel = 100;
    qint64 stockIn = 0;
    qint64 stockOut = 0;
    QString locationCode;
    QString warehouseCode;
    qint64 warehouseId = 0;
    QString sku;
    QString code;
    double stockValue = 0;
    double unitCost = 0;
    double fifoUnitCost = 0;
    double lifoUnitCost = 0;
    double wacUnitCost = 0;
    double sales = 0;
    // Of these three, the one `stockableType` names, read from "stockable".
    Nullable<Product> product;
    Nullable<Collection> collection;
    Nullable<Variant> variant;
    Nullable<Shop> shop;
    Nullable<Warehouse> warehouse;
    std::optional<QList<BatchProduct>> batchItems;
    std::optional<QList<Trackable>> trackables;
    qint64 unsaved = 0; // 1: kept on the machine, not yet accepted by the server
    // As received, or the stored time as text; null when none.
    Json createdAt;
    Json updatedAt;

    RECORD_VALUE_MEMBERS(Stock);

    static Stock fromJson(const JsonIn &in);
    Json toJson() const;
    // The flat form of texts the stock editor sends.
    Json toServerJson() const;

    // Puts the stock (not waited on: a failure is logged), then its branch and its assets. A stock
    // not yet on the server gets a key of its own, so that two such stocks are both kept.
    objectbox::Stock toObjectBox(objectstore::Store &store) const;
    // With its shop, branch, stocked item, supply lines and assets.
    static Stock fromObjectBox(objectstore::Store &store, const objectbox::Stock &entity);
    // With its shop, branch and stocked item: the stock of an asset.
    static Stock fromObjectBoxForTrackables(objectstore::Store &store, const objectbox::Stock &entity);
    // With its shop and branch only: the stocks inside a stocked item.
    static Stock fromObjectBoxSimple(objectstore::Store &store, const objectbox::Stock &entity);
    // The stock items a product, collection or variant lists by id, in that order and each by the
    // simple reader (which does not read the item back, so that reading ends); ids not stored are
    // skipped.
    static QList<Stock> listFromObjectBox(objectstore::Store &store, const QList<qint64> &ids);

    // "OUT" at 0 or less, else "LOW" below the alert level, else "IN".
    Q_INVOKABLE QString levelState() const;
    static QString levelStateOf(qint64 level, qint64 alertLevel);

    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getTitleReverse() const;
    Q_INVOKABLE QString getPhoto() const;
    Q_INVOKABLE QString getThumbnail() const;
    Q_INVOKABLE double getPrice() const;
    Q_INVOKABLE double getOriginalPrice() const;
    Q_INVOKABLE QString getCurrency() const;
    Q_INVOKABLE QDateTime createdDate() const;
    Q_INVOKABLE QDateTime updatedDate() const;
    // The search text kept with the stored stock.
    Q_INVOKABLE QString getIndexes() const;
    // The counter's stock search, without regard to case: the title, the code or the SKU equal to
    // the text, or every word of it (split at single spaces) found in one of them, or an unsold
    // asset of that code. An empty text matches every stock.
    Q_INVOKABLE bool matchesSearch(const QString &text) const;
    qint64 shopIdValue() const { return shopId.value_or(0); }
    int assetsCount() const { return trackables ? int(trackables->size()) : 0; }
    // The stock's assets (Trackable values), none when it has no list.
    Q_INVOKABLE QVariantList assets() const;
    // The code of the stock's branch record, else its own branch code.
    Q_INVOKABLE QString branchCode() const;
    // A stock of a service product, sold whatever its level.
    Q_INVOKABLE bool isService() const;
};
