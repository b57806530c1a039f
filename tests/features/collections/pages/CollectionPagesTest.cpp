// The collection pages through the running program: the start-up, the
// router, the real controllers and the window, against the fake server.

#include "app/ProgramServiceList.h"
#include "app/StartUp.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/Json.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/cart/controllers/CartController.h"
#include "features/cart/controllers/GroupController.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/collections/controllers/CollectionController.h"
#include "features/collections/pages/CollectionViews.h"
#include "features/listings/controllers/SellController.h"
#include "features/wishes/controllers/WishController.h"
#include "models/catalogue/Photo.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/sales/Cart.h"
#include "models/sales/CartProduct.h"
#include "models/sales/Group.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "platform/media/LocalFiles.h"
#include "screens/user/LoginActions.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/OwnWishLists.h"
#include "support/ProgramOptions.h"
#include "support/ShopStaff.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "support/WindowHands.h"
#include "utils/Router.h"
#include "widgets/tiles/HomeSections.h"

#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QRegularExpression>

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A saved wish list of that owner.
Collection wishList(qint64 id, qint64 userId, const QString &title)
{
    Collection c;
    c.id = id;
    c.userId = userId;
    c.title = title;
    return c;
}

// A saved bundle of that shop, carrying it.
Collection shopBundle(qint64 id, qint64 shopId, const QString &title)
{
    Shop shop;
    shop.id = shopId;
    Collection c;
    c.id = id;
    c.title = title;
    c.shopId = shopId;
    c.shop = shop;
    return c;
}

class CollectionPagesTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        QQuickStyle::setStyle(u"Material"_s);
        ASSERT_TRUE(server.isListening());
        server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
        startUp = std::make_unique<StartUp>(programOptions(path(), server));
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->show();
        window->setWidth(390);
        window->setHeight(844);
        AuthController *auth = AuthController::instance();
        User user;
        user.id = 12;
        user.name = u"Ama"_s;
        auth->setUser(user);
        Token token;
        token.accessToken = u"token"_s;
        auth->setToken(token);
        auth->setLogged(true);
        collections = startUp->registry().find<CollectionController>();
        ASSERT_NE(collections, nullptr);
        settle();
    }
    void TearDown() override
    {
        startUp.reset();
        TempDir::TearDown();
    }

    QQuickItem *find(const QString &name) const { return shownItem(window, name); }
    // Any object of the window by its name: popups are no items.
    QObject *findObject(const QString &name) const
    {
        if (QObject *found = window->findChild<QObject *>(name))
            return found;
        return window->contentItem()->findChild<QObject *>(name);
    }
    bool tap(const QString &name)
    {
        if (!waits::until([&] { return find(name) != nullptr; }, 5000))
            return false;
        QMetaObject::invokeMethod(find(name), "clicked");
        settle();
        return true;
    }
    // The deferred deletions and queued calls run, and the window draws what
    // they changed.
    void settle() const { ASSERT_TRUE(nextFrame(window)); }
    QStringList bars() const
    {
        const MessageService *messages = MessageService::instance();
        QStringList out;
        for (int row = 0; row < messages->rowCount(); ++row)
            out << messages->data(messages->index(row), MessageService::MessageRole).toString();
        return out;
    }
    qsizetype count(const QByteArray &method, const QString &path) const
    {
        qsizetype n = 0;
        for (const FakeRequest &r : server.requests())
            n += r.method == method && r.path == path;
        return n;
    }
    // The last request of that method to that path.
    FakeRequest requestTo(const QByteArray &method, const QString &path) const
    {
        FakeRequest found;
        for (const FakeRequest &r : server.requests())
            if (r.method == method && r.path == path)
                found = r;
        return found;
    }
    // Bundle 7 of shop 5 on its page, its product picker open.
    void openBundlePicker()
    {
        collections->addCollection(shopBundle(7, 5, u"Box"_s));
        router()->to(u"/collections/7?&shopId=5"_s);
        WAIT_EQ(collections->collection().id, 7);
        QObject *picker = findObject(u"collectionProductPicker"_s);
        ASSERT_NE(picker, nullptr);
        QMetaObject::invokeMethod(picker, "open");
    }
    Router *router() const { return startUp->router(); }
    // A real press on the shown item `name`, once the pages stand still.
    bool press(const QString &name) const
    {
        QQuickItem *item = nullptr;
        const QObject *pages = window->findChild<QObject *>(u"pageStack"_s);
        if (pages && !waits::until([&] { return !pages->property("busy").toBool(); }, 5000))
            return false;
        if (!waits::until([&] { return (item = find(name)) != nullptr && item->isEnabled(); }, 5000)
            || !nextFrame(window) || !nextFrame(window))
            return false;
        item = find(name);
        QTest::mouseClick(window, Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        return true;
    }
    // The card's popups are its own objects (a grid's cells hang from no
    // object of the window).
    bool opened(const char *name) const
    {
        QQuickItem *card = find(u"collectionCard"_s);
        if (!card)
            return false;
        for (QObject *o : card->findChildren<QObject *>(QString::fromUtf8(name)))
            if (o->inherits("QQuickPopup") && o->property("opened").toBool())
                return true;
        return false;
    }
    // Whether any of the card's popups still shows, its closing included:
    // while one fades out, its shade takes the presses.
    bool anyShown() const
    {
        QQuickItem *card = find(u"collectionCard"_s);
        if (!card)
            return false;
        for (QObject *o : card->findChildren<QObject *>())
            if (o->inherits("QQuickPopup") && o->property("visible").toBool())
                return true;
        return false;
    }
    // The holder of the collection sheet, on the window.
    std::unique_ptr<QObject> collectionOffer() const
    {
        QQmlComponent component(startUp->engine());
        component.setData(QByteArrayLiteral("import Quorvel.Tiles\nCollectionOffer {}"), QUrl());
        std::unique_ptr<QObject> offer(component.create());
        if (!offer) {
            ADD_FAILURE() << component.errorString().toStdString();
            return offer;
        }
        qobject_cast<QQuickItem *>(offer.get())->setParentItem(window->contentItem());
        return offer;
    }

    FakeServer server;
    std::unique_ptr<StartUp> startUp;
    QQuickWindow *window = nullptr;
    CollectionController *collections = nullptr;
};

TEST_F(CollectionPagesTest, ANewWishListIsRefusedWithoutTitleThenSavedAndOpenedAtItsId)
{
    router()->to(u"/collections/0"_s);
    ASSERT_TRUE(waits::until([&] { return find(u"collectionPage"_s) != nullptr; }, 5000));
    EXPECT_NE(find(u"saveFirstBanner"_s), nullptr);
    EXPECT_EQ(find(u"collectionShare"_s), nullptr) << "nothing to share before the first save";
    ASSERT_TRUE(tap(u"saveCollectionButton"_s));
    WAIT_FOR(bars().contains(u"Please provide a collection title"_s));
    EXPECT_EQ(count("POST", u"/api/v1/collections"_s), 0);

    server.on(
        "POST", u"/api/v1/collections"_s, FakeReply::json(R"({"id":41,"title":"Birthday","user_id":12})"));
    // A wish list has one title field, which fills every language's name.
    EXPECT_EQ(find(u"collectionTitle"_s), nullptr);
    ASSERT_TRUE(press(u"collectionTitleHint"_s));
    const WindowHands hands { window };
    WAIT_FOR(find(u"input_title"_s) != nullptr);
    EXPECT_EQ(find(u"input_title_fr"_s), nullptr);
    ASSERT_TRUE(hands.typeInto(u"input_title"_s, u"Birthday"_s, false));
    WAIT_EQ(hands.textOf(u"collectionTitle"_s), u"Birthday"_s);
    EXPECT_EQ(collections->titleIn(u"en"_s), u"Birthday"_s);
    EXPECT_EQ(collections->titleIn(u"fr"_s), u"Birthday"_s);
    ASSERT_TRUE(tap(u"saveCollectionButton"_s));
    WAIT_EQ(router()->location(), u"/collections/41?"_s);
    WAIT_FOR(bars().contains(u"Collection saved successfully."_s));
    EXPECT_EQ(collections->collection().id, 41);
    EXPECT_EQ(collections->collections().constFirst().id, 41);

    // Publishing it from the page's menu asks first.
    const auto published = [this] {
        qsizetype sent = 0;
        for (const FakeRequest &r : server.requests())
            sent += r.method == "POST" && r.path.startsWith(u"/api/collections/update_status/41/"_s);
        return sent;
    };
    server.on("POST", u"/api/collections/update_status/41/1"_s, FakeReply::json("{}"));
    ASSERT_TRUE(tap(u"collectionMenuButton"_s));
    WAIT_FOR(find(u"publishCollectionEntry"_s) != nullptr);
    QMetaObject::invokeMethod(find(u"publishCollectionEntry"_s), "triggered");
    WAIT_FOR(find(u"publishContinue"_s) != nullptr);
    EXPECT_EQ(published(), 0) << "not before the confirmation";
    ASSERT_TRUE(tap(u"publishContinue"_s));
    WAIT_EQ(published(), 1);
}

// A collection that does not load shows the page's waiting screen, then
// "Collection not found", and none of the collection shown before: no
// title, no Save, and a save asked for sends nothing. Back on the first
// page, it is that collection again.
TEST_F(CollectionPagesTest, ACollectionThatDoesNotLoadShowsItsScreensAndNothingOfTheLastOne)
{
    server.on(
        "GET", u"/api/v1/collections/41"_s, FakeReply::json(R"({"id":41,"title":"Birthday","user_id":12})"));
    server.on("GET", u"/api/v1/collections/999"_s, FakeReply::error(404, u"Not found"_s).delayed(300));
    router()->to(u"/collections/41"_s);
    WAIT_FOR(find(u"collectionTitle"_s)
        && find(u"collectionTitle"_s)->property("text").toString() == u"Birthday"_s);
    ASSERT_NE(find(u"saveCollectionButton"_s), nullptr);

    router()->to(u"/collections/999"_s);
    WAIT_FOR(find(u"collectionOpening"_s) != nullptr);
    for (const char *gone : { "collectionTitle", "saveCollectionButton", "collectionEditBar" })
        EXPECT_EQ(find(QString::fromLatin1(gone)), nullptr) << gone;
    WAIT_FOR(find(u"collectionNotFound"_s) != nullptr);
    EXPECT_EQ(find(u"collectionOpening"_s), nullptr);
    for (const char *gone :
        { "collectionTitle", "saveCollectionButton", "collectionEditBar", "collectionShare" })
        EXPECT_EQ(find(QString::fromLatin1(gone)), nullptr) << gone;
    EXPECT_NE(collections->collection().id, 41);
    collections->editTitle(u"Renamed"_s);
    collections->saveCollection();
    settle();
    EXPECT_EQ(count("POST", u"/api/v1/collections"_s), 0);

    router()->back();
    WAIT_FOR(find(u"collectionTitle"_s)
        && find(u"collectionTitle"_s)->property("text").toString() == u"Birthday"_s);
    EXPECT_EQ(collections->collection().id, 41);
    EXPECT_NE(find(u"saveCollectionButton"_s), nullptr);
}

