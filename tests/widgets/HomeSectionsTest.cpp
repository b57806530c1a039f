/*
 * Drives the home page's listing, shop, category and collection sections against a scripted fake
 * server, and checks which requests leave, what the controllers then hold and what the widgets
 * show. Tests without a screen wait for a loader's or controller's task with QCoro::waitFor, while
 * those with one load a QML module in a QmlHarness, tap it and poll with the WAIT macros. Both
 * read results from the fixture's SellController and from the requests the server recorded.
 * Replies have to be scripted before the load that uses them, and services handed to an object or
 * engine before it is started or loaded.
 */
#include "services/ApiTestSupport.h"

#include "controllers/shop/ShopController.h"
#include "core/RecordListModel.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "features/listings/controllers/SellController.h"
#include "models/catalogue/Category.h"
#include "platform/ProgramServices.h"
#include "support/ControllerUses.h"
#include "support/KeptStorage.h"
#include "support/QmlHarness.h"
#include "support/ViewServices.h"
#include "support/Waits.h"
#include "widgets/paging/PagingModel.h"
#include "widgets/tiles/HomeSections.h"
#include "widgets/tiles/SectionLoaders.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds one listing as the server sends it. The id serves the listing, its type_id and its
// sellable alike, so sellRow(2) is titled "Pagne 2" and refers to product 2. Both currency codes
// are left empty, so a currency on the parsed listing or product can have come only from the shop.
QByteArray sellRow(int id, const char *shopCurrency = "XAF", const char *type = "product")
{
    // The first arg() fills each %1 with the id. The two-string form then fills %2 and %3 in a
    // single pass, so text put in for the currency is not searched again for place markers.
    return QStringLiteral(R"({"id": %1, "type": "%3", "type_id": %1, "price": 1000, "currency_code": "",
        "shop": {"id": 4, "title": "Chez Ama", "currency_code": "%2"},
        "sellable": {"id": %1, "title": "Pagne %1", "price": 1000, "currency_code": ""}})")
        .arg(id)
        .arg(QString::fromLatin1(shopCurrency), QString::fromLatin1(type))
        .toUtf8();
}

// A page envelope whose meta says it is page `page` of several.
QByteArray page(const QList<QByteArray> &rows, int page = 1, int perPage = 9, int to = 9)
{
    // The rows are joined with commas by hand, since each is already JSON text; an empty list
    // gives "data": []. The total stays 40 however few rows are passed, so a reply does not look
    // like the last page. The default per_page of 9 differs from the 8 a popular section starts
    // with, which lets a test tell which of the two it sees.
    QByteArray data;
    for (const QByteArray &r : rows)
        data += (data.isEmpty() ? "" : ",") + r;
    return "{\"data\": [" + data + "], \"meta\": {\"current_page\": " + QByteArray::number(page)
        + ", \"per_page\": " + QByteArray::number(perPage) + ", \"to\": " + QByteArray::number(to)
        + ", \"total\": 40}}";
}

// Gives each test its own SellController, built on an opened box and registered as the instance.
// The tests compare the controller's lists with the requests the server recorded.
class HomeSectionsTest : public ApiTest
{
protected:
    void SetUp() override
    {
        // The boxes are opened before the controller is built, because it is handed the sells box
        // at once. A fatal failure here keeps the test body from running, so no test goes on with
        // a null controller.
        ApiTest::SetUp();
        ASSERT_TRUE(store->openAll({ u"sells"_s, u"shops"_s }));
        sells = std::make_unique<SellController>(sellUses(box(u"sells"_s)));
        SellController::setInstance(sells.get());
    }
    // Copies the recorded requests whose path matches exactly; the query is read separately
    // through queryValue(). The result is a snapshot, so a test that waits for another request has
    // to call this again inside the wait.
    QList<FakeRequest> requestsTo(const QString &path) const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == path)
                out.append(r);
        return out;
    }
    // Owned by the fixture; setInstance() is given the bare pointer to the same object, so both
    // names reach one set of lists.
    std::unique_ptr<SellController> sells;
};

// Follows one list through the first load, a second section that finds it held, and the dialog's
// next page.
TEST_F(HomeSectionsTest, PopularSectionLoadsOnceAndItsDialogAsksTheNextPage)
{
    // A scripted route answers in order, its last reply for every later request.
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(1), sellRow(2) })));
    // Row 2 is on both pages. A merge by id therefore ends with 1, 2, 3: three rows, not four, and
    // the new one at index 2.
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(2), sellRow(3) }, 2)));
    PopularSection section;
    ProgramServices::handTo(&section, widgetServices());
    // QML calls classBegin() on the objects it builds itself; one built in C++ gets the call from
    // the test, after the services are handed over and before the first load.
    section.classBegin();
    EXPECT_EQ(section.pagination().page, 1);
    // The 8 is the section's own starting value. It is not what the first load sends, which asks
    // for 9, and it gives way to the reply's per_page once a load succeeds.
    EXPECT_EQ(section.pagination().perPage, 8);

    EXPECT_TRUE(QCoro::waitFor(section.load()));
    const QList<FakeRequest> first = requestsTo(u"/api/v1/sells"_s);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].method, "GET");
    EXPECT_EQ(first[0].queryValue(u"section"_s), u"popular");
    EXPECT_EQ(first[0].queryValue(u"per_page"_s), u"9");
    EXPECT_EQ(first[0].queryValue(u"page"_s), u"1");
    ASSERT_EQ(sells->popular().size(), 2);
    EXPECT_TRUE(sells->popularLoaded());
    // The rows entered with their shop's currency.
    EXPECT_EQ(sells->popular()[0].currencyCode, u"XAF");
    EXPECT_EQ(sells->popular()[0].product->currencyCode, u"XAF");
    // The pagination now points at the page to ask next: the reply said current_page 1, so it
    // holds 2. Its size, 9, is the reply's per_page.
    EXPECT_EQ(section.pagination().page, 2);
    EXPECT_EQ(section.pagination().perPage, 9);

    // A second section built later asks nothing while the list is held.
    PopularSection later;
    ProgramServices::handTo(&later, widgetServices());
    later.classBegin();
    // A load that finds the list held still reports success, so the unchanged request count is
    // what shows that nothing was sent.
    EXPECT_TRUE(QCoro::waitFor(later.load()));
    EXPECT_EQ(requestsTo(u"/api/v1/sells"_s).size(), 1);

    // The see-all dialog asks for the page after the section's reply, and its
    // rows join the controller's list; closing it leaves them.
    EXPECT_TRUE(QCoro::waitFor(section.loadMore()));
    const QList<FakeRequest> all = requestsTo(u"/api/v1/sells"_s);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[1].queryValue(u"page"_s), u"2");
    EXPECT_EQ(all[1].queryValue(u"per_page"_s), u"9");
    EXPECT_EQ(all[1].queryValue(u"section"_s), u"popular");
    ASSERT_EQ(sells->popular().size(), 3);
    EXPECT_EQ(sells->popular()[2].id, 3);
    // Kept for the next run.
    SellController next(sellUses(box(u"sells"_s)));
    // A second controller on the same box stands for the next start of the program. It has three
    // rows without asking the server, so the merged list was written after loadMore() too, and not
    // just the two rows of the first load.
    EXPECT_EQ(next.popular().size(), 3);
}

