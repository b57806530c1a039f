/*
 * Drives the shop controller together with the data hub and the session over a fresh object store
 * and a fake server. A local sign-in runs through the hub, which reads the stored member and shop,
 * and ends in the controller's current shop and member and the session's shop list. Fetches run
 * through the controller, and the tests compare the request sent, the shop yielded and the state
 * left behind. Records and fake replies must be in place before the call that needs them.
 * QCoro::waitFor runs a call to its end, except where a test holds the task back to change
 * something meanwhile.
 */
#include "services/ApiTestSupport.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/StaffStore.h"
#include "database/objectbox/StaffTestStore.h"
#include "features/stocks/StockApp.h"
#include "models/people/User.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Shop.h"
#include "providers/StockProvider.h"
#include "support/ControllerUses.h"

#include "support/TestUses.h"
#include "support/Waits.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The data hub and the shop controller over a fresh object store, with a
// session beside them.
class ShopControllerTest : public ApiTest
{
protected:
    // The order matters: the base set-up comes first, and the store must be open before the hub is
    // built, because the hub receives it as a dependency.
    void SetUp() override
    {
        ApiTest::SetUp();
        objects = openStaffTestStore(filePath(u"quorvel.db"_s));
        auth.onInit();
        data = std::make_unique<DataController>(DataController::Dependencies {
            .store = objects, .shops = &shops, .auth = &auth, .servers = programHubServers() });
        // The hub and the shop controller need each other. The controller exists first, as a
        // member of the fixture, so it gets the hub here instead of at construction.
        shops.setDataController(data.get());
    }
    // The stored record is keyed by text: id 2 is written as uid "2". No field but the title is
    // filled besides it.
    void putShop(qint64 id, const QString &title)
    {
        objectbox::Shop e;
        e.uid = QString::number(id);
        e.title = title;
        objects->box<objectbox::Shop>().put(e);
    }
    // Stores a member by ids only, without a user or branch object. The single permission is there
    // so that a test can see it come back from the store.
    void putMember(qint64 id, qint64 shopId, qint64 userId, const QString &username, const QString &password)
    {
        Administrator a;
        a.id = id;
        a.shopId = shopId;
        a.userId = userId;
        a.username = username;
        a.password = password;
        a.permissions = { u"create-order"_s };
        a.toObjectBox(*objects);
    }
    // A shop with nothing but an id, for tests that look at which shop is current and not at what
    // it holds.
    static Shop shopWithId(qint64 id)
    {
        Shop s;
        s.id = id;
        return s;
    }

    std::shared_ptr<objectstore::Store> objects;
    // Wired as start-up wires them; none is reached through instance().
    AuthController auth { sessionUses(&shops) };
    // The session above receives the address of this member before it is constructed, so the
    // session's constructor may keep that address but must not call through it.
    ShopController shops { shopUses(nullptr, &auth) };
    // Declared last and therefore destroyed first, while the store, the session and the shop
    // controller whose addresses it was given still exist.
    std::unique_ptr<DataController> data;
};

TEST_F(ShopControllerTest, LocalSignInShowsTheMembersStoredUserAndBranch)
{
    putShop(2, u"Boutique"_s);
    Administrator a;
    a.id = 12;
    a.shopId = 2;
    a.userId = 5;
    a.warehouseId = 7;
    a.username = u"ama"_s;
    a.password = u"pw"_s;
    // The user and the branch are set as whole objects beside their ids, so that the sign-in can
    // be seen to bring back their names from the store.
    a.user = User(5, u"Ama Owusu"_s);
    Warehouse branch;
    branch.id = 7;
    branch.shopId = 2;
    branch.name = u"Plateau"_s;
    a.warehouse = branch;
    a.toObjectBox(*objects);

    ASSERT_TRUE(QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"pw"_s)));
    const Administrator &current = shops.currentAdministrator();
    // The title is the stored user's name, not the username "ama" that was typed.
    EXPECT_EQ(current.getTitle(), u"Ama Owusu");
    // An assertion and not an expectation, because the next line dereferences the branch.
    ASSERT_TRUE(current.warehouse);
    EXPECT_EQ(current.warehouse->name, u"Plateau");
    EXPECT_EQ(current.warehouseId, 7);
}

