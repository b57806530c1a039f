// The orders controller against the fake server, over a fresh store and
// data hub.

#include "features/orders/controllers/OrderController.h"
#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/TillTag.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/ObjectBox.h"
#include "models/delivery/City.h"
#include "models/shop/Shop.h"
#include "platform/kvstore/KvStore.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"

#include "support/Settles.h"
#include <QCoro/QCoroTask>

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The shop is fixed at 3, the shop of lineOrder and of the fixture's current shop, so a reply
// belongs to the same shop as the order that was sent. Text goes in unescaped, so a reference must
// hold no quotes or backslashes.
QByteArray orderJson(
    qint64 id, const QString &reference, qint64 status = 0, const QString &created = u"2024-03-05T09:00:00"_s)
{
    return u"{\"id\":%1,\"reference\":\"%2\",\"status\":%3,\"shop_id\":3,\"created_at\":\"%4\"}"_s.arg(id)
        .arg(reference)
        .arg(status)
        .arg(created)
        .toUtf8();
}

// A payment reply whose order still awaits payment 9 while `status` is 1.
FakeReply payable(qint64 status)
{
    return FakeReply::json(
        u"{\"payable\":{\"id\":5,\"reference\":\"G1\",\"status\":%1,\"payment_id\":9}}"_s.arg(status)
            .toUtf8());
}

// An order with one line, 2 x 2100 = 4200, and no id, which is how an order looks before the
// server has accepted it. Tests that need one the server knows set the id themselves.
Order lineOrder(const QString &reference)
{
    Order order;
    order.reference = reference;
    order.shopId = 3;
    OrderProduct line;
    line.productName = u"Tea"_s;
    line.quantity = 2;
    line.price = 2100;
    line.totalPrice = 4200;
    order.products = QList<OrderProduct> { line };
    return order;
}

// Gives each test a store in its own folder, a data hub, a shop with a signed-in member, and a
// controller whose clock, waits, routes and admin right are the members below. A test steers the
// controller by changing those members and reads back what it recorded in them.
class OrderControllerTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_TRUE(store->openAll({ u"orders"_s }));
        objects = QCoro::waitFor(objectbox::ObjectBox::create(filePath(u"quorvel.db"_s)));
        data = std::make_unique<DataController>(DataController::Dependencies {
            .objects = objects, .shops = &shops, .servers = programHubServers() });
        Shop shop;
        shop.id = 3;
        shop.currencyCode = u"XAF"_s;
        shops.setCurrentShop(shop);
        Administrator member;
        // The member's id, user id and branch are three different numbers, so a test can tell
        // which of them was used: 7 turns up in the creators filter and 5 as the branch of a staff
        // order.
        member.id = 40;
        member.userId = 7;
        member.warehouseId = 5;
        shops.setCurrentAdministrator(member);
        Navigation::Hooks hooks;
        hooks.to = [this](const QString &route) { routes.append(route); };
        Navigation::install(hooks);
        controller = make();
    }
    void TearDown() override
    {
        // The controller goes first because it holds raw pointers to the hub, the shops and the
        // messages, and callbacks into this fixture. The navigation hook is taken out next, since
        // it captures the fixture too and would otherwise outlive it.
        controller.reset();
        Navigation::install({});
        ApiTest::TearDown();
    }

    // The clock and the admin right are read through callbacks, so changing those members takes
    // effect at once. The till tag is copied here, so after changing it a test must make a new
    // controller.
    std::unique_ptr<OrderController> make()
    {
        OrderController::Dependencies uses;
        uses.data = data.get();
        uses.shops = &shops;
        uses.objects = objects;
        uses.orders = store->container(u"orders"_s);
        uses.messages = &messages;
        uses.now = [this] { return clock; };
        uses.till = till;
        // Records the delay and finishes at once, so code that waits five seconds between steps
        // runs without any real time passing, and the test can still check how long it meant to
        // wait.
        uses.wait = [this](std::chrono::milliseconds delay) -> QCoro::Task<> {
            waits.append(delay);
            co_return;
        };
        uses.isShopAdmin = [this] { return shopAdmin; };
        uses.serviceBase = QUrl(u"https://service.example.test/api"_s);
        return std::make_unique<OrderController>(std::move(uses));
    }

    QString filePath(const QString &name) const { return dir().filePath(name); }
    QString lastMessage() const
    {
        const int n = messages.rowCount();
        return n ? messages.data(messages.index(n - 1), MessageService::MessageRole).toString() : QString();
    }
    std::optional<objectbox::SaleOrder> stored(const QString &reference) const
    {
        return objects->getOrder(reference);
    }

    std::shared_ptr<objectbox::ObjectBox> objects;
    ShopController shops { shopUses() };
    std::unique_ptr<DataController> data;
    MessageService messages;
    std::unique_ptr<OrderController> controller;
    // Single-digit month, day, hour, minute and second, chosen here as 5 March 2024, 09:07:02,
    // show up unpadded in the references: 2024, 3, 5, 9, 7, 2.
    QDateTime clock { QDate(2024, 3, 5), QTime(9, 7, 2) };
    QString till;
    QList<std::chrono::milliseconds> waits;
    QStringList routes;
    bool shopAdmin = true;
};