// A failure must leave both the list and the loaded mark as they were, since a mark set here would
// keep the next section from asking.
TEST_F(HomeSectionsTest, AFailedPopularLoadChangesNothingAndTheNextSectionAsksAgain)
{
    // One scripted error serves all three requests of this test, as the last reply of a route is
    // repeated.
    server.on("GET", u"/api/v1/sells"_s, FakeReply::error(500, u"down"_s));
    PopularSection section;
    ProgramServices::handTo(&section, widgetServices());
    section.classBegin();
    EXPECT_FALSE(QCoro::waitFor(section.load()));
    EXPECT_TRUE(sells->popular().isEmpty());
    EXPECT_FALSE(sells->popularLoaded());
    EXPECT_EQ(section.pagination().perPage, 8);
    // A dialog of a section that never loaded starts from page 1 with 8.
    EXPECT_FALSE(QCoro::waitFor(section.loadMore()));
    // The failed load brought no page details, so the dialog sends the starting size of 8, where a
    // load() sends 9.
    EXPECT_EQ(requestsTo(u"/api/v1/sells"_s).last().queryValue(u"per_page"_s), u"8");
    PopularSection again;
    ProgramServices::handTo(&again, widgetServices());
    again.classBegin();
    QCoro::waitFor(again.load());
    // One request each from load(), loadMore() and the second section's load(). That last result
    // is not looked at, because what counts is that the section asked at all.
    EXPECT_EQ(requestsTo(u"/api/v1/sells"_s).size(), 3);
}

// Unlike the popular list, the new listings count as loaded after any reply. The error gives true
// and sets the mark, so the second call sends nothing and the count stays at one.
TEST_F(HomeSectionsTest, ANewListingsReplyCountsOnceWhateverItsOutcome)
{
    server.on("GET", u"/api/v1/sells"_s, FakeReply::error(500));
    EXPECT_TRUE(QCoro::waitFor(sells->getNewsellsFromServer()));
    EXPECT_TRUE(sells->newSellsLoaded());
    EXPECT_FALSE(sells->newSellsLoading());
    EXPECT_TRUE(QCoro::waitFor(sells->getNewsellsFromServer()));
    const QList<FakeRequest> sent = requestsTo(u"/api/v1/sells"_s);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].queryValue(u"section"_s), u"new");
    EXPECT_EQ(sent[0].queryValue(u"per_page"_s), u"20");
}

// Promotions keep no loaded mark that stops a request: each call goes to the server, and the list
// stays put when one fails.
TEST_F(HomeSectionsTest, PromotionsAskAtEveryInsertion)
{
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(5) })));
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(5) })));
    // The third reply is the failure, so the list already holds row 5 when it arrives and there is
    // something to lose.
    server.on("GET", u"/api/v1/sells"_s, FakeReply::error(500));
    EXPECT_TRUE(QCoro::waitFor(sells->getPromotionsFromServer()));
    EXPECT_TRUE(QCoro::waitFor(sells->getPromotionsFromServer()));
    EXPECT_EQ(requestsTo(u"/api/v1/sells"_s).size(), 2);
    EXPECT_EQ(requestsTo(u"/api/v1/sells"_s)[0].queryValue(u"section"_s), u"promotion");
    // Both replies carried listing 5, and it is held once; the second load did not add a copy.
    ASSERT_EQ(sells->promotions().size(), 1);
    EXPECT_FALSE(QCoro::waitFor(sells->getPromotionsFromServer()));
    EXPECT_EQ(sells->promotions().size(), 1);
}

// The three replies in turn fill the list, overlap it and fail, so that the merge and the failure
// are both checked against rows already held.
TEST_F(HomeSectionsTest, TopCategoriesMergeByIdAndAreNeverEmptied)
{
    server.on("GET", u"/api/types"_s,
        FakeReply::json(page({ R"({"id": 1, "name": "Mode"})", R"({"id": 2, "name": "Maison"})" })));
    server.on("GET", u"/api/types"_s,
        FakeReply::json(
            page({ R"({"id": 2, "name": "Maison et jardin"})", R"({"id": 3, "name": "Beauté"})" })));
    server.on("GET", u"/api/types"_s, FakeReply::error(500));
    EXPECT_TRUE(QCoro::waitFor(sells->searchTopCategoriesFromServer()));
    const FakeRequest sent = server.lastRequest();
    EXPECT_EQ(sent.queryValue(u"section"_s), u"top");
    EXPECT_EQ(sent.queryValue(u"with_counts"_s), u"1");
    EXPECT_EQ(sent.queryValue(u"per_page"_s), u"9");

    EXPECT_TRUE(QCoro::waitFor(sells->searchTopCategoriesFromServer()));
    QStringList names;
    for (const Category &c : sells->topCategories())
        names.append(c.name);
    // Category 2 keeps its second place and takes the newer name, 3 is added at the end, and 1
    // stays although the second reply left it out.
    EXPECT_EQ(names, QStringList({ u"Mode"_s, u"Maison et jardin"_s, u"Beauté"_s }));

    EXPECT_FALSE(QCoro::waitFor(sells->searchTopCategoriesFromServer()));
    EXPECT_EQ(sells->topCategories().size(), 3);
}

// Loads the collections once and then reads them back through another controller on the same box.
TEST_F(HomeSectionsTest, TopCollectionsReplaceTheKeptList)
{
    server.on("GET", u"/api/collections"_s, FakeReply::json(page({ R"({"id": 8, "title": "Rentrée"})" })));
    EXPECT_TRUE(QCoro::waitFor(sells->searchTopCollectionsFromServer()));
    EXPECT_EQ(server.lastRequest().queryValue(u"per_page"_s), u"7");
    EXPECT_EQ(server.lastRequest().queryValue(u"with_counts"_s), u"1");
    ASSERT_EQ(sells->topCollections().size(), 1);
    // Built without any load, so the one collection it holds can have come only from the box.
    SellController next(sellUses(box(u"sells"_s)));
    ASSERT_EQ(next.topCollections().size(), 1);
    EXPECT_EQ(next.topCollections()[0].title, u"Rentrée");
}

// New shops live in two places: their own list, which a second call does not ask for again, and
// the list of known shops, which they are merged into.
TEST_F(HomeSectionsTest, NewShopsLoadOnceAndMergeIntoTheKnownShops)
{
    // A ShopController of this test's own; the fixture makes only the one for listings. It is
    // given the shops box that SetUp opened.
    ShopController shops { shopUses() };
    shops.restoreShops(box(u"shops"_s));
    Shop known;
    known.id = 2;
    known.title = u"Ancienne"_s;
    // Shop 2 is known under an old title before the load, so the reply, which names it again, has
    // something to update.
    shops.addShops({ known });
    // Only a point with both coordinates goes with the query.
    shops.setCurrentPoint(0, 9.7);
    server.on("GET", u"/api/v1/shops"_s,
        FakeReply::json(page({ R"({"id": 2, "title": "Nouvelle"})", R"({"id": 3, "title": "Autre"})" })));
    EXPECT_TRUE(QCoro::waitFor(shops.getNewShopsFromServer()));
    const FakeRequest sent = server.lastRequest();
    EXPECT_EQ(sent.queryValue(u"new"_s), u"1");
    EXPECT_EQ(sent.queryValue(u"restaurants"_s), u"1");
    // Latitude 0 counts as a coordinate that is not set, and the longitude of 9.7 is then held
    // back as well.
    EXPECT_FALSE(sent.query.hasQueryItem(u"latitude"_s));
    EXPECT_FALSE(sent.query.hasQueryItem(u"longitude"_s));
    ASSERT_EQ(shops.newShops().size(), 2);
    ASSERT_EQ(shops.knownShops().size(), 2);
    // The unknown shop 3 goes in front of the known ones, while shop 2 is kept once and takes the
    // title from the reply: the order is 3, 2.
    EXPECT_EQ(shops.knownShops()[0].id, 3);
    EXPECT_EQ(shops.knownShops()[1].title, u"Nouvelle");

    EXPECT_TRUE(QCoro::waitFor(shops.getNewShopsFromServer()));
    EXPECT_EQ(requestsTo(u"/api/v1/shops"_s).size(), 1);
    shops.setCurrentPoint(4.05, 9.7);
    // Passing true asks again although the shops are loaded; the call without it, just above, sent
    // nothing. The point now has both coordinates, so the query carries them.
    EXPECT_TRUE(QCoro::waitFor(shops.getNewShopsFromServer(true)));
    EXPECT_EQ(server.lastRequest().queryValue(u"latitude"_s), u"4.05");
}

