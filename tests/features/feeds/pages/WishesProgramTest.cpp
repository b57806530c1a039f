// The wishes, wills and follows through the running program: start-up, the
// router, the real controllers and pages, against the fake server.

#include "ProgramFixture.h"
#include "support/OwnWishLists.h"

#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/collections/controllers/CollectionController.h"
#include "features/feeds/controllers/FollowController.h"
#include "features/listings/controllers/SellController.h"
#include "features/listings/pages/ListingClock.h"
#include "features/wishes/controllers/WillController.h"
#include "features/wishes/controllers/WishController.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/people/Follow.h"
#include "models/people/Gift.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "screens/NavController.h"
#include "widgets/tiles/NewProductEntry.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QByteArray wishRow(
    int id, const char *type = "product", int typeId = 0, const char *title = "Shoe", int user = 30)
{
    const int item = typeId ? typeId : id + 100;
    return u"{\"id\":%1,\"type\":\"%2\",\"type_id\":%3,\"user_id\":%5,\"description\":\"%4\","
           "\"wishable\":{\"id\":%3,\"title\":\"%4\",\"price\":1000,\"name\":{\"en\":\"%4\"}}}"_s.arg(id)
               .arg(QString::fromLatin1(type))
               .arg(item)
               .arg(QString::fromLatin1(title))
               .arg(user)
               .toUtf8();
}

template<class T> QList<qint64> idsOf(const QList<T> &rows)
{
    QList<qint64> out;
    for (const T &r : rows)
        out.append(r.id);
    return out;
}

class WishesProgramTest : public ProgramFixture
{
protected:
    WishController *wishes() const { return WishController::instance(); }
    QList<FakeRequest> wishLoads(bool mine) const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requestsTo("GET", u"/api/v1/wishes"_s))
            if (r.query.hasQueryItem(u"me"_s) == mine)
                out.append(r);
        return out;
    }
};

TEST_F(WishesProgramTest,
    TheHomePageLoadsBothListsAfterItsFirstFrameMergesPagesInPlaceAndKeepsThemAcrossARestart)
{
    server.on("GET", u"/api/v1/wishes"_s, FakeReply::json(pageOf({ wishRow(1), wishRow(2) }, 1, 2)));
    start();
    signIn();
    router()->to(u"/timeline"_s);
    WAIT_FOR(find(u"homePage"_s) != nullptr);
    WAIT_FOR(wishLoads(false).size() >= 1 && wishLoads(true).size() >= 1);
    const FakeRequest home = wishLoads(false).constFirst();
    EXPECT_EQ(home.queryValue(u"home"_s), u"home"_s);
    EXPECT_EQ(home.queryValue(u"api"_s), u"true"_s);
    EXPECT_EQ(home.queryValue(u"page"_s), u"1"_s);
    EXPECT_EQ(wishLoads(true).constFirst().queryValue(u"me"_s), u"true"_s);
    WAIT_FOR(!wishes()->loadingWishes() && !wishes()->loadingMyWishes());
    EXPECT_EQ(idsOf(wishes()->wishes()), (QList<qint64> { 1, 2 }));
    EXPECT_EQ(idsOf(wishes()->myWishes()), (QList<qint64> { 1, 2 }));
    server.reset();
    server.on("GET", u"/api/v1/wishes"_s,
        FakeReply::json(pageOf({ wishRow(2, "product", 0, "Boot"), wishRow(3) }, 2, 0)));

    // The next page: a known wish replaced where it stands, a new one last.
    QCoro::waitFor(wishes()->getWishesFromServer());
    EXPECT_EQ(idsOf(wishes()->wishes()), (QList<qint64> { 1, 2, 3 }));
    EXPECT_EQ(wishes()->wishes().at(1).getTitle(), u"Boot"_s);
    // The last page said there is no more: nothing is asked again.
    const qsizetype before = wishLoads(false).size();
    QCoro::waitFor(wishes()->getWishesFromServer());
    EXPECT_EQ(wishLoads(false).size(), before);

    // The user's own wish goes first.
    Wish own;
    own.id = 9;
    own.type = u"product"_s;
    wishes()->addMyWish(own);
    EXPECT_EQ(wishes()->myWishes().constFirst().id, 9);

    // A timeline built meanwhile (the home screen's tab) may have asked for
    // the own wishes' next page: that page is then the one kept.
    WAIT_FOR(!wishes()->loadingMyWishes());
    const QList<qint64> lastOwnPage
        = wishLoads(true).isEmpty() ? QList<qint64> { 1, 2 } : QList<qint64> { 2, 3 };
    // The pages are written in the background.
    KvContainer *kept = startUp->store()->container(u"wishes"_s);
    WAIT_FOR(kept->read(u"wishes"_s).contains("\"id\":3"));
    // The next run's loads are refused: the lists show what was kept.
    server.reset();
    restart();
    WAIT_FOR(!wishes()->loadingWishes() && !wishes()->loadingMyWishes());
    // Each list comes back as the last page fetched of it.
    EXPECT_EQ(idsOf(wishes()->wishes()), (QList<qint64> { 2, 3 }));
    EXPECT_EQ(idsOf(wishes()->myWishes()), lastOwnPage);
}

