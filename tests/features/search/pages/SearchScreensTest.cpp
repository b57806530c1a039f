// The search screens through the running program: opened from their pages,
// typed into, submitted, against the fake server; their recent searches
// kept across a restart.

#include "features/feeds/pages/ProgramFixture.h"

#include "app/bindings/Registry.h"
#include "features/lensora/LensoraApp.h"

#include "features/collections/controllers/CollectionController.h"
#include "features/feeds/controllers/FeedController.h"
#include "features/listings/controllers/SellController.h"
#include "features/listings/pages/ListingClock.h"
#include "features/search/controllers/FilterController.h"
#include "features/search/controllers/ShopSearchController.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Photo.h"
#include "platform/media/LocalFiles.h"
#include "support/SearchQueries.h"

#include <QFile>
#include <QQmlEngine>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

QByteArray row(int id, const char *title)
{
    return u"{\"id\":%1,\"type\":\"product\",\"type_id\":%1,\"title\":\"%2\",\"price\":1000,\"name\":{\"en\":"
           u"\"%2\"},"
           "\"wishable\":{\"id\":%1,\"title\":\"%2\",\"price\":1000},\"feedable\":{\"id\":%1,\"title\":\"%2\",\"price\":1000}}"_s
               .arg(id)
               .arg(QString::fromLatin1(title))
               .toUtf8();
}

class SearchScreensTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        for (const char *path :
            { "/api/v1/feeds", "/api/v1/sells", "/api/v1/wishes", "/api/v3/products", "/api/v1/shops" })
            server.on("GET", QString::fromLatin1(path), FakeReply::json(pageOf({ row(1, "Mug") }, 1, 0)));
    }
    FeedController *feed() const { return FeedController::instance(); }
    FilterController *filter() const { return FilterController::instance(); }

    // The page stack still: a page sliding out still shows its fields.
    void still()
    {
        QObject *stack = window->findChild<QObject *>(u"pageStack"_s);
        ASSERT_NE(stack, nullptr);
        WAIT_FOR(!stack->property("busy").toBool());
    }
    // The screen's field, once shown, typed into (as a person edits it).
    void type(const QString &field, const QString &text)
    {
        still();
        WAIT_FOR(find(field) != nullptr);
        QQuickItem *item = find(field);
        item->setProperty("text", text);
        QMetaObject::invokeMethod(item, "textEdited");
    }
    void submit(const QString &field, const QString &text)
    {
        type(field, text);
        QMetaObject::invokeMethod(find(field), "accepted");
    }
    void press(const QString &name)
    {
        WAIT_FOR(find(name) != nullptr && find(name)->isEnabled());
        settle();
        QMetaObject::invokeMethod(find(name), "clicked");
    }
    // The confirmation dialog of that name, once open, accepted.
    void confirm(const QString &dialog)
    {
        const auto opened = [this, dialog]() -> QObject * {
            for (QObject *o : window->findChildren<QObject *>(dialog))
                if (o->property("opened").toBool())
                    return o;
            return nullptr;
        };
        WAIT_FOR(opened() != nullptr);
        QMetaObject::invokeMethod(opened(), "accept");
    }
    // A view record whose body holds `text` was posted.
    bool viewed(const QByteArray &text) const
    {
        const QList<FakeRequest> views = server.requestsTo("POST", u"/api/views"_s);
        return std::any_of(
            views.cbegin(), views.cend(), [&](const FakeRequest &r) { return r.body.contains(text); });
    }
    // A popup of that name is open.
    bool opened(const QString &popup) const
    {
        for (QObject *o : window->findChildren<QObject *>(popup))
            if (o->property("opened").toBool())
                return true;
        return false;
    }
    QString textOf(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    // The last request to `path` asked for `key` = `value`.
    bool lastAsked(const QString &path, const QString &key, const QString &value) const
    {
        const QList<FakeRequest> sent = server.requestsTo("GET", path);
        return !sent.isEmpty() && sent.constLast().queryValue(key) == value;
    }
    // The requests to `path` that asked for `key` = `value`.
    QList<FakeRequest> askedFor(const QString &path, const QString &key, const QString &value) const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requestsTo("GET", path))
            if (r.queryValue(key) == value)
                out.append(r);
        return out;
    }
};

