/*
 * Tests CollectionController against a fake HTTP server, with the hub, shop and session
 * controllers, a message list and a local database beside it. The fixture hands the controller
 * these collaborators as pointers and callbacks, and waits for its stored list to be restored
 * before a test body starts. A test scripts a reply for a method and path, runs a controller call,
 * then checks the recorded requests, the controller's own state, and what reached the hub, the
 * message bars or the callback lists. Replies are registered before the call that needs them.
 */
#include "services/ApiTestSupport.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/ObjectBox.h"
#include "database/objectbox/Sell.h"
#include "features/collections/controllers/CollectionController.h"
#include "features/collections/providers/CollectionProvider.h"
#include "models/CatalogueTestSupport.h"
#include "models/catalogue/Photo.h"
#include "models/people/Wish.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "platform/media/LocalFiles.h"
#include "providers/ViewProvider.h"
#include "support/ControllerUses.h"
#include "support/TestUses.h"
#include "support/Waits.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Listing, single reads and saves use this versioned path, while the product toggles and deletions
// below go to /api/collections.
const QString kCollections = u"/api/v1/collections"_s;

// Leaving out id stands for a collection the server has not saved yet; leaving out shopId stands
// for a wish list instead of a shop's bundle. The two kinds are saved and filled through different
// requests, so this choice decides what a test covers.
Collection collectionOf(
    std::optional<qint64> id, const QString &title, std::optional<qint64> shopId = std::nullopt)
{
    Collection c;
    c.id = id;
    c.title = title;
    c.shopId = shopId;
    return c;
}

Product productOf(qint64 id, const QString &title)
{
    Product p;
    p.id = id;
    p.title = title;
    return p;
}

// An empty id stands for a photo the server does not have yet.
Photo photoOf(
    std::optional<qint64> id, std::optional<QString> path, std::optional<QByteArray> bytes = std::nullopt)
{
    Photo photo;
    photo.id = id;
    photo.path = std::move(path);
    photo.bytes = std::move(bytes);
    photo.name = u"p.jpg"_s;
    return photo;
}

// Wraps comma-separated JSON objects in a paged reply. A `to` of 1 lets the next call ask for
// more, while 0 ends the paging.
QByteArray page(const QByteArray &rows, int to)
{
    return "{\"data\":[" + rows
        + "],\"meta\":{\"page\":2,\"current_page\":1,\"per_page\":20,\"to\":" + QByteArray::number(to) + "}}";
}

// Repeated names are kept, so counting "images[]" gives the number of uploaded pictures.
QStringList fieldNames(const FakeRequest &r)
{
    QStringList names;
    for (const FakePart &part : r.parts)
        names << QString::fromUtf8(part.name);
    return names;
}

// A missing part and an empty one both give an empty string, so tests for absence go through
// fieldNames().
QString field(const FakeRequest &r, const char *name)
{
    const FakePart *part = r.part(name);
    return part ? QString::fromUtf8(part->data) : QString();
}

class CollectionControllerTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // The container is opened before makeController() takes it. A failed assertion here ends
        // SetUp, and GoogleTest then skips the test body, so no test runs with a null controller.
        ASSERT_TRUE(store->open(u"collections"_s));
        objects = QCoro::waitFor(objectbox::ObjectBox::create(filePath(u"quorvel.db"_s)));
        // The database pointer is shared with the hub, which lets a test query the same store
        // directly.
        hub = std::make_unique<DataController>(
            DataController::Dependencies { .objects = objects, .servers = programHubServers() });
        controller = makeController();
        controller->onInit();
        // Restoring may outlast onInit(); waiting keeps stored entries from arriving in the middle
        // of a test.
        WAIT_FOR(!controller->restoring());
    }

    // Can be called more than once: the first test builds a second controller over the same
    // container to stand for the next start. The result holds raw pointers to fixture members and
    // lambdas that capture `this`, so it must not outlive the fixture.
    std::unique_ptr<CollectionController> makeController()
    {
        CollectionController::Dependencies uses;
        uses.hub = hub.get();
        uses.shops = &shops;
        uses.session = &auth;
        uses.container = box(u"collections"_s);
        uses.messages = &messages;
        // The id fills %1 and the language %2, so 9 and "fr" end the link in /collections/9?&l=fr.
        uses.shareLink = [](qint64 id, const QString &language) {
            return u"https://quorvel.com/collections/%1?&l=%2"_s.arg(id).arg(language);
        };
        // Returns the member's value at the time of the call, so a test can change `language`
        // after the controller is built.
        uses.language = [this] { return language; };
        uses.addMyWish = [this](const Wish &wish) { myWishes << wish; };
        uses.sellCollectionChanged = [this](const Collection &c) { told << c; };
        uses.collections = &CollectionProvider::instance();
        uses.views = &ViewProvider::instance();
        return std::make_unique<CollectionController>(std::move(uses));
    }

    // The HTTP method is ignored, so a POST and a DELETE to one path are counted together; the
    // toggle test relies on this when it waits for a third request.
    QList<FakeRequest> requestsTo(const QString &path) const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == path)
                out << r;
        return out;
    }

    // Texts come in row order, and the tests read the last one as the newest.
    QStringList bars() const
    {
        QStringList out;
        for (int row = 0; row < messages.rowCount(); ++row)
            out << messages.data(messages.index(row), MessageService::MessageRole).toString();
        return out;
    }

    // Counts in the hub's memory only; the offline test checks the database rows separately.
    qsizetype unsavedListings() const
    {
        qsizetype n = 0;
        for (const Sell &s : hub->sellList().records())
            n += s.unsaved == 1;
        return n;
    }

    FakeContext context;
    MessageService messages;
    // Members are constructed in the order declared, so this takes the address of `shops` before
    // `shops` exists. The pointer may be stored at this point but not used.
    AuthController auth { sessionUses(&shops) };
    ShopController shops { shopUses(nullptr, &auth) };
    // Members are destroyed in reverse order: the controller goes first, then the hub it points
    // to, then this hold on the database. Moving `controller` above `hub` would leave it with a
    // dangling pointer during teardown.
    std::shared_ptr<objectbox::ObjectBox> objects;
    std::unique_ptr<DataController> hub;
    std::unique_ptr<CollectionController> controller;
    QString language = u"fr"_s;
    // These two lists record what the controller reports through addMyWish and
    // sellCollectionChanged.
    QList<Wish> myWishes;
    QList<Collection> told;
};

TEST_F(CollectionControllerTest, PagesMergeByIdAreKeptAndComeBackAtTheNextStart)
{
    Category shoes;
    shoes.id = 3;
    Category hats;
    hats.id = 8;
    // The chosen categories reach the query as one bracketed list of ids.
    controller->setCategories({ shoes, hats });
    server.on(
        "GET", kCollections, FakeReply::json(page(R"({"id":1,"title":"One"},{"id":2,"title":"Two"})", 1)));
    QCoro::waitFor(controller->getCollectionsFromServer());
    const FakeRequest first = server.lastRequest();
    EXPECT_EQ(first.queryValue(u"categories"_s), u"[3,8]"_s);
    EXPECT_EQ(first.queryValue(u"home"_s), u"home"_s);
    EXPECT_FALSE(first.query.hasQueryItem(u"section"_s)) << "an empty section is not sent";

    // reset() also empties the request log, so the count of 1 checked further down covers this
    // second call alone.
    server.reset();
    server.on("GET", kCollections,
        FakeReply::json(page(R"({"id":2,"title":"Two, again"},{"id":5,"title":"Five"})", 0)));
    QCoro::waitFor(controller->getCollectionsFromServer(u"top"_s));
    EXPECT_EQ(server.lastRequest().queryValue(u"section"_s), u"top"_s);
    // Ids 1 and 2 merged with 2 and 5 give three rows: the shared id is replaced in place and 5 is
    // added at the end.
    ASSERT_EQ(controller->collections().size(), 3);
    EXPECT_EQ(controller->collections().at(1).title, u"Two, again"_s)
        << "the later row in the earlier row's place";
    // The reply carries no home value, so the flag is set on the program's side.
    EXPECT_TRUE(controller->collections().at(2).home);
    EXPECT_EQ(controller->collectionsModel()->count(), 3);
    EXPECT_FALSE(controller->loading());

    // The last page was reached: nothing more is asked.
    QCoro::waitFor(controller->getCollectionsFromServer());
    EXPECT_EQ(server.requestCount(), 1);

    // A refused page leaves the list as it was.
    controller->setPagination(CollectionController::freshPagination());
    server.reset();
    // The paging had reached its end, so without the fresh record set above the call would stop
    // before the server and this 500 would go untested.
    server.on("GET", kCollections, FakeReply::error(500));
    QCoro::waitFor(controller->getCollectionsFromServer());
    EXPECT_EQ(controller->collections().size(), 3);

    // The first controller is still alive here, so the rows the second one restores were stored
    // without waiting for a shutdown.
    auto next = makeController();
    next->onInit();
    WAIT_FOR(!next->restoring());
    ASSERT_EQ(next->collections().size(), 3);
    EXPECT_EQ(next->collections().constFirst().title, u"One"_s);
}

