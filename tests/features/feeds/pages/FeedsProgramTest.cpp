// The feed through the running program: start-up, the router, the real
// controllers and pages, against the fake server.

#include "ProgramFixture.h"

#include "core/format/Format.h"
#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "features/feeds/controllers/FeedController.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/shop/Sell.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "platform/media/LocalFiles.h"
#include "screens/NavController.h"
#include "support/GeneratedPictures.h"

#include <QFile>
#include <QPointer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QByteArray feedRow(int id, const char *type = "product", int price = 1000)
{
    return u"{\"id\":%1,\"type\":\"%2\",\"type_id\":%3,\"price\":%4,\"reduction\":10,\"reduction_type\":"
           u"\"percentage\","
           "\"feedable\":{\"id\":%3,\"title\":\"Item %1\",\"price\":%4}}"_s.arg(id)
               .arg(QString::fromLatin1(type))
               .arg(id + 100)
               .arg(price)
               .toUtf8();
}

QList<qint64> idsOf(const QList<Feed> &rows)
{
    QList<qint64> out;
    for (const Feed &f : rows)
        out.append(f.id);
    return out;
}

Category category(qint64 id)
{
    Category c;
    c.id = id;
    return c;
}

class FeedsProgramTest : public ProgramFixture
{
protected:
    FeedController *feed() const { return FeedController::instance(); }
    QList<FakeRequest> feedLoads() const { return server.requestsTo("GET", u"/api/v1/feeds"_s); }
    void waitIdle() { WAIT_FOR(!feed()->isLoading()); }
    // The phone's feed page over these rows, loaded.
    void openFeed(const QList<QByteArray> &rows)
    {
        server.on("GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf(rows, 1, 0)));
        start(390, 844);
        router()->to(u"/market"_s);
        WAIT_FOR(find(u"feedPager"_s) != nullptr);
        feed()->loadData(false);
        waitIdle();
        ASSERT_NO_FATAL_FAILURE(showFeedItem(0));
    }
    // The pages ahead of the feed's first item on the phone's feed page: the
    // landing page, and the interests page for a person who follows nobody.
    int leading() const { return find(u"feedMobile"_s)->property("leading").toInt(); }
    // Whether the page at `row` of the pager `pager` shows an item `name`.
    bool rowShows(const QString &pager, int row, const QString &name) const
    {
        QQuickItem *page = nullptr;
        QMetaObject::invokeMethod(
            find(pager), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, page), Q_ARG(int, row));
        return page != nullptr && shownItemUnder(page, name) != nullptr;
    }
    // The feed page's pager at the item at `position` of the feed.
    void showFeedItem(int position)
    {
        QQuickItem *pager = find(u"feedPager"_s);
        ASSERT_NE(pager, nullptr);
        QMetaObject::invokeMethod(
            pager, "positionViewAtIndex", Q_ARG(int, position + leading()), Q_ARG(int, 1));
        settle();
    }
};