TEST_F(OrderControllerTest, newOrderReferenceCountsTheHubAndSkipsTakenReferences)
{
    for (int n = 0; n < 12; ++n)
        data->addOrder(lineOrder(u"R%1"_s.arg(n)));
    // The letter O, then 2024 3 5 9 7 2 from the clock without leading zeros, then 12 for the
    // twelve orders in the hub.
    EXPECT_EQ(controller->nextReference(), u"O20243597212"_s);

    // Held in the hub, then also in the store only: the count rises until free.
    data->addOrder(lineOrder(u"O20243597213"_s));
    // The hub now holds thirteen orders, so the count starts at 13. That reference is taken in the
    // hub and 14 is taken by this order, which is in the store alone, so 15 is the first free one.
    Order kept = lineOrder(u"O20243597214"_s);
    kept.toObjectBox(*objects->store);
    EXPECT_EQ(controller->nextReference(), u"O20243597215"_s);
}

TEST_F(OrderControllerTest, twoTillsFilledByOneImportMakeTwoReferencesInTheSameSecond)
{
    // Two installations, each with its own data folder: each draws its tag
    // once and keeps it across a restart.
    QStringList tags;
    for (const QString &folder : { u"till-a"_s, u"till-b"_s }) {
        QString drawn;
        // Each run opens the folder anew and closes it at the end of the loop body. The first run
        // draws the tag and flushes it; the second has to read the same tag back from disk.
        for (int run = 0; run < 2; ++run) {
            KvStore settings(filePath(folder));
            ASSERT_TRUE(settings.openAll({ u"settings"_s }));
            const QString tag = tillTag(settings.container(u"settings"_s));
            EXPECT_TRUE(QRegularExpression(u"^[A-Z0-9]{4}$"_s).match(tag).hasMatch()) << qPrintable(tag);
            if (run == 0)
                drawn = tag;
            EXPECT_EQ(tag, drawn);
            ASSERT_TRUE(settings.flush());
        }
        tags.append(drawn);
    }
    ASSERT_NE(tags[0], tags[1]);

    // The same second and the same twelve orders on both tills: the same
    // stem, and the tag after it.
    for (int n = 0; n < 12; ++n)
        data->addOrder(lineOrder(u"R%1"_s.arg(n)));
    QStringList references;
    for (const QString &tag : tags) {
        till = tag;
        // A new controller is needed for each till because the tag is copied when the controller
        // is made. The hub stays the same, so both references count the same twelve orders.
        controller = make();
        references.append(controller->nextReference());
    }
    EXPECT_EQ(references[0], u"O20243597212-"_s + tags[0]);
    EXPECT_EQ(references[1], u"O20243597212-"_s + tags[1]);

    // A reference of this till already held: the count rises, the tag stays.
    data->addOrder(lineOrder(references[1]));
    EXPECT_EQ(controller->nextReference(), u"O20243597213-"_s + tags[1]);
}

// Starting a new order first moves the current one into the hub, if it has lines, and then fills a
// fresh order from the shop, the clock and the member.
TEST_F(OrderControllerTest, newOrderParksTheCurrentOneAndStartsACashOrderOfTheShop)
{
    controller->setOrder(lineOrder(u"PARKED"_s));
    QCoro::waitFor(controller->newOrder());
    ASSERT_EQ(data->orders().size(), 1);
    EXPECT_EQ(data->orders().first().reference, u"PARKED"_s);
    const Order &fresh = controller->order();
    // The final 1 counts the order parked a moment before, so parking has to come before the
    // reference is made. With the hub still empty the count would have been 0.
    EXPECT_EQ(fresh.reference, u"O2024359721"_s);
    EXPECT_EQ(fresh.paymentMethod, u"CASH"_s);
    EXPECT_EQ(fresh.currencyCode, u"XAF"_s);
    EXPECT_EQ(fresh.shopId, 3);
    // The signed-in member has branch 5, yet an admin's order is given no branch. The staff case
    // below is the one that takes it.
    EXPECT_EQ(fresh.warehouseId, 0);
    EXPECT_EQ(routes, QStringList { u"/businesses/3/new_order?&shop_id=3"_s });

    // A staff member's order takes the member's branch; an empty order is not parked.
    shopAdmin = false;
    QCoro::waitFor(controller->newOrder());
    EXPECT_EQ(controller->order().warehouseId, 5);
    EXPECT_EQ(data->orders().size(), 1);
}

