/*
 * Holds the state the pages share: the data mode, the display flags, the record lists and the
 * count of failed local sign-ins. Opening a stored shop and signing a member in locally both read
 * the store on a worker, then check that the hub still exists before they touch its lists and the
 * shop and session controllers. Lists come either from the kind table, which macros expand into
 * members and write-outs, or from keepList, which must have run before a list is asked for by type
 * or by name.
 */
#include "controllers/DataController.h"

#include "controllers/AuthController.h"
#include "controllers/data/HubWork.h"
#include "controllers/data/StoreRecords.h"
#include "controllers/shop/ShopController.h"
#include "core/Required.h"
#include "database/objectbox/Shop.h"
#include "database/objectbox/StaffStore.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "platform/TimerWait.h"
#include "platform/kvstore/KvContainer.h"

#include <QPointer>
#include <QtDebug>

#include <stdexcept>

namespace {

// Shared by onInit and setMode: under another key the mode already saved on a machine would no
// longer be found.
const QString modeKey = QStringLiteral("mode");

} // namespace

// A store passed on its own wins over the service's; with neither, m_store is null and setShop and
// loginUsingLocal end at once. The initialiser tests m_objects, not uses.objects, which has been
// moved from by then; this relies on m_objects being declared before m_store.
DataController::DataController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_objects(std::move(uses.objects))
    , m_store(uses.store ? std::move(uses.store) : (m_objects ? m_objects->store : nullptr))
    , m_shops(uses.shops)
    , m_auth(uses.auth)
    , m_config(uses.config)
    , m_servers(uses.servers)
{
    // The server resources are checked once here, while shops, auth and config may be null and are
    // tested where they are used.
    required(m_servers.staff, "DataController::servers.staff");
    required(m_servers.branches, "DataController::servers.branches");
    required(m_servers.sells, "DataController::servers.sells");
    required(m_servers.customers, "DataController::servers.customers");
    required(m_servers.expenses, "DataController::servers.expenses");
    required(m_servers.stocks, "DataController::servers.stocks");
    connect(
        &m_administrators, &RecordListModelBase::valuesChanged, this, &DataController::administratorsChanged);
}

DataController::~DataController() { }

void DataController::onInit()
{
    if (!m_config)
        return;
    const QByteArray stored = m_config->read(modeKey);
    bool ok = false;
    // Text that is not a whole number, empty text included, leaves ok false and the mode as it
    // was; " 2 " is trimmed and gives 2, Offline.
    const int restored = QString::fromUtf8(stored).trimmed().toInt(&ok);
    // The restored value is not written back: only later changes are.
    if (ok && restored != m_mode) {
        m_mode = restored;
        Q_EMIT modeChanged();
    }
}

void DataController::setMode(int mode)
{
    // Compared before the assignment, after which the two would always be equal.
    const bool changedValue = mode != m_mode;
    m_mode = mode;
    if (m_config)
        m_config->write(modeKey, QByteArray::number(mode));
    if (changedValue)
        Q_EMIT modeChanged();
}

// Unlike the mode, this flag is not written to the container, so it starts as true on each run.
void DataController::setShowImages(bool show)
{
    if (show == m_showImages)
        return;
    m_showImages = show;
    Q_EMIT showImagesChanged();
}

ShopController *DataController::shops() const
{
    return m_shops;
}

AuthController *DataController::auth() const
{
    return m_auth;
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
    m_histories.reset();
    Q_EMIT historiesChanged();
    co_return;
}

void DataController::addHistory(const History &movement)
{
    // A movement whose id is already held keeps its row and takes the new values; a negative index
    // means no match, and it goes to the end.
    const qsizetype at
        = m_histories.indexWhere([&movement](const History &h) { return h.id == movement.id; });
    if (at >= 0)
        m_histories.replaceAt(at, movement);
    else
        m_histories.append(movement);
}

void DataController::notifyListeners()
{
    Q_EMIT changed();
}

QList<RecordListModelBase *> DataController::listModels()
{
// Each kind of the table adds the address of its member and a comma; the comma after the last one
// is allowed in a braced list.
#define QUORVEL_HUB_MODEL(T, one, many, One, Many) &m_##many,
    QList<RecordListModelBase *> models { QUORVEL_HUB_KINDS(QUORVEL_HUB_MODEL) };
#undef QUORVEL_HUB_MODEL
    for (const std::type_index &type : m_keptOrder)
        models.append(m_kept.at(type).list.get());
    return models;
}

void DataController::keepList(
    std::type_index type, const QString &many, std::unique_ptr<RecordListModelBase> list)
{
    // Two features keeping one kind, or one name, would share one list
    // without knowing it: the second is refused.
    if (m_kept.contains(type))
        throw std::logic_error("the hub keeps the list of " + many.toStdString() + " twice");
    for (const auto &[kept, entry] : m_kept)
        if (entry.many == many)
            throw std::logic_error("two kinds ask the hub for the list " + many.toStdString());
    // The hub is both parent and owner, and the list must not be null. Members are destroyed
    // before the QObject base deletes its children, and a destroyed list leaves its parent, so it
    // is deleted only once.
    list->setParent(this);
    m_kept.emplace(type, Kept { many, std::move(list) });
    // The map has no stable order, so this list remembers it for listModels, which looks up each
    // type with at(); both must be filled together.
    m_keptOrder.append(type);
}

RecordListModelBase *DataController::keptList(const QString &many) const
{
    for (const auto &[type, entry] : m_kept)
        if (entry.many == many)
            return entry.list.get();
    // Asked by a view: no exception crosses the engine, the page reads null
    // and says so.
    qCCritical(lcControllers).noquote() << QStringLiteral("the hub keeps no list ") + many;
    return nullptr;
}

