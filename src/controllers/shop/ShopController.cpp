/*
 * Keeps the current shop and the signed-in user's staff record in step while coroutines load them
 * from the data hub. A change of shop goes through setCurrentShop, which raises a turn counter; a
 * load notes the counter before it waits and compares it afterwards, so late results for a shop
 * the user has left are dropped. loadAdmin is the shared step that picks the staff record, and the
 * opening, refreshing and taking of a shop all end up in it. The setters stay silent, so callers
 * follow them with notifyListeners().
 */
#include "controllers/shop/ShopController.h"

#include "controllers/AuthController.h"
#include "controllers/ContainerKeys.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopControllerState.h"
#include "core/Required.h"
#include "core/messages/Detached.h"
#include "models/people/User.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/ViewProvider.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

using namespace Qt::StringLiterals;

// Members initialise in the order the class declares them: m_data reads `uses` before it is moved
// from, and m_auth, declared after m_uses, reads the moved copy. Reordering the fields would break
// this.
ShopController::ShopController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_data(uses.data)
    , m_uses(std::move(uses))
    , m_auth(m_uses.auth)
{
    required(m_uses.messages, "ShopController::messages");
    required(m_uses.shopProvider, "ShopController::shopProvider");
    required(m_uses.views, "ShopController::views");
    required(m_uses.users, "ShopController::users");
}

ShopController::~ShopController()
{
    ShopSaves::forget(this);
}

void ShopController::setCurrentShop(const Shop &shop)
{
    // Going from shop 5 to shop 7 clears the staff record and raises the turn, say from 3 to 4.
    // Setting shop 5 again with fresher data replaces the data only, so loads under way for it
    // stay valid.
    if (shop.id != m_currentShop.id) {
        m_currentAdministrator = Administrator();
        ++m_currentShopTurn;
    }
    m_currentShop = shop;
}

void ShopController::setCurrentAdministrator(const Administrator &administrator)
{
    m_currentAdministrator = administrator;
}

void ShopController::notifyListeners()
{
    Q_EMIT changed();
}

DataController *ShopController::data() const
{
    return m_data;
}

QCoro::Task<> ShopController::loadAdmin(qint64 shopId)
{
    // The controller or the hub may be destroyed during the wait; the guarded pointers then read
    // null and the coroutine stops before touching either.
    QPointer<ShopController> self(this);
    QPointer<DataController> hub(data());
    if (!hub)
        co_return;
    // Noted before the wait. Started for shop 5 at turn 3, the load is dropped if shop 7 is
    // current at turn 4, but kept if the user has returned to 5 by turn 5, because the ids match
    // again.
    const quint64 turn = m_currentShopTurn;
    QCoro::Task<QList<Administrator>> loading = hub->loadAdministrators(shopId);
    co_await std::move(loading);
    // Another shop is current now: this shop's member gives it no rights.
    if (!self || !hub || overtaken(turn, shopId))
        co_return;
    const AuthController *auth = authController();
    const qint64 userId = auth ? auth->user().id : 0;
    // Without a match nothing is assigned and no signal goes out.
    for (const Administrator &member : hub->administrators()) {
        if (member.shopId == shopId && member.userId == userId) {
            m_currentAdministrator = member;
            notifyListeners();
            // The member's own branch is among the stock pages' branches.
            for (const Warehouse &branch : hub->warehouses())
                if (m_chooseOwnBranch && member.warehouseId != 0 && branch.id == member.warehouseId)
                    m_chooseOwnBranch(branch);
            break;
        }
    }
}

ShopFetchQuery ShopController::dashboardQuery()
{
    ShopFetchQuery query;
    // Makes getShop ask the server even when the shop is already held.
    query.refresh = true;
    query.today = true;
    query.year = true;
    query.customer = true;
    query.supplier = true;
    query.prospect = true;
    // The dashboard's cards show the goods in and out: unasked, they read 0.
    query.countInOut = true;
    return query;
}

QCoro::Task<> ShopController::takeShop(Shop shop)
{
    if (shop.id <= 0)
        co_return;
    // Three cases: another shop is made current and its branches start loading; the current shop
    // with its staff record ends here; the current shop without one goes on to loadAdmin.
    if (shop.id != m_currentShop.id) {
        setCurrentShop(shop);
        notifyListeners();
        if (DataController *hub = data())
            startDetached(hub->loadWarehouses(shop.id), u"shops: the taken shop's branches"_s);
    } else if (m_currentAdministrator.shopId == shop.id) {
        co_return;
    }
    QCoro::Task<> member = loadAdmin(shop.id);
    co_await std::move(member);
}

