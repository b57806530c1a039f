// The collection pages through the running program: the start-up, the
// router, the real controllers and the window, against the fake server.

#include "app/StartUp.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/CollectionController.h"
#include "controllers/DataController.h"
#include "controllers/ProductController.h"
#include "core/messages/MessageService.h"
#include "models/Sell.h"
#include "models/Shop.h"
#include "models/Token.h"
#include "models/User.h"
#include "support/FakeServer.h"
#include "support/ProgramOptions.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Router.h"

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the whole program for each test and signs a user in by hand, so the tests can mix taps on
// the window with direct calls to the controllers and compare both with what the server received.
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
        // The controller is borrowed from the running program, so the pointer must not be used
        // once TearDown has reset it.
        collections = startUp->registry().find<CollectionController>();
        ASSERT_NE(collections, nullptr);
        settle();
    }
    void TearDown() override
    {
        // The program was given the temporary folder as its own, so it has to end before the base
        // class clears up.
        startUp.reset();
        TempDir::TearDown();
    }

    QQuickItem *find(const QString &name) const
    {
        // The search starts at the topmost ancestor, so an item placed beside the window's
        // content, and not inside it, would be found too.
        QQuickItem *root = window->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        return findUnder(root, name);
    }
    static QQuickItem *findUnder(QQuickItem *under, const QString &name)
    {
        // Goes depth first in child order and passes over hidden branches. When several shown
        // items share a name, the first one met is returned, and an outer item wins over one
        // nested in it.
        for (QQuickItem *child : under->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = findUnder(child, name))
                return found;
        }
        return nullptr;
    }
    bool tap(const QString &name)
    {
        // Waits up to 5 seconds for the item, then triggers its clicked signal directly. No mouse
        // is involved, so a tap does not show that the button is enabled, uncovered or inside the
        // window.
        if (!QTest::qWaitFor([&] { return find(name) != nullptr; }, 5000))
            return false;
        QMetaObject::invokeMethod(find(name), "clicked");
        settle();
        return true;
    }
    static void settle()
    {
        // Four rounds of at least 15 ms. Each deletes the objects marked for later deletion and
        // then runs the event loop, so a replaced page is gone before the next lookup by name.
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::qWait(15);
        }
    }
    QStringList bars() const
    {
        // Reads the message texts the service holds at this moment, so callers wait on it rather
        // than look once.
        const MessageService *messages = MessageService::instance();
        QStringList out;
        for (int row = 0; row < messages->rowCount(); ++row)
            out << messages->data(messages->index(row), MessageService::MessageRole).toString();
        return out;
    }
    qsizetype count(const QByteArray &method, const QString &path) const
    {
        qsizetype n = 0;
        // Method and path must both match, which keeps a POST and a DELETE to the same path apart.
        for (const FakeRequest &r : server.requests())
            n += r.method == method && r.path == path;
        return n;
    }
    Router *router() const { return startUp->router(); }

    FakeServer server;
    std::unique_ptr<StartUp> startUp;
    QQuickWindow *window = nullptr;
    CollectionController *collections = nullptr;
};

TEST_F(CollectionPagesTest, ANewWishListIsRefusedWithoutTitleThenSavedAndOpenedAtItsId)
{
    // Id 0 in the address opens the page for a collection that does not exist yet.
    router()->to(u"/collections/0"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(u"collectionPage"_s) != nullptr; }, 5000));
    EXPECT_NE(find(u"saveFirstBanner"_s), nullptr);
    EXPECT_EQ(find(u"collectionShare"_s), nullptr) << "nothing to share before the first save";
    ASSERT_TRUE(tap(u"saveCollectionButton"_s));
    WAIT_FOR(bars().contains(u"Please provide a collection title"_s));
    // The missing title is caught before anything is sent. The answer to the save is registered
    // after this check.
    EXPECT_EQ(count("POST", u"/api/v1/collections"_s), 0);

    server.on("POST", u"/api/v1/collections"_s, FakeReply::json(R"({"id":41,"title":"Birthday","user_id":12})"));
    QQuickItem *title = find(u"collectionTitle"_s);
    ASSERT_NE(title, nullptr);
    // The title is changed through the controller, and the field found beforehand must follow it,
    // which shows that the page is bound to the controller's text.
    collections->editTitle(u"Birthday"_s);
    settle();
    EXPECT_EQ(title->property("text").toString(), u"Birthday"_s);
    ASSERT_TRUE(tap(u"saveCollectionButton"_s));
    // The server's id 41 replaces the 0 in the address. The question mark belongs to the location
    // even without any query.
    WAIT_EQ(router()->location(), u"/collections/41?"_s);
    WAIT_FOR(bars().contains(u"Collection saved successfully."_s));
    EXPECT_EQ(collections->collection().id, 41);
    EXPECT_EQ(collections->collections().constFirst().id, 41);
}