TEST_F(CollectionPagesTest, PickerTapsChangeABundleOnTheServerAndARefusalIsUndone)
{
    collections->addCollection(shopBundle(7, 5, u"Box"_s));
    Product cake;
    cake.id = 21;
    cake.title = u"Cake"_s;
    ProductController::instance()->addProductToMy(cake);

    server.on("POST", u"/api/collections/7/21"_s, FakeReply::json("{}"));
    server.on("DELETE", u"/api/collections/7/21"_s, FakeReply::error(403, u"Not your collection"_s));
    router()->to(u"/collections/7?&shopId=5"_s);
    WAIT_EQ(collections->collection().id, 7);
    // Only a shop's staff may fill the bundle: the picker is not shown to others.
    EXPECT_EQ(find(u"collectionPickerButton"_s), nullptr);

    collections->toggleProduct(cake);
    WAIT_EQ(count("POST", u"/api/collections/7/21"_s), 1);
    EXPECT_TRUE(collections->holdsProduct(21));
    collections->toggleProduct(cake);
    EXPECT_FALSE(collections->holdsProduct(21));
    WAIT_EQ(count("DELETE", u"/api/collections/7/21"_s), 1);
    WAIT_FOR(collections->holdsProduct(21));
    WAIT_FOR(bars().contains(u"Not your collection"_s));
}

// A bundle's page lists its products as small tiles with the quantity the
// bundle holds, searched by title.
TEST_F(CollectionPagesTest, ABundlesPageListsItsProductsAsTilesSearchedByTitle)
{
    Collection box = shopBundle(7, 5, u"Box"_s);
    Product cake;
    cake.id = 21;
    cake.title = u"Cake"_s;
    Product tea;
    tea.id = 22;
    tea.title = u"Green tea"_s;
    box.products = { cake, tea };
    collections->addCollection(box);
    // The wide page shows them beside the form.
    window->setWidth(1440);
    window->setHeight(900);
    settle();
    router()->to(u"/collections/7?&shopId=5"_s);
    WAIT_EQ(collections->collection().id, 7);
    const auto shownProducts = [this] {
        QQuickItem *grid = find(u"collectionProductGrid"_s);
        return grid ? grid->property("visibleItems").toList().size() : -1;
    };
    WAIT_EQ(shownProducts(), 2);
    WAIT_FOR(find(u"collectionProductTile_0"_s) != nullptr);
    EXPECT_TRUE(find(u"collectionProductTile_0"_s)->property("showQuantity").toBool());
    find(u"filterGridSearch"_s)->setProperty("text", u"TEA"_s);
    WAIT_EQ(shownProducts(), 1);
}

TEST_F(CollectionPagesTest, OfflineANewBundleIsKeptAsOneUnsavedListing)
{
    server.on("POST", u"/api/v1/collections"_s, FakeReply::noReply());
    router()->to(u"/collections/0?&shopId=5"_s);
    ASSERT_TRUE(waits::until([&] { return find(u"collectionPage"_s) != nullptr; }, 5000));
    collections->editTitle(u"Box"_s);
    ASSERT_TRUE(tap(u"saveCollectionButton"_s));
    WAIT_FOR(bars().contains(u"Connection error. Collection saved locally"_s));
    ASSERT_TRUE(tap(u"saveCollectionButton"_s));
    WAIT_EQ(count("POST", u"/api/v1/collections"_s) >= 2, true);
    const auto &offers = DataController::instance()->sellList().records();
    WAIT_EQ(std::count_if(offers.cbegin(), offers.cend(), [](const Sell &s) { return s.unsaved == 1; }), 1);
    // The second save ends too: its loader is the process's, and one left
    // open would stand over the next case.
    WAIT_FOR(!MessageService::instance()->loaderOpen());
}

TEST_F(CollectionPagesTest, TheChoiceOfMyCollectionsBecomesTheProductsCollections)
{
    server.on("GET", u"/api/my/collections"_s,
        FakeReply::json(
            R"({"data":[{"id":3,"title":"Gifts"},{"id":4,"title":"Party"}],"meta":{"to":0,"current_page":1,"per_page":20}})"));
    Product shoe;
    shoe.id = 9;
    shoe.title = u"Shoe"_s;
    ProductController::instance()->setProduct(shoe);

    collections->chooseProductCollections();
    ASSERT_TRUE(waits::until([&] { return find(u"myCollectionsPage"_s) != nullptr; }, 5000));
    WAIT_EQ(collections->myCollections().size(), 2);
    settle();
    EXPECT_EQ(requestTo("GET", u"/api/my/collections"_s).queryValue(u"me"_s), u"true"_s);
    // The list that arrived after the page opened shows whole; the search
    // narrows it by title.
    const auto rowsShown = [this] {
        QQuickItem *list = find(u"myCollectionsList"_s);
        return list ? list->property("visibleItems").toList().size() : -1;
    };
    WAIT_EQ(rowsShown(), 2);
    find(u"filterWidgetSearch"_s)->setProperty("text", u"GIF"_s);
    WAIT_EQ(rowsShown(), 1);
    settle();
    ASSERT_TRUE(tap(u"myCollectionRow"_s));
    ASSERT_TRUE(tap(u"selectCollectionsButton"_s));
    const Product &chosen = ProductController::instance()->product();
    WAIT_FOR(chosen.collections && chosen.collections->size() == 1);
    EXPECT_EQ(ProductController::instance()->product().collections->constFirst().id, 3);
}

TEST_F(CollectionPagesTest, TheProductsEditorRenamesOneWishListHoweverOftenItIsRenamed)
{
    Collection fresh;
    fresh.uid = u"C-12-1"_s;
    ListingClicks clicks;
    ProgramServices::handTo(&clicks, programServices());
    // A phone's window: the products over the whole window, never the sheet.
    clicks.collectionClick(fresh);
    ASSERT_TRUE(waits::until([&] { return findObject(u"collectionProducts"_s) != nullptr; }, 5000));
    EXPECT_EQ(findObject(u"collectionSheet"_s), nullptr);
    // Unsaved: renamed, not yet filled.
    EXPECT_NE(find(u"renameCollectionButton"_s), nullptr);
    EXPECT_EQ(find(u"collectionProductsPickerButton"_s), nullptr);

    server.on("POST", u"/api/v1/collections"_s,
        FakeReply::json(R"({"id":90,"type":"collection","type_id":61,"user_id":12,)"
                        R"("wishable":{"id":61,"title":"Trip","user_id":12}})"));
    ASSERT_TRUE(tap(u"renameCollectionButton"_s));
    QQuickItem *name = nullptr;
    WAIT_FOR((name = find(u"collectionNameField"_s)) != nullptr);
    name->setProperty("text", u"Trip"_s);
    ASSERT_TRUE(tap(u"saveCollectionNameButton"_s));
    WAIT_EQ(collections->collection().id, 61);
    const FakeRequest first = requestTo("POST", u"/api/v1/collections"_s);
    EXPECT_EQ(first.part("id"), nullptr);
    ASSERT_NE(first.part("with_wish"), nullptr);
    EXPECT_EQ(first.part("title")->data, "Trip");
    EXPECT_EQ(collections->collection().title, u"Trip"_s);
    // Saved: the picker shows, and a press on "Products" opens it; the second
    // rename changes the same collection.
    WAIT_FOR(find(u"collectionProductsPickerButton"_s) != nullptr);
    // Once the rename dialog and its shade have gone.
    WAIT_FOR(!findObject(u"renameCollectionDialog"_s)->property("visible").toBool());
    ASSERT_TRUE(press(u"collectionProductsPickerButton"_s));
    WAIT_FOR([&] {
        const QObject *picker = findObject(u"collectionProductPicker"_s);
        return picker && picker->property("opened").toBool();
    }());
    collections->rename(u"Trip 2"_s);
    WAIT_EQ(count("POST", u"/api/v1/collections"_s), 2);
    const FakeRequest renamed = requestTo("POST", u"/api/v1/collections"_s);
    const FakePart *id = renamed.part("id");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->data, "61");

    server.reset();
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    server.on("POST", u"/api/v1/collections"_s, FakeReply::error(422, u"Too long"_s));
    collections->rename(u"Trip 3"_s);
    WAIT_EQ(count("POST", u"/api/v1/collections"_s), 1);
    WAIT_FOR(bars().contains(u"Couldn't save wishlist"_s)) << bars().join(u'|').toStdString();
    EXPECT_EQ(collections->collection().id, 61);
}

TEST_F(CollectionPagesTest, AnEditorsTapOnAWideWindowOpensTheSheetWhoseViewOpensThePage)
{
    window->setWidth(1440);
    window->setHeight(900);
    Collection list = wishList(44, 12, u"Wedding"_s);
    ListingClicks clicks;
    ProgramServices::handTo(&clicks, programServices());
    clicks.collectionClick(list);
    ASSERT_TRUE(waits::until([&] { return findObject(u"collectionSheet"_s) != nullptr; }, 5000));
    EXPECT_EQ(collections->collection().id, 44);
    QMetaObject::invokeMethod(findObject(u"collectionSheet"_s), "runView");
    WAIT_EQ(router()->location(), u"/collections/44?"_s);
    WAIT_FOR(find(u"collectionPage"_s) != nullptr);

    // Someone else's collection, and any tap asking for the grid: the products.
    Collection other = list;
    other.id = 45;
    other.userId = 99;
    clicks.collectionClick(other);
    WAIT_FOR(findObject(u"collectionProducts"_s) != nullptr);
    EXPECT_EQ(find(u"renameCollectionButton"_s), nullptr) << "a viewer renames nothing";
}

TEST_F(CollectionPagesTest, ARefusedChangeInTheProductsEditorIsUndoneWithTheServersWord)
{
    Collection list = wishList(46, 12, u"Baby"_s);
    Product bottle;
    bottle.id = 31;
    bottle.title = u"Bottle"_s;
    Wish wished;
    wished.id = 5;
    wished.type = u"product"_s;
    wished.typeId = 31;
    wished.product = bottle;
    list.wishes = { wished };
    server.on("POST", u"/api/wishes"_s, FakeReply::error(403, u"Not your list"_s));
    ListingClicks clicks;
    ProgramServices::handTo(&clicks, programServices());
    clicks.collectionClick(list);
    ASSERT_TRUE(waits::until([&] { return findObject(u"collectionProducts"_s) != nullptr; }, 5000));
    // A long press on the card takes the product out; the server refuses.
    QQuickItem *card = nullptr;
    WAIT_FOR((card = find(u"collectionProductCard"_s)) != nullptr);
    QMetaObject::invokeMethod(card, "hold");
    WAIT_FOR(count("POST", u"/api/wishes"_s) == 1);
    WAIT_FOR(bars().contains(u"Not your list"_s));
    EXPECT_TRUE(collections->holdsProduct(31));
    const Json sent = Json::parse(requestTo("POST", u"/api/wishes"_s).body);
    EXPECT_EQ(sent.value(u"status"), Json(false));
    EXPECT_TRUE(sent.value(u"variant_id").isNull()) << "taken out without a variant: none";
}