TEST_F(CollectionControllerTest, RefreshingTheListingKeepsMyFalseAndAGuestsRefreshDoesNothing)
{
    controller->addCollection(collectionOf(4, u"Kept"_s));
    server.on("GET", kCollections, FakeReply::json(page(R"({"id":6,"title":"Six"})", 1)));
    controller->refreshCollections();
    EXPECT_EQ(controller->collections().size(), 1) << "nobody signed in: nothing changes";
    EXPECT_EQ(server.requestCount(), 0);

    // The session is looked at when the refresh is called, so the same controller now acts for a
    // signed-in user.
    context.signedIn = true;
    context.userId = 12;
    controller->refreshCollections();
    // The refresh is not awaited as a task, so the test first waits for the request and then for
    // loading to end before it reads the list.
    WAIT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().queryValue(u"my"_s), u"false"_s);
    EXPECT_EQ(server.lastRequest().queryValue(u"page"_s), u"1"_s);
    WAIT_FOR(!controller->loading());
    // A refresh replaces where paging merges: the local row 4 is gone and only row 6 is left.
    ASSERT_EQ(controller->collections().size(), 1);
    EXPECT_EQ(controller->collections().constFirst().title, u"Six"_s);
}

TEST_F(CollectionControllerTest, GetCollectionAsksTheServerOnlyWhenItMust)
{
    context.signedIn = true;
    context.userId = 12;
    Shop mine;
    mine.id = 5;
    // The shop reply scripted further down has no currency, so the XAF expected of the new
    // collection comes from this record.
    mine.currencyCode = u"XAF"_s;
    context.userShops = { mine };
    server.on("GET", kCollections + u"/9"_s, FakeReply::json(R"({"id":9,"title":"Fresh","user_id":40})"));
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));

    Collection given = collectionOf(7, u"Given"_s);
    // A collection handed in takes precedence over the id: 9 is asked for, the given 7 comes back,
    // and the single request counted below belongs to the next call.
    auto withCol = QCoro::waitFor(controller->getCollection(u"9"_s, std::nullopt, given));
    ASSERT_TRUE(withCol);
    EXPECT_EQ(withCol->title, u"Given"_s);

    auto fetched = QCoro::waitFor(controller->getCollection(u"9"_s));
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->title, u"Fresh"_s);
    EXPECT_EQ(controller->collections().constFirst().title, u"Fresh"_s);
    EXPECT_EQ(requestsTo(kCollections + u"/9"_s).size(), 1);
    // Current and whole: no request; refresh: one more.
    ASSERT_TRUE(QCoro::waitFor(controller->getCollection(u"9"_s)));
    EXPECT_EQ(requestsTo(kCollections + u"/9"_s).size(), 1);
    ASSERT_TRUE(
        QCoro::waitFor(controller->getCollection(u"9"_s, std::nullopt, std::nullopt, std::nullopt, true)));
    EXPECT_EQ(requestsTo(kCollections + u"/9"_s).size(), 2);
    // Someone else's collection, opened four times: four views.
    WAIT_EQ(requestsTo(u"/api/views"_s).size(), 4);

    // A new collection: the local key names the user and the shop.
    const qsizetype views = requestsTo(u"/api/views"_s).size();
    server.on("GET", u"/api/v1/shops/5"_s, FakeReply::json(R"({"id":5,"title":"Boutique"})"));
    // Both "0" and no id ask for a new collection. With shop 5 its uid starts with C-12-5-, the
    // user and then the shop; without a shop one part drops out, which leaves exactly two dashes.
    auto fresh = QCoro::waitFor(controller->getCollection(u"0"_s, u"5"_s));
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->id);
    EXPECT_TRUE(fresh->uid->startsWith(u"C-12-5-"_s)) << fresh->uid->toStdString();
    EXPECT_EQ(fresh->currencyCode, u"XAF"_s);
    auto ownFresh = QCoro::waitFor(controller->getCollection(std::nullopt));
    EXPECT_TRUE(ownFresh->uid->startsWith(u"C-12-"_s));
    EXPECT_EQ(ownFresh->uid->count(u'-'), 2);
    // Found again by its uid.
    controller->addCollection(*fresh);
    // The uid finds the local entry, which has no server id to be found by.
    auto again = QCoro::waitFor(controller->getCollection(u"0"_s, std::nullopt, std::nullopt, fresh->uid));
    EXPECT_EQ(again->uid, fresh->uid);
    EXPECT_EQ(controller->collection().uid, fresh->uid)
        << "the answer is a copy: the current one keeps its values";
    // A check that nothing was sent needs a quiet server; otherwise a late view request could
    // arrive after the count and go unnoticed.
    WAIT_FOR(nothingInFlight());
    EXPECT_EQ(requestsTo(u"/api/views"_s).size(), views) << "no view for a new collection";

    // Refused: nothing, and nothing of the one before stays current to be
    // edited or saved in its place; it is still in the list.
    server.on("GET", kCollections + u"/404"_s, FakeReply::error(404));
    EXPECT_FALSE(QCoro::waitFor(controller->getCollection(u"404"_s)));
    EXPECT_NE(controller->collection().uid, fresh->uid);
    EXPECT_EQ(controller->openState(), CollectionController::NotFound);
    EXPECT_EQ(controller->collections().constFirst().uid, fresh->uid);
}