TEST_F(ShopControllerTest, LocalSignInMakesTheMembersStoredShopCurrent)
{
    putShop(2, u"Boutique"_s);
    putMember(12, 2, 5, u"ama"_s, u"pw"_s);
    // The spy is made after the records are written and just before the sign-in, so it counts the
    // sign-in's signals alone.
    QSignalSpy shopChanges(&shops, &ShopController::changed);

    const auto member = QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"pw"_s));
    ASSERT_TRUE(member);
    EXPECT_EQ(member->id, 12);
    EXPECT_EQ(member->userId, 5);
    // The member handed out carries an empty password, although the stored one is "pw".
    EXPECT_EQ(member->password, u"");
    EXPECT_EQ(shops.currentShop().id, 2);
    EXPECT_EQ(shops.currentShop().title, u"Boutique");
    EXPECT_EQ(shops.currentAdministrator().id, 12);
    // A lower bound, because a sign-in may announce more than one change.
    EXPECT_GE(shopChanges.size(), 1);
    ASSERT_EQ(data->administrators().size(), 1);
    EXPECT_EQ(data->administrators().first().permissions, QStringList { u"create-order"_s });
    ASSERT_EQ(auth.shops().size(), 1);
    EXPECT_EQ(auth.shops().first().id, 2);

    // Signing in again merges the member instead of adding a second entry.
    ASSERT_TRUE(QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"pw"_s)));
    EXPECT_EQ(data->administrators().size(), 1);
    EXPECT_EQ(auth.shops().size(), 1);
}

TEST_F(ShopControllerTest, AMemberWhoseShopIsNotStoredLeavesTheCurrentShop)
{
    // Shop 9 is never put into the store. The sign-in still succeeds and lists the member, but
    // shop 7 stays current, no member becomes current (id 0) and the session gains no shop.
    putMember(12, 9, 5, u"ama"_s, u"pw"_s);
    shops.setCurrentShop(shopWithId(7));

    const auto member = QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"pw"_s));
    ASSERT_TRUE(member);
    EXPECT_EQ(member->shopId, 9);
    EXPECT_EQ(shops.currentShop().id, 7);
    EXPECT_EQ(shops.currentAdministrator().id, 0);
    EXPECT_TRUE(auth.shops().isEmpty());
    EXPECT_EQ(data->administrators().size(), 1);
}

TEST_F(ShopControllerTest, NobodySignedInChangesNothing)
{
    putShop(2, u"Boutique"_s);
    putMember(12, 2, 5, u"ama"_s, u"pw"_s);
    // This member is stored without a password, for the last pair below.
    putMember(13, 2, 6, u"kofi"_s, QString());
    QSignalSpy shopChanges(&shops, &ShopController::changed);
    // Four refusals: a wrong password, a username in another letter case, no password where one is
    // stored, and no password where none is stored. The last shows that two empty passwords do not
    // count as a match.
    for (const auto &[name, password] : { std::pair { u"ama"_s, u"wrong"_s }, std::pair { u"AMA"_s, u"pw"_s },
             std::pair { u"ama"_s, QString() }, std::pair { u"kofi"_s, QString() } }) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(QCoro::waitFor(data->loginUsingLocal(name, password)));
    }
    // Checked once after the loop, so a trace left by one of the four attempts would show here.
    EXPECT_TRUE(data->administrators().isEmpty());
    EXPECT_EQ(shops.currentShop().id, 0);
    EXPECT_TRUE(shopChanges.isEmpty());
}

TEST_F(ShopControllerTest, BranchesOfOneShopReplaceThoseOfOthers)
{
    // Branches 7 and 9 belong to shop 2 and branch 8 to shop 3, so loading shop 2 should bring
    // exactly two names.
    for (const auto &[uid, shopId, name] : { std::tuple { u"7"_s, 2, u"Main"_s },
             std::tuple { u"9"_s, 2, u"Port"_s }, std::tuple { u"8"_s, 3, u"Other"_s } }) {
        objectbox::Warehouse w;
        w.uid = uid;
        w.shopId = shopId;
        w.name = name;
        objects->box<objectbox::Warehouse>().put(w);
    }
    // The list in memory starts with an outdated copy of branch 7 and with branch 8 of another
    // shop. Loading must replace the first and drop the second, not merely append.
    Warehouse old;
    old.id = 7;
    old.shopId = 2;
    old.name = u"Old name"_s;
    data->addWarehouse(old);
    Warehouse elsewhere;
    elsewhere.id = 8;
    elsewhere.shopId = 3;
    data->addWarehouse(elsewhere);

    QCoro::waitFor(data->loadWarehouses(2));
    QStringList names;
    for (const Warehouse &w : data->warehouses())
        names.append(w.name);
    EXPECT_EQ(names, (QStringList { u"Main"_s, u"Port"_s }));
}

