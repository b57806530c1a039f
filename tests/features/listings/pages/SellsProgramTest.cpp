// The market listings through the running program: the start-up, the
// router, the real controllers and the window, against the fake server.

#include "app/ProgramServiceList.h"
#include "app/StartUp.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "core/json/Json.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/collections/controllers/CollectionController.h"
#include "features/listings/controllers/SellController.h"
#include "features/listings/pages/LandingState.h"
#include "features/listings/pages/ListingClock.h"
#include "features/listings/pages/SellsPageModel.h"
#include "features/search/controllers/FilterController.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Variant.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "models/shop/Promotion.h"
#include "models/staff/Administrator.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ProgramOptions.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Router.h"
#include "widgets/tiles/WishListPicker.h"

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A listing row as the server sends it.
QByteArray sellRow(int id, const char *title, int price = 1000, int shop = 5, const char *type = "product")
{
    // QString::arg() fills the lowest place marker left, so the calls below must stay in the order
    // id, price, shop; the last call fills %4 and %5 together. sellRow(1, "Cake") gives id,
    // type_id and the sellable's id 1, price 1000 and shop 5 at both levels. The title goes in
    // unescaped, so it must hold no quote or backslash.
    return u"{\"id\":%1,\"type\":\"%4\",\"type_id\":%1,\"shop_id\":%3,\"price\":%2,"
           "\"sellable\":{\"id\":%1,\"title\":\"%5\",\"price\":%2,\"shop_id\":%3}}"_s.arg(id)
               .arg(price)
               .arg(shop)
               .arg(QString::fromLatin1(type), QString::fromLatin1(title))
               .toUtf8();
}

// `to` steers the paging in these tests: with 0 the lists treat the page as the last one, and a
// test that needs a next page passes a number above 0. `total` is what the count line shows, and
// `extra` must itself be a JSON value, such as {"search":{"id":42}}.
QByteArray page(
    const QList<QByteArray> &rows, int currentPage, int to, int total = 0, const QByteArray &extra = {})
{
    QByteArray body = "{\"data\":[";
    for (qsizetype i = 0; i < rows.size(); ++i)
        body += (i ? "," : "") + rows.at(i);
    // The "]" closes the data array, but the outer brace stays open until the return, so that
    // `extra` can still be added as a sibling of "meta".
    body += u"],\"meta\":{\"current_page\":%1,\"to\":%2,\"total\":%3,\"per_page\":20}"_s.arg(currentPage)
                .arg(to)
                .arg(total)
                .toUtf8();
    if (!extra.isEmpty())
        body += ",\"extra\":" + extra;
    return body + "}";
}

// Keeps the order of the list, so a comparison with { 3, 4 } checks the order of the listings as
// well as which ones are there.
QList<qint64> idsOf(const QList<Sell> &sells)
{
    QList<qint64> out;
    for (const Sell &s : sells)
        out.append(s.id);
    return out;
}

// Runs the whole program against a fake server. SetUp() only registers replies; start() is left to
// the test, so that a test can first fill the store, install a clock or add replies that the
// start-up itself may need. After startUp.reset() a second start() plays the part of a restart on
// the same directory.
class SellsProgramTest : public TempDir
{
protected:
    // The style has to be chosen before start() loads any QML that uses Qt Quick Controls. The two
    // categories, 5 "Shoes" and 7 "Cakes", are the ones the tests look for later as chips, rows
    // and tiles, so their ids and names cannot change alone.
    void SetUp() override
    {
        TempDir::SetUp();
        QQuickStyle::setStyle(u"Material"_s);
        // A fatal failure in SetUp() makes GoogleTest skip the test's body, so no test starts the
        // program against a server that does not listen.
        ASSERT_TRUE(server.isListening());
        server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
        server.on("GET", u"/api/types"_s,
            FakeReply::json(
                R"({"data":[{"id":5,"name":"Shoes","sells_count":3},{"id":7,"name":"Cakes","sells_count":0}],"meta":{"current_page":1,"to":2,"per_page":500}})"));
    }
    // The order matters. An installed clock is a local of the test's body and is already gone
    // here, so it is taken out before the program is torn down. The program goes next, while its
    // directory still exists, and the directory's own clean-up comes last.
    void TearDown() override
    {
        ListingClock::install(nullptr);
        startUp.reset();
        TempDir::TearDown();
    }

    // The default size is a phone's; tests that need the tablet or desktop layout resize the
    // window later. A failed ASSERT in here leaves start() but not the test that called it.
    void start(int width = 390, int height = 844)
    {
        // The assignment would build the new program before destroying the one held, so a test
        // that restarts calls startUp.reset() first. Otherwise two programs would have the same
        // directory open for a moment.
        startUp = std::make_unique<StartUp>(programOptions(path(), server));
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        // The window belongs to the engine, so this pointer and `market` are good only until
        // startUp.reset(). Each start() looks both up again.
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->show();
        window->setWidth(width);
        window->setHeight(height);
        market = SellController::instance();
        ASSERT_NE(market, nullptr);
        // What the last run stored has been read back once restoring() ends. Tests that compare
        // the market with the store can therefore do so straight after start().
        WAIT_FOR(!market->restoring());
        settle();
    }
    // Signs in by setting the controllers' state, without going through the sign-in pages. User 12
    // is also the owner of the wish list in the picker test and the user of workInShop5()'s staff
    // record; a different id here would break those links. Tests call it after start(), and again
    // after a restart.
    void signIn()
    {
        AuthController *auth = AuthController::instance();
        User user;
        user.id = 12;
        user.name = u"Ama"_s;
        auth->setUser(user);
        Token token;
        token.accessToken = u"token"_s;
        auth->setToken(token);
        auth->setLogged(true);
    }

    // The signed-in user 12 made staff of shop 5, the current shop, with
    // those roles.
    static void workInShop5(const QStringList &roles)
    {
        // The staff record ties user 12 to shop 5 and is both added to the hub and made the
        // current administrator. `roles` may be empty, as in the offline test, which gives a staff
        // member without any role.
        Shop shop;
        shop.id = 5;
        ShopController::instance()->setCurrentShop(shop);
        Administrator staff;
        staff.id = 8;
        staff.shopId = 5;
        staff.userId = 12;
        staff.userRolesNames = roles;
        DataController::instance()->addAdministrator(staff);
        ShopController::instance()->setCurrentAdministrator(staff);
    }

    // Looks among shown items, so nullptr stands for "not on screen". Tests use it both ways: they
    // wait for an item to appear, or expect nullptr once it should have gone.
    QQuickItem *find(const QString &name) const { return shownItem(window, name); }
    // The model is a child of the page shown now. After a navigation it has to be fetched again,
    // as the pointer goes with its page; with no listings page on screen the result is nullptr.
    SellsPageModel *pageModel() const
    {
        QQuickItem *p = find(u"sellsPage"_s);
        return p ? p->findChild<SellsPageModel *>() : nullptr;
    }
    // The deferred deletions and queued calls run, and the window draws what
    // they changed.
    void settle() const { ASSERT_TRUE(nextFrame(window)); }
    // Matches the path exactly, so /api/v1/sells does not take in longer paths under it. The
    // requests keep the server's order, which is why tests read constLast() as the newest one. The
    // list is a copy and does not grow with later requests.
    QList<FakeRequest> gets(const QString &path) const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.method == "GET" && r.path == path)
                out.append(r);
        return out;
    }
    // The market's category loads (the listings page asks its own without counts).
    QList<FakeRequest> typesAsked() const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : gets(u"/api/types"_s))
            if (r.query.hasQueryItem(u"with_counts"_s) && !r.query.hasQueryItem(u"section"_s))
                out.append(r);
        return out;
    }
    Router *router() const { return startUp->router(); }

    // Declared before startUp, so the server is destroyed after the program that talks to it, even
    // if TearDown() did not run to its end.
    FakeServer server;
    std::unique_ptr<StartUp> startUp;
    QQuickWindow *window = nullptr;
    SellController *market = nullptr;
};

