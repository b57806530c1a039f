/*
 * Turns the current shop's record and the person's rights into the menu rows, tabs, figure cards,
 * header texts and chart descriptions of the shop's pages, and carries out presses on them.
 * Constant tables fix what exists and in which order; the methods look a key up there, test the
 * right, then build a value or a route. The controllers come from the constructor or from
 * classBegin(), and their signals are passed on as changed(), the cue to read everything again.
 * Nearly every method copes with a controller that is absent by giving an empty, zero or false
 * answer.
 */
#include "features/shop/pages/ShopBoard.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/orders/controllers/OrderController.h"
#include "features/purchases/controllers/PurchaseController.h"
#include "features/reviews/ReviewApp.h"
#include "models/catalogue/Category.h"
#include "models/people/Account.h"
#include "models/people/User.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Shop.h"
#include "models/staff/Role.h"
#include "models/staff/RoleNames.h"
#include "models/support/RecordContext.h"
#include "platform/ProgramServices.h"
#include "providers/UserProvider.h"
#include "services/LanguageService.h"
#include "utils/Permissions.h"
#include "utils/RouteTable.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// A right: `can(action, resource)`; an empty action needs none.
struct Right
{
    const char16_t *action;
    const char16_t *resource;
};
constexpr Right none { u"", u"" };

bool holds(const Right &right)
{
    // The action is tested before can() is called, so an entry without one is held by whoever
    // asks, signed in or not. Code that means "has a second right" must therefore test for an
    // empty action itself, as cardShown() does.
    const QString action = QString::fromUtf16(right.action);
    return action.isEmpty() || can(action, QString::fromUtf16(right.resource));
}

// The side menu, in its order. `suffix` is the part between the shop's id
// and the id again; `open` replaces the page stack, else the route is
// pushed. An entry that opens one of the shop's business pages asks the
// rights its route names in the route table, so that nobody is offered a
// page that refuses them; the others their own `right`: the shop's settings
// the right to edit the shop. The catalogue and the reviews are open to all
// its staff.
struct MenuEntry
{
    // The key is what the pages hand back to entryShown(), entryRoute() and openEntry(). The last
    // two compare it with literals such as "market", "dashboard", "details" and "reviews", so a
    // key changed here must be changed there too.
    const char16_t *key;
    const char *text;
    // Read only where `suffix` is null. For an entry with a suffix entryHeld() takes the rights
    // from the route table, and a right written here would have no effect.
    Right right;
    // Must end with the parameter that receives the id, as businessRoute() writes the shop's id
    // directly after it.
    const char16_t *suffix;
    bool open;
};
// Both menuKeys() and menu() walk this array from top to bottom, so its order is the order on the
// screen. An entry with a null suffix needs its own case in entryRoute() or openEntry(), otherwise
// pressing it opens nothing here.
const MenuEntry menuEntries[] = {
    { u"market", "Market", none, nullptr, true },
    { u"dashboard", "Dashboard", none, nullptr, true },
    { u"orders", "Orders", none, u"/orders?&shop_id=", true },
    { u"deliveries", "Deliveries", none, u"/deliveries?&shop_id=", true },
    { u"products", "Products", none, u"/products?shopId=", true },
    { u"stocks", "Stocks", none, u"/stocks?shop_id=", true },
    { u"history", "History", none, u"/histories?shop_id=", true },
    { u"assets", "Assets", none, u"/assets?shop_id=", true },
    { u"promotions", "Promotions", none, u"/promotions?&shop_id=", true },
    { u"customers", "Customers", none, u"/customers?&shop_id=", true },
    { u"suppliers", "Suppliers", none, u"/suppliers?&shop_id=", true },
    { u"expenses", "Expenses", none, u"/expenses?&shop_id=", true },
    { u"purchases", "Purchases", none, u"/purchases?&shop_id=", true },
    { u"supplies", "Supplies", none, u"/batches?&shop_id=", true },
    { u"details", "Details", { u"edit", u"Shop" }, nullptr, false },
    { u"branches", "Branches", none, u"/warehouses?&shop_id=", true },
    { u"reports", "Financial Reports", none, u"/reports?&shop_id=", true },
    { u"reviews", "Reviews", none, nullptr, false },
    { u"administrators", "Administrators", none, u"/administrators?&shop_id=", true },
    { u"returns", "Returns", none, u"/returns?&shop_id=", true },
    { u"language", "Language", none, nullptr, false },
};

// The tabs of a shop's business page whose pages the program has, in
// their order.
struct BusinessTab
{
    const char16_t *key;
    const char *text;
    Right right;
};
// These tabs are filtered by the right written beside them, through holds(), and not by the route
// table as the side menu is. "Stocks" and "History" share one right, so they appear and disappear
// together.
const BusinessTab ownerTabList[] = {
    { u"dashboard", "Dashboard", none },
    { u"orders", "Orders", { u"view", u"Order" } },
    { u"products", "Products", none },
    { u"collections", "Collections", none },
    { u"promotions", "Promotions", none },
    { u"details", "Details", none },
    { u"reviews", "Reviews", { u"view", u"Review" } },
    { u"customers", "Customers", { u"view", u"Customer" } },
    { u"stocks", "Stocks", { u"view", u"Stock" } },
    { u"history", "History", { u"view", u"Stock" } },
    { u"administrators", "Administrators", { u"view", u"Administrator" } },
};
const BusinessTab visitorTabList[] = {
    { u"catalogue", "Catalogue", none },
    { u"promotions", "Promotions", none },
    { u"details", "Details", none },
    { u"reviews", "Reviews", none },
};

