// The data import without its page: the push through the order controller's
// re-send, the twenty pull steps against the fake server, and the cuts a
// connection can make on the way (through a service that, like a sound one,
// takes a known client key as the same record).

#include "ImportWorld.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/LocalKey.h"
#include "database/objectbox/ObjectBox.h"
#include "features/import/controllers/DataImportSteps.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/delivery/Customer.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/stocks/Stock.h"
#include "services/ApiTestSupport.h"
#include "support/RecordService.h"
#include "support/TestChild.h"
#include "support/Waits.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <signal.h>

using namespace Qt::StringLiterals;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << texts.join(u", ").toStdString();
}
QT_END_NAMESPACE

namespace {

Order localOrder(const QString &reference, qint64 shopId = 3)
{
    Order order;
    order.reference = reference;
    order.shopId = shopId;
    OrderProduct line;
    line.productName = u"Tea"_s;
    line.quantity = 2;
    line.price = 2100;
    line.totalPrice = 4200;
    order.products = QList<OrderProduct> { line };
    order.total = 4200;
    return order;
}

// The order controller and the import of one store, as start-up wires them
// for the import; only orders are sent.
struct OrderImport : ImportWorld
{
    OrderImport(std::shared_ptr<objectbox::ObjectBox> objects, KvContainer *orderBox, KvContainer *outbox)
        : ImportWorld(std::move(objects), orderBox, outbox, { DataImport::Orders })
    {
    }
};

// An import of shop 3 in a process of its own, over the store in args[0]
// and the service at args[1], run to its end (unless it is killed first).
QUORVEL_TEST_CHILD(data_import)
{
    const QDir dir(args.value(0));
    KvStore kv(dir.filePath(u"child"_s));
    if (!kv.openAll({ u"language"_s, u"user"_s, u"account"_s, u"orders"_s, u"outbox"_s }))
        return 2;
    const ChildEnvironment environment(kv, QUrl(args.value(1)));
    Navigation::install({});
    const std::shared_ptr<objectbox::ObjectBox> objects
        = QCoro::waitFor(objectbox::ObjectBox::create(dir.filePath(u"quorvel.db"_s)));
    OrderImport run(objects, kv.container(u"orders"_s), kv.container(u"outbox"_s));
    QEventLoop loop;
    QObject::connect(run.importer.get(), &DataImport::finished, &loop, &QEventLoop::quit);
    run.importer->open(3);
    loop.exec();
    return 0;
}

class DataImportTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_TRUE(store->openAll({ u"orders"_s, u"outbox"_s }));
        objects = QCoro::waitFor(objectbox::ObjectBox::create(dir().filePath(u"quorvel.db"_s)));
        Navigation::install({});
        wired = std::make_unique<OrderImport>(
            objects, store->container(u"orders"_s), store->container(u"outbox"_s));
        data = wired->data.get();
        importer = wired->importer.get();
        importer->open(0); // rows, no run: shop 0 starts nothing
    }
    void TearDown() override
    {
        wired.reset();
        ApiTest::TearDown();
    }

    // Every step's list answers one empty page, unless a test says otherwise.
    void serveEmptyLists(const QStringList &scripted = {})
    {
        server.on("GET", u"/api/v1/shops/3"_s,
            FakeReply::json(R"({"id":3,"title":"Boutique","currency_code":"XAF"})"));
        for (const QString &path : importStepPaths(*importer).mid(1))
            if (!scripted.contains(path))
                server.on("GET", u"/api"_s + path,
                    FakeReply::json(path == u"/categories"
                            ? R"({"data":[],"per_page":50,"current_page":1,"to":null,"total":0})"
                            : R"({"data":[]})"));
    }
    void runImport()
    {
        importer->open(3);
        WAIT_FOR(!importer->busy());
    }
    QStringList pulled() const
    {
        QStringList paths;
        for (const FakeRequest &r : server.requests())
            if (r.method == "GET")
                paths.append(r.path.mid(4));
        return paths;
    }
    FakeRequest lastTo(const QString &path) const
    {
        FakeRequest found;
        for (const FakeRequest &r : server.requests())
            if (r.path == path)
                found = r;
        return found;
    }
    int requestsTo(const QString &path) const { return int(pulled().count(path)); }
    std::optional<objectbox::SaleOrder> stored(const QString &reference) const
    {
        return objects->getOrder(reference);
    }
    std::vector<objectbox::SaleOrder> shopOrders(qint64 shopId) const
    {
        return objects->orderBox.query(objectbox::SaleOrder_::shopId.equals(shopId)).find();
    }
    // A send taken by the server: its copy, under the server's id, in place
    // of the one kept here, as the order controller stores it.
    void storeTaken(Order order, qint64 serverId)
    {
        order.id = serverId;
        order.toObjectBox(*objects->store);
    }
    void putSettled(const QString &reference, qint64 serverId, qint64 shopId = 3)
    {
        Order order = localOrder(reference, shopId);
        order.id = serverId;
        order.toObjectBox(*objects->store);
    }

    std::shared_ptr<objectbox::ObjectBox> objects;
    std::unique_ptr<OrderImport> wired;
    DataController *data = nullptr;
    DataImport *importer = nullptr;
};

// A run asks every step in order, one page after another; a refused step
// ends done with the server's message while the run goes on; the staff come
// with their password hashes, so a local sign-in works after it.
TEST_F(DataImportTest, ARunPullsEveryStepInOrderAndARefusedStepSaysWhy)
{
    serveEmptyLists({ u"/categories"_s, u"/customers"_s, u"/administrators"_s });
    server.on("GET", u"/api/categories"_s, FakeReply::json(R"({"data":[{"id":8,"name":{"en":"Tea"}}],
        "to":1,"current_page":1,"per_page":50,"total":1})"));
    server.on("GET", u"/api/categories"_s,
        FakeReply::json(R"({"data":[],"to":null,"current_page":2,"per_page":50,"total":1})"));
    server.on("GET", u"/api/customers"_s, FakeReply::error(500, u"Customers are resting"_s));
    server.on("GET", u"/api/administrators"_s, FakeReply::json(R"({"data":[
        {"id":12,"shop_id":3,"user_id":5,"username":"ama","password":"pw","user_roles_names":["shop_admin"]}]})"));
    QAbstractItemModelTester tester(
        importer->rowModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    runImport();

    QStringList expected = importStepPaths(*importer);
    expected.insert(4, u"/categories"_s); // its second, empty page
    EXPECT_EQ(pulled(), expected);
    const FakeRequest attributes = lastTo(u"/api/attributes"_s);
    EXPECT_EQ(attributes.queryValue(u"per_page"_s), u"500");
    EXPECT_EQ(attributes.queryValue(u"shop_id"_s), u"3");
    EXPECT_EQ(attributes.queryValue(u"page"_s), u"1");
    EXPECT_EQ(attributes.queryValue(u"my"_s), u"true");
    EXPECT_EQ(server.requests().last().path, u"/api/deliveries");
    EXPECT_EQ(lastTo(u"/api/categories"_s).queryValue(u"page"_s), u"2");

    const QList<ImportModel> &rows = importer->steps();
    ASSERT_EQ(rows.size(), int(DataImport::StepCount));
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(rows.at(i).done) << i;
        EXPECT_FALSE(rows.at(i).loading) << i;
        EXPECT_EQ(rows.at(i).message, i == DataImport::Customers ? u"Customers are resting"_s : QString())
            << i;
    }
    EXPECT_EQ(rows.at(DataImport::Categories).pulled, 1);
    EXPECT_FALSE(importer->running());
    EXPECT_EQ(importer->summary(), u"Sent: 0, refused: 0, pulled: 3"_s);

    const std::optional<Administrator> member = QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"pw"_s));
    ASSERT_TRUE(member.has_value());
    EXPECT_EQ(member->id, 12);
}