TEST_F(FeedsProgramTest, TheFeedQueryCarriesItsPagingFiltersAndNoPlaceForAZeroCoordinate)
{
    server.on("GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf({ feedRow(1) }, 1, 2)).delayed(200));
    start();
    feed()->setSelectedCategories({ category(4), category(9) });
    feed()->setLocation(0, 11.5);
    feed()->setMinPrice(5000);
    feed()->loadData(false);
    // A call while the page loads sends nothing more.
    feed()->loadMore(false);
    waitIdle();
    ASSERT_EQ(feedLoads().size(), 1);
    const FakeRequest first = feedLoads().constFirst();
    EXPECT_EQ(first.queryValue(u"page"_s), u"1"_s);
    EXPECT_EQ(first.queryValue(u"per_page"_s), u"10"_s);
    EXPECT_EQ(first.queryValue(u"order_by"_s), u"created_at"_s);
    EXPECT_EQ(first.queryValue(u"direction"_s), u"DESC"_s);
    EXPECT_EQ(first.queryValue(u"types"_s), u"[4,9]"_s);
    EXPECT_FALSE(first.query.hasQueryItem(u"latitude"_s));
    EXPECT_FALSE(first.query.hasQueryItem(u"distance"_s));
    // A lone minimum stays the minimum.
    EXPECT_EQ(first.queryValue(u"min_price"_s), u"5000"_s);
    EXPECT_FALSE(first.query.hasQueryItem(u"max_price"_s));
    EXPECT_EQ(feed()->minPrice(), 5000);

    // Both coordinates, an order and a kind.
    feed()->setLocation(4.05, 9.7);
    feed()->setOrder(u"price:desc"_s);
    feed()->setType(u"shop"_s);
    feed()->loadData(false);
    waitIdle();
    const FakeRequest second = feedLoads().constLast();
    EXPECT_EQ(second.queryValue(u"latitude"_s), u"4.05"_s);
    EXPECT_EQ(second.queryValue(u"distance"_s), u"50.0"_s);
    EXPECT_EQ(second.queryValue(u"order_by"_s), u"price"_s);
    EXPECT_EQ(second.queryValue(u"direction"_s), u"desc"_s);
    EXPECT_EQ(second.queryValue(u"type"_s), u"shop"_s);
}

TEST_F(FeedsProgramTest, APageExtendsTheFeedAndThePulledFeedIsKeptForTheNextRun)
{
    // The first reply says "to" 1: the next page still extends the feed.
    server.on("GET", u"/api/v1/feeds"_s,
        FakeReply::json(pageOf({ feedRow(1), feedRow(2) }, 1, 1, R"({"search":{"id":57,"query":"shoe"}})")));
    server.on("GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf({ feedRow(2), feedRow(3) }, 2, 0)));
    start();
    feed()->loadData(true);
    waitIdle();
    WAIT_EQ(idsOf(feed()->feeds()), (QList<qint64> { 1, 2 }));
    feed()->loadMore(true);
    waitIdle();
    EXPECT_EQ(idsOf(feed()->feeds()), (QList<qint64> { 1, 2, 3 }));
    EXPECT_EQ(feedLoads().constLast().queryValue(u"id"_s), u"57"_s) << "the stored search goes on";
    // The feed ended: nothing more is asked.
    feed()->loadMore(true);
    waitIdle();
    EXPECT_EQ(feedLoads().size(), 2);

    server.on("GET", u"/api/v1/feeds"_s, FakeReply::error(500));
    restart();
    WAIT_EQ(idsOf(feed()->feeds()), (QList<qint64> { 1, 2, 3 }));
}

TEST_F(FeedsProgramTest, OnlyAPhotoPickedInThisRunMakesAPhotoSearchAndATextSearchDropsAWaitingPhoto)
{
    server.on("POST", u"/api/image_search"_s, FakeReply::json(pageOf({ feedRow(7) }, 1, 2)));
    server.on("GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf({ feedRow(8) }, 2, 0)));
    start();
    struct Case
    {
        const char *file;
        bool picked;
        QString suffix; // of the sent file name; null: no photo search
    };
    const Case cases[] = {
        { "shoe.photo.jpg", true, u".jpg"_s },
        { "noextension", true, u""_s },
        { "elsewhere.jpg", false, QString() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = path() + u"/"_s + QString::fromLatin1(c.file);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("picture");
        out.close();
        if (c.picked)
            LocalFiles::noteOwn(file);
        const qsizetype before = server.requestsTo("POST", u"/api/image_search"_s).size();
        Photo photo;
        photo.path = file;
        feed()->startSearch(u"shoe"_s, 0, photo);
        waitIdle();
        EXPECT_TRUE(feed()->photo().pathText().isEmpty()) << "the photo is used once";
        const QList<FakeRequest> posted = server.requestsTo("POST", u"/api/image_search"_s);
        if (c.suffix.isNull()) {
            EXPECT_EQ(posted.size(), before);
            continue;
        }
        ASSERT_EQ(posted.size(), before + 1);
        const FakePart *part = posted.constLast().part("file");
        ASSERT_NE(part, nullptr);
        const QString name = QString::fromUtf8(part->fileName);
        EXPECT_TRUE(name.endsWith(c.suffix)) << name.toStdString();
        EXPECT_FALSE(name.contains(u"photo"_s)) << "only the extension is taken";
        // The next page of the same search is a text request.
        feed()->nextResults(u"shoe"_s);
        waitIdle();
        EXPECT_EQ(server.requestsTo("POST", u"/api/image_search"_s).size(), before + 1);
    }

    // A photo left waiting never turns the next text search into a photo search.
    const QString left = path() + u"/shoe.photo.jpg"_s;
    Photo waiting;
    waiting.path = left;
    feed()->setPhoto(waiting);
    const qsizetype before = server.requestsTo("POST", u"/api/image_search"_s).size();
    feed()->startSearch(u"bag"_s);
    waitIdle();
    EXPECT_EQ(server.requestsTo("POST", u"/api/image_search"_s).size(), before);
    EXPECT_EQ(feedLoads().constLast().queryValue(u"term"_s), u"bag"_s);
}

// A search started while the last one still loads is sent at once, and the
// last one's reply, landing first, leaves the new search's results alone.
TEST_F(FeedsProgramTest, ANewSearchOvertakesOneStillLoading)
{
    server.handle("GET", u"/api/v1/feeds"_s, [](const FakeRequest &r) {
        return r.queryValue(u"term"_s) == u"bag"_s
            ? FakeReply::json(pageOf({ feedRow(1), feedRow(2) }, 1, 0)).delayed(100)
            : FakeReply::json(pageOf({ feedRow(3) }, 1, 0)).delayed(400);
    });
    start();
    feed()->startSearch(u"bag"_s, 0, feed()->noPhoto());
    WAIT_EQ(feedLoads().size(), 1);
    ASSERT_TRUE(feed()->isLoading());
    feed()->startSearch(u"shoe"_s, 0, feed()->noPhoto());
    WAIT_EQ(feedLoads().size(), 2);
    EXPECT_EQ(feedLoads().constLast().queryValue(u"term"_s), u"shoe"_s);
    waitIdle();
    EXPECT_EQ(idsOf(feed()->feeds()), QList<qint64> { 3 });
    EXPECT_EQ(feed()->searchText(), u"shoe"_s);
}

// The search closed while its first page is still on its way: the home
// feed comes back with its own rows, and the search's late reply (rows and
// stored search) is left out.
TEST_F(FeedsProgramTest, ASearchClosedWhileItsFirstPageLoadsLeavesTheHomeFeedAsItWas)
{
    server.handle("GET", u"/api/v1/feeds"_s, [](const FakeRequest &r) {
        if (r.queryValue(u"term"_s) == u"bag"_s)
            return FakeReply::json(
                pageOf({ feedRow(7), feedRow(8) }, 1, 0, R"({"search":{"id":55,"query":"bag"}})"))
                .delayed(600);
        return FakeReply::json(pageOf({ feedRow(1), feedRow(2) }, 1, 0));
    });
    start(390, 844);
    router()->to(u"/market"_s);
    WAIT_FOR(find(u"feedMobile"_s) != nullptr);
    feed()->loadData(false);
    waitIdle();
    ASSERT_EQ(idsOf(feed()->feeds()), (QList<qint64> { 1, 2 }));

    router()->to(u"/feeds/search?term=bag"_s);
    WAIT_FOR(find(u"searchFeeds"_s) != nullptr);
    WAIT_FOR(!feedLoads().isEmpty() && feedLoads().constLast().queryValue(u"term"_s) == u"bag"_s);
    ASSERT_TRUE(feed()->isLoading());
    const qsizetype sent = feedLoads().size();
    ASSERT_NO_FATAL_FAILURE(tap(u"feedSearchBack"_s));

    // The home feed is asked for again at once, not after the search's reply.
    WAIT_EQ(feedLoads().size(), sent + 1);
    EXPECT_EQ(feedLoads().constLast().queryValue(u"term"_s), u""_s);
    WAIT_FOR(find(u"feedMobile"_s) != nullptr && find(u"searchFeeds"_s) == nullptr);
    // Well past the search's late reply (600 ms after its request).
    WAIT_FOR(server.quietFor() > 1000);
    waitIdle();
    EXPECT_EQ(idsOf(feed()->feeds()), (QList<qint64> { 1, 2 }));
    EXPECT_EQ(feed()->search().id, 0);
    EXPECT_EQ(feed()->searchText(), u""_s);
    EXPECT_EQ(feed()->feedsPagination().term, u""_s);
}

TEST_F(FeedsProgramTest, PagerMovesSetTheHintsRecordViewsAndTheStyleSurvivesARestart)
{
    server.on(
        "GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf({ feedRow(1, "shop"), feedRow(2, "user") }, 1, 0)));
    start();
    feed()->loadData(false);
    waitIdle();
    const qsizetype views = server.requestsTo("POST", u"/api/views"_s).size();
    feed()->changeTabIndex(0);
    EXPECT_EQ(server.requestsTo("POST", u"/api/views"_s).size(), views);
    feed()->changeTabIndex(2);
    EXPECT_TRUE(feed()->feedsSwiped());
    WAIT_EQ(server.requestsTo("POST", u"/api/views"_s).size(), views + 1);
    const QByteArray viewed = server.requestsTo("POST", u"/api/views"_s).constLast().body;
    EXPECT_TRUE(viewed.contains("\"type_id\":\"102\"")) << viewed.toStdString();
    feed()->changeTabIndex(3);
    settle();
    EXPECT_EQ(server.requestsTo("POST", u"/api/views"_s).size(), views + 1) << "no feed at that page";

    feed()->chooseStyle(u"swipe"_s);
    restart();
    EXPECT_EQ(feed()->viewStyle(), u"swipe"_s);
    EXPECT_TRUE(feed()->swipeView());
    EXPECT_TRUE(feed()->feedsSwiped());
    feed()->chooseStyle(u"grid"_s);
    restart();
    EXPECT_FALSE(feed()->swipeView());
}

// The feed's own pages are pages of its pager, around the feed's items: the
// landing page first and, for a person who follows nobody, the categories
// to follow; the loading page last. The landing hands on to the page after
// it once its content is scrolled through.
TEST_F(FeedsProgramTest, TheFeedsOwnPagesStandAroundItsItemsAsPagesOfThePager)
{
    ASSERT_NO_FATAL_FAILURE(openFeed({ feedRow(1, "shop"), feedRow(2, "user") }));
    ASSERT_EQ(leading(), 2) << "a guest follows nobody";
    const QStringList pages { u"landing"_s, u"buildCategories"_s, u"buildShop"_s, u"buildUser"_s,
        u"loadingPage"_s };
    WAIT_EQ(find(u"feedPager"_s)->property("count").toInt(), int(pages.size()));
    for (int row = 0; row < pages.size(); ++row) {
        SCOPED_TRACE(row);
        QMetaObject::invokeMethod(
            find(u"feedPager"_s), "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1));
        settle();
        WAIT_FOR(rowShows(u"feedPager"_s, row, pages.at(row)));
    }
    QMetaObject::invokeMethod(find(u"feedPager"_s), "positionViewAtIndex", Q_ARG(int, 0), Q_ARG(int, 1));
    settle();
    QMetaObject::invokeMethod(find(u"landing"_s), "handOn");
    WAIT_EQ(find(u"feedPager"_s)->property("pageIndex").toInt(), 1);
}

// The feed page's swipe-up hint lies over the shown card, one for the pager,
// until the person has swiped; it stays put while the cards move under it.
TEST_F(FeedsProgramTest, TheSwipeHintShowsOverTheShownCardUntilSwiped)
{
    openFeed({ feedRow(1, "shop"), feedRow(2, "user") });
    WAIT_FOR(find(u"buildShop"_s) != nullptr);
    settle();
    QQuickItem *pager = find(u"feedPager"_s);
    // The pager's hint lies over the view, not in its moving content (the
    // landing page ahead of the feed carries a hint of its own).
    const auto pagerHint = [this]() -> QQuickItem * {
        for (QQuickItem *child : find(u"feedPager"_s)->childItems())
            if (child->objectName() == u"swipeHint"_s && child->isVisible())
                return child;
        return nullptr;
    };
    QQuickItem *hint = pagerHint();
    ASSERT_NE(hint, nullptr);
    const std::function<int(QQuickItem *)> hints = [&hints](QQuickItem *item) {
        int n = item->objectName() == u"swipeHint"_s ? 1 : 0;
        for (QQuickItem *child : item->childItems())
            n += hints(child);
        return n;
    };
    EXPECT_EQ(hints(find(u"buildShop"_s)), 0) << "no card carries one of its own";
    const QPointF placed = hint->mapToItem(pager, QPointF(hint->width() / 2, hint->height()));
    EXPECT_NEAR(placed.x(), pager->width() / 2, 0.5);
    EXPECT_NEAR(placed.y(), pager->height() - 80, 0.5);

    ASSERT_NO_FATAL_FAILURE(showFeedItem(1));
    WAIT_FOR(find(u"buildUser"_s) != nullptr);
    EXPECT_EQ(pagerHint(), hint);
    feed()->changeTabIndex(2);
    ASSERT_TRUE(feed()->feedsSwiped());
    WAIT_FOR(pagerHint() == nullptr);
}

// The filter sheet offers the feed's two display styles; the swipe style
// turns the results into full pages, and the grid brings the grid back.
TEST_F(FeedsProgramTest, TheFilterSheetsStyleButtonsSwitchTheResultsBetweenGridAndPages)
{
    server.on(
        "GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf({ feedRow(1, "shop"), feedRow(2, "user") }, 1, 0)));
    start(390, 844);
    QStringList warnings;
    QObject::connect(
        startUp->engine(), &QQmlEngine::warnings, window, [&warnings](const QList<QQmlError> &errors) {
            for (const QQmlError &e : errors)
                warnings.append(e.toString());
        });
    router()->to(u"/feeds/search?term=bag"_s);
    WAIT_FOR(find(u"feedResultsGrid"_s) != nullptr);
    const struct
    {
        QString button, shown;
        bool swipe;
    } choices[] = {
        { u"displayStyle_swipe"_s, u"feedResultsPages"_s, true },
        { u"displayStyle_grid"_s, u"feedResultsGrid"_s, false },
    };
    for (const auto &choice : choices) {
        SCOPED_TRACE(choice.button.toStdString());
        ASSERT_NO_FATAL_FAILURE(tap(u"feedSearchFilters"_s));
        WAIT_FOR(find(choice.button) != nullptr);
        EXPECT_EQ(find(u"displayStyle_list"_s), nullptr) << "the feed offers grid and swipe only";
        waitIdle();
        const qsizetype loads = feedLoads().size();
        ASSERT_NO_FATAL_FAILURE(tap(choice.button));
        WAIT_EQ(feed()->swipeView(), choice.swipe);
        settle();
        EXPECT_EQ(feedLoads().size(), loads) << "a style is no reason to ask for more";
        ASSERT_NO_FATAL_FAILURE(tap(u"feedSearchShowResults"_s));
        WAIT_FOR(find(choice.shown) != nullptr);
    }
    EXPECT_TRUE(warnings.filter(u"Binding loop"_s).isEmpty()) << warnings.join(u'\n').toStdString();
}

// A stored search that found nothing says so, with its briefcase, its
// line and the wish prompt; the full-page results read "No results found";
// an empty search the server did not store shows no block.
TEST_F(FeedsProgramTest, AnEmptyStoredSearchSaysNoProductsFoundWithItsLineAndIcon)
{
    server.handle("GET", u"/api/v1/feeds"_s, [](const FakeRequest &r) {
        return r.queryValue(u"term"_s) == u"kept"_s
            ? FakeReply::json(pageOf({}, 1, 0, R"({"search":{"id":9,"query":"kept"}})"))
            : FakeReply::json(pageOf({}, 1, 0));
    });
    start(390, 844);
    const struct
    {
        QString term, style, title;
    } cases[] = {
        { u"kept"_s, u"grid"_s, u"No products found"_s },
        { u"kept"_s, u"swipe"_s, u"No results found"_s },
        { u"lost"_s, u"grid"_s, QString() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.term + u' ' + c.style).toStdString());
        feed()->chooseStyle(c.style);
        const qsizetype loads = feedLoads().size();
        router()->offAll(u"/feeds/search?term="_s + c.term);
        WAIT_FOR(find(u"searchFeeds"_s) != nullptr);
        WAIT_FOR(feedLoads().size() > loads);
        waitIdle();
        settle();
        if (c.title.isEmpty()) {
            EXPECT_EQ(find(u"feedsNotFound"_s), nullptr);
            continue;
        }
        WAIT_FOR(find(u"feedsNotFound"_s) != nullptr);
        QQuickItem *block = find(u"feedsNotFound"_s);
        const auto under = [block](const QString &name) { return shownItemUnder(block, name); };
        ASSERT_NE(under(u"noResultsTitle"_s), nullptr);
        EXPECT_EQ(under(u"noResultsTitle"_s)->property("text").toString(), c.title);
        ASSERT_NE(under(u"noResultsLine"_s), nullptr);
        EXPECT_EQ(
            under(u"noResultsLine"_s)->property("text").toString(), u"Try changing your search criteria"_s);
        ASSERT_NE(under(u"noResultsIcon"_s), nullptr);
        EXPECT_EQ(under(u"noResultsIcon"_s)->property("name").toString(), u"briefcase"_s);
        EXPECT_NE(under(u"makeAWishWidget"_s), nullptr);
    }
}

// A tap anywhere on a result tile opens its item: on its picture, and on
// the reduction and the price drawn over it.
TEST_F(FeedsProgramTest, ATappedResultTileOpensItsItemsPage)
{
    server.on("GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf({ feedRow(1, "product") }, 1, 0)));
    start(390, 844);
    for (const QString &part : { u"feedGridTile"_s, u"feedReduction"_s, u"feedPrice"_s }) {
        SCOPED_TRACE(part.toStdString());
        // Each search's results in before the tap: the grid lays its tiles
        // out again as they come.
        const qsizetype loads = feedLoads().size();
        router()->offAll(u"/feeds/search?term=bag"_s);
        WAIT_FOR(find(u"feedResultsGrid"_s) != nullptr);
        WAIT_FOR(feedLoads().size() > loads);
        waitIdle();
        WAIT_FOR(find(part) != nullptr);
        ASSERT_NO_FATAL_FAILURE(tap(part));
        WAIT_FOR(router()->location().startsWith(u"/products/101"_s));
    }
}

// A shop, a person or a category on a result tile opens its quick view over
// the results, lightly tinted; a promotion opens its page.
TEST_F(FeedsProgramTest, ATappedShopPersonOrCategoryTileOpensItsQuickViewOverTheResults)
{
    struct Case
    {
        const char *type;
        const char16_t *popup; // none: a page opens
    };
    const Case cases[] = { { "shop", u"shopPopup" }, { "user", u"userCollectionsDialog" },
        { "category", u"categorySellsDialog" }, { "promotion", nullptr } };
    // Every search answers with the item of the case at hand.
    QByteArray row;
    server.handle("GET", u"/api/v1/feeds"_s,
        [&row](const FakeRequest &) { return FakeReply::json(pageOf({ row }, 1, 0)); });
    start(390, 844);
    // Open, or ("visible") still on the screen while it fades out.
    const auto opened = [this](const QString &name, const char *state = "opened") -> QObject * {
        for (QObject *o : window->findChildren<QObject *>(name))
            if (o->inherits("QQuickPopup") && o->property(state).toBool())
                return o;
        return nullptr;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        row = feedRow(1, c.type);
        const qsizetype loads = feedLoads().size();
        router()->offAll(u"/feeds/search?term=bag"_s);
        WAIT_FOR(find(u"feedResultsGrid"_s) != nullptr);
        WAIT_FOR(feedLoads().size() > loads);
        waitIdle();
        WAIT_FOR(find(u"feedGridTile"_s) != nullptr);
        ASSERT_NO_FATAL_FAILURE(tap(u"feedGridTile"_s));
        if (!c.popup) {
            WAIT_EQ(router()->location(), u"/promotions/101"_s);
            continue;
        }
        const QString name = QString::fromUtf16(c.popup);
        WAIT_FOR(opened(name));
        EXPECT_DOUBLE_EQ(opened(name)->property("tintOpacity").toDouble(), 0.3);
        EXPECT_TRUE(router()->location().startsWith(u"/feeds/search"_s));
        QMetaObject::invokeMethod(opened(name), "close");
        WAIT_FOR(!opened(name, "visible"));
    }
}

TEST_F(FeedsProgramTest, TileFiguresShowAProductFeedsOwnReducedPrice)
{
    start();
    Feed product = Feed::fromJson(JsonDoc::parse(feedRow(1, "product", 2000)).root());
    EXPECT_DOUBLE_EQ(feed()->feedPrice(product), 1800);
    EXPECT_DOUBLE_EQ(feed()->feedReduction(product), 10);
    product.reductionType = u"amount"_s;
    product.reduction = 500;
    EXPECT_DOUBLE_EQ(feed()->feedPrice(product), 1500);
    EXPECT_DOUBLE_EQ(feed()->feedReduction(product), 25);
}

// The listing card's row and tools are plain drawings taken by one tap
// handler; each still does what its button did.
TEST_F(FeedsProgramTest, AListingCardsButtonsOpenTheConversationTheProductTheShopAndTheTools)
{
    const QByteArray listing
        = R"({"id":1,"type":"sell","type_id":3,"price":1000,"feedable":{"id":3,"type":"product",
        "type_id":3,"shop_id":5,"price":1000,"sellable":{"id":3,"title":"Shoe","price":1000,"shop_id":5,
        "shop":{"id":5,"title":"Akwa"}}}})";
    server.on("GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf({ listing }, 1, 0)));
    start(390, 844);
    router()->to(u"/market"_s);
    WAIT_FOR(find(u"feedPager"_s) != nullptr);
    feed()->loadData(false);
    waitIdle();
    // Past the landing and the interests, to the listing's page.
    const auto toListing = [this] {
        ASSERT_NO_FATAL_FAILURE(showFeedItem(0));
        WAIT_FOR(find(u"productFullTile"_s) != nullptr);
    };
    toListing();
    const struct
    {
        QString button, opened;
    } roads[] = {
        { u"tileChat"_s, u"/chats/0/product/3"_s },
        { u"tileView"_s, u"/products/3?&collectionId=null"_s },
        { u"shopHead"_s, u"/shops/5"_s },
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.button.toStdString());
        ASSERT_NO_FATAL_FAILURE(tap(road.button));
        WAIT_EQ(router()->location(), road.opened);
        router()->back();
        WAIT_FOR(find(u"feedPager"_s) != nullptr);
        toListing();
    }
    // Folded, the tools are not made; the chevron unfolds them.
    EXPECT_EQ(find(u"tileShare"_s), nullptr);
    ASSERT_NO_FATAL_FAILURE(tap(u"toolsToggle"_s));
    WAIT_FOR(find(u"tileShare"_s) != nullptr);
    EXPECT_TRUE(AuthController::instance()->showEngagementTools());
}

TEST_F(FeedsProgramTest, AShopCardsContactOpensTheConversationAboutTheShop)
{
    const QByteArray shop
        = R"({"id":1,"type":"shop","type_id":7,"feedable":{"id":7,"title":"Akwa","currency_code":"XAF"}})";
    server.on("GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf({ shop }, 1, 0)));
    start(390, 844);
    router()->to(u"/market"_s);
    WAIT_FOR(find(u"feedPager"_s) != nullptr);
    feed()->loadData(false);
    waitIdle();
    ASSERT_NO_FATAL_FAILURE(showFeedItem(0));
    WAIT_FOR(find(u"buildShopContact"_s) != nullptr);
    ASSERT_NO_FATAL_FAILURE(tap(u"buildShopContact"_s));
    WAIT_EQ(router()->location(), u"/chats/0/shop/7"_s);
}

// The category, shop and person cards carry their record's bar across the
// card, 10 above its bottom edge: follow, the category's name and "See all";
// the shop's chat, share, the channels it has and "Details"; follow and chat
// for a person. The bar is one tap area: a tap reaches the part under it
// (the category's "See all", the shop's chat, its telephone's sheet counted
// as a contact, its share page, a signed-out follow's onboarding).
TEST_F(FeedsProgramTest, TheRecordCardsBarsSitAboveTheBottomAndHandEachTapToThePartUnderIt)
{
    const QByteArray category
        = R"({"id":1,"type":"category","type_id":101,"feedable":{"id":101,"name":"Pagnes"}})";
    const QByteArray shop
        = R"({"id":2,"type":"shop","type_id":102,"feedable":{"id":102,"title":"Akwa","phone":"+237690112233"}})";
    server.on(
        "GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf({ category, shop, feedRow(3, "user") }, 1, 0)));
    start(390, 844);
    router()->to(u"/market"_s);
    WAIT_FOR(find(u"feedPager"_s) != nullptr);
    feed()->loadData(false);
    waitIdle();
    const auto show = [this](int index, const QString &card, const QString &bar) {
        ASSERT_NO_FATAL_FAILURE(showFeedItem(index));
        WAIT_FOR(find(card) != nullptr && find(bar) != nullptr);
        settle();
    };
    const struct
    {
        QString card, bar;
        bool follow, chat, share, phone, action;
        QString title;
    } cases[] = {
        { u"buildCategory"_s, u"categoryCardBar"_s, true, false, false, false, true, u"Pagnes"_s },
        { u"buildShop"_s, u"shopCardBar"_s, false, true, true, true, true, QString() },
        { u"buildUser"_s, u"userCardBar"_s, true, true, false, false, false, QString() },
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].card.toStdString());
        ASSERT_NO_FATAL_FAILURE(show(i, cases[i].card, cases[i].bar));
        QQuickItem *card = find(cases[i].card);
        QQuickItem *bar = find(cases[i].bar);
        const QRectF placed = bar->mapRectToItem(card, QRectF(0, 0, bar->width(), bar->height()));
        EXPECT_NEAR(placed.bottom(), card->height() - 10, 0.5);
        EXPECT_NEAR(placed.width(), card->width(), 0.5);
        EXPECT_EQ(find(cases[i].bar + u"Follow"_s) != nullptr, cases[i].follow);
        EXPECT_EQ(find(cases[i].bar + u"Chat"_s) != nullptr, cases[i].chat);
        EXPECT_EQ(find(cases[i].bar + u"Share"_s) != nullptr, cases[i].share);
        EXPECT_EQ(find(cases[i].bar + u"Phone"_s) != nullptr, cases[i].phone);
        EXPECT_EQ(find(cases[i].bar + u"Email"_s), nullptr) << "a channel the shop lacks";
        EXPECT_EQ(find(cases[i].bar + u"Action"_s) != nullptr, cases[i].action);
        QQuickItem *title = find(cases[i].bar + u"Title"_s);
        EXPECT_EQ(title ? title->property("text").toString() : QString(), cases[i].title);
    }

    ASSERT_NO_FATAL_FAILURE(show(0, u"buildCategory"_s, u"categoryCardBar"_s));
    ASSERT_NO_FATAL_FAILURE(tap(u"categoryCardBarAction"_s));
    WAIT_EQ(router()->location(), u"/categories/101"_s);
    router()->back();
    WAIT_FOR(find(u"feedPager"_s) != nullptr);
    ASSERT_NO_FATAL_FAILURE(show(1, u"buildShop"_s, u"shopCardBar"_s));
    ASSERT_NO_FATAL_FAILURE(tap(u"shopCardBarChat"_s));
    WAIT_EQ(router()->location(), u"/chats/0/shop/102"_s);
    router()->back();
    WAIT_FOR(find(u"feedPager"_s) != nullptr);
    ASSERT_NO_FATAL_FAILURE(show(1, u"buildShop"_s, u"shopCardBar"_s));
    ASSERT_NO_FATAL_FAILURE(tap(u"shopCardBarPhone"_s));
    WAIT_FOR(find(u"phoneEntry"_s) != nullptr);
    const auto contacts = [this] {
        QStringList out;
        for (const FakeRequest &r : server.requestsTo("POST", u"/api/views"_s)) {
            const Json body = Json::parse(r.body);
            if (body.value(u"type").toText() == u"phone")
                out << body.value(u"id").toText();
        }
        return out;
    };
    WAIT_EQ(contacts(), QStringList { u"102"_s });
    // A tap beside the sheet closes it.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(195, 40));
    WAIT_FOR(find(u"phoneEntry"_s) == nullptr);
    ASSERT_NO_FATAL_FAILURE(show(0, u"buildCategory"_s, u"categoryCardBar"_s));
    ASSERT_NO_FATAL_FAILURE(tap(u"categoryCardBarFollow"_s));
    WAIT_FOR(router()->location().startsWith(u"/onboarding"_s));
    EXPECT_TRUE(server.requestsTo("POST", u"/api/follows"_s).isEmpty()) << "a signed-out tap files no follow";
    router()->back();
    WAIT_FOR(find(u"feedPager"_s) != nullptr);
    // Share opens the share page on the shop's own link.
    ASSERT_NO_FATAL_FAILURE(show(1, u"buildShop"_s, u"shopCardBar"_s));
    ASSERT_NO_FATAL_FAILURE(tap(u"shopCardBarShare"_s));
    WAIT_FOR(find(u"sharePage"_s) != nullptr);
    EXPECT_TRUE(find(u"sharePage"_s)->property("link").toString().contains(u"102"_s))
        << qPrintable(find(u"sharePage"_s)->property("link").toString());
}

// A category the server sends without a picture (read as the text "null")
// shows no photo frame and no backdrop, and asks for no picture; one with a
// picture shows it in the frame.
TEST_F(FeedsProgramTest, ACategoryCardWithoutAPictureAsksForNone)
{
    const QByteArray bareRow
        = R"({"id":1,"type":"category","type_id":5,"feedable":{"id":5,"name":"Pagnes"}})";
    const QByteArray picturedRow
        = R"({"id":2,"type":"category","type_id":6,"feedable":{"id":6,"name":"Wax","photo":"/pictures/wax.png"}})";
    server.on("GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf({ bareRow, picturedRow }, 1, 0)));
    start(390, 844);
    router()->to(u"/market"_s);
    WAIT_FOR(find(u"feedPager"_s) != nullptr);
    feed()->loadData(false);
    waitIdle();
    ASSERT_NO_FATAL_FAILURE(showFeedItem(0));
    // The pictures a card's items ask for (hidden ones too), and whether its
    // photo frame shows.
    struct Asked
    {
        bool found = false;
        bool frame = false;
        QStringList sources;
    };
    const std::function<void(QQuickItem *, Asked &)> walk = [&walk](QQuickItem *item, Asked &asked) {
        if (item->objectName() == u"cardPhoto"_s)
            asked.frame = item->isVisible();
        const QString source = item->property("source").toUrl().toString() + item->property("url").toString();
        if (!source.isEmpty())
            asked.sources.append(source);
        for (QQuickItem *child : item->childItems())
            walk(child, asked);
    };
    const auto pictures = [&](int index, const QString &name) {
        Asked asked;
        showFeedItem(index);
        settle();
        for (QQuickItem *card : shownItemsUnder(window->contentItem(), u"buildCategory"_s)) {
            if (card->property("name").toString() == name) {
                asked.found = true;
                walk(card, asked);
            }
        }
        return asked;
    };
    WAIT_FOR(find(u"buildCategory"_s) != nullptr);
    const Asked bare = pictures(0, u"Pagnes"_s);
    ASSERT_TRUE(bare.found);
    EXPECT_FALSE(bare.frame);
    for (const QString &source : bare.sources)
        EXPECT_FALSE(source.contains(u"null"_s)) << source.toStdString();
    const Asked pictured = pictures(1, u"Wax"_s);
    ASSERT_TRUE(pictured.found);
    EXPECT_TRUE(pictured.frame);
    EXPECT_TRUE(pictured.sources.join(u' ').contains(u"/pictures/wax.png"_s))
        << pictured.sources.join(u' ').toStdString();
}

// The cards' full-page pictures come from the server through the program's
// picture cache: a category's is composed over its gradient (0.64 of the
// picture, 0.16 of the gradient's first colour in the top left corner), a
// listing's photo covers its page; a picture the server refuses leaves the
// gradient alone.
TEST_F(FeedsProgramTest, TheCardsShowTheirFullPagePicturesAndTheGradientWhenOneFails)
{
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    server.on(
        "GET", u"/p/red.png"_s, FakeReply::text(encoded(red, "PNG")).withHeader("Content-Type", "image/png"));
    server.on("GET", u"/p/gone.png"_s, FakeReply::error(404));
    const QString picture = server.url(u"/p/red.png"_s).toString();
    const QString gone = server.url(u"/p/gone.png"_s).toString();
    ASSERT_NO_FATAL_FAILURE(openFeed({
        u"{\"id\":1,\"type\":\"category\",\"type_id\":5,\"feedable\":{\"id\":5,\"name\":\"Wax\",\"photo\":\"%1\"}}"_s
            .arg(picture)
            .toUtf8(),
        u"{\"id\":2,\"type\":\"category\",\"type_id\":6,\"feedable\":{\"id\":6,\"name\":\"Kente\",\"photo\":\"%1\"}}"_s
            .arg(gone)
            .toUtf8(),
        u"{\"id\":3,\"type\":\"sell\",\"type_id\":7,\"price\":1000,\"feedable\":{\"id\":7,\"type\":"
        u"\"product\",\"type_id\":7,"
        "\"shop_id\":5,\"price\":1000,\"sellable\":{\"id\":7,\"title\":\"Pagne\",\"price\":1000,\"shop_id\":"
        "5,"
        "\"photos\":[{\"url\":\"%1\"}]}}}"_s.arg(picture)
            .toUtf8(),
    }));
    const auto show = [this](int index) {
        ASSERT_NO_FATAL_FAILURE(showFeedItem(index));
        settle();
    };
    // The status of a card's picture (Image.Ready 1, Image.Error 3), the
    // card found by its record's name: the view keeps its neighbours too.
    const auto status = [this](const QString &card, const QString &name, const QString &picture) {
        for (QQuickItem *shown : shownItemsUnder(window->contentItem(), card))
            if (QQuickItem *item = shownItemUnder(shown, picture);
                item && (shown->property("name").toString() == name || name.isEmpty()))
                return item->property("status").toInt();
        return -1;
    };
    const auto corner = [this] { return window->grabWindow().pixelColor(5, 5); };
    const auto near = [](const QColor &seen, const QColor &expected) {
        return std::abs(seen.red() - expected.red()) <= 5 && std::abs(seen.green() - expected.green()) <= 5
            && std::abs(seen.blue() - expected.blue()) <= 5;
    };
    // The gradient starts at #1565C0.
    const QColor composed(167, 16, 31);
    const QColor gradient(0x15, 0x65, 0xC0);

    show(0);
    WAIT_EQ(status(u"buildCategory"_s, u"Wax"_s, u"cardBackdrop"_s), 1);
    WAIT_FOR(near(corner(), composed));
    show(1);
    WAIT_EQ(status(u"buildCategory"_s, u"Kente"_s, u"cardBackdrop"_s), 3);
    WAIT_FOR(near(corner(), gradient));
    show(2);
    WAIT_EQ(status(u"buildSell"_s, QString(), u"tileBackdrop"_s), 1);
}

// Swiping on, the pager hands a card that left the view to the next record
// of its kind: the reused card shows the new record whole, and what a person
// changed on the last one (its description unfolded, its panel and strip
// scrolled) does not come back.
TEST_F(FeedsProgramTest, ACardReusedForTheNextRecordOfItsKindShowsItWholeAndAsNew)
{
    const QString words
        = u"Pagne wax motif hirondelles, six yards de coton, tissé et teint à la main à Bafoussam; "
          "chaque pièce est unique et vendue avec son foulard assorti."_s;
    QList<QByteArray> rows;
    for (int i = 1; i <= 8; ++i) {
        QByteArray products;
        for (int p = 1; p <= 5; ++p)
            products
                += u"%1{\"id\":%2,\"title\":\"Pagne %2\",\"price\":1000,\"photos\":[{\"url\":\"/p/%2.png\"}]}"_s
                       .arg(p > 1 ? u","_s : QString())
                       .arg(i * 10 + p)
                       .toUtf8();
        rows << u"{\"id\":%1,\"type\":\"category\",\"type_id\":%2,\"feedable\":{\"id\":%2,\"name\":\"Pagnes "
                u"%1\","
                "\"description\":\"%3 %1\",\"products\":[%4]}}"_s.arg(i)
                    .arg(100 + i)
                    .arg(words)
                    .arg(QString::fromUtf8(products))
                    .toUtf8();
    }
    ASSERT_NO_FATAL_FAILURE(openFeed(rows));
    const auto show = [this](int index) {
        ASSERT_NO_FATAL_FAILURE(showFeedItem(index));
        settle();
    };
    const auto cardOf = [this](const QString &name) -> QQuickItem * {
        for (QQuickItem *card : shownItemsUnder(window->contentItem(), u"buildCategory"_s))
            if (card->property("name").toString() == name)
                return card;
        return nullptr;
    };
    show(0);
    WAIT_FOR(
        cardOf(u"Pagnes 1"_s) != nullptr && shownItemUnder(cardOf(u"Pagnes 1"_s), u"cardStrip"_s) != nullptr);
    // The first card unfolded and scrolled, then swiped on, a page at a
    // time, until the view hands it another record.
    const QPointer<QQuickItem> card = cardOf(u"Pagnes 1"_s);
    QQuickItem *description = shownItemUnder(card, u"descriptionWidget"_s);
    ASSERT_NE(description, nullptr);
    ASSERT_TRUE(description->property("longer").toBool());
    description->setProperty("expanded", true);
    shownItemUnder(card, u"cardPanel"_s)->setProperty("contentY", 40.0);
    shownItemUnder(card, u"cardStrip"_s)->setProperty("contentX", 120.0);
    // The strip's tiles as the first record left them: the next record's
    // listings go into them.
    QList<QPointer<QQuickItem>> tiles;
    for (QQuickItem *tile : shownItemsUnder(shownItemUnder(card, u"cardStrip"_s), u"productTile"_s))
        tiles.append(tile);
    ASSERT_FALSE(tiles.isEmpty());
    for (int index = 1; index < 8 && card && card->property("name").toString() == u"Pagnes 1"_s; ++index)
        show(index);
    ASSERT_FALSE(card.isNull()) << "the view let the card go instead of keeping it";
    const QString name = card->property("name").toString();
    ASSERT_NE(name, u"Pagnes 1"_s) << "the view made new cards instead of reusing one";
    settle();
    description = shownItemUnder(card, u"descriptionWidget"_s);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->property("text").toString(), words + name.mid(6));
    EXPECT_FALSE(description->property("expanded").toBool());
    EXPECT_EQ(shownItemUnder(card, u"cardPanel"_s)->property("contentY").toDouble(), 0.0);
    QQuickItem *strip = shownItemUnder(card, u"cardStrip"_s);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->property("contentX").toDouble(), strip->property("originX").toDouble());
    EXPECT_EQ(strip->property("count").toInt(), 5);
    settle();
    // Each tile shows the listing of its place in the new record's strip,
    // in one of the tiles the card had.
    const int number = name.mid(7).toInt();
    const QList<QQuickItem *> shown = shownItemsUnder(strip, u"productTile"_s);
    ASSERT_FALSE(shown.isEmpty());
    for (QQuickItem *tile : shown) {
        EXPECT_TRUE(tiles.contains(tile)) << "a tile made anew for the next record";
        const int place = int(tile->parentItem()->x() / tile->parentItem()->width());
        EXPECT_EQ(
            tile->property("product").value<Product>().title, u"Pagne %1"_s.arg(number * 10 + place + 1));
    }
    for (const QPointer<QQuickItem> &tile : tiles)
        EXPECT_FALSE(tile.isNull()) << "the strip let a tile go";
    QQuickItem *bar = shownItemUnder(card, u"categoryCardBarTitle"_s);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->property("text").toString(), name);
}

// A listing card the pager hands on shows the next listing's product, at
// its first photo and with its title folded, whatever was done to the last.
TEST_F(FeedsProgramTest, AListingCardReusedForTheNextListingShowsItsProductAfresh)
{
    const QString words = QString(130, u'a');
    QList<QByteArray> rows;
    for (int i = 1; i <= 8; ++i)
        rows << u"{\"id\":%1,\"type\":\"sell\",\"type_id\":%2,\"price\":1000,\"feedable\":{\"id\":%2,"
                u"\"type\":\"product\","
                "\"type_id\":%2,\"shop_id\":5,\"price\":1000,\"sellable\":{\"id\":%2,\"title\":\"%3 "
                "%1\",\"price\":1000,"
                "\"shop_id\":5,\"shop\":{\"id\":5,\"title\":\"Akwa\"},"
                "\"photos\":[{\"url\":\"/p/%2a.png\"},{\"url\":\"/p/%2b.png\"}]}}}"_s.arg(i)
                    .arg(100 + i)
                    .arg(words)
                    .toUtf8();
    ASSERT_NO_FATAL_FAILURE(openFeed(rows));
    const auto show = [this](int index) {
        ASSERT_NO_FATAL_FAILURE(showFeedItem(index));
        settle();
    };
    const auto listingOf = [](QQuickItem *card) { return card->property("sell").value<Sell>().id; };
    show(0);
    QPointer<QQuickItem> card;
    WAIT_FOR(!shownItemsUnder(window->contentItem(), u"buildSell"_s).isEmpty()
        && (card = shownItemsUnder(window->contentItem(), u"buildSell"_s).constFirst()) != nullptr
        && shownItemUnder(card, u"descriptionWidget"_s) != nullptr);
    const qint64 first = listingOf(card);
    shownItemUnder(card, u"photoPager_0"_s)->setProperty("currentIndex", 1);
    shownItemUnder(card, u"descriptionWidget"_s)->setProperty("expanded", true);
    for (int index = 1; index < 8 && card && listingOf(card) == first; ++index)
        show(index);
    ASSERT_FALSE(card.isNull()) << "the view let the card go instead of keeping it";
    const qint64 next = listingOf(card);
    ASSERT_NE(next, first) << "the view made new cards instead of reusing one";
    settle();
    QQuickItem *tile = shownItemUnder(card, u"productFullTile"_s);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->property("photoIndex").toInt(), 0);
    EXPECT_EQ(shownItemUnder(card, u"photoPager_0"_s)->property("currentIndex").toInt(), 0);
    QQuickItem *title = shownItemUnder(card, u"descriptionWidget"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), words + u' ' + QString::number(next - 100));
    EXPECT_FALSE(title->property("expanded").toBool());
}