// Checks the query a category tile sends, first with a shop set and then without one.
TEST_F(HomeSectionsTest, CategoryGridAsksOnePageOfTheCategoryInTheShop)
{
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(1), sellRow(2) })));
    CategoryGridModel grid;
    ProgramServices::handTo(&grid, widgetServices());
    grid.classBegin();
    Category c;
    c.id = 12;
    grid.setCategory(c);
    Shop s;
    s.id = 7;
    grid.setShop(s);
    // The second start() comes while the first load is still running and must not send another
    // request; the count of one below depends on it.
    grid.start();
    grid.start();
    WAIT_FOR(!grid.loading());
    ASSERT_EQ(requestsTo(u"/api/v1/sells"_s).size(), 1);
    const QUrlQuery q = server.lastRequest().query;
    // Category 12 goes out as the list "[12]" under types, and shop 7 under both shop_id and shop.
    // Only the keys named here are compared, so a further key in the query would not fail the
    // test.
    const QList<std::pair<QString, QString>> expected = { { u"id"_s, u"0"_s }, { u"per_page"_s, u"20"_s },
        { u"shop_id"_s, u"7"_s }, { u"to"_s, u"1"_s }, { u"total"_s, u"0"_s }, { u"page"_s, u"1"_s },
        { u"current_page"_s, u"0"_s }, { u"term"_s, u""_s }, { u"order_by"_s, u"id"_s },
        { u"direction"_s, u"DESC"_s }, { u"my"_s, u"false"_s }, { u"types"_s, u"[12]"_s },
        { u"section"_s, u"popular"_s }, { u"shop"_s, u"7"_s } };
    // The values are compared fully decoded, since brackets may be percent-encoded in the query.
    // The key is printed with a failure because the loop would not otherwise tell which pair
    // differed.
    for (const auto &[key, value] : expected)
        EXPECT_EQ(q.queryItemValue(key, QUrl::FullyDecoded), value) << qPrintable(key);
    EXPECT_EQ(grid.sellsModel()->count(), 2);

    // Without a shop, "shop" is not sent and "shop_id" stays "0".
    CategoryGridModel plain;
    // A fresh grid rather than the first one, so that no shop set earlier can reach its query. The
    // single scripted reply answers it as well.
    ProgramServices::handTo(&plain, widgetServices());
    plain.classBegin();
    plain.setCategory(c);
    plain.start();
    WAIT_FOR(!plain.loading());
    EXPECT_FALSE(server.lastRequest().query.hasQueryItem(u"shop"_s));
    EXPECT_EQ(server.lastRequest().queryValue(u"shop_id"_s), u"0");
}

// Checks that a load still under way does not write into its grid after the grid is destroyed.
TEST_F(HomeSectionsTest, AReplyAfterTheTileLeftChangesNothing)
{
    // A second grid, asked after the first and answered later, is the
    // witness: once it has its rows, the first reply has landed too.
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(1) })).delayed(100));
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(2) })).delayed(300));
    // KeptStorage holds on to the grid's memory after destroy(), so untouched() can still examine
    // it. With an ordinary object that look would itself read freed memory.
    KeptStorage<CategoryGridModel> grid;
    ProgramServices::handTo(&*grid, widgetServices());
    grid->classBegin();
    grid->start();
    // The request has to reach the server before the grid goes. Otherwise there might be no reply
    // under way, and the witness could be given the first scripted answer in its place.
    ASSERT_TRUE(server.waitForRequests(1));
    grid.destroy();
    CategoryGridModel witness;
    ProgramServices::handTo(&witness, widgetServices());
    witness.classBegin();
    witness.start();
    // The first reply is held for 100 ms and the witness's, asked later, for 300 ms, so the wait
    // for the witness covers the moment the first one arrives.
    WAIT_FOR(!witness.loading());
    EXPECT_EQ(witness.sellsModel()->records().size(), 1);
    EXPECT_TRUE(grid.untouched()) << "the reply was written into the grid that had gone";
}

// Checks the query built from a product and its categories, that a repeated start() does not send
// it twice, and that a product without categories sends none.
TEST_F(HomeSectionsTest, SimilarProductsAskOnceWithTheCategories)
{
    server.on("GET", u"/api/v3/products"_s,
        FakeReply::json(page({ R"({"id": 5, "title": "Pagne", "price": 100})" })));
    SimilarProductsModel similar;
    ProgramServices::handTo(&similar, widgetServices());
    similar.classBegin();
    Product p;
    p.id = 42;
    Category a;
    a.id = 3;
    Category b;
    b.id = 17;
    // The ids go into the query in this order, as "[3,17]". The product's own id, 42, goes as
    // excluded, so that it is not listed as similar to itself.
    p.categories = { a, b };
    similar.setProduct(p);
    similar.start();
    similar.start();
    WAIT_FOR((similar.products().size()) == (1));
    EXPECT_FALSE(similar.loading());
    // requestCount() is not limited to one path, so this also rules out a request to some other
    // address.
    ASSERT_EQ(server.requestCount(), 1);
    const FakeRequest sent = server.lastRequest();
    EXPECT_EQ(sent.queryValue(u"per_page"_s), u"10");
    EXPECT_EQ(sent.queryValue(u"excluded"_s), u"42");
    EXPECT_EQ(sent.queryValue(u"similar"_s), u"1");
    EXPECT_EQ(sent.queryValue(u"categories"_s), u"[3,17]");

    // Without categories nothing is asked.
    SimilarProductsModel none;
    ProgramServices::handTo(&none, widgetServices());
    none.classBegin();
    // A default Product has no categories. The count is checked again at the end and is still the
    // one request of the first model.
    none.setProduct(Product());
    none.start();
    // A load would have begun at once, its spinner on.
    EXPECT_FALSE(none.loading());
    EXPECT_EQ(server.requestCount(), 1);
}