// The figure cards. The narrow column and the strip ask different rights
// of a few; cards that open business data without one in either layout
// need "view" on what they count.
struct Card
{
    const char16_t *key;
    const char *caption;
    const char16_t *icon;
    // The two layouts can disagree for one person. With "view Order" but not "view Delivery",
    // "pendingDeliveries" passes the test of the narrow column and fails that of the strip; the
    // route's own rights are asked in both cases.
    Right strip;
    Right narrow;
    Right narrowOr; // a second right that also shows the card in the narrow column
    // Besides being the target, this is the route cardShown() checks with mayOpen(), so a wrong
    // suffix can hide the card as well as misdirect it.
    const char16_t *suffix;
    const char16_t *narrowSuffix; // the narrow column's own target, when it differs
    // The order list opens with none of the filters chosen before.
    bool clearsOrderFilters = false;
};
// stripCards() shows the cards in this order, while the narrow column takes its order from
// narrowRows. A new card also needs a branch in card(), or it shows without a value, and a place
// in narrowRows to be seen there.
const Card cards[] = {
    { u"todayOrders", "Today Orders", u"📊", { u"view", u"Order" }, { u"view", u"Order" }, none,
        u"/orders?&shop_id=", nullptr, true },
    { u"pendingDeliveries", "Pend. Deliveries", u"🛵", { u"view", u"Delivery" }, { u"view", u"Order" },
        none, u"/deliveries?&shop_id=", nullptr },
    { u"visits", "Visits", u"👁", none, none, none, u"/views?&shop_id=", nullptr },
    { u"products", "Products", u"📄", none, none, none, u"/products?shopId=", u"/myproducts?shopId=" },
    { u"stocks", "Stocks", u"📦", { u"view", u"Stock" }, { u"view", u"Stock" }, none, u"/stocks?shop_id=",
        nullptr },
    { u"in", "In", u"⬇", { u"view", u"Stock" }, { u"view", u"Stock" }, none, u"/histories?type=IN&shopId=",
        nullptr },
    { u"out", "Out", u"⬆", { u"view", u"Stock" }, { u"view", u"Stock" }, none, u"/histories?type=OUT&shopId=",
        nullptr },
    { u"assets", "Assets", u"📄", { u"view", u"Stock" }, { u"view", u"Stock" }, none, u"/assets?shopId=",
        nullptr },
    { u"returns", "Returns", u"↩", { u"edit", u"Order" }, { u"edit", u"Order" }, none, u"/returns?&shop_id=",
        nullptr },
    { u"expenses", "Expenses", u"🧾", { u"edit", u"Expense" }, { u"edit", u"Expense" }, none,
        u"/expenses?&shop_id=", nullptr },
    { u"purchases", "Purchases", u"📋", { u"edit", u"Purchase" }, { u"edit", u"Purchase" }, none,
        u"/purchases?&shop_id=", nullptr },
    { u"branches", "Branches", u"🏬", { u"edit", u"Warehouse" }, { u"edit", u"Warehouse" }, none,
        u"/warehouses?&shop_id=", nullptr, true },
    { u"customers", "Customers", u"👥", { u"edit", u"Customer" }, { u"edit", u"Customer" },
        { u"edit", u"Batch" }, u"/customers?&shop_id=", nullptr },
    { u"suppliers", "Suppliers", u"🚚", { u"edit", u"Supplier" }, { u"edit", u"Customer" },
        { u"edit", u"Batch" }, u"/suppliers?&shop_id=", nullptr },
    { u"supplies", "Supplies", u"📦", { u"edit", u"Batch" }, { u"edit", u"Batch" }, none,
        u"/batches?&shop_id=", nullptr },
    { u"promotions", "Promotions", u"📣", { u"edit", u"Promotion" }, { u"edit", u"Promotion" }, none,
        u"/promotions?&shop_id=", nullptr },
};

// The narrow column's rows, in order.
const QList<QList<QString>> narrowRows = {
    { u"todayOrders"_s, u"pendingDeliveries"_s },
    { u"returns"_s, u"expenses"_s, u"purchases"_s },
    { u"branches"_s, u"products"_s, u"stocks"_s },
    { u"in"_s, u"out"_s, u"assets"_s },
    { u"customers"_s, u"suppliers"_s, u"supplies"_s },
    { u"visits"_s, u"promotions"_s },
};