// The first half checks what a start shows from the store alone, the second that a style chosen in
// the market reaches the open listings page and is stored. The four styles each have their own
// item to wait for: list, swipe, grid and list-tile.
TEST_F(SellsProgramTest, TheStoredMarketFillsTheWishListPickerBeforeAnyRequestAndTheStyleSurvivesARestart)
{
    {
        // The inner block closes this store before start() opens the same directory. The flush is
        // asserted because a write that never reached the disk would look like a failure of the
        // program to restore it.
        KvStore store(path());
        KvContainer *sells = store.open(u"sells"_s);
        sells->write(u"sells"_s, "[" + sellRow(1, "Cake") + "," + sellRow(2, "Bread") + "]");
        // Values are kept as JSON, so the string carries its own quotes.
        sells->write(u"view_style_sell"_s, "\"list\"");
        ASSERT_TRUE(store.flush());
    }
    start();
    EXPECT_EQ(idsOf(market->sells()), (QList<qint64> { 1, 2 }));
    // The picker is made without a QML engine, so the test does the engine's part: it hands over
    // the services first and then calls classBegin(). Nothing waits in between, so the items must
    // be there as soon as classBegin() returns.
    WishListPicker picker;
    ProgramServices::handTo(&picker, programServices());
    picker.classBegin();
    ASSERT_EQ(picker.firstItems().size(), 2);
    EXPECT_EQ(picker.firstItems().constFirst().title, u"Cake"_s);
    EXPECT_TRUE(gets(u"/api/v1/sells"_s).isEmpty()) << "the picker's market tab was filled from the store";
    EXPECT_EQ(market->viewStyle(), u"list"_s);

    // The style switch changes every listing list at once.
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(3, "Shoe") }, 1, 1, 1)));
    router()->to(u"/categories/7"_s);
    WAIT_FOR(find(u"sellsListingList"_s) != nullptr);
    market->chooseStyle(u"swipe"_s);
    EXPECT_TRUE(market->swipeView());
    WAIT_FOR(find(u"sellsSwipeView"_s) != nullptr);
    market->chooseStyle(u"grid"_s);
    EXPECT_FALSE(market->swipeView());
    WAIT_FOR(find(u"sellsListingGrid"_s) != nullptr);
    market->chooseStyle(u"list-tile"_s);
    WAIT_FOR(find(u"sellsListingTiles"_s) != nullptr);

    // The program is taken down and started on the same directory, with no style written by the
    // test this time. "list-tile" can come only from what chooseStyle() stored, since the value
    // put there at the beginning was "list".
    startUp.reset();
    start();
    EXPECT_EQ(market->viewStyle(), u"list-tile"_s);
    EXPECT_FALSE(market->swipeView());
}

// A wish list's picker offers the market's products under "Market": the
// feed's product listings kept from the last run, before any request.
TEST_F(SellsProgramTest, TheStoredMarketFillsTheMarketTabOfAWishListsPicker)
{
    {
        KvStore store(path());
        KvContainer *sells = store.open(u"sells"_s);
        // The middle row is of type "collection", the odd one out: the picker must offer Cake and
        // Bread but not Box.
        sells->write(u"sells"_s,
            "[" + sellRow(1, "Cake") + "," + sellRow(2, "Box", 900, 5, "collection") + ","
                + sellRow(3, "Bread") + "]");
        ASSERT_TRUE(store.flush());
    }
    server.on(
        "GET", u"/api/v1/collections/41"_s, FakeReply::json(R"({"id":41,"title":"Birthday","user_id":12})"));
    start();
    signIn();
    // The wish list belongs to user 12, who is signed in, and is known to the controller before
    // its page opens. The server's reply for /collections/41 names the same owner, so the page
    // finds the same list from either source.
    Collection wishes;
    wishes.id = 41;
    wishes.userId = 12;
    wishes.title = u"Birthday"_s;
    CollectionController::instance()->addCollection(wishes);
    router()->to(u"/collections/41"_s);
    WAIT_FOR(find(u"collectionPickerButton"_s) != nullptr);
    QMetaObject::invokeMethod(find(u"collectionPickerButton"_s), "clicked");
    WAIT_EQ(
        shownTextsUnder(find(u"pickerList"_s), u"pickerProduct"_s), (QStringList { u"Bread"_s, u"Cake"_s }));
    EXPECT_TRUE(gets(u"/api/v1/sells"_s).isEmpty()) << "the market tab was filled from the store";
}

// A shop's listings page shows a strip of offers for each current promotion
// of the shop: ten of the promotion's offers asked once, "See all" opening
// the promotion's page; a promotion without offers takes no space.
TEST_F(SellsProgramTest, AShopsListingsShowAStripOfOffersPerCurrentPromotion)
{
    // Other parts of the program may ask for promotions too, so anything but shop 3's request
    // without "flash" gets an empty list. That keeps Summer and Winter to the one place the test
    // looks at.
    server.handle("GET", u"/api/promotions"_s, [](const FakeRequest &r) {
        if (r.queryValue(u"shop_id"_s) != u"3"_s || r.query.hasQueryItem(u"flash"_s))
            return FakeReply::json(R"({"data":[]})");
        return FakeReply::json(
            R"({"data":[{"id":7,"name":"Summer","shop_id":3},{"id":8,"name":"Winter","shop_id":3}]})");
    });
    // One path serves three cases, told apart by promotion_id: 7 has one offer, 8 has none, and a
    // request without either is the page's own list. Summer's reply is held back by 500 ms so that
    // the placeholder tiles stay long enough to be seen.
    server.handle("GET", u"/api/v1/sells"_s, [](const FakeRequest &r) {
        const QString promotion = r.queryValue(u"promotion_id"_s);
        if (promotion == u"7"_s)
            return FakeReply::json(page({ sellRow(8, "Tart", 1200, 3) }, 1, 0, 1)).delayed(500);
        if (promotion == u"8"_s)
            return FakeReply::json(page({}, 1, 0, 0));
        return FakeReply::json(page({ sellRow(3, "Shoe", 1000, 3) }, 1, 0, 1));
    });
    start();
    signIn();
    market->chooseStyle(u"grid"_s);
    router()->to(u"/shops/3/products"_s);
    // While the offers come, tiles stand in for them, which take no press
    // (a press did nothing, and a screen reader read out "....").
    WAIT_FOR(find(u"promotionSellsPlaceholder"_s) != nullptr);
    const QList<QQuickItem *> standIns
        = shownItemsUnder(find(u"promotionSellsPlaceholder"_s), u"tileWidget"_s);
    EXPECT_FALSE(standIns.isEmpty());
    for (const QQuickItem *tile : standIns)
        EXPECT_FALSE(tile->isEnabled());
    WAIT_FOR(find(u"promotionSellsStrip"_s) != nullptr);

    // Takes the first request that names shop 3. If there was none, the empty request returned
    // instead fails the checks below with the name of each key it lacks.
    const FakeRequest promotions = [&] {
        for (const FakeRequest &r : gets(u"/api/promotions"_s))
            if (r.queryValue(u"shop_id"_s) == u"3"_s)
                return r;
        return FakeRequest {};
    }();
    for (const char *key : { "simple", "current", "active", "has_children" })
        EXPECT_EQ(promotions.queryValue(QString::fromLatin1(key)), u"1"_s) << key;
    EXPECT_EQ(promotions.queryValue(u"per_page"_s), u"2"_s);

    QList<FakeRequest> offers;
    // The wait assigns the list it polls, so `offers` holds the very two requests that ended it,
    // one for each promotion.
    WAIT_FOR((offers =
                     [&] {
                         QList<FakeRequest> out;
                         for (const FakeRequest &r : gets(u"/api/v1/sells"_s))
                             if (r.query.hasQueryItem(u"promotion_id"_s))
                                 out.append(r);
                         return out;
                     }())
                 .size()
        == 2);
    // The two strips may ask in either order, so Summer's request is picked by its promotion id
    // and not by its place.
    const FakeRequest summer = offers.constFirst().queryValue(u"promotion_id"_s) == u"7"_s
        ? offers.constFirst()
        : offers.constLast();
    QString failures;
    // "type" must be sent with an empty value, so presence is tested apart from the value; a
    // comparison alone could take a missing key for an empty one. Mismatches are gathered so that
    // one run reports them all.
    for (const auto &[key, value] : std::initializer_list<std::pair<const char *, const char *>> {
             { "shop", "3" }, { "shop_id", "3" }, { "type", "" }, { "promotion_id", "7" },
             { "per_page", "10" }, { "page", "1" }, { "order_by", "id" }, { "direction", "DESC" } })
        if (!summer.query.hasQueryItem(QString::fromLatin1(key))
            || summer.queryValue(QString::fromLatin1(key)) != QString::fromLatin1(value))
            failures += u"%1 is \"%2\"\n"_s.arg(
                QString::fromLatin1(key), summer.queryValue(QString::fromLatin1(key)));
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();

    // The route's shop, though not the current one, is the listings' shop.
    EXPECT_EQ(pageModel()->pageShopId(), 3);

    // Summer shows its offer; Winter, without offers, takes no space.
    ASSERT_EQ(pageModel()->promotions().size(), 2);
    // The model holds two promotions while one preview may stay on screen. Waiting for a count of
    // 1 is not enough, as that preview could still be showing its placeholder, so the wait also
    // asks that its loading has ended.
    const auto shownPreviews = [&] {
        QQuickItem *column = find(u"sellsPromotionPreviews"_s);
        return column ? shownItemsUnder(column, u"promotionSellsPreview"_s) : QList<QQuickItem *> {};
    };
    WAIT_FOR(shownPreviews().size() == 1 && !shownPreviews().constFirst()->property("loading").toBool());
    EXPECT_GT(shownPreviews().constFirst()->height(), 0);
    QQuickItem *strip = find(u"promotionSellsStrip"_s);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->property("title").toString(), u"Summer"_s);
    QQuickItem *seeAll = shownItemUnder(strip, u"horizontalListAction"_s);
    ASSERT_NE(seeAll, nullptr);
    EXPECT_EQ(seeAll->property("text").toString(), u"See all"_s);
    // "See all" in the pink accent, the promotion's name in the strip's own colour.
    QQuickItem *label = seeAll->property("contentItem").value<QQuickItem *>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("color").value<QColor>(), QColor(u"#FF4081"_s));
    QQuickItem *title = shownItemUnder(strip, u"horizontalListTitle"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("color").value<QColor>(), QColor(u"black"_s));
    QMetaObject::invokeMethod(seeAll, "clicked");
    WAIT_EQ(router()->location(), u"/promotions/7"_s);
}