TEST_F(CollectionControllerTest, AFetchedShopGoesToTheCollectionItWasFetchedFor)
{
    server.on("GET", kCollections + u"/9"_s, FakeReply::json(R"({"id":9,"title":"Bundle","shop_id":5})"));
    // The 300 ms delay lets the test switch to another collection before the shop arrives. With an
    // immediate reply the shop could land while collection 9 was still current.
    server.on("GET", u"/api/v1/shops/5"_s, FakeReply::json(R"({"id":5,"title":"Boutique"})").delayed(300));
    ASSERT_TRUE(QCoro::waitFor(controller->getCollection(u"9"_s, u"5"_s)));
    // Another collection is opened before the shop arrives.
    controller->setCollection(collectionOf(11, u"Other"_s));
    // setCollection() changed the current collection but not the first row, which is still 9 and
    // is where the shop must appear.
    WAIT_FOR(controller->collections().constFirst().shop);
    EXPECT_EQ(controller->collections().constFirst().shop->title, u"Boutique"_s);
    EXPECT_FALSE(controller->collection().shop) << "the collection current on arrival keeps no foreign shop";
}

TEST_F(CollectionControllerTest, SavingRefusesNoTitleAndSendsOnlyPhotosPickedHere)
{
    context.signedIn = true;
    context.userId = 12;
    // Nothing has been opened, so the current collection has no title and save() stops before any
    // request.
    EXPECT_FALSE(QCoro::waitFor(controller->save()));
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(bars(), QStringList { u"Please provide a collection title"_s });

    const QString picked = filePath(u"picked.jpg"_s);
    const QString foreign = filePath(u"foreign.jpg"_s);
    // Both files exist and have content, so the foreign picture's absence from the request cannot
    // be put down to a failed read.
    for (const QString &p : { picked, foreign }) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpeg");
    }
    LocalFiles::noteOwn(picked);
    Collection bundle = collectionOf(std::nullopt, u"Bundle"_s, 5);
    bundle.uid = u"C-12-5-1"_s;
    // Of these four photos one is uploaded: the first two already have ids, and the last path was
    // never passed to noteOwn().
    bundle.photos = QList<Photo> { photoOf(1, u"https://x/1.jpg"_s), photoOf(2, u"https://x/2.jpg"_s),
        photoOf(std::nullopt, picked), photoOf(std::nullopt, foreign) };
    controller->setCollection(bundle);
    // The reply is a listing wrapped around the collection. Its outer id 70 goes to the hub's
    // list, while 33 inside "sellable" becomes the id of the saved collection.
    server.on("POST", kCollections, FakeReply::json(R"({"id":70,"type":"collection","type_id":33,"shop_id":5,
            "sellable":{"id":33,"uid":"C-12-5-1","title":"Bundle","shop_id":5}})"));
    ASSERT_TRUE(QCoro::waitFor(controller->save()));
    const FakeRequest sent = server.lastRequest();
    EXPECT_EQ(field(sent, "with_sell"), u"true"_s);
    // An empty list of types is still sent, as [], unlike the empty section that the listing
    // request leaves out.
    EXPECT_EQ(field(sent, "types"), u"[]"_s);
    EXPECT_FALSE(fieldNames(sent).contains(u"with_wish"_s));
    EXPECT_FALSE(fieldNames(sent).contains(u"id"_s));
    EXPECT_EQ(fieldNames(sent).count(u"images[]"_s), 1) << "a path the program did not pick is never read";
    EXPECT_EQ(controller->collection().id, 33);
    ASSERT_EQ(hub->sellList().size(), 1);
    EXPECT_EQ(hub->sellList().at(0).id, 70);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(controller->collections().constFirst().id, 33);

    // saveNew: with_wish always, all photos in "photos"; a wish list's reply
    // is the wish that holds it.
    Collection list = collectionOf(std::nullopt, u"Birthday"_s);
    list.photos = QList<Photo> { photoOf(std::nullopt, picked) };
    server.reset();
    // The outer id again belongs to the holder: 400 is the wish passed to addMyWish, and 41 inside
    // "wishable" is the collection saveNew() returns.
    server.on("POST", kCollections,
        FakeReply::json(
            R"({"id":400,"type":"collection","type_id":41,"wishable":{"id":41,"title":"Birthday"}})"));
    auto savedNew = QCoro::waitFor(controller->saveNew(list));
    EXPECT_EQ(field(server.lastRequest(), "with_wish"), u"true"_s);
    EXPECT_FALSE(fieldNames(server.lastRequest()).contains(u"with_sell"_s));
    ASSERT_EQ(myWishes.size(), 1);
    EXPECT_EQ(myWishes.constFirst().id, 400);
    ASSERT_TRUE(savedNew);
    EXPECT_EQ(savedNew->id, 41);
}