TEST_F(ShopControllerTest, LoadAdminTakesTheSignedInUsersMemberOfThatShop)
{
    User me;
    me.id = 5;
    auth.setUser(me);
    // Shop 2 has two members, and the one of user 5 is stored second. Taking the first member of
    // the shop would give 12 instead of 13.
    putMember(12, 2, 6, u"kofi"_s, u"pw"_s);
    putMember(13, 2, 5, u"ama"_s, u"pw"_s);
    putMember(14, 3, 6, u"kofi"_s, u"pw"_s);

    // The hub's list takes both members of the shop, while the current member is the one whose
    // userId matches the signed-in user.
    QCoro::waitFor(shops.loadAdmin(2));
    EXPECT_EQ(shops.currentAdministrator().id, 13);
    EXPECT_EQ(data->administrators().size(), 2);

    // No member of mine in shop 3: the previous one stays, the list is shop 3's.
    QCoro::waitFor(shops.loadAdmin(3));
    EXPECT_EQ(shops.currentAdministrator().id, 13);
    ASSERT_EQ(data->administrators().size(), 1);
    EXPECT_EQ(data->administrators().first().id, 14);
}

// getShop: when it asks the server, what it asks for, and what it keeps.
class ShopFetchTest : public ShopControllerTest
{
protected:
    // The offsets make the figures distinct, so a mix-up between two fields shows. With base 100,
    // today is 101, week 102, month 103, year 104 and year's expenses 105.
    static Shop figures(qint64 id, double base)
    {
        Shop s;
        s.id = id;
        s.title = u"Held"_s;
        s.todaySales = base + 1;
        s.weekSales = base + 2;
        s.monthSales = base + 3;
        s.yearSales = base + 4;
        s.yearExpenses = base + 5;
        return s;
    }
};

TEST_F(ShopFetchTest, theCurrentShopIsYieldedWithoutARequestUnlessRefreshed)
{
    // Shop 3 is both current and asked for, and no refresh is set, so the held copy is the answer
    // and the server sees no request for it.
    shops.setCurrentShop(figures(3, 100));
    const auto held = QCoro::waitFor(shops.getShop(u"3"_s));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->title, u"Held"_s);
    EXPECT_EQ(count(u"/api/v1/shops/3"_s), 0);

    // Known on this machine: made current without a request.
    shops.addShops({ figures(8, 0) });
    const auto known = QCoro::waitFor(shops.getShop(u"8"_s));
    ASSERT_TRUE(known);
    EXPECT_EQ(shops.currentShopId(), 8);
    EXPECT_EQ(count(u"/api/v1/shops/8"_s), 0);
}

