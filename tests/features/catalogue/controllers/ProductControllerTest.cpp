/*
 * Runs ProductController against a scripted server, a real ObjectBox database and a
 * DataController, and checks what it sends, holds and stores. The fixture builds these afresh for
 * each test; a test then scripts replies with server.on, waits for a controller coroutine with
 * QCoro::waitFor, and looks at the requests, the product lists, the offers and the messages shown.
 * Many tests have two phases split by server.reset(), which clears the recorded requests, while
 * the controller, its lists and its messages carry over from the first phase to the second.
 */
#include "services/ApiTestSupport.h"

#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/Sell.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "models/CatalogueTestSupport.h"
#include "models/catalogue/Feature.h"
#include "models/catalogue/Photo.h"
#include "models/shop/Sell.h"
#include "providers/ViewProvider.h"
#include "support/Waits.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Path as the fake server records it, with the /api prefix that the provider's endpoint rows leave
// out.
const QString kProducts = u"/api/v3/products"_s;

// Id 0 stands for a product the server has not numbered yet. Such products share that id, so tests
// that hold several of them pass a uid to tell them apart.
Product productOf(qint64 id, const QString &title, std::optional<qint64> shopId = std::nullopt,
    std::optional<QString> uid = std::nullopt)
{
    Product p;
    p.id = id;
    p.title = title;
    p.shopId = shopId;
    p.uid = std::move(uid);
    p.photos = QList<Photo>();
    return p;
}

// Made in a helper: filled in place, g++ sees its optional members as unset.
Photo editedPhoto(qint64 id, const QByteArray &bytes)
{
    Photo photo;
    photo.id = id;
    photo.bytes = bytes;
    return photo;
}

// The title is pasted into the JSON unescaped and before the price is filled in, so it must hold
// no quote, no backslash and no percent sign followed by a digit.
QByteArray productJson(qint64 id, const char *title, double price = 0)
{
    return u"{\"id\":%1,\"title\":\"%2\",\"price\":%3}"_s.arg(id)
        .arg(QString::fromLatin1(title))
        .arg(price)
        .toUtf8();
}

// Reply to a save that asked for a listing: the offer outside, its product under "sellable". One
// arg call fills each use of a marker, so type_id always equals the inner product's id and both
// shop ids agree.
QByteArray offerJson(qint64 offerId, qint64 productId, qint64 shopId, const char *uid)
{
    return u"{\"id\":%1,\"type\":\"product\",\"type_id\":%2,\"shop_id\":%3,\"price\":1500,"
           "\"sellable\":{\"id\":%2,\"uid\":\"%4\",\"title\":\"Shoe\",\"shop_id\":%3,\"price\":1500}}"_s
               .arg(offerId)
               .arg(productId)
               .arg(shopId)
               .arg(QString::fromLatin1(uid))
               .toUtf8();
}

// Names come in the order they were sent, which the save test relies on. A part with a file name
// counts as an upload and is skipped.
QStringList textFields(const FakeRequest &r)
{
    QStringList names;
    for (const FakePart &part : r.parts)
        if (part.fileName.isEmpty())
            names << QString::fromUtf8(part.name);
    return names;
}

// The pointers lead into r.parts, so the request must outlive the list; don't pass a temporary.
QList<const FakePart *> photoParts(const FakeRequest &r)
{
    QList<const FakePart *> out;
    for (const FakePart &part : r.parts)
        if (part.name == "photo[]")
            out << &part;
    return out;
}

// True when the load fails with InvalidProductId (waitFor cannot carry an error out).
QCoro::Task<bool> refusesId(ProductController &products, QString id)
{
    // Only InvalidProductId turns into true. Any other exception leaves through the task and fails
    // the test. The id is taken by value so that it lives in the coroutine's frame while the load
    // is suspended.
    try {
        auto load = products.getProduct(id);
        co_await load;
    } catch (const InvalidProductId &) {
        co_return true;
    }
    co_return false;
}