// A listing's media plays exactly while the feed's page is the card's own:
// its place in the feed plus the pages ahead of it (the landing page, and
// the interests page for a person who follows nobody), on the cards the
// pager hands on as well.
TEST_F(FeedsProgramTest, AListingCardPlaysExactlyWhileTheFeedsPageIsItsOwn)
{
    QList<QByteArray> rows;
    for (int i = 1; i <= 8; ++i)
        rows << u"{\"id\":%1,\"type\":\"sell\",\"type_id\":%2,\"price\":1000,\"feedable\":{\"id\":%2,"
                u"\"type\":\"product\","
                "\"type_id\":%2,\"shop_id\":5,\"price\":1000,\"sellable\":{\"id\":%2,\"title\":\"Shoe "
                "%1\",\"price\":1000,"
                "\"shop_id\":5,\"shop\":{\"id\":5,\"title\":\"Akwa\"}}}}"_s.arg(i)
                    .arg(100 + i)
                    .toUtf8();
    ASSERT_NO_FATAL_FAILURE(openFeed(rows));
    const int leading = this->leading();
    const auto playing = [this] {
        QList<qint64> ids;
        for (QQuickItem *card : shownItemsUnder(window->contentItem(), u"feedCardPage"_s))
            if (card->property("autoPlay").toBool())
                ids << card->property("feed").value<Feed>().id;
        return ids;
    };
    for (int position = 0; position < 7; ++position) {
        SCOPED_TRACE(position);
        ASSERT_NO_FATAL_FAILURE(showFeedItem(position));
        feed()->changeTabIndex(position + leading);
        settle();
        EXPECT_EQ(playing(), QList<qint64> { position + 1 });
        feed()->changeTabIndex(position + leading + 1);
        settle();
        EXPECT_EQ(playing(), QList<qint64> { position + 2 }) << "the next card, not this one";
    }
}