// A shop's listings on its business route carry the shop's side menu, opened
// from the title bar's leading button; on the shop's public route the bar
// leads back and there is no menu.
TEST_F(SellsProgramTest, TheBusinessListingsOpenTheShopsMenuAndThePublicOnesHaveNone)
{
    // Both halves open the shop's page over /market, so that there is a page for the back button
    // to lead to. The business route must show menu and back button together, the public route the
    // back button alone.
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(3, "Shoe") }, 1, 0, 1)));
    start();
    signIn();
    workInShop5({ u"shop_admin"_s });
    router()->to(u"/market"_s);
    router()->to(u"/businesses/5/products"_s);
    // The button and the drawer are checked together because the click below needs both. The first
    // half of the condition also keeps the second from reading a property of a page that is not
    // shown yet.
    WAIT_FOR(find(u"sellsMenu"_s) && find(u"sellsPage"_s)->property("shopDrawer").value<QObject *>());
    // Beside the menu, as on every page, its way back.
    EXPECT_NE(find(u"sellsBack"_s), nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(find(u"sellsMenu"_s), "clicked"));
    WAIT_FOR(find(u"sellsPage"_s)->property("shopDrawer").value<QObject *>()->property("opened").toBool());
    WAIT_FOR(find(u"drawerShopTitle"_s) != nullptr);

    router()->offAll(u"/market"_s);
    router()->to(u"/shops/5/products"_s);
    WAIT_FOR(find(u"sellsPage"_s) && find(u"sellsBack"_s));
    // An absence cannot be waited for. The page gets one more frame, in which a menu button could
    // still appear, before the test expects none.
    settle();
    EXPECT_EQ(find(u"sellsMenu"_s), nullptr);
    EXPECT_EQ(find(u"sellsPage"_s)->property("shopDrawer").value<QObject *>(), nullptr);
}

// The first reply holds listings 1 and 2 with `to` 2, so a next page exists; the second holds 2
// and 3 with `to` 0, so it is the last. In memory the two merge to 1, 2, 3, with "Rye bread"
// taking the place of "Bread" at index 1, while the store ends up with 2 and 3 alone.
TEST_F(SellsProgramTest, MarketPagesMergeByIdAndOnlyTheLastPageIsKept)
{
    start();
    server.on(
        "GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(1, "Cake"), sellRow(2, "Bread") }, 1, 2)));
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json(page({ sellRow(2, "Rye bread"), sellRow(3, "Tea") }, 2, 0)));
    market->loadSells(true);
    WAIT_EQ(idsOf(market->sells()), (QList<qint64> { 1, 2 }));
    market->loadSells(false);
    WAIT_EQ(idsOf(market->sells()), (QList<qint64> { 1, 2, 3 }));
    EXPECT_EQ(market->sells().at(1).getTitle(), u"Rye bread"_s);
    const QList<FakeRequest> asked = gets(u"/api/v1/sells"_s);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.at(1).queryValue(u"page"_s), u"2"_s);
    EXPECT_EQ(asked.at(1).queryValue(u"api"_s), u"true"_s);
    EXPECT_FALSE(asked.at(1).query.hasQueryItem(u"types"_s));

    KvContainer *box = startUp->store()->container(u"sells"_s);
    // The store may be written after the list has changed, and until then it can still hold the
    // first page, whose first id is 1. A first id of 2 shows that the second page has replaced it.
    WAIT_EQ(Json::parse(box->read(u"sells"_s)).at(0).value(u"id").toWhole(), 2);
    const Json kept = Json::parse(box->read(u"sells"_s));
    EXPECT_EQ(kept.at(0).value(u"id").toWhole(), 2);
    EXPECT_EQ(kept.at(1).value(u"id").toWhole(), 3);

    // The last page reached: nothing more is asked, not even from page 1.
    market->loadSells(true);
    settle();
    EXPECT_EQ(gets(u"/api/v1/sells"_s).size(), 2);
}

