/*
 * Finds and writes the stored counterparts of sales records, working directly on the store passed
 * in and keeping no state between calls. Branches, shops and trackable units are looked up by the
 * decimal text of their id, while order lines are found through the reference of their order. A
 * lookup that finds nothing answers with an empty value.
 */
#include "models/support/SalesStoreHelpers.h"

#include "models/sales/OrderProduct.h"

QStringList storeKeysOf(const QList<qint64> &ids)
{
    QStringList keys;
    keys.reserve(ids.size());
    for (qint64 id : ids)
        keys.append(QString::number(id));
    return keys;
}

std::optional<objectbox::OrderProduct> storedOrderLine(
    objectstore::Store &store, const QString &reference, const OrderProduct &line)
{
    // Lines without a stock item all hold stock id 0, and free lines hold no item either: matched
    // on those alone, every such line of an order would land on one stored line.
    if (line.isFreeLine())
        return objectbox::getOrderProductByUid(store, reference, line.uid);
    // A line without a branch is looked up under warehouse 0.
    return objectbox::getOrderProduct(
        store, reference, line.type, line.typeId, line.stockId, line.warehouseId.value_or(0));
}

std::vector<objectbox::Trackable> getTrackables(objectstore::Store &store, const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return {};
    return store.box<objectbox::Trackable>().query(objectbox::Trackable_::uid.oneOf(storeKeysOf(ids))).find();
}

void putWarehouse(objectstore::Store &store, const Warehouse &warehouse)
{
    // The id is tested first because the lookup dereferences it.
    if (!warehouse.id || objectbox::getWarehouse(store, QString::number(*warehouse.id)))
        return;
    warehouse.toObjectBox(store);
}

std::optional<objectbox::SaleOrder> storedOrderOfServerId(objectstore::Store &store, qint64 serverId)
{
    // The uid is compared as a number here, so serverId is not turned into text first.
    return store.box<objectbox::SaleOrder>().query(objectbox::SaleOrder_::uid.equals(serverId)).findFirst();
}

Nullable<OrderProduct> storedOrderLineOfItem(
    objectstore::Store &store, const QString &reference, qint64 stockId, const QString &type, qint64 typeId)
{
    if (reference.isEmpty())
        return {};
    for (const objectbox::OrderProduct &stored : objectbox::getOrderProducts(store, reference)) {
        // The test against 0 keeps a line stored without a stock id, which counts as 0, from
        // matching an absent stockId.
        const bool sameStock = stockId != 0 && stored.stockId.value_or(0) == stockId;
        const bool sameItem = stored.type == type && stored.typeId == typeId;
        // With stockId 7, a line of the same product under stock 9 is passed over; with stockId 0,
        // the first line of the same type and typeId wins, whatever its own stock.
        if (sameStock || (stockId == 0 && sameItem))
            return OrderProduct::fromObjectBox(store, stored);
    }
    return {};
}

Nullable<Shop> storedShopOf(objectstore::Store &store, qint64 shopId)
{
    if (const std::optional<objectbox::Shop> shop = objectbox::getShop(store, QString::number(shopId)))
        return Shop::fromObjectBoxSimple(store, *shop);
    return {};
}

Nullable<Warehouse> storedWarehouseOf(objectstore::Store &store, qint64 warehouseId)
{
    if (const std::optional<objectbox::Warehouse> found
        = objectbox::getWarehouse(store, QString::number(warehouseId)))
        return Warehouse::fromObjectBox(store, *found);
    return {};
}