// The badge's sheet lists the similar products in a grid searched by title,
// each tile with its shop's picture in the corner when it has a shop; a
// tile's tap closes the sheet and puts its product's page in place of the
// page that showed the badge.
TEST_F(HomeSectionsTest, TheSimilarProductsSheetSearchesItsGridAndATileOpensItsProduct)
{
    // The picture's address only has to reach the tile's url property; nothing here waits for it
    // to load. The second product has no shop, which gives the corner test both of its cases.
    server.on("GET", u"/api/v3/products"_s,
        FakeReply::json(page(
            { R"({"id": 5, "title": "Pagne", "price": 100, "shop_id": 3, "shop": {"id": 3, "title": "Akwa", "image": "file:///nowhere/akwa.png"}})",
                R"({"id": 6, "title": "Boubou", "price": 200})" })));
    Product p;
    p.id = 42;
    Category a;
    a.id = 3;
    p.categories = { a };
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/SimilarProductsWidget.qml"_s),
        { { u"product"_s, QVariant::fromValue(p) } }, QSize(390, 844)))
        << qPrintable(h.errors());
    // The products have to be there before the tap, as the sheet is checked for the two of them.
    WAIT_EQ(h.root()->property("count").toInt(), 2);
    // The shell the views navigate through.
    QQmlComponent probe(h.engine());
    // The type of Shell is not named in C++ here, so a small QML object hands it over. It is
    // created in the harness's own engine, since a QML singleton belongs to one engine and another
    // would give a different Shell.
    probe.setData(
        "import QtQml\nimport Quorvel.Widgets\nQtObject { property QtObject shell: Shell }", QUrl());
    std::unique_ptr<QObject> holder(probe.create());
    ASSERT_TRUE(holder);
    // The signal is named by its text signature because only a QObject pointer is at hand. The spy
    // has to be in place before the tile is tapped, or the signal would be missed.
    QSignalSpy navigated(
        holder->property("shell").value<QObject *>(), SIGNAL(navigationRequested(QString, int)));
    ASSERT_TRUE(h.click(u"similarProducts"_s));
    QObject *grid = nullptr;
    // The assignment sits inside the wait so that each poll looks again, and the pointer found by
    // the last one stays in grid.
    WAIT_FOR((grid = h.find(u"filterGridsWidget"_s)) != nullptr);
    WAIT_EQ(grid->property("visibleItems").toList().size(), 2);
    // The list of visible products is ready before the view has built its tiles, so the tiles get
    // a wait of their own.
    WAIT_FOR(h.item(u"similarTile_0"_s) != nullptr && h.item(u"similarTile_1"_s) != nullptr);
    // Looks the tile up at each call instead of keeping its pointer, since the view may rebuild
    // its tiles. It gives null when the tile has no shop picture.
    const auto cornerOf
        = [&h](const QString &tile) { return h.item(tile)->findChild<QQuickItem *>(u"similarTileShop"_s); };
    ASSERT_NE(cornerOf(u"similarTile_0"_s), nullptr) << "a product of a shop shows the shop";
    EXPECT_EQ(cornerOf(u"similarTile_0"_s)->property("url").toString(), u"file:///nowhere/akwa.png"_s);
    EXPECT_EQ(cornerOf(u"similarTile_1"_s), nullptr) << "without a shop the corner stays empty";
    ASSERT_TRUE(h.type(u"filterGridSearch"_s, u"pag"_s));
    // "pag" matches "Pagne" whatever the case and leaves out "Boubou", so tile 0 after the search
    // is product 5.
    WAIT_EQ(grid->property("visibleItems").toList().size(), 1);
    WAIT_FOR(h.item(u"similarTile_0"_s) != nullptr);
    ASSERT_TRUE(h.click(u"similarTile_0"_s));
    WAIT_EQ(navigated.size(), 1);
    EXPECT_EQ(navigated.at(0).at(0).toString(), u"/products/5"_s);
    EXPECT_EQ(navigated.at(0).at(1).toInt(), 1) << "the product's page takes the place of the page";
}

// The section as the landing page places it: one load when it shows, the
// see-all dialog asking the next page, the listings staying after it closes.
TEST_F(HomeSectionsTest, ThePopularSectionOnScreenLoadsOnceAndItsDialogPagesOn)
{
    // The ids of the two pages do not overlap, so the list grows from 4 to 7 and each count below
    // tells which reply has been taken in.
    server.on(
        "GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(1), sellRow(2), sellRow(3), sellRow(4) })));
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(5), sellRow(6), sellRow(7) }, 2)));
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(
        h.load(QmlHarness::module(u"Tiles/PopularWidget.qml"_s), { { u"grid"_s, true } }, QSize(390, 800)))
        << qPrintable(h.errors());
    EXPECT_EQ(h.root()->property("perPage").toDouble(), 8);
    WAIT_FOR((sells->popular().size()) == (4));
    ASSERT_EQ(requestsTo(u"/api/v1/sells"_s).size(), 1);
    EXPECT_EQ(requestsTo(u"/api/v1/sells"_s)[0].queryValue(u"section"_s), u"popular");
    // The tap has to wait for this: the dialog asks for the page the section points at, and that
    // becomes 2 only once the first reply has been handled.
    WAIT_FOR((h.root()->property("page").toDouble()) == (2));
    EXPECT_EQ(h.find(u"gridContainerCaption"_s)->property("text").toString(), u"Popular");

    ASSERT_TRUE(h.click(u"gridContainerCaption"_s));
    WAIT_FOR((requestsTo(u"/api/views"_s).size()) == (1));
    const Json view = Json::parse(requestsTo(u"/api/views"_s)[0].body);
    EXPECT_EQ(view.value(u"type").toText(), u"popular_widget");
    // The view is recorded for the widget as a whole, so there is no record id to send; a tapped
    // category, in a later test, sends its own.
    EXPECT_TRUE(view.value(u"id").isNull());
    WAIT_FOR((requestsTo(u"/api/v1/sells"_s).size()) == (2));
    EXPECT_EQ(requestsTo(u"/api/v1/sells"_s)[1].queryValue(u"page"_s), u"2");
    WAIT_FOR((sells->popular().size()) == (7));

    QObject *dialog = h.find(u"seeAllDialog"_s);
    ASSERT_NE(dialog, nullptr);
    WAIT_FOR(dialog->property("opened").toBool());
    // Scrolled to its end, the grid asks the page after the last reply's.
    QQuickItem *grid = h.item(u"sectionDialogGrid"_s);
    ASSERT_NE(grid, nullptr);
    EXPECT_DOUBLE_EQ(grid->property("cellWidth").toDouble(), grid->width() / 3) << "three listings a row";
    // The grid can be scrolled only once its content is taller than itself; before that, the end
    // position worked out below would be zero or negative.
    WAIT_FOR(grid->property("contentHeight").toDouble() > grid->height());
    // The end is where contentY equals the content's height less the grid's own: content of 1000
    // in a grid of 600 ends at 400.
    grid->setProperty("contentY", grid->property("contentHeight").toDouble() - grid->height());
    WAIT_FOR((requestsTo(u"/api/v1/sells"_s).size()) == (3));
    EXPECT_EQ(requestsTo(u"/api/v1/sells"_s)[2].queryValue(u"page"_s), u"3");
    QMetaObject::invokeMethod(dialog, "close");
    WAIT_FOR(!dialog->property("visible").toBool());
    // The third request was answered with the route's last reply again, listings 5 to 7. They are
    // already held, so the list stays at 7, and closing the dialog takes none away.
    EXPECT_EQ(sells->popular().size(), 7);
    EXPECT_EQ(requestsTo(u"/api/v1/sells"_s).size(), 3);
}