TEST_F(FeedsProgramTest, TheNarrowMarketShowsTheFeedAndItsSearchShowsResults)
{
    server.on("GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf({ feedRow(1), feedRow(2) }, 1, 0)));
    start(390, 844);
    router()->to(u"/market"_s);
    WAIT_FOR(find(u"feedMobile"_s) != nullptr);
    // A tapped word of a description opens the feed search on it.
    router()->to(u"/market?search=shoes"_s);
    WAIT_FOR(find(u"searchFeeds"_s) != nullptr);
    WAIT_FOR(feed()->showFilters());
    EXPECT_EQ(feedLoads().constLast().queryValue(u"term"_s), u"shoes"_s);
    WAIT_FOR(find(u"feedResultsGrid"_s) != nullptr);
    EXPECT_EQ(idsOf(feed()->feeds()), (QList<qint64> { 1, 2 }));

    window->setWidth(1440);
    settle();
    router()->to(u"/market"_s);
    WAIT_FOR(find(u"marketWide"_s) != nullptr);
    EXPECT_EQ(find(u"feedMobile"_s), nullptr);
}

// The feed's promotion card shows its countdown between its picture and
// its panel, and carries its bar, 20 in from the card's sides: following
// it and "View", which opens the promotion's page.
TEST_F(FeedsProgramTest, APromotionsCardShowsItsCountdownAndOffersItsFollowAndViewBar)
{
    const QByteArray promotion
        = R"({"id":1,"type":"promotion","type_id":7,"feedable":{"id":7,"name":"Summer","shop_id":3,)"
          R"("start_date":"2020-01-01T00:00:00","end_date":"2099-01-01T00:00:00"}})";
    server.on("GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf({ promotion }, 1, 0)));
    start(390, 844);
    router()->to(u"/market"_s);
    WAIT_FOR(find(u"feedMobile"_s) != nullptr);
    feed()->loadData(false);
    waitIdle();
    ASSERT_NO_FATAL_FAILURE(showFeedItem(0));
    WAIT_FOR(find(u"buildPromotion"_s) != nullptr);
    WAIT_FOR(find(u"promotionFollow"_s) != nullptr);
    WAIT_FOR(find(u"buildPromotionCountdown"_s) != nullptr);
    settle();
    const auto sceneRect = [this](const QString &name) {
        QQuickItem *item = find(name);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };
    const QRectF card = sceneRect(u"buildPromotion"_s);
    const QRectF photo = sceneRect(u"cardPhoto"_s);
    const QRectF countdown = sceneRect(u"buildPromotionCountdown"_s);
    EXPECT_NEAR(countdown.top(), photo.bottom() + 20, 1);
    EXPECT_NEAR(countdown.center().x(), card.center().x(), 1);
    EXPECT_GT(countdown.height(), 0);
    EXPECT_TRUE(find(u"buildPromotionCountdown"_s)->property("text").toString().contains(u':'));
    const QRectF box = sceneRect(u"promotionToolBarBox"_s);
    EXPECT_NEAR(box.left(), card.left() + 20, 1);
    EXPECT_NEAR(box.right(), card.right() - 20, 1);
    // Signed out, the follow toggle opens the onboarding and files nothing.
    ASSERT_NO_FATAL_FAILURE(tap(u"promotionFollow"_s));
    WAIT_FOR(router()->location().startsWith(u"/onboarding"_s));
    EXPECT_TRUE(server.requestsTo("POST", u"/api/follows"_s).isEmpty());
    router()->back();
    WAIT_FOR(find(u"promotionToolBarView"_s) != nullptr);
    ASSERT_NO_FATAL_FAILURE(tap(u"promotionToolBarView"_s));
    WAIT_EQ(router()->location(), u"/promotions/7"_s);
}

// On the home screen the tab bar floats over the foot of the market's and
// the wishes' pages, where each card keeps its own buttons: swiped on to the
// next card, the bar makes way and the card's button takes the tap; swiped
// back, the bar comes back.
TEST_F(FeedsProgramTest, TheHomeBarMakesWayForTheButtonsOfTheCardsSwipedOnTo)
{
    server.on("GET", u"/api/v1/feeds"_s,
        FakeReply::json(
            pageOf({ R"({"id":1,"type":"category","type_id":101,"feedable":{"id":101,"name":"Pagnes"}})",
                       R"({"id":2,"type":"category","type_id":102,"feedable":{"id":102,"name":"Kente"}})" },
                1, 0)));
    server.on("GET", u"/api/v1/wishes"_s,
        FakeReply::json(pageOf(
            { R"({"id":1,"type":"product","type_id":201,"user_id":30,"wishable":{"id":201,"title":"Shoe","price":1000}})",
                R"({"id":2,"type":"product","type_id":202,"user_id":30,"wishable":{"id":202,"title":"Boot","price":1000}})" },
            1, 0)));
    start(390, 844);
    signIn();
    router()->offAll(u"/"_s);
    WAIT_FOR(find(u"homeScreen"_s) != nullptr);
    // The wishes' tab asks for the address book over the screen.
    const auto askingForContacts = [this]() -> QObject * {
        for (QObject *dialog : window->findChildren<QObject *>(u"contactsPermission"_s))
            if (dialog->property("visible").toBool())
                return dialog;
        return nullptr;
    };
    WAIT_FOR(askingForContacts() != nullptr && askingForContacts()->property("opened").toBool());
    QMetaObject::invokeMethod(askingForContacts(), "close");
    WAIT_FOR(askingForContacts() == nullptr);
    feed()->loadData(false);
    waitIdle();

    NavController *nav = NavController::instance();
    const auto swipe = [this](const QString &pager, int by) {
        QObject *stack = window->findChild<QObject *>(u"pageStack"_s);
        WAIT_FOR(!stack->property("busy").toBool());
        settle();
        QQuickItem *view = find(pager);
        ASSERT_NE(view, nullptr);
        const QPoint middle = view->mapToScene(QPointF(view->width() / 2, view->height() / 2)).toPoint();
        const QPoint from = middle - QPoint(0, by / 2);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 20; ++step)
            QTest::mouseMove(window, from + QPoint(0, by * step / 20), 10);
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(0, by), 10);
    };
    const auto shownPage = [this](const QString &pager) {
        QQuickItem *view = find(pager);
        return view && !view->property("moving").toBool() ? view->property("pageIndex").toInt() : -1;
    };
    // The rows of each pager: the pages ahead, two cards, the loading page.
    const struct
    {
        int tab;
        QString pager, button, opened;
        int first;
        QString firstPage;
    } tabs[] = {
        { 0, u"feedPager"_s, u"categoryCardBarAction"_s, u"/categories/102"_s, leading(), u"landing"_s },
        { 1, u"wishPager"_s, u"tileView"_s, u"/wishes/2"_s, 1, u"timelineLanding"_s },
    };
    for (const auto &tab : tabs) {
        SCOPED_TRACE(tab.pager.toStdString());
        nav->changeTabIndex(tab.tab);
        WAIT_FOR(find(tab.pager) != nullptr && find(tab.pager)->property("count").toInt() == tab.first + 3);
        WAIT_FOR(rowShows(tab.pager, 0, tab.firstPage));
        // From the first card, after the pages ahead of it.
        QMetaObject::invokeMethod(
            find(tab.pager), "positionViewAtIndex", Q_ARG(int, tab.first), Q_ARG(int, 1));
        settle();
        ASSERT_TRUE(nav->isBottomBarVisible());
        ASSERT_NO_FATAL_FAILURE(swipe(tab.pager, -400));
        WAIT_EQ(shownPage(tab.pager), tab.first + 1);
        EXPECT_FALSE(nav->isBottomBarVisible());
        WAIT_EQ(find(u"bottomBar"_s)->height(), 0.0);
        QQuickItem *second = nullptr;
        QMetaObject::invokeMethod(
            find(tab.pager), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, second), Q_ARG(int, tab.first + 1));
        ASSERT_NE(second, nullptr);
        QQuickItem *button = shownItemUnder(second, tab.button);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(window, Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        WAIT_EQ(router()->location(), tab.opened);
        router()->back();
        WAIT_FOR(find(tab.pager) != nullptr);
        settle();
        ASSERT_NO_FATAL_FAILURE(swipe(tab.pager, 400));
        WAIT_EQ(shownPage(tab.pager), tab.first);
        EXPECT_TRUE(nav->isBottomBarVisible());
    }
}

