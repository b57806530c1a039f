#pragma once

// Store steps shared by the sales records' conversions. For source files: it brings in the store.

#include "database/objectbox/SaleOrder.h"
#include "database/objectbox/SalesStore.h"
#include "database/objectbox/StaffStore.h"
#include "database/objectbox/Trackable.h"
#include "database/objectbox/Warehouse.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Shop.h"

#include <QStringList>

#include <optional>
#include <vector>

struct OrderProduct;

// The decimal texts of ids, as the stored keys hold them.
QStringList storeKeysOf(const QList<qint64> &ids);

// The stored line that `line` replaces under `reference`: the same stock item; without one, the
// same item in the same branch; a free line, the same uid.
std::optional<objectbox::OrderProduct> storedOrderLine(
    objectstore::Store &store, const QString &reference, const OrderProduct &line);

std::vector<objectbox::Trackable> getTrackables(objectstore::Store &store, const QList<qint64> &ids);

// Keeps a branch in the store under its id, leaving a branch stored before untouched.
void putWarehouse(objectstore::Store &store, const Warehouse &warehouse);

// The stored order that the server knows by `serverId` (kept in the entity's `uid`).
std::optional<objectbox::SaleOrder> storedOrderOfServerId(objectstore::Store &store, qint64 serverId);

// The stored line of the order `reference` that a returned or delivered line comes from: stored
// order lines keep no server id, so it is the one of the same stock item, else (a line without
// one) of the same item; none when there is no such line.
Nullable<OrderProduct> storedOrderLineOfItem(
    objectstore::Store &store, const QString &reference, qint64 stockId, const QString &type, qint64 typeId);

Nullable<Shop> storedShopOf(objectstore::Store &store, qint64 shopId);
Nullable<Warehouse> storedWarehouseOf(objectstore::Store &store, qint64 warehouseId);

// A campaign, medium or source rebuilt from the store by its id; none when not stored.
template<class T, class E> Nullable<T> storedChannelOf(objectstore::Store &store, qint64 id)
{
    if (id == 0)
        return {};
    constexpr auto uid = objectstore::queryProperty<&E::uid>();
    if (const std::optional<E> found = store.box<E>().query(uid.equals(QString::number(id))).findFirst())
        return T::fromObjectBox(store, *found);
    return {};
}