// The home page's app bar folds from 150 to 56 as the list moves, over the
// list: the list's own layout does not follow its position, which made the
// window lay itself out without end at some sizes.
TEST_F(WishesProgramTest, TheHomeBarFoldsOverTheListWithoutMovingTheListsLayout)
{
    QList<QByteArray> rows;
    for (int i = 1; i <= 6; ++i)
        rows.append(wishRow(i));
    server.on("GET", u"/api/v1/wishes"_s, FakeReply::json(pageOf(rows, 1, 0)));
    // The wishes home is the page of "/timeline" up to portrait tablets.
    start(800, 1000);
    signIn();
    router()->to(u"/timeline"_s);
    WAIT_FOR(find(u"homeFeed"_s) != nullptr && find(u"homeFeed"_s)->property("count").toInt() == 6);
    settle();
    QQuickItem *list = find(u"homeFeed"_s);
    const auto header = [list] { return list->property("headerItem").value<QQuickItem *>()->height(); };
    const double headerHeight = header();
    for (const double moved : { 0.0, 40.0, 200.0 }) {
        SCOPED_TRACE(moved);
        list->setProperty("contentY", list->property("originY").toDouble() + moved);
        settle();
        const double scrolled = list->property("contentY").toDouble() - list->property("originY").toDouble();
        EXPECT_NEAR(find(u"homeBar"_s)->height(), std::max(56.0, 150 - scrolled), 0.5);
        EXPECT_DOUBLE_EQ(header(), headerHeight) << "the list's header does not follow its position";
    }
}

// The header grows once the user's wish lists arrive, after the list has
// laid itself out: the page still opens at its top, the bar unfolded.
TEST_F(WishesProgramTest, TheHomePageStaysAtItsTopWhenItsHeaderGrowsAfterLoading)
{
    QList<QByteArray> rows;
    for (int i = 1; i <= 6; ++i)
        rows.append(wishRow(i));
    server.on("GET", u"/api/v1/wishes"_s, FakeReply::json(pageOf(rows, 1, 0)));
    start();
    signIn();
    router()->to(u"/timeline"_s);
    WAIT_FOR(find(u"homeFeed"_s) != nullptr && find(u"homeFeed"_s)->property("count").toInt() == 6);
    settle();
    const auto header
        = [this] { return find(u"homeFeed"_s)->property("headerItem").value<QQuickItem *>()->height(); };
    const auto scrolled = [this] {
        QQuickItem *list = find(u"homeFeed"_s);
        return list->property("contentY").toDouble() - list->property("originY").toDouble();
    };
    // A second list starts a second row of the header's grid.
    const double before = header();
    addOwnWishList(1);
    addOwnWishList(2);
    WAIT_FOR(header() > before);
    settle();
    EXPECT_NEAR(scrolled(), 0, 0.5);
    EXPECT_NEAR(find(u"homeBar"_s)->height(), 150, 0.5);
}

TEST_F(WishesProgramTest, OwnWishesLoadOneAtATimeAndASignedOutHomeAsksNothing)
{
    server.on("GET", u"/api/v1/wishes"_s, FakeReply::json(pageOf({ wishRow(1) }, 1, 2)).delayed(300));
    start();
    router()->to(u"/timeline"_s);
    WAIT_FOR(find(u"homePage"_s) != nullptr);
    settle();
    EXPECT_TRUE(server.requestsTo("GET", u"/api/v1/wishes"_s).isEmpty()) << "a guest's home loads nothing";

    wishes()->loadMyWishes();
    wishes()->loadMyWishes();
    WAIT_FOR(!wishes()->loadingMyWishes());
    EXPECT_EQ(wishLoads(true).size(), 1);
    EXPECT_EQ(idsOf(wishes()->myWishes()), (QList<qint64> { 1 }));
}

TEST_F(WishesProgramTest, TheTimelineSetsTheSwipeHintOnlyWithWishesAndKeepsIt)
{
    start();
    wishes()->changeTabIndex(1);
    EXPECT_FALSE(wishes()->wishSwiped()) << "no wishes yet";
    Wish one;
    one.id = 4;
    wishes()->addWish(one);
    wishes()->changeTabIndex(1);
    EXPECT_TRUE(wishes()->wishSwiped());
    EXPECT_EQ(wishes()->tabIndex(), 1);
    restart();
    EXPECT_TRUE(wishes()->wishSwiped());
}

