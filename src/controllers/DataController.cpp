#include "controllers/DataController.h"

#include "controllers/AuthController.h"
#include "controllers/ShopController.h"
#include "core/Upsert.h"
#include "database/objectbox/StaffStore.h"
#include "models/Shop.h"
#include "models/ShopFromStore.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <QPointer>

DataController::DataController(
    std::shared_ptr<objectstore::Store> store, ShopController *shops, AuthController *auth, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_shops(shops)
    , m_auth(auth)
{
}

DataController::~DataController()
{
}

ShopController *DataController::shops() const
{
    return m_shops ? m_shops : ShopController::instance();
}

AuthController *DataController::auth() const
{
    return m_auth ? m_auth : AuthController::instance();
}

void DataController::notifyListeners()
{
    Q_EMIT changed();
}

void DataController::addAdministrator(const Administrator &administrator)
{
    upsertById(m_administrators, administrator);
    Q_EMIT administratorsChanged();
}

void DataController::mergeWarehouse(const objectbox::Warehouse &warehouse)
{
    // A branch is known by its server id; two without one are the same.
    if (!replaceFirst(m_warehouses, warehouse,
            [&warehouse](const objectbox::Warehouse &entry) { return entry.uid == warehouse.uid; }))
        m_warehouses.append(warehouse);
}

void DataController::addWarehouse(const objectbox::Warehouse &warehouse)
{
    mergeWarehouse(warehouse);
    notifyListeners();
    Q_EMIT warehousesChanged();
}

namespace {
// Store work runs off the user-interface thread: the password check is slow
// on purpose.
template<typename R, typename F> QCoro::Task<R> onWorker(F work)
{
    QFuture<R> future = QtConcurrent::run(std::move(work));
    co_return co_await future;
}
} // namespace

QCoro::Task<std::optional<Administrator>> DataController::loginUsingLocal(QString username, QString password)
{
    // A member stored without a password can never sign in here, and an
    // empty typed password matches no stored hash.
    if (password.isEmpty() || !m_store)
        co_return std::nullopt;
    QPointer<DataController> self(this);
    std::shared_ptr<objectstore::Store> store = m_store;
    struct Found
    {
        std::optional<objectbox::Administrator> member;
        std::optional<objectbox::Shop> shop;
    };
    // Tasks and their arguments are named: g++ 12 mishandles temporaries
    // that live across a co_await.
    auto find = [store, username, password] {
        Found f;
        f.member = objectbox::getAdministratorUsingUserAndPassword(*store, username, password);
        if (f.member)
            f.shop = objectbox::getShop(*store, QString::number(f.member->shopId));
        return f;
    };
    QCoro::Task<Found> finding = onWorker<Found>(std::move(find));
    const Found found = co_await std::move(finding);
    if (!self || !found.member)
        co_return std::nullopt;

    const Administrator member = Administrator::fromObjectBox(*store, *found.member, m_staffRoles);
    addAdministrator(member);
    if (found.shop) {
        const Shop shop = objectbox::shopFromObjectBox(*found.shop);
        if (ShopController *controller = shops()) {
            controller->setCurrentShop(shop);
            controller->setCurrentAdministrator(member);
            controller->notifyListeners();
        }
        if (AuthController *session = auth())
            session->addShop(shop);
    }
    co_return member;
}

QCoro::Task<> DataController::loadWarehouses(qint64 shopId)
{
    if (!m_store)
        co_return;
    QPointer<DataController> self(this);
    std::shared_ptr<objectstore::Store> store = m_store;
    auto read = [store, shopId] { return objectbox::getShopWarehouses(*store, shopId); };
    QCoro::Task<std::vector<objectbox::Warehouse>> reading
        = onWorker<std::vector<objectbox::Warehouse>>(std::move(read));
    const std::vector<objectbox::Warehouse> stored = co_await std::move(reading);
    if (!self)
        co_return;
    m_warehouses.removeIf([shopId](const objectbox::Warehouse &w) { return w.shopId != shopId; });
    for (const objectbox::Warehouse &w : stored)
        mergeWarehouse(w);
    notifyListeners();
    Q_EMIT warehousesChanged();
}

QCoro::Task<> DataController::loadAdministrators(qint64 shopId)
{
    if (!m_store)
        co_return;
    QPointer<DataController> self(this);
    std::shared_ptr<objectstore::Store> store = m_store;
    auto read = [store, shopId] { return objectbox::getShopAdministrators(*store, shopId); };
    QCoro::Task<std::vector<objectbox::Administrator>> reading
        = onWorker<std::vector<objectbox::Administrator>>(std::move(read));
    const std::vector<objectbox::Administrator> stored = co_await std::move(reading);
    if (!self)
        co_return;
    m_administrators.removeIf([shopId](const Administrator &a) { return a.shopId != shopId; });
    for (const objectbox::Administrator &e : stored)
        addAdministrator(Administrator::fromObjectBox(*store, e, m_staffRoles));
    Q_EMIT administratorsChanged();
}