TEST_F(OrderControllerTest, savingStoresFirstThenAdoptsTheReplyOnce)
{
    // The 200 ms delay opens a window between the request and its reply, in which the test can see
    // that the order is already stored and the controller still busy.
    server.on("POST", u"/api/orders"_s, FakeReply::json(orderJson(90, u"O1"_s, 2)).delayed(200));
    controller->setOrder(lineOrder(u"O1"_s));
    controller->save();
    ASSERT_TRUE(server.waitForRequests(1));
    // On this machine before the server has answered.
    EXPECT_TRUE(stored(u"O1"_s).has_value());
    EXPECT_TRUE(controller->processing());
    ASSERT_TRUE(settles([&] { return !controller->processing(); }));
    EXPECT_EQ(lastMessage(), u"Order placed"_s);
    EXPECT_EQ(controller->order().id, 90);
    ASSERT_FALSE(data->orders().isEmpty());
    EXPECT_EQ(data->orders().first().id, 90);
    // Still one record: the reply is written onto the order stored under the same reference, which
    // now carries the server's id 90, and does not add a second one.
    EXPECT_EQ(objects->orderBox.count(), 1u);
    EXPECT_EQ(stored(u"O1"_s)->uid, 90);
    // The shop's figures are asked again after the sale: the post is read
    // by its path, not as the last request.
    const QList<FakeRequest> posts = server.requestsTo("POST", u"/api/orders"_s);
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(Json::parse(posts.first().body).value("reference").toText(), u"O1"_s);
}

// With no reply the order stays in the store with uid 0, which marks it as not yet accepted by the
// server. Sending it again from that record must fill in the uid without making a second record.
TEST_F(OrderControllerTest, savingOfflineKeepsTheOrderAndResendingSendsItOnce)
{
    server.on("POST", u"/api/orders"_s, FakeReply::noReply());
    data->addOrder(lineOrder(u"OLDER"_s));
    controller->setOrder(lineOrder(u"O2"_s));
    controller->save();
    ASSERT_TRUE(settles([&] { return !controller->processing(); }));
    EXPECT_EQ(lastMessage(), u"No internet access. You order will be saved once you are online."_s);
    // The hub already held OLDER, so this shows that a newly saved order is put in front of the
    // earlier ones.
    EXPECT_EQ(data->orders().first().reference, u"O2"_s);
    ASSERT_TRUE(stored(u"O2"_s).has_value());
    EXPECT_EQ(stored(u"O2"_s)->uid, 0);

    server.reset();
    server.on("POST", u"/api/orders"_s, FakeReply::json(orderJson(91, u"O2"_s)));
    const Order kept = Order::fromObjectBox(*objects->store, *stored(u"O2"_s));
    QCoro::waitFor(controller->saveOld(kept));
    EXPECT_EQ(count(u"/api/orders"_s), 1);
    EXPECT_EQ(stored(u"O2"_s)->uid, 91);
    EXPECT_EQ(objects->orderBox.count(), 1u);

    // An order without lines is never sent.
    server.reset();
    QCoro::waitFor(controller->saveOld(Order()));
    EXPECT_EQ(server.requestCount(), 0);
}

// Three ways to be turned down: a plain text code in place of an order, an error with its own
// message, and an error with none, which falls back to the general text. After each, the order on
// screen keeps its reference and has no id, and its stored copy remains.
TEST_F(OrderControllerTest, refusedSavesNeverReplaceTheCurrentOrder)
{
    const struct
    {
        FakeReply reply;
        QString message;
    } cases[] = {
        { FakeReply::text("INSUFFICIENT_FUNDS"), u"Insufficient funds."_s },
        { FakeReply::error(422, u"Bad phone"_s), u"Bad phone"_s },
        { FakeReply::error(500), u"An unknown error occurred. Please try again."_s },
    };
    for (const auto &c : cases) {
        server.reset();
        server.on("POST", u"/api/orders"_s, c.reply);
        controller->setOrder(lineOrder(u"O3"_s));
        controller->save();
        // Both conditions are needed: the controller might not be busy before the request has gone
        // out, so the request count makes sure that the attempt really took place.
        ASSERT_TRUE(settles([&] { return server.requestCount() == 1 && !controller->processing(); }));
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(controller->order().reference, u"O3"_s);
        EXPECT_FALSE(controller->order().id.has_value());
        EXPECT_TRUE(stored(u"O3"_s).has_value());
    }
}