class ProductControllerTest : public ApiTest
{
protected:
    // Order matters: the products box is opened and the database created before the hub and the
    // controller that are handed them. onInit comes last, on a fully wired controller.
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_TRUE(store->open(u"products"_s));
        objects = QCoro::waitFor(objectbox::ObjectBox::create(filePath(u"quorvel.db"_s)));
        hub = std::make_unique<DataController>(
            DataController::Dependencies { .objects = objects, .servers = programHubServers() });
        controller = makeController();
        controller->onInit();
    }

    // Returns a controller on which onInit has not run; the caller does that. A second one made in
    // the same test shares the box, hub and messages with the first, which is how a restart is
    // played out.
    std::unique_ptr<ProductController> makeController()
    {
        ProductController::Dependencies uses;
        uses.hub = hub.get();
        uses.container = box(u"products"_s);
        uses.messages = &messages;
        uses.webHost = u"quorvel.com"_s;
        // Read through the fixture at each call, so a test may change language after the
        // controller is built.
        uses.language = [this] { return language; };
        // Stands in for loading the page: the link is only noted in previews.
        uses.loadFromUrl = [this](const QString &link) { previews << link; };
        uses.products = &ProductProvider::instance();
        uses.views = &ViewProvider::instance();
        return std::make_unique<ProductController>(std::move(uses));
    }

    // Matches the path exactly and takes any verb. The query string is held apart from the path,
    // so a search and a save on the same path both turn up here.
    QList<FakeRequest> requestsTo(const QString &path) const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == path)
                out << r;
        return out;
    }

    // Message texts in row order. They pile up over a whole test, so an expected list must also
    // name the messages of earlier phases.
    QStringList bars() const
    {
        QStringList out;
        for (int row = 0; row < messages.rowCount(); ++row)
            out << messages.data(messages.index(row), MessageService::MessageRole).toString();
        return out;
    }

    // Reads what was written to the box, not what the controller holds in memory.
    Json stored(const QString &key) { return Json::parse(box(u"products"_s)->read(key)); }

    // Counts offers in the database; hub->sellList() is the list in memory. Tests check both
    // because a save or a delete has to reach each of them.
    std::uint64_t storedOffers() { return objects->store->box<objectbox::Sell>().query().count(); }

    FakeContext context;
    MessageService messages;
    std::shared_ptr<objectbox::ObjectBox> objects;
    std::unique_ptr<DataController> hub;
    // Holds raw pointers to messages and hub. It is declared after them so that it is destroyed
    // first.
    std::unique_ptr<ProductController> controller;
    QString language = u"fr"_s;
    QStringList previews;
};

TEST_F(ProductControllerTest, LoadsFromTheCurrentProductTheCacheOrTheServer)
{
    // The cached and the server's copy have different titles, so the title alone tells where a
    // product came from.
    controller->addProduct(productOf(5, u"Cached"_s));
    server.on("GET", kProducts + u"/5"_s, FakeReply::json(productJson(5, "Fresh")));
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));

    // In the cache: shown at once, and a buyer's open is recorded as a view.
    auto cached = QCoro::waitFor(controller->getProduct(u"5"_s));
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->title, u"Cached"_s);
    // The view is waited for separately, since getProduct finishing does not show that it has
    // already gone out.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(count(kProducts + u"/5"_s), 0);
    const FakeRequest view = server.requests().constFirst();
    EXPECT_EQ(view.path, u"/api/views"_s);
    EXPECT_EQ(Json::parse(view.body), Json::parse(R"({"type":"product","id":"5"})"));

    // Already current: nothing asked either.
    ASSERT_TRUE(QCoro::waitFor(controller->getProduct(u"5"_s)));
    EXPECT_EQ(count(kProducts + u"/5"_s), 0);

    // Refresh asks the server all the same; the reply becomes current, not cached.
    auto fresh = QCoro::waitFor(controller->getProduct(u"5"_s, std::nullopt, true));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->title, u"Fresh"_s);
    EXPECT_EQ(controller->product().title, u"Fresh"_s);
    EXPECT_FALSE(controller->productLoading());
    EXPECT_EQ(controller->products().constFirst().title, u"Cached"_s);
    // The reply carries no uid, yet the product is found under uid "5": its id written as text
    // takes that place.
    EXPECT_EQ(
        objects->store->box<objectbox::Product>().query(objectbox::Product_::uid.equals(u"5"_s)).count(), 1u)
        << "the loaded product is stored";
}

