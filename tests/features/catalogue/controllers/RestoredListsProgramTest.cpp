// The lists the controllers keep in their containers, as the running program
// restores them: decoded off the UI thread while the window comes up, so a
// list may change before its stored copy arrives.

#include "app/StartUp.h"
#include "core/json/Json.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/orders/controllers/OrderController.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "support/FakeServer.h"
#include "support/ProgramOptions.h"
#include "support/ShopOwner.h"
#include "support/TempDir.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QQuickStyle>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QByteArray productsJson(std::initializer_list<int> ids)
{
    QByteArray out = "[";
    for (int id : ids) {
        if (out.size() > 1)
            out += ',';
        out += u"{\"id\":%1,\"uid\":\"P-%1\",\"title\":\"Stored %1\",\"price\":\"1500.0\",\"shop_id\":12}"_s
                   .arg(id)
                   .toUtf8();
    }
    return out + ']';
}

QList<qint64> idsOf(const QList<Product> &list)
{
    QList<qint64> out;
    for (const Product &p : list)
        out.append(p.id);
    return out;
}

QList<qint64> storedIds(KvContainer *box, const QString &key)
{
    QList<qint64> out;
    const Json list = Json::parse(box->read(key));
    for (qsizetype i = 0; i < list.size(); ++i)
        out.append(list.at(i).value(u"id").toWhole());
    return out;
}

class RestoredListsProgramTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        QQuickStyle::setStyle(u"Material"_s);
        ASSERT_TRUE(server.isListening());
        // What an earlier run left in the containers.
        KvStore store(path());
        KvContainer *products = store.open(u"products"_s);
        products->write(u"products"_s, productsJson({ 1, 2, 3 }));
        products->write(u"myProducts"_s, productsJson({ 4, 5 }));
        products->write(u"popular_products"_s, productsJson({ 6 }));
        store.open(u"orders"_s)
            ->write(u"groupOrders"_s,
                R"([{"id":71,"reference":"G71","status":1,"shop_id":3,"created_at":"2024-03-05T09:00:00"},)"
                R"({"id":72,"reference":"G72","status":1,"shop_id":3,"created_at":"2024-03-05T09:30:00"}])");
        ASSERT_TRUE(store.flush());
    }

    void TearDown() override
    {
        release();
        releaseLoad();
    }

    // Runs the start-up with its restores held until release().
    void startHeld()
    {
        StartUp::Options options = programOptions(path(), server);
        options.beforeRestore = [held = gate.get_future().share()] { held.wait(); };
        startUp = std::make_unique<StartUp>(options);
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        catalogue = ProductController::instance();
        orders = OrderController::instance();
        ASSERT_NE(catalogue, nullptr);
        ASSERT_NE(orders, nullptr);
        ASSERT_TRUE(catalogue->restoring()) << "the window comes up before the lists are read";
        ASSERT_TRUE(orders->restoring());
    }

    void releaseLoad()
    {
        if (!loadReleased) {
            loadReleased = true;
            loadGate.set_value();
        }
    }

    void release()
    {
        if (!released) {
            released = true;
            gate.set_value();
        }
    }

    FakeServer server;
    std::promise<void> gate;
    bool released = false;
    // Holds the file of "products" from loading.
    std::promise<void> loadGate;
    bool loadReleased = false;
    std::unique_ptr<StartUp> startUp;
    ProductController *catalogue = nullptr;
    OrderController *orders = nullptr;
};

// Nothing changes the lists while they are read: each gets its stored copy,
// and none of them is written back.
TEST_F(RestoredListsProgramTest, theStoredListsAreRestoredWithoutBeingWrittenBack)
{
    ASSERT_NO_FATAL_FAILURE(startHeld());
    EXPECT_TRUE(catalogue->products().isEmpty());
    QSignalSpy productWrites(startUp->store()->container(u"products"_s), &KvContainer::changed);
    QSignalSpy orderWrites(startUp->store()->container(u"orders"_s), &KvContainer::changed);

    release();
    WAIT_FOR(!catalogue->restoring() && !orders->restoring());
    EXPECT_EQ(idsOf(catalogue->products()), (QList<qint64> { 1, 2, 3 }));
    EXPECT_EQ(catalogue->products().constFirst().title, u"Stored 1"_s);
    EXPECT_EQ(idsOf(catalogue->myProducts()), (QList<qint64> { 4, 5 }));
    EXPECT_EQ(idsOf(catalogue->popularProducts()), (QList<qint64> { 6 }));
    EXPECT_EQ(catalogue->productsModel()->rowCount(), 3);
    EXPECT_EQ(catalogue->myProductsModel()->rowCount(), 2);
    EXPECT_EQ(catalogue->popularProductsModel()->rowCount(), 1);
    ASSERT_EQ(orders->groupOrders().size(), 2);
    EXPECT_EQ(orders->groupOrders().at(1).reference, u"G72"_s);
    EXPECT_EQ(productWrites.count(), 0);
    EXPECT_EQ(orderWrites.count(), 0);
}