TEST_F(CollectionPagesTest, ABundlesReplyListingLandsInTheHubOnceAndBuyersSeeItsPriceAsCharged)
{
    AuthController *auth = AuthController::instance();
    Shop shop;
    shop.id = 5;
    shop.title = u"Cakes"_s;
    shop.currencyCode = u"XAF"_s;
    auth->setShops({ shop });
    server.on("POST", u"/api/v1/collections"_s,
        FakeReply::json(
            R"({"id":300,"type":"collection","type_id":77,"shop_id":5,)"
            R"("sellable":{"id":77,"title":"Box","shop_id":5,"price":1250,"currency_code":"XAF","user_id":12}})"));
    QSignalSpy saves(collections, &CollectionController::saved);
    router()->to(u"/collections/0?&shopId=5"_s);
    ASSERT_TRUE(waits::until([&] { return find(u"collectionPage"_s) != nullptr; }, 5000));
    collections->editTitle(u"Box"_s);
    collections->editPrices(1250, 0, 0, 0, u"amount"_s, u"amount"_s);
    ASSERT_TRUE(tap(u"saveCollectionButton"_s));
    WAIT_FOR(bars().contains(u"Collection saved successfully."_s));
    WAIT_EQ(router()->location(), u"/collections/77?shopId=5"_s);
    collections->saveCollection();
    WAIT_EQ(saves.count(), 2);
    const auto &offers = DataController::instance()->sellList().records();
    WAIT_EQ(std::count_if(offers.cbegin(), offers.cend(), [](const Sell &s) { return s.id == 300; }), 1);
    EXPECT_EQ(offers.size(), 1);

    // A buyer of the bundle sees the 1,250 charged.
    Collection seen = collections->collection();
    seen.userId = 99;
    seen.currencyCode = u"XAF"_s;
    auth->setShops({});
    collections->setCollection(seen);
    settle();
    QQuickItem *price = nullptr;
    WAIT_FOR((price = find(u"collectionPriceShown"_s)) != nullptr);
    EXPECT_EQ(price->property("text").toString(), formatPrice(u"XAF"_s, 1250));
}

// A shop's new bundle through its form: a title per language, the title
// being the current language's; the price calculator, with the revenue as
// it is charged (no rounding); another of the person's shops taken before
// the first save; then what the server receives.
TEST_F(CollectionPagesTest, ABundlesFormKeepsATitlePerLanguageItsPriceAsChargedAndTakesAnotherShop)
{
    startUp->store()->container(u"language"_s)->write(u"language"_s, "\"fr\"");
    Shop cakes;
    cakes.id = 5;
    cakes.title = u"Cakes"_s;
    cakes.currencyCode = u"XAF"_s;
    Shop teas = cakes;
    teas.id = 6;
    teas.title = u"Teas"_s;
    AuthController::instance()->setShops({ cakes, teas });
    // Tall enough for the shop section to show below the photos.
    window->setHeight(1600);
    settle();
    server.on(
        "GET", u"/api/v1/shops/5"_s, FakeReply::json(R"({"id":5,"title":"Cakes","currency_code":"XAF"})"));
    router()->to(u"/collections/0?&shopId=5"_s);
    WAIT_FOR(collections->collectionHasShop());
    const WindowHands hands { window };
    EXPECT_EQ(find(u"collectionStock"_s), nullptr) << "an unsaved bundle has no stock yet";

    ASSERT_TRUE(press(u"collectionTitleHint"_s));
    WAIT_FOR(find(u"input_title_fr"_s) != nullptr);
    EXPECT_EQ(find(u"input_title"_s), nullptr);
    ASSERT_TRUE(hands.typeInto(u"input_title_fr"_s, u"Bonjour"_s, false));
    WAIT_EQ(collections->collection().title, u"Bonjour"_s);
    ASSERT_TRUE(hands.typeInto(u"input_title_en"_s, u"Hello"_s, false));
    WAIT_EQ(collections->titleIn(u"en"_s), u"Hello"_s);
    EXPECT_EQ(collections->collection().title, u"Bonjour"_s);
    EXPECT_EQ(collections->titleIn(u"fr"_s), u"Bonjour"_s);
    QTest::keyClick(window, Qt::Key_Escape);
    WAIT_FOR(find(u"input_title_fr"_s) == nullptr);

    ASSERT_TRUE(press(u"collectionPriceHint"_s));
    WAIT_FOR(find(u"priceField"_s) != nullptr);
    ASSERT_TRUE(hands.typeInto(u"priceField"_s, u"1250"_s, false));
    ASSERT_TRUE(hands.tap(u"reductionPercent"_s));
    ASSERT_TRUE(hands.typeInto(u"reductionField"_s, u"10"_s, false));
    WAIT_EQ(collections->collection().price, 1250.0);
    WAIT_EQ(hands.textOf(u"collectionRevenue"_s), formatPrice(u"XAF"_s, 1125));
    QTest::keyClick(window, Qt::Key_Escape);
    WAIT_FOR(find(u"priceField"_s) == nullptr);
    EXPECT_EQ(hands.textOf(u"collectionPriceShown"_s), formatPrice(u"XAF"_s, 1125));
    EXPECT_EQ(hands.textOf(u"collectionFullPriceShown"_s), formatPrice(u"XAF"_s, 1250));

    ASSERT_TRUE(press(u"collectionShopButton"_s));
    WAIT_FOR(find(u"collectionShopChoice_1"_s) != nullptr);
    // Each row names its shop.
    EXPECT_EQ(shownTextsUnder(find(u"collectionShopChoice_1"_s), u"collectionShopChoiceTitle"_s),
        QStringList { u"Teas"_s });
    ASSERT_TRUE(press(u"collectionShopChoice_1"_s));
    WAIT_EQ(collections->collectionShopId(), 6.0);
    WAIT_FOR(find(u"collectionShopChoice_1"_s) == nullptr);

    server.on("POST", u"/api/v1/collections"_s,
        FakeReply::json(
            R"({"id":300,"type":"collection","type_id":77,"shop_id":6,)"
            R"("sellable":{"id":77,"title":"Bonjour","shop_id":6,"price":1250,"currency_code":"XAF"}})"));
    ASSERT_TRUE(tap(u"saveCollectionButton"_s));
    WAIT_EQ(count("POST", u"/api/v1/collections"_s), 1);
    const FakeRequest sent = requestTo("POST", u"/api/v1/collections"_s);
    QStringList wrong;
    for (const auto &[name, holds] :
        { std::pair { "shop_id", "6" }, std::pair { "price", "1250" }, std::pair { "title", "Bonjour" },
            std::pair { "name", "Hello" }, std::pair { "name", "Bonjour" } }) {
        const FakePart *part = sent.part(name);
        if (!part || !part->data.contains(holds))
            wrong << QString::fromLatin1(name) + u"="_s
                    + (part ? QString::fromUtf8(part->data) : u"(none)"_s);
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u' ').toStdString();
}

TEST_F(CollectionPagesTest, ACollectionSharesItsLinkInTheUsersLanguage)
{
    Collection list = wishList(41, 12, u"Birthday"_s);
    collections->addCollection(list);
    router()->to(u"/collections/41"_s);
    WAIT_EQ(collections->collection().id, 41);
    ASSERT_TRUE(tap(u"collectionShare"_s));
    QObject *page = nullptr;
    WAIT_FOR((page = findObject(u"collectionSharePage"_s)) != nullptr
        && !page->property("link").toString().isEmpty());
    // The language setting's code (the device's at a first start).
    EXPECT_TRUE(page->property("link").toString().contains(u"/collections/41?&l="_s))
        << page->property("link").toString().toStdString();
    EXPECT_FALSE(page->property("link").toString().endsWith(u"&l="_s));
    EXPECT_TRUE(page->property("message").toString().contains(u"*Birthday*"_s));
}

TEST_F(CollectionPagesTest, ThePhotoSliderStepsOnItsClockAndRestsWithOnePhoto)
{
    Collection list = wishList(48, 99, u"Trip"_s);
    Photo a;
    a.id = 1;
    a.url = u"http://127.0.0.1:1/a.jpg"_s;
    Photo b = a;
    b.id = 2;
    b.url = u"http://127.0.0.1:1/b.jpg"_s;
    list.photos = QList<Photo> { a, b };
    collections->addCollection(list);
    collections->setPhotoIndex(0);
    router()->to(u"/collections/48"_s);
    QQuickItem *slider = nullptr;
    WAIT_FOR((slider = find(u"collectionSlider"_s)) != nullptr);
    auto *clock = slider->property("clock").value<QObject *>();
    ASSERT_NE(clock, nullptr);
    clock->setProperty("manual", true);
    EXPECT_TRUE(clock->property("running").toBool());
    EXPECT_NE(find(u"collectionSliderDots"_s), nullptr);
    EXPECT_EQ(find(u"collectionAddPhoto"_s), nullptr) << "a viewer adds no photos";
    QMetaObject::invokeMethod(clock, "tick");
    WAIT_EQ(collections->photoIndex(), 1);
    QMetaObject::invokeMethod(clock, "tick");
    WAIT_EQ(collections->photoIndex(), 0);

    list.photos = QList<Photo> { a };
    collections->setCollection(list);
    settle();
    EXPECT_FALSE(clock->property("running").toBool());
    EXPECT_EQ(find(u"collectionSliderDots"_s), nullptr);
}

TEST_F(CollectionPagesTest, TheTimelinesWishListCornerSuggestsUntilTheUserHasWishLists)
{
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json(
            R"({"data":[{"id":1,"type":"collection","type_id":7,"sellable":{"id":7,"title":"Picnic"}},)"
            R"({"id":1,"type":"collection","type_id":7,"sellable":{"id":7,"title":"Picnic 2"}},)"
            R"({"id":3,"type":"product","type_id":9},)"
            R"({"id":2,"type":"collection","type_id":8,"sellable":{"id":8,"title":"Party"}}],"meta":{"to":0,"current_page":1,"per_page":3}})"));
    router()->to(u"/timeline"_s);
    QQuickItem *corner = nullptr;
    WAIT_FOR((corner = find(u"suggestedCollectionsWidget"_s)) != nullptr);
    WAIT_FOR(count("GET", u"/api/v1/sells"_s) == 1);
    // The new list's cell and the two collections: a product's listing has no cell.
    WAIT_EQ(corner->property("count").toInt(), 3);
    const FakeRequest asked = requestTo("GET", u"/api/v1/sells"_s);
    EXPECT_EQ(asked.queryValue(u"section"_s), u"suggested_collections"_s);
    EXPECT_EQ(asked.queryValue(u"per_page"_s), u"3"_s);
    EXPECT_EQ(asked.queryValue(u"products_count"_s), u"8"_s);
    EXPECT_EQ(asked.queryValue(u"type"_s), u"collection"_s);

    // Own wish lists take the suggestions' place, three at most.
    for (qint64 id = 1; id <= 4; ++id)
        addOwnWishList(id);
    WAIT_EQ(corner->property("count").toInt(), 4);

    // "Save" untouched names the new list "New Wishlist" and opens its products.
    server.on("POST", u"/api/v1/collections"_s,
        FakeReply::json(
            R"({"id":95,"type":"collection","type_id":62,"user_id":12,"wishable":{"id":62,"title":"New Wishlist","user_id":12}})"));
    QQuickItem *newCell = find(u"newWishlistCell"_s);
    ASSERT_NE(newCell, nullptr);
    QMetaObject::invokeMethod(newCell, "tapped");
    ASSERT_TRUE(tap(u"saveWishlistButton"_s));
    WAIT_FOR(findObject(u"collectionProducts"_s) != nullptr);
    EXPECT_EQ(requestTo("POST", u"/api/v1/collections"_s).part("title")->data, "New Wishlist");
    EXPECT_EQ(collections->collection().id, 62);
}