TEST_F(ProductControllerTest, FailedLoadsKeepTheCurrentProductAndBadIdsThrow)
{
    controller->setProduct(productOf(3, u"Three"_s));
    // A refusal and a lost connection must end alike: an empty result, product 3 still current and
    // the loading flag down again.
    for (const FakeReply &reply : { FakeReply::error(404, u"gone"_s), FakeReply::noReply() }) {
        server.reset();
        server.on("GET", kProducts + u"/9"_s, reply);
        EXPECT_FALSE(QCoro::waitFor(controller->getProduct(u"9"_s)));
        EXPECT_EQ(controller->product().id, 3);
        EXPECT_FALSE(controller->productLoading());
    }
    // "9x" is not a number. It throws instead of giving the empty result of a failed load, so
    // callers can tell the two apart.
    EXPECT_TRUE(QCoro::waitFor(refusesId(*controller, u"9x"_s)));
    // Without an id the current product stays.
    auto current = QCoro::waitFor(controller->getProduct(std::nullopt));
    ASSERT_TRUE(current);
    EXPECT_EQ(current->id, 3);
}

TEST_F(ProductControllerTest, OwnersAndUnsavedProductsAreNotCountedAsViews)
{
    // The signed-in user is 4, the same as the owner of product 8, so opening that product is no
    // view. The product with id 0 has no server record that a view could name.
    context.signedIn = true;
    context.userId = 4;
    Product own = productOf(8, u"Mine"_s);
    own.userId = 4;
    ASSERT_TRUE(QCoro::waitFor(controller->getProduct(std::nullopt, own)));
    ASSERT_TRUE(QCoro::waitFor(controller->getProduct(std::nullopt, productOf(0, u"New"_s))));
    // Someone else's product, opened last, is counted: its view is the only one.
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    Product theirs = productOf(9, u"Theirs"_s);
    theirs.userId = 5;
    ASSERT_TRUE(QCoro::waitFor(controller->getProduct(std::nullopt, theirs)));
    WAIT_EQ(count(u"/api/views"_s), 1);
    EXPECT_EQ(Json::parse(server.lastRequest().body), Json::parse(R"({"type":"product","id":"9"})"));
}

