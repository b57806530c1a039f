#pragma once

// The store lookups of the sales records: orders and their lines, payments, discount proposals,
// returns and their lines. Each runs as one query of its own.

#include "database/objectbox/Discount.h"
#include "database/objectbox/OrderProduct.h"
#include "database/objectbox/Payment.h"
#include "database/objectbox/Return.h"
#include "database/objectbox/ReturnProduct.h"
#include "database/objectbox/SaleOrder.h"
#include "platform/objectstore/Store.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace objectbox {

// The stored order whose reference is exactly `reference`, or none.
std::optional<SaleOrder> getOrder(objectstore::Store &store, const QString &reference);
// The store id of that order, its record left unread.
std::optional<std::int64_t> storedOrderId(objectstore::Store &store, const QString &reference);

// The lines stored under an order's reference, in ascending store id.
std::vector<OrderProduct> getOrderProducts(objectstore::Store &store, const QString &reference);
// The stored line of `reference` with that stock item, else the one with the same item and branch.
// Stock id 0 stands for no stock item and matches on the item alone.
std::optional<OrderProduct> getOrderProduct(objectstore::Store &store, const QString &reference,
    const QString &type, std::int64_t typeId, std::int64_t stockId, std::int64_t warehouseId);
// The stored line whose own key is `uid`.
std::optional<OrderProduct> getOrderProductWithId(objectstore::Store &store, const QString &uid);
// The stored line of `reference` whose own key is `uid` (free lines are told apart by it).
std::optional<OrderProduct> getOrderProductByUid(
    objectstore::Store &store, const QString &reference, const QString &uid);

std::optional<Payment> getPayment(objectstore::Store &store, const QString &uid);
std::vector<Payment> getPayments(objectstore::Store &store, const QStringList &uids);
std::vector<Discount> getDiscounts(objectstore::Store &store, const QStringList &uids);

std::optional<Return> getReturn(objectstore::Store &store, const QString &uid);
std::vector<Return> getReturnsFromIds(objectstore::Store &store, const QStringList &uids);
void deleteReturn(objectstore::Store &store, const QString &uid);
std::vector<ReturnProduct> getReturnProducts(objectstore::Store &store, const QString &reference);
std::optional<ReturnProduct> getReturnProduct(
    objectstore::Store &store, const QString &reference, const QString &type, std::int64_t typeId);

} // namespace objectbox