// The feed's search: the query offered as "Search for …", the recent
// searches as chips (the newest first), the top categories; a query searched
// twice is kept once; the list is the feed's own, kept across a restart,
// and the listing search keeps another.
TEST_F(SearchScreensTest, TheFeedSearchOffersTheQueryTheRecentSearchesAndTheCategoriesAndKeepsItsOwnList)
{
    start();
    Category shoes;
    shoes.id = 12;
    shoes.name = u"Shoes"_s;
    feed()->setTopCategories({ shoes });
    router()->to(u"/market"_s);
    press(u"feedSearch"_s);
    WAIT_FOR(find(u"feedSearchService"_s) != nullptr);
    EXPECT_EQ(find(u"searchForRow"_s), nullptr) << "no row for an empty query";
    WAIT_FOR(find(u"searchCategory0"_s) != nullptr);

    type(u"feedSearchField"_s, u"mug"_s);
    WAIT_EQ(textOf(u"searchForQuery"_s), u"mug"_s);
    EXPECT_EQ(textOf(u"searchForText"_s), u"Search for"_s);
    submit(u"feedSearchField"_s, u" mug "_s);
    WAIT_FOR(lastAsked(u"/api/v1/feeds"_s, u"term"_s, u" mug "_s));
    WAIT_FOR(find(u"searchFeeds"_s) != nullptr);
    submit(u"feedSearchField"_s, u"mug"_s);
    submit(u"feedSearchField"_s, u"cup"_s);
    WAIT_EQ(queriesOf(feed()->suggestions()), (QStringList { u"mug"_s, u"cup"_s }));

    type(u"feedSearchField"_s, u""_s);
    WAIT_EQ(textOf(u"recentChip0"_s), u"cup"_s);
    EXPECT_EQ(textOf(u"recentChip1"_s), u"mug"_s);
    // A category chip: its results, and the field names it.
    press(u"searchCategory0"_s);
    WAIT_FOR(lastAsked(u"/api/v1/feeds"_s, u"types"_s, u"[12]"_s));
    EXPECT_EQ(
        find(u"feedSearchField"_s)->property("placeholderText").toString(), u"Search for 'Shoes' products"_s);
    // Clear starts the feed again from its first page, without the query.
    WAIT_FOR(!feed()->isLoading());
    press(u"feedSearchClear"_s);
    WAIT_FOR(lastAsked(u"/api/v1/feeds"_s, u"term"_s, u""_s));
    EXPECT_TRUE(lastAsked(u"/api/v1/feeds"_s, u"page"_s, u"1"_s));
    EXPECT_TRUE(lastAsked(u"/api/v1/feeds"_s, u"current_page"_s, u"0"_s));

    // The listing search keeps its own list.
    router()->to(u"/sells/search"_s);
    submit(u"sellSearchField"_s, u"bag"_s);
    WAIT_EQ(askedFor(u"/api/v1/sells"_s, u"term"_s, u"bag"_s).size(), 1);
    WAIT_EQ(queriesOf(filter()->suggestions()), (QStringList { u"bag"_s }));
    EXPECT_EQ(queriesOf(feed()->suggestions()), (QStringList { u"mug"_s, u"cup"_s }));

    restart();
    EXPECT_EQ(queriesOf(feed()->suggestions()), (QStringList { u"mug"_s, u"cup"_s }));
    EXPECT_EQ(queriesOf(filter()->suggestions()), (QStringList { u"bag"_s }));
}