TEST_F(CollectionPagesTest, PickerTapsChangeABundleOnTheServerAndARefusalIsUndone)
{
    Shop shop;
    shop.id = 5;
    Collection bundle;
    bundle.id = 7;
    bundle.title = u"Box"_s;
    bundle.shopId = 5;
    bundle.shop = shop;
    // The bundle is put into the controller before its page opens, since this test registers no
    // answer for fetching collection 7.
    collections->addCollection(bundle);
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
    // Checked without a wait on purpose: the product leaves the bundle at once, before the server
    // has answered. Running the event loop first could let the refusal bring it back already.
    EXPECT_FALSE(collections->holdsProduct(21));
    WAIT_EQ(count("DELETE", u"/api/collections/7/21"_s), 1);
    // The 403 reply puts the product back, so the bundle again agrees with what the server holds.
    WAIT_FOR(collections->holdsProduct(21));
    WAIT_FOR(bars().contains(u"Not your collection"_s));
}

TEST_F(CollectionPagesTest, OfflineANewBundleIsKeptAsOneUnsavedListing)
{
    // The request gets no answer at all, which the program treats as a lost connection and not as
    // a refusal.
    server.on("POST", u"/api/v1/collections"_s, FakeReply::noReply());
    router()->to(u"/collections/0?&shopId=5"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(u"collectionPage"_s) != nullptr; }, 5000));
    collections->editTitle(u"Box"_s);
    ASSERT_TRUE(tap(u"saveCollectionButton"_s));
    WAIT_FOR(bars().contains(u"Connection error. Collection saved locally"_s));
    // The second save is the point of the test: it has to reuse the listing kept by the first one.
    ASSERT_TRUE(tap(u"saveCollectionButton"_s));
    // At least two, not exactly two, so that a repeated attempt by the program does not fail the
    // test.
    WAIT_EQ(count("POST", u"/api/v1/collections"_s) >= 2, true);
    const auto &offers = DataController::instance()->sellList().records();
    // Counts the listings still marked unsaved; a second save that added its own would give 2.
    WAIT_EQ(std::count_if(offers.cbegin(), offers.cend(), [](const Sell &s) { return s.unsaved == 1; }), 1);
}

TEST_F(CollectionPagesTest, TheChoiceOfMyCollectionsBecomesTheProductsCollections)
{
    server.on("GET", u"/api/my/collections"_s,
        FakeReply::json(R"({"data":[{"id":3,"title":"Gifts"},{"id":4,"title":"Party"}],"meta":{"to":0,"current_page":1,"per_page":20}})"));
    Product shoe;
    shoe.id = 9;
    shoe.title = u"Shoe"_s;
    // The choice is applied to the controller's current product, so the shoe has to be set before
    // the page is opened.
    ProductController::instance()->setProduct(shoe);

    collections->chooseProductCollections();
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(u"myCollectionsPage"_s) != nullptr; }, 5000));
    WAIT_EQ(collections->myCollections().size(), 2);
    settle();
    // The list was the last thing asked for, and its query limits it to the user's own
    // collections.
    EXPECT_EQ(server.lastRequest().queryValue(u"me"_s), u"true"_s);
    // Both rows carry this name and the lookup returns the first, so the tap picks "Gifts" with id
    // 3.
    ASSERT_TRUE(tap(u"myCollectionRow"_s));
    ASSERT_TRUE(tap(u"selectCollectionsButton"_s));
    const Product &chosen = ProductController::instance()->product();
    // The product starts without any list of collections, so its presence is tested before its
    // size.
    WAIT_FOR(chosen.collections && chosen.collections->size() == 1);
    EXPECT_EQ(ProductController::instance()->product().collections->constFirst().id, 3);
}

} // namespace