// The business page's dashboard tab: rows of cards, each with its right,
// its list and whether the order list's filters are emptied before it
// opens. The stock cards stand between the third and the fourth row.
struct TabCard
{
    const char16_t *key;
    const char *caption;
    const char16_t *icon;
    Right right;
    // Only the last part of the path, unlike the suffixes above: openTabCard() adds the shop's id
    // on both sides and the shop_id parameter.
    const char16_t *list;
    bool clearsOrderFilters;
    // Chooses the text of the figure in tabRows(): a price in the shop's currency when true, a
    // whole number when false.
    bool money;
};
const QList<QList<TabCard>> tabCardRows = {
    { { u"yearIncome", "Year Income", u"◔", { u"edit", u"Warehouse" }, u"reports", false, true },
        { u"branches", "Branches", u"🏬", { u"edit", u"Warehouse" }, u"warehouses", true, false } },
    { { u"todayOrders", "Today Orders", u"📊", { u"view", u"Order" }, u"orders", true, true },
        { u"returns", "Returns", u"↩", { u"view", u"Order" }, u"returns", false, true } },
    { { u"expenses", "Today Expenses", u"🧾", { u"edit", u"Expense" }, u"expenses", false, true },
        { u"purchases", "Today Purchases", u"📋", { u"edit", u"Purchase" }, u"purchases", false, true } },
    { { u"customers", "Customers", u"👥", { u"edit", u"Customer" }, u"customers", false, false },
        { u"suppliers", "Suppliers", u"🚚", { u"edit", u"Customer" }, u"suppliers", false, false } },
    { { u"supplies", "Supplies", u"📦", { u"edit", u"Batch" }, u"batches", false, true },
        { u"promotions", "Promotions", u"📣", none, u"promotions", false, false } },
};

// The pointer leads into the constant table, so callers may keep it but never own it. Null means
// an unknown key, which openTabCard() treats as a press to ignore.
const TabCard *tabCardOf(const QString &key)
{
    for (const QList<TabCard> &row : tabCardRows)
        for (const TabCard &c : row)
            if (key == QString::fromUtf16(c.key))
                return &c;
    return nullptr;
}

// Counts are widened to double so that one return type serves both money and counts; tabRows()
// casts them back, so 3 branches travel as 3.0 and show as "3".
double tabFigure(const Shop &shop, const QString &key)
{
    if (key == u"yearIncome")
        return shop.yearSales;
    if (key == u"branches")
        return double(shop.warehousesCount);
    if (key == u"todayOrders")
        return shop.todaySales;
    if (key == u"returns")
        return shop.todayReturns;
    if (key == u"expenses")
        return shop.todayExpenses;
    if (key == u"purchases")
        return shop.todayPurchases;
    if (key == u"customers")
        return double(shop.customersCount);
    if (key == u"suppliers")
        return double(shop.suppliersCount);
    if (key == u"supplies")
        return shop.todayBatches;
    // Reached by "promotions" and equally by a key that has no test above. A card added to
    // tabCardRows needs its own test here, or it would show the number of promotions.
    return double(shop.promotionsCount);
}

// A key in narrowRows that is not found here gives null, which cardShown() turns into false: a
// misspelt key makes the card vanish without any message.
const Card *cardOf(const QString &key)
{
    for (const Card &c : cards)
        if (key == QString::fromUtf16(c.key))
            return &c;
    return nullptr;
}

const MenuEntry *entryOf(const QString &key)
{
    for (const MenuEntry &e : menuEntries)
        if (key == QString::fromUtf16(e.key))
            return &e;
    return nullptr;
}

// For shop 7 and the suffix "/orders?&shop_id=" the result is "/businesses/7/orders?&shop_id=7".
// The suffix must not be null: it would read as empty text and the two ids would run together as
// "/businesses/77".
QString businessRoute(qint64 shopId, const char16_t *suffix)
{
    const QString id = QString::number(shopId);
    return u"/businesses/"_s + id + QString::fromUtf16(suffix) + id;
}

// `route`: the entry's page's route, null for an entry that opens none.
bool entryHeld(const MenuEntry &e, const RouteMatch *route)
{
    // With a route, one of the rights it names is enough. Without one the entry's own right
    // decides, which is how "details" comes to ask for "edit Shop".
    return route ? holdsOneOf(route->rightsNeeded()) : holds(e.right);
}

QString translated(const char *text)
{
    return tr_(text);
}

} // namespace

ShopBoard::ShopBoard(QObject *parent)
    : ShopBoard(nullptr, nullptr, parent)
{
}

ShopBoard::ShopBoard(ShopController *shops, DataController *data, QObject *parent)
    : QObject(parent)
    , m_shops(shops)
    , m_data(data)
{
    // At this point m_session is not set yet, so only the shops and the data hub given by the
    // caller are followed. The session is connected by the second call, in classBegin().
    follow();
}

ShopBoard::~ShopBoard() = default;

void ShopBoard::classBegin()
{
    // A controller given to the constructor is kept; only an empty place is filled from the
    // program's services. The others have no constructor argument and are always looked up, and
    // each may come back null.
    const ProgramServices &set = ProgramServices::of(this);
    if (!m_shops)
        m_shops = set.find<ShopController>();
    if (!m_data)
        m_data = set.find<DataController>();
    m_session = set.find<AuthController>();
    m_orders = set.find<OrderController>();
    m_deliveries = set.find<DeliveryController>();
    m_purchases = set.find<PurchaseController>();
    m_users = set.find<UserProvider>();
    // The staff header names a member sent with role names only by the
    // roles, which a sign-in made after start-up has not asked for yet.
    if (SettingController *settings = set.find<SettingController>()) {
        // showStaffHeader() must be the first test: it is false when there is no ShopController,
        // and this is what allows `s` to be dereferenced after it.
        const auto namesOnly = [this] {
            const ShopController *s = shops();
            return showStaffHeader() && s->currentAdministrator().roles.isEmpty()
                && !s->currentAdministrator().userRolesNames.isEmpty();
        };
        // Once the roles arrive, staffRoles() can give their display names, so the pages are told
        // to read again. Boards whose member came with full roles, or that show no staff header,
        // stay quiet.
        connect(settings, &SettingController::listsChanged, this, [this, namesOnly] {
            if (namesOnly())
                Q_EMIT changed();
        });
        // Asks the server only while at least the header is shown and rolesNamed() has no answer
        // from the roles already known. The QPointer is needed because this also runs on the
        // shops' signal, which can still fire after the settings controller is gone.
        const auto askRoles = [namesOnly, settings = QPointer(settings), this] {
            if (settings && namesOnly()
                && !rolesNamed(settings->roles(), shops()->currentAdministrator().userRolesNames))
                settings->searchRolesFromServer();
        };
        // Qt cannot compare lambdas, so this connection and the one on listsChanged have no
        // protection against duplicates, unlike those in follow(). classBegin() is to run once for
        // each board.
        if (m_shops)
            connect(m_shops, &ShopController::changed, this, askRoles);
        // The member may already be loaded by now, in which case no later signal is certain to
        // come; the first check is therefore made by hand.
        askRoles();
    }
    follow();
}

