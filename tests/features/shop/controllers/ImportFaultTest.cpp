// The import of a shop with records of every kind it sends waiting on this
// machine, each sent through its own controller to a record service that
// knows a record by its client key, while the connection or the program
// fails at one point (a table of them); then the import runs again, whole.
// After it, every waiting record is on the service once with the values it
// was last given here, the store holds the service's rows and nothing stale,
// and nothing waits any more.

#include "ImportWorld.h"
#include "controllers/data/ImportOutbox.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/LocalKey.h"
#include "database/objectbox/ObjectBox.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/delivery/Customer.h"
#include "models/procurement/Expense.h"
#include "models/procurement/Purchase.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Order.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/stocks/Stock.h"
#include "services/ApiTestSupport.h"
#include "support/RecordService.h"
#include "support/TestChild.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <type_traits>

#include <signal.h>

using namespace Qt::StringLiterals;

namespace importfault {

constexpr qint64 kShop = 3;
constexpr qint64 kListingIds = ImportWorld::kListingIds;
// The lines of the waiting purchase once one was taken out offline, sorted,
// and the one taken out.
const QStringList kPurchaseLines { u"Rice"_s, u"Salt"_s };
const QString kRemovedLine = u"Oil"_s;
// The product and the collection the shop had listed before going offline.
constexpr qint64 kShoe = 81;
constexpr qint64 kGiftBox = 70;

using World = ImportWorld;

const QStringList kContainers { u"language"_s, u"user"_s, u"account"_s, u"orders"_s, u"outbox"_s };

// Where a case makes the program stop: after the import's n-th send has
// come back, once its n-th pull step is done, or once the service stored
// the n-th send, before it answers (the program killed from outside).
enum class Boundary { Send, Step, Stored };

// An import of the shop in a process of its own over the store and outbox
// in args[0], against the service at args[1], that kills itself (SIGKILL)
// at the boundary args[2] ("send" or "step") number args[3].
QUORVEL_TEST_CHILD(import_fault)
{
    const QDir dir(args.value(0));
    KvStore kv(dir.filePath(u"kv"_s));
    if (!kv.openAll(kContainers))
        return 2;
    const ChildEnvironment environment(kv, QUrl(args.value(1)));
    Navigation::install({});
    const std::shared_ptr<objectbox::ObjectBox> objects
        = QCoro::waitFor(objectbox::ObjectBox::create(dir.filePath(u"quorvel.db"_s)));
    World world(objects, kv.container(u"orders"_s), kv.container(u"outbox"_s));
    const Boundary at = args.value(2) == u"send" ? Boundary::Send
        : args.value(2) == u"step"               ? Boundary::Step
                                                 : Boundary::Stored;
    const int n = args.value(3).toInt();
    int sends = 0;
    bool sending = false;
    DataImport *importer = world.importer.get();
    QObject::connect(importer, &DataImport::changed, importer, [&] {
        const bool now = !importer->saving().isEmpty();
        if (sending && !now && at == Boundary::Send && ++sends == n)
            ::raise(SIGKILL);
        sending = now;
    });
    QObject::connect(
        importer->rowModel(), &QAbstractItemModel::dataChanged, importer, [&](const QModelIndex &index) {
            if (at == Boundary::Step && index.row() == n && importer->steps().at(n).done)
                ::raise(SIGKILL);
        });
    QEventLoop loop;
    QObject::connect(importer, &DataImport::finished, &loop, &QEventLoop::quit);
    importer->open(int(kShop));
    loop.exec();
    return 0;
}

// One injection point.
struct Fault
{
    enum Kind { CutBeforeSend, CutAfterStore, FailPage, Kill } kind;
    int n; // the send (1 = first) or the step
    Boundary boundary = Boundary::Send;
};

std::string nameOf(const Fault &f)
{
    switch (f.kind) {
    case Fault::CutBeforeSend:
        return "cutBeforeSend" + std::to_string(f.n);
    case Fault::CutAfterStore:
        return "cutAfterStoringSend" + std::to_string(f.n);
    case Fault::FailPage:
        return "error500OnStep" + std::to_string(f.n);
    case Fault::Kill:
        return (f.boundary == Boundary::Send          ? "killAfterSend"
                       : f.boundary == Boundary::Step ? "killAfterStep"
                                                      : "killOnceStoredBeforeTheAnswer")
            + std::to_string(f.n);
    }
    return {};
}

// The sends a whole run makes: two orders, a purchase with a line taken
// out, an expense, a new and an edited customer, an edited branch, an
// edited promotion, an edited stock, and a new and an edited product and
// collection.
constexpr int kSends = 13;

class ImportFaultTest : public ApiTest, public ::testing::WithParamInterface<Fault>
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        Navigation::install({});
        kvDir = dir().filePath(u"world"_s);
        QDir().mkpath(kvDir);
        objects = QCoro::waitFor(objectbox::ObjectBox::create(QDir(kvDir).filePath(u"quorvel.db"_s)));
        serve();
        keepWaitingRecords();
        // Closed, so that a case's child process is the only one to open them.
        world.reset();
        worldKv.reset();
    }
    void TearDown() override
    {
        world.reset();
        worldKv.reset();
        ApiTest::TearDown();
    }

    // The service: a record service per kind sent, holding what the shop
    // had on it before going offline; every other list empty.
    void serve()
    {
        server.on("GET", u"/api/v1/shops/3"_s,
            FakeReply::json(R"({"id":3,"title":"Boutique","currency_code":"XAF"})"));
        // Every other step's list answers one empty page.
        const QStringList served { u"/orders"_s, u"/purchases"_s, u"/expenses"_s, u"/customers"_s,
            u"/warehouses"_s, u"/promotions"_s, u"/shop/stocks"_s, u"/v1/sells"_s };
        for (const QString &path : importStepPaths(DataImport({})).mid(1))
            if (!served.contains(path))
                server.on("GET", u"/api"_s + path,
                    FakeReply::json(path == u"/categories"
                            ? R"({"data":[],"per_page":50,"current_page":1,"to":null,"total":0})"
                            : R"({"data":[]})"));
        orders = std::make_unique<RecordService>(server, u"/api/orders"_s, u"reference"_s);
        purchases = std::make_unique<RecordService>(server, u"/api/purchases"_s, u"reference"_s);
        expenses = std::make_unique<RecordService>(server, u"/api/expenses"_s, u"reference_number"_s);
        customers = std::make_unique<RecordService>(server, u"/api/customers"_s, u"uid"_s);
        branches = std::make_unique<RecordService>(server, u"/api/warehouses"_s, u"uid"_s);
        promotions = std::make_unique<RecordService>(server, u"/api/promotions"_s, u"uid"_s);
        stocks = std::make_unique<RecordService>(
            server, u"/api/shop/stocks"_s, u"id"_s, 100, u"/api/shop/stocks/update"_s);
        // A product or a collection posted with its shop is stored with the
        // shop's listing of it, which is what the post answers and the
        // listings list.
        listings = std::make_unique<RecordService>(
            server, u"/api/v1/sells"_s, u"uid"_s, 300, u"/api/v3/products"_s);
        listings->alsoTakes(
            server, u"/api/v1/collections"_s, QJsonObject { { u"listed_as"_s, u"collection"_s } });
        listings->shows = &ImportWorld::listingOf;
        // A product and a collection of the shop's, listed.
        listings->hold(QJsonObject {
            { u"id"_s, kShoe }, { u"title"_s, u"Shoe"_s }, { u"shop_id"_s, kShop }, { u"price"_s, 1000 } });
        listings->hold(QJsonObject { { u"id"_s, kGiftBox }, { u"title"_s, u"Gift box"_s },
            { u"shop_id"_s, kShop }, { u"price"_s, 2500 }, { u"listed_as"_s, u"collection"_s } });
        customers->hold(QJsonObject { { u"id"_s, 40 }, { u"name"_s, u"Ama"_s }, { u"shop_id"_s, kShop } });
        branches->hold(QJsonObject { { u"id"_s, 50 }, { u"name"_s, u"Akwa"_s }, { u"shop_id"_s, kShop } });
        promotions->hold(
            QJsonObject { { u"id"_s, 60 }, { u"name"_s, u"Two for one"_s }, { u"shop_id"_s, kShop } });
        stocks->hold(QJsonObject { { u"id"_s, 2000 }, { u"shop_id"_s, kShop }, { u"amount"_s, 5 },
            { u"created_at"_s, u"2024-03-05T09:07:02.000Z"_s } });
    }
    std::vector<RecordService *> services() const
    {
        return { orders.get(), purchases.get(), expenses.get(), customers.get(), branches.get(),
            promotions.get(), stocks.get(), listings.get() };
    }

    // What the shop did offline: new orders with lines, a purchase, an
    // expense and a customer, kept as their saves keep them; and, through
    // their controllers while no post gets through, changes to a customer,
    // a branch, a promotion and a stock the server knows.
    void keepWaitingRecords()
    {
        for (const QString &reference : { u"O1"_s, u"O2"_s }) {
            Order order;
            order.reference = reference;
            order.shopId = kShop;
            OrderProduct tea;
            tea.productName = u"Tea"_s;
            tea.quantity = 2;
            tea.price = 2100;
            tea.totalPrice = 4200;
            OrderProduct sugar;
            sugar.productName = u"Sugar"_s;
            sugar.quantity = 1;
            sugar.price = 800;
            sugar.totalPrice = 800;
            order.products = QList<OrderProduct> { tea, sugar };
            order.total = 5000;
            order.toObjectBox(*objects->store);
        }
        Purchase purchase;
        purchase.reference = u"P1"_s;
        purchase.shopId = kShop;
        QList<PurchaseProduct> lines;
        for (const QString &name : kPurchaseLines) {
            PurchaseProduct line(2, 600, 300);
            line.productName = name;
            lines.append(line);
        }
        lines.insert(1, PurchaseProduct(1, 1500, 1500));
        lines[1].productName = kRemovedLine;
        purchase.products = lines;
        purchase.calculateTotal();
        purchase.toObjectBox(*objects->store);
        Expense expense;
        expense.reference_number = u"E1"_s;
        expense.shopId = kShop;
        expense.amount = 900;
        expense.date = Json(u"2024-03-05T09:07:02.000Z"_s);
        expense.toObjectBox(*objects->store);
        Customer fresh;
        fresh.name = u"Awa"_s;
        fresh.shopId = kShop;
        fresh.localKey = objectbox::newLocalKey();
        fresh.toObjectBox(*objects->store);
        newCustomerKey = fresh.localKey;

        // The server's copies, as an earlier import left them.
        Customer known;
        known.id = 40;
        known.name = u"Ama"_s;
        known.shopId = kShop;
        known.toObjectBox(*objects->store);
        Warehouse branch;
        branch.id = 50;
        branch.name = u"Akwa"_s;
        branch.shopId = kShop;
        branch.toObjectBox(*objects->store);
        Promotion promotion;
        promotion.id = 60;
        promotion.name = u"Two for one"_s;
        promotion.shopId = kShop;
        promotion.toObjectBox(*objects->store);
        Stock stock;
        stock.id = 2000;
        stock.shopId = kShop;
        stock.amount = 5;
        stock.toObjectBox(*objects->store);
        // The shop's listed product and collection.
        const auto list = [&](auto offered, qint64 id, const QString &type) {
            offered.id = id;
            offered.shopId = kShop;
            Sell listing;
            listing.id = id + kListingIds;
            listing.type = type;
            listing.typeId = id;
            listing.shopId = kShop;
            listing.price = offered.price;
            if constexpr (std::is_same_v<decltype(offered), Product>)
                listing.product = offered;
            else
                listing.collection = offered;
            listing.toObjectBox(*objects->store);
        };
        Product shoe;
        shoe.title = u"Shoe"_s;
        shoe.price = 1000;
        list(shoe, kShoe, u"product"_s);
        Collection giftBox;
        giftBox.title = u"Gift box"_s;
        giftBox.price = 2500;
        list(giftBox, kGiftBox, u"collection"_s);

        openWorld();
        // The shop's listings, as its pages have them.
        QCoro::waitFor(world->data->loadSells(kShop));
        for (RecordService *service : services())
            service->acceptBeforeCut = 0;
        known.name = u"Ama (changed here)"_s;
        world->customers->list().setCurrent(known);
        world->customers->save(true);
        WAIT_EQ(objects->customerBox.query(objectbox::Customer_::uid.equals(u"40"_s)).findFirst()->name,
            known.name);
        world->branches->setWarehouse(branch);
        world->branches->setName(u"Akwa (changed here)"_s);
        QCoro::waitFor(world->branches->save());
        world->promotions->setPromotion(promotion);
        world->promotions->setText(u"name"_s, u"en"_s, u"Two for one (changed here)"_s);
        QCoro::waitFor(world->promotions->saveNow());
        // The purchase's second line taken out, as its form does, and saved.
        world->purchases->list().setCurrent(
            Purchase::fromObjectBox(*objects->store, *objects->getPurchase(u"P1"_s)));
        ASSERT_EQ(world->purchases->lineAt(world->purchases->list().current(), 1).productName, kRemovedLine);
        world->purchases->removeLine(1);
        world->purchases->save();
        WAIT_EQ(lineNames(u"P1"_s), kPurchaseLines);
        WAIT_FOR(!world->purchases->busy());
        stock.amount = 9;
        QCoro::waitFor(world->stocks->saveOld(stock));
        ASSERT_EQ(objects->stockBox.query(objectbox::Stock_::uid.equals(u"2000"_s)).findFirst()->unsaved, 1);
        // A new product of the shop, saved, then renamed and saved again.
        world->products->startNewProduct();
        productUid = world->products->product().uid.value_or(QString());
        world->products->editTitle(u"Soap"_s);
        world->products->editPrices(1500, 1000, 500, 0, u"amount"_s, u"amount"_s);
        EXPECT_FALSE(QCoro::waitFor(world->products->save()));
        world->products->editTitle(u"Soap (changed here)"_s);
        EXPECT_FALSE(QCoro::waitFor(world->products->save()));
        // The listed product renamed.
        world->products->setProduct(Product::fromObjectBox(*objects->store,
            *objects->productBox.query(objectbox::Product_::uid.equals(QString::number(kShoe))).findFirst()));
        world->products->editTitle(u"Shoe (changed here)"_s);
        EXPECT_FALSE(QCoro::waitFor(world->products->save()));
        // A new collection of the shop, saved, then renamed and saved again.
        Collection bundle;
        bundle.uid
            = CollectionController::newCollectionUid(0, kShop, QDateTime::currentMSecsSinceEpoch() * 1000);
        bundle.shopId = kShop;
        bundle.title = u"Gift set"_s;
        bundle.price = 3000;
        world->collections->setCollection(bundle);
        EXPECT_FALSE(QCoro::waitFor(world->collections->save()));
        bundle.title = u"Gift set (changed here)"_s;
        world->collections->setCollection(bundle);
        EXPECT_FALSE(QCoro::waitFor(world->collections->save()));
        collectionUid = *bundle.uid;
        // The listed collection renamed.
        Collection listed = Collection::fromObjectBox(*objects->store,
            *objects->collectionBox.query(objectbox::Collection_::uid.equals(QString::number(kGiftBox)))
                 .findFirst());
        listed.title = u"Gift box (changed here)"_s;
        world->collections->setCollection(listed);
        EXPECT_FALSE(QCoro::waitFor(world->collections->save()));
        const auto listings = objects->sellBox.query(objectbox::Sell_::shopId.equals(kShop)).find();
        ASSERT_EQ(listings.size(), 4u);
        for (const objectbox::Sell &listing : listings)
            ASSERT_EQ(listing.unsaved, 1) << listing.uid.toStdString();
        for (RecordService *service : services())
            service->comeBack();
    }

    void openWorld()
    {
        worldKv = std::make_unique<KvStore>(QDir(kvDir).filePath(u"kv"_s));
        ASSERT_TRUE(worldKv->openAll(kContainers));
        world = std::make_unique<World>(
            objects, worldKv->container(u"orders"_s), worldKv->container(u"outbox"_s));
    }
    void runImport()
    {
        world->importer->open(int(kShop));
        // A whole run of every kind, on a loaded machine, may take longer
        // than one wait's usual bound: the bound is the child's.
        ASSERT_TRUE(waits::until([&] { return !world->importer->busy(); }, 60000))
            << "the import never ended";
    }

    // The first run, failing where the case says.
    void runWithFault(const Fault &fault)
    {
        // The posts seen, by kind and key, in the order they came: a post
        // repeated on a fresh connection is the same send.
        auto seen = std::make_shared<QStringList>();
        const auto nth = [seen](RecordService *service, const QString &key) {
            const QString id = QString::number(quintptr(service)) + u'/' + key;
            if (!seen->contains(id))
                seen->append(id);
            return int(seen->indexOf(id)) + 1;
        };
        QProcess child;
        for (RecordService *service : services()) {
            if (fault.kind == Fault::CutBeforeSend)
                service->cutBefore = [=](const QString &key) { return nth(service, key) == fault.n; };
            if (fault.kind == Fault::CutAfterStore)
                service->onStored = [=](const QString &key) { return nth(service, key) == fault.n; };
            if (fault.kind == Fault::Kill && fault.boundary == Boundary::Stored)
                service->onStored = [=, &child](const QString &key) {
                    if (nth(service, key) != fault.n)
                        return false;
                    ::kill(pid_t(child.processId()), SIGKILL);
                    return true;
                };
        }
        if (fault.kind == Fault::FailPage)
            failStep(fault.n);
        if (fault.kind == Fault::Kill) {
            const QString boundary = fault.boundary == Boundary::Send ? u"send"_s
                : fault.boundary == Boundary::Step                    ? u"step"_s
                                                                      : u"stored"_s;
            startTestChild(child, u"import_fault"_s,
                { kvDir, server.url(u"/api"_s).toString(), boundary, QString::number(fault.n) });
            ASSERT_TRUE(child.waitForStarted());
            ASSERT_TRUE(waits::until([&] { return child.state() == QProcess::NotRunning; }, 60000))
                << child.readAllStandardError().toStdString();
            ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().toStdString();
            openWorld();
            return;
        }
        openWorld();
        runImport();
        if (fault.kind == Fault::CutBeforeSend || fault.kind == Fault::CutAfterStore) {
            EXPECT_GE(seen->size(), fault.n) << "the fault was never met";
        }
    }

    // Step `step`'s first page answers 500.
    void failStep(int step)
    {
        const QHash<int, RecordService *> served { { DataImport::Customers, customers.get() },
            { DataImport::Stocks, stocks.get() }, { DataImport::Orders, orders.get() },
            { DataImport::Purchases, purchases.get() }, { DataImport::Expenses, expenses.get() },
            { DataImport::Branches, branches.get() }, { DataImport::Promotions, promotions.get() },
            { DataImport::Products, listings.get() } };
        if (RecordService *service = served.value(step)) {
            service->failPage = 1;
            return;
        }
        const QString path = u"/api"_s + DataImport({}).stepPath(step, kShop);
        auto once = std::make_shared<bool>(true);
        const FakeReply empty = FakeReply::json(path.endsWith(u"/categories")
                ? R"({"data":[],"per_page":50,"current_page":1,"to":null,"total":0})"
                : path.endsWith(u"/shops/3") ? R"({"id":3,"title":"Boutique","currency_code":"XAF"})"
                                             : R"({"data":[]})");
        server.handle("GET", path, [once, empty](const FakeRequest &) {
            return std::exchange(*once, false) ? FakeReply::error(500, u"Server Error"_s) : empty;
        });
    }

    // The names of the lines the store keeps under a purchase, sorted.
    QStringList lineNames(const QString &reference) const
    {
        QStringList names;
        for (const objectbox::PurchaseProduct &line : objects->getPurchaseProducts(reference))
            names << line.productName;
        names.sort();
        return names;
    }

    std::vector<objectbox::SaleOrder> shopOrders() const
    {
        return objects->orderBox.query(objectbox::SaleOrder_::shopId.equals(kShop)).find();
    }

    QString kvDir;
    std::shared_ptr<objectbox::ObjectBox> objects;
    std::unique_ptr<KvStore> worldKv;
    std::unique_ptr<World> world;
    QString newCustomerKey;
    QString productUid;
    QString collectionUid;
    std::unique_ptr<RecordService> orders;
    std::unique_ptr<RecordService> purchases;
    std::unique_ptr<RecordService> expenses;
    std::unique_ptr<RecordService> customers;
    std::unique_ptr<RecordService> branches;
    std::unique_ptr<RecordService> promotions;
    std::unique_ptr<RecordService> stocks;
    std::unique_ptr<RecordService> listings;
};

