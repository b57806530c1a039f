#pragma once

// What the import needs to know of each stored kind it sends or replaces:
// the shop's rows, the local key a row keeps for its life, whether the row
// waits to be sent, whether the server knows it, the key a record from the
// server is stored under (so that it never lands on a waiting row) and the
// stored rows holding some of those keys. A kind's Row names the fields
// its key, marked and known look at: of every stored row of the shop the
// import reads those alone.

#include "controllers/data/ImportOutbox.h"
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
#include "features/import/controllers/DataImportKind.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Delivery.h"
#include "models/procurement/Batch.h"
#include "models/procurement/Expense.h"
#include "models/procurement/Purchase.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Order.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/staff/Administrator.h"
#include "models/stocks/Stock.h"
#include "models/support/StoreKeys.h"
#include "platform/objectstore/Entity.h"
#include "platform/objectstore/Query.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace dataimport {

template<> struct Kind<objectbox::SaleOrder> : NoMarker
{
    using Record = Order;
    using E = objectbox::SaleOrder;
    using Row = objectstore::FieldsOf<E, &E::reference, &E::uid>;
    static constexpr const char16_t *name = outboxkind::orders;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::SaleOrder_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::SaleOrder_::reference.oneOf(keys);
    }
    static QString key(const Row &e) { return e.get<&E::reference>(); }
    static bool marked(const Row &e) { return e.get<&E::uid>() <= 0; }
    static bool known(const Row &e) { return e.get<&E::uid>() > 0; }
    static QString keyOf(const Order &r) { return r.reference; }
};

// A delivery in its first state is sent again only while the server has
// no id for it (or it waits in the outbox): one the server holds unchanged
// is not sent every run.
template<> struct Kind<objectbox::Delivery> : NoMarker
{
    using Record = Delivery;
    using E = objectbox::Delivery;
    using Row = objectstore::FieldsOf<E, &E::reference, &E::status, &E::localId>;
    static constexpr const char16_t *name = outboxkind::deliveries;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::Delivery_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Delivery_::reference.oneOf(keys);
    }
    static QString key(const Row &e) { return e.get<&E::reference>(); }
    static bool marked(const Row &e) { return e.get<&E::status>() == 0 && noId(e.get<&E::localId>()); }
    static bool known(const Row &e) { return !noId(e.get<&E::localId>()); }
    static QString keyOf(const Delivery &r) { return r.reference; }
};

template<> struct Kind<objectbox::Purchase> : NoMarker
{
    using Record = Purchase;
    using E = objectbox::Purchase;
    using Row = objectstore::FieldsOf<E, &E::reference, &E::uid>;
    static constexpr const char16_t *name = outboxkind::purchases;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::Purchase_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Purchase_::reference.oneOf(keys);
    }
    static QString key(const Row &e) { return e.get<&E::reference>(); }
    static bool marked(const Row &e) { return noId(e.get<&E::uid>()); }
    static bool known(const Row &e) { return !noId(e.get<&E::uid>()); }
    static QString keyOf(const Purchase &r) { return r.reference; }
};

template<> struct Kind<objectbox::Expense> : NoMarker
{
    using Record = Expense;
    using E = objectbox::Expense;
    using Row = objectstore::FieldsOf<E, &E::reference_number, &E::uid>;
    static constexpr const char16_t *name = outboxkind::expenses;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::Expense_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Expense_::reference_number.oneOf(keys);
    }
    static QString key(const Row &e) { return e.get<&E::reference_number>(); }
    static bool marked(const Row &e) { return noId(e.get<&E::uid>()); }
    static bool known(const Row &e) { return !noId(e.get<&E::uid>()); }
    static QString keyOf(const Expense &r) { return r.reference_number; }
};

// A stock's mark is on its row: a send the server took may leave it there,
// and the import lifts it when the row is still as it was sent.
template<> struct Kind<objectbox::Stock>
{
    using Record = Stock;
    using E = objectbox::Stock;
    using Row = objectstore::FieldsOf<E, &E::uid, &E::unsaved>;
    static constexpr bool staysMarked = true;
    static constexpr const char16_t *name = outboxkind::stocks;
    static objectstore::Condition ofShop(std::int64_t shop) { return objectbox::Stock_::shopId.equals(shop); }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Stock_::uid.oneOf(keys);
    }
    static QString key(const Row &e) { return e.get<&E::uid>(); }
    static bool marked(const Row &e) { return e.get<&E::unsaved>() == 1; }
    static bool known(const Row &e) { return idOfOwnKey(e.get<&E::uid>()) > 0; }
    static QString keyOf(const Stock &r) { return storeKeyOf(r.id); }
};