// A reply that is no page (no JSON at all, or JSON of another shape) and a
// page whose next page does not move on each end their step with a message,
// write nothing of that reply, and the run goes on with the next step.
TEST_F(DataImportTest, AReplyThatIsNoPageOrDoesNotMoveOnEndsItsStepAndWritesNothingOfIt)
{
    serveEmptyLists({ u"/attributes"_s, u"/features"_s, u"/customers"_s });
    server.on("GET", u"/api/attributes"_s, FakeReply::text("resting"));
    server.on("GET", u"/api/features"_s, FakeReply::json("[1,2]"));
    const QByteArray customer = R"({"id":%1,"shop_id":3,"name":"C%1","phone":"+23760000000%1",
        "created_at":"2024-03-05T09:07:02.000Z","updated_at":"2024-03-05T09:07:02.000Z"})";
    const QByteArray meta = R"("meta":{"current_page":1,"per_page":50,"total":2,"last_page":2,"to":1})";
    server.on("GET", u"/api/customers"_s,
        FakeReply::json("{\"data\":[" + QByteArray(customer).replace("%1", "1") + "]," + meta + "}"));
    server.on("GET", u"/api/customers"_s,
        FakeReply::json("{\"data\":[" + QByteArray(customer).replace("%1", "2") + "]," + meta + "}"));

    runImport();

    const QList<ImportModel> &rows = importer->steps();
    for (const int step :
        { int(DataImport::Attributes), int(DataImport::Features), int(DataImport::Customers) }) {
        EXPECT_TRUE(rows.at(step).done) << step;
        EXPECT_FALSE(rows.at(step).message.trimmed().isEmpty()) << step;
    }
    EXPECT_EQ(rows.at(DataImport::Customers).message, u"An unknown error occurred. Please try again."_s);
    EXPECT_EQ(rows.at(DataImport::Customers).pulled, 1);
    EXPECT_EQ(requestsTo(u"/customers"_s), 2);
    EXPECT_EQ(objects->customerBox.count(), 1u);
    EXPECT_EQ(server.requests().last().path, u"/api/deliveries");
}

// Only one run at a time; Stop lets the step under way go through all its
// pages, the later ones wait; a tap on a row without a retry does nothing.
TEST_F(DataImportTest, StopLetsTheStepFinishAndASecondStartStartsNothing)
{
    serveEmptyLists({ u"/orders"_s });
    server.on("GET", u"/api/orders"_s,
        FakeReply::json(R"({"data":[],"meta":{"current_page":1,"per_page":30,
        "to":30,"total":40}})")
            .delayed(200));
    server.on("GET", u"/api/orders"_s, FakeReply::json(R"({"data":[]})"));
    importer->open(3);
    WAIT_FOR(importer->steps().at(DataImport::Orders).loading);
    importer->start();
    importer->tap(DataImport::Customers);
    importer->stop();
    WAIT_FOR(!importer->busy());

    EXPECT_EQ(requestsTo(u"/orders"_s), 2);
    EXPECT_EQ(requestsTo(u"/attributes"_s), 1);
    EXPECT_EQ(requestsTo(u"/customers"_s), 1);
    for (int i = 0; i < DataImport::StepCount; ++i) {
        const ImportModel &row = importer->steps().at(i);
        EXPECT_EQ(row.done, i <= DataImport::Orders) << i;
        EXPECT_FALSE(row.loading) << i;
    }
    EXPECT_EQ(requestsTo(u"/purchases"_s), 0);

    // Start again: every step from its first page.
    importer->start();
    WAIT_FOR(!importer->busy());
    EXPECT_EQ(requestsTo(u"/attributes"_s), 2);
    EXPECT_TRUE(importer->steps().at(DataImport::Deliveries).done);
}

// The orders step replaces the shop's orders only once all its pages came:
// a failed third page removes nothing; then only the rows that have a
// server id, wait for nothing and were not received go. A waiting row is
// never written over, other shops' rows are left alone.
TEST_F(DataImportTest, AClearingStepRemovesOnlyConfirmedRowsAndOnlyOnceEveryPageCame)
{
    serveEmptyLists();
    RecordService service(server, u"/api/orders"_s, u"reference"_s);
    for (int i = 0; i < 61; ++i)
        service.hold(QJsonObject { { u"id"_s, 1000 + i }, { u"reference"_s, u"S%1"_s.arg(i) },
            { u"shop_id"_s, 3 }, { u"created_at"_s, u"2024-03-05T09:07:02.000Z"_s } });
    service.hold(QJsonObject { { u"id"_s, 901 }, { u"reference"_s, u"edited"_s }, { u"shop_id"_s, 3 },
        { u"description"_s, u"the server's"_s }, { u"created_at"_s, u"2024-03-05T09:07:02.000Z"_s } });
    putSettled(u"gone"_s, 900);
    putSettled(u"edited"_s, 901);
    importer->outbox().mark(u"orders"_s, u"edited"_s); // changed here, not sent yet
    putSettled(u"elsewhere"_s, 902, 4);
    localOrder(u"waiting"_s).toObjectBox(*objects->store);
    service.refuseWith = 422;
    service.failPage = 3;

    runImport();
    EXPECT_TRUE(stored(u"gone"_s).has_value()) << "a failed page removes nothing";
    EXPECT_TRUE(stored(u"S60"_s).has_value()); // pages 1 and 2 were written
    EXPECT_EQ(importer->steps().at(DataImport::Orders).message,
        u"2 not sent, kept for the next import\nThe list is not available"_s);
    EXPECT_EQ(importer->steps().at(DataImport::Orders).refused, 2);

    service.comeBack();
    service.refuseWith = 422;
    runImport();
    EXPECT_FALSE(stored(u"gone"_s).has_value());
    ASSERT_TRUE(stored(u"edited"_s).has_value());
    EXPECT_NE(stored(u"edited"_s)->description, u"the server's") << "written over a change not sent yet";
    ASSERT_TRUE(stored(u"waiting"_s).has_value());
    EXPECT_EQ(stored(u"waiting"_s)->uid, 0);
    EXPECT_TRUE(stored(u"elsewhere"_s).has_value());
    EXPECT_EQ(shopOrders(3).size(), 61u + 2u);
    EXPECT_TRUE(importer->outbox().contains(u"orders"_s, u"edited"_s));
}

// A connection cut anywhere in the push: after the cut the server comes back
// and the import runs again (the second time through the Orders row's tap):
// every waiting order is on the server once, none whose 2xx was seen is
// posted again, and the store holds every order with its server id.
TEST_F(DataImportTest, AfterEveryCutTheNextRunDeliversEachOrderOnce)
{
    const struct
    {
        const char *name;
        std::function<void(RecordService &)> cut;
    } cuts[] = {
        { "before the push", [](RecordService &s) { s.acceptBeforeCut = 0; } },
        { "after 2 of 3 accepted", [](RecordService &s) { s.acceptBeforeCut = 2; } },
        { "after storing, before the reply", [](RecordService &s) { s.cutAfterStoring = true; } },
    };
    for (const auto &c : cuts) {
        server.reset();
        serveEmptyLists();
        for (const auto &e : shopOrders(3))
            objects->orderBox.remove(*e.id);
        RecordService service(server, u"/api/orders"_s, u"reference"_s);
        const QStringList references { u"L1"_s, u"L2"_s, u"L3"_s };
        for (const QString &reference : references)
            localOrder(reference).toObjectBox(*objects->store);
        c.cut(service);

        runImport();
        service.comeBack();
        importer->tap(DataImport::Orders);
        WAIT_FOR(!importer->busy());

        EXPECT_EQ(service.stored(), 3) << c.name;
        for (const QString &reference : references) {
            EXPECT_TRUE(service.holds(reference)) << c.name;
            EXPECT_EQ(service.postsAfterAnswer(reference), 0) << c.name << " " << reference.toStdString();
            const std::optional<objectbox::SaleOrder> row = stored(reference);
            ASSERT_TRUE(row.has_value()) << c.name;
            EXPECT_EQ(row->uid, service.record(reference).value(u"id"_s).toInteger()) << c.name;
        }
        EXPECT_EQ(shopOrders(3).size(), 3u) << c.name;
        EXPECT_FALSE(importer->steps().at(DataImport::Orders).loading) << c.name;
        EXPECT_TRUE(importer->steps().at(DataImport::Orders).message.isEmpty()) << c.name;
    }
}