// Signed out, the phone timeline's search asks for an account: "Cancel"
// only closes the dialog, "Login" leads to the privacy screen.
TEST_F(FeedsProgramTest, SignedOutThePhoneTimelinesSearchAsksToLogIn)
{
    server.on("GET", u"/api/v1/wishes"_s, FakeReply::json(pageOf({}, 1, 0)));
    start(390, 844);
    signIn();
    router()->offAll(u"/"_s);
    WAIT_FOR(find(u"homeScreen"_s) != nullptr);
    NavController::instance()->changeTabIndex(1);
    WAIT_FOR(find(u"timelineMobile"_s) != nullptr);
    // The session ends while the timeline shows.
    AuthController *auth = AuthController::instance();
    auth->setLogged(false);
    Q_EMIT auth->sessionChanged();
    const auto dialog
        = [this]() -> QObject * { return window->findChild<QObject *>(u"timelineLoginDialog"_s); };
    const struct
    {
        QString button, location;
    } answers[] = { { u"confirmCancel"_s, QString() }, { u"confirmAccept"_s, u"/privacyscreen"_s } };
    for (const auto &answer : answers) {
        SCOPED_TRACE(answer.button.toStdString());
        const QString before = router()->location();
        // Other windows (the address-book request) may sit over the page.
        for (QObject *o : window->findChildren<QObject *>(u"contactsPermission"_s))
            QMetaObject::invokeMethod(o, "close");
        ASSERT_NO_FATAL_FAILURE(tap(u"timelineMobileSearch"_s));
        ASSERT_NE(dialog(), nullptr);
        WAIT_FOR(dialog()->property("opened").toBool());
        EXPECT_EQ(dialog()->property("question").toString(), u"Please log in to use this feature."_s);
        EXPECT_EQ(dialog()->property("title").toString(), QString());
        EXPECT_EQ(router()->location(), before) << "the search is not opened signed out";
        QQuickItem *button
            = shownItemUnder(dialog()->property("footer").value<QQuickItem *>(), answer.button);
        ASSERT_NE(button, nullptr);
        QMetaObject::invokeMethod(button, "clicked");
        WAIT_FOR(!dialog()->property("visible").toBool());
        if (answer.location.isEmpty())
            EXPECT_EQ(router()->location(), before);
        else
            WAIT_EQ(router()->location(), answer.location);
    }
}