// Opens one route after another in the same running program and checks the query each page sends,
// then does the same with two page models set up by hand.
TEST_F(SellsProgramTest, EachKindOfListingsPageSendsItsQuery)
{
    start();
    signIn();
    Shop shop;
    shop.id = 5;
    shop.title = u"Bakery"_s;
    ShopController::instance()->setCurrentShop(shop);
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(3, "Shoe") }, 1, 0, 1)));

    // A value in `sent` that starts with "*" is compared by its ending, any other as a whole. Keys
    // in `absent` must not be in the query at all, not even empty.
    struct Case
    {
        const char *route;
        std::vector<std::pair<const char *, const char *>> sent;
        std::vector<const char *> absent;
    };
    const Case cases[] = {
        // The route's category is sent last (and once more first when the market knows it).
        { "/categories/7",
            { { "types", "*7]" }, { "term", "" }, { "type", "" }, { "page", "1" }, { "my", "false" } },
            { "shop" } },
        { "/shops/5/products", { { "shop", "5" }, { "shop_id", "5" }, { "my", "false" } }, { "types" } },
        { "/myproducts", { { "my", "true" } }, { "shop" } },
        // A shop's own listings are the shop's, not the user's.
        { "/businesses/5/myproducts", { { "shop", "5" }, { "my", "false" } }, {} },
    };
    QString failures;
    for (const Case &c : cases) {
        // Requests pile up over the cases, so each case looks only at those past this count.
        // Without it, the previous page's request could satisfy or spoil the next case.
        const qsizetype before = gets(u"/api/v1/sells"_s).size();
        router()->to(QString::fromLatin1(c.route));
        if (!waits::until([&] { return gets(u"/api/v1/sells"_s).size() > before; }, 5000)) {
            failures += QString::fromLatin1(c.route) + u": nothing asked\n"_s;
            continue;
        }
        // What the page sent, among the requests since it opened: the page
        // before it may still have one of its own on the way.
        const auto misses = [&c](const FakeRequest &asked) {
            QString missed;
            for (const auto &[key, value] : c.sent) {
                const QString got = asked.queryValue(QString::fromLatin1(key));
                const QString want = QString::fromLatin1(value);
                // For "*7]" the value must end with "7]", so both "[7]" and "[7,7]" pass: the
                // category may be listed once or twice, as long as the route's own comes last.
                const bool same = want.startsWith(u'*') ? got.endsWith(want.mid(1)) : got == want;
                if (!same || !asked.query.hasQueryItem(QString::fromLatin1(key)))
                    missed += u"%1: %2 is \"%3\"\n"_s.arg(
                        QString::fromLatin1(c.route), QString::fromLatin1(key), got);
            }
            for (const char *key : c.absent)
                if (asked.query.hasQueryItem(QString::fromLatin1(key)))
                    missed += u"%1: %2 sent\n"_s.arg(QString::fromLatin1(c.route), QString::fromLatin1(key));
            return missed;
        };
        const auto since = [&] { return gets(u"/api/v1/sells"_s).mid(before); };
        const auto sent = [&] {
            const QList<FakeRequest> asked = since();
            // One request that meets the whole case is enough. When none does within the wait, the
            // differences of the newest one are reported.
            return std::any_of(
                asked.cbegin(), asked.cend(), [&](const FakeRequest &r) { return misses(r).isEmpty(); });
        };
        // The page may first ask without its route's category, then with it.
        if (!waits::until(sent, 5000))
            failures += misses(since().constLast());
        settle();
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();

    // A staff member's and a promotion's listings, as their pages set them.
    SellsPageModel staff(*programServices());
    Shop bakery = shop;
    // These models have no page around them, so the test sets the properties a page would set, and
    // then calls begin() and start() in that order. The properties come first because the query is
    // built from them.
    staff.setShop(bakery);
    staff.setHasShop(true);
    staff.setProperty("isChild", true);
    // Given as doubles, the way numbers come from QML. The query must still carry whole numbers:
    // 31.0 is expected as "[31]", not "[31.0]".
    staff.setProperty("administratorId", 31.0);
    staff.setProperty("administratorUserId", 44.0);
    staff.begin();
    staff.start();
    WAIT_FOR(gets(u"/api/v1/sells"_s).constLast().query.hasQueryItem(u"administrators"_s));
    EXPECT_EQ(gets(u"/api/v1/sells"_s).constLast().queryValue(u"administrators"_s), u"[31]"_s);
    EXPECT_EQ(gets(u"/api/v1/sells"_s).constLast().queryValue(u"users"_s), u"[44]"_s);
    EXPECT_EQ(gets(u"/api/v1/sells"_s).constLast().queryValue(u"shop_id"_s), u"5"_s);

    SellsPageModel promotion(*programServices());
    promotion.setProperty("promotionId", 9.0);
    promotion.begin();
    promotion.start();
    WAIT_FOR(gets(u"/api/v1/sells"_s).constLast().query.hasQueryItem(u"promotion_id"_s));
    EXPECT_EQ(gets(u"/api/v1/sells"_s).constLast().queryValue(u"promotion_id"_s), u"9"_s);
}

// Covers two ways a listings page holds back a request: a chip's reload waits for the clock, and a
// page whose last reply said `to` 0 asks for no more.
TEST_F(SellsProgramTest, ACategoryChipReloadsTwoSecondsLaterByTheInjectedClockAndLoadMoreStopsAtToZero)
{
    // Installed before start(), so the program runs on this clock from the beginning. Its time
    // moves only when the test calls advance(), which lets the two-second wait be checked to the
    // millisecond without waiting for real.
    ListingClock clock;
    ListingClock::install(&clock);
    start();
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json(page({ sellRow(3, "Shoe"), sellRow(4, "Boot") }, 1, 0, 2)));
    router()->to(u"/categories/7"_s);
    WAIT_EQ(gets(u"/api/v1/sells"_s).size(), 1);
    WAIT_FOR(find(u"categoryChip_5"_s) != nullptr);
    SellsPageModel *model = pageModel();
    ASSERT_NE(model, nullptr);
    WAIT_EQ(model->rowsModel()->count(), 2);

    QMetaObject::invokeMethod(find(u"categoryChip_5"_s), "clicked");
    // The chip shows as chosen at once; only the request is put off, as the one pending timer
    // shows.
    WAIT_FOR(model->isSelected(model->categories().constFirst()));
    EXPECT_EQ(clock.pending(), 1);
    // 1999 ms must bring no request and one more millisecond must bring it, so the delay is
    // exactly 2000 ms. settle() lets a request that came too early reach the server before the
    // count is read.
    clock.advance(1999);
    settle();
    EXPECT_EQ(gets(u"/api/v1/sells"_s).size(), 1) << "not before 2 seconds";
    clock.advance(1);
    WAIT_EQ(gets(u"/api/v1/sells"_s).size(), 2);
    const QString types = gets(u"/api/v1/sells"_s).constLast().queryValue(u"types"_s);
    // The chosen category 5 is sent along with the route's own, and the route's 7 stays last, as
    // in "[5,7]".
    EXPECT_TRUE(types.contains(u"5"_s) && types.endsWith(u",7]"_s)) << types.toStdString();

    // The reply said "to" 0: the end of the list asks nothing more.
    WAIT_FOR(!model->loading());
    // The wait above makes sure that no load is under way, so `to` 0 is what keeps this call from
    // asking.
    model->loadData(false);
    settle();
    EXPECT_EQ(gets(u"/api/v1/sells"_s).size(), 2);
}

// No listings reply is registered, so the three rows and the total of 3 have to be found locally.
TEST_F(SellsProgramTest, InOfflineModeTheStaffsOwnListingsComeFromTheStoreWithTheLocalCount)
{
    start();
    signIn();
    DataController *hub = DataController::instance();
    for (int id : { 61, 62, 63 }) {
        Sell s;
        s.id = id;
        s.type = u"product"_s;
        s.shopId = 5;
        s.price = 100 * id;
        hub->addSell(s);
    }
    // The listings are written to the database and then dropped from the hub's memory. Without the
    // reset, the page could show them from memory and the test would say nothing about the store.
    QCoro::waitFor(hub->writeSellsToDB());
    hub->sellList().reset();
    workInShop5({});
    hub->setMode(2);

    router()->to(u"/businesses/5/myproducts"_s);
    WAIT_FOR(pageModel() != nullptr);
    SellsPageModel *model = pageModel();
    WAIT_EQ(model->rowsModel()->count(), 3);
    EXPECT_EQ(model->meta().total, 3);
    EXPECT_TRUE(gets(u"/api/v1/sells"_s).isEmpty()) << "offline, the store answers";
    WAIT_FOR(find(u"sellsCount"_s) != nullptr);
    EXPECT_EQ(find(u"sellsCount"_s)->property("text").toString(), u"Total: 3/3"_s);
}