TEST_F(CollectionControllerTest, OfflineSavesKeepOneUnsavedListingAndTheWishListToo)
{
    context.signedIn = true;
    context.userId = 12;
    Collection bundle = collectionOf(std::nullopt, u"Bundle"_s, 5);
    bundle.uid = u"C-12-5-9"_s;
    bundle.price = 1250;
    controller->setCollection(bundle);
    // No reply stands for a lost connection. save() then keeps a local copy, whereas an error
    // status, tried at the end of this test, only shows the server's message.
    server.on("POST", kCollections, FakeReply::noReply());
    EXPECT_FALSE(QCoro::waitFor(controller->save()));
    EXPECT_FALSE(QCoro::waitFor(controller->save()));
    EXPECT_EQ(unsavedListings(), 1) << "the second offline save finds the first by uid";
    // The database is checked as well as the hub, since a duplicate could sit in one of them
    // alone.
    EXPECT_EQ(objects->store->box<objectbox::Sell>().query().count(), 1u);
    EXPECT_TRUE(bars().contains(u"Connection error. Collection saved locally"_s));

    Collection list = collectionOf(std::nullopt, u"Wishes"_s);
    list.uid = u"C-12-77"_s;
    controller->setCollection(list);
    EXPECT_FALSE(QCoro::waitFor(controller->save()));
    EXPECT_EQ(objects->store->box<objectbox::Collection>()
                  .query(objectbox::Collection_::uid.equals(u"C-12-77"_s))
                  .count(),
        1u)
        << "a wish list saved offline is kept on this machine";

    // The server's own word is shown and nothing is kept.
    server.reset();
    server.on("POST", kCollections, FakeReply::error(422, u"Title taken"_s));
    controller->setCollection(collectionOf(std::nullopt, u"Other"_s, 5));
    EXPECT_FALSE(QCoro::waitFor(controller->save()));
    EXPECT_EQ(bars().constLast(), u"Title taken"_s);
    // Still the bundle's one listing: the wish list was kept as a collection row, and the refused
    // save left nothing.
    EXPECT_EQ(unsavedListings(), 1);
}