// Each check waits, asks for the payment, and goes on to the next attempt while the status is
// still 1. The replies are used up in the order they were added: pending, pending, then settled
// with status 2.
TEST_F(OrderControllerTest, paymentChecksWaitFiveSecondsAndStopWhenSettled)
{
    server.on("GET", u"/api/payments/9"_s, payable(1));
    server.on("GET", u"/api/payments/9"_s, payable(1));
    server.on("GET", u"/api/payments/9"_s, payable(2));
    Order pending = lineOrder(u"G1"_s);
    pending.status = 1;
    pending.paymentId = 9;
    controller->checkPayment(pending, 0);
    // Not checking any more: the checks have stopped, none is waiting.
    ASSERT_TRUE(settles([&] { return server.requestCount() == 3 && !controller->checkingPayment(); }));
    // Three requests and three waits, so a wait comes before every request, the first one
    // included.
    EXPECT_EQ(waits, QList<std::chrono::milliseconds>(3, std::chrono::seconds(5)));
    EXPECT_EQ(controller->order().status, 2);

    // A payment that stays pending is asked for exactly eleven times.
    server.reset();
    waits.clear();
    server.on("GET", u"/api/payments/9"_s, payable(1));
    // Attempts are numbered from 0, so 0 to 10 make the eleven requests. That is why a call
    // starting at attempt 11, further down, does nothing.
    controller->checkPayment(pending, 0);
    ASSERT_TRUE(settles([&] { return server.requestCount() == 11 && !controller->checkingPayment(); }));
    EXPECT_EQ(waits.size(), 11);

    // Guards: no payment id, a settled status, attempt 11.
    server.reset();
    waits.clear();
    Order none = pending;
    none.paymentId = 0;
    controller->checkPayment(none, 0);
    Order settled = pending;
    settled.status = 0;
    controller->checkPayment(settled, 0);
    controller->checkPayment(pending, 11);
    // A check would be under way at once, its wait begun.
    EXPECT_FALSE(controller->checkingPayment());
    EXPECT_TRUE(waits.isEmpty());
}

// The filters must reach the server in a fixed order, and a list that has been read to its end
// must not be asked for again. The search is called three times in all and the server sees a
// single request.
TEST_F(OrderControllerTest, phoneListQuerySendsFiltersInOrderAndOnlyOneRequestAtATime)
{
    // "to" is 0 here, which means there is no further page, whatever the other page fields say.
    // The total of all orders comes as text and has to be read as a number.
    server.on("GET", u"/api/orders"_s,
        FakeReply::json("{\"data\":[" + orderJson(1, u"A"_s, 0, u"2024-03-01T10:00:00"_s) + ","
            + orderJson(2, u"B"_s, 0, u"2024-03-04T10:00:00"_s)
            + "],\"meta\":{\"to\":0,\"page\":2,\"per_page\":10,\"current_page\":1,\"last_page\":1,\"total\":"
              "2},\"extra\":{\"orders_total\":\"1500.5\"}}")
            .delayed(100));
    controller->shopPagination.perPage = 10;
    controller->shopPagination.orderBy = u"updated_at"_s;
    Administrator creator;
    creator.id = 40;
    creator.userId = 7;
    controller->creators = { creator };
    controller->paymentMethods() = { u"CASH"_s, u"MTNMOMO"_s };
    EXPECT_TRUE(QCoro::waitFor(controller->searchShopOrdersFromServer(3)));
    EXPECT_TRUE(QCoro::waitFor(controller->searchShopOrdersFromServer(3)));
    ASSERT_TRUE(settles([&] { return !controller->loadingShopOrders(); }));
    ASSERT_EQ(server.requestCount(), 1);
    const FakeRequest request = server.lastRequest();
    QStringList keys;
    for (const auto &item : request.query.queryItems())
        keys.append(item.first);
    const QStringList tail = keys.mid(keys.indexOf(u"api"_s));
    EXPECT_EQ(
        tail, (QStringList { u"api"_s, u"shop"_s, u"creators"_s, u"payment_methods"_s, u"statuses"_s }));
    EXPECT_EQ(request.queryValue(u"per_page"_s), u"10"_s);
    // The creator has id 40 and user id 7. The filter sends the user id, in a JSON list; a filter
    // with nothing chosen is still sent, as an empty list.
    EXPECT_EQ(request.queryValue(u"creators"_s), u"[7]"_s);
    EXPECT_EQ(request.queryValue(u"statuses"_s), u"[]"_s);
    EXPECT_EQ(request.queryValue(u"payment_methods"_s), u"[\"CASH\",\"MTNMOMO\"]"_s);
    EXPECT_EQ(keys.count(u"shop_id"_s), 1);
    EXPECT_DOUBLE_EQ(controller->ordersTotal(), 1500.5);
    // Newest first, and the last page asks for nothing more.
    ASSERT_EQ(data->orders().size(), 2);
    // The reply lists A from 1 March before B from 4 March. The hub sorts them by creation date,
    // so B comes first.
    EXPECT_EQ(data->orders().first().reference, u"B"_s);
    EXPECT_EQ(controller->shopPagination.to, 0);
    // The search is awaited to its end: a request it made has been answered.
    EXPECT_TRUE(QCoro::waitFor(controller->searchShopOrdersFromServer(3)));
    EXPECT_FALSE(controller->loadingShopOrders());
    EXPECT_EQ(server.requestCount(), 1);
}