QCoro::Task<> ShopController::loadShopInfo(qint64 shopId, bool staff)
{
    QPointer<ShopController> self(this);
    QPointer<DataController> hub(data());
    // Once another shop is current, the rest is no longer this shop's: its
    // types, its visit and its staff stay unasked.
    const quint64 turn = m_currentShopTurn;
    const auto gone = [&self, turn, shopId] { return !self || self->overtaken(turn, shopId); };
    if (staff && hub && shopId > 0) {
        QCoro::Task<> first = loadAdmin(shopId);
        co_await std::move(first);
        if (gone() || !hub)
            co_return;
        QCoro::Task<> storedBranches = hub->loadWarehouses(shopId);
        co_await std::move(storedBranches);
        if (gone() || !hub)
            co_return;
        // Looked up again because loadAdmin matches the member's branch against the hub's
        // branches, which the first pass may have run without.
        QCoro::Task<> second = loadAdmin(shopId);
        co_await std::move(second);
        if (gone() || !hub)
            co_return;
        // Both pulls are stored, so the member signs in on this machine later
        // without the server.
        startDetached(hub->getWarehousesFromServer(shopId, true), u"shops: the shop's branches"_s);
        // Awaited, unlike the branches, since the third lookup needs the refreshed staff.
        QCoro::Task<> members = hub->getAdministratorsFromServer(shopId, true);
        co_await std::move(members);
        if (gone())
            co_return;
        QCoro::Task<> third = loadAdmin(shopId);
        co_await std::move(third);
        if (gone())
            co_return;
        // The shop's own categories beside the service's.
        if (m_uses.loadShopTypes)
            m_uses.loadShopTypes(shopId);
    }
    notifyListeners();
    viewShop();
}

void ShopController::openBusiness(double shopId)
{
    QPointer<ShopController> self(this);
    const qint64 id = qint64(shopId);
    // The lambda captures nothing on purpose: a coroutine copies its parameters into its own
    // frame, while captures would die with the lambda object when openBusiness returns.
    auto run = [](QPointer<ShopController> self, qint64 id) -> QCoro::Task<> {
        // The person may leave for another shop at any step: its figures
        // are then not asked for.
        const quint64 turn = self ? self->currentShopTurn() : 0;
        // With shop 5 current at turn 3, opening 7 raises the turn to 4 once the stored shop is
        // set, yet the run goes on because the id matches. If 5 stays current, the unchanged turn
        // lets it go on too, and getShop fetches 7.
        const auto gone = [&self, turn, id] { return !self || self->overtaken(turn, id); };
        if (QPointer<DataController> hub = self ? self->data() : nullptr; hub && id > 0) {
            QCoro::Task<> stored = hub->setShop(QString::number(id));
            co_await std::move(stored);
        }
        if (gone())
            co_return;
        QCoro::Task<> info = self->loadShopInfo(id);
        co_await std::move(info);
        if (gone())
            co_return;
        QCoro::Task<std::optional<Shop>> fetch = self->getShop(QString::number(id), dashboardQuery());
        co_await std::move(fetch);
    };
    startDetached(run(self, id), u"shops: opening the business"_s);
}

void ShopController::refreshBusiness(double shopId)
{
    const qint64 id = qint64(shopId);
    // A pull made while a shop is loading is dropped whole, staff included.
    if (m_shopLoading || id <= 0)
        return;
    startDetached(getShop(QString::number(id), dashboardQuery()), u"shops: refreshing the shop"_s);
    auto pull = [](QPointer<ShopController> self, qint64 id) -> QCoro::Task<> {
        QPointer<DataController> hub = self ? self->data() : nullptr;
        if (!hub)
            co_return;
        QCoro::Task<> branches = hub->getWarehousesFromServer(id, true);
        co_await std::move(branches);
        if (!hub)
            co_return;
        QCoro::Task<> members = hub->getAdministratorsFromServer(id, true);
        co_await std::move(members);
        if (!self)
            co_return;
        QCoro::Task<> member = self->loadAdmin(id);
        co_await std::move(member);
    };
    // Runs beside the shop request, so neither waits for the other.
    startDetached(pull(QPointer<ShopController>(this), id), u"shops: refreshing the staff"_s);
}

void ShopController::viewShop()
{
    if (m_currentShop.id <= 0 || m_currentShop.canEdit())
        return;
    Json view = Json::object();
    view.set(u"type", Json(u"shop"_s));
    view.set(u"id", Json(QString::number(m_currentShop.id)));
    startDetached(m_uses.views->postView(std::move(view)), u"shops: counting a visit"_s);
}

void ShopController::keepBusinessRoute(double shopId)
{
    // The cast matters for the text: QString::number on the double 1234567 would give
    // "1.23457e+06", not a usable route.
    if (m_routesBox && shopId >= 1)
        m_routesBox->write(
            ContainerKeys::current, Json(u"/businesses/"_s + QString::number(qint64(shopId))).dump());
}

void ShopController::forgetBusiness()
{
    if (m_routesBox)
        m_routesBox->remove(ContainerKeys::current);
    setCurrentShop(Shop());
    // Needed on its own: setCurrentShop clears the record only when the id changes, so with a
    // blank shop already current it would survive.
    setCurrentAdministrator(Administrator());
    notifyListeners();
}

bool ShopController::isStaffOf(qint64 shopId) const
{
    const AuthController *auth = authController();
    if (shopId < 1 || !auth || !auth->isLogged())
        return false;
    // The checks for me > 0 below keep a user without an id from matching a record whose user id
    // is also 0.
    const qint64 me = auth->user().id;
    if (m_currentAdministrator.shopId == shopId && m_currentAdministrator.userId == me && me > 0)
        return true;
    if (const DataController *hub = data())
        for (const Administrator &member : hub->administrators())
            if (member.shopId == shopId && member.userId == me && me > 0)
                return true;
    return false;
}

#include "moc_ShopController.cpp"