TEST_F(WishesProgramTest, AWishRouteOpensTheWishedItemOrTheErrorScreen)
{
    server.on("GET", u"/api/v1/wishes/13"_s, FakeReply::json(wishRow(13, "collection", 40, "Birthday")));
    server.on("GET", u"/api/v1/wishes/14"_s, FakeReply::error(404, u"Not found"_s));
    start();
    signIn();
    WishController *controller = wishes();
    const Wish held = Wish::fromJson(JsonDoc::parse(wishRow(12)).root());
    controller->addWish(held);

    // A wish the timeline holds opens without a request, on its product, and
    // stays held whole once opened (not only its id).
    router()->to(u"/wishes/12"_s);
    WAIT_FOR(find(u"productPage"_s) != nullptr);
    EXPECT_TRUE(server.requestsTo("GET", u"/api/v1/wishes/12"_s).isEmpty());
    EXPECT_TRUE(controller->wish() == held)
        << controller->wish().type.toStdString() << " / " << controller->wish().getTitle().toStdString();

    // A collection wish opens the collection's page in the wish's context.
    router()->to(u"/wishes/13"_s);
    WAIT_FOR(find(u"collectionPage"_s) != nullptr);
    const Wish fetched = Wish::fromJson(JsonDoc::parse(wishRow(13, "collection", 40, "Birthday")).root());
    EXPECT_TRUE(controller->wish() == fetched) << controller->wish().type.toStdString();
    EXPECT_TRUE(controller->wishes().size() == 2) << "the fetched wish joins the timeline's list";

    // A refused wish and an id that is no number end on the error screen.
    for (const QString &id : { u"14"_s, u"abc"_s }) {
        router()->to(u"/wishes/"_s + id);
        WAIT_FOR(find(u"wishPage"_s) != nullptr && find(u"errorScreen"_s) != nullptr);
    }
    EXPECT_TRUE(server.requestsTo("GET", u"/api/v1/wishes/abc"_s).isEmpty());
}

TEST_F(WishesProgramTest, TheWishListsPageListsOwnWishesAndPagesOn)
{
    QList<QByteArray> first;
    for (int i = 1; i <= 20; ++i)
        first.append(wishRow(i));
    server.on("GET", u"/api/v1/wishes"_s, FakeReply::json(pageOf(first, 1, 2)));
    server.on("GET", u"/api/v1/wishes"_s, FakeReply::json(pageOf({ wishRow(21) }, 2, 0)));
    start();
    signIn();
    router()->to(u"/wishes"_s);
    WAIT_FOR(find(u"wishListsPage"_s) != nullptr);
    WAIT_EQ(wishes()->myWishes().size(), 20);
    QQuickItem *list = find(u"myWishesList"_s);
    ASSERT_NE(list, nullptr);
    const auto real = [list](const char *name) { return list->property(name).toReal(); };
    WAIT_FOR(real("contentHeight") > list->height());
    list->setProperty("contentY", real("contentHeight") - list->height() + real("originY"));
    WAIT_EQ(wishes()->myWishes().size(), 21);
    EXPECT_EQ(wishLoads(true).at(1).queryValue(u"page"_s), u"2"_s);
}

// Each wish is a full card headed by the person who wished it, a wished
// collection as well as a wished product.
TEST_F(WishesProgramTest, EachWishIsACardHeadedByItsWisherCollectionsToo)
{
    const auto withUser = [](QByteArray row) {
        return row.replace("\"user_id\":30,", "\"user_id\":30,\"user\":{\"id\":30,\"name\":\"Ama\"},");
    };
    server.on("GET", u"/api/v1/wishes"_s,
        FakeReply::json(
            pageOf({ withUser(wishRow(1)), withUser(wishRow(2, "collection", 0, "Party box")) }, 1, 0)));
    start();
    signIn();
    router()->to(u"/wishes"_s);
    WAIT_EQ(wishes()->myWishes().size(), 2);
    QQuickItem *list = find(u"myWishesList"_s);
    ASSERT_NE(list, nullptr);
    WAIT_EQ(shownItemsUnder(list, u"collectionCard"_s).size(), 1);
    EXPECT_EQ(shownItemsUnder(list, u"productTile"_s).size(), 1);
    WAIT_EQ(shownItemsUnder(list, u"userHead"_s).size(), 2);
}