TEST_F(ShopFetchTest, aRefreshAsksForTheFlagsSetAndKeepsTheFiguresNotAskedFor)
{
    shops.setCurrentShop(figures(3, 100));
    // The reply carries all five figures, also those not asked for. That way a held figure that
    // survives was kept on purpose and not for want of a value.
    server.on("GET", u"/api/v1/shops/3"_s, FakeReply::json(R"({"id":3,"title":"Fresh","currency_code":"XAF",
        "today_sales":7,"week_sales":8,"month_sales":9,"year_sales":10,"year_expenses":11})"));
    ShopController::ShopQuery query;
    query.refresh = true;
    query.today = true;
    query.week = true;
    // Single-digit month, day, hour, minute and second show the zero padding, and the milliseconds
    // are written even when they are zero.
    query.dateStart = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2));
    query.dateEnd = QDateTime(QDate(2024, 3, 6), QTime(0, 0));
    query.orderStatus = u"3"_s;
    query.customerId = u"12"_s;
    const auto fetched = QCoro::waitFor(shops.getShop(u"3"_s, query));
    ASSERT_TRUE(fetched);

    // The session registers the device beside it: look for the shop's request.
    FakeRequest sent;
    // The last match wins. If no request had this path, the blank request stays and the query
    // checks below fail.
    for (const FakeRequest &r : server.requests())
        if (r.path == u"/api/v1/shops/3")
            sent = r;
    EXPECT_EQ(sent.queryValue(u"statistics"_s), u"true"_s);
    EXPECT_EQ(sent.queryValue(u"today"_s), u"1"_s);
    EXPECT_EQ(sent.queryValue(u"week"_s), u"1"_s);
    EXPECT_FALSE(sent.query.hasQueryItem(u"month"_s));
    EXPECT_FALSE(sent.query.hasQueryItem(u"year"_s));
    EXPECT_EQ(sent.queryValue(u"date_start"_s), u"2024-03-05 09:07:02.000"_s);
    EXPECT_EQ(sent.queryValue(u"date_end"_s), u"2024-03-06 00:00:00.000"_s);
    EXPECT_EQ(sent.queryValue(u"order_status"_s), u"3"_s);
    EXPECT_EQ(sent.queryValue(u"customer_id"_s), u"12"_s);
    // An unset filter is left out of the query, not sent as an empty value.
    EXPECT_FALSE(sent.query.hasQueryItem(u"sell_id"_s));

    const Shop &current = shops.currentShop();
    EXPECT_EQ(current.title, u"Fresh"_s);
    EXPECT_DOUBLE_EQ(current.todaySales, 7);
    EXPECT_DOUBLE_EQ(current.weekSales, 8);
    EXPECT_DOUBLE_EQ(current.monthSales, 103) << "month not asked: the held figure stays";
    // The reply says 10 and 11 for the year's sales and expenses. Since the year was not asked
    // for, the held 104 and 105 stay.
    EXPECT_DOUBLE_EQ(current.yearSales, 104);
    EXPECT_DOUBLE_EQ(current.yearExpenses, 105);
    // The store finds the shop by its id as text.
    EXPECT_TRUE(objectbox::getShop(*objects, u"3"_s).has_value()) << "the fetched shop is stored";
    ASSERT_FALSE(shops.knownShops().isEmpty());
    EXPECT_EQ(shops.knownShops().first().title, u"Fresh"_s);
    EXPECT_FALSE(shops.shopLoading());
}

TEST_F(ShopFetchTest, aRefusedOrAbsentShopChangesNothingAndNoIdMakesABlankShop)
{
    // With a refresh the request does go out, and the refusal yields an empty result while the
    // held shop stays and the loading flag is lowered.
    shops.setCurrentShop(figures(3, 100));
    server.on("GET", u"/api/v1/shops/3"_s, FakeReply::error(404, u"No such shop"_s));
    ShopController::ShopQuery refresh;
    refresh.refresh = true;
    EXPECT_FALSE(QCoro::waitFor(shops.getShop(u"3"_s, refresh)));
    EXPECT_EQ(shops.currentShop().title, u"Held"_s);
    EXPECT_FALSE(shops.shopLoading());

    // The blank shop takes its phone and email from the signed-in user, so these two must be set
    // for the checks below to mean anything.
    User me(5, u"Ama"_s);
    me.phone = u"677000001"_s;
    me.email = u"ama@example.test"_s;
    auth.setUser(me);
    // A null id, zero and a negative number all count as no id and lead to a blank shop.
    for (const QString &id : { QString(), u"0"_s, u"-4"_s }) {
        SCOPED_TRACE(id.toStdString());
        // Shop 3 is made current again on each turn. Without this the id 0 found below could be
        // left over from the turn before.
        shops.setCurrentShop(figures(3, 100));
        const auto blank = QCoro::waitFor(shops.getShop(id));
        ASSERT_TRUE(blank);
        EXPECT_EQ(shops.currentShopId(), 0);
        EXPECT_EQ(shops.currentShop().phone, u"677000001"_s);
        EXPECT_EQ(shops.currentShop().email, u"ama@example.test"_s);
    }
    // The one request is the refused refresh; the blank shops sent none for shop 3.
    EXPECT_EQ(count(u"/api/v1/shops/3"_s), 1);
}

