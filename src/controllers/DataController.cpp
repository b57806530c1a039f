#include "controllers/DataController.h"

#include "controllers/AuthController.h"
#include "controllers/ShopController.h"
#include "controllers/data/HubWork.h"
#include "controllers/data/StoreRecords.h"
#include "database/objectbox/StaffStore.h"
#include "models/Shop.h"
#include "models/ShopFromStore.h"
#include "platform/kvstore/KvContainer.h"

#include <QPointer>
#include <QtDebug>

namespace {

const QString modeKey = QStringLiteral("mode");

// The text a plain view shows for a row: the record's id.
template<class T> QString idText(const T &record)
{
    if constexpr (requires { record.id.has_value(); })
        return record.id ? QString::number(*record.id) : QString();
    else
        return QString::number(record.id);
}

template<class T> std::function<QString(const T &)> byId()
{
    return [](const T &record) { return idText(record); };
}

} // namespace

DataController::DataController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_objects(std::move(uses.objects))
    , m_store(uses.store ? std::move(uses.store) : (m_objects ? m_objects->store : nullptr))
    , m_shops(uses.shops)
    , m_auth(uses.auth)
    , m_config(uses.config)
    , m_orders([](const Order &o) { return o.reference.isEmpty() ? idText(o) : o.reference; }, this)
    , m_returns(byId<Return>(), this)
    , m_deliveries([](const Delivery &d) { return d.reference.isEmpty() ? idText(d) : d.reference; }, this)
    , m_expenses(
          [](const Expense &e) { return e.reference_number.isEmpty() ? idText(e) : e.reference_number; }, this)
    , m_customers([](const Customer &c) { return c.name; }, this)
    , m_suppliers(byId<Supplier>(), this)
    , m_receivers(byId<Receiver>(), this)
    , m_promotions([](const Promotion &p) { return p.name; }, this)
    , m_sells(byId<Sell>(), this)
    , m_mediums([](const Medium &m) { return m.name; }, this)
    , m_sources(byId<Source>(), this)
    , m_campaigns(byId<Campaign>(), this)
    , m_features(byId<Feature>(), this)
    , m_attributes(byId<Attribute>(), this)
    , m_productCategories(byId<Category>(), this)
    , m_expenseCategories(byId<ExpenseCategory>(), this)
    , m_administrators([](const Administrator &a) { return a.username; }, this)
    , m_stocks([](const Stock &st) { return st.sku.isEmpty() ? idText(st) : st.sku; }, this)
    , m_trackables([](const Trackable &t) { return t.code.isEmpty() ? idText(t) : t.code; }, this)
    , m_purchases([](const Purchase &p) { return p.reference.isEmpty() ? idText(p) : p.reference; }, this)
    , m_batches([](const Batch &b) { return b.reference.isEmpty() ? idText(b) : b.reference; }, this)
{
    connect(&m_administrators, &RecordListModelBase::valuesChanged, this, &DataController::administratorsChanged);
}

DataController::DataController(
    std::shared_ptr<objectstore::Store> store, ShopController *shops, AuthController *auth, QObject *parent)
    : DataController(Dependencies { .store = std::move(store), .shops = shops, .auth = auth }, parent)
{
}

DataController::~DataController()
{
}

void DataController::onInit()
{
    if (!m_config)
        return;
    const QByteArray stored = m_config->read(modeKey);
    bool ok = false;
    const int restored = QString::fromUtf8(stored).trimmed().toInt(&ok);
    // The restored value is not written back: only later changes are.
    if (ok && restored != m_mode) {
        m_mode = restored;
        Q_EMIT modeChanged();
    }
}

void DataController::setMode(int mode)
{
    const bool changedValue = mode != m_mode;
    m_mode = mode;
    if (m_config)
        m_config->write(modeKey, QByteArray::number(mode));
    if (changedValue)
        Q_EMIT modeChanged();
}

void DataController::setShowImages(bool show)
{
    if (show == m_showImages)
        return;
    m_showImages = show;
    Q_EMIT showImagesChanged();
}

