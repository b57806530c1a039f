#pragma once

// What the import needs to know of each stored kind it sends or replaces:
// the shop's rows, the local key a row keeps for its life, whether the row
// waits to be sent, whether the server knows it, the key a record from the
// server is stored under (so that it never lands on a waiting row) and the
// stored rows holding some of those keys.

#include "controllers/ImportOutbox.h"
#include "database/objectbox/Administrator.h"
#include "database/objectbox/Batch.h"
#include "database/objectbox/Customer.h"
#include "database/objectbox/Delivery.h"
#include "database/objectbox/Expense.h"
#include "database/objectbox/Promotion.h"
#include "database/objectbox/Purchase.h"
#include "database/objectbox/SaleOrder.h"
#include "database/objectbox/Sell.h"
#include "database/objectbox/Shop.h"
#include "database/objectbox/Stock.h"
#include "database/objectbox/Warehouse.h"
#include "models/Administrator.h"
#include "models/Batch.h"
#include "models/Customer.h"
#include "models/Delivery.h"
#include "models/Expense.h"
#include "models/Order.h"
#include "models/Promotion.h"
#include "models/Purchase.h"
#include "models/Sell.h"
#include "models/Stock.h"
#include "models/Warehouse.h"
#include "models/support/StoreKeys.h"
#include "platform/objectstore/Query.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace dataimport {

// No server id: none, 0 or below.
inline bool noId(const std::optional<std::int64_t> &id)
{
    return !id || *id <= 0;
}

template<class E> struct Kind;

// The default: a row waits while the server has no id for it, or while the
// outbox holds its key (a change kept here of a record the server knows).
struct NoMarker
{
    static constexpr bool staysMarked = false;
};

template<> struct Kind<objectbox::SaleOrder> : NoMarker
{
    using Record = Order;
    static constexpr const char16_t *name = outboxkind::orders;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::SaleOrder_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::SaleOrder_::reference.oneOf(keys);
    }
    static QString key(const objectbox::SaleOrder &e) { return e.reference; }
    static bool marked(const objectbox::SaleOrder &e) { return e.uid <= 0; }
    static bool known(const objectbox::SaleOrder &e) { return e.uid > 0; }
    static QString keyOf(const Order &r) { return r.reference; }
};

// A delivery in its first state is sent again only while the server has
// no id for it (or it waits in the outbox): one the server holds unchanged
// is not sent every run.
template<> struct Kind<objectbox::Delivery> : NoMarker
{
    using Record = Delivery;
    static constexpr const char16_t *name = outboxkind::deliveries;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::Delivery_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Delivery_::reference.oneOf(keys);
    }
    static QString key(const objectbox::Delivery &e) { return e.reference; }
    static bool marked(const objectbox::Delivery &e) { return e.status == 0 && noId(e.localId); }
    static bool known(const objectbox::Delivery &e) { return !noId(e.localId); }
    static QString keyOf(const Delivery &r) { return r.reference; }
};

template<> struct Kind<objectbox::Purchase> : NoMarker
{
    using Record = Purchase;
    static constexpr const char16_t *name = outboxkind::purchases;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::Purchase_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Purchase_::reference.oneOf(keys);
    }
    static QString key(const objectbox::Purchase &e) { return e.reference; }
    static bool marked(const objectbox::Purchase &e) { return noId(e.uid); }
    static bool known(const objectbox::Purchase &e) { return !noId(e.uid); }
    static QString keyOf(const Purchase &r) { return r.reference; }
};

template<> struct Kind<objectbox::Expense> : NoMarker
{
    using Record = Expense;
    static constexpr const char16_t *name = outboxkind::expenses;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::Expense_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Expense_::reference_number.oneOf(keys);
    }
    static QString key(const objectbox::Expense &e) { return e.reference_number; }
    static bool marked(const objectbox::Expense &e) { return noId(e.uid); }
    static bool known(const objectbox::Expense &e) { return !noId(e.uid); }
    static QString keyOf(const Expense &r) { return r.reference_number; }
};

// A stock's mark is on its row: a send the server took may leave it there,
// and the import lifts it when the row is still as it was sent.
template<> struct Kind<objectbox::Stock>
{
    using Record = Stock;
    static constexpr bool staysMarked = true;
    static constexpr const char16_t *name = outboxkind::stocks;
    static objectstore::Condition ofShop(std::int64_t shop) { return objectbox::Stock_::shopId.equals(shop); }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Stock_::uid.oneOf(keys);
    }
    static QString key(const objectbox::Stock &e) { return e.uid; }
    static bool marked(const objectbox::Stock &e) { return e.unsaved == 1; }
    static bool known(const objectbox::Stock &e) { return idOfOwnKey(e.uid) > 0; }
    static QString keyOf(const Stock &r) { return storeKeyOf(r.id); }
};