// The same cuts for a kind sent as a form through the workflow frame:
// expenses kept here reach the service once each, none answered is posted
// again, and each stored copy ends with the service's id.
TEST_F(DataImportTest, AfterEveryCutTheNextRunDeliversEachExpenseOnce)
{
    DataImport importing(wired->sends(objects, store->container(u"outbox"_s), { DataImport::Expenses }));
    const std::vector<std::pair<const char *, std::function<void(RecordService &)>>> cuts {
        { "before the push", [](RecordService &s) { s.acceptBeforeCut = 0; } },
        { "after 1 of 2 accepted", [](RecordService &s) { s.acceptBeforeCut = 1; } },
        { "after storing, before the reply", [](RecordService &s) { s.cutAfterStoring = true; } },
    };
    for (const auto &[name, cut] : cuts) {
        server.reset();
        serveEmptyLists({ u"/expenses"_s });
        objects->expenseBox.query(objectbox::Expense_::shopId.equals(3)).remove();
        RecordService service(server, u"/api/expenses"_s, u"reference_number"_s);
        const QStringList references { u"E1"_s, u"E2"_s };
        for (const QString &reference : references) {
            Expense kept;
            kept.reference_number = reference;
            kept.shopId = 3;
            kept.amount = 900;
            kept.date = Json(u"2024-03-05T09:07:02.000Z"_s);
            kept.toObjectBox(*objects->store);
        }
        cut(service);
        importing.open(3);
        WAIT_FOR(!importing.busy());
        service.comeBack();
        importing.start();
        WAIT_FOR(!importing.busy());

        EXPECT_EQ(service.stored(), 2) << name;
        const std::vector<objectbox::Expense> rows
            = objects->expenseBox.query(objectbox::Expense_::shopId.equals(3)).find();
        EXPECT_EQ(rows.size(), 2u) << name;
        for (const QString &reference : references) {
            EXPECT_EQ(service.postsAfterAnswer(reference), 0) << name << " " << reference.toStdString();
            const auto row = std::find_if(rows.begin(), rows.end(),
                [&](const objectbox::Expense &e) { return e.reference_number == reference; });
            ASSERT_NE(row, rows.end()) << name;
            EXPECT_EQ(row->uid, service.record(reference).value(u"id"_s).toInteger()) << name;
        }
        EXPECT_TRUE(importing.steps().at(DataImport::Expenses).message.isEmpty()) << name;
    }
}

// Every kind's waiting records are sent one at a time, in kind order, each
// under its "Saving ..." text; a refused one stays waiting and its row says
// so; stocks wait without a re-send, and a listing that is neither a
// product nor a collection is never sent.
TEST_F(DataImportTest, EveryKindIsSentOneAtATimeAndARefusedRecordStaysWaiting)
{
    serveEmptyLists();
    objectbox::Delivery delivery;
    delivery.reference = u"D1"_s;
    delivery.shopId = 3;
    objects->deliveryBox.put(delivery);
    objectbox::Purchase purchase;
    purchase.reference = u"P1"_s;
    purchase.shopId = 3;
    objects->purchaseBox.put(purchase);
    objectbox::Expense expense;
    expense.reference_number = u"E1"_s;
    expense.shopId = 3;
    objects->expenseBox.put(expense);
    objectbox::Batch supply;
    supply.reference = u"B1"_s;
    supply.shopId = 3;
    objects->batchBox.put(supply);
    objectbox::Stock stock;
    stock.uid = u"7"_s;
    stock.shopId = 3;
    stock.unsaved = 1;
    objects->stockBox.put(stock);
    objectbox::Sell variant;
    variant.uid = u"local:v"_s;
    variant.type = u"variant"_s;
    variant.shopId = 3;
    variant.unsaved = 1;
    objects->sellBox.put(variant);
    localOrder(u"O1"_s).toObjectBox(*objects->store);

    // Each send says what the page shows meanwhile; a taken record's stored
    // copy becomes the server's, as the kinds' own re-sends do.
    QStringList sent;
    DataImport *running = nullptr;
    auto note = [&](const QString &what) { sent << what + u": "_s + running->saving(); };
    DataImport::Dependencies uses;
    uses.store = objects->store;
    uses.sendOrder = [&](Order o) -> QCoro::Task<bool> {
        note(o.reference);
        storeTaken(o, 70);
        co_return true;
    };
    uses.sendDelivery = [&](Delivery d) -> QCoro::Task<bool> {
        note(d.reference);
        objectbox::Delivery e = *objects->getDelivery(d.reference);
        e.localId = 71;
        objects->deliveryBox.put(e);
        co_return true;
    };
    uses.sendPurchase = [&](Purchase p) -> QCoro::Task<bool> {
        note(p.reference);
        co_return false;
    };
    uses.sendExpense = [&](Expense x) -> QCoro::Task<bool> {
        note(x.reference_number);
        objectbox::Expense e = objects->expenseBox.query(objectbox::Expense_::shopId.equals(3)).find().at(0);
        e.uid = 72;
        objects->expenseBox.put(e);
        co_return true;
    };
    uses.sendSupply = [&](Batch b) -> QCoro::Task<bool> {
        note(b.reference);
        objectbox::Batch e = *objects->getBatch(b.reference);
        e.userId = 5;
        e.serverId = 73;
        objects->batchBox.put(e);
        co_return true;
    };
    DataImport importing(std::move(uses));
    running = &importing;
    importing.open(3);
    WAIT_FOR(!importing.busy());

    EXPECT_EQ(sent,
        (QStringList { u"O1: Saving order"_s, u"D1: Saving deliveries"_s, u"P1: Saving purchase"_s,
            u"E1: Saving expense"_s, u"B1: Saving supply"_s }));
    EXPECT_TRUE(importing.saving().isEmpty());
    EXPECT_EQ(importing.steps().at(DataImport::Purchases).message, u"1 not sent, kept for the next import"_s);
    EXPECT_EQ(importing.steps().at(DataImport::Orders).sent, 1);
    EXPECT_TRUE(importing.steps().at(DataImport::Orders).message.isEmpty());
    EXPECT_EQ(importing.summary(), u"Sent: 4, refused: 1, pulled: 1"_s);
    // Still waiting, so the next run sends it again; the stock too.
    EXPECT_FALSE(objects->getPurchase(u"P1"_s)->uid.has_value());
    EXPECT_EQ(objects->stockBox.query(objectbox::Stock_::uid.equals(u"7"_s)).findFirst()->unsaved, 1);

    sent.clear();
    importing.start();
    WAIT_FOR(!importing.busy());
    EXPECT_EQ(sent, QStringList { u"P1: Saving purchase"_s });
}

// The waiting rows are sent as they stand when their turn comes: an order
// voided here while an earlier one was on its way is not sent, nor stored
// again.
TEST_F(DataImportTest, AnOrderRemovedWhileAnEarlierOneIsSentIsNotSent)
{
    serveEmptyLists();
    localOrder(u"O1"_s).toObjectBox(*objects->store);
    localOrder(u"O2"_s).toObjectBox(*objects->store);
    QStringList sent;
    DataImport::Dependencies uses;
    uses.store = objects->store;
    uses.sendOrder = [&](Order o) -> QCoro::Task<bool> {
        sent << o.reference;
        if (const std::optional<objectbox::SaleOrder> voided = objects->getOrder(u"O2"_s))
            objects->orderBox.remove(*voided->id);
        storeTaken(o, 70);
        co_return true;
    };
    DataImport importing(std::move(uses));
    importing.open(3);
    WAIT_FOR(!importing.busy());

    EXPECT_EQ(sent, QStringList { u"O1"_s });
    EXPECT_FALSE(stored(u"O2"_s).has_value());
    EXPECT_EQ(importing.steps().at(DataImport::Orders).sent, 1);
    EXPECT_EQ(importing.steps().at(DataImport::Orders).refused, 0);
}

// Customers, branches and promotions saved here (under keys of their own)
// go too, customers and branches before the records that may name them;
// once taken, none is sent again, and a delivery the server holds unchanged
// is never sent.
TEST_F(DataImportTest, BranchesCustomersAndPromotionsKeptHereAreSentOnce)
{
    serveEmptyLists();
    objectbox::Customer customer;
    customer.uid = objectbox::newLocalKey();
    customer.name = u"Ama"_s;
    customer.shopId = 3;
    objects->customerBox.put(customer);
    objectbox::Customer settledCustomer;
    settledCustomer.uid = u"40"_s;
    settledCustomer.shopId = 3;
    objects->customerBox.put(settledCustomer);
    objectbox::Warehouse branch;
    branch.uid = objectbox::newLocalKey();
    branch.name = u"Akwa"_s;
    branch.shopId = 3;
    objects->warehouseBox.put(branch);
    objectbox::Promotion promotion;
    promotion.uid = objectbox::newLocalKey();
    promotion.name = u"Two for one"_s;
    promotion.shopId = 3;
    objects->promotionBox.put(promotion);
    objectbox::Promotion settledPromotion;
    settledPromotion.uid = u"41"_s;
    settledPromotion.shopId = 3;
    objects->promotionBox.put(settledPromotion);
    objectbox::Delivery held;
    held.reference = u"D2"_s;
    held.localId = 60;
    held.shopId = 3;
    objects->deliveryBox.put(held);
    localOrder(u"O1"_s).toObjectBox(*objects->store);

    // The re-sends put the server's copy in place of the kept one, as their
    // controllers do.
    QStringList sent;
    DataImport::Dependencies uses;
    uses.store = objects->store;
    uses.sendOrder = [&](Order o) -> QCoro::Task<bool> {
        sent << o.reference;
        storeTaken(o, 70);
        co_return true;
    };
    uses.sendDelivery = [&](Delivery d) -> QCoro::Task<bool> {
        sent << d.reference;
        co_return true;
    };
    uses.sendCustomer = [&](Customer c) -> QCoro::Task<bool> {
        sent << c.name;
        Customer::forgetStored(*objects->store, c.localKey);
        Customer placed = c;
        placed.id = 95;
        placed.localKey.clear();
        placed.toObjectBox(*objects->store);
        co_return true;
    };
    uses.sendBranch = [&](Warehouse w) -> QCoro::Task<bool> {
        sent << w.name;
        objects->warehouseBox.query(objectbox::Warehouse_::uid.equals(w.localKey)).remove();
        Warehouse placed = w;
        placed.id = 90;
        placed.localKey.clear();
        placed.toObjectBox(*objects->store);
        co_return true;
    };
    uses.sendPromotion = [&](Promotion p) -> QCoro::Task<bool> {
        sent << p.name;
        Promotion::forgetStored(*objects->store, p.uid);
        co_return true;
    };
    DataImport importing(std::move(uses));
    importing.open(3);
    WAIT_FOR(!importing.busy());

    EXPECT_EQ(sent, (QStringList { u"Ama"_s, u"Akwa"_s, u"O1"_s, u"Two for one"_s }));
    EXPECT_EQ(importing.steps().at(DataImport::Customers).sent, 1);
    EXPECT_EQ(importing.steps().at(DataImport::Branches).sent, 1);
    EXPECT_EQ(importing.steps().at(DataImport::Promotions).sent, 1);
    EXPECT_FALSE(
        objects->customerBox.query(objectbox::Customer_::uid.equals(customer.uid)).findFirst().has_value());
    EXPECT_TRUE(
        objects->customerBox.query(objectbox::Customer_::uid.equals(u"40"_s)).findFirst().has_value());

    sent.clear();
    importing.start();
    WAIT_FOR(!importing.busy());
    EXPECT_EQ(sent, QStringList {});
}