TEST_F(CollectionControllerTest, ProductTogglesSendTheirRequestsAndRefusalsAreUndone)
{
    Collection bundle = collectionOf(7, u"Bundle"_s, 5);
    Shop shop;
    shop.id = 5;
    bundle.shop = shop;
    controller->setCollection(bundle);
    Product cake = productOf(21, u"Cake"_s);
    Variant big;
    big.id = 3;
    cake.variants = { big };

    // Adding posts to this path with or without a variant, which travels in the body. Removing
    // puts the variant in the path instead, as in 7/21/3.
    server.on("POST", u"/api/collections/7/21"_s, FakeReply::json("{}"));
    controller->toggleProduct(cake);
    EXPECT_TRUE(controller->holdsProduct(21));
    WAIT_EQ(requestsTo(u"/api/collections/7/21"_s).size(), 1);
    // Without a variant the key is still sent, as null. Comparing parsed values keeps spacing out
    // of the check.
    EXPECT_EQ(Json::parse(server.lastRequest().body), Json::parse(R"({"variant_id":null})"));
    controller->toggleProduct(cake, 3);
    WAIT_EQ(requestsTo(u"/api/collections/7/21"_s).size(), 2);
    EXPECT_EQ(controller->collection().products.size(), 2) << "one entry per variant";

    server.on("DELETE", u"/api/collections/7/21/3"_s, FakeReply::error(403, u"Not your collection"_s));
    controller->toggleProduct(cake, 3);
    // The removal shows at once and is undone when the 403 arrives, so the first check is
    // immediate and the next one waits.
    EXPECT_FALSE(controller->holdsProduct(21, 3));
    WAIT_FOR(controller->holdsProduct(21, 3));
    EXPECT_EQ(bars().constLast(), u"Not your collection"_s);

    // The grid's search ignores the case of the letters.
    EXPECT_EQ(controller->productsMatching(u"CAKE"_s).size(), 2);
    EXPECT_TRUE(controller->productsMatching(u"tea"_s).isEmpty());

    server.on("DELETE", u"/api/collections/7/21"_s, FakeReply::json("{}"));
    // Without a variant given, the toggle matches only the plain entry for product 21. That one
    // goes and the entry with variant 3 stays, taking the size from 2 to 1.
    controller->toggleProduct(productOf(21, u"Cake"_s));
    WAIT_EQ(requestsTo(u"/api/collections/7/21"_s).size(), 3);
    EXPECT_EQ(server.lastRequest().method, "DELETE");
    EXPECT_EQ(controller->collection().products.size(), 1);

    // A refused add is taken out again.
    server.on("POST", u"/api/collections/7/30"_s, FakeReply::error(403, u"No"_s));
    controller->toggleProduct(productOf(30, u"Tea"_s));
    EXPECT_TRUE(controller->holdsProduct(30));
    WAIT_FOR(!controller->holdsProduct(30));
}

TEST_F(CollectionControllerTest, AWishListToggleRefusedLeavesNoUnsavedWish)
{
    context.signedIn = true;
    context.userId = 12;
    controller->setCollection(collectionOf(8, u"Birthday"_s));
    server.on("POST", u"/api/wishes"_s, FakeReply::error(403, u"Refused"_s));
    controller->toggleProduct(productOf(21, u"Cake"_s));
    EXPECT_TRUE(controller->holdsProduct(21));
    WAIT_FOR(!controller->holdsProduct(21));
    // A list without a shop sends its toggles as wishes, with status true for an add and the
    // list's id in "collection". The body is read after the undo, when the refused request is the
    // last one logged.
    const Json body = Json::parse(server.lastRequest().body);
    EXPECT_EQ(body.value(u"status"), Json(true));
    EXPECT_EQ(body.value(u"collection"), Json(qint64(8)));
    EXPECT_EQ(body.value(u"ownable_type"), Json(u"collection"_s));
    // Checked apart from holdsProduct(), so a wish left behind by the undo would be noticed.
    EXPECT_TRUE(controller->collection().wishes.isEmpty());
    EXPECT_EQ(bars().constLast(), u"Refused"_s);

    server.reset();
    server.on("POST", u"/api/wishes"_s, FakeReply::json(R"({"id":90,"type":"product","type_id":21})"));
    controller->toggleProduct(productOf(21, u"Cake"_s));
    // An entry alone is not enough to wait for, since the toggle shows the product before the
    // reply brings id 90.
    WAIT_FOR(
        !controller->collection().wishes.isEmpty() && controller->collection().wishes.constFirst().id == 90);
}