// The wish-list tools over the user's own wishes, on the wish-list page and
// the home page: without wishes (once they have loaded) the two explanatory
// cards, whose buttons send a guest to the onboarding; with wishes, for a
// signed-in user, the quick entries instead. The home page's header is
// taller than a phone with the cards in it, and must still settle.
TEST_F(WishesProgramTest, TheWishListToolsShowTheCardsWithoutWishesAndTheEntriesWithThem)
{
    const QString pages[] = { u"/wishes"_s, u"/timeline"_s };
    server.on("GET", u"/api/v1/wishes"_s, FakeReply::json(pageOf({}, 1, 0)));
    start();
    for (const QString &route : pages) {
        SCOPED_TRACE(route.toStdString());
        router()->offAll(route);
        // The wish-list page asks for the person's wishes after its first
        // frame: the cards stand once that answer is in.
        WAIT_FOR(!server.requestsTo("GET", u"/api/v1/wishes"_s).isEmpty() && !wishes()->loadingMyWishes()
            && find(u"toolsCollectionsCard"_s) && find(u"toolsProductsCard"_s));
        EXPECT_EQ(find(u"toolsPanel"_s), nullptr);
        ASSERT_NO_FATAL_FAILURE(tap(u"toolsProductsCardButton"_s));
        WAIT_EQ(router()->location(), u"/onboarding?&hideLeading=1"_s);
    }

    server.reset();
    server.on("GET", u"/api/v1/wishes"_s, FakeReply::json(pageOf({ wishRow(1) }, 1, 0)));
    signIn();
    wishes()->refreshMyWishes();
    WAIT_EQ(wishes()->myWishes().size(), 1);
    // The home page asks a signed-in user for the address book over it, so
    // the entries are tapped on the wish-list page.
    for (const QString &route : { pages[1], pages[0] }) {
        SCOPED_TRACE(route.toStdString());
        router()->offAll(route);
        WAIT_FOR(find(u"toolsPanel"_s));
        EXPECT_EQ(find(u"toolsCollectionsCard"_s), nullptr);
    }
    ASSERT_NO_FATAL_FAILURE(tap(u"wishNewProduct"_s));
    WAIT_FOR(router()->location().startsWith(u"/products/0?&uid=P-12-"_s));

    // Saved, the new product is offered to one of the person's collections.
    server.on("GET", u"/api/my/collections"_s,
        FakeReply::json(pageOf({ R"({"id":33,"title":"Birthday","user_id":12})" }, 1, 0)));
    server.on(
        "POST", u"/api/collections/33/60"_s, FakeReply::json(R"({"id":33,"title":"Birthday","user_id":12})"));
    Product saved = ProductController::instance()->product();
    saved.id = 60;
    saved.userId = 12;
    Q_EMIT ProductController::instance()->saved(saved, true);
    WAIT_FOR([this] {
        for (QObject *o : window->findChildren<QObject *>(u"addProductCollectionSheet"_s))
            if (o->property("opened").toBool())
                return true;
        return false;
    }());
    WAIT_FOR(find(u"pickCollection_33"_s) != nullptr);
    QMetaObject::invokeMethod(find(u"pickCollection_33"_s), "clicked");
    WAIT_EQ(server.requestsTo("POST", u"/api/collections/33/60"_s).size(), 1);
    // The request's loader is the process's: it closes before the next case.
    WAIT_FOR(!MessageService::instance()->loaderOpen());
}

TEST_F(WishesProgramTest, AWishIsSharedByItsLinkInTheLanguageSet)
{
    {
        KvStore store(path());
        store.open(u"language"_s)->write(u"language"_s, "\"fr\"");
        ASSERT_TRUE(store.flush());
    }
    start();
    Wish shared;
    shared.id = 7;
    shared.type = u"product"_s;
    QSignalSpy handed(wishes(), &WishController::shareRequested);
    wishes()->shareWish(shared);
    WAIT_EQ(handed.size(), 1);
    const QString link = handed.at(0).at(0).toString();
    EXPECT_EQ(link, u"https://quorvel.com/wishes/7?&l=fr"_s) << link.toStdString();
    const QString text = handed.at(0).at(1).toString();
    EXPECT_TRUE(text.contains(link)) << text.toStdString();
}

// The ways to wish on the wish-list page stand whole within a phone's width
// in French, whose texts are longer: each pill and the photo entry beside
// the first (the pills ran off the window's edge, the photo entry with
// them).
TEST_F(WishesProgramTest, TheWishListToolsStayWithinAPhonesWidthInFrench)
{
    {
        KvStore store(path());
        store.open(u"language"_s)->write(u"language"_s, "\"fr\"");
        ASSERT_TRUE(store.flush());
    }
    server.on("GET", u"/api/v1/wishes"_s, FakeReply::json(pageOf({ wishRow(1) }, 1, 0)));
    start(390);
    signIn();
    wishes()->refreshMyWishes();
    WAIT_EQ(wishes()->myWishes().size(), 1);
    router()->offAll(u"/wishes"_s);
    WAIT_FOR(find(u"toolsPanel"_s));
    for (const QString &name :
        { u"wishNewProduct"_s, u"wishFromLink"_s, u"wishNewCollection"_s, u"newProductFromImage"_s }) {
        SCOPED_TRACE(name.toStdString());
        QQuickItem *item = nullptr;
        WAIT_FOR((item = find(name)) != nullptr && item->width() > 0);
        const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_GE(at.left(), 0);
        EXPECT_LE(at.right(), window->width()) << "from " << at.left();
    }
    // In French indeed.
    EXPECT_TRUE(
        find(u"wishNewProduct"_s)->property("text").toString().contains(u"Ajouter"_s, Qt::CaseInsensitive));
}