ShopController *ShopBoard::shops() const
{
    return m_shops.data();
}

DataController *ShopBoard::data() const
{
    return m_data.data();
}

// Once for each: a board given its shops and hub follows them from its
// making, and again from classBegin() for what it finds there.
void ShopBoard::follow()
{
    // UniqueConnection is what makes a second call harmless. Without it a controller given to the
    // constructor would be connected twice and each of its changes would raise changed() twice.
    if (ShopController *s = shops())
        connect(s, &ShopController::changed, this, &ShopBoard::changed, Qt::UniqueConnection);
    if (DataController *d = data()) {
        connect(d, &DataController::administratorsChanged, this, &ShopBoard::changed, Qt::UniqueConnection);
        connect(d, &DataController::modeChanged, this, &ShopBoard::changed, Qt::UniqueConnection);
    }
    if (AuthController *auth = m_session)
        connect(auth, &AuthController::accountsChanged, this, &ShopBoard::changed, Qt::UniqueConnection);
}

// Answers from the account being shown, not from the shop being viewed, so it can differ from
// shopId(). An account of another type, or no session, gives 0.
int ShopBoard::accountShopId() const
{
    const AuthController *auth = m_session;
    if (!auth)
        return 0;
    const Account account = auth->shownAccount();
    return account.type == u"shop" ? int(account.typeId) : 0;
}

// 0 stands for "no saved shop", and canEditShop() relies on that reading. Without a controller the
// answer is 0 as well.
int ShopBoard::shopId() const
{
    const ShopController *s = shops();
    return s ? int(s->currentShopId()) : 0;
}

bool ShopBoard::entryShown(const QString &key) const
{
    const MenuEntry *e = entryOf(key);
    return e && entryHeld(*e, e->suffix ? &routeOf(shopId(), e->suffix) : nullptr);
}

// Lists every key whatever the person's rights are; menu() is the filtered form.
QStringList ShopBoard::menuKeys()
{
    QStringList keys;
    for (const MenuEntry &e : menuEntries)
        keys.append(QString::fromUtf16(e.key));
    return keys;
}

// Rights are asked again at each call, so the list must be read anew after changed(). "orders"
// alone can carry the add mark, and only for someone who may create an order.
QVariantList ShopBoard::menu() const
{
    QVariantList out;
    for (const MenuEntry &e : menuEntries) {
        if (!entryHeld(e, e.suffix ? &routeOf(shopId(), e.suffix) : nullptr))
            continue;
        const QString key = QString::fromUtf16(e.key);
        ShopMenuRow entry;
        entry.key = key;
        entry.text = translated(e.text);
        entry.icon = key == u"returns" ? u"↩"_s : u"›"_s;
        entry.add = key == u"orders" && can(u"create"_s, u"Order"_s);
        // Every entry up to "Returns" has a line under it.
        entry.divider = key != u"market" && key != u"language";
        out.append(QVariant::fromValue(entry));
    }
    return out;
}

namespace {

// N is deduced from the array, so tabs can be added to either table without a count to keep in
// step. A tab that is not held is left out and the next ones move up.
template<std::size_t N> QVariantList tabsHeld(const BusinessTab (&tabs)[N])
{
    QVariantList out;
    for (const BusinessTab &t : tabs) {
        if (!holds(t.right))
            continue;
        out.append(QVariant::fromValue(ShopTab { QString::fromUtf16(t.key), translated(t.text) }));
    }
    return out;
}

} // namespace

QVariantList ShopBoard::ownerTabs() const
{
    return tabsHeld(ownerTabList);
}

QVariantList ShopBoard::visitorTabs() const
{
    return tabsHeld(visitorTabList);
}

// Only builds the address and tests no right; openEntry() does that before calling it. An unknown
// key gives an empty string, which openEntry() takes as nothing to open.
QString ShopBoard::entryRoute(const QString &key, int windowWidth) const
{
    const MenuEntry *e = entryOf(key);
    if (!e)
        return {};
    const qint64 id = shopId();
    if (key == u"market")
        return u"/"_s;
    if (key == u"dashboard")
        return dashboardRoute(id, windowWidth);
    if (key == u"details")
        return u"/shop/details/"_s + QString::number(id) + u"?&shop_id="_s + QString::number(id);
    // "reviews" and "language" end here. The test has to come before businessRoute(), which needs
    // a suffix.
    if (!e->suffix)
        return {};
    return businessRoute(id, e->suffix);
}