TEST_F(ProductControllerTest, MergesKeepOneEntryPerProductAndUnsavedOnesApartByUid)
{
    // Watches the model for the rest of the test and aborts on a wrong row signal, so the merges
    // below are also checked for how they announce their changes.
    const QAbstractItemModelTester tester(
        controller->productsModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_FALSE(box(u"products"_s)->hasData(u"products"_s));
    // Both entries have id 7. Even within one batch they merge into one row, and the later one
    // wins.
    controller->addProducts({ productOf(7, u"A"_s), productOf(7, u"B"_s) });
    ASSERT_EQ(controller->products().size(), 1);
    EXPECT_EQ(controller->products().constFirst().title, u"B"_s);

    // All three have id 0, so the uid decides: the second "u-1" replaces the first where it
    // stands, and "u-2" keeps its place behind it.
    controller->addProduct(productOf(0, u"First new"_s, std::nullopt, u"u-1"_s));
    controller->addProduct(productOf(0, u"Second new"_s, std::nullopt, u"u-2"_s));
    controller->addProduct(productOf(0, u"First again"_s, std::nullopt, u"u-1"_s));
    ASSERT_EQ(controller->products().size(), 3);
    EXPECT_EQ(controller->products().at(1).title, u"First again"_s);
    EXPECT_EQ(controller->products().at(2).title, u"Second new"_s);
    EXPECT_EQ(stored(u"products"_s).size(), 3) << "the change writer keeps the container in step";

    // A list row that comes without features keeps the ones already known.
    Product withFeatures = productOf(7, u"B"_s);
    withFeatures.features = QList<Feature> { Feature() };
    controller->addProduct(withFeatures);
    controller->addProducts({ productOf(7, u"B, listed"_s) });
    ASSERT_TRUE(controller->products().constFirst().features);
    EXPECT_EQ(controller->products().constFirst().features->size(), 1);
    EXPECT_EQ(controller->products().constFirst().title, u"B, listed"_s);

    controller->addProductToMy(productOf(2, u"Mine"_s));
    controller->addProductToMy(productOf(2, u"Mine, edited"_s));
    ASSERT_EQ(controller->myProducts().size(), 1);

    // The next run reads all of it back.
    auto next = makeController();
    next->onInit();
    WAIT_FOR(!next->restoring());
    EXPECT_EQ(next->products().size(), 3);
    EXPECT_EQ(next->myProducts().constFirst().title, u"Mine, edited"_s);
}

// The four photos cover the four cases of an upload: a file the user picked, bytes edited in
// memory, a path nobody picked, and a photo the server already has. The first two are sent.
TEST_F(ProductControllerTest, SavingAShopProductSendsItsFormAndTakesTheServersListing)
{
    const QString picked = filePath(u"IMG_2.jpg"_s);
    {
        QFile f(picked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpeg-bytes");
    }
    const QString foreign = filePath(u"secret.txt"_s);
    {
        QFile f(foreign);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not for upload");
    }
    Product p = productOf(0, u"Shoe"_s, 12, u"u-shoe"_s);
    p.price = 1500;
    Photo newPhoto;
    newPhoto.path = picked;
    newPhoto.name = u"IMG_2.jpg"_s;
    const Photo edited = editedPhoto(40, QByteArray("edited"));
    Photo fromJson; // a path that arrived with a record: never read
    fromJson.path = foreign;
    Photo uploaded; // on the server already
    uploaded.id = 41;
    p.unsavedPhotos = { newPhoto, edited, fromJson, uploaded };
    // Marks this path as chosen by the user. It has to come before save, since a photo's file is
    // read only if its path was noted; the path of secret.txt is not, so that file stays out of
    // the request.
    controller->notePickedFile(picked);
    controller->setProduct(p);
    controller->addProduct(p);
    // The reply repeats the uid "u-shoe" with the new product id 55. The uid is what ties it to
    // the cached entry, whose id is still 0.
    server.on("POST", kProducts, FakeReply::json(offerJson(90, 55, 12, "u-shoe")));

    ASSERT_TRUE(QCoro::waitFor(controller->save()));
    const QList<FakeRequest> sent = requestsTo(kProducts);
    ASSERT_EQ(sent.size(), 1);
    const QStringList fields = textFields(sent.constFirst());
    const QStringList head = { u"id"_s, u"uid"_s, u"sku"_s };
    EXPECT_EQ(fields.mid(0, 3), head);
    // Fields added for the save itself follow the product's own. They are cut off below before the
    // order of the product's fields is compared.
    const QStringList tail
        = { u"api"_s, u"collections"_s, u"plugs"_s, u"types"_s, u"shops"_s, u"with_sell"_s };
    EXPECT_EQ(fields.mid(fields.size() - tail.size()), tail);
    // The product's own fields come in the server's order; only absent values are left out.
    const QStringList serverOrder = { u"id"_s, u"uid"_s, u"sku"_s, u"quantity"_s, u"collection_price"_s,
        u"currency_code"_s, u"title"_s, u"name"_s, u"info"_s, u"youtube_link"_s, u"description"_s, u"price"_s,
        u"stock"_s, u"cost_price"_s, u"original_price"_s, u"reduction"_s, u"reduction_type"_s,
        u"order_products_count"_s, u"wishes_count"_s, u"rating"_s, u"reviews_count"_s, u"views_count"_s,
        u"wish"_s, u"link"_s, u"is_service"_s, u"phone"_s, u"variantId"_s, u"category"_s, u"photos"_s,
        u"documents"_s, u"features"_s, u"attributes"_s, u"variants"_s, u"status"_s, u"has_variants"_s,
        u"user_id"_s, u"shop_id"_s, u"user"_s };
    const QStringList own = fields.mid(0, fields.size() - tail.size());
    // Keeps the names that were really sent, in the server's order. The comparison then fails on a
    // wrong order, on a repeated field and on a name missing from serverOrder. It would pass for
    // an empty form, which is why some fields are also asked for by name.
    QStringList expected;
    for (const QString &name : serverOrder)
        if (own.contains(name))
            expected << name;
    EXPECT_EQ(own, expected);
    for (const QString &name : { u"title"_s, u"price"_s, u"photos"_s, u"features"_s, u"shop_id"_s })
        EXPECT_TRUE(own.contains(name)) << name.toStdString();
    EXPECT_FALSE(fields.contains(u"categories"_s));
    EXPECT_LT(fields.indexOf(u"title"_s), fields.indexOf(u"price"_s));
    EXPECT_EQ(sent.constFirst().part("with_sell")->data, "true");
    EXPECT_EQ(sent.constFirst().part("types")->data, "[]");

    const auto photos = photoParts(sent.constFirst());
    ASSERT_EQ(photos.size(), 2) << "the picked file and the edited bytes only";
    EXPECT_EQ(photos.at(0)->data, "jpeg-bytes");
    // The name must end in the file's own name and hold no slash, so the local folder is not sent
    // along.
    EXPECT_TRUE(photos.at(0)->fileName.endsWith("IMG_2.jpg"));
    EXPECT_FALSE(photos.at(0)->fileName.contains('/'));
    EXPECT_EQ(photos.at(1)->data, "edited");

    EXPECT_EQ(controller->product().id, 55);
    // The reply is taken apart: its product becomes current, and the offer around it goes to the
    // hub's list and to the database.
    ASSERT_EQ(hub->sellList().size(), 1);
    EXPECT_EQ(hub->sellList().at(0).id, 90);
    EXPECT_EQ(storedOffers(), 1u);
    // The saved product took the unsaved one's place in the cache, photos and all.
    ASSERT_EQ(controller->products().size(), 1);
    EXPECT_EQ(controller->products().constFirst().id, 55);
    EXPECT_FALSE(messages.loaderOpen());
}

TEST_F(ProductControllerTest, SaveRefusalsAndTheMissingTitle)
{
    // An empty title is refused before anything is sent; the user gets a message and the server
    // sees no request.
    controller->setProduct(productOf(0, QString()));
    EXPECT_FALSE(QCoro::waitFor(controller->save()));
    EXPECT_EQ(server.requestCount(), 0);

    controller->setProduct(productOf(3, u"Lamp"_s));
    server.on("POST", kProducts, FakeReply::error(422, u"Price is too low"_s));
    EXPECT_FALSE(QCoro::waitFor(controller->save()));
    EXPECT_EQ(bars(), QStringList({ u"Product title is required"_s, u"Price is too low"_s }));
    EXPECT_EQ(controller->product().title, u"Lamp"_s);

    // Without a shop no "with_sell" goes and the reply is read as a product.
    server.reset();
    server.on("POST", kProducts, FakeReply::json(productJson(3, "Lamp v2")));
    ASSERT_TRUE(QCoro::waitFor(controller->save()));
    EXPECT_FALSE(requestsTo(kProducts).constFirst().part("with_sell"));
    EXPECT_EQ(controller->product().title, u"Lamp v2"_s);
}

// Saving twice without a connection must not leave two offers. Both saves carry uid "u-shoe", so
// the second updates the first, and its price goes from 1500 to 1600.
TEST_F(ProductControllerTest, OfflineSavesKeepOneLocalOfferThatSaveOldSendsLater)
{
    Product p = productOf(0, u"Shoe"_s, 12, u"u-shoe"_s);
    p.price = 1500;
    controller->setProduct(p);
    server.on("POST", kProducts, FakeReply::noReply());
    EXPECT_FALSE(QCoro::waitFor(controller->save()));
    p.price = 1600;
    controller->setProduct(p);
    EXPECT_FALSE(QCoro::waitFor(controller->save()));
    EXPECT_EQ(bars().count(u"Connection error. Product saved locally"_s), 2);
    ASSERT_EQ(hub->sellList().size(), 1);
    // A copy, because saveOld replaces the offer in the list and a reference could dangle.
    const Sell local = hub->sellList().at(0);
    EXPECT_EQ(local.unsaved, 1);
    EXPECT_EQ(local.price, 1600);
    EXPECT_EQ(local.uid, u"u-shoe"_s);
    EXPECT_EQ(storedOffers(), 1u);

    server.reset();
    server.on("POST", kProducts, FakeReply::json(offerJson(91, 56, 12, "u-shoe")));
    // Sends the product kept inside the local offer. The server's offer 91 then takes the place of
    // the unsaved one, so the list still has one entry.
    ASSERT_TRUE(QCoro::waitFor(controller->saveOld(*local.product)));
    ASSERT_EQ(hub->sellList().size(), 1);
    EXPECT_EQ(hub->sellList().at(0).id, 91);
    EXPECT_EQ(requestsTo(kProducts).constFirst().part("with_sell")->data, "true");
}

TEST_F(ProductControllerTest, OfflineProductWithoutAShopIsKeptUnderItsUid)
{
    // With no shop there is no offer to keep, so the product itself goes into the database under
    // its uid and the hub's list stays empty.
    controller->setProduct(productOf(0, u"Note"_s, std::nullopt, u"u-note"_s));
    server.on("POST", kProducts, FakeReply::noReply());
    EXPECT_FALSE(QCoro::waitFor(controller->save()));
    EXPECT_EQ(bars(), QStringList({ u"Connection error. Product saved locally"_s }));
    EXPECT_EQ(
        objects->store->box<objectbox::Product>().query(objectbox::Product_::uid.equals(u"u-note"_s)).count(),
        1u);
    EXPECT_EQ(hub->sellList().size(), 0);
}

TEST_F(ProductControllerTest, RefusedStatusChangeFlipsBackWithTheServersMessage)
{
    Product p = productOf(6, u"Bag"_s);
    p.status = 1;
    controller->addProduct(p);
    controller->setProduct(p);
    server.on("POST", kProducts + u"/update_status/6/0"_s, FakeReply::error(403, u"Not yours"_s));
    // The product passed in carries the wanted status, and the last path segment comes from it:
    // update_status/6/0. After a refusal, the current product and the cached one must both read 1
    // again.
    Product off = p;
    off.status = 0;
    EXPECT_FALSE(QCoro::waitFor(controller->updateStatus(off)));
    EXPECT_EQ(controller->product().status, 1);
    EXPECT_EQ(controller->products().constFirst().status, 1);
    EXPECT_EQ(bars(), QStringList({ u"Not yours"_s }));

    server.reset();
    server.on("POST", kProducts + u"/update_status/6/0"_s, FakeReply::json("{}"));
    EXPECT_TRUE(QCoro::waitFor(controller->updateStatus(off)));
    EXPECT_EQ(controller->product().status, 0);
    EXPECT_EQ(controller->products().constFirst().status, 0);
}

TEST_F(ProductControllerTest, DeleteRemovesEveryListingOfTheProduct)
{
    controller->setProduct(productOf(5, u"Cup"_s, 12));
    // Two offers list product 5, each held in memory and in the database. The offer for product 6
    // below is only in memory, so after the delete one offer remains in the list and none in the
    // database.
    for (qint64 offerId : { 70, 71 }) {
        Sell s;
        s.id = offerId;
        s.uid = QString::number(offerId);
        s.type = u"product"_s;
        s.typeId = 5;
        s.shopId = 12;
        hub->sellList().append(s);
        s.toObjectBox(*objects->store);
    }
    Sell other;
    other.id = 72;
    other.type = u"product"_s;
    other.typeId = 6;
    other.shopId = 12;
    hub->sellList().append(other);

    // A refused delete must leave all three offers where they are.
    server.on("DELETE", kProducts + u"/5"_s, FakeReply::error(409, u"Has orders"_s));
    EXPECT_FALSE(QCoro::waitFor(controller->deleteProduct(5)));
    EXPECT_EQ(hub->sellList().size(), 3);
    EXPECT_EQ(bars(), QStringList({ u"Has orders"_s }));

    server.reset();
    server.on("DELETE", kProducts + u"/5"_s, FakeReply::json("{}"));
    // Asking for the offers again fails, so the shortened list checked below cannot have come from
    // a fresh reply.
    server.on("GET", u"/api/sells"_s, FakeReply::error(500));
    EXPECT_TRUE(QCoro::waitFor(controller->deleteProduct(5)));
    ASSERT_EQ(hub->sellList().size(), 1);
    EXPECT_EQ(hub->sellList().at(0).id, 72);
    EXPECT_EQ(storedOffers(), 0u);
}

TEST_F(ProductControllerTest, SearchPagesCarryTheSectionAndShop)
{
    // "to" is 0 in this reply, which the controller takes as the end of the list.
    server.on("GET", kProducts,
        FakeReply::json(R"({"data":[{"id":1,"title":"A","price":0},{"id":2,"title":"B","price":0}],)"
                        R"("meta":{"per_page":20,"current_page":1,"to":0,"total":2}})"));
    controller->addProduct(productOf(9, u"Known"_s));
    const QList<Product> all = QCoro::waitFor(controller->searchProductsFromServer(u"new"_s, 12));
    // One known product plus the two received make 3: the result is the merged list, not just the
    // new page.
    EXPECT_EQ(all.size(), 3) << "the whole list comes back";
    const FakeRequest r = requestsTo(kProducts).constFirst();
    EXPECT_EQ(r.queryValue(u"section"_s), u"new"_s);
    EXPECT_EQ(r.queryValue(u"shop"_s), u"12"_s);
    EXPECT_EQ(r.queryValue(u"api"_s), u"true"_s);
    EXPECT_FALSE(controller->loading());
    EXPECT_EQ(controller->pagination().to, 0);
    // The list is at its end: nothing more is asked.
    EXPECT_TRUE(QCoro::waitFor(controller->searchProductsFromServer()).isEmpty());
    EXPECT_EQ(requestsTo(kProducts).size(), 1);

    // Without fresh pagination, "to" would still be 0 and the next search would return empty
    // without asking the server.
    controller->setPagination(ProductController::freshPagination());
    server.reset();
    server.on("GET", kProducts, FakeReply::error(500));
    EXPECT_TRUE(QCoro::waitFor(controller->searchProductsFromServer()).isEmpty());
    const FakeRequest bare = requestsTo(kProducts).constFirst();
    EXPECT_FALSE(bare.query.hasQueryItem(u"section"_s));
    EXPECT_FALSE(bare.query.hasQueryItem(u"shop"_s));
    EXPECT_EQ(controller->pagination().to, 1) << "a failed page is asked again";
}

TEST_F(ProductControllerTest, CopySendsTheSourceIdAndTellsTheOutcome)
{
    Product source = productOf(5, u"Cup"_s);
    source.userId = 3;
    server.on("POST", kProducts, FakeReply::json(productJson(77, "Cup")));
    QCoro::waitFor(controller->copyProduct(source));
    const FakeRequest r = requestsTo(kProducts).constFirst();
    // The source goes out as product_id, with no id and no user_id although the source has both.
    // The server's reply then brings a new product, 77.
    EXPECT_EQ(r.part("product_id")->data, "5");
    EXPECT_FALSE(r.part("id"));
    EXPECT_FALSE(r.part("user_id"));
    EXPECT_FALSE(r.part("collection_id"));
    EXPECT_EQ(controller->products().constFirst().id, 77);

    server.reset();
    server.on("POST", kProducts, FakeReply::error(500));
    QCoro::waitFor(controller->copyProduct(source));
    EXPECT_EQ(bars(), QStringList({ u"Product copied successfully"_s, u"Couldn't save."_s }));
    // Still the one copy made before: a failed copy adds nothing to the list.
    EXPECT_EQ(controller->products().size(), 1);
}

TEST_F(ProductControllerTest, ShareLinkAndSocialTitle)
{
    Product p = productOf(5, u"Cup"_s);
    EXPECT_EQ(controller->shareLink(p), u"https://quorvel.com/products/5?&l=fr"_s);
    EXPECT_EQ(ProductController::socialTitle(p), u"Cup"_s);
    p.price = 1250;
    p.currencyCode = u"XAF"_s;
    // Once a price is set, something stands before the title. The price's exact format is left
    // open; the two checks ask for the ending and for a non-empty start.
    EXPECT_TRUE(ProductController::socialTitle(p).endsWith(u" Cup"_s));
    EXPECT_NE(ProductController::socialTitle(p), u" Cup"_s);
    // An empty language falls back to "en" in the link.
    language.clear();
    EXPECT_EQ(controller->shareLink(p), u"https://quorvel.com/products/5?&l=en"_s);
    QString shared;
    QObject::connect(controller.get(), &ProductController::shareRequested,
        [&shared](const QString &link, const QString &) { shared = link; });
    // The link comes back twice, as the task's result and through shareRequested, and both must be
    // the same.
    EXPECT_EQ(QCoro::waitFor(controller->shareProduct(p)), u"https://quorvel.com/products/5?&l=en"_s);
    EXPECT_EQ(shared, u"https://quorvel.com/products/5?&l=en"_s);
}

TEST_F(ProductControllerTest, PastedLinksAndLinksOpenedOutside)
{
    controller->setProduct(productOf(5, u"Cup"_s));
    controller->createProductFromLink();
    EXPECT_EQ(controller->product().id, 0);
    struct Case
    {
        QString link;
        bool accepted;
    };
    // A link needs a path to be accepted: a bare host and a single word are refused, while
    // "/item/3" passes even without a host.
    const Case cases[] = {
        { u"https://shop.example"_s, false },
        { u"word"_s, false },
        { u"https://shop.example/item/3"_s, true },
        { u"/item/3"_s, true },
    };
    for (const Case &c : cases) {
        controller->setLink(c.link);
        EXPECT_EQ(controller->loadPreview(), c.accepted) << qPrintable(c.link);
    }
    EXPECT_EQ(previews, QStringList({ u"https://shop.example/item/3"_s, u"/item/3"_s }));

    // Opening outside goes by scheme: http and https pass, even without a path, while file,
    // javascript and a link with no scheme are refused.
    for (const auto &[link, opens] :
        std::initializer_list<std::pair<QString, bool>> { { u"https://shop.example/a"_s, true },
            { u"http://shop.example"_s, true }, { u"file:///etc/passwd"_s, false },
            { u"javascript:alert(1)"_s, false }, { u"shop.example"_s, false } })
        EXPECT_EQ(ProductController::canOpenLink(link), opens) << qPrintable(link);
}

} // namespace

// A refusal whose body is 5 MB: the console line says where and shows the
// start of the body, never the whole of it.
TEST_F(ProductControllerTest, ARefusedCopyLogsABoundedExcerptOfItsBody)
{
    // 5 << 20 is 5,242,880 characters of message, far above the 1000 allowed for the log line.
    const QByteArray huge = "{\"message\":\"" + QByteArray(5 << 20, 'x') + "\"}";
    server.on("POST", kProducts, FakeReply::json(huge, 422));
    // Has to exist before the copy runs, so that the line logged during it is caught.
    ConsoleLines console;
    QCoro::waitFor(controller->copyProduct(productOf(5, u"Shoe"_s)));
    const QStringList lines = console.matching(u"error saving product"_s);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_LT(lines.constFirst().size(), 1000);
    EXPECT_TRUE(lines.constFirst().contains(u"bytes)"_s)) << "the full size is said";
}
