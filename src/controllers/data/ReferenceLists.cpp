// A shop's short reference lists, read whole from the local store.

#include "controllers/DataController.h"
#include "controllers/data/HubPages.h"
#include "database/objectbox/StaffStore.h"
#include "models/shop/Shop.h"
#include "models/shop/ShopType.h"

#include <QPointer>
#include <QSet>

// Refreshes m_warehouses from the local store: the rows are read on a worker, then merged here
// after the wait. With no store it returns at once and emits nothing. Branches of this shop
// already in memory stay, even when the store has no row for them.
QCoro::Task<> DataController::loadWarehouses(qint64 shopId)
{
    if (!m_store)
        co_return;
    // The hub can be destroyed while the read is awaited; the QPointer then turns null, and no
    // member may be touched after that.
    QPointer<DataController> self(this);
    std::shared_ptr<objectstore::Store> store = m_store;
    auto read = [store, shopId] {
        QList<Warehouse> out;
        for (const objectbox::Warehouse &e : objectbox::getShopWarehouses(*store, shopId))
            out.append(Warehouse::fromObjectBox(*store, e));
        return out;
    };
    QCoro::Task<QList<Warehouse>> reading = hub::onWorker(std::move(read));
    const QList<Warehouse> stored = co_await std::move(reading);
    if (!self)
        co_return;
    // Only the asked shop's branches survive. For shop 7, a branch of shop 9 goes, and so does one
    // without a shop id, which ofShop counts as no shop's.
    m_warehouses.removeIf([shopId](const Warehouse &w) { return !hub::ofShop(w, shopId); });
    for (const Warehouse &w : stored)
        mergeWarehouse(w);
    notifyListeners();
    Q_EMIT warehousesChanged();
}

// Returns what m_administrators holds after the refill, not just the rows read, or an empty list
// when the hub is gone by then.
QCoro::Task<QList<Administrator>> DataController::loadAdministrators(qint64 shopId)
{
    std::shared_ptr<objectstore::Store> store = m_store;
    // The roles are copied before the work leaves this thread, as m_staffRoles may grow during a
    // server pull while the worker reads.
    const QList<Role> roles = m_staffRoles;
    auto read = [store, shopId, roles] {
        QList<Administrator> out;
        if (!store)
            return out;
        for (const objectbox::Administrator &e : objectbox::getShopAdministrators(*store, shopId))
            out.append(Administrator::fromObjectBox(*store, e, roles));
        return out;
    };
    QPointer<DataController> self(this);
    QCoro::Task<> loading = hub::refill<Administrator>(this, shopId, std::move(read), false);
    co_await std::move(loading);
    QList<Administrator> out;
    if (self)
        out = m_administrators.records();
    co_return out;
}

// Not a coroutine itself: it hands back the shared loader's task for the caller to await. The
// loaders below differ only in the record type.
QCoro::Task<> DataController::loadFeatures(qint64 shopId)
{
    return hub::loadShared<Feature>(this, shopId);
}

QCoro::Task<> DataController::loadAttributes(qint64 shopId)
{
    return hub::loadShared<Attribute>(this, shopId);
}

QCoro::Task<> DataController::loadCampaigns(qint64 shopId)
{
    return hub::loadShared<Campaign>(this, shopId);
}

QCoro::Task<> DataController::loadMediums(qint64 shopId)
{
    return hub::loadShared<Medium>(this, shopId);
}

QCoro::Task<> DataController::loadSources(qint64 shopId)
{
    return hub::loadShared<Source>(this, shopId);
}

QCoro::Task<> DataController::loadExpenseCategories(qint64 shopId)
{
    return hub::loadShared<ExpenseCategory>(this, shopId);
}

QCoro::Task<> DataController::loadProductCategories(qint64 shopId)
{
    return hub::loadShared<Category>(this, shopId);
}

// Picks the categories whose id is also the id of one of the shop's types. A category without a
// shop id passes, unlike in ofShop. With types 2 and 5 and shop 7, a shopless category 2 and shop
// 7's category 5 come out; shop 9's category 5 does not.
QList<Category> DataController::categoriesOfShop(const Shop &shop, qint64 shopId)
{
    QSet<qint64> traded;
    for (const ShopType &type : shop.types)
        if (type.id)
            traded.insert(*type.id);
    QList<Category> out;
    for (const Category &c : productCategoryList().records())
        if (c.id && traded.contains(*c.id) && (!c.shopId || *c.shopId == shopId))
            out.append(c);
    return out;
}

// Entries of another type are skipped, since value() would turn them into default-made categories.
void DataController::keepCategories(const QVariantList &categories)
{
    for (const QVariant &v : categories)
        if (v.canConvert<Category>())
            addProductCategory(v.value<Category>());
}