// The three orders differ in branch: none, 5 and 6. An admin sees them all, while the member of
// branch 5 loses the order of branch 6. The search ignores case and looks at the phone number as
// well as the reference.
TEST_F(OrderControllerTest, localFilterNarrowsWithoutARequestAndHidesOtherBranches)
{
    Order a = lineOrder(u"REF-A"_s);
    a.contactPhone = u"677000111"_s;
    Order b = lineOrder(u"REF-B"_s);
    b.warehouseId = 5;
    Order c = lineOrder(u"REF-C"_s);
    c.warehouseId = 6;
    for (const Order &o : { a, b, c })
        data->addOrder(o);
    EXPECT_EQ(controller->getOrders(3).size(), 3);
    controller->setSearchText(u"ref-b"_s);
    ASSERT_EQ(controller->getOrders(3).size(), 1);
    EXPECT_EQ(controller->getOrders(3).first().reference, u"REF-B"_s);
    controller->setSearchText(u"677000111"_s);
    EXPECT_EQ(controller->getOrders(3).size(), 1);
    controller->setSearchText(QString());
    EXPECT_TRUE(controller->getOrders(4).isEmpty());
    // A staff member sees the own branch and orders without one.
    shopAdmin = false;
    QStringList seen;
    for (const Order &o : controller->getOrders(3))
        seen.append(o.reference);
    EXPECT_EQ(seen, (QStringList { u"REF-A"_s, u"REF-B"_s }));
    EXPECT_EQ(server.requestCount(), 0);
}

// The list's total as the service gives it, a number or its text: a text
// that is no number ("NaN", "Infinity") shows 0, never "nan".
TEST_F(OrderControllerTest, aListTotalThatIsNoNumberIsNone)
{
    // Each text is one that a number parser might turn into something not finite. 1e400 looks like
    // an ordinary number, but it is beyond the range of a double and would become infinity.
    const struct
    {
        const char *given;
        double total;
    } totals[] = { { "\"1500.5\"", 1500.5 }, { "2500", 2500 }, { "\"NaN\"", 0 }, { "\"Infinity\"", 0 },
        { "\"-inf\"", 0 }, { "\"1e400\"", 0 } };
    QByteArray given;
    // The handler reads the variable by reference, so each round of the loop changes the reply
    // without adding the handler again.
    server.handle("GET", u"/api/orders"_s, [&given](const FakeRequest &) {
        return FakeReply::json(
            "{\"data\":[],\"meta\":{\"to\":0,\"per_page\":10,\"current_page\":1},\"extra\":{\"orders_total\":"
            + given + "}}");
    });
    for (const auto &t : totals) {
        given = t.given;
        controller->shopPagination = Pagination(); // the first page again
        EXPECT_TRUE(QCoro::waitFor(controller->searchShopOrdersFromServer(3)));
        ASSERT_TRUE(settles([&] { return !controller->loadingShopOrders(); }));
        EXPECT_DOUBLE_EQ(controller->ordersTotal(), t.total) << t.given;
        Pagination next;
        next.perPage = 10;
        next.shopId = 3;
        // The total is read on two paths, the search and the loading of a page, and both must give
        // the same value. A page number other than 0 makes the second path ask the server.
        next.to = 1; // a page still to read
        (void)QCoro::waitFor(controller->loadData(next));
        EXPECT_DOUBLE_EQ(controller->ordersTotal(), t.total) << t.given << " (a page)";
    }
}

// Offline, pages come from the store, yet they carry the same page record that a server reply
// would. Twelve orders at ten to a page make two pages.
TEST_F(OrderControllerTest, offlinePageReadsTheStoreWithAnAgreeingCount)
{
    data->setMode(DataController::Offline);
    for (int n = 1; n <= 12; ++n) {
        Order o = lineOrder(u"L%1"_s.arg(n));
        // Each order gets its own minute, so no two share a creation time and the order of the
        // pages is well defined.
        o.createdAt = HeldDate(MicroDateTime(QDateTime(QDate(2024, 5, 1), QTime(10, n))));
        o.toObjectBox(*objects->store);
    }
    Pagination page;
    page.perPage = 10;
    page.shopId = 3;
    const QVariantMap result = QCoro::waitFor(controller->loadData(page));
    EXPECT_EQ(controller->localPagination.total, 12);
    EXPECT_EQ(result.value(u"orders"_s).value<QList<Order>>().size(), 10);
    EXPECT_FALSE(controller->loadingLocalOrders());
    EXPECT_EQ(server.requestCount(), 0);

    // The page record names the page read and the pages there are, as a
    // server page does; an empty read past the end keeps the last page.
    const struct
    {
        // "to" is the next page to read and the rows are all those read so far. The first read
        // gives 10 rows and points to page 2; the second brings them to 12 and points to 3. Page 3
        // is empty, so "to" becomes 0 and the current page stays at 2.
        qint64 currentPage, to, rows;
    } reads[] = { { 1, 2, 10 }, { 2, 3, 12 }, { 2, 0, 12 } };
    for (const auto &r : reads) {
        const QVariantMap read = QCoro::waitFor(controller->loadData(page));
        // Each read starts from the record that the last one returned, as a scrolling list would
        // do. Asking with the first record again would give the same ten rows each time.
        page = read.value(u"pagination"_s).value<Pagination>();
        EXPECT_EQ(page.currentPage, r.currentPage) << "read ending at " << r.to;
        EXPECT_EQ(page.to, r.to);
        EXPECT_EQ(page.total, 12);
        EXPECT_EQ(page.lastPage, 2);
        EXPECT_EQ(read.value(u"orders"_s).value<QList<Order>>().size(), r.rows);
    }
}