// The gift page counts each opening, offers the conversation about the gift
// request once the server knows it, and a link naming a section goes on to
// the listing search for it with the category filter emptied.
TEST_F(WishesProgramTest, TheGiftPageRecordsItsViewOffersTheChatAboutItsRequestAndOpensANamedSection)
{
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(pageOf({}, 1, 0)));
    start();
    const auto giftViews = [this] {
        qsizetype n = 0;
        for (const FakeRequest &r : server.requestsTo("POST", u"/api/views"_s))
            n += r.body.contains("\"gift\"") ? 1 : 0;
        return n;
    };
    router()->to(u"/gift_finder"_s);
    WAIT_FOR(find(u"searchGiftPage"_s) != nullptr);
    WAIT_EQ(giftViews(), 1);
    EXPECT_EQ(find(u"giftContact"_s), nullptr) << "no request yet: nothing to talk about";

    Gift request;
    request.id = 8;
    SellController::instance()->setGift(request);
    WAIT_FOR(find(u"giftContact"_s) != nullptr);
    ASSERT_NO_FATAL_FAILURE(tap(u"giftContact"_s));
    WAIT_EQ(router()->location(), u"/chats/0/gift/8"_s);
    // A screen reader reads the contact by its words and presses it as a tap.
    router()->to(u"/gift_finder"_s);
    WAIT_FOR(find(u"giftContact"_s) != nullptr);
    WAIT_EQ(giftViews(), 2);
    QObject *spoken = nullptr;
    for (QObject *o : find(u"giftContact"_s)->findChildren<QObject *>())
        if (o->inherits("QQuickAccessibleAttached") && o->parent()->inherits("QQuickMouseArea"))
            spoken = o;
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->property("name").toString(), u"Contact Us"_s);
    ASSERT_TRUE(QMetaObject::invokeMethod(spoken, "pressAction"));
    WAIT_EQ(router()->location(), u"/chats/0/gift/8"_s);

    Category chosen;
    chosen.id = 4;
    SellController::instance()->setSelectedCategories({ chosen });
    router()->to(u"/gift_finder?section=flash_sales"_s);
    WAIT_EQ(router()->location(), u"/sells/search?section=flash_sales"_s);
    WAIT_FOR(find(u"sellSearchService"_s) != nullptr);
    EXPECT_TRUE(SellController::instance()->selectedCategories().isEmpty());
    WAIT_EQ(giftViews(), 3); // one view per opening
}

TEST_F(WishesProgramTest, AFiledFollowGoesFirstOrReplacesItsEntryAndTheHintFlagSurvives)
{
    server.on("POST", u"/api/follows"_s, FakeReply::json(R"({"id":5,"type":"shop","type_id":3,"status":1})"));
    server.on("POST", u"/api/follows"_s, FakeReply::json(R"({"id":6,"type":"user","type_id":9,"status":1})"));
    {
        KvStore store(path());
        store.open(u"followes"_s)
            ->write(u"myFollowes"_s,
                R"([{"id":2,"type":"user","type_id":8},{"id":5,"type":"shop","type_id":3,"status":0}])");
        ASSERT_TRUE(store.flush());
    }
    start();
    signIn();
    FollowController *follows = FollowController::instance();
    EXPECT_EQ(idsOf(follows->myFollows()), (QList<qint64> { 2, 5 }));
    QCoro::waitFor(AuthController::instance()->follow(3, true, u"shop"_s));
    EXPECT_EQ(idsOf(follows->myFollows()), (QList<qint64> { 2, 5 })) << "replaced where it stands";
    EXPECT_EQ(follows->myFollows().at(1).status, 1);
    QCoro::waitFor(AuthController::instance()->follow(9, true, u"user"_s));
    EXPECT_EQ(idsOf(follows->myFollows()), (QList<qint64> { 6, 2, 5 }));

    follows->setFollowSwiped(true);
    restart();
    EXPECT_TRUE(FollowController::instance()->followSwiped());
}

TEST_F(WishesProgramTest, ASavedCollectionReachesTheFirstMatchingWishOfEachListAndTheFirstMatchingWill)
{
    {
        KvStore store(path());
        store.open(u"will"_s)->write(u"wills"_s,
            R"([{"id":1,"type":"collection","type_id":40},{"id":2,"type":"collection","type_id":40},{"id":3,"type":"product","type_id":40}])");
        ASSERT_TRUE(store.flush());
    }
    server.on("POST", u"/api/v1/collections"_s, FakeReply::json(R"({"id":40,"title":"Wedding","status":1})"));
    start();
    signIn();
    for (int id : { 1, 2 }) {
        const Wish w = Wish::fromJson(JsonDoc::parse(wishRow(id, "collection", 40, "Birthday")).root());
        wishes()->addWish(w);
        wishes()->addMyWish(w);
    }
    CollectionController *collections = CollectionController::instance();
    Collection edited;
    edited.id = 40;
    edited.title = u"Wedding"_s;
    collections->setCollection(edited);
    QSignalSpy saved(collections, &CollectionController::saved);
    collections->saveCollection();
    WAIT_EQ(saved.size(), 1);

    const auto titleOf
        = [](const auto &record) { return record.collection ? record.collection->title : QString(); };
    EXPECT_EQ(titleOf(wishes()->wishes().at(0)), u"Wedding"_s);
    EXPECT_EQ(titleOf(wishes()->wishes().at(1)), u"Birthday"_s);
    // The own list holds them newest first: its first match is wish 2.
    EXPECT_EQ(titleOf(wishes()->myWishes().at(0)), u"Wedding"_s);
    EXPECT_EQ(titleOf(wishes()->myWishes().at(1)), u"Birthday"_s);
    const QList<Will> &wills = WillController::instance()->wills();
    ASSERT_EQ(wills.size(), 3);
    EXPECT_EQ(titleOf(wills.at(0)), u"Wedding"_s);
    EXPECT_EQ(titleOf(wills.at(1)), QString());
    EXPECT_EQ(titleOf(wills.at(2)), QString()) << "a product will of the same id stays";
}