// The process is killed during an import, between the service storing an
// order and its reply; the import then runs again: every waiting order is on
// the service once, the one whose 2xx came is not posted again, and the
// store holds every order with the service's id.
TEST_F(DataImportTest, AnImportKilledMidwayDeliversEveryOrderOnceWhenRunAgain)
{
    serveEmptyLists();
    RecordService service(server, u"/api/orders"_s, u"reference"_s);
    const QStringList references { u"L1"_s, u"L2"_s, u"L3"_s };
    for (const QString &reference : references)
        localOrder(reference).toObjectBox(*objects->store);
    putSettled(u"S1"_s, 500);
    service.hold(QJsonObject { { u"id"_s, 500 }, { u"reference"_s, u"S1"_s }, { u"shop_id"_s, 3 },
        { u"created_at"_s, u"2024-03-05T09:07:02.000Z"_s } });
    QProcess child;
    service.onStored = [&](const QString &) {
        if (service.posts() < 2)
            return false;
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        return true;
    };
    startTestChild(child, u"data_import"_s, { path(), server.url(u"/api"_s).toString() });
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(waits::until([&] { return child.state() == QProcess::NotRunning; }, 20000))
        << child.readAllStandardError().toStdString();
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().toStdString();
    ASSERT_EQ(service.stored(), 3); // S1, L1 answered, L2 stored without a reply

    service.onStored = {};
    runImport();

    EXPECT_EQ(service.stored(), 4);
    for (const QString &reference : references) {
        EXPECT_TRUE(service.holds(reference)) << reference.toStdString();
        EXPECT_EQ(service.postsAfterAnswer(reference), 0) << reference.toStdString();
        const std::optional<objectbox::SaleOrder> row = stored(reference);
        ASSERT_TRUE(row.has_value()) << reference.toStdString();
        EXPECT_EQ(row->uid, service.record(reference).value(u"id"_s).toInteger()) << reference.toStdString();
    }
    EXPECT_TRUE(stored(u"S1"_s).has_value());
    EXPECT_EQ(shopOrders(3).size(), 4u);
}

// Records saved while the orders come in are kept by the clearing that
// follows: a new order, and a change to one the server has dropped.
// The rows waiting to be sent are read with each page: an order changed here
// while the step runs is not written over by the later page that brings it.
TEST_F(DataImportTest, AnOrderChangedWhileItsStepRunsIsNotWrittenOverByALaterPage)
{
    serveEmptyLists({ u"/orders"_s });
    server.on("GET", u"/api/orders"_s,
        FakeReply::json(R"({"data":[{"id":80,"reference":"S80","shop_id":3,
        "created_at":"2024-03-05T09:07:02.000Z"}],"meta":{"current_page":1,"per_page":1,"to":1,"total":2}})")
            .delayed(300));
    server.on("GET", u"/api/orders"_s, FakeReply::json(R"({"data":[{"id":82,"reference":"changed","shop_id":3,
        "description":"the server's","created_at":"2024-03-05T09:07:02.000Z"}],
        "meta":{"current_page":2,"per_page":1,"to":2,"total":2}})"));
    server.on("GET", u"/api/orders"_s, FakeReply::json(R"({"data":[]})"));
    putSettled(u"changed"_s, 82);
    importer->open(3);
    WAIT_FOR(importer->steps().at(DataImport::Orders).loading);
    importer->outbox().mark(u"orders"_s, u"changed"_s);
    WAIT_FOR(!importer->busy());

    EXPECT_EQ(requestsTo(u"/orders"_s), 3);
    EXPECT_TRUE(stored(u"S80"_s).has_value());
    ASSERT_TRUE(stored(u"changed"_s).has_value());
    EXPECT_NE(stored(u"changed"_s)->description, u"the server's") << "written over a change not sent yet";
}

TEST_F(DataImportTest, OrdersSavedDuringThePullOutliveItsClearing)
{
    serveEmptyLists({ u"/orders"_s });
    server.on("GET", u"/api/orders"_s,
        FakeReply::json(R"({"data":[{"id":80,"reference":"S80","shop_id":3,
        "created_at":"2024-03-05T09:07:02.000Z"}],"meta":{"current_page":1,"per_page":30,"to":1,"total":1}})")
            .delayed(300));
    server.on("GET", u"/api/orders"_s, FakeReply::json(R"({"data":[]})"));
    putSettled(u"dropped"_s, 81);
    putSettled(u"changed"_s, 82);
    importer->open(3);
    WAIT_FOR(importer->steps().at(DataImport::Orders).loading);
    localOrder(u"new"_s).toObjectBox(*objects->store);
    importer->outbox().mark(u"orders"_s, u"changed"_s);
    WAIT_FOR(!importer->busy());

    EXPECT_TRUE(stored(u"S80"_s).has_value());
    EXPECT_TRUE(stored(u"new"_s).has_value());
    EXPECT_TRUE(stored(u"changed"_s).has_value());
    EXPECT_FALSE(stored(u"dropped"_s).has_value());
}

// The server's lines carry no key of their own (no uid, type or stock): an
// order from the server leaves exactly its lines however often it is pulled,
// a cleared order takes its lines with it, and the lines of an order waiting
// to be sent stay as they were.
TEST_F(DataImportTest, AnOrderFromTheServerReplacesItsLinesAndAClearedOneLeavesNone)
{
    serveEmptyLists();
    RecordService service(server, u"/api/orders"_s, u"reference"_s);
    const auto serverOrder = [](qint64 id, const QString &reference, int lines) {
        QJsonArray products;
        for (int l = 0; l < lines; ++l)
            products.append(QJsonObject { { u"id"_s, id * 10 + l }, { u"product_name"_s, u"Tea %1"_s.arg(l) },
                { u"quantity"_s, 1 }, { u"price"_s, 100 }, { u"total_price"_s, 100 },
                { u"total_without_reduction_price"_s, 100 }, { u"reduction"_s, 0 },
                { u"reduction_price"_s, 0 } });
        return QJsonObject { { u"id"_s, id }, { u"reference"_s, reference }, { u"shop_id"_s, 3 },
            { u"created_at"_s, u"2024-03-05T09:07:02.000Z"_s }, { u"products"_s, products } };
    };
    service.hold(serverOrder(80, u"S80"_s, 2));
    service.hold(serverOrder(81, u"S81"_s, 3));
    service.hold(serverOrder(82, u"edited"_s, 2));
    putSettled(u"S80"_s, 80); // with a line the server no longer has
    putSettled(u"gone"_s, 83);
    putSettled(u"edited"_s, 82);
    importer->outbox().mark(u"orders"_s, u"edited"_s);
    localOrder(u"waiting"_s).toObjectBox(*objects->store);
    service.refuseWith = 422; // both stay waiting
    const auto linesOf = [&](const QString &reference) {
        QStringList names;
        for (const objectbox::OrderProduct &line :
            objects->orderProductBox.query(objectbox::OrderProduct_::reference.equals(reference)).find())
            names.append(line.productName);
        names.sort();
        return names;
    };

    for (int run = 1; run <= 2; ++run) {
        runImport();
        EXPECT_EQ(linesOf(u"S80"_s), (QStringList { u"Tea 0"_s, u"Tea 1"_s })) << run;
        EXPECT_EQ(linesOf(u"S81"_s), (QStringList { u"Tea 0"_s, u"Tea 1"_s, u"Tea 2"_s })) << run;
        EXPECT_FALSE(stored(u"gone"_s).has_value()) << run;
        EXPECT_EQ(linesOf(u"gone"_s), QStringList {}) << run;
        EXPECT_EQ(linesOf(u"edited"_s), QStringList { u"Tea"_s }) << run;
        EXPECT_EQ(linesOf(u"waiting"_s), QStringList { u"Tea"_s }) << run;
        EXPECT_EQ(objects->orderProductBox.count(), 2u + 3u + 1u + 1u) << run;
    }
}

} // namespace