// A collection leaves the list only once the server took its deletion; a
// refusal leaves it where it stood, with the server's word.
TEST_F(CollectionControllerTest, ACollectionLeavesTheListOnlyOnceTheServerTookItsDeletion)
{
    // New entries go to the front, so adding 3, 2 and 1 gives the order A, B, C, with B at index
    // 1.
    controller->addCollection(collectionOf(3, u"C"_s));
    controller->addCollection(collectionOf(2, u"B"_s));
    controller->addCollection(collectionOf(1, u"A"_s));
    // The spy is attached before the refused attempt, so its count of 0 covers that attempt too.
    QSignalSpy deleted(controller.get(), &CollectionController::collectionDeleted);
    server.on("DELETE", u"/api/collections/2"_s, FakeReply::error(403, u"Not allowed"_s));
    EXPECT_FALSE(QCoro::waitFor(controller->removeCollection(collectionOf(2, u"B"_s))));
    ASSERT_EQ(controller->collections().size(), 3);
    EXPECT_EQ(controller->collections().at(1).title, u"B"_s);
    EXPECT_EQ(bars().constLast(), u"Not allowed"_s);
    EXPECT_EQ(deleted.count(), 0);

    server.reset();
    server.on("DELETE", u"/api/collections/2"_s, FakeReply::json("{}"));
    EXPECT_TRUE(QCoro::waitFor(controller->removeCollection(collectionOf(2, u"B"_s))));
    ASSERT_EQ(controller->collections().size(), 2);
    // With B gone, C moves up from index 2 to 1 and A keeps its place.
    EXPECT_EQ(controller->collections().at(1).title, u"C"_s);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.first().first().toLongLong(), 2);
}

TEST_F(CollectionControllerTest, EditRightsAndSharing)
{
    Collection saved = collectionOf(9, u"Mine"_s);
    saved.userId = 12;
    Collection shops5 = collectionOf(10, u"Shop's"_s, 5);
    EXPECT_FALSE(controller->canEdit(collectionOf(std::nullopt, u"New"_s))) << "nobody signed in";

    context.signedIn = true;
    context.userId = 12;
    Shop five;
    five.id = 5;
    context.userShops = { five };
    EXPECT_TRUE(controller->canEdit(collectionOf(std::nullopt, u"New"_s)));
    EXPECT_TRUE(controller->canEdit(saved));
    // A saved collection with no owner set is refused, although an unsaved one without an owner
    // was accepted above.
    EXPECT_FALSE(controller->canEdit(collectionOf(11, u"Theirs"_s)));
    EXPECT_FALSE(controller->canEdit(shops5))
        << "one of the user's shops, but no right to edit collections there";
    context.signInAsAdmin(12, 5, { u"edit-Collection"_s });
    // The shop list is set again after the sign-in, so the checks below do not depend on what
    // signing in leaves there.
    context.userShops = { five };
    EXPECT_TRUE(controller->canEdit(shops5));
    // The right holds for shop 5 only, so a collection of shop 6 stays closed to the same user.
    EXPECT_FALSE(controller->canEdit(collectionOf(12, u"Other shop's"_s, 6)));

    EXPECT_EQ(controller->shareLink(saved), u"https://quorvel.com/collections/9?&l=fr"_s);
    EXPECT_EQ(CollectionController::socialTitle(saved), u"Mine"_s);
    QString shared;
    QObject::connect(controller.get(), &CollectionController::shareRequested,
        [&shared](const QString &link, const QString &) { shared = link; });
    // With an empty language the link falls back to "en", both in the returned value and in the
    // signal.
    language.clear();
    EXPECT_EQ(
        QCoro::waitFor(controller->shareCollection(saved)), u"https://quorvel.com/collections/9?&l=en"_s);
    EXPECT_EQ(shared, u"https://quorvel.com/collections/9?&l=en"_s);
}

} // namespace