// The gift finder: a guest is asked to sign in; signed in, the empty field
// types out the five samples in turn. A refused request shows the server's
// word and stays; a taken one shows its ideas, and each idea without
// listings has its first three asked for, one after the other, a failed ask
// showing no waiting boxes. A term opens the listing search on it alone, and
// "New Search" brings the empty field back.
TEST_F(WishesProgramTest, TheGiftFinderAsksForIdeasThenEachIdeasListingsInTurn)
{
    ListingClock clock;
    ListingClock::install(&clock);
    start();
    router()->offAll(u"/gift_finder"_s);
    WAIT_FOR(find(u"giftGuestNotice"_s) != nullptr);
    EXPECT_EQ(find(u"giftInfoField"_s), nullptr);
    ASSERT_NO_FATAL_FAILURE(tap(u"giftLogin"_s));
    WAIT_EQ(router()->location(), u"/privacyscreen?&hideLeading=1&source=gift_finder"_s);

    signIn();
    router()->offAll(u"/gift_finder"_s);
    WAIT_FOR(find(u"giftInfoField"_s) != nullptr);
    QObject *form = window->findChild<QObject *>(u"giftFinderForm"_s);
    ASSERT_NE(form, nullptr);
    const QStringList samples = form->property("samples").toStringList();
    ASSERT_EQ(samples.size(), 5);
    const auto typedOut = [&](int index) {
        for (int i = 0; i <= samples.at(index).size(); ++i)
            clock.advance(6);
        return find(u"giftInfoField"_s)->property("placeholderText").toString();
    };
    EXPECT_EQ(typedOut(0), samples.at(0));
    for (int turn = 1; turn <= 5; ++turn) {
        clock.advance(5000);
        EXPECT_EQ(typedOut(turn % 5), samples.at(turn % 5)) << turn;
    }

    const QByteArray answer = R"({"id":5,"status":1,"info":"A gift for Ama","ideas":[)"
                              R"({"id":1,"name":"Vase","description":"For flowers","term":"vase, flowers"},)"
                              R"({"id":2,"name":"Book","term":"book","sells":[{"id":70,"type":"product"}]},)"
                              R"({"id":3,"name":"Scarf","term":"scarf"}]})";
    server.on("POST", u"/api/gifts"_s, FakeReply::error(422, u"Tell us more."_s));
    server.on("POST", u"/api/gifts"_s, FakeReply::json(answer));
    server.on("GET", u"/api/v1/sells"_s, FakeReply::error(500, QString()));
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(pageOf({ R"({"id":71,"type":"product"})" }, 1, 0)));
    QQuickItem *field = find(u"giftInfoField"_s);
    field->setProperty("text", u"A gift for Ama"_s);
    EXPECT_EQ(SellController::instance()->gift().info, u"A gift for Ama"_s);
    ASSERT_NO_FATAL_FAILURE(tap(u"giftSearch"_s));
    WAIT_FOR([] {
        const MessageService *messages = MessageService::instance();
        for (int row = 0; row < messages->rowCount(); ++row)
            if (messages->data(messages->index(row), MessageService::MessageRole).toString()
                == u"Tell us more.")
                return true;
        return false;
    }());
    EXPECT_NE(find(u"giftInfoField"_s), nullptr) << "a refused request stays as typed";
    EXPECT_EQ(find(u"giftInfoField"_s)->property("text").toString(), u"A gift for Ama"_s);

    ASSERT_NO_FATAL_FAILURE(tap(u"giftSearch"_s));
    WAIT_EQ(server.requestsTo("GET", u"/api/v1/sells"_s).size(), 2);
    const FakeRequest sent = server.requestsTo("POST", u"/api/gifts"_s).constLast();
    EXPECT_TRUE(sent.body.contains(R"("info":"A gift for Ama")")) << sent.body.constData();
    EXPECT_TRUE(sent.body.contains(R"("id":0)")) << sent.body.constData();
    // The ideas without listings, in order; the one that has some is not asked.
    const QList<FakeRequest> ideas = server.requestsTo("GET", u"/api/v1/sells"_s);
    EXPECT_EQ(ideas.at(0).queryValue(u"section"_s), u"idea-1"_s);
    EXPECT_EQ(ideas.at(0).queryValue(u"term"_s), u"Vase"_s);
    EXPECT_EQ(ideas.at(0).queryValue(u"per_page"_s), u"3"_s);
    EXPECT_EQ(ideas.at(1).queryValue(u"section"_s), u"idea-3"_s);
    WAIT_FOR(find(u"giftIdea3"_s) && shownItemUnder(find(u"giftIdea3"_s), u"giftIdeaSell"_s));
    EXPECT_EQ(SellController::instance()->gift().id, 5);
    EXPECT_EQ(find(u"giftIdeaWaiting"_s), nullptr) << "the failed ask waits no more";
    EXPECT_NE(find(u"giftIdeasBox"_s), nullptr);

    ASSERT_NO_FATAL_FAILURE(tap(u"giftTerm1"_s));
    WAIT_EQ(router()->location(), u"/sells/search?term=flowers"_s);
    router()->back();
    WAIT_FOR(find(u"giftNewSearch"_s) != nullptr);
    ASSERT_NO_FATAL_FAILURE(tap(u"giftNewSearch"_s));
    WAIT_FOR(find(u"giftInfoField"_s) != nullptr);
    EXPECT_EQ(find(u"giftInfoField"_s)->property("text").toString(), u""_s);
    EXPECT_EQ(SellController::instance()->gift().id, 0);
}