// A listing too: a product's re-send puts the server's listing in the hub,
// not the store; a collection's puts it in place of the stored one.
template<> struct Kind<objectbox::Sell>
{
    using Record = Sell;
    static constexpr bool staysMarked = true;
    static constexpr const char16_t *name = outboxkind::sells;
    static objectstore::Condition ofShop(std::int64_t shop) { return objectbox::Sell_::shopId.equals(shop); }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Sell_::uid.oneOf(keys);
    }
    static QString key(const objectbox::Sell &e) { return e.uid; }
    static bool marked(const objectbox::Sell &e) { return e.unsaved == 1; }
    static bool known(const objectbox::Sell &e) { return idOfOwnKey(e.uid) > 0; }
    static QString keyOf(const Sell &r) { return storeKeyOf(r.id, r.uid); }
};

template<> struct Kind<objectbox::Batch> : NoMarker
{
    using Record = Batch;
    static constexpr const char16_t *name = outboxkind::batches;
    static objectstore::Condition ofShop(std::int64_t shop) { return objectbox::Batch_::shopId.equals(shop); }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Batch_::reference.oneOf(keys);
    }
    static QString key(const objectbox::Batch &e) { return e.reference; }
    static bool marked(const objectbox::Batch &e) { return e.userId == 0; }
    static bool known(const objectbox::Batch &e) { return !noId(e.serverId); }
    static QString keyOf(const Batch &r) { return r.reference; }
};

// Staff are the server's alone: the import replaces them and sends none.
template<> struct Kind<objectbox::Administrator> : NoMarker
{
    using Record = Administrator;
    static constexpr const char16_t *name = outboxkind::administrators;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::Administrator_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        std::vector<std::int64_t> ids;
        for (const QString &key : keys)
            ids.push_back(key.toLongLong());
        return objectbox::Administrator_::id.oneOf(std::span<const std::int64_t>(ids));
    }
    static QString key(const objectbox::Administrator &e) { return QString::number(e.id.value_or(0)); }
    static bool marked(const objectbox::Administrator &) { return false; }
    static bool known(const objectbox::Administrator &e) { return !noId(e.id); }
    static QString keyOf(const Administrator &r) { return QString::number(r.id); }
};

template<> struct Kind<objectbox::Warehouse> : NoMarker
{
    using Record = Warehouse;
    static constexpr const char16_t *name = outboxkind::warehouses;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::Warehouse_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Warehouse_::uid.oneOf(keys);
    }
    static QString key(const objectbox::Warehouse &e) { return e.uid.value_or(QString()); }
    // A branch saved here keeps a key of its own until the server takes it.
    static bool marked(const objectbox::Warehouse &e) { return e.uid && !known(e); }
    static bool known(const objectbox::Warehouse &e) { return idOfOwnKey(e.uid.value_or(QString())) > 0; }
    static QString keyOf(const Warehouse &r) { return storeKeyOf(r.id); }
};

template<> struct Kind<objectbox::Promotion> : NoMarker
{
    using Record = Promotion;
    static constexpr const char16_t *name = outboxkind::promotions;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::Promotion_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Promotion_::uid.oneOf(keys);
    }
    static QString key(const objectbox::Promotion &e) { return e.uid; }
    // So does a promotion.
    static bool marked(const objectbox::Promotion &e) { return !known(e); }
    static bool known(const objectbox::Promotion &e) { return idOfOwnKey(e.uid) > 0; }
    static QString keyOf(const Promotion &r) { return storeKeyOf(r.id, r.uid); }
};

// A customer saved here is stored under a key of its own, which its record
// carries and sends as "uid"; once the server took it, its re-send puts the
// server's copy in place of the kept one.
template<> struct Kind<objectbox::Customer> : NoMarker
{
    using Record = Customer;
    static constexpr const char16_t *name = outboxkind::customers;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::Customer_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Customer_::uid.oneOf(keys);
    }
    static QString key(const objectbox::Customer &e) { return e.uid; }
    static bool marked(const objectbox::Customer &e) { return !known(e); }
    static bool known(const objectbox::Customer &e) { return idOfOwnKey(e.uid) > 0; }
    static QString keyOf(const Customer &r) { return storeKeyOf(r.id, r.localKey); }
};

} // namespace dataimport
