// The deletes: every entity of one kind whose key equals the given text,
// removed on a pool thread.

#include "database/objectbox/ObjectBox.h"
#include "platform/Log.h"

#include <QDebug>

#include <exception>

namespace objectbox {

namespace {

// Awaits the removal and tells the console when it fails, since a caller
// that does not wait would never learn of it; the error still reaches
// whoever awaits.
QCoro::Task<std::uint64_t> removalTold(QCoro::Task<std::uint64_t> removal, QString what, QString key)
{
    try {
        const std::uint64_t removed = co_await std::move(removal);
        co_return removed;
    } catch (const std::exception &e) {
        qCWarning(lcDatabase).noquote()
            << QStringLiteral("store: %1 \"%2\" failed:").arg(what, key) << e.what();
        throw;
    }
}

template<typename T>
QCoro::Task<std::uint64_t> removeMatching(
    const objectstore::Box<T> &box, objectstore::Condition condition, const char *what, const QString &key)
{
    QCoro::Task<std::uint64_t> removal = box.query(std::move(condition)).removeAsync();
    const QString name = QString::fromLatin1(what);
    return removalTold(std::move(removal), name, key);
}

} // namespace

QCoro::Task<std::uint64_t> ObjectBox::deleteOrder(const QString &reference) const
{
    return removeMatching(
        orderBox, SaleOrder_::reference.equals(reference, Qt::CaseSensitive), "deleting order", reference);
}

QCoro::Task<std::uint64_t> ObjectBox::deleteDelivery(const QString &reference) const
{
    return removeMatching(deliveryBox, Delivery_::reference.equals(reference, Qt::CaseSensitive),
        "deleting delivery", reference);
}

QCoro::Task<std::uint64_t> ObjectBox::deleteBatch(const QString &reference) const
{
    return removeMatching(
        batchBox, Batch_::reference.equals(reference, Qt::CaseSensitive), "deleting supply", reference);
}

QCoro::Task<std::uint64_t> ObjectBox::deletePurchase(const QString &reference) const
{
    return removeMatching(purchaseBox, Purchase_::reference.equals(reference, Qt::CaseSensitive),
        "deleting purchase", reference);
}

QCoro::Task<std::uint64_t> ObjectBox::deleteReturn(const QString &uid) const
{
    return removeMatching(returnBox, Return_::uid.equals(uid, Qt::CaseSensitive), "deleting return", uid);
}

QCoro::Task<std::uint64_t> ObjectBox::deleteSell(const QString &uid) const
{
    return removeMatching(sellBox, Sell_::uid.equals(uid, Qt::CaseSensitive), "deleting listing", uid);
}

QCoro::Task<std::uint64_t> ObjectBox::deleteWarehouse(const QString &uid) const
{
    return removeMatching(
        warehouseBox, Warehouse_::uid.equals(uid, Qt::CaseSensitive), "deleting branch", uid);
}

} // namespace objectbox