// "@count variants" on a small tile of a shop's product opens the product's
// variants page, not the product; a variant saved there joins the product's
// listing in the hub.
TEST_F(SellsProgramTest, ASmallTilesVariantCountOpensTheVariantsPage)
{
    start();
    signIn();
    workInShop5({ u"shop_admin"_s });
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(3, "Shoe") }, 1, 0, 1)));
    // The shop's own listing of the product, as its pages keep it.
    Product shoe;
    // The hub's listing has the same id and product as the row the server sends. The variant saved
    // further down has to end up in this listing, so it needs its product set from the start.
    shoe.id = 3;
    shoe.shopId = 5;
    Sell own;
    own.id = 3;
    own.type = u"product"_s;
    own.typeId = 3;
    own.shopId = 5;
    own.product = shoe;
    DataController::instance()->addSell(own);
    market->chooseStyle(u"grid"_s);
    router()->to(u"/categories/7"_s);
    QQuickItem *count = nullptr;
    WAIT_FOR((count = find(u"variantsCountTap"_s)) != nullptr);
    // Once the page has slid in, a press lands where it is drawn.
    const QObject *pages = window->findChild<QObject *>(u"pageStack"_s);
    WAIT_FOR(!pages || !pages->property("busy").toBool());
    ASSERT_TRUE(nextFrame(window));
    ASSERT_TRUE(nextFrame(window));
    count = find(u"variantsCountTap"_s);
    ASSERT_NE(count, nullptr);
    // A real mouse press is used here instead of invoking "clicked", because the point is which
    // item gets it: the small count area or the product's tile that it sits on.
    QTest::mouseClick(window, Qt::LeftButton, {},
        count->mapToScene(QPointF(count->width() / 2, count->height() / 2)).toPoint());
    WAIT_FOR(find(u"productVariantsPage"_s) != nullptr);
    EXPECT_EQ(router()->location(), u"/categories/7"_s) << "the product did not open";
    EXPECT_EQ(ProductController::instance()->product().id, 3);

    Variant size;
    size.id = 31;
    size.name = u"42"_s;
    size.shopId = 5;
    // The page's signal is raised as if a variant had been saved, with the variant wrapped in a
    // QVariant. No wait follows, so the hub must have taken it in by the time the call returns.
    QMetaObject::invokeMethod(
        find(u"productVariantsPage"_s), "changed", Q_ARG(QVariant, QVariant::fromValue(size)));
    const auto &offers = DataController::instance()->sellList().records();
    const auto listing
        = std::find_if(offers.cbegin(), offers.cend(), [](const Sell &s) { return s.id == 3; });
    ASSERT_NE(listing, offers.cend());
    ASSERT_TRUE(listing->product.has_value());
    ASSERT_EQ(listing->product->variants.size(), 1);
    EXPECT_EQ(listing->product->variants.constFirst().id, 31);
    // Its back arrow closes it over the listings.
    QMetaObject::invokeMethod(find(u"variantsBack"_s), "clicked");
    WAIT_FOR(find(u"productVariantsPage"_s) == nullptr);
    EXPECT_EQ(router()->location(), u"/categories/7"_s);
}

// The two replies are used in turn: the first for the section "new", the second for category 7.
// The second request must no longer carry the section, so what was chosen first does not leak into
// the next search.
TEST_F(SellsProgramTest, ASectionsSeeAllAndACategoryTileOpenTheListingSearchWithTheirResults)
{
    start();
    // The extra part names the stored search 14, which the controller must take over as its
    // current one.
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json(page({ sellRow(3, "Shoe") }, 1, 0, 1, R"({"search":{"id":14,"query":"new"}})")));
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(8, "Cake", 500, 5) }, 1, 0, 1)));
    // The strip's "See all" of the newest listings.
    router()->to(u"/sells/search?section=new"_s);
    WAIT_EQ(gets(u"/api/v1/sells"_s).size(), 1);
    EXPECT_EQ(gets(u"/api/v1/sells"_s).constLast().queryValue(u"section"_s), u"new"_s)
        << gets(u"/api/v1/sells"_s).constLast().query.toString().toStdString();
    FilterController *search = FilterController::instance();
    ASSERT_NE(search, nullptr);
    WAIT_EQ(idsOf(search->sells()), (QList<qint64> { 3 }));
    EXPECT_EQ(search->currentSearch().id, 14);
    WAIT_FOR(find(u"sellSearchField"_s) != nullptr);
    EXPECT_EQ(find(u"sellSearchField"_s)->property("placeholderText").toString(),
        u"Search for 'New Arrivals' products"_s);
    WAIT_FOR(market->showFilters());

    // A category tile: that category chosen, its listings asked.
    market->searchTypeFromServer(true);
    // The category has to be one the market knows, with its name, because the search field's text
    // is made from it: "Cakes" gives "Search for 'Cakes' products".
    WAIT_FOR(market->categories().size() >= 2);
    const auto known = std::find_if(market->categories().cbegin(), market->categories().cend(),
        [](const Category &c) { return c.id.value_or(0) == 7; });
    ASSERT_NE(known, market->categories().cend());
    // A copy, so that the value passed on does not hang on the market's list while the selection
    // changes.
    const Category cakes = *known;
    market->selectCategory(cakes);
    router()->to(u"/sells/search?categoryId=7"_s);
    WAIT_EQ(gets(u"/api/v1/sells"_s).size(), 2);
    EXPECT_EQ(gets(u"/api/v1/sells"_s).constLast().queryValue(u"types"_s), u"[7]"_s);
    EXPECT_FALSE(gets(u"/api/v1/sells"_s).constLast().query.hasQueryItem(u"section"_s));
    WAIT_EQ(idsOf(search->sells()), (QList<qint64> { 8 }));
    WAIT_EQ(
        find(u"sellSearchField"_s)->property("placeholderText").toString(), u"Search for 'Cakes' products"_s);
}

// A price of 0 stands for "no limit" on that side. The rule is checked in the query, in the
// model's two fields, in the filter over listings already loaded, and in the listing search.
TEST_F(SellsProgramTest, APriceGivenOnlyAsAMinimumIsSentAsAMinimum)
{
    start();
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json(page({ sellRow(3, "Shoe", 400), sellRow(4, "Boot", 900) }, 1, 1, 2)));
    router()->to(u"/categories/7"_s);
    WAIT_FOR(pageModel() != nullptr);
    SellsPageModel *model = pageModel();
    WAIT_EQ(gets(u"/api/v1/sells"_s).size(), 1);
    WAIT_FOR(!model->loading());

    // The first two numbers are what is typed, the next two what must be sent, and the last two
    // what the fields must show afterwards. In the third case 500 to 100 is turned round: 100 and
    // 500 are sent, and the fields change to match.
    struct Case
    {
        int min, max;
        const char *sentMin, *sentMax; // nullptr: not sent
        int fieldMin, fieldMax;
    };
    const Case cases[] = {
        { 500, 0, "500", nullptr, 500, 0 },
        { 0, 300, nullptr, "300", 0, 300 },
        { 500, 100, "100", "500", 100, 500 },
    };
    QString failures;
    for (const Case &c : cases) {
        model->setMinPrice(c.min);
        model->setMaxPrice(c.max);
        const qsizetype before = gets(u"/api/v1/sells"_s).size();
        model->loadData(true);
        // Waits for the reply as well as the request, so that the next case does not change the
        // prices while this load is still running.
        if (!waits::until(
                [&] { return gets(u"/api/v1/sells"_s).size() > before && !model->loading(); }, 5000)) {
            failures += u"nothing asked\n"_s;
            continue;
        }
        const FakeRequest asked = gets(u"/api/v1/sells"_s).constLast();
        const auto check = [&](const char *key, const char *want) {
            const QString k = QString::fromLatin1(key);
            // With nullptr the key must be missing altogether; min_price=0 or an empty value would
            // count as a failure.
            if (want ? asked.queryValue(k) != QString::fromLatin1(want) : asked.query.hasQueryItem(k))
                failures += u"%1..%2: %3 is \"%4\"\n"_s.arg(c.min).arg(c.max).arg(k, asked.queryValue(k));
        };
        check("min_price", c.sentMin);
        check("max_price", c.sentMax);
        if (model->minPrice() != c.fieldMin || model->maxPrice() != c.fieldMax)
            failures += u"%1..%2: fields %3..%4\n"_s.arg(c.min)
                            .arg(c.max)
                            .arg(model->minPrice())
                            .arg(model->maxPrice());
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
    // A minimum alone keeps the dearer listings on screen too.
    model->setMaxPrice(0);
    // Of the listings at 400 and 900, a minimum of 500 leaves the second, id 4. If the maximum of
    // 0 were taken as a limit, neither would remain.
    model->setMinPrice(500);
    EXPECT_EQ(idsOf(model->filterSells()), (QList<qint64> { 4 }));

    // The listing search sends it so as well.
    FilterController *search = FilterController::instance();
    search->setMinPrice(700);
    search->setMaxPrice(0);
    search->requery(QString());
    WAIT_FOR(gets(u"/api/v1/sells"_s).constLast().queryValue(u"min_price"_s) == u"700"_s);
    EXPECT_FALSE(gets(u"/api/v1/sells"_s).constLast().query.hasQueryItem(u"max_price"_s));
}