QString ShopBoard::dashboardRoute(qint64 shopId, int windowWidth)
{
    // The limit itself counts as wide: for shop 7 a width of 720 gives "/businesses/7", while 719
    // gives "/".
    return windowWidth >= 720 ? u"/businesses/"_s + QString::number(shopId) : u"/"_s;
}

void ShopBoard::openEntry(const QString &key, int windowWidth)
{
    const MenuEntry *e = entryOf(key);
    // The right is tested again on the press, since the key comes from outside and the rights may
    // have changed after the menu was drawn.
    if (!e || !entryHeld(*e, e->suffix ? &routeOf(shopId(), e->suffix) : nullptr))
        return;
    // Reviews open through ReviewApp and have no route, so this case must precede the test for an
    // empty route, which would otherwise end the press.
    if (key == u"reviews") {
        ReviewApp::openReview(shopId(), u"shop"_s);
        return;
    }
    const QString route = entryRoute(key, windowWidth);
    if (route.isEmpty())
        return;
    if (e->open)
        Navigation::offAll(route);
    else
        Navigation::to(route);
}

void ShopBoard::newOrder()
{
    OrderController *orders = m_orders;
    if (!orders || !can(u"create"_s, u"Order"_s))
        return;
    // Runs without being waited for, so this method returns before the order exists. TellUser::Yes
    // is passed here, whereas sending the language leaves that argument out.
    startDetached(orders->newOrder(), u"Starting a new order"_s, TellUser::Yes);
}

void ShopBoard::refreshMyShops()
{
    if (AuthController *session = m_session; session && session->isLogged())
        session->getShopsFromServer();
}

// Matches each path once and keeps the result in m_routes. The reference stays valid when the
// container grows, because the match is held by a shared_ptr and only the pointer moves; callers
// take its address for entryHeld() and rely on this.
const RouteMatch &ShopBoard::routeOf(qint64 shopId, const char16_t *suffix) const
{
    // The route table is fixed once the program has started; the rights a
    // person holds are asked again each time.
    const QString path = businessRoute(shopId, suffix);
    auto found = m_routes.constFind(path);
    if (found == m_routes.constEnd())
        found = m_routes.insert(path, std::make_shared<const RouteMatch>(RouteTable::match(path)));
    return **found;
}

bool ShopBoard::cardShown(const QString &key, bool narrow) const
{
    const Card *c = cardOf(key);
    if (!c)
        return false;
    // A card whose list the person may not open would only say so when
    // pressed (the stock keeper's "Customers"): it is not shown to them.
    if (!mayOpen(routeOf(shopId(), c->suffix)))
        return false;
    if (!narrow)
        return holds(c->strip);
    // The empty action has to be excluded first, because holds() accepts it: without that test a
    // card with no second right would show to everybody in the narrow column. "customers" does
    // have one, so "edit Batch" is enough there if the list may be opened.
    return holds(c->narrow) || (QString::fromUtf16(c->narrowOr.action).size() > 0 && holds(c->narrowOr));
}

// Tests no right, so callers ask cardShown() first. An unknown key gives a card with that key and
// empty texts; without a ShopController the figures are those of a default Shop.
ShopCard ShopBoard::card(const QString &key) const
{
    const Card *c = cardOf(key);
    const ShopController *s = shops();
    const Shop shop = s ? s->currentShop() : Shop();
    const QString currency = shop.currencyCode;
    QString value;
    if (key == u"todayOrders")
        value = formatPrice(currency, shop.todaySales);
    else if (key == u"pendingDeliveries")
        value = QString::number(shop.pendingDeliveriesCount);
    else if (key == u"visits")
        value = shortNumber(shop.todayViews);
    else if (key == u"products")
        value = QString::number(shop.productsCount);
    else if (key == u"stocks" || key == u"assets")
        value = QString::number(qint64(shop.stocksSum));
    else if (key == u"in")
        value = QString::number(shop.stockIn);
    else if (key == u"out")
        value = QString::number(shop.stockOut);
    else if (key == u"returns")
        value = formatPrice(currency, shop.todayReturns, true);
    else if (key == u"expenses")
        value = formatPrice(currency, shop.todayExpenses, true);
    else if (key == u"purchases")
        value = formatPrice(currency, shop.todayPurchases, true);
    else if (key == u"branches")
        value = QString::number(shop.warehousesCount);
    else if (key == u"customers")
        value = QString::number(shop.customersCount);
    else if (key == u"suppliers")
        value = QString::number(shop.suppliersCount);
    else if (key == u"supplies")
        value = formatPrice(currency, shop.todayBatches, true);
    else if (key == u"promotions")
        value = QString::number(shop.promotionsCount);
    return ShopCard { key, c ? translated(c->caption) : QString(),
        c ? QString::fromUtf16(c->icon) : QString(), value };
}

QVariantList ShopBoard::phoneRows() const
{
    QVariantList rows;
    for (const QList<QString> &keys : narrowRows) {
        QVariantList row;
        for (const QString &key : keys)
            if (cardShown(key, true))
                row.append(QVariant::fromValue(card(key)));
        // A row in which no card is held is dropped, so the column has no gap. tabRows() does the
        // opposite and keeps its empty rows.
        if (!row.isEmpty())
            rows.append(QVariant(row));
    }
    return rows;
}

