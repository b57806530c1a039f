// A shop's short reference lists, read whole from the local store.

#include "controllers/DataController.h"
#include "controllers/data/HubWork.h"
#include "controllers/data/ShopOf.h"
#include "database/objectbox/StaffStore.h"

#include <QPointer>

namespace {

// Drops other shops' rows (the shared ones of shop 0 too, which the read
// brings back), reads and rebuilds the shop's rows on a worker, merges them
// in store order. A failure keeps what was dropped and reaches the caller.
template<class R, class Read, class Merge>
QCoro::Task<> refill(DataController *owner, HubList<R> *list, qint64 shopId, Read read, Merge merge, bool refresh)
{
    QPointer<DataController> hub(owner);
    list->removeIf([shopId](const R &record) { return !hub::ofShop(record, shopId); });
    list->setLoading(true);
    list->setError({});
    QList<R> records;
    try {
        QCoro::Task<QList<R>> reading = hub::onWorker(std::move(read));
        records = co_await std::move(reading);
    } catch (const std::exception &e) {
        if (hub) {
            list->setLoading(false);
            list->setError(QString::fromUtf8(e.what()));
        }
        throw;
    }
    if (!hub)
        co_return;
    list->setLoading(false);
    for (const R &record : records)
        merge(record);
    if (refresh)
        list->refresh();
}

// The shop's rows (and shop 0's) of one kind, each rebuilt by `convert`.
template<class R, class Entities, class Convert>
auto readWith(std::shared_ptr<objectbox::ObjectBox> objects, qint64 shopId, Entities entities, Convert convert)
{
    return [objects, shopId, entities, convert] {
        if (!objects)
            throw objectstore::StoreError("the store service is not open");
        QList<R> out;
        for (const auto &entity : entities(*objects, shopId))
            out.append(convert(*objects->store, entity));
        return out;
    };
}

} // namespace

QCoro::Task<> DataController::loadWarehouses(qint64 shopId)
{
    if (!m_store)
        co_return;
    QPointer<DataController> self(this);
    std::shared_ptr<objectstore::Store> store = m_store;
    auto read = [store, shopId] {
        QList<Warehouse> out;
        for (const objectbox::Warehouse &e : objectbox::getShopWarehouses(*store, shopId))
            out.append(Warehouse::fromObjectBox(e));
        return out;
    };
    QCoro::Task<QList<Warehouse>> reading = hub::onWorker(std::move(read));
    const QList<Warehouse> stored = co_await std::move(reading);
    if (!self)
        co_return;
    m_warehouses.removeIf([shopId](const Warehouse &w) { return !hub::ofShop(w, shopId); });
    for (const Warehouse &w : stored)
        mergeWarehouse(w);
    notifyListeners();
    Q_EMIT warehousesChanged();
}

QCoro::Task<QList<Administrator>> DataController::loadAdministrators(qint64 shopId)
{
    std::shared_ptr<objectstore::Store> store = m_store;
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
    QCoro::Task<> loading = refill(this, &m_administrators, shopId, std::move(read),
        [this](const Administrator &a) { addAdministrator(a); }, false);
    co_await std::move(loading);
    QList<Administrator> out;
    if (self)
        out = m_administrators.records();
    co_return out;
}

QCoro::Task<> DataController::loadFeatures(qint64 shopId)
{
    return refill(this, &m_features, shopId,
        readWith<Feature>(
            m_objects, shopId, [](const objectbox::ObjectBox &o, qint64 id) { return o.getFeaturesByShop(id); },
            [](objectstore::Store &s, const objectbox::Feature &e) { return Feature::fromObjectBox(s, e); }),
        [this](const Feature &f) { addFeature(f); }, true);
}

QCoro::Task<> DataController::loadAttributes(qint64 shopId)
{
    return refill(this, &m_attributes, shopId,
        readWith<Attribute>(
            m_objects, shopId, [](const objectbox::ObjectBox &o, qint64 id) { return o.getAttributesByShop(id); },
            [](objectstore::Store &s, const objectbox::Attribute &e) { return Attribute::fromObjectBox(s, e); }),
        [this](const Attribute &a) { addAttribute(a); }, true);
}

QCoro::Task<> DataController::loadCampaigns(qint64 shopId)
{
    return refill(this, &m_campaigns, shopId,
        readWith<Campaign>(
            m_objects, shopId, [](const objectbox::ObjectBox &o, qint64 id) { return o.getCampaignsByShop(id); },
            [](objectstore::Store &s, const objectbox::Campaign &e) { return Campaign::fromObjectBox(s, e); }),
        [this](const Campaign &c) { addCampaign(c); }, true);
}

QCoro::Task<> DataController::loadMediums(qint64 shopId)
{
    return refill(this, &m_mediums, shopId,
        readWith<Medium>(
            m_objects, shopId, [](const objectbox::ObjectBox &o, qint64 id) { return o.getMediumsByShop(id); },
            [](objectstore::Store &s, const objectbox::Medium &e) { return Medium::fromObjectBox(s, e); }),
        [this](const Medium &m) { addMedium(m); }, true);
}

QCoro::Task<> DataController::loadSources(qint64 shopId)
{
    return refill(this, &m_sources, shopId,
        readWith<Source>(
            m_objects, shopId, [](const objectbox::ObjectBox &o, qint64 id) { return o.getSourcesByShop(id); },
            [](objectstore::Store &s, const objectbox::Source &e) { return Source::fromObjectBox(s, e); }),
        [this](const Source &s) { addSource(s); }, true);
}

QCoro::Task<> DataController::loadExpenseCategories(qint64 shopId)
{
    return refill(this, &m_expenseCategories, shopId,
        readWith<ExpenseCategory>(
            m_objects, shopId, [](const objectbox::ObjectBox &o, qint64 id) { return o.getExpenseCategories(id); },
            [](objectstore::Store &, const objectbox::ExpenseCategory &e) { return ExpenseCategory::fromObjectBox(e); }),
        [this](const ExpenseCategory &c) { addExpenseCategory(c); }, true);
}

QCoro::Task<> DataController::loadProductCategories(qint64 shopId)
{
    return refill(this, &m_productCategories, shopId,
        readWith<Category>(
            m_objects, shopId, [](const objectbox::ObjectBox &o, qint64 id) { return o.getCategoriesByShop(id); },
            [](objectstore::Store &, const objectbox::Category &e) { return Category::fromObjectBox(e); }),
        [this](const Category &c) { addProductCategory(c); }, true);
}