namespace {

QJsonObject serverStock(qint64 id, qint64 shopId = 3)
{
    return QJsonObject { { u"id"_s, id }, { u"shop_id"_s, shopId }, { u"amount"_s, 5 },
        { u"created_at"_s, u"2024-03-05T09:07:02.000Z"_s } };
}

// A change to an order the server knows, saved at the counter while the
// pull brings the orders, its send refused: stored, then marked.
void saveRefusedEdit(
    objectbox::ObjectBox &objects, DataImport &importer, const QString &reference, qint64 serverId)
{
    Order edited = localOrder(reference);
    edited.id = serverId;
    edited.description = u"changed here"_s;
    edited.toObjectBox(*objects.store);
    importer.outbox().mark(u"orders"_s, reference);
}

// A record saved while the pull runs waits for the next run: the page that
// comes after it never writes the server's copy over it, and the next run
// sends it, once.
TEST_F(DataImportTest, AnEditSavedDuringThePullIsNotWrittenOverAndTheNextRunSendsItOnce)
{
    serveEmptyLists();
    RecordService service(server, u"/api/orders"_s, u"reference"_s);
    service.hold(QJsonObject { { u"id"_s, 700 }, { u"reference"_s, u"S7"_s }, { u"shop_id"_s, 3 },
        { u"description"_s, u"the server's"_s }, { u"created_at"_s, u"2024-03-05T09:07:02.000Z"_s } });
    putSettled(u"S7"_s, 700);
    bool saved = false;
    service.onList = [&](int) {
        if (std::exchange(saved, true))
            return;
        saveRefusedEdit(*objects, *importer, u"S7"_s, 700);
    };

    runImport();
    ASSERT_TRUE(saved);
    EXPECT_EQ(service.posts(), 0) << "a save during the run waits for the next";
    ASSERT_TRUE(stored(u"S7"_s).has_value());
    EXPECT_EQ(stored(u"S7"_s)->description, u"changed here") << "the pulled copy was written over the edit";
    EXPECT_TRUE(importer->outbox().contains(u"orders"_s, u"S7"_s));

    runImport();
    EXPECT_EQ(service.posts(), 1);
    QByteArray posted;
    for (const FakeRequest &r : server.requests())
        if (r.method == "POST" && r.path == u"/api/orders")
            posted = r.body;
    EXPECT_EQ(QJsonDocument::fromJson(posted).object().value(u"description"_s).toString(), u"changed here"_s);
    EXPECT_EQ(service.stored(), 1);
    EXPECT_FALSE(importer->outbox().contains(u"orders"_s, u"S7"_s));
    EXPECT_EQ(shopOrders(3).size(), 1u);

    runImport();
    EXPECT_EQ(service.posts(), 1);
}

// A stock changed here while its step runs, marked by its own flag alone
// (no outbox mark): the page that brings the server's copy after the change
// does not write over it, and the clearing keeps it.
TEST_F(DataImportTest, AStockFlaggedDuringThePullIsNotWrittenOver)
{
    serveEmptyLists({ u"/shop/stocks"_s });
    RecordService service(server, u"/api/shop/stocks"_s, u"id"_s);
    service.hold(serverStock(2000));
    service.hold(serverStock(2001));
    for (const QString &uid : { u"2000"_s, u"2001"_s }) {
        objectbox::Stock e;
        e.uid = uid;
        e.shopId = 3;
        e.amount = 1;
        objects->stockBox.put(e);
    }
    service.onList = [&](int page) {
        if (page != 1)
            return;
        objectbox::Stock changed
            = *objects->stockBox.query(objectbox::Stock_::uid.equals(u"2000"_s)).findFirst();
        changed.amount = 9;
        changed.unsaved = 1;
        objects->stockBox.put(changed);
    };

    runImport();
    const auto amountOf = [&](const QString &uid) {
        return objects->stockBox.query(objectbox::Stock_::uid.equals(uid))
            .findFirst()
            .value_or(objectbox::Stock {})
            .amount;
    };
    EXPECT_EQ(amountOf(u"2000"_s), 9) << "the pulled copy was written over the change";
    EXPECT_EQ(amountOf(u"2001"_s), 5);
    EXPECT_FALSE(importer->outbox().contains(u"stocks"_s, u"2000"_s));
}

// A stock changed here again while its send is under way: the server's
// reply to the first change does not write over the second, which stays
// waiting, is not written over by the pull, and goes with the next run.
TEST_F(DataImportTest, AStockChangedWhileItsSendIsUnderWayKeepsTheChangeForTheNextRun)
{
    serveEmptyLists({ u"/shop/stocks"_s });
    RecordService service(server, u"/api/shop/stocks"_s, u"id"_s, 100, u"/api/shop/stocks/update"_s);
    service.hold(serverStock(2000));
    const auto stored
        = [&] { return *objects->stockBox.query(objectbox::Stock_::uid.equals(u"2000"_s)).findFirst(); };
    const auto changeHere = [&](int amount) {
        objectbox::Stock row = objects->stockBox.query(objectbox::Stock_::uid.equals(u"2000"_s))
                                   .findFirst()
                                   .value_or(objectbox::Stock {});
        row.uid = u"2000"_s;
        row.shopId = 3;
        row.amount = amount;
        row.unsaved = 1;
        objects->stockBox.put(row);
    };
    changeHere(7);
    // The reply is held back while the stock is changed again here.
    service.onStored = [&](const QString &) {
        if (service.posts() == 1)
            changeHere(12);
        return false;
    };
    DataImport importing(wired->sends(objects, store->container(u"outbox"_s), { DataImport::Stocks }));
    const auto run = [&] {
        importing.open(3);
        WAIT_FOR(!importing.busy());
    };

    run();
    EXPECT_EQ(service.record(u"2000"_s).value(u"amount"_s).toDouble(), 7);
    EXPECT_EQ(stored().amount, 12) << "the reply wrote over the change made meanwhile";
    EXPECT_EQ(stored().unsaved, 1);

    run();
    EXPECT_EQ(service.posts(), 2);
    EXPECT_EQ(service.record(u"2000"_s).value(u"amount"_s).toDouble(), 12);
    EXPECT_EQ(service.stored(), 1);
    EXPECT_EQ(stored().amount, 12);
    EXPECT_EQ(stored().unsaved, 0);
    EXPECT_EQ(objects->stockBox.query(objectbox::Stock_::shopId.equals(3)).count(), 1u);
}

// A product and a collection kept here, each renamed here again while its
// send is under way: the rename is not lost with the kept copy; it waits,
// goes with the next run, and the store ends with the server's copy alone.
TEST_F(DataImportTest, AListingRenamedWhileItsSendIsUnderWayKeepsTheNameForTheNextRun)
{
    serveEmptyLists({ u"/v1/sells"_s });
    RecordService service(server, u"/api/v1/sells"_s, u"uid"_s, 300, u"/api/v3/products"_s);
    service.alsoTakes(server, u"/api/v1/collections"_s, QJsonObject { { u"listed_as"_s, u"collection"_s } });
    service.shows = &ImportWorld::listingOf;
    service.acceptBeforeCut = 0;
    wired->products->startNewProduct();
    const QString productUid = wired->products->product().uid.value_or(QString());
    wired->products->editTitle(u"Soap"_s);
    wired->products->editPrices(1500, 1000, 500, 0, u"amount"_s, u"amount"_s);
    ASSERT_FALSE(QCoro::waitFor(wired->products->save()));
    Collection bundle;
    bundle.uid = CollectionController::newCollectionUid(0, 3, 1);
    bundle.shopId = 3;
    bundle.title = u"Gift set"_s;
    bundle.price = 3000;
    wired->collections->setCollection(bundle);
    ASSERT_FALSE(QCoro::waitFor(wired->collections->save()));
    service.comeBack();
    // Each reply is held back while its record is renamed here, as its form
    // keeps it offline.
    service.onStored = [&](const QString &key) {
        if (service.changes(key) > 0)
            return false;
        Sell kept = Sell::fromObjectBox(
            *objects->store, *objects->sellBox.query(objectbox::Sell_::uid.equals(key)).findFirst());
        if (kept.product)
            kept.product->title += u" (renamed meanwhile)"_s;
        if (kept.collection)
            kept.collection->title += u" (renamed meanwhile)"_s;
        kept.toObjectBox(*objects->store);
        return false;
    };
    DataImport importing(wired->sends(objects, store->container(u"outbox"_s), { DataImport::Products }));
    const auto run = [&] {
        importing.open(3);
        WAIT_FOR(!importing.busy());
    };

    run();
    EXPECT_EQ(service.record(productUid).value(u"title"_s).toString(), u"Soap"_s);
    EXPECT_EQ(service.record(*bundle.uid).value(u"title"_s).toString(), u"Gift set"_s);
    run();
    EXPECT_EQ(service.posts(), 4);
    EXPECT_EQ(service.stored(), 2);
    EXPECT_EQ(service.record(productUid).value(u"title"_s).toString(), u"Soap (renamed meanwhile)"_s);
    EXPECT_EQ(service.record(*bundle.uid).value(u"title"_s).toString(), u"Gift set (renamed meanwhile)"_s);
    const auto serverKey
        = [&](const QString &key) { return QString::number(service.record(key).value(u"id"_s).toInteger()); };
    const auto productsKept = objects->productBox.query(objectbox::Product_::shopId.equals(3)).find();
    ASSERT_EQ(productsKept.size(), 1u);
    EXPECT_EQ(productsKept.front().uid, serverKey(productUid));
    EXPECT_EQ(productsKept.front().title, u"Soap (renamed meanwhile)"_s);
    const auto collectionsKept
        = objects->collectionBox.query(objectbox::Collection_::shopId.equals(3)).find();
    ASSERT_EQ(collectionsKept.size(), 1u);
    EXPECT_EQ(collectionsKept.front().uid, serverKey(*bundle.uid));
    EXPECT_EQ(collectionsKept.front().title, u"Gift set (renamed meanwhile)"_s);
    EXPECT_EQ(objects->sellBox.query(objectbox::Sell_::shopId.equals(3)).count(), 2u);
}

// A stock and a listing changed here are sent and taken, then changed here
// again before their pull step: the second change is not written over by
// the server's copy and goes with the next run. A send the server took is
// not sent again when the pull after it failed: its mark follows what the
// server confirmed.
TEST_F(DataImportTest, ASecondChangeHereBeforeItsPullStepSurvivesAndATakenSendIsNotRepeated)
{
    serveEmptyLists({ u"/shop/stocks"_s, u"/v1/sells"_s, u"/customers"_s });
    RecordService stocks(server, u"/api/shop/stocks"_s, u"id"_s);
    stocks.hold(serverStock(2000));
    RecordService listings(server, u"/api/v1/sells"_s, u"id"_s);
    listings.hold(QJsonObject { { u"id"_s, 80 }, { u"shop_id"_s, 3 }, { u"type"_s, u"product"_s },
        { u"type_id"_s, 81 }, { u"price"_s, 100 } });
    Product shoe;
    shoe.id = 81;
    shoe.title = u"Shoe"_s;
    shoe.toObjectBox(*objects->store);
    const auto stockRow
        = [&] { return *objects->stockBox.query(objectbox::Stock_::uid.equals(u"2000"_s)).findFirst(); };
    const auto listingRow
        = [&] { return *objects->sellBox.query(objectbox::Sell_::uid.equals(u"80"_s)).findFirst(); };
    // A change made here: the amount and the price, marked.
    const auto changeHere = [&](int amount, double price) {
        objectbox::Stock stock = objects->stockBox.query(objectbox::Stock_::uid.equals(u"2000"_s))
                                     .findFirst()
                                     .value_or(objectbox::Stock {});
        stock.uid = u"2000"_s;
        stock.shopId = 3;
        stock.amount = amount;
        stock.unsaved = 1;
        objects->stockBox.put(stock);
        objectbox::Sell listing = objects->sellBox.query(objectbox::Sell_::uid.equals(u"80"_s))
                                      .findFirst()
                                      .value_or(objectbox::Sell {});
        listing.uid = u"80"_s;
        listing.shopId = 3;
        listing.type = u"product"_s;
        listing.typeId = 81;
        listing.price = price;
        listing.unsaved = 1;
        objects->sellBox.put(listing);
    };
    changeHere(7, 150);
    // The second change, made while the customers come in: after the push,
    // before the listings' and the stocks' steps.
    bool changeAgain = true;
    server.handle("GET", u"/api/customers"_s, [&](const FakeRequest &) {
        if (std::exchange(changeAgain, false))
            changeHere(9, 175);
        return FakeReply::json(R"({"data":[]})");
    });
    // Taken by the server; its copy comes with the pull.
    QList<int> stockSent;
    QList<double> listingSent;
    DataImport::Dependencies uses;
    uses.store = objects->store;
    uses.sendStock = [&](Stock s) -> QCoro::Task<bool> {
        stockSent << int(s.amount);
        co_return true;
    };
    uses.sendProduct = [&](Product p) -> QCoro::Task<bool> {
        listingSent << double(p.id);
        co_return true;
    };
    DataImport importing(std::move(uses));
    const auto run = [&] {
        importing.open(3);
        WAIT_FOR(!importing.busy());
    };

    run();
    EXPECT_EQ(stockSent, QList<int> { 7 });
    EXPECT_EQ(listingSent.size(), 1);
    EXPECT_EQ(stockRow().amount, 9) << "the server's copy was written over the second change";
    EXPECT_EQ(stockRow().unsaved, 1);
    EXPECT_EQ(listingRow().price, 175) << "the server's copy was written over the second change";
    EXPECT_EQ(listingRow().unsaved, 1);

    run();
    EXPECT_EQ(stockSent, (QList<int> { 7, 9 }));
    EXPECT_EQ(listingSent.size(), 2);
    EXPECT_EQ(stockRow().unsaved, 0);
    EXPECT_EQ(listingRow().unsaved, 0);

    // Taken, and the pulls after it fail: nothing waits, nothing goes twice.
    changeHere(11, 200);
    stocks.failPage = 1;
    listings.failPage = 1;
    run();
    EXPECT_EQ(stockSent, (QList<int> { 7, 9, 11 }));
    EXPECT_EQ(listingSent.size(), 3);
    EXPECT_EQ(stockRow().unsaved, 0);
    EXPECT_EQ(listingRow().unsaved, 0);
    stocks.comeBack();
    listings.comeBack();
    run();
    EXPECT_EQ(stockSent.size(), 3) << "a send the server took went again";
    EXPECT_EQ(listingSent.size(), 3) << "a send the server took went again";
}

// Opening the page of another shop while a run of the first is under way
// ends that run at its next safe point and imports the shop opened: every
// request after the switch is for it, its rows all finish, and the waiting
// orders of both shops are on the server once each.
TEST_F(DataImportTest, OpeningAnotherShopsPageMidRunImportsThatShop)
{
    serveEmptyLists({ u"/v1/shops/3"_s });
    server.on("GET", u"/api/v1/shops/3"_s,
        FakeReply::json(R"({"id":3,"title":"Boutique","currency_code":"XAF"})").delayed(400));
    // Slower than shop 3's, so the first shop's late reply has come (and
    // changed nothing) by the time shop 4's run ends.
    server.on("GET", u"/api/v1/shops/4"_s,
        FakeReply::json(R"({"id":4,"title":"Annexe","currency_code":"XAF"})").delayed(800));
    RecordService service(server, u"/api/orders"_s, u"reference"_s);
    localOrder(u"O3"_s, 3).toObjectBox(*objects->store);
    localOrder(u"O4"_s, 4).toObjectBox(*objects->store);

    importer->open(3);
    WAIT_FOR(requestsTo(u"/v1/shops/3"_s) == 1);
    const qsizetype before = server.requestCount();
    importer->open(4);
    EXPECT_EQ(importer->shopId(), 4);
    WAIT_FOR(!importer->busy());
    EXPECT_EQ(importer->shopId(), 4);

    const QList<FakeRequest> all = server.requests();
    QStringList otherShop;
    for (qsizetype i = before; i < all.size(); ++i) {
        const FakeRequest &r = all.at(i);
        if (r.method == "GET" && (r.queryValue(u"shop_id"_s) == u"3" || r.path == u"/api/v1/shops/3"))
            otherShop << r.path;
    }
    EXPECT_EQ(otherShop, QStringList {}) << "shop 3 was imported after shop 4's page opened";
    EXPECT_EQ(requestsTo(u"/v1/shops/4"_s), 1);
    for (int step = 0; step < DataImport::StepCount; ++step)
        EXPECT_TRUE(importer->steps().at(step).done) << step;
    EXPECT_EQ(importer->steps().at(DataImport::ShopStep).pulled, 1);
    EXPECT_TRUE(service.holds(u"O3"_s));
    EXPECT_TRUE(service.holds(u"O4"_s));
    EXPECT_EQ(service.stored(), 2);

    // "Start" now imports the shop whose page is open.
    const qsizetype again = server.requestCount();
    importer->start();
    WAIT_FOR(!importer->busy());
    bool sawFour = false;
    const QList<FakeRequest> later = server.requests();
    for (qsizetype i = again; i < later.size(); ++i) {
        EXPECT_NE(later.at(i).path, u"/api/v1/shops/3"_s);
        sawFour = sawFour || later.at(i).path == u"/api/v1/shops/4";
    }
    EXPECT_TRUE(sawFour);
}

// The stocks step cut on its third page removes nothing; the next whole run
// removes only the settled stocks the server no longer has.
TEST_F(DataImportTest, StocksCutOnTheThirdPageRemoveNothingAndTheNextRunClearsRight)
{
    serveEmptyLists({ u"/shop/stocks"_s });
    RecordService service(server, u"/api/shop/stocks"_s, u"id"_s);
    for (int i = 0; i < 61; ++i)
        service.hold(serverStock(2000 + i));
    const auto putStock = [&](const QString &uid, qint64 shopId, int unsaved) {
        objectbox::Stock e;
        e.uid = uid;
        e.shopId = shopId;
        e.unsaved = unsaved;
        objects->stockBox.put(e);
    };
    putStock(u"900"_s, 3, 0); // gone from the server
    putStock(u"901"_s, 3, 1); // changed here, not sent
    putStock(u"902"_s, 4, 0); // another shop's
    const auto storedStock = [&](const QString &uid) {
        return objects->stockBox.query(objectbox::Stock_::uid.equals(uid)).findFirst().has_value();
    };
    const auto shopStocks
        = [&] { return objects->stockBox.query(objectbox::Stock_::shopId.equals(3)).count(); };
    service.failPage = 3;

    runImport();
    EXPECT_TRUE(storedStock(u"900"_s)) << "a failed page removes nothing";
    EXPECT_TRUE(storedStock(u"2060"_s)); // newest first: pages 1 and 2 came
    EXPECT_FALSE(storedStock(u"2010"_s));
    EXPECT_EQ(importer->steps().at(DataImport::Stocks).message, u"The list is not available"_s);

    service.comeBack();
    runImport();
    EXPECT_FALSE(storedStock(u"900"_s));
    EXPECT_TRUE(storedStock(u"901"_s));
    EXPECT_TRUE(storedStock(u"902"_s));
    EXPECT_TRUE(storedStock(u"2010"_s));
    EXPECT_EQ(shopStocks(), 61u + 1u);
    EXPECT_TRUE(importer->steps().at(DataImport::Stocks).message.isEmpty());
}

} // namespace