TEST_F(CollectionPagesTest, OnAPhoneTheCollectionsPageShowsEachCollectionAsItsTile)
{
    server.on("GET", u"/api/v1/collections"_s,
        FakeReply::json(R"({"data":[{"id":7,"title":"Picnic","shop_id":5,"shop":{"id":5,"title":"Ama's"}}],)"
                        R"("meta":{"to":0,"current_page":1,"per_page":10}})"));
    router()->to(u"/collections"_s);
    QQuickItem *tile = nullptr;
    WAIT_FOR((tile = find(u"collectionTile"_s)) != nullptr);
    EXPECT_EQ(tile->property("collection").value<Collection>().title, u"Picnic"_s);
    EXPECT_TRUE(tile->property("hasShop").toBool());
    EXPECT_EQ(tile->property("shop").value<Shop>().id, 5);
}

// "Copy this collection" on a card asks first: "Cancel" sends nothing;
// "Confirm" sends the collection as a new one naming the original, and the
// server's copy joins the person's collections.
// The wide listing: a category chip filters it from page 1 two seconds
// later, "Filter" chooses several at once, and the display style switches
// between a grid and one card a row.
TEST_F(CollectionPagesTest, TheWideListingFiltersByCategoryChipsAndTheFilterDialog)
{
    server.on("GET", u"/api/types"_s,
        FakeReply::json(
            R"({"data":[{"id":3,"name":"Shoes","sells_count":12},{"id":4,"name":"Cakes","sells_count":2}],)"
            R"("meta":{"to":0,"current_page":1,"per_page":500}})"));
    server.on("GET", u"/api/v1/types"_s,
        FakeReply::json(
            R"({"data":[{"id":3,"name":"Shoes","sells_count":12},{"id":4,"name":"Cakes","sells_count":2}],)"
            R"("meta":{"to":0,"current_page":1,"per_page":500}})"));
    server.on("GET", u"/api/v1/collections"_s,
        FakeReply::json(
            R"({"data":[{"id":7,"title":"Picnic","user_id":3}],"meta":{"to":1,"current_page":1,"per_page":20,"total":1}})"));
    window->setWidth(1440);
    window->setHeight(900);
    settle();
    router()->to(u"/collections"_s);
    WAIT_FOR(find(u"categoryChip_3"_s) != nullptr);
    EXPECT_EQ(find(u"categoryPlaceholders"_s), nullptr)
        << "the placeholders and the chips never show together";
    const WindowHands hands { window };
    WAIT_EQ(hands.textOf(u"collectionsTotal"_s), u"Total: 1"_s);
    const qsizetype before = count("GET", u"/api/v1/collections"_s);

    ASSERT_TRUE(tap(u"categoryChip_3"_s));
    WAIT_FOR(find(u"categoryChip_3"_s)->property("selected").toBool());
    EXPECT_EQ(count("GET", u"/api/v1/collections"_s), before) << "the reload waits for the taps to stop";
    WAIT_EQ(count("GET", u"/api/v1/collections"_s), before + 1);
    FakeRequest asked = requestTo("GET", u"/api/v1/collections"_s);
    EXPECT_EQ(asked.queryValue(u"categories"_s), u"[3]"_s);
    EXPECT_EQ(asked.queryValue(u"page"_s), u"1"_s);

    // The dialog's choice replaces the chips'.
    ASSERT_TRUE(press(u"horizontalListAction"_s));
    QObject *dialog = nullptr;
    WAIT_FOR((dialog = findObject(u"collectionsCategoryDialog"_s)) && dialog->property("opened").toBool());
    ASSERT_TRUE(tap(u"categoryFilterReset"_s));
    QQuickItem *cakes = nullptr;
    (void)waits::until(
        [&] {
            // The rows hang from the list's content by their visual parent only.
            auto *entries = dialog->property("contentItem").value<QQuickItem *>();
            QList<QQuickItem *> walk { entries };
            while (!walk.isEmpty()) {
                QQuickItem *at = walk.takeLast();
                if (at->objectName() == u"categoryFilterEntry"_s
                    && at->property("text").toString().startsWith(u"Cakes"_s))
                    cakes = at;
                walk << at->childItems();
            }
            return cakes != nullptr;
        },
        3000);
    ASSERT_NE(cakes, nullptr);
    EXPECT_EQ(cakes->property("text").toString(), u"Cakes(2)"_s);
    QMetaObject::invokeMethod(cakes, "clicked");
    ASSERT_TRUE(tap(u"categoryFilterApply"_s));
    WAIT_EQ(count("GET", u"/api/v1/collections"_s), before + 2);
    asked = requestTo("GET", u"/api/v1/collections"_s);
    EXPECT_EQ(asked.queryValue(u"categories"_s), u"[4]"_s);
    WAIT_FOR(!find(u"categoryChip_3"_s)->property("selected").toBool());

    WAIT_FOR(!dialog->property("visible").toBool());
    ASSERT_TRUE(press(u"collectionsListStyle"_s));
    EXPECT_FALSE(SellController::instance()->gridView());
    WAIT_EQ(find(u"collectionsGrid"_s)->property("columns").toInt(), 1);
    ASSERT_TRUE(press(u"collectionsGridStyle"_s));
    WAIT_FOR(find(u"collectionsGrid"_s)->property("columns").toInt() > 1);
}

TEST_F(CollectionPagesTest, ACardsCopyIsConfirmedThenSentAndTheCopyListed)
{
    server.on("GET", u"/api/v1/collections"_s,
        FakeReply::json(R"({"data":[{"id":7,"title":"Picnic","shop_id":5,"shop":{"id":5,"title":"Ama's"}}],)"
                        R"("meta":{"to":0,"current_page":1,"per_page":10}})"));
    server.on(
        "POST", u"/api/v1/collections"_s, FakeReply::json(R"({"id":70,"title":"Picnic","user_id":12})"));
    // The bars an earlier case left would lie over the menu at the foot.
    MessageService::instance()->clear();
    // The wide page shows the collections as cards.
    window->setWidth(1440);
    window->setHeight(900);
    settle();
    router()->to(u"/collections"_s);
    WAIT_FOR(find(u"collectionCard"_s) != nullptr);
    const auto copyAsked = [&] {
        if (!waits::until([&] { return !anyShown(); }, 5000)) {
            ADD_FAILURE() << "a popup of the card stays";
            return false;
        }
        if (!press(u"menuWidgetTap"_s) || !waits::until([&] { return opened("menuSheet"); }, 5000)) {
            ADD_FAILURE() << "no menu";
            return false;
        }
        if (!press(u"menuCopy"_s)) {
            ADD_FAILURE() << "no copy entry";
            return false;
        }
        const bool asked = waits::until([&] { return opened("confirmCopy"); }, 5000);
        if (!asked)
            ADD_FAILURE() << "no confirmation";
        return asked;
    };

    ASSERT_TRUE(copyAsked());
    ASSERT_TRUE(press(u"copyCancel"_s));
    WAIT_FOR(!opened("confirmCopy") && find(u"copyCancel"_s) == nullptr);
    EXPECT_EQ(count("POST", u"/api/v1/collections"_s), 0);

    ASSERT_TRUE(copyAsked());
    ASSERT_TRUE(press(u"copyConfirm"_s));
    WAIT_EQ(count("POST", u"/api/v1/collections"_s), 1);
    const FakeRequest sent = requestTo("POST", u"/api/v1/collections"_s);
    ASSERT_NE(sent.part("old"), nullptr);
    EXPECT_EQ(sent.part("old")->data, "7");
    ASSERT_NE(sent.part("title"), nullptr);
    EXPECT_EQ(sent.part("title")->data, "Picnic");
    WAIT_FOR(!collections->collections().isEmpty() && collections->collections().constFirst().id == 70);
    WAIT_FOR(!MessageService::instance()->loaderOpen());
}

// The new-product entries of the products page, of a collection's page and
// of a collection's products view: each starts a product of the person's
// own (a uid of their id and, from a collection, the collection's id, the
// collection its only one), holding the picked pictures when it takes
// pictures. The products view closes so as not to cover the form. Once the
// form saved that product, it joins the person's own products, or goes into
// the collection.
TEST_F(CollectionPagesTest, TheProductsAndCollectionEntriesStartAProductThatGoesWhereItWasStartedOnceSaved)
{
    server.on("GET", u"/api/v3/products"_s, FakeReply::json(R"({"data":[]})"));
    server.on("POST", u"/api/wishes"_s, FakeReply::error(500, u"Later"_s));
    collections->addCollection(wishList(41, 12, u"Birthday"_s));
    ProductController *products = ProductController::instance();
    const struct
    {
        const char *route;
        const char *entry;
        bool pictures;
        const char *uid;
        qint64 collection;
        bool productsView;
    } places[] = {
        { "/products", "productsNewProduct", false, "^P-12-\\d+$", 0, false },
        { "/collections/41", "collectionNewProductFromImage", true, "^P-12-41-\\d+$", 41, false },
        { "/products", "collectionProductsNewProductFromImage", true, "^P-12-42-\\d+$", 42, true },
    };
    qint64 savedId = 60;
    for (const auto &place : places) {
        SCOPED_TRACE(place.entry);
        const QString route = QString::fromLatin1(place.route);
        router()->offAll(route);
        if (place.productsView) {
            ListingClicks clicks;
            ProgramServices::handTo(&clicks, programServices());
            clicks.collectionClick(wishList(42, 12, u"Party"_s));
            WAIT_FOR(findObject(u"collectionProducts"_s) != nullptr);
        }
        WAIT_FOR(find(QString::fromLatin1(place.entry)) != nullptr);
        QQuickItem *entry = find(QString::fromLatin1(place.entry));
        if (place.pictures)
            QMetaObject::invokeMethod(
                entry, "picked", Q_ARG(QVariant, QVariant(QStringList { u"/tmp/pics/cake.jpg"_s })));
        else
            QMetaObject::invokeMethod(entry, "clicked");
        WAIT_FOR(router()->location().startsWith(u"/products/0?&uid=P-12-"_s));
        Product fresh = products->product();
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(place.uid))
                        .match(fresh.uid.value_or(QString()))
                        .hasMatch())
            << fresh.uid.value_or(QString()).toStdString();
        EXPECT_FALSE(fresh.shopId.has_value());
        EXPECT_EQ(fresh.unsavedPhotos.size(), place.pictures ? 1 : 0);
        EXPECT_EQ(fresh.collections.value_or(QList<Collection>()).size(), place.collection ? 1 : 0);
        // The view that started it is gone before the form saves.
        WAIT_FOR(findObject(u"collectionProducts"_s) == nullptr);

        fresh.id = ++savedId;
        fresh.userId = 12;
        Q_EMIT products->saved(fresh, true);
        // Saved again (an edit): nothing more happens, the collection's
        // product stays in.
        Q_EMIT products->saved(fresh, true);
        router()->back();
        WAIT_EQ(router()->location(), route);
    }
    // The product of the products page is the person's own now; those of
    // the collections went into the wish lists, told to the server at once.
    EXPECT_EQ(products->ownProducts().size(), 1);
    EXPECT_EQ(products->ownProducts().value(0).id, 61);
    EXPECT_TRUE(collections->holdsProduct(63));
    WAIT_EQ(count("POST", u"/api/wishes"_s), 2);
    QList<Json> wished;
    for (const FakeRequest &r : server.requests())
        if (r.method == "POST" && r.path == u"/api/wishes"_s)
            wished << Json::parse(r.body).value(u"object");
    EXPECT_EQ(wished, (QList<Json> { Json(62), Json(63) }));
}