// The listing search's next page carries the stored search the first reply
// named; a repeated listing is replaced where it stands; past the last page
// nothing more is asked.
TEST_F(SellsProgramTest, TheListingSearchsNextPageCarriesTheStoredSearch)
{
    start();
    // `to` 1 says that another page follows, and the extra part gives the stored search 42, which
    // the second request must send as "id". The second reply brings listing 4 before a cheaper
    // listing 3, yet 3 must stay first and only its price change to 500.
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json(page({ sellRow(3, "Shoe") }, 1, 1, 2, R"({"search":{"id":42,"query":"shoe"}})")));
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json(page({ sellRow(4, "Boot"), sellRow(3, "Shoe", 500) }, 2, 0, 2)));
    FilterController *search = FilterController::instance();
    ASSERT_NE(search, nullptr);
    search->requery(u"shoe"_s);
    WAIT_EQ(idsOf(search->sells()), (QList<qint64> { 3 }));
    WAIT_FOR(!search->loading());
    search->nextPage(u"shoe"_s);
    WAIT_EQ(idsOf(search->sells()), (QList<qint64> { 3, 4 }));
    EXPECT_EQ(search->sells().constFirst().price, 500);
    const FakeRequest second = gets(u"/api/v1/sells"_s).constLast();
    EXPECT_EQ(second.queryValue(u"id"_s), u"42"_s);
    EXPECT_EQ(second.queryValue(u"term"_s), u"shoe"_s);
    WAIT_FOR(!search->loading());
    search->nextPage(u"shoe"_s);
    EXPECT_EQ(gets(u"/api/v1/sells"_s).size(), 2);
}

// Follows the categories page through its name filter, its paging and a tap. The first page came
// with `to` 2, so reaching the end may ask for page 2.
TEST_F(SellsProgramTest, TheCategoriesPageFiltersByNameAndItsEndAsksTheNextPage)
{
    start();
    router()->to(u"/categories"_s);
    WAIT_EQ(typesAsked().size(), 1);
    EXPECT_EQ(typesAsked().constLast().queryValue(u"per_page"_s), u"500"_s);
    EXPECT_EQ(typesAsked().constLast().queryValue(u"with_counts"_s), u"1"_s);
    WAIT_FOR(find(u"categoryRow_7"_s) != nullptr);
    EXPECT_NE(find(u"categoryRow_5"_s), nullptr);
    // A category without a description shows none, not the word "null".
    QQuickItem *description = shownItemUnder(find(u"categoryRow_7"_s), u"categoryDescription"_s);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->property("text").toString().trimmed(), QString());
    // Typed in capitals, the text must still match "Cakes", and "Shoes" has to go. The filter is
    // then cleared, as row 7 is needed again for the tap at the end.
    market->setCategoryFilter(u"CAK"_s);
    WAIT_FOR(find(u"categoryRow_5"_s) == nullptr);
    EXPECT_NE(find(u"categoryRow_7"_s), nullptr);
    market->setCategoryFilter(QString());

    // Categories held: the end still asks the page after the last one.
    WAIT_FOR(!market->loadingCategories());
    // The counts below start from nothing after this, so the single request found is the one for
    // page 2 and not the first load. The replies have to be registered anew as well.
    server.reset();
    server.on("GET", u"/api/types"_s,
        FakeReply::json(R"({"data":[{"id":9,"name":"Tea"}],"meta":{"current_page":2,"per_page":20}})"));
    market->categoriesEndReached();
    WAIT_EQ(typesAsked().size(), 1);
    EXPECT_EQ(typesAsked().constLast().queryValue(u"page"_s), u"2"_s);
    WAIT_FOR(std::any_of(market->categories().cbegin(), market->categories().cend(),
        [](const Category &c) { return c.id.value_or(0) == 9; }));
    // That page had no "to": the list is whole, the end asks nothing more.
    market->categoriesEndReached();
    settle();
    EXPECT_EQ(typesAsked().size(), 1);

    // A tap opens the listing search of the category.
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({}, 1, 0, 0)));
    WAIT_FOR(find(u"categoryRow_7"_s) != nullptr);
    QMetaObject::invokeMethod(find(u"categoryRow_7"_s), "clicked");
    WAIT_EQ(router()->location(), u"/sells/search?categoryId=7"_s);
    EXPECT_EQ(market->selectedCategories().size(), 1);
}

// The hub starts with listing 70, which the server once sent, and one with id 0 that exists only
// here. The server's 71 brings the page to 3. A refresh may drop 70, since it can be loaded again,
// but not the unsaved one.
TEST_F(SellsProgramTest, RefreshingOwnListingsKeepsTheHubsUnsavedListings)
{
    start();
    signIn();
    DataController *hub = DataController::instance();
    Sell sent;
    sent.id = 70;
    sent.shopId = 0;
    sent.type = u"product"_s;
    hub->addSell(sent);
    Sell unsaved;
    unsaved.id = 0;
    unsaved.unsaved = 1;
    unsaved.uid = u"P-12-1"_s;
    unsaved.type = u"product"_s;
    hub->addSell(unsaved);
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(71, "Shoe", 300, 0) }, 1, 0, 1)));
    router()->to(u"/myproducts"_s);
    WAIT_FOR(pageModel() != nullptr);
    SellsPageModel *model = pageModel();
    WAIT_EQ(gets(u"/api/v1/sells"_s).size(), 1);
    WAIT_FOR(!model->loading());
    WAIT_EQ(model->loadedCount(), 3);

    model->refresh();
    // Read straight after refresh(), without a wait, so this sees what the refresh itself removed
    // from the hub and not what a reply put back.
    QList<qint64> left;
    for (const Sell &s : hub->sellList().records())
        left.append(s.id);
    EXPECT_TRUE(left.contains(0)) << "the unsaved listing has no other copy";
    EXPECT_FALSE(left.contains(70));
    WAIT_EQ(gets(u"/api/v1/sells"_s).size(), 2);
    WAIT_FOR(!model->loading());
    EXPECT_TRUE(std::any_of(
        model->sells().cbegin(), model->sells().cend(), [](const Sell &s) { return s.unsaved == 1; }));
}

