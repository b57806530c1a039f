#include "services/ApiTestSupport.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/ShopController.h"
#include "database/objectbox/StaffStore.h"
#include "database/objectbox/StaffTestStore.h"
#include "models/Shop.h"
#include "models/User.h"
#include "models/Warehouse.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The data hub and the shop controller over a fresh object store, with a
// session beside them.
class ShopControllerTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        objects = openStaffTestStore(filePath(u"quorvel.db"_s));
        auth.onInit();
        data = std::make_unique<DataController>(objects, &shops, &auth);
        shops.setDataController(data.get());
    }
    void putShop(qint64 id, const QString &title)
    {
        objectbox::Shop e;
        e.uid = QString::number(id);
        e.title = title;
        objects->box<objectbox::Shop>().put(e);
    }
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
    static Shop shopWithId(qint64 id)
    {
        Shop s;
        s.id = id;
        return s;
    }

    std::shared_ptr<objectstore::Store> objects;
    // Wired as start-up wires them; none is reached through instance().
    AuthController auth { AuthController::Dependencies { .shopController = &shops } };
    ShopController shops { nullptr, &auth };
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
    a.user = User(5, u"Ama Owusu"_s);
    Warehouse branch;
    branch.id = 7;
    branch.shopId = 2;
    branch.name = u"Plateau"_s;
    a.warehouse = branch;
    a.toObjectBox(*objects);

    ASSERT_TRUE(QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"pw"_s)));
    const Administrator &current = shops.currentAdministrator();
    EXPECT_EQ(current.getTitle(), u"Ama Owusu");
    ASSERT_TRUE(current.warehouse);
    EXPECT_EQ(current.warehouse->name, u"Plateau");
    EXPECT_EQ(current.warehouseId, 7);
}

TEST_F(ShopControllerTest, LocalSignInMakesTheMembersStoredShopCurrent)
{
    putShop(2, u"Boutique"_s);
    putMember(12, 2, 5, u"ama"_s, u"pw"_s);
    QSignalSpy shopChanges(&shops, &ShopController::changed);

    const auto member = QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"pw"_s));
    ASSERT_TRUE(member);
    EXPECT_EQ(member->id, 12);
    EXPECT_EQ(member->userId, 5);
    EXPECT_EQ(member->password, u"");
    EXPECT_EQ(shops.currentShop().id, 2);
    EXPECT_EQ(shops.currentShop().title, u"Boutique");
    EXPECT_EQ(shops.currentAdministrator().id, 12);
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
    putMember(13, 2, 6, u"kofi"_s, QString());
    QSignalSpy shopChanges(&shops, &ShopController::changed);
    for (const auto &[name, password] : { std::pair { u"ama"_s, u"wrong"_s }, std::pair { u"AMA"_s, u"pw"_s },
             std::pair { u"ama"_s, QString() }, std::pair { u"kofi"_s, QString() } }) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(QCoro::waitFor(data->loginUsingLocal(name, password)));
    }
    EXPECT_TRUE(data->administrators().isEmpty());
    EXPECT_EQ(shops.currentShop().id, 0);
    EXPECT_TRUE(shopChanges.isEmpty());
}

TEST_F(ShopControllerTest, BranchesOfOneShopReplaceThoseOfOthers)
{
    for (const auto &[uid, shopId, name] : { std::tuple { u"7"_s, 2, u"Main"_s },
             std::tuple { u"9"_s, 2, u"Port"_s }, std::tuple { u"8"_s, 3, u"Other"_s } }) {
        objectbox::Warehouse w;
        w.uid = uid;
        w.shopId = shopId;
        w.name = name;
        objects->box<objectbox::Warehouse>().put(w);
    }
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
    putMember(12, 2, 6, u"kofi"_s, u"pw"_s);
    putMember(13, 2, 5, u"ama"_s, u"pw"_s);
    putMember(14, 3, 6, u"kofi"_s, u"pw"_s);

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
    server.on("GET", u"/api/v1/shops/3"_s, FakeReply::json(R"({"id":3,"title":"Fresh","currency_code":"XAF",
        "today_sales":7,"week_sales":8,"month_sales":9,"year_sales":10,"year_expenses":11})"));
    ShopController::ShopQuery query;
    query.refresh = true;
    query.today = true;
    query.week = true;
    query.dateStart = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2));
    query.dateEnd = QDateTime(QDate(2024, 3, 6), QTime(0, 0));
    query.orderStatus = u"3"_s;
    query.customerId = u"12"_s;
    const auto fetched = QCoro::waitFor(shops.getShop(u"3"_s, query));
    ASSERT_TRUE(fetched);

    // The session registers the device beside it: look for the shop's request.
    FakeRequest sent;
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
    EXPECT_FALSE(sent.query.hasQueryItem(u"sell_id"_s));

    const Shop &current = shops.currentShop();
    EXPECT_EQ(current.title, u"Fresh"_s);
    EXPECT_DOUBLE_EQ(current.todaySales, 7);
    EXPECT_DOUBLE_EQ(current.weekSales, 8);
    EXPECT_DOUBLE_EQ(current.monthSales, 103) << "month not asked: the held figure stays";
    EXPECT_DOUBLE_EQ(current.yearSales, 104);
    EXPECT_DOUBLE_EQ(current.yearExpenses, 105);
    EXPECT_TRUE(objectbox::getShop(*objects, u"3"_s).has_value()) << "the fetched shop is stored";
    ASSERT_FALSE(shops.knownShops().isEmpty());
    EXPECT_EQ(shops.knownShops().first().title, u"Fresh"_s);
    EXPECT_FALSE(shops.shopLoading());
}

TEST_F(ShopFetchTest, aRefusedOrAbsentShopChangesNothingAndNoIdMakesABlankShop)
{
    shops.setCurrentShop(figures(3, 100));
    server.on("GET", u"/api/v1/shops/3"_s, FakeReply::error(404, u"No such shop"_s));
    ShopController::ShopQuery refresh;
    refresh.refresh = true;
    EXPECT_FALSE(QCoro::waitFor(shops.getShop(u"3"_s, refresh)));
    EXPECT_EQ(shops.currentShop().title, u"Held"_s);
    EXPECT_FALSE(shops.shopLoading());

    User me(5, u"Ama"_s);
    me.phone = u"677000001"_s;
    me.email = u"ama@example.test"_s;
    auth.setUser(me);
    for (const QString &id : { QString(), u"0"_s, u"-4"_s }) {
        SCOPED_TRACE(id.toStdString());
        shops.setCurrentShop(figures(3, 100));
        const auto blank = QCoro::waitFor(shops.getShop(id));
        ASSERT_TRUE(blank);
        EXPECT_EQ(shops.currentShopId(), 0);
        EXPECT_EQ(shops.currentShop().phone, u"677000001"_s);
        EXPECT_EQ(shops.currentShop().email, u"ama@example.test"_s);
    }
    EXPECT_EQ(count(u"/api/v1/shops/3"_s), 1);
}

} // namespace