// The picture entry asked for one picture: without a holder of its result
// the picture opens the product form; with one, the form never opens, the
// picture opens in the image editor and its "Done" hands the picture back.
TEST_F(CollectionPagesTest, AOnePictureEntryWithAHolderHandsTheEditedPictureBackInsteadOfOpeningTheForm)
{
    const QString file = path() + u"/cake.png"_s;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file));
    LocalFiles::noteOwn(file);
    for (const bool holder : { false, true }) {
        SCOPED_TRACE(holder ? "held" : "not held");
        router()->offAll(u"/collections/41"_s);
        WAIT_FOR(find(u"collectionPage"_s) != nullptr);
        const QString location = router()->location();
        QQmlComponent component(startUp->engine());
        component.setData(
            QByteArrayLiteral("import Quorvel.Tiles\nNewProductFromImageWidget { count: 1 }"), QUrl());
        std::unique_ptr<QObject> entry(
            component.createWithInitialProperties({ { u"handlesSaved"_s, holder } }));
        ASSERT_NE(entry, nullptr) << component.errorString().toStdString();
        qobject_cast<QQuickItem *>(entry.get())->setParentItem(window->contentItem());
        QSignalSpy edited(entry.get(), SIGNAL(pictureEdited(Photo)));
        QMetaObject::invokeMethod(entry.get(), "picked", Q_ARG(QVariant, QVariant(QStringList { file })));
        if (!holder) {
            WAIT_FOR(router()->location().startsWith(u"/products/0?&uid=P-12-"_s));
            EXPECT_EQ(ProductController::instance()->product().unsavedPhotos.value(0).name, u"cake.png"_s);
            continue;
        }
        WAIT_FOR(find(u"editorDone"_s) && find(u"editorDone"_s)->isEnabled());
        QMetaObject::invokeMethod(find(u"editorDone"_s), "clicked");
        WAIT_EQ(edited.size(), 1);
        const Photo back = edited.at(0).at(0).value<Photo>();
        EXPECT_EQ(back.originalPath, file);
        EXPECT_TRUE(back.bytes.has_value());
        EXPECT_EQ(router()->location(), location);
    }
}

// A wish list's "My products" offers the signed-in person's own products
// only: those of the stored list they own (the list outlives a sign-out, so
// it still holds the last person's) and those the server lists as theirs.
TEST_F(CollectionPagesTest, TheWishListsPickerOffersOnlyThePersonsOwnProducts)
{
    const auto owned = [](qint64 id, const char *title, qint64 user) {
        Product p;
        p.id = id;
        p.title = QString::fromLatin1(title);
        p.userId = user;
        return p;
    };
    ProductController::instance()->addProductToMy(owned(21, "Cake", 12));
    ProductController::instance()->addProductToMy(owned(22, "Shoe", 30));
    server.on("GET", u"/api/v3/products"_s,
        FakeReply::json(
            R"({"data":[{"id":23,"title":"Bread","price":500,"user_id":12},{"id":24,"title":"Hat","price":900,"user_id":30}]})"));
    collections->addCollection(wishList(41, 12, u"Birthday"_s));
    router()->to(u"/collections/41"_s);
    // A person's press on the edit bar's "Products" opens the picker.
    ASSERT_TRUE(press(u"collectionPickerButton"_s));
    // The market tab searches every product; the own tab asks for the
    // person's.
    // (the two tabs' requests in either order)
    WAIT_EQ(count("GET", u"/api/v3/products"_s), 2);
    FakeRequest asked;
    for (const FakeRequest &r : server.requests())
        if (r.path == u"/api/v3/products"_s && r.queryValue(u"my"_s) == u"true"_s)
            asked = r;
    ASSERT_FALSE(asked.path.isEmpty()) << "no request for the person's own products";
    EXPECT_EQ(asked.queryValue(u"me"_s), u"true"_s);

    QQuickItem *myTab = nullptr;
    WAIT_FOR((myTab = find(u"pickerTab_1"_s)) != nullptr);
    myTab->setProperty("checked", true);
    WAIT_EQ(
        shownTextsUnder(find(u"pickerList"_s), u"pickerProduct"_s), (QStringList { u"Bread"_s, u"Cake"_s }));

    // Signed out, nobody's products are anyone's own.
    AuthController::instance()->setLogged(false);
    EXPECT_TRUE(ProductController::instance()->ownProducts().isEmpty());

    // A bundle's picker offers the products its shop lists, not those of
    // another shop or the person's own.
    for (const auto &[id, shop, type] : { std::tuple { 31, 5, "product" }, std::tuple { 32, 6, "product" },
             std::tuple { 33, 5, "collection" } }) {
        Sell listing;
        listing.id = id;
        listing.shopId = shop;
        listing.type = QString::fromLatin1(type);
        listing.product = owned(id + 100, "Offer", 12);
        DataController::instance()->addSell(listing);
    }
    const QVariantList offered = CollectionViews::shopProducts(DataController::instance(), 5);
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.first().value<Product>().id, 131);
}

// A bundle's picker offers the products of its shop's listings that the hub
// holds, joined by the shop's products the server lists; one the hub has
// already is not offered twice.
TEST_F(CollectionPagesTest, ABundlesPickerJoinsTheShopsListedProductsWithTheServersOnes)
{
    for (const auto &[id, shop] : { std::pair { 31, 5 }, std::pair { 32, 6 } }) {
        Sell listing;
        listing.id = id;
        listing.shopId = shop;
        listing.type = u"product"_s;
        Product product;
        product.id = id + 100;
        product.title = shop == 5 ? u"Offer"_s : u"Elsewhere"_s;
        listing.product = product;
        DataController::instance()->addSell(listing);
    }
    server.on("GET", u"/api/v3/products"_s,
        FakeReply::json(
            R"({"data":[{"id":131,"title":"Offer","price":500},{"id":140,"title":"Bread","price":900}],"meta":{"current_page":1,"to":1,"per_page":20}})"));
    ASSERT_NO_FATAL_FAILURE(openBundlePicker());

    WAIT_EQ(count("GET", u"/api/v3/products"_s), 1);
    const FakeRequest asked = requestTo("GET", u"/api/v3/products"_s);
    QStringList wrong;
    for (const auto &[key, value] :
        { std::pair { "shop", "5" }, std::pair { "my", "1" }, std::pair { "me", "1" },
            std::pair { "page", "1" }, std::pair { "per_page", "20" }, std::pair { "direction", "DESC" } })
        if (asked.queryValue(QString::fromLatin1(key)) != QString::fromLatin1(value))
            wrong << QString::fromLatin1(key) + u"="_s + asked.queryValue(QString::fromLatin1(key));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u' ').toStdString();
    WAIT_EQ(
        shownTextsUnder(find(u"pickerList"_s), u"pickerProduct"_s), (QStringList { u"Bread"_s, u"Offer"_s }));
}

// A bundle's picker searches its shop's products on the server for what
// is typed, with the bundle's shop and the paging record, and pages on
// with the same text until the last page; an empty search lists the shop's
// products again.
TEST_F(CollectionPagesTest, ABundlesPickerSearchesItsShopsProductsOnTheServerAndPagesOn)
{
    server.handle("GET", u"/api/v3/products"_s, [](const FakeRequest &r) {
        const QString term = r.queryValue(u"term"_s);
        const bool second = r.queryValue(u"page"_s) == u"2"_s;
        const QString id = term.isEmpty() ? u"50"_s : (second ? u"72"_s : u"71"_s);
        const QString title = term.isEmpty() ? u"Bread"_s : u"Cake "_s + id;
        return FakeReply::json(
            u"{\"data\":[{\"id\":%1,\"title\":\"%2\",\"price\":500}],"
            "\"meta\":{\"current_page\":%3,\"to\":%4,\"per_page\":1}}"_s
                .arg(id, title, second ? u"2"_s : u"1"_s, second || term.isEmpty() ? u"0"_s : u"1"_s)
                .toUtf8());
    });
    ASSERT_NO_FATAL_FAILURE(openBundlePicker());
    WAIT_EQ(shownTextsUnder(find(u"pickerList"_s), u"pickerProduct"_s), (QStringList { u"Bread"_s }));

    const WindowHands hands { window };
    ASSERT_TRUE(hands.typeInto(u"pickerSearch"_s, u"cake"_s, true));
    WAIT_EQ(shownTextsUnder(find(u"pickerList"_s), u"pickerProduct"_s), (QStringList { u"Cake 71"_s }));
    const FakeRequest searched = requestTo("GET", u"/api/v3/products"_s);
    QStringList wrong;
    for (const auto &[key, value] : { std::pair { "term", "cake" }, std::pair { "shop", "5" },
             std::pair { "my", "1" }, std::pair { "me", "1" }, std::pair { "page", "1" } })
        if (searched.queryValue(QString::fromLatin1(key)) != QString::fromLatin1(value))
            wrong << QString::fromLatin1(key) + u"="_s + searched.queryValue(QString::fromLatin1(key));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u' ').toStdString();

    QMetaObject::invokeMethod(find(u"pickerList"_s), "movementEnded");
    WAIT_EQ(shownTextsUnder(find(u"pickerList"_s), u"pickerProduct"_s),
        (QStringList { u"Cake 71"_s, u"Cake 72"_s }));
    EXPECT_EQ(requestTo("GET", u"/api/v3/products"_s).queryValue(u"term"_s), u"cake"_s)
        << "the next page of the search";
    const qsizetype asked = count("GET", u"/api/v3/products"_s);
    QMetaObject::invokeMethod(find(u"pickerList"_s), "movementEnded");
    settle();
    EXPECT_EQ(count("GET", u"/api/v3/products"_s), asked) << "no page after the last";

    find(u"pickerSearch"_s)->setProperty("text", QString());
    ASSERT_TRUE(hands.typeInto(u"pickerSearch"_s, u""_s, true));
    WAIT_EQ(shownTextsUnder(find(u"pickerList"_s), u"pickerProduct"_s), (QStringList { u"Bread"_s }));
    EXPECT_TRUE(requestTo("GET", u"/api/v3/products"_s).queryValue(u"term"_s).isEmpty());
}