// A list changed while its stored copy is still being read keeps the change,
// which is saved; the lists nobody changed still get their stored copies.
TEST_F(RestoredListsProgramTest, aListChangedDuringItsRestoreKeepsTheChangeAndSavesIt)
{
    ASSERT_NO_FATAL_FAILURE(startHeld());
    KvContainer *products = startUp->store()->container(u"products"_s);
    KvContainer *orderBox = startUp->store()->container(u"orders"_s);

    Product mine;
    mine.id = 9;
    mine.title = u"Made meanwhile"_s;
    catalogue->addProductToMy(mine);
    Order group;
    group.id = 80;
    group.reference = u"G80"_s;
    orders->setGroupOrders({ group });

    release();
    WAIT_FOR(!catalogue->restoring() && !orders->restoring());
    EXPECT_EQ(idsOf(catalogue->myProducts()), (QList<qint64> { 9 }));
    EXPECT_EQ(catalogue->myProductsModel()->rowCount(), 1);
    EXPECT_EQ(storedIds(products, u"myProducts"_s), (QList<qint64> { 9 }));
    EXPECT_EQ(idsOf(catalogue->products()), (QList<qint64> { 1, 2, 3 }));
    EXPECT_EQ(idsOf(catalogue->popularProducts()), (QList<qint64> { 6 }));
    ASSERT_EQ(orders->groupOrders().size(), 1);
    EXPECT_EQ(orders->groupOrders().constFirst().reference, u"G80"_s);
    WAIT_FOR(orderBox->read(u"groupOrders"_s).contains("G80"));
    EXPECT_FALSE(orderBox->read(u"groupOrders"_s).contains("G71"));

    // The saved change is what the next run restores.
    startUp.reset();
    StartUp again(programOptions(path(), server));
    ASSERT_TRUE(QCoro::waitFor(again.run()));
    WAIT_FOR(!ProductController::instance()->restoring() && !OrderController::instance()->restoring());
    EXPECT_EQ(idsOf(ProductController::instance()->myProducts()), (QList<qint64> { 9 }));
    ASSERT_EQ(OrderController::instance()->groupOrders().size(), 1);
    EXPECT_EQ(OrderController::instance()->groupOrders().constFirst().reference, u"G80"_s);
}

// The window comes up while the big product container is still loading; a
// list changed meanwhile is neither lost nor overwritten by the file, the
// lists nobody changed come from it, and the change is what the next run
// restores.
TEST_F(RestoredListsProgramTest, aListWrittenWhileItsContainerLoadsWinsOverTheFile)
{
    StartUp::Options options = programOptions(path(), server);
    options.beforeContainerLoad = [held = loadGate.get_future().share()](const QString &name) {
        if (name == u"products"_s)
            held.wait();
    };
    startUp = std::make_unique<StartUp>(options);
    ASSERT_TRUE(QCoro::waitFor(startUp->run()));
    KvContainer *products = startUp->store()->container(u"products"_s);
    ASSERT_NE(products, nullptr);
    EXPECT_FALSE(products->isLoaded()) << "start-up waited for the product lists' file";
    catalogue = ProductController::instance();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_TRUE(catalogue->restoring());

    Product mine;
    mine.id = 9;
    mine.title = u"Made meanwhile"_s;
    catalogue->addProductToMy(mine);
    EXPECT_FALSE(products->isLoaded());

    releaseLoad();
    WAIT_FOR(!catalogue->restoring());
    EXPECT_EQ(idsOf(catalogue->myProducts()), (QList<qint64> { 9 }));
    EXPECT_EQ(idsOf(catalogue->products()), (QList<qint64> { 1, 2, 3 }));
    EXPECT_EQ(idsOf(catalogue->popularProducts()), (QList<qint64> { 6 }));
    EXPECT_EQ(catalogue->productsModel()->rowCount(), 3);
    ASSERT_TRUE(startUp->store()->flush());
    EXPECT_EQ(storedIds(products, u"myProducts"_s), (QList<qint64> { 9 }));
    EXPECT_EQ(storedIds(products, u"products"_s), (QList<qint64> { 1, 2, 3 }));

    startUp.reset();
    StartUp again(programOptions(path(), server));
    ASSERT_TRUE(QCoro::waitFor(again.run()));
    WAIT_FOR(!ProductController::instance()->restoring());
    EXPECT_EQ(idsOf(ProductController::instance()->myProducts()), (QList<qint64> { 9 }));
    EXPECT_EQ(idsOf(ProductController::instance()->products()), (QList<qint64> { 1, 2, 3 }));
    EXPECT_EQ(idsOf(ProductController::instance()->popularProducts()), (QList<qint64> { 6 }));
}