// Throws where keptList gives null, since list<T>() needs a reference. That caller casts the
// result to HubList<T> without a check, so a list must be kept under its own record type.
RecordListModelBase &DataController::keptListOf(std::type_index type, const char *name) const
{
    const auto found = m_kept.find(type);
    if (found == m_kept.end())
        throw std::out_of_range(std::string("the hub keeps no list of ") + name);
    return *found->second.list;
}

QCoro::Task<> DataController::setShop(QString uid)
{
    if (!m_store)
        co_return;
    // The hub may be destroyed while the worker reads; the copied store pointer keeps the store
    // alive for the worker until then.
    QPointer<DataController> self(this);
    std::shared_ptr<objectstore::Store> store = m_store;
    const ShopController *asking = shops();
    // Taken before the wait, so that overtaken() can tell whether another shop was opened during
    // the read.
    const quint64 turn = asking ? asking->currentShopTurn() : 0;
    // Read whole, with its photos, categories, types, places and receipt header and footer: offline
    // this copy is all the shop's pages and receipts have.
    auto find = [store, uid]() -> std::optional<Shop> {
        if (const std::optional<objectbox::Shop> entity = objectbox::getShop(*store, uid))
            return Shop::fromObjectBox(*store, *entity);
        return std::nullopt;
    };
    QCoro::Task<std::optional<Shop>> finding = hub::onWorker(std::move(find));
    const std::optional<Shop> found = co_await std::move(finding);
    if (!self || !found)
        co_return;
    // A turn means something only to the controller that gave it, so it is compared only when the
    // controller is still the same.
    ShopController *controller = shops();
    const Shop &shop = *found;
    // The stored copy comes late: a shop opened meanwhile stays current.
    if (controller && !(controller == asking && controller->overtaken(turn, shop.id))) {
        controller->setCurrentShop(shop);
        controller->notifyListeners();
    }
}

std::chrono::milliseconds DataController::localSignInDelay(int failures)
{
    // Two tries free (a typo), then 1 s, 2 s, 4 s... up to half a minute:
    // guessing a member's password at the counter takes hours, not seconds.
    if (failures < 2)
        return std::chrono::milliseconds(0);
    // With 2 failures the shift is 0 and the wait 1 s; with 6 it is 16 s; with 7 the 32 s are cut
    // to 30 s. Capping the shift at 5 keeps a large count from overflowing.
    return std::min<std::chrono::milliseconds>(
        std::chrono::seconds(1) * (qint64(1) << std::min(failures - 2, 5)), std::chrono::seconds(30));
}

QCoro::Task<std::optional<Administrator>> DataController::loginUsingLocal(
    QString username, QString password, qint64 shopId)
{
    // A member stored without a password can never sign in here, and an
    // empty typed password matches no stored hash.
    if (password.isEmpty() || !m_store)
        co_return std::nullopt;
    QPointer<DataController> self(this);
    if (const std::chrono::milliseconds delay = localSignInDelay(m_failedLocalSignIns); delay.count() > 0) {
        auto waiting = m_signInWait ? m_signInWait(delay) : timerWait(delay);
        co_await std::move(waiting);
        if (!self)
            co_return std::nullopt;
    }
    std::shared_ptr<objectstore::Store> store = m_store;
    struct Found
    {
        // Tells a wrong password from an unknown name, as only the first adds to the failure
        // count.
        bool named = false;
        std::optional<objectbox::Administrator> member;
        std::optional<Shop> shop;
    };
    // Looked up by name first: only a member of that name costs a hash. The
    // password check is slow on purpose: it runs off the UI thread.
    auto find = [store, username, password, shopId] {
        Found f;
        f.named = objectbox::hasAdministratorNamed(*store, username);
        if (f.named)
            f.member = objectbox::getAdministratorUsingUserAndPassword(*store, username, password, shopId);
        if (f.member) {
            // The shop is the member's own, not the shopId argument, which only helps to choose
            // among members of the same name.
            if (const std::optional<objectbox::Shop> entity
                = objectbox::getShop(*store, QString::number(f.member->shopId)))
                f.shop = Shop::fromObjectBox(*store, *entity);
        }
        return f;
    };
    QCoro::Task<Found> finding = hub::onWorker(std::move(find));
    const Found found = co_await std::move(finding);
    if (!self)
        co_return std::nullopt;
    if (!found.member) {
        if (found.named)
            ++m_failedLocalSignIns;
        co_return std::nullopt;
    }
    m_failedLocalSignIns = 0;

    // Converted after the wait because m_staffRoles belongs to the user-interface thread.
    const Administrator member = Administrator::fromObjectBox(*store, *found.member, m_staffRoles);
    addAdministrator(member);
    // A member whose shop is not stored still signs in and joins the staff list, but the current
    // shop and administrator stay as they were.
    if (found.shop) {
        const Shop &shop = *found.shop;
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

// Each generated function is no coroutine itself: it passes on the task of storeEach. Branches and
// stock movements are declared outside the table and get no write-out here.
#define QUORVEL_HUB_WRITE(T, one, many, One, Many)                                                           \
    QCoro::Task<> DataController::write##Many##ToDB()                                                        \
    {                                                                                                        \
        return hub::storeEach(m_store, m_##many.records());                                                  \
    }
QUORVEL_HUB_KINDS(QUORVEL_HUB_WRITE)
#undef QUORVEL_HUB_WRITE

#include "moc_DataController.cpp"