// The home page's new-product entries: a guest goes to the onboarding; a
// signed-in person gets a product of their own (their currency, a uid of
// their id and the time) as the form's current product, with the picked
// pictures to upload, named after the last part of each path. The entry
// hears of its own product's save only.
TEST_F(WishesProgramTest, TheNewProductEntriesOpenTheFormOverAProductOfTheirOwn)
{
    const struct
    {
        qint64 shop, collection;
        const char *uid;
    } uids[] = { { 0, 0, "P-12-5" }, { 7, 0, "P-12-7-5" }, { 7, 3, "P-12-7-3-5" } };
    for (const auto &row : uids)
        EXPECT_EQ(NewProductEntry::uidFor(12, row.shop, row.collection, 5), QString::fromLatin1(row.uid));

    start();
    router()->offAll(u"/timeline"_s);
    WAIT_FOR(find(u"newProductButton"_s) != nullptr);
    QMetaObject::invokeMethod(find(u"newProductButton"_s), "clicked");
    WAIT_EQ(router()->location(), u"/onboarding"_s);

    signIn();
    User user = AuthController::instance()->user();
    user.currencyCode = u"XAF"_s;
    AuthController::instance()->setUser(user);
    router()->offAll(u"/timeline"_s);
    WAIT_FOR(find(u"newProductButton"_s) != nullptr);
    QSignalSpy saved(find(u"newProductButton"_s), SIGNAL(saved(Product)));
    QMetaObject::invokeMethod(find(u"newProductButton"_s), "clicked");
    WAIT_FOR(router()->location().startsWith(u"/products/0?&uid=P-12-"_s));
    const Product fresh = ProductController::instance()->product();
    EXPECT_TRUE(QRegularExpression(u"^P-12-\\d+$"_s).match(fresh.uid.value_or(QString())).hasMatch())
        << fresh.uid->toStdString();
    EXPECT_EQ(router()->location(), u"/products/0?&uid="_s + *fresh.uid);
    EXPECT_EQ(fresh.currencyCode, u"XAF"_s);
    EXPECT_FALSE(fresh.shopId.has_value());

    Product other = fresh;
    other.uid = u"P-12-1"_s;
    other.id = 41;
    Q_EMIT ProductController::instance()->saved(other, true);
    Product same = fresh;
    same.id = 40;
    Q_EMIT ProductController::instance()->saved(same, true);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.at(0).at(0).value<Product>().id, 40);

    router()->offAll(u"/timeline"_s);
    WAIT_FOR(find(u"newProductFromImage"_s) != nullptr);
    QMetaObject::invokeMethod(find(u"newProductFromImage"_s), "picked",
        Q_ARG(QVariant, QVariant(QStringList { u"/tmp/pics/a.jpg"_s, u"C:\\pics\\b.jpg"_s })));
    WAIT_FOR(router()->location().startsWith(u"/products/0?&uid=P-12-"_s));
    const Product pictured = ProductController::instance()->product();
    ASSERT_EQ(pictured.unsavedPhotos.size(), 2);
    EXPECT_EQ(pictured.unsavedPhotos.at(0).name, u"a.jpg"_s);
    EXPECT_EQ(pictured.unsavedPhotos.at(1).name, u"b.jpg"_s);
    EXPECT_EQ(pictured.unsavedPhotos.at(1).path, u"C:\\pics\\b.jpg"_s);
    ASSERT_TRUE(pictured.photos.has_value());
    EXPECT_EQ(pictured.photos->size(), 2);
}