TEST_F(ShopFetchTest, everyFlagAndFilterGoesIntoTheQuery)
{
    server.on("GET", u"/api/v1/shops/3"_s, FakeReply::json(R"({"id":3})"));
    ShopController::ShopQuery q;
    q.refresh = true;
    // Today and week are left unset on purpose, because the end of the test checks that they are
    // absent from the query.
    q.month = q.year = q.delivery = q.lead = q.customer = q.supplier = q.prospect = q.suspended = true;
    q.suspendedSupplier = q.countInOut = true;
    // Each filter has its own value, so two filters sent under each other's key would be noticed.
    q.purchaseStatus = u"1"_s;
    q.batchStatus = u"2"_s;
    q.returnStatus = u"3"_s;
    q.expenseStatus = u"4"_s;
    q.supplierStatus = u"5"_s;
    q.customerStatus = u"6"_s;
    q.sellId = u"9"_s;
    ASSERT_TRUE(QCoro::waitFor(shops.getShop(u"3"_s, q)));
    FakeRequest sent;
    for (const FakeRequest &r : server.requests())
        if (r.path == u"/api/v1/shops/3")
            sent = r;
    // Wrong keys are collected and reported together, so one run names every one of them instead
    // of stopping at the first.
    QStringList wrong;
    for (const char16_t *key : { u"month", u"year", u"delivery", u"lead", u"customer", u"supplier",
             u"prospect", u"suspended", u"suspended_supplier", u"count_in_out" })
        if (sent.queryValue(QString::fromUtf16(key)) != u"1")
            wrong << QString::fromUtf16(key);
    const std::pair<const char16_t *, const char16_t *> texts[]
        = { { u"purchase_status", u"1" }, { u"batch_status", u"2" }, { u"return_status", u"3" },
              { u"expense_status", u"4" }, { u"supplier_status", u"5" }, { u"customer_status", u"6" },
              { u"sell_id", u"9" }, { u"statistics", u"true" } };
    for (const auto &[key, value] : texts)
        if (sent.queryValue(QString::fromUtf16(key)) != QString::fromUtf16(value))
            wrong << QString::fromUtf16(key);
    // What was not set must be missing from the query altogether; a key sent with an empty value
    // counts as wrong too.
    for (const char16_t *key : { u"today", u"week", u"order_status", u"customer_id", u"date_start" })
        if (sent.query.hasQueryItem(QString::fromUtf16(key)))
            wrong << QString::fromUtf16(key) + u" (not asked)"_s;
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u", "_s).toStdString();
}

// The figures a request did not ask for stay those held for the same shop;
// another shop's are never carried into the reply.
TEST_F(ShopFetchTest, unaskedFiguresComeOnlyFromTheSameShop)
{
    // Gives the compared figures one and the same value. With 100 held and 7 in the reply, the
    // number found tells which side it came from.
    const auto allFigures = [](qint64 id, int v) {
        Shop s;
        s.id = id;
        s.todaySales = s.weekSales = v;
        s.leadsCount = s.customersCount = s.suppliersCount = s.expensesCount = s.prospectsCount = v;
        s.pendingShippingsCount = s.cancelledDeliveriesCount = s.pendingDeliveriesCount = v;
        s.suspendedCustomersCount = s.suspendedSuppliersCount = s.stockIn = s.stockOut = v;
        s.todayViews = v;
        return s;
    };
    // The %1 stands for the shop's id and is filled in per shop, so shops 3 and 4 get the same
    // figures.
    const QByteArray reply = R"({"id":%1,"today_sales":7,"week_sales":7,"leads_count":7,"customers_count":7,
        "suppliers_count":7,"expenses_count":7,"prospects_count":7,"pending_shippings_count":7,
        "cancelled_deliveries_count":7,"pending_deliveries_count":7,"suspended_customers_count":7,
        "suspended_suppliers_count":7,"stock_in":7,"stock_out":7,"today_views":7})";
    ShopController::ShopQuery q
        = ShopController::dashboardQuery(); // today, year, customer, supplier, prospect, in and out
    server.on("GET", u"/api/v1/shops/3"_s, FakeReply::json(QString::fromUtf8(reply).arg(3).toUtf8()));
    shops.setCurrentShop(allFigures(3, 100));
    ASSERT_TRUE(QCoro::waitFor(shops.getShop(u"3"_s, q)));
    const Shop &same = shops.currentShop();
    QStringList wrong;
    // Notes a difference instead of failing at once. It writes to the list outside, so the checks
    // of both fetches end up in the single expectation at the end.
    const auto expect = [&wrong](const char *name, double got, double want) {
        if (got != want)
            wrong << u"%1 = %2, not %3"_s.arg(QString::fromLatin1(name)).arg(got).arg(want);
    };
    expect("today (asked)", same.todaySales, 7);
    expect("customers (asked)", same.customersCount, 7);
    // Expenses have no flag of their own in this query: they are taken from the reply because
    // suppliers were asked for.
    expect("expenses (with supplier)", same.expensesCount, 7);
    expect("prospects (asked)", same.prospectsCount, 7);
    // Week, leads, deliveries and the suspended counts are not part of this query, so the held 100
    // wins over the 7 in the reply.
    expect("week", same.weekSales, 100);
    expect("leads", same.leadsCount, 100);
    expect("shippings (delivery)", same.pendingShippingsCount, 100);
    expect("cancelled deliveries", same.cancelledDeliveriesCount, 100);
    expect("suspended customers", same.suspendedCustomersCount, 100);
    expect("suspended suppliers", same.suspendedSuppliersCount, 100);
    expect("stock in (asked)", same.stockIn, 7);
    expect("stock out (asked)", same.stockOut, 7);
    // Unlike the two delivery counts above, this one is taken from the reply although deliveries
    // were not asked for.
    expect("pending deliveries (always the reply's)", same.pendingDeliveriesCount, 7);
    expect("visits (always the reply's)", same.todayViews, 7);

    // Shop 4 asked while shop 3 is current: nothing of shop 3's is kept.
    server.on("GET", u"/api/v1/shops/4"_s, FakeReply::json(QString::fromUtf8(reply).arg(4).toUtf8()));
    // The first fetch mixed 7s into the current shop. Putting the 100s back makes sure that a
    // figure carried over from shop 3 would be seen.
    shops.setCurrentShop(allFigures(3, 100));
    ASSERT_TRUE(QCoro::waitFor(shops.getShop(u"4"_s, q)));
    // Week and leads were not asked for here either, yet shop 4 shows the reply's 7, because the
    // held figures belong to another shop.
    expect("other shop: week", shops.currentShop().weekSales, 7);
    expect("other shop: leads", shops.currentShop().leadsCount, 7);
    expect("other shop: stock in", shops.currentShop().stockIn, 7);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u"\n"_s).toStdString();
}