// The interests page: its own request for the top categories with their
// listings, twenty a page; each category once, in the server's order; each
// chip a follow toggle of type "type" under the category's name; "View All
// Categories" records its view and opens the categories dialog in place.
TEST_F(FeedsProgramTest, TheInterestsPageChipsFollowCategoriesAndItsButtonOpensTheirDialog)
{
    const QByteArray shoes = "{\"id\":1,\"name\":\"Shoes\"}";
    const QByteArray bags = "{\"id\":2,\"name\":\"Bags\"}";
    server.on("GET", u"/api/types"_s, FakeReply::json(pageOf({ shoes, bags, shoes }, 1, 0)));
    server.on(
        "POST", u"/api/follows"_s, FakeReply::json("{\"data\":{\"id\":9,\"type\":\"type\",\"type_id\":2}}"));
    ASSERT_NO_FATAL_FAILURE(openFeed({ feedRow(1, "shop") }));
    signIn();
    QMetaObject::invokeMethod(find(u"feedPager"_s), "positionViewAtIndex", Q_ARG(int, 1), Q_ARG(int, 1));
    settle();
    WAIT_FOR(find(u"buildCategories"_s) != nullptr);
    const auto interestLoads = [this] {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requestsTo("GET", u"/api/types"_s))
            if (r.query.hasQueryItem(u"with_sells"_s))
                out << r;
        return out;
    };
    WAIT_FOR(!interestLoads().isEmpty());
    const FakeRequest asked = interestLoads().constFirst();
    EXPECT_EQ(asked.queryValue(u"with_sells"_s), u"1"_s);
    EXPECT_EQ(asked.queryValue(u"with_counts"_s), u"1"_s);
    EXPECT_EQ(asked.queryValue(u"section"_s), u"top"_s);
    EXPECT_EQ(asked.queryValue(u"per_page"_s), u"20"_s);
    const auto chips = [this] {
        QStringList out;
        for (QQuickItem *chip : shownItemsUnder(find(u"buildCategories"_s), u"interestChip"_s))
            out << chip->property("text").toString();
        return out;
    };
    WAIT_EQ(chips(), (QStringList { u"Shoes"_s, u"Bags"_s }));

    // Once the column has settled into place.
    WAIT_FOR(find(u"buildCategories"_s)->property("settle").toDouble() == 1.0);
    settle();
    QQuickItem *bagsChip = shownItemsUnder(find(u"buildCategories"_s), u"interestChip"_s).at(1);
    QTest::mouseClick(window, Qt::LeftButton, {},
        bagsChip->mapToScene(QPointF(bagsChip->width() / 2, bagsChip->height() / 2)).toPoint());
    WAIT_FOR(
        server.requestsTo("POST", u"/api/follows"_s).size() == 1 || router()->location() != u"/market"_s);
    ASSERT_EQ(server.requestsTo("POST", u"/api/follows"_s).size(), 1) << router()->location().toStdString();
    const QByteArray followed = server.requestsTo("POST", u"/api/follows"_s).constFirst().body;
    EXPECT_TRUE(followed.contains("\"type\":\"type\"")) << followed.toStdString();
    EXPECT_TRUE(followed.contains("2")) << followed.toStdString();
    WAIT_FOR(bagsChip->property("following").toBool());
    EXPECT_EQ(bagsChip->property("text").toString(), u"Bags"_s) << "the same label in both states";

    const qsizetype views = server.requestsTo("POST", u"/api/views"_s).size();
    ASSERT_NO_FATAL_FAILURE(tap(u"viewAllCategories"_s));
    WAIT_FOR(find(u"interestsCategoriesGrid"_s) != nullptr);
    WAIT_EQ(server.requestsTo("POST", u"/api/views"_s).size(), views + 1);
    EXPECT_TRUE(
        server.requestsTo("POST", u"/api/views"_s).constLast().body.contains("top_categories_widget"));
    EXPECT_TRUE(router()->location().startsWith(u"/market"_s)) << "the dialog opens over the feed";
}