// A bundle's picker opens a product with variants on one line per variant:
// each line puts the product in with that variant, and takes it out again.
TEST_F(CollectionPagesTest, ABundlesPickerTakesAProductWithTheChosenVariant)
{
    server.on("GET", u"/api/v3/products"_s,
        FakeReply::json(R"({"data":[{"id":21,"title":"Cake","price":500,"variants":[{"id":4,"name":"Small"},)"
                        R"({"id":5,"name":"Large"}]}],"meta":{"current_page":1,"to":0,"per_page":20}})"));
    server.on("POST", u"/api/collections/7/21"_s, FakeReply::json("{}"));
    server.on("DELETE", u"/api/collections/7/21/5"_s, FakeReply::json("{}"));
    ASSERT_NO_FATAL_FAILURE(openBundlePicker());
    WAIT_FOR(find(u"pickerProduct"_s) != nullptr);
    EXPECT_EQ(find(u"pickerVariant_0_1"_s), nullptr) << "the variants show once the line opens";
    ASSERT_TRUE(press(u"pickerProduct"_s));
    WAIT_FOR(find(u"pickerVariant_0_1"_s) != nullptr);
    EXPECT_EQ(count("POST", u"/api/collections/7/21"_s), 0) << "opening the line adds nothing";

    ASSERT_TRUE(press(u"pickerVariant_0_1"_s));
    WAIT_EQ(count("POST", u"/api/collections/7/21"_s), 1);
    EXPECT_TRUE(requestTo("POST", u"/api/collections/7/21"_s).body.contains("\"variant_id\":5"))
        << requestTo("POST", u"/api/collections/7/21"_s).body.toStdString();
    EXPECT_TRUE(collections->holdsProduct(21, 5));
    EXPECT_FALSE(collections->holdsProduct(21, 4));
    WAIT_FOR(find(u"pickerVariant_0_1"_s)->property("highlighted").toBool());
    EXPECT_FALSE(find(u"pickerVariant_0_0"_s)->property("highlighted").toBool());

    ASSERT_TRUE(press(u"pickerVariant_0_1"_s));
    WAIT_EQ(count("DELETE", u"/api/collections/7/21/5"_s), 1);
    EXPECT_FALSE(collections->holdsProduct(21, 5));
}

// A wish list's Market tab searches every product on the server for what
// is typed, and pages on at the end of the list.
TEST_F(CollectionPagesTest, TheMarketTabSearchesTheServerAndPagesOn)
{
    server.handle("GET", u"/api/v3/products"_s, [](const FakeRequest &r) {
        const QString page = r.queryValue(u"page"_s);
        const QString id = page == u"2"_s ? u"62"_s : u"61"_s;
        return FakeReply::json(u"{\"data\":[{\"id\":%1,\"title\":\"Cake %1\",\"price\":500}],"
                               "\"meta\":{\"current_page\":%2,\"to\":%3,\"per_page\":1}}"_s
                                   .arg(id, page.isEmpty() ? u"1"_s : page, page == u"2"_s ? u"0"_s : u"1"_s)
                                   .toUtf8());
    });
    collections->addCollection(wishList(41, 12, u"Birthday"_s));
    router()->to(u"/collections/41"_s);
    ASSERT_TRUE(tap(u"collectionPickerButton"_s));
    const WindowHands hands { window };
    WAIT_FOR(find(u"pickerSearch"_s) != nullptr);
    ASSERT_TRUE(hands.typeInto(u"pickerSearch"_s, u"cake"_s, true));
    FakeRequest searched;
    WAIT_FOR([&] {
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/v3/products"_s && r.queryValue(u"term"_s) == u"cake"_s)
                searched = r;
        return !searched.path.isEmpty();
    }());
    EXPECT_NE(searched.queryValue(u"my"_s), u"true"_s) << "the market is everybody's products";
    WAIT_EQ(shownTextsUnder(find(u"pickerList"_s), u"pickerProduct"_s), (QStringList { u"Cake 61"_s }));
    // The first page before the search shows the same row: the search's
    // reply must be in before the list is scrolled to its end, or the
    // scroll asks nothing of a list still loading.
    WAIT_FOR(find(u"pickerLoading"_s) && !find(u"pickerLoading"_s)->property("running").toBool());

    QQuickItem *list = find(u"pickerList"_s);
    ASSERT_NE(list, nullptr);
    QMetaObject::invokeMethod(list, "movementEnded");
    WAIT_EQ(shownTextsUnder(find(u"pickerList"_s), u"pickerProduct"_s),
        (QStringList { u"Cake 61"_s, u"Cake 62"_s }));
    const qsizetype asked = count("GET", u"/api/v3/products"_s);
    QMetaObject::invokeMethod(find(u"pickerList"_s), "movementEnded");
    settle();
    EXPECT_EQ(count("GET", u"/api/v3/products"_s), asked) << "no page after the last";
}

// A wish list's own tab searches the person's products on the server for
// what is typed, keeping only those they own; an empty search shows the
// stored ones again.
TEST_F(CollectionPagesTest, TheOwnTabSearchesThePersonsProductsOnTheServer)
{
    Product stored;
    stored.id = 21;
    stored.title = u"Cake tin"_s;
    stored.userId = 12;
    ProductController::instance()->addProductToMy(stored);
    server.handle("GET", u"/api/v3/products"_s, [](const FakeRequest &r) {
        if (r.queryValue(u"term"_s).isEmpty())
            return FakeReply::json(R"({"data":[]})");
        return FakeReply::json(R"({"data":[{"id":23,"title":"Cake stand","price":500,"user_id":12},)"
                               R"({"id":24,"title":"Cake box","price":900,"user_id":30}],)"
                               R"("meta":{"current_page":1,"to":0,"per_page":20}})");
    });
    collections->addCollection(wishList(41, 12, u"Birthday"_s));
    router()->to(u"/collections/41"_s);
    ASSERT_TRUE(tap(u"collectionPickerButton"_s));
    QQuickItem *myTab = nullptr;
    WAIT_FOR((myTab = find(u"pickerTab_1"_s)) != nullptr);
    myTab->setProperty("checked", true);
    WAIT_EQ(shownTextsUnder(find(u"pickerList"_s), u"pickerProduct"_s), (QStringList { u"Cake tin"_s }));

    const WindowHands hands { window };
    ASSERT_TRUE(hands.typeInto(u"pickerSearch"_s, u"cake"_s, true));
    WAIT_EQ(shownTextsUnder(find(u"pickerList"_s), u"pickerProduct"_s),
        (QStringList { u"Cake stand"_s, u"Cake tin"_s }));
    const FakeRequest searched = requestTo("GET", u"/api/v3/products"_s);
    EXPECT_EQ(searched.queryValue(u"term"_s), u"cake"_s);
    EXPECT_EQ(searched.queryValue(u"my"_s), u"true"_s);
    EXPECT_EQ(searched.queryValue(u"me"_s), u"true"_s);

    find(u"pickerSearch"_s)->setProperty("text", QString());
    ASSERT_TRUE(hands.typeInto(u"pickerSearch"_s, u""_s, true));
    WAIT_EQ(shownTextsUnder(find(u"pickerList"_s), u"pickerProduct"_s), (QStringList { u"Cake tin"_s }));
}

// A product offered to one of the person's collections: a pick puts their
// own product into the collection; another person's is copied into their
// catalogue with that collection instead.
TEST_F(CollectionPagesTest, ACollectionPickTakesTheOwnProductAndCopiesAnotherPersonsOne)
{
    server.on("GET", u"/api/my/collections"_s,
        FakeReply::json(
            R"({"data":[{"id":33,"title":"Birthday","user_id":12}],"meta":{"current_page":1,"to":0,"per_page":20}})"));
    server.on(
        "POST", u"/api/collections/33/60"_s, FakeReply::json(R"({"id":33,"title":"Birthday","user_id":12})"));
    server.on("POST", u"/api/v3/products"_s,
        FakeReply::json(R"({"id":62,"title":"Hat","price":900,"user_id":12})"));
    server.on(
        "POST", u"/api/collections/33/62"_s, FakeReply::json(R"({"id":33,"title":"Birthday","user_id":12})"));
    const std::unique_ptr<QObject> offer = collectionOffer();
    ASSERT_NE(offer, nullptr);
    const struct
    {
        qint64 product, owner;
        const char *sentTo;
    } picks[] = { { 60, 12, "/api/collections/33/60" }, { 61, 30, "/api/v3/products" } };
    for (const auto &pick : picks) {
        SCOPED_TRACE(pick.sentTo);
        Product product;
        product.id = pick.product;
        product.title = u"Hat"_s;
        product.userId = pick.owner;
        ASSERT_TRUE(QMetaObject::invokeMethod(offer.get(), "offer", Q_ARG(Product, product)));
        WAIT_FOR(find(u"pickCollection_33"_s) != nullptr);
        QMetaObject::invokeMethod(find(u"pickCollection_33"_s), "clicked");
        WAIT_EQ(count("POST", QString::fromLatin1(pick.sentTo)), 1);
        WAIT_FOR(find(u"pickCollection_33"_s) == nullptr);
    }
    EXPECT_EQ(count("POST", u"/api/collections/33/60"_s), 1);
    const FakeRequest copy = requestTo("POST", u"/api/v3/products"_s);
    ASSERT_NE(copy.part("product_id"), nullptr);
    EXPECT_EQ(copy.part("product_id")->data, "61");
    ASSERT_NE(copy.part("collection_id"), nullptr);
    EXPECT_EQ(copy.part("collection_id")->data, "33");
    // The copy, the person's own now, goes into the collection.
    WAIT_EQ(count("POST", u"/api/collections/33/62"_s), 1);
    // The requests' loaders are the process's: they close before the next case.
    WAIT_FOR(!MessageService::instance()->loaderOpen());
}

// Signed out, a pick neither puts the product in nor copies it, whoever it
// names as owner: the user record the sign-in provider's "nobody" leaves
// behind, and the one a sign-out empties, are no one's session.
TEST_F(CollectionPagesTest, SignedOutACollectionPickSendsNothingAndAsksToSignIn)
{
    server.on("GET", u"/api/my/collections"_s,
        FakeReply::json(
            R"({"data":[{"id":33,"title":"Birthday","user_id":12}],"meta":{"current_page":1,"to":0,"per_page":20}})"));
    server.on(
        "POST", u"/api/collections/33/60"_s, FakeReply::json(R"({"id":33,"title":"Birthday","user_id":12})"));
    server.on("POST", u"/api/v3/products"_s,
        FakeReply::json(R"({"id":62,"title":"Hat","price":900,"user_id":12})"));
    AuthController *auth = AuthController::instance();
    const std::unique_ptr<QObject> offer = collectionOffer();
    ASSERT_NE(offer, nullptr);
    for (const bool providerSaysNobody : { true, false }) {
        if (providerSaysNobody) {
            auth->setLogged(false);
        } else {
            ASSERT_TRUE(QCoro::waitFor(auth->logout()));
            settle();
        }
        for (const qint64 owner : { 12, 30, 0 }) {
            SCOPED_TRACE(testing::Message()
                << (providerSaysNobody ? "nobody, user kept" : "signed out") << ", owner " << owner);
            MessageService::instance()->clear();
            Product product;
            product.id = 60;
            product.title = u"Hat"_s;
            product.userId = owner;
            ASSERT_TRUE(QMetaObject::invokeMethod(offer.get(), "offer", Q_ARG(Product, product)));
            WAIT_FOR(find(u"pickCollection_33"_s) != nullptr);
            QMetaObject::invokeMethod(find(u"pickCollection_33"_s), "clicked");
            WAIT_FOR(find(u"pickCollection_33"_s) == nullptr);
            WAIT_EQ(bars().join(u'|').toStdString(), "Please login to continue");
        }
    }
    EXPECT_EQ(count("POST", u"/api/collections/33/60"_s), 0);
    EXPECT_EQ(count("POST", u"/api/v3/products"_s), 0);
}