// An order lives in three places at once: the hub, the controller's current order and the store. A
// step that succeeds has to change all three, and one that fails must leave the status at 3 and
// tell the user why.
TEST_F(OrderControllerTest, workflowStepReplacesTheOrderEverywhereOrSaysItWasNotSent)
{
    Order placed = lineOrder(u"W1"_s);
    placed.id = 77;
    placed.status = 0;
    data->addOrder(placed);
    controller->setOrder(placed);
    server.on("POST", u"/api/order/action/validate/77"_s, FakeReply::json(orderJson(77, u"W1"_s, 3)));
    QCoro::waitFor(controller->actionNow(placed, true));
    EXPECT_EQ(server.lastRequest().body, "{}");
    EXPECT_EQ(data->orders().first().status, 3);
    EXPECT_EQ(controller->order().status, 3);
    EXPECT_EQ(stored(u"W1"_s)->status, 3);
    EXPECT_FALSE(messages.loaderOpen());

    const struct
    {
        FakeReply reply;
        QString message;
    } failures[] = {
        { FakeReply::noReply(), u"No internet access. The order was not changed."_s },
        { FakeReply::error(409, u"Already validated"_s), u"Already validated"_s },
        { FakeReply::error(500), u"An unknown error occurred. Please try again."_s },
    };
    for (const auto &f : failures) {
        server.reset();
        server.on("POST", u"/api/order/action/validate/77"_s, f.reply);
        // The order passed in still has status 0 while the current one has 3, so a failure that
        // wrote its argument back would show up in the check below.
        QCoro::waitFor(controller->actionNow(placed, true));
        EXPECT_EQ(lastMessage(), f.message);
        EXPECT_EQ(controller->order().status, 3);
        EXPECT_FALSE(controller->processing());
    }
    // An order the server does not know sends nothing.
    server.reset();
    // lineOrder sets no id, and the step's address is built from the id, so there is nothing to
    // send.
    QCoro::waitFor(controller->actionNow(lineOrder(u"NEW"_s), false));
    EXPECT_EQ(server.requestCount(), 0);
}

// The export links are opened outside the app's own requests, so the host, the filters and the
// download mark must all be in the address itself. The list [3] is percent-encoded as %5B3%5D.
TEST_F(OrderControllerTest, exportAddressesCarryTheFiltersOnTheServiceHost)
{
    controller->statuses() = { 3 };
    const QUrl orders(controller->getOrdersUrl(3));
    EXPECT_EQ(orders.scheme(), u"https"_s);
    EXPECT_EQ(orders.host(), u"service.example.test"_s);
    EXPECT_EQ(orders.path(), u"/api/orders"_s);
    EXPECT_TRUE(controller->getOrdersUrl(3).endsWith(u"&statuses=%5B3%5D&download=1"_s));

    controller->statuses().clear();
    const QString lines = controller->getOrdersProductsUrl(3);
    EXPECT_TRUE(lines.startsWith(u"https://service.example.test/api/orderproducts?"_s));
    // With no date filter set, the range runs from midnight of the clock's day to the clock
    // itself, 09:07:02. An empty status filter is written as an empty list and not left out.
    EXPECT_TRUE(lines.contains(
        u"&group_by=day&date_start=2024-03-05+00%3A00%3A00.000&date_end=2024-03-05+09%3A07%3A02.000&statuses=%5B%5D&download=1"_s))
        << lines.toStdString();
}