// The grid form of a held list: tiles for the first seven rows, the first
// three tappable with the row's whole reduction as a badge (size 9 from two
// rows on), the rest plain; a tap opens a collection, never a variant.
TEST_F(HomeSectionsTest, ThePopularGridTilesTheFirstSevenRowsAndBadgesTheFirstThree)
{
    // Each listing carries a collection whose id is 500 more than its own, whatever its type, so a
    // tap that opens the wrong record shows in the id.
    const auto listing = [](qint64 id, const QString &type, double reduction, const QString &reductionType) {
        Sell s;
        s.id = id;
        s.type = type;
        s.price = 200;
        s.reduction = reduction;
        s.reductionType = reductionType;
        Collection c;
        c.id = 500 + id;
        s.collection = c;
        return s;
    };
    // With a price of 200, the first three give the badge cases: 12.5 percent shows as "12%", a
    // reduction of 0 shows none, and an amount of 50 shows as "25%", since 50 / 200 = 0.25. The
    // second is also the variant whose tap must open nothing here.
    QList<Sell> ten { listing(1, u"collection"_s, 12.5, u"percentage"_s),
        listing(2, u"variant"_s, 0, u"amount"_s), listing(3, u"collection"_s, 50, u"amount"_s) };
    for (int id = 4; id <= 10; ++id)
        ten.append(listing(id, u"collection"_s, 20, u"percentage"_s));
    // Ten rows are more than the seven tiles, and one row is below the two from which the badge
    // gets its size of 9.
    for (const int rows : { 10, 1 }) {
        SCOPED_TRACE(rows);
        sells->setPopular(ten.mid(0, rows));
        // Marked as loaded so that the widget takes the rows as they are; this test scripts no
        // reply for a load.
        sells->setPopularLoaded(true);
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(
            QmlHarness::module(u"Tiles/PopularWidget.qml"_s), { { u"grid"_s, true } }, QSize(390, 800)))
            << qPrintable(h.errors());
        const auto tile = [&](int i) { return h.item(u"mosaicTile_%1"_s.arg(i)); };
        // Waits for the last tile expected, index 6 for ten rows and 0 for one, so that the checks
        // for a tile that must not exist do not run before the others are built.
        WAIT_FOR(tile(std::min(rows, 7) - 1) != nullptr);
        EXPECT_EQ(tile(7), nullptr);
        EXPECT_EQ(h.find(u"sellsHorizontal"_s), nullptr) << "the hidden strip is not built";
        for (int i = 0; i < std::min(rows, 7); ++i)
            EXPECT_EQ(tile(i)->property("tappable").toBool(), i < 3) << i;
        QQuickItem *first = h.item(u"mosaicBadge_0"_s);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->property("text").toString(), u"12%");
        EXPECT_EQ(first->property("fontSize").toDouble(), rows >= 2 ? 9 : 0);
        // The remaining checks need tiles 1 to 6, which a single row does not give.
        if (rows == 1)
            continue;
        EXPECT_FALSE(h.item(u"mosaicBadge_1"_s)->isVisible());
        EXPECT_EQ(h.item(u"mosaicBadge_2"_s)->property("text").toString(), u"25%");
        EXPECT_FALSE(h.item(u"mosaicBadge_4"_s)->isVisible()) << "plain tiles carry no badge";
        // The mosaic's four pictures each round the outer corner they hold.
        for (int i = 3; i < 7; ++i) {
            // A tile can hold several pictures of this name, one for each of its looks; the
            // visible one is the one to check.
            QQuickItem *picture = nullptr;
            for (QQuickItem *p : QmlHarness::itemsNamed(tile(i), u"imageWidgetNoEvent"_s))
                if (p->isVisible())
                    picture = p;
            ASSERT_NE(picture, nullptr) << i;
            // Tiles 3 to 6 hold corners 0 to 3, in order.
            EXPECT_EQ(picture->property("outerCorner").toInt(), i - 3) << i;
        }

        // Taps are reported through the ListingClicks singleton of this harness's engine, so the
        // spies have to watch that object and not one built here.
        auto *clicks = h.engine()->singletonInstance<ListingClicks *>(
            qmlTypeId("Quorvel.Tiles", 1, 0, "ListingClicks"));
        ASSERT_NE(clicks, nullptr);
        QSignalSpy collections(clicks, &ListingClicks::collectionOpened);
        QSignalSpy products(clicks, &ListingClicks::productOpened);
        // The variant is tapped first on purpose. Once the collection's signal has come, the
        // earlier tap has had its turn too, so the single collection and the zero products also
        // prove that the variant opened nothing.
        ASSERT_TRUE(h.click(tile(1)));
        ASSERT_TRUE(h.click(tile(0)));
        WAIT_EQ(collections.size(), 1);
        EXPECT_EQ(collections.at(0).at(0).value<Collection>().id, 501);
        EXPECT_EQ(products.size(), 0);
    }
    // The strip form builds no tiles of the hidden grid.
    QmlHarness strip;
    ProgramServices::handTo(strip.engine(), widgetServices());
    // The controller still holds the single row of the loop's last pass, so the strip has
    // something to show and the missing tile is not due to an empty list.
    ASSERT_TRUE(strip.load(QmlHarness::module(u"Tiles/PopularWidget.qml"_s), {}, QSize(390, 800)))
        << qPrintable(strip.errors());
    WAIT_FOR(strip.find(u"sellsHorizontal"_s) != nullptr);
    EXPECT_EQ(strip.find(u"mosaicTile_0"_s), nullptr);
}

// A tap on a category records its view and opens its listings: those the
// tile already holds first, then the category's popular listings from the
// server; closing the dialog lets it go.
TEST_F(HomeSectionsTest, ATappedCategoryOpensItsListingsStartingWithTheKnownOnes)
{
    // The first reply fills the tile and the second answers the dialog. Listing 2 is in both,
    // which makes three distinct listings in the end.
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(1), sellRow(2) })));
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ sellRow(2), sellRow(3) }, 2)));
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    Category shoes;
    shoes.id = 12;
    shoes.name = u"Chaussures"_s;
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/CategoryGrid.qml"_s),
        { { u"category"_s, QVariant::fromValue(shoes) } }, QSize(390, 800)))
        << qPrintable(h.errors());
    // The tile's own listings must have arrived before the tap, as they are the ones the dialog
    // starts with.
    WAIT_FOR(h.root()->property("sellCount").toInt() == 2);

    ASSERT_TRUE(h.click(u"gridContainerCaption"_s));
    WAIT_EQ(requestsTo(u"/api/views"_s).size(), 1);
    const Json view = Json::parse(requestsTo(u"/api/views"_s)[0].body);
    EXPECT_EQ(view.value(u"type").toText(), u"category");
    EXPECT_EQ(view.value(u"id").toText(), u"12");
    WAIT_FOR(h.find(u"categorySellsGrid"_s) != nullptr);
    QObject *grid = h.find(u"categorySellsGrid"_s);
    EXPECT_EQ(grid->property("title").toString(), u"Chaussures");
    auto *listings = grid->property("model").value<PagingModel *>();
    ASSERT_NE(listings, nullptr);
    // The first request was the tile's, so the dialog's is the second and also the last.
    WAIT_EQ(requestsTo(u"/api/v1/sells"_s).size(), 2);
    const FakeRequest asked = requestsTo(u"/api/v1/sells"_s).last();
    EXPECT_EQ(asked.queryValue(u"types"_s), u"[12]");
    EXPECT_EQ(asked.queryValue(u"section"_s), u"popular");
    // The known two, and the one new listing of the reply.
    WAIT_EQ(listings->recordCount(), 3);

    // A QPointer turns null when its object is destroyed, which is how the last wait sees that the
    // closed dialog was really let go and not merely hidden.
    QPointer<QObject> dialog = h.window()->contentItem()->findChild<QObject *>(u"categorySellsDialog"_s);
    ASSERT_NE(dialog, nullptr);
    WAIT_FOR(dialog->property("opened").toBool());
    QMetaObject::invokeMethod(dialog, "close");
    WAIT_FOR(dialog.isNull());
}