// "Add a new collection" opens the collection form and waits for it: left
// without saving, the product goes nowhere; the collection saved there takes
// it, once.
TEST_F(CollectionPagesTest, ANewCollectionFromTheSheetTakesTheProductOnlyOnceSaved)
{
    server.on("GET", u"/api/my/collections"_s,
        FakeReply::json(R"({"data":[],"meta":{"current_page":1,"to":0,"per_page":20}})"));
    server.on("POST", u"/api/v1/collections"_s, FakeReply::json(R"({"id":44,"title":"Party","user_id":12})"));
    server.on(
        "POST", u"/api/collections/44/60"_s, FakeReply::json(R"({"id":44,"title":"Party","user_id":12})"));
    const std::unique_ptr<QObject> offer = collectionOffer();
    ASSERT_NE(offer, nullptr);
    Product product;
    product.id = 60;
    product.title = u"Hat"_s;
    product.userId = 12;
    const QString from = router()->location();

    for (const bool saving : { false, true }) {
        SCOPED_TRACE(saving ? "saved" : "left");
        ASSERT_TRUE(QMetaObject::invokeMethod(offer.get(), "offer", Q_ARG(Product, product)));
        WAIT_FOR(find(u"addNewCollection"_s) != nullptr);
        QMetaObject::invokeMethod(find(u"addNewCollection"_s), "clicked");
        WAIT_EQ(router()->location(), u"/collection?"_s);
        WAIT_FOR(find(u"collectionPage"_s) != nullptr);
        if (!saving) {
            ASSERT_TRUE(tap(u"collectionBack"_s));
            WAIT_EQ(router()->location(), from);
            continue;
        }
        collections->editTitle(u"Party"_s);
        ASSERT_TRUE(tap(u"saveCollectionButton"_s));
        WAIT_EQ(router()->location(), u"/collections/44?"_s);
    }
    WAIT_EQ(count("POST", u"/api/collections/44/60"_s), 1);
    WAIT_FOR(!MessageService::instance()->loaderOpen());
    EXPECT_EQ(count("POST", u"/api/collections/44/60"_s), 1);
}

// A buyer on a shop's priced bundle gets the shop's contact card, the shop
// section and the buy button, whose sheet sells this bundle; a bundle
// priced 0 offers no buy button, and one seen through a wish no shop section.
TEST_F(CollectionPagesTest, ABuyerOfAPricedBundleCanBuyItAndReachItsShop)
{
    const auto bundle = [](int id, int price) {
        return u"{\"id\":%2,\"title\":\"Party "
               u"box\",\"shop_id\":3,\"user_id\":99,\"price\":%1,\"currency_code\":\"XAF\","
               "\"order_products_count\":4,\"promotable\":{\"id\":1,\"reduction\":0,\"quantity\":10,"
               "\"quantity_left\":0},"
               "\"products\":[{\"id\":21,\"title\":\"Cake\",\"price\":500},{\"id\":22,\"title\":\"Green "
               "tea\",\"price\":300}],"
               "\"shop\":{\"id\":3,\"title\":\"Cakes of Akwa\",\"currency_code\":\"XAF\",\"phone\":\"677000000\"}}"_s
                   .arg(price)
                   .arg(id)
                   .toUtf8();
    };
    server.handle("GET", u"/api/v1/collections/9"_s,
        [=](const FakeRequest &) { return FakeReply::json(bundle(9, 2000)); });
    server.handle("GET", u"/api/v1/collections/10"_s,
        [=](const FakeRequest &) { return FakeReply::json(bundle(10, 0)); });
    router()->to(u"/collections/9?&shopId=3"_s);
    WAIT_FOR(find(u"collectionPriceShown"_s) != nullptr);
    EXPECT_EQ(find(u"collectionPriceShown"_s)->property("text").toString(), formatPrice(u"XAF"_s, 2000));
    WAIT_FOR(find(u"collectionContact"_s) != nullptr);
    EXPECT_EQ(find(u"collectionContact"_s)->property("shop").value<Shop>().id, 3);
    EXPECT_TRUE(find(u"collectionContact"_s)->property("message").toString().contains(u"Party box"_s));
    WAIT_FOR(find(u"collectionShopSection"_s) != nullptr);
    ASSERT_NE(find(u"collectionShopHead"_s), nullptr);
    EXPECT_EQ(find(u"collectionShopHead"_s)->property("shop").value<Shop>().title, u"Cakes of Akwa"_s);
    // A buyer has no shop picker and no price editor.
    EXPECT_EQ(find(u"collectionShopButton"_s), nullptr);
    EXPECT_EQ(find(u"collectionPriceHint"_s), nullptr);
    EXPECT_EQ(find(u"collectionEditBar"_s), nullptr);

    QQuickItem *buy = nullptr;
    WAIT_FOR((buy = find(u"collectionAddToCart"_s)) != nullptr);
    ASSERT_TRUE(press(u"collectionAddToCart"_s));
    QObject *sheet = nullptr;
    WAIT_FOR((sheet = buy->property("sheet").value<QObject *>()) != nullptr
        && sheet->property("visible").toBool());
    EXPECT_EQ(sheet->property("collection").value<Collection>().id, 9);
    EXPECT_EQ(sheet->property("shop").value<Shop>().id, 3);
    // Its header names the bundle and leads to its page; the flash sale is
    // sold out; the bundle's products have their own tab.
    WAIT_EQ(sheet->property("title").toString(), u"Party box"_s);
    EXPECT_EQ(sheet->property("viewTitle").toString(), u"View"_s);
    EXPECT_EQ(sheet->property("itemRoute").toString(), u"/collections/9?&shopId=3"_s);
    const WindowHands hands { window };
    WAIT_EQ(hands.textOf(u"flashSaleLine"_s), u"0 available for flash sales"_s);
    // The bundle's own price is what the buyer is charged: shown, and sent
    // as the basket line's.
    EXPECT_EQ(hands.textOf(u"priceTotal"_s), formatPrice(u"XAF"_s, 2000));
    // In red, as dark as it takes to read at 4.5:1 on the white card.
    const QColor flashColour = find(u"flashSaleLine"_s)->property("color").value<QColor>();
    EXPECT_GE(flashColour.red(), 0xC0);
    EXPECT_EQ(flashColour.green(), 0);
    EXPECT_EQ(flashColour.blue(), 0);
    ASSERT_NE(find(u"collectionProductsTab"_s), nullptr);
    // Its tabs speak the person's language.
    Translator::instance()->setLanguage(u"fr_FR"_s);
    WAIT_EQ(hands.textOf(u"collectionProductsTab"_s), u"Produits"_s);
    Translator::instance()->setLanguage(u"en_US"_s);
    WAIT_EQ(hands.textOf(u"collectionProductsTab"_s), u"Products"_s);
    find(u"addToCartTabs"_s)->setProperty("currentIndex", 3);
    WAIT_FOR(find(u"collectionProductsGrid"_s) != nullptr
        && find(u"collectionProductsGrid"_s)->property("visibleItems").toList().size() == 2);
    EXPECT_EQ(find(u"variantHeader"_s), nullptr) << "a bundle has no variants";
    EXPECT_EQ(hands.textOf(u"collectionOrders"_s), u"4 orders"_s);
    find(u"addToCartTabs"_s)->setProperty("currentIndex", 0);
    server.on("POST", u"/api/carts/addProduct"_s,
        FakeReply::json(
            R"({"id":71,"type":"collection","type_id":9,"collection_id":9,"cart_id":7,"shop_id":3,)"
            R"("group_id":50,"quantity":1,"price":"2000","total_price":"2000","reduction":"0","reduction_price":"2000"})"));
    ASSERT_TRUE(hands.tap(u"buyNow"_s));
    WAIT_EQ(count("POST", u"/api/carts/addProduct"_s), 1);
    const QByteArray sentLine = requestTo("POST", u"/api/carts/addProduct"_s).body;
    EXPECT_TRUE(sentLine.contains("2000")) << sentLine.toStdString();
    QMetaObject::invokeMethod(sheet, "close");

    // Priced 0: nothing to buy.
    router()->offAll(u"/collections/10?&shopId=3"_s);
    WAIT_EQ(collections->collection().id, 10);
    WAIT_FOR(find(u"collectionContact"_s) != nullptr && !find(u"collectionPriceShown"_s));
    settle();
    EXPECT_EQ(find(u"collectionAddToCart"_s), nullptr);

    // Through a wish: the bundle without its shop section.
    router()->offAll(u"/collections/9?&shopId=3&wishId=4"_s);
    WAIT_FOR(find(u"collectionAddToCart"_s) != nullptr);
    EXPECT_EQ(find(u"collectionShopSection"_s), nullptr);
}

// The card's menu: its staff get publish, copy, view, share, edit and
// delete, a buyer copy, view and share. Publishing asks first and the
// server is told; the review line opens the collection's reviews.
TEST_F(CollectionPagesTest, ACardsMenuOffersItsSixEntriesToItsStaffAndItsReviewLineOpensTheReviews)
{
    server.on("POST", u"/api/collections/update_status/7/1"_s, FakeReply::json("{}"));
    server.handle("GET", u"/api/v1/collections"_s, [](const FakeRequest &) {
        return FakeReply::json(
            R"({"data":[{"id":7,"title":"Picnic","shop_id":2,"status":0,"rating":4.5,)"
            R"("shop":{"id":2,"title":"Boutique"}}],"meta":{"to":0,"current_page":1,"per_page":10}})");
    });
    MessageService::instance()->clear();
    window->setWidth(1440);
    window->setHeight(900);
    settle();
    const QStringList all { u"menuPublish"_s, u"menuCopy"_s, u"menuViewAll"_s, u"menuShare"_s, u"menuEdit"_s,
        u"menuDelete"_s };
    const auto shownEntries = [&] {
        QStringList out;
        EXPECT_TRUE(waits::until([&] { return !anyShown(); }, 5000)) << "a popup of the card stays";
        if (!press(u"menuWidgetTap"_s) || !waits::until([&] { return opened("menuSheet"); }, 5000))
            return QStringList { u"no menu"_s };
        for (const QString &name : all)
            if (find(name))
                out << name;
        return out;
    };

    // A buyer.
    router()->to(u"/collections"_s);
    WAIT_FOR(find(u"collectionCard"_s) != nullptr);
    EXPECT_EQ(shownEntries(), (QStringList { u"menuCopy"_s, u"menuViewAll"_s, u"menuShare"_s }));
    QMetaObject::invokeMethod(find(u"collectionMenu"_s), "close");
    WAIT_FOR(!anyShown());

    // The shop's staff.
    putShopAndMember(*startUp->objectBox()->store, u"ama"_s, { u"shop_admin"_s });
    LoginActions login(*programServices());
    QCoro::waitFor(login.signIn(u"ama"_s, u"pw"_s));
    WAIT_EQ(router()->location(), u"/businesses/2"_s);
    router()->to(u"/collections"_s);
    WAIT_FOR(find(u"collectionCard"_s) != nullptr);
    EXPECT_EQ(shownEntries(), all);
    ASSERT_TRUE(press(u"publishEntry"_s));
    WAIT_FOR(find(u"publishContinue"_s) != nullptr);
    EXPECT_EQ(count("POST", u"/api/collections/update_status/7/1"_s), 0) << "not before the confirmation";
    ASSERT_TRUE(press(u"publishContinue"_s));
    WAIT_EQ(count("POST", u"/api/collections/update_status/7/1"_s), 1);
    WAIT_FOR(!opened("menuSheet") && !find(u"publishContinue"_s));

    // The review line.
    WAIT_FOR(!anyShown());
    ASSERT_TRUE(press(u"reviewSummaryText"_s));
    WAIT_FOR(opened("reviewsSheet"));
}