// A promotion's listings page opens with the promotion's header: its
// picture, name, countdown and "Share". One that starts later says so and
// holds its listings back; once its start has passed, "Reload" takes the
// notice away and shows the listings already loaded, without a new request.
TEST_F(SellsProgramTest, APromotionNotStartedHoldsItsListingsUntilReloadFindsItStarted)
{
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(3, "Shoe", 400) }, 1, 1, 1)));
    start();
    Promotion promotion;
    promotion.id = 9;
    promotion.shopId = 5;
    promotion.name = u"Summer"_s;
    promotion.photoUrl = u"file:///nowhere/summer.jpg"_s;
    // The promotion starts two seconds ahead by the system clock, not by a ListingClock. Its text
    // has no milliseconds, so the start the page reads is up to a second earlier than `starts`;
    // the later wait for `starts` to pass therefore never ends too soon.
    const QDateTime starts = QDateTime::currentDateTime().addSecs(2);
    promotion.startDate = Json(starts.toString(u"yyyy-MM-dd HH:mm:ss"_s));
    promotion.endDate = Json(starts.addDays(3).toString(u"yyyy-MM-dd HH:mm:ss"_s));
    // The page is made directly, so that the whole promotion can be handed over as initial
    // properties, which are set before its bindings are first evaluated.
    QQmlComponent component(startUp->engine(), QUrl(u"qrc:/Quorvel/Sells/SellsPage.qml"_s));
    std::unique_ptr<QObject> made(component.createWithInitialProperties({ { u"promotionId"_s, 9 },
        { u"promotion"_s, QVariant::fromValue(promotion) }, { u"full"_s, true } }));
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    auto *sellsPage = qobject_cast<QQuickItem *>(made.get());
    // The parent item only places the page in the window's scene; `made` still owns it. It has to
    // be filled to the window's size and raised above the program's own page to be seen.
    sellsPage->setParentItem(window->contentItem());
    sellsPage->setSize(window->size());
    sellsPage->setZ(100);
    WAIT_FOR(find(u"sellsPromotionHeader"_s) != nullptr);
    WAIT_FOR(find(u"sellsPromotionNotStarted"_s) != nullptr);
    EXPECT_NE(find(u"sellsPromotionCountdown"_s), nullptr);
    EXPECT_NE(find(u"sellsPromotionShare"_s), nullptr);
    // The listings are fetched before the promotion starts and only kept from view. That is why
    // the count can still be 1 after "Reload" shows them.
    WAIT_EQ(gets(u"/api/v1/sells"_s).size(), 1);
    EXPECT_EQ(shownItemUnder(sellsPage, u"sellsListing"_s), nullptr) << "the listings wait for the start";
    // Still ahead: the notice stays.
    ASSERT_TRUE(QMetaObject::invokeMethod(find(u"sellsPromotionReload"_s), "clicked"));
    settle();
    EXPECT_NE(find(u"sellsPromotionNotStarted"_s), nullptr);
    // Once the promotion's start has passed.
    WAIT_FOR(QDateTime::currentDateTime() > starts);
    ASSERT_TRUE(QMetaObject::invokeMethod(find(u"sellsPromotionReload"_s), "clicked"));
    WAIT_FOR(find(u"sellsPromotionNotStarted"_s) == nullptr);
    WAIT_FOR(shownItemUnder(sellsPage, u"sellsListing"_s) != nullptr);
    EXPECT_EQ(gets(u"/api/v1/sells"_s).size(), 1) << "no new request";
    // "Share" opens the share page on the promotion's link with its shop.
    ASSERT_TRUE(QMetaObject::invokeMethod(find(u"sellsPromotionShare"_s), "clicked"));
    QObject *share = sellsPage->findChild<QObject *>(u"sellsPromotionSharePopup"_s);
    ASSERT_NE(share, nullptr);
    WAIT_FOR(share->property("link").toString().contains(u"/promotions/9?&shop_id=5"_s));
}

} // namespace

// Month, day and hour go in without leading zeros, and nothing parts the day from the hour: 5
// March, 9 o'clock ends in "2024-3-59", and midnight on 1 January in "2025-1-10". Exactly on the
// hour, the time left is a full 3600000 ms and not 0, so a timer set by it would not fire at once.
TEST(LandingBannerTest, TheAddressNamesTheLocalHourAndTurnsOnTheHour)
{
    struct Case
    {
        QDateTime at;
        const char *ends;
        int msToHour;
    };
    const QList<Case> cases {
        { QDateTime(QDate(2024, 3, 5), QTime(9, 0)), "/images/home/2024-3-59", 3600 * 1000 },
        { QDateTime(QDate(2024, 12, 31), QTime(23, 59)), "/images/home/2024-12-3123", 60 * 1000 },
        { QDateTime(QDate(2025, 1, 1), QTime(0, 0, 30)), "/images/home/2025-1-10", 3570 * 1000 },
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(LandingState::bannerAddress(c.at).endsWith(QLatin1String(c.ends)))
            << LandingState::bannerAddress(c.at).toStdString();
        EXPECT_EQ(LandingState::msToNextHour(c.at), c.msToHour) << c.ends;
    }
}

// The banner's address is checked across a year's end, the hint across a restart, and "Create
// Shop" both signed in and signed out.
TEST_F(
    SellsProgramTest, TheMarketTabsLandingShowsTheHoursBannerHandsOnAtItsEndAndSendsCreateShopThroughSignIn)
{
    ListingClock clock;
    // One minute before midnight on the last day of the year. Advancing by 60000 ms must turn
    // hour, day, month and year together, from "2024-12-3123" to "2025-1-10", on the banner
    // already shown.
    clock.setNow(QDateTime(QDate(2024, 12, 31), QTime(23, 59)));
    ListingClock::install(&clock);
    // On a phone's window the home screen's market tab welcomes.
    start();
    signIn();
    router()->offAll(u"/"_s);
    QQuickItem *banner = nullptr;
    WAIT_FOR((banner = find(u"landingBanner"_s)) != nullptr);
    EXPECT_EQ(banner->property("url").toString(), server.url(u"/api/images/home/2024-12-3123"_s).toString());
    clock.advance(60 * 1000);
    WAIT_EQ(banner->property("url").toString(), server.url(u"/api/images/home/2025-1-10"_s).toString());
    // No flash sale held: the grid starts with the popular section.
    QQuickItem *sections = find(u"landingSections"_s);
    ASSERT_NE(sections, nullptr);
    QList<QQuickItem *> cells = sections->childItems();
    cells.removeIf([](const QQuickItem *cell) { return cell->objectName() == u"landingFlashSales"; });
    ASSERT_FALSE(cells.isEmpty());
    EXPECT_EQ(cells.constFirst()->objectName(), u"popularWidget"_s);

    // Scrolled to its end, the page hands on: its hint stays away, also
    // after a restart.
    const auto landingHint = [this] {
        // The hint is looked for inside the landing page, so that a hint of the same name
        // elsewhere in the window does not count.
        QQuickItem *landing = find(u"landing"_s);
        return landing ? shownItemUnder(landing, u"swipeHint"_s) : nullptr;
    };
    EXPECT_NE(landingHint(), nullptr);
    QMetaObject::invokeMethod(find(u"landing"_s), "handOn");
    WAIT_FOR(landingHint() == nullptr);
    // The clock stays installed over the restart; what is carried over otherwise comes from the
    // directory. The user signs in again, so the page is reached the same way as the first time.
    startUp.reset();
    start();
    signIn();
    router()->offAll(u"/"_s);
    WAIT_FOR(find(u"landing"_s) != nullptr);
    EXPECT_EQ(landingHint(), nullptr);

    // Signed in: the view is recorded and the shop form opens at once.
    QQuickItem *create = nullptr;
    WAIT_FOR((create = find(u"createShopButton"_s)) != nullptr);
    QMetaObject::invokeMethod(create, "clicked");
    WAIT_EQ(router()->location(), u"/create-shop?&source=create-shop"_s);
    // The view is sent on its own, so it may reach the server after the route has changed; hence a
    // wait and not a plain check.
    WAIT_FOR(std::any_of(server.requests().cbegin(), server.requests().cend(), [](const FakeRequest &r) {
        return r.path == u"/api/views"_s && r.body.contains("create-shop-home");
    }));

    // Signed out, "Create Shop" goes through the sign-in, which is told to
    // go on to the shop form.
    router()->offAll(u"/"_s);
    WAIT_FOR((create = find(u"createShopButton"_s)) != nullptr);
    // Taken away once the button is on screen, so it is the press that must notice that the user
    // is no longer signed in.
    AuthController::instance()->setLogged(false);
    QMetaObject::invokeMethod(create, "clicked");
    WAIT_EQ(router()->location(), u"/onboarding?&hideLeading=1"_s);
    EXPECT_EQ(AuthController::instance()->source(), u"create-shop"_s);
}