// A line of tracked stock takes its quantity from the assets attached to it. The call returns a
// value when it refuses the order and nothing when it has applied the counts.
TEST_F(OrderControllerTest, trackedLinesChangeAllOrNone)
{
    Stock tracked;
    tracked.id = 1;
    tracked.trackables = QList<Trackable> { Trackable(), Trackable() };
    OrderProduct withAssets;
    withAssets.stock = tracked;
    withAssets.stockId = 1;
    withAssets.price = 100;
    withAssets.quantity = 1;
    withAssets.trackables = QList<Trackable> { Trackable(), Trackable() };
    OrderProduct missing = withAssets;
    missing.trackables = std::nullopt;
    missing.productName = u"Phone"_s;

    Order bad;
    bad.products = QList<OrderProduct> { withAssets, missing };
    const Order before = bad;
    EXPECT_TRUE(OrderController::applyTrackableCounts(bad).has_value());
    // The first line is complete and could have been changed before the second was found to have
    // no assets. Comparing the whole order shows that nothing was altered along the way.
    EXPECT_EQ(bad, before);

    Order good;
    good.products = QList<OrderProduct> { withAssets };
    EXPECT_FALSE(OrderController::applyTrackableCounts(good).has_value());
    // Two assets turn the quantity from 1 into 2, and the line's total and the order's total both
    // become 2 x 100 = 200.
    EXPECT_EQ(good.products->first().quantity, 2);
    EXPECT_DOUBLE_EQ(good.products->first().totalPrice, 200);
    EXPECT_DOUBLE_EQ(good.total, 200);
}

// The branch is filled in only when the order has none and all its lines agree on one. A line with
// branch 0 counts as disagreeing, so {2, 0} leaves the order without a branch, and a branch
// already set on the order wins over its lines.
TEST(CounterOrderBranch, anOrderOfNoBranchTakesTheOneBranchOfAllItsLines)
{
    const auto line = [](qint64 branch) {
        OrderProduct l;
        l.warehouseId = branch;
        return l;
    };
    struct Case
    {
        const char *what;
        qint64 orderBranch;
        QList<qint64> lineBranches;
        qint64 expected;
    };
    // Mismatches are gathered with their case names and reported together, so one wrong case does
    // not hide the others.
    QStringList wrong;
    for (const Case &c : {
             Case { "lines of one branch", 0, { 2, 2 }, 2 },
             Case { "lines of two branches", 0, { 2, 3 }, 0 },
             Case { "a line of no branch among them", 0, { 2, 0 }, 0 },
             Case { "an order of its own branch", 3, { 2, 2 }, 3 },
             Case { "no line", 0, {}, 0 },
         }) {
        Order order;
        order.warehouseId = c.orderBranch;
        QList<OrderProduct> lines;
        for (const qint64 branch : c.lineBranches)
            lines.append(line(branch));
        order.products = lines;
        CounterOrder::takeLinesBranch(order);
        if (order.warehouseId != c.expected)
            wrong.append(u"%1: %2"_s.arg(QString::fromLatin1(c.what)).arg(order.warehouseId));
    }
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u"; "_s));
}

TEST_F(OrderControllerTest, statisticsTabsFollowFiltersAndTheDateSpan)
{
    EXPECT_EQ(controller->tabs().size(), 4);
    Customer one;
    one.id = 1;
    Customer two;
    two.id = 2;
    // A chart comparing customers needs at least two of them: one chosen customer leaves the four
    // tabs as they were, two put a customer tab in front of them.
    controller->customers = { one };
    EXPECT_EQ(controller->tabs().size(), 4);
    controller->customers = { one, two };
    ASSERT_EQ(controller->tabs().size(), 5);
    EXPECT_EQ(controller->tabs().first().groupBy, u"customer"_s);
    EXPECT_EQ(controller->tabs(true).size(), 4);

    controller->filterByDate() = true;
    // The time unit follows the length of the span in days, with the limits tested from both
    // sides: 1 is still hours, 7 is days of the week and 8 days of the month, 365 is months and
    // 366 years. A span of -8 gives the same as 8, so dates chosen in reverse work too.
    const struct
    {
        int days;
        const char *groupBy;
    } spans[] = { { 0, "hour" }, { 1, "hour" }, { 7, "day_of_week" }, { 8, "day_of_month" }, { 365, "month" },
        { 366, "year" }, { -8, "day_of_month" } };
    for (const auto &s : spans) {
        controller->dateStart() = clock;
        controller->dateEnd() = clock.addDays(s.days);
        EXPECT_EQ(controller->tabs().constLast().groupBy, QString::fromLatin1(s.groupBy)) << s.days;
    }
    EXPECT_EQ(controller->branchTabs().first().second.at(4).groupBy, u"network"_s);
    EXPECT_EQ(controller->branchTabs().first().second.first().title, u"Today Top Branch"_s);
    // In French, each period's title of each dimension is French.
    Translator *translator = Translator::instance();
    ASSERT_TRUE(translator->loadTables());
    translator->setLanguage(u"fr_FR"_s);
    // The translator is one object shared by the whole program. The guard puts English back on
    // every way out, so the tests that follow still find the English messages they compare with.
    const auto english = qScopeGuard([translator] { translator->setLanguage(u"en_US"_s); });
    EXPECT_EQ(
        controller->branchTabs().first().second.first().title.toStdString(), "Meilleure agence du jour");
    QStringList untranslated;
    for (const auto &[period, charts] : controller->branchTabs())
        for (const OrderStatistics::Chart &chart : charts)
            if (chart.title.contains(u"Top"_s))
                untranslated << chart.title;
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u", "_s).toStdString();
}