// The card's "Edit" puts the collection's form in place of the list; when
// the list was the only page, the form's back arrow leads home, not nowhere:
// a member of the shop's staff to the shop's dashboard.
TEST_F(CollectionPagesTest, BackFromAFormOpenedInPlaceOfTheOnlyPageLeadsHome)
{
    server.handle("GET", u"/api/v1/collections"_s, [](const FakeRequest &) {
        return FakeReply::json(
            R"({"data":[{"id":7,"title":"Picnic","shop_id":2,"status":0,)"
            R"("shop":{"id":2,"title":"Boutique"}}],"meta":{"to":0,"current_page":1,"per_page":10}})");
    });
    server.on("GET", u"/api/v1/collections/7"_s,
        FakeReply::json(
            R"({"id":7,"title":"Picnic","shop_id":2,"status":0,"shop":{"id":2,"title":"Boutique"}})"));
    window->setWidth(1440);
    window->setHeight(900);
    settle();
    putShopAndMember(*startUp->objectBox()->store, u"ama"_s, { u"shop_admin"_s });
    LoginActions login(*programServices());
    QCoro::waitFor(login.signIn(u"ama"_s, u"pw"_s));
    const QString home = u"/businesses/2"_s;
    WAIT_EQ(router()->location(), home);

    router()->offAll(u"/collections"_s);
    WAIT_FOR(find(u"collectionCard"_s) != nullptr);
    ASSERT_TRUE(press(u"menuWidgetTap"_s));
    WAIT_FOR(opened("menuSheet"));
    ASSERT_TRUE(press(u"menuEdit"_s));
    WAIT_EQ(router()->location(), u"/collectionform/7"_s);
    EXPECT_EQ(router()->depth(), 1);
    ASSERT_TRUE(tap(u"collectionBack"_s));
    WAIT_EQ(router()->location(), home);
    EXPECT_EQ(router()->depth(), 1);
}

} // namespace

// The quick views of a tap on a record: a product's names how many of the
// collection's buyers are getting it once the carts say it is there; a wish
// given stays current through later taps without one; a wish opens its page
// with its product current; a shop outside a grid and a person open sheets
// whose buttons lead to their pages.
TEST_F(CollectionPagesTest, QuickViewsMakeTheirRecordsCurrentAndLeadToTheirPages)
{
    router()->to(u"/collections"_s);
    QQuickItem *anchor = nullptr;
    WAIT_FOR((anchor = find(u"collectionsPage"_s)) != nullptr);
    ListingClicks *clicks = window->findChild<ListingClicks *>();
    ListingClicks own;
    ProgramServices::handTo(&own, programServices());
    if (!clicks)
        clicks = &own;

    Product cake;
    cake.id = 21;
    cake.title = u"Cake"_s;
    CartProduct line;
    line.productId = 21;
    Cart cart;
    cart.products = QList<CartProduct> { line };
    CartController::instance()->setCarts({ cart });
    Collection box = shopBundle(7, 5, u"Box"_s);
    box.cartProducts = { line, line, line };
    Wish wished;
    wished.id = 9;
    wished.type = u"product"_s;
    wished.typeId = 21;
    wished.product = cake;
    clicks->productClick(anchor, cake, box, QVariant::fromValue(wished));
    QQuickItem *text = nullptr;
    WAIT_FOR((text = find(u"productGettingText"_s)) != nullptr);
    EXPECT_EQ(text->property("text").toString(), u"3 people are getting this."_s);
    EXPECT_EQ(WishController::instance()->wish().id, 9);
    QObject *view = findObject(u"productQuickView"_s);
    ASSERT_NE(view, nullptr);
    QMetaObject::invokeMethod(view, "close");
    WAIT_FOR(findObject(u"productQuickView"_s) == nullptr);

    // Without a collection, one person: the buyer. The wish stays current.
    clicks->productClick(anchor, cake, Collection {});
    WAIT_FOR((text = find(u"productGettingText"_s)) != nullptr);
    EXPECT_EQ(text->property("text").toString(), u"1 person is getting this."_s);
    EXPECT_EQ(WishController::instance()->wish().id, 9) << "a tap without a wish keeps the current one";
    ASSERT_TRUE(ProductController::instance()->collection().has_value())
        << "a tap without a collection keeps the current one";
    EXPECT_EQ(ProductController::instance()->collection()->id, box.id);
    QMetaObject::invokeMethod(findObject(u"productQuickView"_s), "close");
    WAIT_FOR(findObject(u"productQuickView"_s) == nullptr);

    Product bread;
    bread.id = 22;
    bread.title = u"Bread"_s;
    Wish other = wished;
    other.id = 10;
    other.typeId = 22;
    other.product = bread;
    clicks->wishClick(other);
    WAIT_EQ(router()->location(), u"/wishes/10"_s);
    EXPECT_EQ(WishController::instance()->wish().id, 10);
    EXPECT_EQ(ProductController::instance()->product().id, 22);

    router()->to(u"/collections"_s);
    WAIT_FOR((anchor = find(u"collectionsPage"_s)) != nullptr);
    Shop shop;
    shop.id = 5;
    shop.title = u"Cakes of Akwa"_s;
    clicks->shopClick(anchor, shop, false);
    QObject *sheet = nullptr;
    WAIT_FOR((sheet = findObject(u"shopQuickView"_s)) != nullptr && sheet->property("opened").toBool());
    EXPECT_EQ(sheet->property("title").toString(), u"Cakes of Akwa"_s);
    EXPECT_EQ(ShopController::instance()->currentShop().id, 5);
    QMetaObject::invokeMethod(sheet, "viewClicked");
    WAIT_EQ(router()->location(), u"/shops/5"_s);
    QMetaObject::invokeMethod(sheet, "close");

    router()->to(u"/collections"_s);
    WAIT_FOR((anchor = find(u"collectionsPage"_s)) != nullptr);
    const User ama(30, u"Ama"_s);
    clicks->userClick(anchor, ama, false);
    WAIT_FOR((sheet = findObject(u"userQuickView"_s)) != nullptr && sheet->property("opened").toBool());
    EXPECT_EQ(sheet->property("title").toString(), u"Ama"_s);
    QMetaObject::invokeMethod(sheet, "viewClicked");
    WAIT_EQ(router()->location(), u"/profile/30"_s);
    QMetaObject::invokeMethod(sheet, "close");
    WAIT_FOR(findObject(u"userQuickView"_s) == nullptr);

    router()->to(u"/collections"_s);
    WAIT_FOR((anchor = find(u"collectionsPage"_s)) != nullptr);
    clicks->userClick(anchor, ama, true);
    WAIT_FOR(
        (sheet = findObject(u"userCollectionsDialog"_s)) != nullptr && sheet->property("opened").toBool());
    EXPECT_EQ(sheet->property("user").value<User>().id, 30);
}

// The record tiles tap through those functions: a person's head opens their
// wish lists and their shared card their details sheet, each keeping the
// person in the user cache; a wish's product tile makes the wish and its
// product current as it opens the wish's page.
TEST_F(CollectionPagesTest, RecordTilesOpenThroughTheQuickViews)
{
    router()->to(u"/collections"_s);
    WAIT_FOR(find(u"collectionsPage"_s) != nullptr);
    const User kofi(31, u"Kofi"_s);
    const auto made = [this](const char *type, const QVariantMap &properties) {
        QQmlComponent component(startUp->engine());
        component.setData(
            QByteArray("import Quorvel.Widgets\nimport Quorvel.Products\n") + type + " {}", QUrl());
        std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
        if (!object)
            ADD_FAILURE() << component.errorString().toStdString();
        else if (auto *item = qobject_cast<QQuickItem *>(object.get())) {
            item->setParentItem(window->contentItem());
            item->setZ(1000);
        }
        return object;
    };
    {
        const auto head = made("UserHead", { { u"user"_s, QVariant::fromValue(kofi) } });
        ASSERT_TRUE(head);
        QQuickItem *area = head->findChild<QQuickItem *>(u"userHeadArea"_s);
        ASSERT_NE(area, nullptr);
        settle();
        QTest::mouseClick(window, Qt::LeftButton, {}, area->mapToScene(QPointF(20, 20)).toPoint());
        QObject *dialog = nullptr;
        WAIT_FOR((dialog = findObject(u"userCollectionsDialog"_s)) != nullptr
            && dialog->property("opened").toBool());
        EXPECT_EQ(dialog->property("user").value<User>().id, 31);
        QMetaObject::invokeMethod(dialog, "close");
        WAIT_FOR(findObject(u"userCollectionsDialog"_s) == nullptr);
    }
    EXPECT_EQ(router()->location(), u"/collections"_s);
    {
        const auto card = made("ContactCard", { { u"user"_s, QVariant::fromValue(kofi) } });
        ASSERT_TRUE(card);
        QMetaObject::invokeMethod(card.get(), "clicked");
        QObject *sheet = nullptr;
        WAIT_FOR((sheet = findObject(u"userQuickView"_s)) != nullptr && sheet->property("opened").toBool());
        EXPECT_EQ(sheet->property("title").toString(), u"Kofi"_s);
        QMetaObject::invokeMethod(sheet, "close");
        WAIT_FOR(findObject(u"userQuickView"_s) == nullptr);
    }
    EXPECT_EQ(router()->location(), u"/collections"_s);

    Product bread;
    bread.id = 22;
    bread.title = u"Bread"_s;
    Wish wished;
    wished.id = 12;
    wished.type = u"product"_s;
    wished.typeId = 22;
    wished.product = bread;
    const auto tile = made("ProductTile",
        { { u"product"_s, QVariant::fromValue(bread) }, { u"wish"_s, QVariant::fromValue(wished) },
            { u"hasWish"_s, true } });
    ASSERT_TRUE(tile);
    QMetaObject::invokeMethod(tile.get(), "view");
    EXPECT_EQ(WishController::instance()->wish().id, 12);
    EXPECT_EQ(ProductController::instance()->product().id, 22);
    WAIT_EQ(router()->location(), u"/wishes/12"_s);
}