QVariantList ShopBoard::tabRows() const
{
    const ShopController *s = shops();
    const Shop shop = s ? s->currentShop() : Shop();
    QVariantList rows;
    for (const QList<TabCard> &cardsOfRow : tabCardRows) {
        QVariantList row;
        for (const TabCard &c : cardsOfRow) {
            if (!holds(c.right))
                continue;
            const QString key = QString::fromUtf16(c.key);
            const double figure = tabFigure(shop, key);
            row.append(QVariant::fromValue(ShopCard { key, translated(c.caption), QString::fromUtf16(c.icon),
                c.money ? formatPrice(shop.currencyCode, figure) : QString::number(qint64(figure)) }));
        }
        // Added even when empty, so that the number of rows is always that of tabCardRows. The
        // stock cards are placed by position, after the third row, and a dropped row would shift
        // them.
        rows.append(QVariant(row));
    }
    return rows;
}

void ShopBoard::openTabCard(const QString &key)
{
    const TabCard *c = tabCardOf(key);
    if (!c || !holds(c->right))
        return;
    // The filters live in the shared OrderController and outlast a page, so they are emptied
    // before the list opens and reads them.
    if (c->clearsOrderFilters)
        clearOrderFilters();
    const QString id = QString::number(shopId());
    Navigation::to(u"/businesses/"_s + id + u'/' + QString::fromUtf16(c->list) + u"?&shop_id="_s + id);
}

QVariantList ShopBoard::stripCards() const
{
    QVariantList out;
    for (const Card &c : cards) {
        const QString key = QString::fromUtf16(c.key);
        if (cardShown(key, false))
            out.append(QVariant::fromValue(card(key)));
    }
    return out;
}

QString ShopBoard::cardRoute(const QString &key, bool narrow) const
{
    const Card *c = cardOf(key);
    if (!c)
        return {};
    // For shop 7 "products" leads to "/businesses/7/myproducts?shopId=7" in the narrow column and
    // to "/businesses/7/products?shopId=7" in the strip.
    return businessRoute(shopId(), narrow && c->narrowSuffix ? c->narrowSuffix : c->suffix);
}

void ShopBoard::openCard(const QString &key, bool narrow)
{
    if (!cardShown(key, narrow))
        return;
    const QString route = cardRoute(key, narrow);
    if (route.isEmpty())
        return;
    // cardOf() cannot be null here, since cardShown() has already refused unknown keys.
    if (cardOf(key)->clearsOrderFilters)
        clearOrderFilters();
    Navigation::to(route);
}

void ShopBoard::clearOrderFilters()
{
    OrderController *orders = m_orders;
    if (!orders)
        return;
    orders->customers.clear();
    orders->stocks.clear();
    orders->statuses().clear();
    orders->validators.clear();
    orders->creators.clear();
    orders->shippers.clear();
    orders->processors.clear();
    // Sent once, after the last list is cleared, so that a listener never reads a half-emptied set
    // of filters.
    Q_EMIT orders->filtersChanged();
}

bool ShopBoard::showVerification() const
{
    const ShopController *s = shops();
    // Only a saved shop can qualify, as its id must be above 0. A status of 0 shows the notice and
    // a status of 1 hides it.
    return s && s->currentShop().id > 0 && s->currentShop().status < 1;
}

bool ShopBoard::showNoProduct() const
{
    const ShopController *s = shops();
    return s && s->currentShop().id > 0 && s->currentShop().canEdit() && s->currentShop().productsCount == 0;
}

bool ShopBoard::showOrderStatistics() const
{
    const ShopController *s = shops();
    // Needs at least one product besides the right, unlike showOrderPanels(), which asks for the
    // right alone.
    return s && can(u"view"_s, u"Order"_s) && s->currentShop().productsCount > 0;
}

bool ShopBoard::showOrderPanels() const
{
    return can(u"view"_s, u"Order"_s);
}

bool ShopBoard::showVisitsPanel() const
{
    // The shop's visits are open to all its staff.
    return true;
}

bool ShopBoard::showExpensesPanel() const
{
    return can(u"view"_s, u"Expense"_s);
}

bool ShopBoard::showDeliveriesPanel() const
{
    return can(u"view"_s, u"Delivery"_s);
}

bool ShopBoard::showPurchasesPanel() const
{
    return can(u"edit"_s, u"Purchase"_s);
}

bool ShopBoard::canCreateOrder() const
{
    return can(u"create"_s, u"Order"_s);
}

bool ShopBoard::canEditShop() const
{
    // A shop not saved yet is its maker's to fill in; a saved one needs the right.
    return shopId() == 0 || can(u"edit"_s, u"Shop"_s);
}

bool ShopBoard::canOpenPrintStation() const
{
    const ShopController *s = shops();
    // Depends on being staff of the current shop, not on a particular right.
    return s && s->isStaffOf(s->currentShopId());
}

bool ShopBoard::showStaffHeader() const
{
    // Meant for a member who can edit the shop but not its administrators. The last test also
    // promises that the member's user is present, which namesOnly in classBegin() builds on.
    const ShopController *s = shops();
    return s && s->currentShop().canEdit() && !can(u"edit"_s, u"Administrator"_s)
        && s->currentAdministrator().user.has_value();
}