// The see-all dialog of the listing sections filters the rows it is given:
// the popular one takes a term of spaces for no term at all.
TEST_F(HomeSectionsTest, TheSeeAllDialogFiltersItsRowsByTheirIndexText)
{
    // The rows are parsed from the same JSON the server would send, so they are titled "Pagne 1"
    // to "Pagne 3", which the terms below search for.
    QList<Sell> rows;
    for (const QByteArray &row : { sellRow(1), sellRow(2), sellRow(3) }) {
        const JsonDoc doc = JsonDoc::parse(row);
        rows.append(Sell::fromJson(doc.root()));
    }
    sells->setPopular(rows);
    // Three spaces with trimming count as no term and show all three rows, as the empty term does.
    // "PAGNE 2" finds one row in spite of its capitals, and "pagne 4" finds none.
    const struct
    {
        bool trimTerm;
        const char *term;
        int shown;
    } cases[] = { { true, "   ", 3 }, { true, "PAGNE 2", 1 }, { false, "", 3 }, { false, "pagne 4", 0 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.term);
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/SectionDialog.qml"_s),
            { { u"rows"_s, QVariant::fromValue<QObject *>(sells->popularModel()) },
                { u"trimTerm"_s, c.trimTerm } },
            QSize(390, 800)))
            << qPrintable(h.errors());
        ASSERT_TRUE(h.type(u"sectionSearch"_s, QString::fromLatin1(c.term)));
        // Checks that the typed term has arrived before the rows are counted; without this, the
        // cases that show all three rows would pass even if nothing had been typed.
        ASSERT_EQ(h.root()->property("term").toString(), QString::fromLatin1(c.term));
        EXPECT_EQ(h.root()->property("shown").toList().size(), c.shown);
    }
}

// Empty lists: the strip form shows six "..." cells under the placeholder
// title, the grid form the loading grid under the title.
TEST_F(HomeSectionsTest, EmptySectionsShowTheirPlaceholders)
{
    ShopController shops { shopUses() };
    ShopController::setInstance(&shops);
    // Both routes fail, so the lists stay empty and the placeholders stay on screen while they are
    // checked.
    server.on("GET", u"/api/v1/sells"_s, FakeReply::error(500));
    server.on("GET", u"/api/v1/shops"_s, FakeReply::error(500));
    // The file, the grid flag its page gives, whether the grid shows, the title.
    const std::tuple<const char *, bool, bool, QString> cases[] = {
        { "Tiles/PopularWidget.qml", false, false, u"Popular"_s },
        { "Tiles/NewSellsWidget.qml", false, false, u"New arrivals"_s },
        { "Tiles/PromotionsWidget.qml", false, false, u"Promotions"_s },
        { "Tiles/NewSellsWidget.qml", true, true, u"Recently Added"_s },
        // The shops have no strip form.
        { "Tiles/NewShopsWidget.qml", false, true, u"Shops"_s },
    };
    for (const auto &[file, flag, grid, title] : cases) {
        SCOPED_TRACE(file);
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(
            h.load(QmlHarness::module(QString::fromLatin1(file)), { { u"grid"_s, flag } }, QSize(390, 800)))
            << qPrintable(h.errors());
        // The flag given and the form shown are separate columns, because the shops widget shows
        // its grid even when the flag is false.
        EXPECT_EQ(h.item(u"sectionGrid"_s)->isVisible(), grid);
        if (grid) {
            EXPECT_EQ(h.find(u"gridContainerCaption"_s)->property("text").toString(), title);
            EXPECT_NE(h.find(u"sectionLoadingGrid"_s), nullptr);
        } else {
            // The strip is waited for because it may be built after the load returns; its title
            // and action are looked up only once it is there.
            WAIT_FOR(h.find(u"placeholderStrip"_s) != nullptr);
            EXPECT_EQ(h.find(u"horizontalListTitle"_s)->property("text").toString(), title);
            // A placeholder's action keeps its place, with no label and
            // nothing to press.
            const QQuickItem *action = h.item(u"horizontalListAction"_s);
            EXPECT_TRUE(action->isVisible());
            EXPECT_FALSE(action->isEnabled());
            EXPECT_EQ(action->property("text").toString(), QString());
        }
    }
}

// A section's picture that cannot be had shows the image icon, on the
// tappable tiles as on the plain ones.
TEST_F(HomeSectionsTest, AMosaicTileWithoutAPictureShowsTheImageIcon)
{
    // One index for each look of the tile: 0 is among the first three, which can be tapped, and 4
    // is a plain one.
    for (const int index : { 0, 4 }) {
        SCOPED_TRACE(index);
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        const QVariantMap category { { u"photo"_s, u""_s }, { u"name"_s, u"Robes"_s } };
        ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/MosaicTile.qml"_s),
            { { u"kind"_s, u"category"_s }, { u"index"_s, index }, { u"record"_s, category } },
            QSize(120, 120)))
            << qPrintable(h.errors());
        // Each look of the tile holds its own icon; the shown one counts.
        QList<QQuickItem *> shown;
        // A std::function, captured by reference, because the walk calls itself. It follows the
        // visual children, and isVisible() is false under a hidden parent too, so the icon of the
        // look not in use is left out.
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName() == u"missingPicture"_s && item->isVisible())
                shown.append(item);
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(qobject_cast<QQuickItem *>(h.root()));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first()->width(), 40);
    }
}