// A shop that lands late, from the server or from the store, never takes
// the place of another shop made current after it was asked for (a page of
// another shop, a new shop being filled); a late copy of the shop that is
// current still lands.
TEST_F(ShopFetchTest, aLateShopLeavesTheShopOpenedMeanwhileCurrent)
{
    putShop(2, u"Stored"_s);
    ShopController::ShopQuery refresh;
    refresh.refresh = true;
    // Each row names a change made while shop 2 is on its way, and the id and title that must be
    // current afterwards. Only in the last row is shop 2 itself current by then, so only there
    // does the fetched title "Fresh" appear.
    const struct
    {
        const char *name;
        std::function<void(ShopController &)> meanwhile;
        qint64 current;
        const char *title;
    } cases[] = {
        { "a new shop", [](ShopController &c) { QCoro::waitFor(c.getShop(u"0"_s)); }, 0, "" },
        { "another shop", [](ShopController &c) { c.setCurrentShop(figures(9, 0)); }, 9, "Held" },
        { "the same shop", [](ShopController &c) { c.setCurrentShop(figures(2, 0)); }, 2, "Fresh" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        server.on("GET", u"/api/v1/shops/2"_s,
            FakeReply::json(R"({"id":2,"title":"Fresh","currency_code":"XAF"})"));
        // Shop 1 is current when the fetch starts, so a change to the current shop can be told
        // from the starting state.
        shops.setCurrentShop(figures(1, 0));
        // Both begin before anything lands.
        QCoro::Task<std::optional<Shop>> fetching = shops.getShop(u"2"_s, refresh);
        // A QCoro task starts running when it is created and goes on to its first real wait. The
        // change made here therefore falls between the request and its answer.
        c.meanwhile(shops);
        const std::optional<Shop> fetched = QCoro::waitFor(std::move(fetching));
        ASSERT_TRUE(fetched);
        // The caller gets the fetched shop in all three rows, even when it does not become
        // current.
        EXPECT_EQ(fetched->title, u"Fresh"_s);
        EXPECT_EQ(shops.currentShopId(), c.current);
        EXPECT_EQ(shops.currentShop().title, QString::fromLatin1(c.title));
        EXPECT_FALSE(shops.shopLoading());
        EXPECT_TRUE(std::any_of(shops.knownShops().cbegin(), shops.knownShops().cend(), [](const Shop &s) {
            return s.id == 2 && s.title == u"Fresh";
        })) << "the shop that came is known all the same";

        // The stored copy, read off the UI thread, mostly comes later still
        // (a read done before the await lands at once, before the change).
        shops.setCurrentShop(figures(1, 0));
        QCoro::Task<> reading = data->setShop(u"2"_s);
        c.meanwhile(shops);
        QCoro::waitFor(std::move(reading));
        // The id alone is checked: the refresh above also stores what it fetched, so the title in
        // the store need not be "Stored" any more.
        EXPECT_EQ(shops.currentShopId(), c.current);
    }
}

// Rights belong to the current shop: another shop made current leaves no
// staff record of the previous one, and loadAdmin brings the new one's with
// its branch into the stock's branch filter.
TEST_F(ShopControllerTest, anotherShopDropsTheStaffRecordUntilItsOwnArrives)
{
    StockController stock(StockController::Dependencies { .data = data.get(),
        .shops = &shops,
        .messages = MessageService::instance(),
        .stocks = &StockProvider::instance() });
    // The chooser holds a reference to a local object, so nothing may bring a member's branch in
    // after this test's body has ended.
    shops.setOwnBranchChooser([&stock](const Warehouse &branch) { stock.chooseBranch(branch); });
    User me(5, u"Ama"_s);
    auth.setUser(me);
    Administrator mine;
    mine.id = 13;
    mine.shopId = 2;
    mine.userId = 5;
    // The member names its branch by id alone. The branch is a record of its own, and
    // loadWarehouses brings it into the hub before loadAdmin runs.
    mine.warehouseId = 7;
    mine.username = u"ama"_s;
    mine.toObjectBox(*objects);
    Warehouse branch;
    branch.id = 7;
    branch.shopId = 2;
    branch.name = u"Plateau"_s;
    branch.toObjectBox(*objects);

    // The shop is made current before its member is loaded; the other way round, the change of
    // shop would drop the member again.
    shops.setCurrentShop(shopWithId(2));
    QCoro::waitFor(data->loadWarehouses(2));
    QCoro::waitFor(shops.loadAdmin(2));
    ASSERT_EQ(shops.currentAdministrator().id, 13);
    ASSERT_EQ(stock.chosenBranches().size(), 1);
    EXPECT_EQ(stock.chosenBranches().first().id, 7);
    QCoro::waitFor(shops.loadAdmin(2));
    EXPECT_EQ(stock.chosenBranches().size(), 1) << "a branch chosen already is not added twice";

    Shop same = shopWithId(2);
    same.title = u"Renamed"_s;
    // A new object with another title but the same id counts as the same shop, so the member is
    // kept.
    shops.setCurrentShop(same);
    EXPECT_EQ(shops.currentAdministrator().id, 13) << "the same shop keeps its member";
    // No loadAdmin follows, so the record must be blank by the change of shop alone, with its own
    // id and its shopId both 0.
    shops.setCurrentShop(shopWithId(3));
    EXPECT_EQ(shops.currentAdministrator().id, 0);
    EXPECT_EQ(shops.currentAdministrator().shopId, 0);
}

// A business page's opening pulls the staff and the branches and stores
// them: the member is found, and later signs in on this machine.
TEST_F(ShopControllerTest, openingABusinessStoresItsStaffForALocalSignIn)
{
    // The shop must be in the store for the sign-in at the end: a member whose shop is not stored
    // leaves the current shop as it is.
    putShop(2, u"Boutique"_s);
    User me(5, u"Ama"_s);
    auth.setUser(me);
    server.on("GET", u"/api/warehouses"_s,
        FakeReply::json(R"({"data":[{"id":7,"shop_id":2,"name":"Plateau","code":"P1"}]})"));
    server.on("GET", u"/api/administrators"_s, FakeReply::json(R"({"data":[
        {"id":12,"shop_id":2,"user_id":5,"username":"ama","password":"pw","warehouse_id":7,
         "user_roles_names":["shop_admin"]}]})"));
    shops.setCurrentShop(shopWithId(2));
    QCoro::waitFor(shops.loadShopInfo(2));
    EXPECT_EQ(shops.currentAdministrator().id, 12);
    // The branches may land after loadShopInfo has finished, so the test waits for them instead of
    // checking at once.
    WAIT_FOR(data->warehouses().size() == 1);

    // Moving away from shop 2 clears the current shop and member, so what is found after the
    // sign-in was brought back by it.
    shops.setCurrentShop(shopWithId(0));
    const auto member = QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"pw"_s));
    ASSERT_TRUE(member);
    EXPECT_EQ(shops.currentShopId(), 2);
    EXPECT_EQ(shops.currentAdministrator().id, 12);
}