// A person's card lists their wishes under the panel: a product wish as its
// product's tile, a collection wish as its collection's (200 by 200), a
// wish that carries neither as nothing.
TEST_F(FeedsProgramTest, APersonsCardListsTheirProductAndCollectionWishes)
{
    const QByteArray person
        = "{\"id\":1,\"type\":\"user\",\"type_id\":101,\"feedable\":{\"id\":101,\"name\":\"Ama\","
          "\"wishes\":["
          "{\"id\":1,\"type\":\"product\",\"type_id\":7,\"wishable\":{\"id\":7,\"title\":\"Shoe\",\"price\":"
          "1000}},"
          "{\"id\":2,\"type\":\"collection\",\"type_id\":8,\"wishable\":{\"id\":8,\"name\":{\"en\":"
          "\"Wedding\"}}},"
          "{\"id\":3,\"type\":\"product\",\"type_id\":9}]}}";
    ASSERT_NO_FATAL_FAILURE(openFeed({ person }));
    WAIT_FOR(find(u"userWishes"_s) != nullptr);
    QQuickItem *list = find(u"userWishes"_s);
    EXPECT_EQ(list->property("count").toInt(), 3);
    WAIT_EQ(int(shownItemsUnder(list, u"userWishProduct"_s).size()), 1);
    const QList<QQuickItem *> collections = shownItemsUnder(list, u"userWishCollection"_s);
    ASSERT_EQ(collections.size(), 1);
    EXPECT_EQ(collections.at(0)->width(), 200);
    EXPECT_EQ(collections.at(0)->height(), 200);
}