// A listing too: a product's re-send puts the server's listing in the hub,
// not the store; a collection's puts it in place of the stored one.
template<> struct Kind<objectbox::Sell>
{
    using Record = Sell;
    using E = objectbox::Sell;
    using Row = objectstore::FieldsOf<E, &E::uid, &E::unsaved>;
    static constexpr bool staysMarked = true;
    static constexpr const char16_t *name = outboxkind::sells;
    static objectstore::Condition ofShop(std::int64_t shop) { return objectbox::Sell_::shopId.equals(shop); }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Sell_::uid.oneOf(keys);
    }
    static QString key(const Row &e) { return e.get<&E::uid>(); }
    static bool marked(const Row &e) { return e.get<&E::unsaved>() == 1; }
    static bool known(const Row &e) { return idOfOwnKey(e.get<&E::uid>()) > 0; }
    static QString keyOf(const Sell &r) { return storeKeyOf(r.id, r.uid); }
};

template<> struct Kind<objectbox::Batch> : NoMarker
{
    using Record = Batch;
    using E = objectbox::Batch;
    using Row = objectstore::FieldsOf<E, &E::reference, &E::userId, &E::serverId>;
    static constexpr const char16_t *name = outboxkind::batches;
    static objectstore::Condition ofShop(std::int64_t shop) { return objectbox::Batch_::shopId.equals(shop); }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Batch_::reference.oneOf(keys);
    }
    static QString key(const Row &e) { return e.get<&E::reference>(); }
    // A supply without its user waits, unless the server gave it its id: a
    // supply the server holds and sends without a user would otherwise go
    // back at every import, refused for goods already received or taken
    // over the server's newer copy. A change made here since is in the
    // outbox.
    static bool marked(const Row &e) { return e.get<&E::userId>() == 0 && !known(e); }
    static bool known(const Row &e) { return !noId(e.get<&E::serverId>()); }
    static QString keyOf(const Batch &r) { return r.reference; }
};

// Staff are the server's alone: the import replaces them and sends none.
template<> struct Kind<objectbox::Administrator> : NoMarker
{
    using Record = Administrator;
    using E = objectbox::Administrator;
    using Row = objectstore::FieldsOf<E, &E::id>;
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
    static QString key(const Row &e) { return QString::number(e.get<&E::id>().value_or(0)); }
    static bool marked(const Row &) { return false; }
    static bool known(const Row &e) { return !noId(e.get<&E::id>()); }
    static QString keyOf(const Administrator &r) { return QString::number(r.id); }
};

template<> struct Kind<objectbox::Warehouse> : NoMarker
{
    using Record = Warehouse;
    using E = objectbox::Warehouse;
    using Row = objectstore::FieldsOf<E, &E::uid>;
    static constexpr const char16_t *name = outboxkind::warehouses;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::Warehouse_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Warehouse_::uid.oneOf(keys);
    }
    static QString key(const Row &e) { return e.get<&E::uid>().value_or(QString()); }
    // A branch saved here keeps a key of its own until the server takes it.
    static bool marked(const Row &e) { return e.get<&E::uid>() && !known(e); }
    static bool known(const Row &e) { return idOfOwnKey(e.get<&E::uid>().value_or(QString())) > 0; }
    static QString keyOf(const Warehouse &r) { return storeKeyOf(r.id); }
};

template<> struct Kind<objectbox::Promotion> : NoMarker
{
    using Record = Promotion;
    using E = objectbox::Promotion;
    using Row = objectstore::FieldsOf<E, &E::uid>;
    static constexpr const char16_t *name = outboxkind::promotions;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::Promotion_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Promotion_::uid.oneOf(keys);
    }
    static QString key(const Row &e) { return e.get<&E::uid>(); }
    // So does a promotion.
    static bool marked(const Row &e) { return !known(e); }
    static bool known(const Row &e) { return idOfOwnKey(e.get<&E::uid>()) > 0; }
    static QString keyOf(const Promotion &r) { return storeKeyOf(r.id, r.uid); }
};

// A customer saved here is stored under a key of its own, which its record
// carries and sends as "uid"; once the server took it, its re-send puts the
// server's copy in place of the kept one.
template<> struct Kind<objectbox::Customer> : NoMarker
{
    using Record = Customer;
    using E = objectbox::Customer;
    using Row = objectstore::FieldsOf<E, &E::uid>;
    static constexpr const char16_t *name = outboxkind::customers;
    static objectstore::Condition ofShop(std::int64_t shop)
    {
        return objectbox::Customer_::shopId.equals(shop);
    }
    static objectstore::Condition withKeys(const QStringList &keys)
    {
        return objectbox::Customer_::uid.oneOf(keys);
    }
    static QString key(const Row &e) { return e.get<&E::uid>(); }
    static bool marked(const Row &e) { return !known(e); }
    static bool known(const Row &e) { return idOfOwnKey(e.get<&E::uid>()) > 0; }
    static QString keyOf(const Customer &r) { return storeKeyOf(r.id, r.localKey); }
};

} // namespace dataimport