// The see-all dialogs of the shops, top collections and categories: each
// asks the server as it opens, pages on, and closing it leaves the
// section's own list as it was.
TEST_F(HomeSectionsTest, SeeAllDialogsLoadFromTheServerAndLeaveTheSectionsList)
{
    ShopController shops { shopUses() };
    ShopController::setInstance(&shops);
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({})));
    // Each row has both a title and a name, since the same body answers for shops, collections and
    // categories. "Une de Deux" appears only in the second row's description, where the search
    // below has to find it.
    const QByteArray two
        = page({ R"({"id": 1, "title": "Un", "name": "Un"})",
                   R"({"id": 2, "title": "Deux", "name": "Deux", "description": "Une de Deux"})" },
            1, 7, 2);
    const QByteArray third = page({ R"({"id": 3, "title": "Trois", "name": "Trois"})" }, 2, 7, 3);
    const QByteArray fourth = page({ R"({"id": 4, "title": "Quatre", "name": "Quatre"})" }, 3, 7, 4);
    // One row for each dialog. held is a function so that the section's list is read anew at each
    // check, and sectionPath and dialogPath differ only for the collections.
    const struct
    {
        const char *file;
        const char *dialog;
        QString sectionPath;
        QString dialogPath;
        QList<std::pair<QString, QString>> dialogQuery;
        QString firstPage;
        std::function<int()> held;
    } cases[] = {
        { "Tiles/NewShopsWidget.qml", "newShopsDialog", u"/api/v1/shops"_s, u"/api/v1/shops"_s,
            { { u"new"_s, u"1"_s } }, u"1"_s, [&] { return int(shops.newShops().size()); } },
        // Goes on from the page after the section's own reply.
        { "Tiles/TopCollectionsWidget.qml", "topCollectionsDialog", u"/api/collections"_s,
            u"/api/v2/collections"_s,
            { { u"with_count"_s, u"1"_s }, { u"section"_s, u"top"_s }, { u"per_page"_s, u"7"_s } }, u"2"_s,
            [&] { return int(sells->topCollections().size()); } },
        { "Tiles/TopCategoriesWidget.qml", "topCategoriesDialog", u"/api/types"_s, u"/api/types"_s,
            { { u"with_counts"_s, u"1"_s }, { u"with_sells"_s, u"1"_s }, { u"section"_s, u"top"_s } }, u"1"_s,
            [&] { return int(sells->topCategories().size()); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // Replies are queued per path. With a shared path the section takes the first and the
        // dialog the next two; with separate paths the dialog's own queue starts at the page 2
        // reply. The dialog is given the same two replies either way.
        server.on("GET", c.sectionPath, FakeReply::json(two));
        server.on("GET", c.dialogPath, FakeReply::json(third));
        server.on("GET", c.dialogPath, FakeReply::json(fourth));
        const qsizetype before = requestsTo(c.dialogPath).size();
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(
            h.load(QmlHarness::module(QString::fromLatin1(c.file)), { { u"grid"_s, true } }, QSize(390, 800)))
            << qPrintable(h.errors());
        WAIT_FOR(c.held() == 2);
        // Taken after the section's load, so that its own request is not counted as the dialog's:
        // the shared paths have had one more request by now, the collections' dialog path none.
        const qsizetype sectionAsked = requestsTo(c.dialogPath).size();

        ASSERT_TRUE(h.click(u"gridContainerCaption"_s));
        WAIT_FOR(h.find(QString::fromLatin1(c.dialog)) != nullptr);
        WAIT_FOR(requestsTo(c.dialogPath).size() == sectionAsked + 1);
        const FakeRequest first = requestsTo(c.dialogPath).last();
        for (const auto &[key, value] : c.dialogQuery)
            EXPECT_EQ(first.queryValue(key), value) << qPrintable(key);
        EXPECT_EQ(first.queryValue(u"page"_s), c.firstPage);
        // The section's own request for new shops sends restaurants, and the dialog's must not.
        EXPECT_FALSE(first.query.hasQueryItem(u"restaurants"_s));
        auto *grid = h.find(QString::fromLatin1(c.dialog))->property("model").value<PagingModel *>();
        ASSERT_NE(grid, nullptr);
        // The two rows of the section and the one of the dialog's first reply.
        WAIT_FOR(grid->recordCount() == 3);
        // A term found only in a description, in other letters' case.
        grid->search(u"UNE DE"_s);
        // count() follows the search: just the row whose description is "Une de Deux" is left. The
        // term is cleared again before the next page is asked.
        EXPECT_EQ(grid->count(), 1);
        grid->search(QString());

        // The end of the grid asks the page after the last reply's (2).
        grid->loadMore(QString());
        WAIT_FOR(grid->recordCount() == 4);
        EXPECT_EQ(requestsTo(c.dialogPath).last().queryValue(u"page"_s), u"3");

        QObject *dialog = h.find(u"seeAllDialog"_s);
        QMetaObject::invokeMethod(dialog, "close");
        WAIT_FOR(!dialog->property("visible").toBool());
        // The dialog reached four rows in a list of its own, while the section still has the two
        // it loaded.
        EXPECT_EQ(c.held(), 2);
        EXPECT_GT(requestsTo(c.dialogPath).size(), before);
    }
    // The controller registered above is local to this test, so the instance is cleared before it
    // goes out of scope.
    ShopController::setInstance(nullptr);
}

} // namespace

// The cell a list or grid view shows for row `index`.
static QQuickItem *stripCellAt(QQuickItem *view, int index)
{
    // itemAtIndex is called by name, as the views' own classes are not part of Qt's public C++
    // interface. The cell stays null while the view has not built that row, so callers poll until
    // it is there.
    QQuickItem *cell = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(int, index));
    return cell;
}

// The strips' badges are components that their tiles make: a strip card
// shows its listing's reduction label and the rating of what it offers, and
// the collections' strip a price tag on its priced collections only.
TEST_F(HomeSectionsTest, StripCardsShowTheirReductionRatingAndPriceTag)
{
    // The reduction and the rating are the two values that decide whether a card gets its badge
    // and its stars; the rest is the same for each listing.
    const auto listing = [](qint64 id, double reduction, double rating) {
        Sell s;
        s.id = id;
        s.type = u"product"_s;
        s.typeId = id;
        s.price = 1000;
        s.reduction = reduction;
        s.reductionType = u"percentage"_s;
        s.currencyCode = u"XAF"_s;
        Product p;
        p.id = id;
        p.price = 1000;
        p.rating = rating;
        s.product = p;
        return s;
    };
    // The model is given the function that tells it a row's id. It is declared ahead of the
    // harness, so it is destroyed after the view that reads from it.
    RecordListModel<Sell> sellRows([](const Sell &s) { return s.id; });
    sellRows.assign({ listing(1, 10, 4), listing(2, 0, 0) });
    QmlHarness strip;
    ProgramServices::handTo(strip.engine(), widgetServices());
    ASSERT_TRUE(strip.load(QmlHarness::module(u"Tiles/SellsHorizontalWidget.qml"_s),
        { { u"sells"_s, QVariant::fromValue<QObject *>(&sellRows) } }, QSize(390, 300)))
        << qPrintable(strip.errors());
    QQuickItem *cards = strip.item(u"horizontalListStrip"_s);
    ASSERT_NE(cards, nullptr);
    WAIT_FOR(stripCellAt(cards, 0) && stripCellAt(cards, 1));
    const auto named
        = [](QQuickItem *cell, const QString &name) { return cell->findChildren<QQuickItem *>(name); };
    const QList<QQuickItem *> badges = named(stripCellAt(cards, 0), u"sellCardBadge"_s);
    // Exactly one badge on the reduced card and none at all on the other: the badge is not made
    // for a reduction of 0, rather than made and hidden.
    ASSERT_EQ(badges.size(), 1);
    EXPECT_EQ(badges[0]->property("text").toString(), u"-10.0%");
    EXPECT_TRUE(named(stripCellAt(cards, 1), u"sellCardBadge"_s).isEmpty());
    // value(0) gives null for an empty list instead of reading past its end, so a card without the
    // review part fails the next check cleanly.
    QQuickItem *rated = named(stripCellAt(cards, 0), u"sellCardReview"_s).value(0);
    ASSERT_NE(rated, nullptr);
    EXPECT_NE(rated->property("item").value<QObject *>(), nullptr) << "the rated product shows its rating";
    // The unrated card still has the review's loader, but it is not active, so no rating is built
    // inside it.
    EXPECT_FALSE(named(stripCellAt(cards, 1), u"sellCardReview"_s).value(0)->property("active").toBool());

    const auto collection = [](qint64 id, double price, double originalPrice) {
        Collection c;
        c.id = id;
        c.title = u"Lot %1"_s.arg(id);
        c.price = price;
        c.originalPrice = originalPrice;
        return c;
    };
    // A collection's id is optional, and one without an id gets the key 0.
    RecordListModel<Collection> collectionRows([](const Collection &c) { return c.id.value_or(0); });
    // The first has both prices, which its tag has to carry; the second has a price of 0 and so
    // must get no tag.
    collectionRows.assign({ collection(1, 5000, 6000), collection(2, 0, 0) });
    QmlHarness side;
    ProgramServices::handTo(side.engine(), widgetServices());
    ASSERT_TRUE(side.load(QmlHarness::module(u"Tiles/SideGrid.qml"_s),
        { { u"rows"_s, QVariant::fromValue<QObject *>(&collectionRows) }, { u"kind"_s, u"collection"_s } },
        QSize(390, 400)))
        << qPrintable(side.errors());
    QQuickItem *cells = side.item(u"sideGridView"_s);
    ASSERT_NE(cells, nullptr);
    WAIT_FOR(stripCellAt(cells, 0) && stripCellAt(cells, 1));
    EXPECT_TRUE(named(stripCellAt(cells, 1), u"priceTag"_s).isEmpty()) << "price 0: no tag";
    const QList<QQuickItem *> tags = named(stripCellAt(cells, 0), u"priceTag"_s);
    ASSERT_EQ(tags.size(), 1);
    EXPECT_EQ(tags[0]->property("price").toDouble(), 5000);
    EXPECT_EQ(tags[0]->property("originalPrice").toDouble(), 6000);
}