// The feed's rows (the "list-tile" style) carry what a listing's row does:
// the price after the reduction with the full one struck through, the
// stock, the review summary, the paid-on-delivery mark and "Buy", whose
// press opens the add-to-cart sheet for the feed's product.
TEST_F(FeedsProgramTest, AFeedRowCarriesItsStockReviewsAndBuyButton)
{
    const QByteArray row
        = "{\"id\":1,\"type\":\"product\",\"type_id\":101,\"price\":2000,\"reduction\":10,"
          "\"reduction_type\":\"percentage\",\"currency_code\":\"XAF\",\"feedable\":{\"id\":101,"
          "\"title\":\"Shoe\",\"price\":2000,\"stock\":12,\"rating\":4.5,\"cod\":1,\"shop_id\":5,"
          "\"currency_code\":\"XAF\",\"shop\":{\"id\":5,\"title\":\"Akwa\",\"currency_code\":\"XAF\"}}}";
    server.on("GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf({ row }, 1, 0)));
    start(390, 844);
    feed()->chooseStyle(u"list-tile"_s);
    router()->to(u"/feeds/search?term=shoe"_s);
    WAIT_FOR(find(u"feedListTile"_s) != nullptr);
    waitIdle();
    QQuickItem *tile = find(u"feedListTile"_s);
    const auto under = [tile](const char *name) { return shownItemUnder(tile, QString::fromLatin1(name)); };
    WAIT_FOR(under("sellListPrice") != nullptr);
    EXPECT_EQ(under("sellListPrice")->property("text").toString(), formatPrice(u"XAF"_s, 1800));
    ASSERT_NE(under("sellListOriginalPrice"), nullptr);
    EXPECT_EQ(under("sellListOriginalPrice")->property("text").toString(), formatPrice(u"XAF"_s, 2000));
    EXPECT_NE(under("stockWidget"), nullptr);
    EXPECT_NE(under("sellListReview"), nullptr);
    EXPECT_NE(under("sellListCashOnDelivery"), nullptr);
    ASSERT_NE(under("sellListBuy"), nullptr);
    QQuickItem *buy = under("sellListBuy");
    ASSERT_NO_FATAL_FAILURE(tap(u"sellListBuy"_s));
    const auto sheet = [buy] { return buy->property("sheet").value<QObject *>(); };
    WAIT_FOR(sheet() != nullptr && sheet()->property("opened").toBool());
    EXPECT_EQ(sheet()->objectName(), u"addToCartSheet"_s);
    EXPECT_EQ(sheet()->property("product").value<Product>().id, 101);
    EXPECT_TRUE(router()->location().startsWith(u"/feeds/search"_s)) << "Buy opens no page";
}

// A listing's feed that the grid shows as a feed tile (a listing of neither
// a product nor a collection) carries the listing's sell and wish buttons
// over its picture and the wish icon under its title; other feeds do not.
TEST_F(FeedsProgramTest, AListingsGridTileCarriesItsSellAndWishButtons)
{
    const QByteArray listing
        = "{\"id\":1,\"type\":\"sell\",\"type_id\":301,\"price\":1500,\"feedable\":{\"id\":301,"
          "\"type\":\"variant\",\"type_id\":77,\"price\":1500,\"shop_id\":5}}";
    server.on("GET", u"/api/v1/feeds"_s, FakeReply::json(pageOf({ listing, feedRow(2, "shop") }, 1, 0)));
    start(390, 844);
    router()->to(u"/feeds/search?term=bag"_s);
    WAIT_FOR(find(u"feedResultsGrid"_s) != nullptr);
    waitIdle();
    WAIT_EQ(int(shownItemsUnder(window->contentItem(), u"feedGridTile"_s).size()), 2);
    int withButtons = 0;
    for (QQuickItem *tile : shownItemsUnder(window->contentItem(), u"feedGridTile"_s)) {
        const bool buttons = shownItemUnder(tile, u"feedSell"_s) != nullptr;
        EXPECT_EQ(shownItemUnder(tile, u"feedWish"_s) != nullptr, buttons);
        EXPECT_EQ(shownItemUnder(tile, u"feedWishIcon"_s) != nullptr, buttons);
        withButtons += buttons ? 1 : 0;
    }
    EXPECT_EQ(withButtons, 1);
}

} // namespace