ShopController *DataController::shops() const
{
    return m_shops ? m_shops : ShopController::instance();
}

AuthController *DataController::auth() const
{
    return m_auth ? m_auth : AuthController::instance();
}

const objectbox::ObjectBox &DataController::service() const
{
    if (!m_objects)
        throw objectstore::StoreError("the store service is not open");
    return *m_objects;
}

void DataController::setLoadingStocks(bool loading)
{
    if (loading == m_loadingStocks)
        return;
    m_loadingStocks = loading;
    Q_EMIT loadingStocksChanged();
}

QCoro::Task<> DataController::loadHistories()
{
    m_histories.clear();
    Q_EMIT historiesChanged();
    co_return;
}

void DataController::notifyListeners()
{
    Q_EMIT changed();
}

QList<RecordListModelBase *> DataController::listModels()
{
    return { &m_orders, &m_returns, &m_deliveries, &m_expenses, &m_customers, &m_suppliers, &m_receivers,
        &m_promotions, &m_sells, &m_mediums, &m_sources, &m_campaigns, &m_features, &m_attributes,
        &m_productCategories, &m_expenseCategories, &m_administrators, &m_stocks, &m_trackables, &m_purchases,
        &m_batches };
}

QCoro::Task<> DataController::setShop(QString uid)
{
    if (!m_store)
        co_return;
    QPointer<DataController> self(this);
    std::shared_ptr<objectstore::Store> store = m_store;
    auto find = [store, uid] { return objectbox::getShop(*store, uid); };
    QCoro::Task<std::optional<objectbox::Shop>> finding = hub::onWorker(std::move(find));
    const std::optional<objectbox::Shop> found = co_await std::move(finding);
    if (!self || !found)
        co_return;
    if (ShopController *controller = shops()) {
        controller->setCurrentShop(objectbox::shopFromObjectBox(*found));
        controller->notifyListeners();
    }
}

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
    // The password check is slow on purpose: it runs off the UI thread.
    auto find = [store, username, password] {
        Found f;
        f.member = objectbox::getAdministratorUsingUserAndPassword(*store, username, password);
        if (f.member)
            f.shop = objectbox::getShop(*store, QString::number(f.member->shopId));
        return f;
    };
    QCoro::Task<Found> finding = hub::onWorker(std::move(find));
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

QCoro::Task<> DataController::writeOrdersToDB()
{
    return hub::storeEach(m_store, m_orders.records());
}

QCoro::Task<> DataController::writeReturnsToDB()
{
    return hub::storeEach(m_store, m_returns.records());
}

QCoro::Task<> DataController::writeDeliveriesToDB()
{
    return hub::storeEach(m_store, m_deliveries.records());
}

QCoro::Task<> DataController::writeExpensesToDB()
{
    return hub::storeEach(m_store, m_expenses.records());
}

QCoro::Task<> DataController::writeCustomersToDB()
{
    return hub::storeEach(m_store, m_customers.records());
}

QCoro::Task<> DataController::writeSuppliersToDB()
{
    return hub::storeEach(m_store, m_suppliers.records());
}

QCoro::Task<> DataController::writeReceiversToDB()
{
    return hub::storeEach(m_store, m_receivers.records());
}

QCoro::Task<> DataController::writeSellsToDB()
{
    return hub::storeEach(m_store, m_sells.records());
}

QCoro::Task<> DataController::writeWarehousesToDB()
{
    return hub::storeEach(m_store, m_warehouses);
}

QCoro::Task<> DataController::writeAdministratorsToDB()
{
    return hub::storeEach(m_store, m_administrators.records());
}

QCoro::Task<> DataController::writeExpenseCategoriesToDB()
{
    return hub::storeEach(m_store, m_expenseCategories.records());
}

QCoro::Task<> DataController::writeStocksToDB()
{
    return hub::storeEach(m_store, m_stocks.records());
}

QCoro::Task<> DataController::writeBatchesToDB()
{
    return hub::storeEach(m_store, m_batches.records());
}

QCoro::Task<> DataController::writePurchasesToDB()
{
    return hub::storeEach(m_store, m_purchases.records());
}