// Which timeline a window shows, and the way in to the wide one: wide windows
// never show the tabbed home screen, so the frame's side menu "Wishes" leads
// to the wide timeline there; phones and portrait tablets keep the wishes
// home on "/timeline" and the phone timeline in the home screen's tab.
TEST_F(WishesProgramTest, EachWindowReachesItsTimelineFromALiveControl)
{
    server.on("GET", u"/api/v1/wishes"_s, FakeReply::json(pageOf({}, 1, 0)));
    struct Case
    {
        int width, height;
        bool wide;
    };
    for (const Case c : { Case { 1440, 900, true }, Case { 1024, 768, true }, Case { 800, 1000, false },
             Case { 390, 844, false } }) {
        SCOPED_TRACE(c.width);
        start(c.width, c.height);
        signIn();
        if (c.wide) {
            router()->offAll(u"/"_s);
            WAIT_FOR(find(u"rowWishes"_s) != nullptr);
            tap(u"rowWishes"_s);
            WAIT_EQ(router()->location(), u"/timeline"_s);
            WAIT_FOR(find(u"timelinePage"_s) != nullptr);
            EXPECT_EQ(find(u"homePage"_s), nullptr);
            // Its first page is the timeline home.
            WAIT_FOR(find(u"timelineHomePage"_s) != nullptr);
        } else {
            router()->offAll(u"/timeline"_s);
            WAIT_FOR(find(u"homePage"_s) != nullptr);
            EXPECT_EQ(find(u"timelinePage"_s), nullptr);
            router()->offAll(u"/"_s);
            WAIT_FOR(find(u"tab1"_s) != nullptr);
            tap(u"tab1"_s);
            WAIT_FOR(find(u"timelineMobile"_s) != nullptr);
        }
        startUp.reset();
    }
}

// The market tab follows the window: the feed on a portrait tablet, the
// wide market page on a landscape one (which the root screen shows itself).
TEST_F(WishesProgramTest, APortraitTabletsMarketTabShowsTheFeed)
{
    start(800, 1000);
    signIn();
    router()->offAll(u"/"_s);
    WAIT_FOR(find(u"homeScreen"_s) != nullptr);
    WAIT_FOR(find(u"marketFeed"_s) != nullptr);
    EXPECT_EQ(find(u"marketWide"_s), nullptr);
    window->resize(1000, 800);
    WAIT_FOR(find(u"marketWide"_s) != nullptr);
    EXPECT_EQ(find(u"homeScreen"_s), nullptr);
}

// The phone landing: its rows under the suggested wish lists, the pill and
// the rows clear of the home bar's centre button, whether the bar shows or
// not, and the add-from-photo entries there.
TEST_F(WishesProgramTest, ThePhoneLandingKeepsItsRowsAndPillClearOfTheListsAndTheBar)
{
    server.on("GET", u"/api/v1/wishes"_s, FakeReply::json(pageOf({}, 1, 0)));
    start();
    signIn();
    router()->offAll(u"/"_s);
    WAIT_FOR(find(u"tab1"_s) != nullptr);
    tap(u"tab1"_s);
    WAIT_FOR(find(u"timelineLanding"_s) != nullptr && find(u"landingYourWishes"_s) != nullptr);
    settle();
    const auto box = [this](const char *name) {
        QQuickItem *item = find(QString::fromLatin1(name));
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };
    ASSERT_NE(find(u"timelineFromPhoto"_s), nullptr) << "the bar's add-from-photo";
    ASSERT_NE(find(u"landingFromPhoto"_s), nullptr) << "the first row's add-from-photo";
    QQuickItem *suggested = find(u"landingSuggested"_s);
    ASSERT_NE(suggested, nullptr);
    EXPECT_TRUE(suggested->clip());
    EXPECT_LE(box("landingSuggested").bottom(), box("landingNewProduct").top());
    EXPECT_LE(box("landingNewProduct").bottom(), box("landingLink").top());
    for (const bool barShown : { true, false }) {
        SCOPED_TRACE(barShown);
        if (!barShown) {
            NavController::instance()->toggleVisibility();
            WAIT_FOR(window->findChild<QQuickItem *>(u"bottomBar"_s)->height() == 0);
        }
        settle();
        WAIT_FOR(box("landingYourWishes").bottom() <= box("centreButton").top());
        EXPECT_LE(box("landingLink").bottom(), box("landingYourWishes").top());
    }
    // The picture of the day is asked of the service the program talks to
    // (here refused, as nothing is scripted), and the built-in one shows.
    const auto pictureAsked = [this] {
        const QList<FakeRequest> all = server.requests();
        return std::any_of(all.cbegin(), all.cend(),
            [](const FakeRequest &r) { return r.path.startsWith(u"/api/images/timeline/"_s); });
    };
    WAIT_FOR(pictureAsked());
    QQuickItem *builtIn = find(u"builtInPicture"_s);
    ASSERT_NE(builtIn, nullptr);
    WAIT_FOR(builtIn->isVisible() && builtIn->property("status").toInt() == 1 /* Image.Ready */);
}

} // namespace