// A page that goes while its filter sheet is open takes the sheet with it,
// whether the router opens another page or a wider window gives the route
// another layout: the pointer moving over the window afterwards finds no
// sheet of a page that is gone.
TEST_F(SellsProgramTest, APageThatGoesWithItsFilterSheetOpenTakesTheSheetWithIt)
{
    start();
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(3, "Shoe") }, 1, 0, 1)));
    const auto sheetOpen = [this] {
        // Goes through all the window's children, because a sheet left behind by a page that is
        // gone would no longer be found under a listings page. "visible" also counts a sheet that
        // is still opening or closing.
        for (QObject *o : window->findChildren<QObject *>(u"sellsFilterSheet"_s))
            if (o->property("visible").toBool())
                return true;
        return false;
    };
    QPoint at;
    const auto openSheet = [&] {
        WAIT_FOR(find(u"sellsFilterSheetButton"_s) != nullptr);
        settle();
        QQuickItem *button = find(u"sellsFilterSheetButton"_s);
        // The point is kept in `at`, so that hover() can later move the pointer over the place
        // where the sheet was opened.
        at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        WAIT_FOR(sheetOpen());
    };
    const auto hover = [&] {
        settle();
        // Goes to a point 5 pixels off first, so that the second call is a real movement even if
        // the pointer already rests at `at`.
        QTest::mouseMove(window, at + QPoint(5, 5));
        QTest::mouseMove(window, at);
        settle();
    };
    router()->offAll(u"/categories/5"_s);
    openSheet();

    // The same page again, as a person who opens the same link finds it.
    QPointer<QObject> left = find(u"sellsPage"_s);
    router()->offAll(u"/categories/5"_s);
    WAIT_FOR(left.isNull());
    hover();
    EXPECT_FALSE(sheetOpen());

    // A tablet's page made again in the desktop's three columns.
    window->setWidth(820);
    settle();
    openSheet();
    // At 820 the window already shows a new page, so the pointer is set to that one before the
    // width of 1440 makes the layout change again.
    left = find(u"sellsPage"_s);
    window->setWidth(1440);
    WAIT_FOR(left.isNull());
    hover();
    EXPECT_FALSE(sheetOpen());
}

namespace {

// The contrast of two colours, from 1 (the same) to 21 (black on white).
double contrastOf(const QColor &a, const QColor &b)
{
    // Each channel is made linear before the three are weighted, as luminance does not follow the
    // stored values evenly. The colours' alpha is not looked at, so both are taken as opaque.
    const auto luminance = [](const QColor &c) {
        const auto channel
            = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter one goes on top, so the order of the arguments does not matter. Black and white
    // give 1.05 / 0.05 = 21, two equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The nearest popup holding `item` (the filter sheet), or none: items of
// the sheet and of the page beneath are laid out apart.
const QQuickItem *popupOf(const QQuickItem *item)
{
    // Climbs from the item itself through its visual parents. The class is matched by name, as Qt
    // does not offer it in a public header. Two items with the same result, nullptr included, lie
    // in the same layer.
    for (; item; item = item->parentItem())
        if (item->inherits("QQuickPopupItem"))
            return item;
    return nullptr;
}

} // namespace

// At phone, tablet and desktop sizes a shop's listings page reads: the
// title bar's text and its new-product entries stand out from the ground
// the bar draws, and the filters' "Categories", the count and the display
// styles never overlap, on the page or in its filter sheet.
TEST_F(SellsProgramTest, TheListingsBarsReadOnTheirGroundAndTheFiltersStandApart)
{
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json(page({ sellRow(3, "Shoe"), sellRow(4, "Boot") }, 1, 2, 42)));
    start();
    signIn();
    // Phone and tablet keep the full filters in a sheet opened by a button, while the desktop
    // width shows them beside the list.
    const struct
    {
        int width;
        int height;
        bool sheet; // the filters are in the sheet
    } sizes[] = { { 390, 844, true }, { 820, 1180, true }, { 1440, 900, false } };
    for (const auto &size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " px");
        window->setWidth(size.width);
        window->setHeight(size.height);
        // Opened after the resize, so that the page is made for this size. The wait then covers
        // both rows as well, since the count line and the list change the layout when they arrive.
        router()->offAll(u"/shops/5/products"_s);
        WAIT_FOR(find(u"sellsTitleBar"_s) && find(u"categoryChips"_s) && find(u"sellsCount"_s) && pageModel()
            && pageModel()->rowsModel()->rowCount() == 2);
        settle();

        QQuickItem *bar = find(u"sellsTitleBar"_s);
        const QColor ground
            = bar->property("background").value<QQuickItem *>()->property("color").value<QColor>();
        const QColor title = find(u"sellsTitle"_s)->property("color").value<QColor>();
        // Both large: the bold title and the icons need 3 to 1.
        EXPECT_GE(contrastOf(title, ground), 3.0)
            << title.name().toStdString() << " on " << ground.name().toStdString();
        const QList<QQuickItem *> entries { shownItemUnder(bar, u"newProductButton"_s),
            shownItemUnder(bar, u"newProductFromImage"_s) };
        for (QQuickItem *entry : entries) {
            ASSERT_NE(entry, nullptr);
            const QList<QQuickItem *> icons = entry->findChildren<QQuickItem *>();
            // The icon is recognised as the first child, at any depth, that has both a "name" and
            // a "size" property. Its "color" is the one drawn, whatever the button around it
            // declares.
            const auto icon = std::find_if(icons.cbegin(), icons.cend(),
                [](QQuickItem *i) { return i->property("name").isValid() && i->property("size").isValid(); });
            ASSERT_NE(icon, icons.cend());
            const QColor drawn = (*icon)->property("color").value<QColor>();
            EXPECT_GE(contrastOf(drawn, ground), 3.0)
                << drawn.name().toStdString() << " on " << ground.name().toStdString();
        }

        if (size.sheet) {
            QQuickItem *button = find(u"sellsFilterSheetButton"_s);
            QTest::mouseClick(window, Qt::LeftButton, {},
                button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
            WAIT_FOR([&] {
                // "opened" turns true once the opening animation has ended, unlike "visible",
                // which is true from its start. The positions measured below are therefore the
                // final ones.
                for (QObject *o : window->findChildren<QObject *>(u"sellsFilterSheet"_s))
                    if (o->property("opened").toBool())
                        return true;
                return false;
            }());
            settle();
        }
        QQuickItem *root = window->contentItem();
        // Goes up to the topmost item, so that the search takes in the sheet as well as the page.
        while (root->parentItem())
            root = root->parentItem();
        QString overlaps;
        for (QQuickItem *strip : shownItemsUnder(root, u"categoryChips"_s))
            for (const QString &other : { u"sellsCount"_s, u"displayStyles"_s })
                for (QQuickItem *item : shownItemsUnder(root, other)) {
                    // The sheet lies over the page, so an item of one may cover an item of the
                    // other. Only pairs in the same layer are compared.
                    if (popupOf(item) != popupOf(strip))
                        continue;
                    // Both rectangles are brought to scene coordinates, as the items have
                    // different parents. Edges that merely touch do not count as an overlap.
                    const QRectF a = strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height()));
                    const QRectF b = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                    if (a.intersects(b))
                        overlaps
                            += u"%1 over the categories %2 in %3\n"_s.arg(other).arg(b.top()).arg(a.bottom());
                }
        EXPECT_TRUE(overlaps.isEmpty()) << overlaps.toStdString();
        // Two strips are expected with the sheet open, the page's and the sheet's, and one on the
        // desktop. This also shows that the loop above had strips to compare and did not pass on
        // an empty list.
        EXPECT_EQ(shownItemsUnder(root, u"categoryChips"_s).size(), size.sheet ? 2 : 1);
    }
}