// The cached product lists are neither read nor held before the window's
// first frame; once it is up they are read and restored whole.
TEST_F(RestoredListsProgramTest, theProductListsAreReadOnceTheFirstFrameIsUp)
{
    std::atomic<bool> begun = false;
    StartUp::Options options = programOptions(path(), server);
    options.beforeContainerLoad = [&begun](const QString &name) {
        if (name == u"products"_s)
            begun = true;
    };
    startUp = std::make_unique<StartUp>(options);
    std::optional<bool> begunAtTheFrame;
    QObject::connect(startUp.get(), &StartUp::firstFrame, [&] { begunAtTheFrame = bool(begun); });
    ASSERT_TRUE(QCoro::waitFor(startUp->run()));
    WAIT_FOR(begunAtTheFrame.has_value());
    EXPECT_FALSE(*begunAtTheFrame);
    catalogue = ProductController::instance();
    WAIT_FOR(!catalogue->restoring());
    EXPECT_EQ(idsOf(catalogue->products()), (QList<qint64> { 1, 2, 3 }));
    EXPECT_EQ(idsOf(catalogue->myProducts()), (QList<qint64> { 4, 5 }));
    EXPECT_EQ(idsOf(catalogue->popularProducts()), (QList<qint64> { 6 }));
    EXPECT_EQ(catalogue->productsModel()->rowCount(), 3);
}

// A sign-out while the product lists' file is read loses none of them: they
// outlive a session, and the next run restores them as stored.
TEST_F(RestoredListsProgramTest, aSignOutDuringTheProductListsLoadLosesNothing)
{
    std::atomic<bool> begun = false;
    StartUp::Options options = programOptions(path(), server);
    options.beforeContainerLoad = [&begun, held = loadGate.get_future().share()](const QString &name) {
        if (name != u"products"_s)
            return;
        begun = true;
        held.wait();
    };
    startUp = std::make_unique<StartUp>(options);
    ASSERT_TRUE(QCoro::waitFor(startUp->run()));
    Shop shop;
    shop.id = 12;
    shop.title = u"Amina's"_s;
    signInAsShopOwner(shop);
    WAIT_FOR(begun);
    AuthController *auth = AuthController::instance();
    auth->signOut();
    WAIT_FOR(!auth->isLogged());

    releaseLoad();
    catalogue = ProductController::instance();
    WAIT_FOR(!catalogue->restoring());
    EXPECT_EQ(idsOf(catalogue->products()), (QList<qint64> { 1, 2, 3 }));
    EXPECT_EQ(idsOf(catalogue->myProducts()), (QList<qint64> { 4, 5 }));
    EXPECT_EQ(idsOf(catalogue->popularProducts()), (QList<qint64> { 6 }));
    KvContainer *products = startUp->store()->container(u"products"_s);
    ASSERT_TRUE(startUp->store()->flush());
    EXPECT_EQ(storedIds(products, u"myProducts"_s), (QList<qint64> { 4, 5 }));

    startUp.reset();
    StartUp again(programOptions(path(), server));
    ASSERT_TRUE(QCoro::waitFor(again.run()));
    WAIT_FOR(!ProductController::instance()->restoring());
    EXPECT_EQ(idsOf(ProductController::instance()->products()), (QList<qint64> { 1, 2, 3 }));
    EXPECT_EQ(idsOf(ProductController::instance()->myProducts()), (QList<qint64> { 4, 5 }));
}

// A damaged product lists' file, read after the first frame, is set aside:
// the lists start empty, the restore ends, and what the shop adds then is
// saved for the next run.
TEST_F(RestoredListsProgramTest, aDamagedProductListsFileIsSetAsideAndTheListsStartEmpty)
{
    {
        QFile file(filePath(u"products.json"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({"products":[{"id":1,"title":"Stor)");
    }
    startUp = std::make_unique<StartUp>(programOptions(path(), server));
    ASSERT_TRUE(QCoro::waitFor(startUp->run()));
    catalogue = ProductController::instance();
    WAIT_FOR(!catalogue->restoring());
    EXPECT_TRUE(catalogue->products().isEmpty());
    EXPECT_TRUE(catalogue->myProducts().isEmpty());
    EXPECT_EQ(dir().entryList({ u"products.json.corrupt-*"_s }, QDir::Files).size(), 1);

    Product mine;
    mine.id = 9;
    mine.title = u"Made after"_s;
    catalogue->addProductToMy(mine);
    ASSERT_TRUE(startUp->store()->flush());
    startUp.reset();
    StartUp again(programOptions(path(), server));
    ASSERT_TRUE(QCoro::waitFor(again.run()));
    WAIT_FOR(!ProductController::instance()->restoring());
    EXPECT_EQ(idsOf(ProductController::instance()->myProducts()), (QList<qint64> { 9 }));
}

} // namespace