// A failed request for the new shops, or for the service shop, is asked
// again; an answer is kept (the service shop also across a restart).
TEST_F(ShopControllerTest, FailedListsAreAskedAgainAndTheServiceShopIsKept)
{
    KvContainer *box = store->open(u"shops"_s);
    // The container is handed over before the requests, so that the service shop fetched below is
    // written where the second controller looks for it.
    shops.restoreShops(box);
    // Replies in order: a failure, then the list.
    server.on("GET", u"/api/v1/shops"_s, FakeReply::error(500));
    server.on("GET", u"/api/v1/shops"_s,
        FakeReply::json(
            R"({"data":[],"meta":{"to":0,"per_page":20,"current_page":1,"total":0,"last_page":1}})"));
    // The call returns true even though the server failed. Whether the list really came is told by
    // newShopsLoaded.
    EXPECT_TRUE(QCoro::waitFor(shops.getNewShopsFromServer()));
    EXPECT_FALSE(shops.newShopsLoaded());
    EXPECT_TRUE(QCoro::waitFor(shops.getNewShopsFromServer()));
    EXPECT_TRUE(shops.newShopsLoaded());
    EXPECT_TRUE(QCoro::waitFor(shops.getNewShopsFromServer()));
    // Three calls but two requests: the failure, and the answer that was kept. An empty list is an
    // answer as well, so the third call asks nothing.
    EXPECT_EQ(count(u"/api/v1/shops"_s), 2);

    server.on("GET", u"/api/v1/shops/1"_s, FakeReply::json(R"({"id":1,"title":"Support"})"));
    ASSERT_TRUE(QCoro::waitFor(shops.getQuorvel()));
    // A second controller over the same container stands for a restart. It makes no request in
    // this test, so the title can come from the container alone.
    ShopController again { shopUses(nullptr, &auth) };
    again.restoreShops(box);
    EXPECT_EQ(again.supportShop().title, u"Support"_s);
}