QString ShopBoard::staffName() const
{
    const ShopController *s = shops();
    return s && s->currentAdministrator().user ? s->currentAdministrator().user->name : QString();
}

QString ShopBoard::staffAvatar() const
{
    const ShopController *s = shops();
    return s && s->currentAdministrator().user ? s->currentAdministrator().user->avatar : QString();
}

QString ShopBoard::staffRoles() const
{
    const ShopController *s = shops();
    if (!s)
        return {};
    const Administrator &member = s->currentAdministrator();
    // A record sent with its role names only is named by the roles known
    // here, as the staff list names it.
    QList<Role> roles = member.roles;
    // An empty list from value_or() means the names could not be resolved, and the raw names below
    // are used instead.
    if (const SettingController *settings = ProgramServices::of(this).find<SettingController>();
        roles.isEmpty() && settings)
        roles = rolesNamed(settings->roles(), member.userRolesNames).value_or(QList<Role>());
    QStringList names;
    if (!roles.isEmpty()) {
        for (const Role &role : std::as_const(roles))
            names.append(role.displayName);
    } else {
        // Keeps what follows the last underscore: "7_manager" becomes "manager". A name without
        // one gives -1 from lastIndexOf(), so mid(0) returns it whole.
        for (const QString &name : member.userRolesNames)
            names.append(name.mid(name.lastIndexOf(u'_') + 1));
    }
    return names.join(u", "_s);
}

QString ShopBoard::staffBranch() const
{
    const ShopController *s = shops();
    if (!s || !s->currentAdministrator().warehouse)
        return {};
    const QString code = s->currentAdministrator().warehouse->code;
    // A branch without a code shows "0", which keeps it apart from a member with no branch at all,
    // for whom the text is empty.
    return code.isEmpty() ? u"0"_s : code;
}

int ShopBoard::mode() const
{
    const DataController *d = data();
    return d ? d->mode() : 1;
}

void ShopBoard::setMode(int mode)
{
    // Does not raise changed() itself; that follows from the hub's modeChanged, connected in
    // follow(). Without a hub the value is dropped and mode() goes on answering 1.
    if (DataController *d = data())
        d->setMode(mode);
}

namespace {

// The profile is asked for again only once the server has the new
// language: asked beside the send, it could come back first, in the old one.
QCoro::Task<> sendLanguageThenReloadProfile(
    UserProvider *server, QPointer<LanguageService> language, Json user)
{
    // Without the server the profile is reloaded as after a refused send.
    if (server) {
        // `server` is a plain pointer and is not touched after the wait. `language` is used after
        // it, hence the QPointer and the test below. The user is taken by value so that it lives
        // in the coroutine and not with the caller.
        auto posting = server->postUser(std::move(user));
        co_await posting;
    }
    if (language)
        language->reloadProfile();
}

} // namespace

void ShopBoard::chooseLanguage(const QString &code)
{
    // Other codes are ignored before anything is switched or sent.
    if (code != u"en" && code != u"fr")
        return;
    LanguageService *language = ProgramServices::findFor<LanguageService>(this);
    if (language)
        language->switchLanguageBeforeSending(code);
    AuthController *auth = shops() ? shops()->authController() : m_session.data();
    // Someone not signed in still gets the new language on the screen, since the switch is made
    // above; there is just no profile to store it in.
    if (!auth || !auth->isLogged())
        return;
    // A copy is changed and set back, so the session already holds the new language when its
    // listeners are told, and toJson() below sends that same value.
    User user = auth->user();
    user.lang = code;
    auth->setUser(user);
    auth->notifyListeners();
    startDetached(
        sendLanguageThenReloadProfile(m_users, language, user.toJson()), u"Sending the chosen language"_s);
}

namespace {

QVariantList chartTabs(const QList<OrderStatistics::Chart> &charts)
{
    QVariantList out;
    for (const OrderStatistics::Chart &c : charts)
        out.append(QVariant::fromValue(ChartTab { c.tab, c.title, c.groupBy, c.dateType }));
    return out;
}

} // namespace

// The order statistics as one period of charts: the filters' tabs, then the
// periods; the narrow column's panel shows the periods only.
QVariantList ShopBoard::orderPeriods() const
{
    const OrderController *orders = m_orders;
    if (!orders)
        return {};
    // The period gets no title, since its charts are not split by period here.
    ChartPeriod all;
    all.charts = chartTabs(orders->tabs(false));
    return { QVariant::fromValue(all) };
}

QVariantList ShopBoard::orderDashboardPeriods() const
{
    const OrderController *orders = m_orders;
    if (!orders)
        return {};
    ChartPeriod all;
    all.charts = chartTabs(orders->tabs(true));
    return { QVariant::fromValue(all) };
}

QVariantList ShopBoard::productPeriods() const
{
    const OrderController *orders = m_orders;
    if (!orders)
        return {};
    ChartPeriod all;
    all.charts = chartTabs(orders->productTabs());
    return { QVariant::fromValue(all) };
}

QVariantList ShopBoard::branchPeriods() const
{
    const OrderController *orders = m_orders;
    QVariantList out;
    if (!orders)
        return out;
    // Gives one titled period for each entry of branchTabs(), in the same order, where the other
    // order methods put all their charts into a single one.
    for (const auto &[title, charts] : orders->branchTabs()) {
        ChartPeriod period;
        period.title = title;
        period.charts = chartTabs(charts);
        out.append(QVariant::fromValue(period));
    }
    return out;
}