// A see-all dialog lays three listings a row on a phone and five from a
// small tablet on, and its grid takes the height the frame leaves, so that
// "See all" stays inside the frame however tall the cells.
TEST_F(HomeSectionsTest, TheSeeAllDialogFitsItsColumnsAndItsFrame)
{
    RecordListModel<Sell> rows([](const Sell &s) { return s.id; });
    QList<Sell> listings;
    // Twelve listings make four rows of three or three rows of five, enough to press on the height
    // of the frame.
    for (int id = 1; id <= 12; ++id)
        listings.append(readJson<Sell>(sellRow(id)));
    rows.assign(listings);
    // A width of 390 stands for the phone with three columns; 820 and 1440 both give five. The
    // last screen is wide but low, so its cells are large while the frame has less height to give
    // them.
    const struct
    {
        int width;
        int height;
        int columns;
    } screens[] = { { 390, 844, 3 }, { 820, 1180, 5 }, { 1440, 900, 5 } };
    for (const auto &screen : screens) {
        SCOPED_TRACE(screen.width);
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/SectionDialog.qml"_s),
            { { u"rows"_s, QVariant::fromValue<QObject *>(&rows) }, { u"frameHeight"_s, screen.height } },
            QSize(screen.width, screen.height)))
            << qPrintable(h.errors());
        QQuickItem *grid = h.item(u"sectionDialogGrid"_s);
        QQuickItem *seeAll = h.item(u"sectionBottomBar"_s);
        ASSERT_TRUE(grid && seeAll);
        EXPECT_DOUBLE_EQ(grid->property("cellWidth").toDouble(), grid->width() / screen.columns);
        // Rules out a grid squeezed to nothing, which would also keep the bar inside the frame.
        EXPECT_GT(grid->height(), 0);
        // The bar's lower edge is turned into window coordinates, so that it can be compared with
        // the height of the whole frame.
        EXPECT_LE(seeAll->mapToScene(QPointF(0, seeAll->height())).y(), screen.height);
    }
}

// Clicks a C++ object makes on its own reach the controllers of the tapped
// item's engine, not the program's; a tap without an item, those of the
// clicks object, and none when it has no set (nothing changes then).
TEST_F(HomeSectionsTest, ClicksReachTheControllersOfTheTappedItemsEngine)
{
    // Two controllers are set against each other: program is the registered instance, while
    // engines is the one in the set given to the engine. The shop each holds at the end tells
    // which one a click reached.
    server.on("GET", u"/api/v1/shops"_s, FakeReply::error(500));
    ShopController program { shopUses() };
    ShopController::setInstance(&program);
    ShopController engines { shopUses() };
    // The set is shared between the engine and, later, the clicks object. It is given only the
    // address of engines, which is declared earlier and so outlives both the set and the harness.
    auto set = std::make_shared<ProgramServices>();
    set->put(&engines);
    QmlHarness h;
    ProgramServices::handTo(h.engine(), set);
    // Any widget would do; the test just needs an item that belongs to this engine.
    ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/LoadingWidget.qml"_s))) << qPrintable(h.errors());
    auto *tapped = qobject_cast<QQuickItem *>(h.root());
    ASSERT_NE(tapped, nullptr);
    Shop first;
    first.id = 7;
    Shop second;
    second.id = 8;

    ListingClicks clicks;
    clicks.shopClick(tapped, first, false);
    EXPECT_EQ(engines.currentShop().id, 7);
    // No item and no set yet, so the click has no controller to go to. It carries shop 8, which
    // would show if it had landed anywhere.
    clicks.shopClick(nullptr, second, false);
    EXPECT_EQ(engines.currentShop().id, 7) << "a tap without an item or a set reaches no controller";
    // The same click as before, repeated after the set is handed over, now reaches engines and
    // changes its shop from 7 to 8.
    ProgramServices::handTo(&clicks, set);
    clicks.shopClick(nullptr, second, false);
    EXPECT_EQ(engines.currentShop().id, 8);
    EXPECT_NE(program.currentShop().id, 7);
    EXPECT_NE(program.currentShop().id, 8);
    ShopController::setInstance(nullptr);
}

// The texts an item shows, its own and its children's.
static void shownTexts(QQuickItem *item, QStringList &out)
{
    // A hidden item ends its whole branch, since its children are not shown either. A null item is
    // accepted, so a caller can pass the result of a lookup that has not found its item yet.
    if (!item || !item->isVisible())
        return;
    // Items without a text property give an invalid QVariant and are passed over, while an empty
    // text is still added.
    if (const QVariant text = item->property("text"); text.isValid())
        out.append(text.toString());
    for (QQuickItem *child : item->childItems())
        shownTexts(child, out);
}

// A listing is another shop's, its title any length: its cell lays out a
// preview's length of it, as list rows do, not the megabyte it came with.
TEST_F(HomeSectionsTest, AListingsMegabyteTitleShowsAsAPreviewInItsCell)
{
    // Spelled out here because sellRow() can put only a number in the title. The filler is 1024 *
    // 1024 = 1,048,576 letters, following the same "Pagne " as the ordinary row, so one filter
    // finds both titles.
    const QByteArray row = QStringLiteral(R"({"id": 1, "type": "product", "type_id": 1, "price": 1000,
        "currency_code": "", "shop": {"id": 4, "title": "Chez Ama", "currency_code": "XAF"},
        "sellable": {"id": 1, "title": "Pagne %1", "price": 1000, "currency_code": ""}})")
                               .arg(QString(1024 * 1024, u'x'))
                               .toUtf8();
    // The dialog's own request gets this same reply again, so it brings no further listings.
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(page({ row, sellRow(2) })));
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(
        h.load(QmlHarness::module(u"Tiles/PopularWidget.qml"_s), { { u"grid"_s, true } }, QSize(390, 800)))
        << qPrintable(h.errors());
    WAIT_FOR((sells->popular().size()) == (2));
    ASSERT_TRUE(h.click(u"gridContainerCaption"_s));
    QObject *dialog = h.find(u"seeAllDialog"_s);
    ASSERT_NE(dialog, nullptr);
    WAIT_FOR(dialog->property("opened").toBool());
    QStringList titles;
    // The lambda is called again at each poll and gathers the texts anew, as the cells may still
    // be on their way. Filtering by "Pagne " drops prices and other labels, and two hits mean that
    // both listings are laid out.
    WAIT_FOR([&] {
        QStringList texts;
        shownTexts(h.item(u"sectionDialogGrid"_s), texts);
        titles = texts.filter(u"Pagne "_s);
        return titles.size() >= 2;
    }());
    for (const QString &title : titles)
        EXPECT_LE(title.size(), 201) << "a preview is 200 characters and its ellipsis: "
                                     << qPrintable(title.left(40));
    // The short title must come through whole, so the cut applies to long titles alone.
    EXPECT_TRUE(titles.contains(u"Pagne 2"_s));
}