namespace {

// Customers, branches and promotions sent through their own controllers,
// each served by a record service that knows a record by its "uid".
class KeptKindsImportTest : public DataImportTest
{
protected:
    void SetUp() override
    {
        DataImportTest::SetUp();
        importing = std::make_unique<DataImport>(wired->sends(objects, store->container(u"outbox"_s),
            { DataImport::Customers, DataImport::Branches, DataImport::Promotions }));
        customers = wired->customers.get();
        promotions = wired->promotions.get();
        branches = wired->branches.get();
        serveEmptyLists({ u"/customers"_s, u"/warehouses"_s, u"/promotions"_s });
        customerService = std::make_unique<RecordService>(server, u"/api/customers"_s, u"uid"_s);
        branchService = std::make_unique<RecordService>(server, u"/api/warehouses"_s, u"uid"_s);
        promotionService = std::make_unique<RecordService>(server, u"/api/promotions"_s, u"uid"_s);
    }
    void TearDown() override
    {
        importing.reset();
        DataImportTest::TearDown();
    }
    void runImport()
    {
        importing->open(3);
        WAIT_FOR(!importing->busy());
    }
    // Each service holds its record once, none posted again after its 2xx,
    // and the store holds the service's copy alone, under its id.
    void expectHeldOnce(const std::vector<std::pair<RecordService *, QString>> &kinds)
    {
        for (const auto &[service, key] : kinds) {
            EXPECT_EQ(service->stored(), 1) << key.toStdString();
            EXPECT_TRUE(service->holds(key)) << key.toStdString();
            EXPECT_EQ(service->postsAfterAnswer(key), 0) << key.toStdString();
        }
        const auto serverKey = [](const RecordService &s) {
            return s.stored() == 1 ? QString::number(s.record(s.keys().value(0)).value(u"id"_s).toInteger())
                                   : QString();
        };
        const auto customers = objects->customerBox.query(objectbox::Customer_::shopId.equals(3)).find();
        ASSERT_EQ(customers.size(), 1u);
        EXPECT_EQ(customers.front().uid, serverKey(*customerService));
        const auto branches = objects->warehouseBox.query(objectbox::Warehouse_::shopId.equals(3)).find();
        ASSERT_EQ(branches.size(), 1u);
        EXPECT_EQ(branches.front().uid, serverKey(*branchService));
        const auto promotions = objects->promotionBox.query(objectbox::Promotion_::shopId.equals(3)).find();
        ASSERT_EQ(promotions.size(), 1u);
        EXPECT_EQ(promotions.front().uid, serverKey(*promotionService));
    }