namespace {

// The periods of a dashboard panel, in order, with what each groups by.
const char *const dashboardPeriods[][2]
    = { { "Today", "hour" }, { "Week", "day_of_week" }, { "Month", "day_of_month" }, { "Year", "month" } };

// One chart of every period of a panel: its tab, the end of its title after
// the period's name (the joined text is translated whole, so the title reads
// in one language), and what it groups by, or nothing to group by the period
// itself (which then counts over no other date).
struct PeriodChart
{
    const char *tab;
    const char *titleEnd;
    const char16_t *groupBy;
};

// Gives four periods, each with a chart for every row of the table. Under "Week", "Cities" is
// titled from "Week Top Cities", groups by "city" and has "day_of_week" as date type; "Deliveries"
// groups by "day_of_week" and has an empty date type.
template<std::size_t N> QVariantList periodsOf(const PeriodChart (&charts)[N])
{
    QVariantList out;
    for (const auto &[name, value] : dashboardPeriods) {
        const QString label = translated(name);
        const QString period = QString::fromLatin1(value);
        ChartPeriod p;
        p.title = label;
        p.groupBy = period;
        for (const PeriodChart &c : charts) {
            const bool ownGroup = c.groupBy != nullptr;
            p.charts.append(QVariant::fromValue(ChartTab { translated(c.tab),
                tr_(QString::fromLatin1(name) + QString::fromLatin1(c.titleEnd)),
                ownGroup ? QString::fromUtf16(c.groupBy) : period, ownGroup ? period : QString() }));
        }
        out.append(QVariant::fromValue(p));
    }
    return out;
}

const PeriodChart deliveryCharts[] = {
    { "Deliveries", " Deliveries", nullptr },
    { "Cities", " Top Cities", u"city" },
    { "Quarters", " Top Quarters", u"quarter" },
    { "Receivers", " Top Receivers", u"receiver" },
    { "Agents", " Top Agents", u"agent" },
};

const PeriodChart purchaseCharts[] = {
    { "Purchases", " Purchases", nullptr },
    { "Suppliers", " Top Purchase Suppliers", u"supplier" },
    { "Products", " Top Purchase Products", u"stock" },
};

} // namespace

QVariantList ShopBoard::deliveryPeriods() const
{
    return periodsOf(deliveryCharts);
}

ChartFetch ShopBoard::deliveryChart(const QString &groupBy, const QString &dateType) const
{
    const DeliveryController *deliveries = m_deliveries;
    // Without the controller an empty ChartFetch is returned, so the caller must be ready for one
    // that has nothing to run.
    return deliveries ? deliveries->list().chart(groupBy, shopId(), dateType) : ChartFetch {};
}

QVariantList ShopBoard::purchasePeriods() const
{
    return periodsOf(purchaseCharts);
}

ChartFetch ShopBoard::purchaseChart(const QString &groupBy, const QString &dateType) const
{
    const PurchaseController *purchases = m_purchases;
    return purchases ? purchases->list().chart(groupBy, shopId(), dateType) : ChartFetch {};
}

// Joins today's, the week's, the month's and the year's sales, for example
// "120.00/900.50/3000.00/41000.00". Used as the last part of the key in chartFetch(), it makes the
// key differ as soon as one of these sums changes.
QString ShopBoard::salesKey() const
{
    const ShopController *s = shops();
    if (!s)
        return {};
    const Shop &shop = s->currentShop();
    return QStringList { QString::number(shop.todaySales, 'f', 2), QString::number(shop.weekSales, 'f', 2),
        QString::number(shop.monthSales, 'f', 2), QString::number(shop.yearSales, 'f', 2) }
        .join(u'/');
}

ChartFetch ShopBoard::chartFetch(
    const QString &groupBy, const QString &dateType, const QString &salesKey) const
{
    ChartFetch fetch;
    // The id is read once, so the key and the request speak of the same shop even if another one
    // becomes current before the fetch is run.
    const qint64 id = shopId();
    fetch.key = u"shopboard|"_s + groupBy + u'|' + QString::number(id) + u'|' + dateType + u'|' + salesKey;
    QPointer<OrderController> orders = m_orders;
    // The board itself is not captured, so the fetch can run after the board is gone. A coroutine
    // lambda's captures stay in the lambda object, not in the coroutine, so they are read only
    // before the wait; after it only the local `points` is used. No controller gives an empty
    // optional, not an empty list.
    fetch.run = [orders, groupBy, id, dateType]() -> QCoro::Task<std::optional<QList<Ordinal>>> {
        std::optional<QList<Ordinal>> points;
        if (!orders)
            co_return points;
        auto asking = orders->searchOrderProductsStatisticsFromServer(groupBy, id, dateType);
        points = co_await asking;
        co_return points;
    };
    return fetch;
}

// A shop whose categories are absent and one whose list is empty both give an empty list, so the
// page cannot tell them apart.
QVariantList ShopBoard::categoriesOf(const Shop &shop) const
{
    QVariantList out;
    for (const Category &category : shop.categories.value_or(QList<Category> {}))
        out.append(QVariant::fromValue(category));
    return out;
}

#include "moc_ShopBoard.cpp"