// The shop search pages on into the known shops: a known shop is replaced
// where it stands and stays new, a failed page is asked again, and nothing
// is asked past the last page until a restart.
TEST_F(ShopControllerTest, TheShopSearchPagesIntoTheKnownShops)
{
    Shop fresh = shopWithId(4);
    // The reply below does not mention this mark, so finding it set afterwards shows that it was
    // carried over from the held copy.
    fresh.isNew = true;
    fresh.title = u"Old"_s;
    shops.addShops({ fresh });
    server.on("GET", u"/api/v1/shops"_s, FakeReply::error(500));
    server.on("GET", u"/api/v1/shops"_s, FakeReply::json(R"({"data":[{"id":4,"title":"Renamed"},{"id":6}],
        "meta":{"current_page":1,"per_page":20,"page":2,"to":0}})"));
    // The first call meets the error and leaves the known shops as they were; the second receives
    // the list.
    QCoro::waitFor(shops.searchShopsFromServer());
    EXPECT_EQ(shops.knownShops().size(), 1);
    QCoro::waitFor(shops.searchShopsFromServer());
    ASSERT_EQ(shops.knownShops().size(), 2);
    EXPECT_EQ(shops.knownShops().at(0).title, u"Renamed");
    EXPECT_TRUE(shops.knownShops().at(0).isNew);
    EXPECT_EQ(shops.knownShops().at(1).id, 6);
    // Other requests of the controller may come after it: the search's own.
    FakeRequest search;
    // Keeps the last matching request, which is the second call's. It still asks for page 1,
    // because the failed call did not move the paging on.
    for (const FakeRequest &r : server.requests())
        if (r.path == u"/api/v1/shops")
            search = r;
    EXPECT_EQ(search.queryValue(u"api"_s), u"true");
    EXPECT_EQ(search.queryValue(u"page"_s), u"1");
    EXPECT_EQ(shops.knownShopsModel()->rowCount(), 2);

    // The search counts as finished after the one good answer, so this call sends nothing. Passing
    // true starts over and brings the third request.
    QCoro::waitFor(shops.searchShopsFromServer());
    EXPECT_EQ(count(u"/api/v1/shops"_s), 2);
    QCoro::waitFor(shops.searchShopsFromServer(true));
    EXPECT_EQ(count(u"/api/v1/shops"_s), 3);
}

} // namespace