    CustomerController *customers = nullptr;
    PromotionController *promotions = nullptr;
    WarehouseController *branches = nullptr;
    std::unique_ptr<DataImport> importing;
    std::unique_ptr<RecordService> customerService;
    std::unique_ptr<RecordService> branchService;
    std::unique_ptr<RecordService> promotionService;
};

// Kept here, each carries a key of its own to the server: the reply lost
// after the service stored one, the next run sends it again and the service
// holds it once; the store ends with the server's copy alone, a customer's
// kept addresses gone with its kept copy.
TEST_F(KeptKindsImportTest, ARecordWhoseReplyWasLostIsHeldOnceAfterTheNextRun)
{
    Customer customer;
    customer.name = u"Ama"_s;
    customer.shopId = 3;
    customer.localKey = objectbox::newLocalKey();
    Address place;
    place.name = u"Akwa market"_s;
    customer.addresses = { place };
    customer.toObjectBox(*objects->store);
    Warehouse branch;
    branch.name = u"Akwa"_s;
    branch.shopId = 3;
    branch.localKey = objectbox::newLocalKey();
    branch.toObjectBox(*objects->store);
    Promotion promotion;
    promotion.name = u"Two for one"_s;
    promotion.shopId = 3;
    promotion.uid = objectbox::newLocalKey();
    promotion.toObjectBox(*objects->store);
    const auto addressesKept = [&] {
        return objects->store->box<objectbox::Address>()
            .query(objectbox::Address_::uid.contains(customer.localKey))
            .count();
    };
    ASSERT_EQ(addressesKept(), 1u);
    const std::vector<std::pair<RecordService *, QString>> kinds { { customerService.get(),
                                                                       customer.localKey },
        { branchService.get(), branch.localKey }, { promotionService.get(), promotion.uid } };
    for (const auto &[service, key] : kinds)
        service->cutAfterStoring = true;

    runImport();
    for (const auto &[service, key] : kinds) {
        ASSERT_TRUE(service->holds(key)) << key.toStdString();
        service->comeBack();
    }
    runImport();

    for (const auto &[service, key] : kinds)
        EXPECT_GE(service->posts(), 2) << key.toStdString(); // sent again
    expectHeldOnce(kinds);
    EXPECT_EQ(addressesKept(), 0u) << "the kept customer's addresses stayed behind";
    EXPECT_TRUE(
        customerService->record(customer.localKey).value(u"addresses"_s).toString().contains(u"Akwa market"))
        << "sent without the addresses kept with it";
}

// A first save through its form whose reply was lost after the service
// stored it: kept here under the key it was sent with, so the next import's
// re-send is known as the same record.
TEST_F(KeptKindsImportTest, AFirstSaveWhoseReplyWasLostIsHeldOnceAfterTheNextImport)
{
    for (RecordService *service : { customerService.get(), branchService.get(), promotionService.get() })
        service->cutAfterStoring = true;
    customers->newRecord();
    customers->setText(u"name"_s, u"Ama"_s);
    customers->save(true);
    branches->startNew(3);
    branches->setName(u"Akwa"_s);
    QCoro::waitFor(branches->save());
    promotions->newPromotion();
    promotions->setText(u"name"_s, u"en"_s, u"Two for one"_s);
    QCoro::waitFor(promotions->saveNow());
    WAIT_FOR(
        customerService->stored() == 1 && branchService->stored() == 1 && promotionService->stored() == 1);
    WAIT_FOR(objects->customerBox.count() == 1 && objects->warehouseBox.count() == 1
        && objects->promotionBox.count() == 1);
    for (RecordService *service : { customerService.get(), branchService.get(), promotionService.get() })
        service->comeBack();

    runImport();
    expectHeldOnce({ { customerService.get(), customerService->keys().value(0) },
        { branchService.get(), branchService->keys().value(0) },
        { promotionService.get(), promotionService->keys().value(0) } });
}

// A customer, a branch and a promotion the server knows, changed here while
// the server cannot be reached, each saved through its own controller: an
// import whose sends are refused pulls the server's copies and writes none
// over the changes; the next one sends each change once, and afterwards the
// service and the store hold the changed record once, under its id.
TEST_F(KeptKindsImportTest, ChangesKeptHereOfRecordsTheServerKnowsAreSentAndNeverWrittenOver)
{
    customerService->hold(QJsonObject { { u"id"_s, 40 }, { u"name"_s, u"Ama"_s }, { u"shop_id"_s, 3 } });
    branchService->hold(QJsonObject { { u"id"_s, 50 }, { u"name"_s, u"Akwa"_s }, { u"shop_id"_s, 3 } });
    promotionService->hold(
        QJsonObject { { u"id"_s, 60 }, { u"name"_s, u"Two for one"_s }, { u"shop_id"_s, 3 } });
    runImport();
    ASSERT_EQ(objects->customerBox.count(), 1u);
    ASSERT_EQ(objects->warehouseBox.count(), 1u);
    ASSERT_EQ(objects->promotionBox.count(), 1u);
    const auto storedCustomer = [&] {
        return Customer::fromObjectBox(*objects->store,
            *objects->customerBox.query(objectbox::Customer_::uid.equals(u"40"_s)).findFirst());
    };
    const auto storedBranch = [&] {
        return Warehouse::fromObjectBox(
            *objects->warehouseBox.query(objectbox::Warehouse_::uid.equals(u"50"_s)).findFirst());
    };
    const auto storedPromotion = [&] {
        return Promotion::fromObjectBox(*objects->store,
            *objects->promotionBox.query(objectbox::Promotion_::uid.equals(u"60"_s)).findFirst());
    };
    ASSERT_EQ(storedCustomer().name, u"Ama"_s);

    // Offline: every post is cut before it reaches the service.
    for (RecordService *service : { customerService.get(), branchService.get(), promotionService.get() })
        service->acceptBeforeCut = 0;
    customers->list().setCurrent(storedCustomer());
    customers->setText(u"name"_s, u"Ama (changed here)"_s);
    customers->save(true);
    WAIT_EQ(storedCustomer().name, u"Ama (changed here)"_s);
    branches->setWarehouse(storedBranch());
    branches->setName(u"Akwa (changed here)"_s);
    QCoro::waitFor(branches->save());
    promotions->setPromotion(storedPromotion());
    promotions->setText(u"name"_s, u"en"_s, u"Two for one (changed here)"_s);
    QCoro::waitFor(promotions->saveNow());
    ASSERT_EQ(storedBranch().name, u"Akwa (changed here)"_s);
    ASSERT_EQ(storedPromotion().name, u"Two for one (changed here)"_s);

    // Online again, the sends refused: the pull brings the server's copies.
    for (RecordService *service : { customerService.get(), branchService.get(), promotionService.get() }) {
        service->comeBack();
        service->refuseWith = 500;
    }
    runImport();
    EXPECT_EQ(storedCustomer().name, u"Ama (changed here)"_s)
        << "the pull wrote the server's copy over the change";
    EXPECT_EQ(storedBranch().name, u"Akwa (changed here)"_s)
        << "the pull wrote the server's copy over the change";
    EXPECT_EQ(storedPromotion().name, u"Two for one (changed here)"_s)
        << "the pull wrote the server's copy over the change";

    for (RecordService *service : { customerService.get(), branchService.get(), promotionService.get() })
        service->comeBack();
    runImport();
    EXPECT_EQ(customerService->record(u"40"_s).value(u"name"_s).toString(), u"Ama (changed here)"_s);
    EXPECT_EQ(branchService->record(u"50"_s).value(u"name"_s).toString(), u"Akwa (changed here)"_s);
    // A promotion's name goes as its languages' map.
    EXPECT_TRUE(promotionService->record(u"60"_s).value(u"name"_s).toString().contains(
        u"Two for one (changed here)"_s));
    expectHeldOnce({ { customerService.get(), u"40"_s }, { branchService.get(), u"50"_s },
        { promotionService.get(), u"60"_s } });
    EXPECT_EQ(storedCustomer().name, u"Ama (changed here)"_s);
    EXPECT_EQ(storedBranch().name, u"Akwa (changed here)"_s);
    EXPECT_TRUE(storedPromotion().name.contains(u"Two for one (changed here)"_s));

    // Delivered: nothing waits any more, so the next import sends nothing.
    const int posted = customerService->posts() + branchService->posts() + promotionService->posts();
    runImport();
    EXPECT_EQ(customerService->posts() + branchService->posts() + promotionService->posts(), posted);
}

} // namespace