// A market link that names a listing section opens the listing search of
// that section, with the categories chosen before let go.
TEST_F(SearchScreensTest, AMarketLinkNamingASectionOpensItsListingSearchWithNoCategoryChosen)
{
    start();
    Category shoes;
    shoes.id = 12;
    shoes.name = u"Shoes"_s;
    SellController::instance()->setSelectedCategories({ shoes });
    router()->offAll(u"/market?section=popular"_s);
    WAIT_EQ(router()->location(), u"/sells/search?section=popular"_s);
    EXPECT_TRUE(SellController::instance()->selectedCategories().isEmpty());
}

// A route that names a section, a text or a photo shows the search's results
// at once: the suggestions (and the lists of their highlights, which build
// their rows as they come) are never made to be taken away again.
TEST_F(SearchScreensTest, ARouteNamingASearchMakesItsResultsAndNeverTheSuggestions)
{
    start();
    const struct
    {
        const char16_t *route;
        const char16_t *screen;
        const char16_t *suggestions;
    } cases[] = {
        { u"/sells/search?section=popular", u"sellSearchService", u"sellSearchSuggestions" },
        { u"/sells/search?term=mug", u"sellSearchService", u"sellSearchSuggestions" },
        { u"/feeds/search?term=mug", u"feedSearchService", u"feedSearchSuggestions" },
    };
    QString failures;
    for (const auto &c : cases) {
        const QString route = QString::fromUtf16(c.route);
        router()->offAll(u"/"_s);
        still();
        router()->offAll(route);
        // Whether the suggestions' loader held them, from the page's making on.
        bool made = false;
        std::vector<std::unique_ptr<QSignalSpy>> changes;
        for (QObject *loader : window->findChildren<QObject *>(QString::fromUtf16(c.suggestions))) {
            made = made || loader->property("item").value<QObject *>() != nullptr;
            changes.push_back(std::make_unique<QSignalSpy>(loader, SIGNAL(itemChanged())));
        }
        const auto results = [&] {
            QQuickItem *screen = find(QString::fromUtf16(c.screen));
            return screen && screen->property("resultsItem").value<QObject *>() != nullptr;
        };
        WAIT_FOR(results());
        for (const auto &spy : changes)
            made = made || spy->count() > 0;
        if (changes.empty() || made)
            failures
                += route + (changes.empty() ? u": no screen made; "_s : u": the suggestions were made; "_s);
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
}

// The ten newest recent searches show as chips, newest first; a chip asks
// before it goes, and so does "Clear All"; a scan fills the field. The
// stored list follows.
TEST_F(SearchScreensTest, TheListingSearchRemovesARecentSearchAndClearsAllAfterAConfirmation)
{
    start();
    for (int i = 1; i <= 12; ++i)
        filter()->remember(u"q%1"_s.arg(i));
    for (const QString &t : { u"bag"_s, u"hat"_s })
        filter()->remember(t);
    router()->to(u"/sells/search"_s);
    // The ten newest of the fourteen, newest first.
    WAIT_EQ(textOf(u"recentChip0"_s), u"hat"_s);
    EXPECT_EQ(textOf(u"recentChip1"_s), u"bag"_s);
    EXPECT_EQ(textOf(u"recentChip9"_s), u"q5"_s);
    EXPECT_EQ(find(u"recentChip10"_s), nullptr);
    // A scan cancelled changes nothing; a code fills the field and asks for
    // its listings from the first page.
    QObject *scanner = window->findChild<QObject *>(u"sellSearchScanner"_s);
    ASSERT_NE(scanner, nullptr);
    QMetaObject::invokeMethod(scanner, "finished", Q_ARG(QString, u"-1"_s));
    EXPECT_EQ(textOf(u"sellSearchField"_s), u""_s);
    QMetaObject::invokeMethod(scanner, "finished", Q_ARG(QString, u"QV-7"_s));
    WAIT_EQ(askedFor(u"/api/v1/sells"_s, u"term"_s, u"QV-7"_s).size(), 1);
    EXPECT_EQ(askedFor(u"/api/v1/sells"_s, u"term"_s, u"QV-7"_s).constFirst().queryValue(u"page"_s), u"1"_s);
    EXPECT_TRUE(askedFor(u"/api/v1/sells"_s, u"term"_s, u"-1"_s).isEmpty());
    EXPECT_EQ(textOf(u"sellSearchField"_s), u"QV-7"_s);
    type(u"sellSearchField"_s, u""_s);

    press(u"recentChipRemove0"_s);
    confirm(u"removeSearchDialog"_s);
    WAIT_EQ(filter()->suggestions().size(), 13);
    EXPECT_EQ(filter()->suggestions().constLast().query, u"bag"_s);
    press(u"recentSearchesClearAll"_s);
    confirm(u"clearSearchesDialog"_s);
    WAIT_FOR(filter()->suggestions().isEmpty());
    WAIT_EQ(find(u"recentSearchesCard"_s), nullptr);
    restart();
    EXPECT_TRUE(filter()->suggestions().isEmpty());
}

// The home page's search button opens the wish search: the recent searches
// while the field is empty, the "Search for" row once typed; submitted, the
// first page of wishes for the text ("my" false; from the wish lists true),
// the text kept once, the panel with the total shown.
TEST_F(SearchScreensTest, TheHomeSearchFindsWishesAndOffersTheSharedRecentSearches)
{
    start();
    filter()->remember(u"bag"_s);
    router()->to(u"/timeline"_s);
    press(u"searchButton"_s);
    WAIT_EQ(textOf(u"recentSearch0"_s), u"bag"_s);
    type(u"homeSearchField"_s, u"g"_s);
    WAIT_FOR(find(u"searchForRow"_s) != nullptr);
    EXPECT_EQ(find(u"recentSearch0"_s), nullptr);
    type(u"homeSearchField"_s, u""_s);
    WAIT_FOR(find(u"recentSearch0"_s) != nullptr);

    submit(u"homeSearchField"_s, u"gift"_s);
    WAIT_FOR(lastAsked(u"/api/v1/wishes"_s, u"term"_s, u"gift"_s));
    EXPECT_TRUE(lastAsked(u"/api/v1/wishes"_s, u"my"_s, u"false"_s));
    WAIT_EQ(filter()->wishes().size(), 1);
    WAIT_FOR(find(u"homeSearchPanelBox"_s) != nullptr);
    // On a phone the swipe style shows one wish a page.
    EXPECT_EQ(find(u"homeSearchPages"_s), nullptr);
    press(u"homeSearchSwipeStyle"_s);
    WAIT_FOR(find(u"homeSearchPages"_s) != nullptr);
    EXPECT_EQ(find(u"homeSearchWishes"_s), nullptr);
    press(u"homeSearchListStyle"_s);
    WAIT_FOR(find(u"homeSearchWishes"_s) != nullptr);
    EXPECT_EQ(queriesOf(filter()->suggestions()), (QStringList { u"bag"_s, u"gift"_s }));

    router()->to(u"/search/wishes?my=1"_s);
    submit(u"homeSearchField"_s, u"gift"_s);
    WAIT_EQ(server.requestsTo("GET", u"/api/v1/wishes"_s).size(), 2);
    EXPECT_TRUE(lastAsked(u"/api/v1/wishes"_s, u"my"_s, u"true"_s));
    EXPECT_EQ(queriesOf(filter()->suggestions()), (QStringList { u"bag"_s, u"gift"_s }));
}

// The product search asks for the user's products with "api" true; the shop
// search asks for shops of the kind "shop" and keeps its texts apart from
// the others; the collection search sends its section (none from the empty
// result's reload) and names the section in its field.
TEST_F(SearchScreensTest, TheProductShopAndCollectionSearchesAskTheirServerListsAndKeepTheirTexts)
{
    start();
    router()->to(u"/search/products"_s);
    submit(u"productSearchField"_s, u"mug"_s);
    WAIT_FOR(lastAsked(u"/api/v3/products"_s, u"term"_s, u"mug"_s));
    EXPECT_TRUE(lastAsked(u"/api/v3/products"_s, u"my"_s, u"true"_s));
    EXPECT_TRUE(lastAsked(u"/api/v3/products"_s, u"api"_s, u"true"_s));
    WAIT_EQ(filter()->products().size(), 1);

    router()->to(u"/shops"_s);
    press(u"shopsSearch"_s);
    WAIT_FOR(find(u"shopSearchService"_s) != nullptr);
    EXPECT_EQ(find(u"recentSearch0"_s), nullptr) << "the product search's texts are not the shops'";
    submit(u"shopSearchField"_s, u"akwa"_s);
    WAIT_FOR(lastAsked(u"/api/v1/shops"_s, u"term"_s, u"akwa"_s));
    EXPECT_TRUE(lastAsked(u"/api/v1/shops"_s, u"type"_s, u"shop"_s));
    WAIT_FOR(find(u"shopSearchGrid"_s) != nullptr);
    const ShopSearchController *shops = startUp->registry().find<ShopSearchController>();
    ASSERT_NE(shops, nullptr);
    EXPECT_EQ(queriesOf(shops->history()), (QStringList { u"akwa"_s }));
    EXPECT_EQ(queriesOf(filter()->suggestions()), (QStringList { u"mug"_s }));

    router()->to(u"/search/collections?section=new"_s);
    WAIT_FOR(find(u"collectionSearchField"_s) != nullptr);
    EXPECT_EQ(find(u"collectionSearchField"_s)->property("placeholderText").toString(),
        u"Search for 'New Arrivals' products"_s);
    server.on("GET", u"/api/v1/collections"_s, FakeReply::json(pageOf({}, 1, 0)));
    const qsizetype before = server.requestsTo("GET", u"/api/v1/collections"_s).size();
    submit(u"collectionSearchField"_s, u"box"_s);
    WAIT_FOR(lastAsked(u"/api/v1/collections"_s, u"term"_s, u"box"_s));
    EXPECT_TRUE(lastAsked(u"/api/v1/collections"_s, u"section"_s, u"new"_s));
    EXPECT_TRUE(lastAsked(u"/api/v1/collections"_s, u"my"_s, u"true"_s));
    press(u"makeAWishReload"_s);
    WAIT_EQ(server.requestsTo("GET", u"/api/v1/collections"_s).size(), before + 2);
    EXPECT_FALSE(
        server.requestsTo("GET", u"/api/v1/collections"_s).constLast().query.hasQueryItem(u"section"_s));

    restart();
    shops = startUp->registry().find<ShopSearchController>();
    ASSERT_NE(shops, nullptr);
    EXPECT_EQ(queriesOf(shops->history()), (QStringList { u"akwa"_s }));
}

// An empty search's invitation: its sheet of ways to wish sends a guest to
// the onboarding and closes; signed in, a way opens over the sheet. Only a
// stored search (one with an id) offers its conversation; "Reload" asks the
// search again.
TEST_F(SearchScreensTest, AnEmptySearchOffersAWishAndOnlyAStoredOneItsConversation)
{
    const auto sheetOpen = [this] { return opened(u"makeAWishSheet"_s); };
    server.on("GET", u"/api/v1/collections"_s, FakeReply::json(pageOf({}, 1, 0)));
    start();
    router()->offAll(u"/search/collections"_s);
    submit(u"collectionSearchField"_s, u"box"_s);
    WAIT_FOR(find(u"collectionSearchNotFound"_s) != nullptr);
    EXPECT_EQ(find(u"makeAWishChat"_s), nullptr);
    press(u"makeAWishButton"_s);
    WAIT_FOR(sheetOpen());
    press(u"wishFromLink"_s);
    WAIT_EQ(router()->location(), u"/onboarding?&hideLeading=1"_s);
    WAIT_FOR(!sheetOpen());

    signIn();
    server.handle("GET", u"/api/v1/sells"_s, [](const FakeRequest &) {
        return FakeReply::json(pageOf({}, 1, 0, R"({"search":{"id":44,"term":"vase","query":"vase"}})"));
    });
    router()->offAll(u"/sells/search"_s);
    submit(u"sellSearchField"_s, u"vase"_s);
    WAIT_FOR(find(u"searchSellsNotFound"_s) != nullptr);
    press(u"makeAWishChat"_s);
    WAIT_FOR(viewed(R"("type":"chat_open_search","id":"44")"));
    // The conversation slides in over the search, which is hidden once it
    // is in: a sheet asked to open from a hidden page never opens. Back to
    // the search, still, before using it again.
    WAIT_EQ(router()->location(), u"/chats/0/search/44"_s);
    router()->back();
    WAIT_EQ(router()->location(), u"/sells/search"_s);
    still();
    const qsizetype before = askedFor(u"/api/v1/sells"_s, u"term"_s, u"vase"_s).size();
    press(u"makeAWishReload"_s);
    WAIT_EQ(askedFor(u"/api/v1/sells"_s, u"term"_s, u"vase"_s).size(), before + 1);
    press(u"makeAWishButton"_s);
    WAIT_FOR(sheetOpen());
    press(u"wishNewCollection"_s);
    WAIT_FOR(opened(u"newWishlistDialog"_s));
    EXPECT_TRUE(sheetOpen());
    WAIT_FOR(viewed("new_collection_tools"));
}

// The wide market's gift block: the occasions and interests asked for once,
// while they are missing; "Find a gift" opens the gift finder, and its
// ways to wish make a new wish list on the collection page.
TEST_F(SearchScreensTest, TheWideMarketsGiftBlockAsksForTheGiftChoicesOnceAndLeadsToTheFinder)
{
    server.on("GET", u"/api/occasions"_s, FakeReply::json(pageOf({ R"({"id":1,"name":"Wedding"})" }, 1, 0)));
    server.on("GET", u"/api/interests"_s, FakeReply::json(pageOf({ R"({"id":2,"name":"Music"})" }, 1, 0)));
    start(1440, 900);
    signIn();
    for (int visit = 0; visit < 2; ++visit) {
        router()->offAll(u"/market"_s);
        WAIT_FOR(find(u"findAGiftWidget"_s) != nullptr);
        WAIT_FOR(!server.requestsTo("GET", u"/api/occasions"_s).isEmpty()
            && !server.requestsTo("GET", u"/api/interests"_s).isEmpty());
        settle();
    }
    EXPECT_EQ(server.requestsTo("GET", u"/api/occasions"_s).size(), 1);
    EXPECT_EQ(server.requestsTo("GET", u"/api/interests"_s).size(), 1);

    press(u"findAGiftButton"_s);
    WAIT_EQ(router()->location(), u"/gift_finder"_s);
    router()->offAll(u"/market"_s);
    press(u"findAGiftWish"_s);
    WAIT_FOR(opened(u"makeAWishSheet"_s));
    press(u"wishNewCollection"_s);
    WAIT_EQ(router()->location(), u"/collection?"_s);
}

// The collection search's category chips: each tap reloads 2 seconds after
// it, on its own wait, with the categories chosen by then.
TEST_F(SearchScreensTest, EachCategoryChipOfTheCollectionSearchReloadsTwoSecondsAfterItsTap)
{
    server.handle("GET", u"/api/types"_s, [](const FakeRequest &) {
        return FakeReply::json(
            R"({"data":[{"id":5,"name":"Shoes","sells_count":3},{"id":7,"name":"Cakes","sells_count":1}],"meta":{"current_page":1,"to":0,"per_page":500}})");
    });
    server.on("GET", u"/api/v1/collections"_s, FakeReply::json(pageOf({}, 1, 0)));
    ListingClock clock;
    ListingClock::install(&clock);
    start();
    SellController::instance()->searchTypeFromServer(true);
    WAIT_EQ(SellController::instance()->categories().size(), 2);
    router()->to(u"/search/collections"_s);
    submit(u"collectionSearchField"_s, u"box"_s);
    WAIT_FOR(lastAsked(u"/api/v1/collections"_s, u"term"_s, u"box"_s));
    // Its answer in: a reload while the list loads sends nothing.
    WAIT_FOR(!CollectionController::instance()->loading());
    const qsizetype before = server.requestsTo("GET", u"/api/v1/collections"_s).size();

    const auto sent = [this] { return server.requestsTo("GET", u"/api/v1/collections"_s); };
    // Two taps a second apart, on the clock the listing pages go by.
    press(u"categoryChip_5"_s);
    clock.advance(1000);
    press(u"categoryChip_7"_s);
    clock.advance(999);
    EXPECT_EQ(clock.pending(), 2) << "about 2 seconds after the tap";
    clock.advance(1);
    WAIT_EQ(sent().size(), before + 1);
    EXPECT_EQ(sent().constLast().queryValue(u"categories"_s), u"[5,7]"_s);
    WAIT_FOR(!CollectionController::instance()->loading());
    clock.advance(999);
    EXPECT_EQ(clock.pending(), 1) << "the second tap waits on its own";
    clock.advance(1);
    WAIT_EQ(sent().size(), before + 2);
    EXPECT_EQ(sent().constLast().queryValue(u"categories"_s), u"[5,7]"_s);
}

// The wide market: its search bar opens the listing search on its
// suggestions, asking for nothing; the market and the listing search both
// show the photo search's camera, and a code the photo search hands over
// opens the feed search on it.
TEST_F(SearchScreensTest, TheWideMarketOpensTheListingSearchAndThePhotoSearchToolHandsItsCodeToTheFeedSearch)
{
    start(1440, 900);
    router()->to(u"/market"_s);
    WAIT_FOR(find(u"searchPageBig"_s) != nullptr);
    WAIT_FOR(find(u"lensoraSignIn"_s) != nullptr);
    press(u"marketSearchBar"_s);
    WAIT_FOR(find(u"sellSearchService"_s) != nullptr);
    still();
    EXPECT_NE(find(u"searchSuggestions"_s), nullptr);
    EXPECT_EQ(find(u"searchSells"_s), nullptr) << "no results before a query";
    QQuickItem *listingSearch = find(u"sellSearchService"_s);
    WAIT_FOR([&] {
        const QQuickItem *camera = find(u"lensoraSignIn"_s);
        return camera && listingSearch->isAncestorOf(camera);
    }());

    LensoraApp *lensora = startUp->engine()->singletonInstance<LensoraApp *>(
        qmlTypeId("Quorvel.Lensora", 1, 0, "LensoraApp"));
    ASSERT_NE(lensora, nullptr);
    lensora->searchCode(u"QV-42"_s);
    WAIT_FOR(find(u"feedSearchService"_s) != nullptr);
    WAIT_EQ(askedFor(u"/api/v1/feeds"_s, u"term"_s, u"QV-42"_s).size(), 1);
    still();
    EXPECT_EQ(find(u"feedSearchField"_s)->property("text").toString(), u"QV-42"_s);

    // A photo it hands back: the feed search by that photo, its results at once.
    server.on("POST", u"/api/image_search"_s, FakeReply::json(pageOf({ row(7, "Boot") }, 1, 0)));
    const QString file = path() + u"/shoe.jpg"_s;
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("picture");
    out.close();
    LocalFiles::noteOwn(file);
    Photo picked;
    picked.path = file;
    feed()->searchByPhoto(picked);
    WAIT_EQ(server.requestsTo("POST", u"/api/image_search"_s).size(), 1);
    EXPECT_NE(server.requestsTo("POST", u"/api/image_search"_s).constFirst().part("file"), nullptr);
}

} // namespace