TEST_P(ImportFaultTest, EveryWaitingRecordEndsOnTheServerOnceWithItsLastValuesAndNothingStale)
{
    runWithFault(GetParam());
    if (HasFatalFailure())
        return;
    for (RecordService *service : services())
        service->comeBack();
    for (RecordService *service : services()) {
        service->onStored = {};
        service->failPage = 0;
    }
    runImport();
    if (HasFatalFailure())
        return;

    // On the service: each record once, with its last values, none posted
    // again after the service answered it; a program killed between an
    // answer and noting it may post that record once more, under the same
    // client key, and the service still holds it once.
    const bool killed = GetParam().kind == Fault::Kill;
    const auto once = [killed](const RecordService &service, const QString &key, int stored) {
        EXPECT_EQ(service.stored(), stored) << key.toStdString();
        EXPECT_TRUE(service.holds(key)) << key.toStdString();
        EXPECT_LE(service.postsAfterAnswer(key), killed ? 1 : 0) << key.toStdString();
    };
    once(*orders, u"O1"_s, 2);
    once(*orders, u"O2"_s, 2);
    once(*purchases, u"P1"_s, 1);
    once(*expenses, u"E1"_s, 1);
    once(*customers, newCustomerKey, 2);
    once(*customers, u"40"_s, 2);
    once(*branches, u"50"_s, 1);
    once(*promotions, u"60"_s, 1);
    once(*stocks, u"2000"_s, 1);
    const QString shoeKey = QString::number(kShoe);
    const QString giftBoxKey = QString::number(kGiftBox);
    for (const QString &key : { productUid, shoeKey, collectionUid, giftBoxKey })
        once(*listings, key, 4);
    EXPECT_EQ(listings->record(productUid).value(u"title"_s).toString(), u"Soap (changed here)"_s);
    EXPECT_EQ(listings->record(shoeKey).value(u"title"_s).toString(), u"Shoe (changed here)"_s);
    EXPECT_EQ(listings->record(collectionUid).value(u"title"_s).toString(), u"Gift set (changed here)"_s);
    EXPECT_EQ(listings->record(giftBoxKey).value(u"title"_s).toString(), u"Gift box (changed here)"_s);
    EXPECT_EQ(orders->record(u"O1"_s).value(u"total"_s).toVariant().toDouble(), 5000);
    QStringList sentLines;
    for (const QJsonValue &line : purchases->record(u"P1"_s).value(u"products"_s).toArray())
        sentLines << line.toObject().value(u"product_name"_s).toString();
    sentLines.sort();
    EXPECT_EQ(sentLines, kPurchaseLines);
    EXPECT_EQ(customers->record(u"40"_s).value(u"name"_s).toString(), u"Ama (changed here)"_s);
    EXPECT_EQ(customers->record(newCustomerKey).value(u"name"_s).toString(), u"Awa"_s);
    EXPECT_EQ(branches->record(u"50"_s).value(u"name"_s).toString(), u"Akwa (changed here)"_s);
    EXPECT_TRUE(
        promotions->record(u"60"_s).value(u"name"_s).toString().contains(u"Two for one (changed here)"));
    EXPECT_EQ(stocks->record(u"2000"_s).value(u"amount"_s).toDouble(), 9);

    // In the store: the service's rows under its ids, nothing kept under a
    // key of its own, the changes made here still there.
    const std::vector<objectbox::SaleOrder> stored = shopOrders();
    ASSERT_EQ(stored.size(), 2u);
    for (const objectbox::SaleOrder &row : stored)
        EXPECT_EQ(row.uid, orders->record(row.reference).value(u"id"_s).toInteger())
            << row.reference.toStdString();
    const auto purchase = objects->getPurchase(u"P1"_s);
    ASSERT_TRUE(purchase.has_value());
    EXPECT_EQ(purchase->uid.value_or(0), purchases->record(u"P1"_s).value(u"id"_s).toInteger());
    EXPECT_EQ(objects->purchaseBox.query(objectbox::Purchase_::shopId.equals(kShop)).count(), 1u);
    EXPECT_EQ(lineNames(u"P1"_s), kPurchaseLines);
    const auto expensesKept = objects->expenseBox.query(objectbox::Expense_::shopId.equals(kShop)).find();
    ASSERT_EQ(expensesKept.size(), 1u);
    EXPECT_EQ(expensesKept.front().uid.value_or(0), expenses->record(u"E1"_s).value(u"id"_s).toInteger());
    QStringList customerKeys;
    for (const objectbox::Customer &row :
        objects->customerBox.query(objectbox::Customer_::shopId.equals(kShop)).find())
        customerKeys << row.uid;
    customerKeys.sort();
    QStringList expectedCustomers { u"40"_s,
        QString::number(customers->record(newCustomerKey).value(u"id"_s).toInteger()) };
    expectedCustomers.sort();
    EXPECT_EQ(customerKeys, expectedCustomers);
    const auto known = objects->customerBox.query(objectbox::Customer_::uid.equals(u"40"_s)).findFirst();
    ASSERT_TRUE(known.has_value());
    EXPECT_EQ(known->name, u"Ama (changed here)"_s);
    const auto branchesKept = objects->warehouseBox.query(objectbox::Warehouse_::shopId.equals(kShop)).find();
    ASSERT_EQ(branchesKept.size(), 1u);
    EXPECT_EQ(branchesKept.front().name, u"Akwa (changed here)"_s);
    const auto promotionsKept
        = objects->promotionBox.query(objectbox::Promotion_::shopId.equals(kShop)).find();
    ASSERT_EQ(promotionsKept.size(), 1u);
    EXPECT_TRUE(promotionsKept.front().name.contains(u"Two for one (changed here)"));
    const auto stocksKept = objects->stockBox.query(objectbox::Stock_::shopId.equals(kShop)).find();
    ASSERT_EQ(stocksKept.size(), 1u);
    EXPECT_EQ(stocksKept.front().amount, 9);
    EXPECT_EQ(stocksKept.front().unsaved, 0);
    // Each listing, product and collection once, the service's, under its
    // id: none left under the key it was kept under here.
    const auto idOn = [this](const QString &key) { return listings->record(key).value(u"id"_s).toInteger(); };
    QStringList listingKeys;
    for (const objectbox::Sell &row : objects->sellBox.query(objectbox::Sell_::shopId.equals(kShop)).find()) {
        listingKeys << row.uid;
        EXPECT_EQ(row.unsaved, 0) << row.uid.toStdString();
    }
    listingKeys.sort();
    QStringList expectedListings;
    for (const QString &key : { productUid, shoeKey, collectionUid, giftBoxKey })
        expectedListings << QString::number(idOn(key) + kListingIds);
    expectedListings.sort();
    EXPECT_EQ(listingKeys, expectedListings);
    QHash<QString, QString> productsKept;
    for (const objectbox::Product &row :
        objects->productBox.query(objectbox::Product_::shopId.equals(kShop)).find())
        productsKept.insert(row.uid, row.title);
    EXPECT_EQ(productsKept,
        (QHash<QString, QString> { { QString::number(idOn(productUid)), u"Soap (changed here)"_s },
            { shoeKey, u"Shoe (changed here)"_s } }));
    QHash<QString, QString> collectionsKept;
    for (const objectbox::Collection &row : objects->collectionBox.getAll())
        if (row.shopId == kShop)
            collectionsKept.insert(row.uid, row.title);
    EXPECT_EQ(collectionsKept,
        (QHash<QString, QString> { { QString::number(idOn(collectionUid)), u"Gift set (changed here)"_s },
            { giftBoxKey, u"Gift box (changed here)"_s } }));

    // Nothing waits: a further run sends nothing.
    ImportOutbox outbox(worldKv->container(u"outbox"_s));
    for (const char16_t *kind :
        { outboxkind::orders, outboxkind::purchases, outboxkind::expenses, outboxkind::customers,
            outboxkind::warehouses, outboxkind::promotions, outboxkind::stocks, outboxkind::sells })
        EXPECT_EQ(outbox.keys(QString::fromUtf16(kind)), QStringList {})
            << QString::fromUtf16(kind).toStdString();
    const auto posts = [this] {
        int sum = 0;
        for (RecordService *service : services())
            sum += service->posts();
        return sum;
    };
    const int before = posts();
    runImport();
    EXPECT_EQ(posts(), before);
}

std::vector<Fault> faults()
{
    std::vector<Fault> out;
    for (int n = 1; n <= kSends; ++n)
        out.push_back({ Fault::CutBeforeSend, n });
    for (int n = 1; n <= kSends; ++n)
        out.push_back({ Fault::CutAfterStore, n });
    for (int step = 0; step < DataImport::StepCount; ++step)
        out.push_back({ Fault::FailPage, step });
    for (int n = 1; n <= kSends; ++n)
        out.push_back({ Fault::Kill, n, Boundary::Send });
    for (int step = 0; step < DataImport::StepCount; ++step)
        out.push_back({ Fault::Kill, step, Boundary::Step });
    for (int n = 1; n <= kSends; ++n)
        out.push_back({ Fault::Kill, n, Boundary::Stored });
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryInjectionPoint, ImportFaultTest, ::testing::ValuesIn(faults()),
    [](const ::testing::TestParamInfo<Fault> &info) { return nameOf(info.param); });

} // namespace importfault