TEST_F(OrderControllerTest, statisticsDropEmptyRowsAndReadTextTotals)
{
    // The first row has its total as text and must be read as 1200. The second has neither total
    // nor count, and is dropped so that the chart gets no empty entry.
    server.on("GET", u"/api/orderproducts"_s,
        FakeReply::json(
            R"([{"label":"a","title":"Tea","total":"1200","count":3},{"label":"b","title":"Nil","total":0,"count":0}])"));
    const auto points = QCoro::waitFor(
        controller->searchOrderProductsStatisticsFromServer(u"stock"_s, 3, u"day_of_week"_s));
    ASSERT_TRUE(points.has_value());
    ASSERT_EQ(points->size(), 1);
    EXPECT_DOUBLE_EQ(points->first().total, 1200);
    EXPECT_EQ(points->first().count, 3);
    const FakeRequest request = server.lastRequest();
    EXPECT_EQ(request.queryValue(u"group_by"_s), u"stock"_s);
    // The clock stands on Tuesday 5 March 2024, so a chart by day of the week starts at midnight
    // on Monday the 4th.
    EXPECT_EQ(request.queryValue(u"date_start"_s), u"2024-03-04 00:00:00.000"_s);
    EXPECT_EQ(request.queryValue(u"statuses"_s), u"[]"_s);

    server.reset();
    server.on("GET", u"/api/orderproducts"_s, FakeReply::error(500));
    // A failed request gives no value at all, which a caller can tell apart from an empty list of
    // points.
    EXPECT_FALSE(
        QCoro::waitFor(controller->searchOrderProductsStatisticsFromServer(u"stock"_s, 3)).has_value());
}

// The stored order is written before the controller is made, and is taken up when onInit runs. A
// second controller is used because the fixture's own was made before the write.
TEST_F(OrderControllerTest, startRestoresTheStoredCurrentOrder)
{
    store->container(u"orders"_s)->write(u"order"_s, orderJson(12, u"KEPT"_s));
    auto restored = make();
    restored->onInit();
    EXPECT_EQ(restored->order().reference, u"KEPT"_s);
}

// Runs the same five edits against an order in each status and compares which ones took hold. Up
// to Paid, the method, the city and the date can change; the payment number is closed once the
// order is paid; the customer can change up to Validated; Sent refuses everything.
TEST_F(OrderControllerTest, theCounterOrderTakesEachEditOnlyWhileItsStatusAllowsIt)
{
    struct Case
    {
        qint64 status;
        bool payment; // method and delivery
        bool phone; // the payment number
        bool customer;
    };
    const Case cases[] = {
        { OrderStatus::Unpaid, true, true, true },
        { OrderStatus::PaymentConfirmation, true, true, true },
        { OrderStatus::Paid, true, false, true },
        { OrderStatus::Validated, false, false, true },
        { OrderStatus::Sent, false, false, false },
    };
    Customer buyer;
    buyer.id = 8;
    buyer.name = u"Ama"_s;
    City city;
    city.id = 4;
    const QDateTime picked(QDate(2024, 3, 1), QTime(8, 0));
    CounterOrder &counter = controller->counter();
    QString failures;
    for (const Case &c : cases) {
        Order order = lineOrder(u"E1"_s);
        // The status is set before the order is handed over, since it decides which edits are
        // accepted. The method starts as CASH, so a refused change to MTNMOMO can be seen.
        order.status = c.status;
        order.paymentMethod = u"CASH"_s;
        controller->setOrder(order);
        counter.choosePaymentMethod(u"MTNMOMO"_s);
        counter.setPaymentPhone(u"670000000"_s);
        counter.pickCustomer(buyer);
        counter.pickCity(city);
        const bool dated = counter.setCreatedAt(picked);
        const Order &got = controller->order();
        const bool payment = got.paymentMethod == u"MTNMOMO";
        const bool phone = got.paymentPhone == u"670000000";
        const bool customer = got.customerId == 8;
        const bool delivery = got.cityId == 4;
        // Method, city and date share one expected flag because they open and close together. The
        // phone and the customer have their own, as Paid and Validated set them apart.
        if (payment != c.payment || delivery != c.payment || dated != c.payment || phone != c.phone
            || customer != c.customer)
            failures += u"status %1: method %2, city %3, date %4, phone %5, customer %6; "_s.arg(c.status)
                            .arg(payment)
                            .arg(delivery)
                            .arg(dated)
                            .arg(phone)
                            .arg(customer);
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
    // The credit wallet never pays at the counter.
    controller->setOrder(lineOrder(u"E2"_s));
    counter.choosePaymentMethod(u"QUORMONEY"_s);
    EXPECT_NE(controller->order().paymentMethod, u"QUORMONEY"_s);
}

} // namespace
