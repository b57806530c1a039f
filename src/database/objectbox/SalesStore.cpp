/*
 * Turns each lookup into one condition on one box of the caller's store and returns the records by
 * value. Single lookups end in findFirst and give none when nothing matches; list lookups end in
 * find. Orders and their lines are tied together by the `reference` text, while payments,
 * discounts and returns are found by their own `uid`. The functions keep no state between calls.
 */
#include "database/objectbox/SalesStore.h"

namespace objectbox {

namespace {
constexpr auto orderReference = objectstore::queryProperty<&SaleOrder::reference>();
constexpr auto paymentUid = objectstore::queryProperty<&Payment::uid>();
constexpr auto discountUid = objectstore::queryProperty<&Discount::uid>();
constexpr auto returnUid = objectstore::queryProperty<&Return::uid>();
} // namespace

std::optional<SaleOrder> getOrder(objectstore::Store &store, const QString &reference)
{
    return store.box<SaleOrder>().query(orderReference.equals(reference)).findFirst();
}

std::optional<std::int64_t> storedOrderId(objectstore::Store &store, const QString &reference)
{
    return store.box<SaleOrder>().query(orderReference.equals(reference)).findFirstId();
}

std::vector<OrderProduct> getOrderProducts(objectstore::Store &store, const QString &reference)
{
    return store.box<OrderProduct>().query(OrderProduct_::reference.equals(reference)).find();
}

std::optional<OrderProduct> getOrderProduct(objectstore::Store &store, const QString &reference,
    const QString &type, std::int64_t typeId, std::int64_t stockId, std::int64_t warehouseId)
{
    // With stock id 7, a line matches by stock id 7 alone, whatever its type or warehouse, or by
    // type, typeId and warehouse together. With stock id 0 only the second test remains.
    const objectstore::Condition sameItem = OrderProduct_::type.equals(type)
        && OrderProduct_::typeId.equals(typeId) && OrderProduct_::warehouseId.equals(warehouseId);
    // Stock id 0 names no stock item: it would match every line without one.
    const objectstore::Condition match
        = stockId != 0 ? (OrderProduct_::stockId.equals(stockId) || sameItem) : sameItem;
    // The reference is joined to the whole of `match`, so the "or" inside it cannot reach lines of
    // another order.
    return store.box<OrderProduct>().query(OrderProduct_::reference.equals(reference) && match).findFirst();
}

std::optional<OrderProduct> getOrderProductWithId(objectstore::Store &store, const QString &uid)
{
    return store.box<OrderProduct>().query(OrderProduct_::uid.equals(uid)).findFirst();
}

std::optional<OrderProduct> getOrderProductByUid(
    objectstore::Store &store, const QString &reference, const QString &uid)
{
    return store.box<OrderProduct>()
        .query(OrderProduct_::reference.equals(reference) && OrderProduct_::uid.equals(uid))
        .findFirst();
}

std::optional<Payment> getPayment(objectstore::Store &store, const QString &uid)
{
    return store.box<Payment>().query(paymentUid.equals(uid)).findFirst();
}

std::vector<Payment> getPayments(objectstore::Store &store, const QStringList &uids)
{
    if (uids.isEmpty())
        return {};
    // Uids without a stored payment leave no gap in the result, so pair payments with uids by
    // their `uid`, not by position.
    return store.box<Payment>().query(paymentUid.oneOf(uids)).find();
}

std::vector<Discount> getDiscounts(objectstore::Store &store, const QStringList &uids)
{
    if (uids.isEmpty())
        return {};
    return store.box<Discount>().query(discountUid.oneOf(uids)).find();
}

std::optional<Return> getReturn(objectstore::Store &store, const QString &uid)
{
    return store.box<Return>().query(returnUid.equals(uid)).findFirst();
}

std::vector<Return> getReturnsFromIds(objectstore::Store &store, const QStringList &uids)
{
    if (uids.isEmpty())
        return {};
    return store.box<Return>().query(returnUid.oneOf(uids)).find();
}

void deleteReturn(objectstore::Store &store, const QString &uid)
{
    // Works on the Return box alone; the lines that getReturnProducts finds are not removed here.
    store.box<Return>().query(returnUid.equals(uid)).remove();
}

std::vector<ReturnProduct> getReturnProducts(objectstore::Store &store, const QString &reference)
{
    return store.box<ReturnProduct>().query(ReturnProduct_::reference.equals(reference)).find();
}

std::optional<ReturnProduct> getReturnProduct(
    objectstore::Store &store, const QString &reference, const QString &type, std::int64_t typeId)
{
    return store.box<ReturnProduct>()
        .query(ReturnProduct_::reference.equals(reference) && ReturnProduct_::type.equals(type)
            && ReturnProduct_::typeId.equals(typeId))
        .findFirst();
}

} // namespace objectbox