namespace {
// A feature's own list row, the shop's id in its path.
inline constexpr Endpoint keptExpensesRow { "KeptExpenseProvider", "getKeptExpenses",
    BaseService::Method::Get, "/v1/businesses/%1/kept-expenses", Sends::Query };
} // namespace

// A kind a feature keeps comes as a step of its own after the shared ones:
// its waiting rows go through its re-send, its pages are asked at its own
// row with the shop's id in the path, and what comes is stored; its row
// shows as the shared ones do.
TEST_F(DataImportTest, AFeaturesKeptKindIsSentThenPulledAtItsOwnPathAfterTheSharedSteps)
{
    serveEmptyLists();
    server.on("GET", u"/api/v1/businesses/3/kept-expenses"_s, FakeReply::json(R"({"data":[
        {"id":81,"shop_id":3,"reference_number":"K1","amount":1500,"date":"2024-03-05T09:07:02.000Z"}]})"));
    Expense waiting;
    waiting.reference_number = u"K0"_s;
    waiting.shopId = 3;
    waiting.amount = 700;
    waiting.date = Json(u"2024-03-05T09:07:02.000Z"_s);
    waiting.toObjectBox(*objects->store);
    QStringList sent;
    DataImport::Dependencies uses;
    uses.store = objects->store;
    uses.steps.append(DataImport::keptStep<Expense, objectbox::Expense>({ .title = "Kept expenses",
                                                                            .path = "",
                                                                            .perPage = 30,
                                                                            .tappable = false,
                                                                            .saving = "Saving kept expense",
                                                                            .pushRank = 11,
                                                                            .endpoint = &keptExpensesRow },
        [&](Expense e) -> QCoro::Task<bool> {
            sent << e.reference_number;
            co_return false;
        }));
    DataImport importing(std::move(uses));
    ASSERT_EQ(importing.stepCount(), DataImport::StepCount + 1);
    EXPECT_EQ(importing.stepPath(DataImport::StepCount, 3), u"/v1/businesses/3/kept-expenses"_s);

    importing.open(3);
    WAIT_FOR(!importing.busy());

    EXPECT_EQ(sent, QStringList { u"K0"_s });
    EXPECT_EQ(pulled().last(), u"/v1/businesses/3/kept-expenses"_s);
    EXPECT_EQ(lastTo(u"/api/v1/businesses/3/kept-expenses"_s).queryValue(u"per_page"_s), u"30");
    const ImportModel &row = importing.steps().at(DataImport::StepCount);
    EXPECT_EQ(row.title, u"Kept expenses"_s);
    EXPECT_TRUE(row.done);
    EXPECT_EQ(row.pulled, 1);
    EXPECT_EQ(row.refused, 1);
    // The refused one still waits beside the one the server sent.
    QStringList stored;
    for (const objectbox::Expense &e :
        objects->expenseBox.query(objectbox::Expense_::shopId.equals(3)).find())
        stored << e.reference_number;
    stored.sort();
    EXPECT_EQ(stored, (QStringList { u"K0"_s, u"K1"_s }));
}
