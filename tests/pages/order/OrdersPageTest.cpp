// A shop's phone order list through its view offscreen, against the fake
// server and, offline, a fresh store.

#include "app/RouteTable.h"
#include "controllers/DataController.h"
#include "controllers/OrderController.h"
#include "controllers/ShopController.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "models/Shop.h"
#include "pages/order/OrderListModel.h"
#include "pages/order/OrderTableModel.h"
#include "services/ApiTestSupport.h"
#include "support/QmlHarness.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTask>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Joins ready-made orders into one page of the list reply. The total is free, so a test can claim
// more orders than it sends. The rest of the meta block is fixed and does not follow the number of
// orders.
QByteArray ordersPage(const QList<QByteArray> &orders, qint64 total)
{
    QByteArray data;
    for (const QByteArray &o : orders)
        data += (data.isEmpty() ? "" : ",") + o;
    return "{\"data\":[" + data + "],\"meta\":{\"to\":2,\"total\":" + QByteArray::number(total)
        + ",\"current_page\":1,\"per_page\":10},\"extra\":{\"orders_total\":\"15000\"}}";
}

// The customer takes the order's id, so orders with different ids have different customers. The
// creation date matters where the phone list sorts its rows.
QByteArray shopOrder(qint64 id, const char *reference, const char *customer, const char *created, qint64 status = 0)
{
    return u"{\"id\":%1,\"reference\":\"%2\",\"status\":%3,\"shop_id\":3,\"customer\":{\"id\":%1,\"name\":\"%4\"},"
           "\"order_total\":5000,\"currency_code\":\"XAF\",\"created_at\":\"%5\"}"_s
        .arg(id)
        .arg(QString::fromLatin1(reference))
        .arg(status)
        .arg(QString::fromLatin1(customer), QString::fromLatin1(created))
        .toUtf8();
}

// Opens the real page for a route against a real controller, hub and store. Tests click and type
// in the page or call its model, then compare the rows shown with the requests the fake server
// recorded.
class OrdersPageTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_TRUE(store->openAll({ u"orders"_s }));
        objects = QCoro::waitFor(objectbox::ObjectBox::create(dir().filePath(u"quorvel.db"_s)));
        data = std::make_unique<DataController>(DataController::Dependencies { .objects = objects, .shops = &shops });
        Shop shop;
        shop.id = 3;
        shop.currencyCode = u"XAF"_s;
        shops.setCurrentShop(shop);
        OrderController::Dependencies uses;
        uses.data = data.get();
        uses.shops = &shops;
        uses.objects = objects;
        uses.orders = store->container(u"orders"_s);
        uses.messages = &messages;
        uses.isShopAdmin = [] { return true; };
        // A host other than the fake server's, so that the export links can be told apart from
        // ordinary requests.
        uses.serviceBase = QUrl(u"https://service.example.test/api"_s);
        orders = std::make_unique<OrderController>(std::move(uses));
        // The page is loaded with route parameters alone, so it has to reach the controllers
        // through these instances. They must be set before open().
        OrderController::setInstance(orders.get());
        DataController::setInstance(data.get());
        ShopController::setInstance(&shops);
        // The default answer to each list request: three orders that are not in date order, out of
        // a total of 25. Tests rely on both facts to tell sorting and counting apart.
        server.on("GET", u"/api/orders"_s,
            FakeReply::json(ordersPage({ shopOrder(1, "R1", "Ada Obi", "2024-03-01T09:00:00"),
                                           shopOrder(2, "R2", "Ben Eto", "2024-03-03T09:00:00"),
                                           shopOrder(3, "R3", "Cy Nde", "2024-03-02T09:00:00") },
                25)));
    }
    void TearDown() override
    {
        // Destroys the page before the instances are cleared, so that no view is left using a
        // controller that is going away.
        harness.reset();
        OrderController::setInstance(nullptr);
        DataController::setInstance(nullptr);
        ShopController::setInstance(nullptr);
        orders.reset();
        ApiTest::TearDown();
    }

    // Takes the location through the route table, so the page and its parameters are those the app
    // would use. Pass 0 for listRequests when no request is expected, as offline. A failed ASSERT
    // leaves this function but not the calling test.
    void open(const QString &location, int listRequests = 1, QSize size = {})
    {
        const RouteMatch route = RouteTable::match(location);
        ASSERT_TRUE(route.found());
        harness = std::make_unique<QmlHarness>();
        ASSERT_TRUE(harness->load(QUrl(route.pageUrl()), { { u"params"_s, route.params } }, size))
            << harness->errors().toStdString();
        // Accepts more requests than were asked for; a test that needs an exact number has to
        // check it itself.
        ASSERT_TRUE(QTest::qWaitFor([&] { return listRequests == 0 || orderRequests().size() >= listRequests; }));
        // Waits for the server load and the local load alike, so the same helper serves both
        // modes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !orders->loadingShopOrders() && !orders->loadingLocalOrders(); }));
    }
    QList<FakeRequest> orderRequests() const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/orders")
                out.append(r);
        return out;
    }
    // Null when the page shows the wide table instead, so the helpers that use it need the phone
    // list to be open.
    OrderListModel *listModel() const { return qobject_cast<OrderListModel *>(harness->find(u"ordersModel"_s)); }
    QStringList shownReferences() const
    {
        QStringList out;
        for (const OrderCard &card : listModel()->cardList())
            out.append(card.reference);
        return out;
    }
    bool shown(const QString &name) const
    {
        QQuickItem *i = harness->item(name);
        // An item that does not exist counts as not shown, so a false result does not tell hidden
        // from absent.
        return i && i->isVisible();
    }
    QString text(const QString &name) const { return harness->item(name)->property("text").toString(); }
    // Gives the keys in the order they were sent, which is what lets tests check that order.
    static QStringList keysOf(const FakeRequest &r)
    {
        QStringList keys;
        for (const auto &item : r.query.queryItems())
            keys.append(item.first);
        return keys;
    }

    std::shared_ptr<objectbox::ObjectBox> objects;
    ShopController shops;
    std::unique_ptr<DataController> data;
    MessageService messages;
    std::unique_ptr<OrderController> orders;
    std::unique_ptr<QmlHarness> harness;
};

TEST_F(OrdersPageTest, FirstPageAsksTenNewestFirstAndShowsThemNewestFirst)
{
    open(u"/businesses/3/orders"_s);
    const FakeRequest first = orderRequests().first();
    EXPECT_EQ(first.queryValue(u"per_page"_s), u"10");
    EXPECT_EQ(first.queryValue(u"page"_s), u"1");
    EXPECT_EQ(first.queryValue(u"order_by"_s), u"updated_at");
    EXPECT_EQ(first.queryValue(u"direction"_s), u"DESC");
    EXPECT_EQ(first.queryValue(u"shop_id"_s), u"3");
    // No status chosen: the key still goes, last.
    EXPECT_EQ(first.queryValue(u"statuses"_s), u"[]");
    EXPECT_EQ(keysOf(first).last(), u"statuses");

    // The rows may arrive a little after the loading flags drop, so they are waited for
    // separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel()->cardList().size() == 3; }));
    // The server sent R1, R2, R3. The list puts them by creation date, 3, 2 and 1 March, although
    // the request itself asks for the order of updates.
    EXPECT_EQ(shownReferences(), (QStringList { u"R2"_s, u"R3"_s, u"R1"_s }));
    EXPECT_TRUE(shown(u"ordersCountLine"_s));
    // Three rows are loaded, out of the 25 the server reports.
    EXPECT_EQ(text(u"ordersCount"_s), u"Total: 3/25");
    EXPECT_FALSE(shown(u"orderFilters"_s));
    // Checks the model against Qt's rules for item models. In this mode a breach is logged as a
    // warning and does not fail the test.
    QAbstractItemModelTester tester(listModel()->cards(), QAbstractItemModelTester::FailureReportingMode::Warning);
}

TEST_F(OrdersPageTest, ChosenFiltersGoInOrderWithStaffAsUserIdsOnlyOnShowResult)
{
    // Tall enough for the whole filter sheet.
    open(u"/businesses/3/orders"_s, 1, QSize(390, 1800));
    Warehouse branch;
    branch.id = 5;
    branch.code = u"B5"_s;
    Administrator creator;
    creator.id = 40;
    // The record's id is 40 and the user id is 7; they differ so that the request shows which of
    // the two is sent.
    creator.userId = 7;
    Customer customer;
    customer.id = 12;
    customer.name = u"Ada"_s;
    orders->warehouses = { branch };
    orders->customers = { customer };
    orders->creators = { creator };
    orders->paymentMethods() = { u"CASH"_s };
    // The filters were assigned directly, which announces nothing, so the signal is sent by hand
    // to make the page show them.
    Q_EMIT orders->filtersChanged();
    // A reload started by mistake would need time to arrive, so the test waits briefly before
    // counting requests.
    QTest::qWait(30);
    EXPECT_EQ(orderRequests().size(), 1) << "choosing reloads nothing";
    EXPECT_TRUE(shown(u"orderFilters"_s));

    ASSERT_TRUE(harness->click(u"ordersFilterButton"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(u"orderFilterApply"_s); }));
    EXPECT_EQ(text(u"tileSubtitle_warehouse"_s), u"B5");
    ASSERT_TRUE(harness->click(u"orderFilterApply"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() == 2; }));
    const FakeRequest reload = orderRequests().last();
    // Keeps the filter keys alone, so their order can be compared without depending on the other
    // parameters.
    QStringList filterKeys;
    for (const QString &key : keysOf(reload))
        if (key == u"warehouses" || key == u"customers" || key == u"creators" || key == u"payment_methods"
            || key == u"statuses")
            filterKeys.append(key);
    EXPECT_EQ(filterKeys,
        (QStringList { u"warehouses"_s, u"customers"_s, u"creators"_s, u"payment_methods"_s, u"statuses"_s }));
    // The staff member goes out as the user id 7, not as the record id 40.
    EXPECT_EQ(reload.queryValue(u"creators"_s), u"[7]");
    EXPECT_EQ(reload.queryValue(u"payment_methods"_s), u"[\"CASH\"]");
    EXPECT_EQ(reload.queryValue(u"statuses"_s), u"[]");
    EXPECT_EQ(reload.queryValue(u"per_page"_s), u"10");
}

TEST_F(OrdersPageTest, TypingNarrowsTheRowsWithoutARequestAndSubmittingAsksAgain)
{
    open(u"/businesses/3/orders"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel()->cardList().size() == 3; }));
    ASSERT_TRUE(harness->type(u"ordersSearch"_s, u"ben"_s));
    EXPECT_EQ(orders->searchText(), u"ben");
    // The words match the customer Ben Eto, as the reference R2 does not contain them, and case is
    // ignored.
    EXPECT_EQ(shownReferences(), (QStringList { u"R2"_s }));
    QTest::qWait(30);
    EXPECT_EQ(orderRequests().size(), 1);

    // Return is what turns the typed words into a request; until now they filtered just the rows
    // already loaded.
    QTest::keyClick(static_cast<QWindow *>(harness->window()), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() == 2; }));
    EXPECT_EQ(orderRequests().last().queryValue(u"term"_s), u"ben");

    // The clear control empties the words and starts again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !orders->loadingShopOrders(); }));
    ASSERT_TRUE(harness->click(u"ordersClearSearch"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() == 3; }));
    EXPECT_EQ(orderRequests().last().queryValue(u"term"_s), u"");
    // The fake server gives the same three orders to each request, so the full list is back once
    // the words are gone.
    EXPECT_EQ(shownReferences().size(), 3);
}

TEST_F(OrdersPageTest, ARouteStatusMakesOneChipWhoseRemovalReloadsWithoutIt)
{
    open(u"/businesses/3/orders?status=3"_s);
    // The status from the address is already part of the first request; the page does not load
    // everything first and narrow it afterwards.
    EXPECT_EQ(orderRequests().first().queryValue(u"statuses"_s), u"[3]");
    ASSERT_TRUE(shown(u"chip_status_0"_s));
    EXPECT_FALSE(harness->item(u"chip_status_1"_s));
    EXPECT_EQ(listModel()->chips().first().toMap().value(u"label"_s).toString(), u"Validated");

    ASSERT_TRUE(harness->click(u"chip_status_0"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() == 2; }));
    EXPECT_EQ(orderRequests().last().queryValue(u"statuses"_s), u"[]");
    // The list starts again from page 1, since the earlier pages belonged to the narrower filter.
    EXPECT_EQ(orderRequests().last().queryValue(u"page"_s), u"1");
    EXPECT_TRUE(orders->statuses().isEmpty());
    EXPECT_FALSE(shown(u"orderFilters"_s));
}

TEST_F(OrdersPageTest, OfflineReadsTheStoreTenAtATimeWithACountThatAgrees)
{
    data->setMode(DataController::Offline);
    for (int n = 1; n <= 12; ++n) {
        Order o;
        // Pads the number to two digits, giving L01 to L12.
        o.reference = u"L%1"_s.arg(n, 2, 10, QChar(u'0'));
        o.shopId = 3;
        // The first four orders get status 3 and the other eight status 0, which is what the
        // filter at the end counts on.
        o.status = n <= 4 ? 3 : 0;
        o.createdAt = HeldDate(MicroDateTime(QDateTime(QDate(2024, 5, 1), QTime(10, n))));
        o.toObjectBox(*objects->store);
    }
    // No request is expected offline, so open() waits for the local load alone.
    open(u"/businesses/3/orders"_s, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel()->cardList().size() == 10; }));
    // The total covers all stored orders of the shop, while the list holds the first ten.
    EXPECT_EQ(orders->localPagination.total, 12);
    EXPECT_EQ(text(u"ordersCount"_s), u"Total: 10/12");
    listModel()->nextPage();
    // The second page adds the remaining two rows to the ten already there and does not replace
    // them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel()->cardList().size() == 12; }));
    EXPECT_EQ(text(u"ordersCount"_s), u"Total: 12/12");

    // A status filter narrows the count and the read alike.
    orders->statuses() = { 3 };
    listModel()->showResult();
    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel()->cardList().size() == 4; }));
    // Both numbers drop to four. A total still counting all twelve orders would promise pages that
    // do not exist.
    EXPECT_EQ(text(u"ordersCount"_s), u"Total: 4/4");
    EXPECT_EQ(orderRequests().size(), 0);
}

TEST_F(OrdersPageTest, TheFrameShowsThePhoneListOnPhonesAndUprightTabletsAndTheTableOtherwise)
{
    // The second and third sizes are the same tablet upright and turned: 820 x 1180 keeps the
    // phone list and 1180 x 820 gets the table.
    const struct
    {
        QSize size;
        bool table;
    } cases[] = {
        { QSize(390, 844), false },
        { QSize(820, 1180), false },
        { QSize(1180, 820), true },
        { QSize(1440, 900), true },
    };
    for (const auto &c : cases) {
        // Loads a new page for each size. Requests are not waited for, as just the choice of
        // layout is checked.
        open(u"/businesses/3/orders"_s, 0, c.size);
        EXPECT_EQ(harness->find(u"ordersDesktop"_s) != nullptr, c.table) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(harness->find(u"ordersModel"_s) != nullptr, !c.table) << c.size.width() << "x" << c.size.height();
    }
}

TEST_F(OrdersPageTest, TheWideTableAsksTwentyFromPageZeroAndReloadsOnlyWhenAsked)
{
    open(u"/businesses/3/orders"_s, 1, QSize(1440, 900));
    ASSERT_TRUE(harness->find(u"ordersDesktop"_s));
    EXPECT_FALSE(harness->find(u"ordersModel"_s)) << "no phone list on a wide window";
    auto *table = qobject_cast<OrderTableModel *>(harness->find(u"ordersTableModel"_s));
    ASSERT_TRUE(table);
    // Waits for the loading flag as well as the rows, so the checks below see a finished load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->table()->rowCount() == 3 && !table->table()->loading(); }));
    // The header row is laid out with the page and shows the column titles.
    QQuickItem *header = harness->item(u"tableHeader"_s);
    ASSERT_TRUE(header);
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness->item(u"tableHeader_1"_s) != nullptr; }));
    EXPECT_GE(header->height(), 40);
    for (const auto &[column, title] : { std::pair { 0, u"Products"_s }, std::pair { 1, u"Customer"_s } }) {
        QQuickItem *cell = harness->item(u"tableHeader_%1"_s.arg(column));
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->isVisible());
        EXPECT_TRUE(cell->property("text").toString().startsWith(title)) << column;
        EXPECT_GT(cell->height(), 0);
        EXPECT_LE(cell->height(), header->height()) << "the title is not clipped away";
    }
    const FakeRequest first = orderRequests().first();
    // The table counts its pages from 0 and asks for twenty, where the phone list starts at 1 and
    // asks for ten.
    EXPECT_EQ(first.queryValue(u"page"_s), u"0");
    EXPECT_EQ(first.queryValue(u"per_page"_s), u"20");
    EXPECT_EQ(first.queryValue(u"order_by"_s), u"updated_at");
    EXPECT_EQ(first.queryValue(u"direction"_s), u"DESC");
    EXPECT_EQ(keysOf(first).last(), u"statuses");
    // The first figure is 1 although three rows are loaded, so it is not a count of rows. The 25
    // is the server's total.
    EXPECT_EQ(text(u"ordersDesktopCount"_s), u"Total: 1/25");
    // The table keeps the server's order and the hub is left alone.
    EXPECT_EQ(table->rowReference(0), u"R1");
    EXPECT_TRUE(data->orders().isEmpty());

    // Typing asks nothing; "Search" asks with the words.
    ASSERT_TRUE(harness->type(u"ordersDesktopSearch"_s, u"ada"_s));
    QTest::qWait(30);
    EXPECT_EQ(orderRequests().size(), 1);
    ASSERT_TRUE(harness->click(u"ordersDesktopSearchButton"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() == 2 && !table->table()->loading(); }));
    EXPECT_EQ(orderRequests().last().queryValue(u"term"_s), u"ada");

    // The date column sorts ascending, then descending, then not at all.
    const QStringList expected[] = { { u"created_at"_s, u"ASC"_s }, { u"created_at"_s, u"DESC"_s },
        { u"updated_at"_s, u"DESC"_s } };
    for (const QStringList &sort : expected) {
        const qsizetype before = orderRequests().size();
        // Three calls on the same column go through the whole cycle. The third gives up the column
        // and returns to the default order by update, newest first.
        table->table()->cycleSort(8);
        // Waits for exactly one more request, so a sort that asked twice could not pass unnoticed
        // once the second request arrived.
        ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() == before + 1 && !table->table()->loading(); }));
        EXPECT_EQ(orderRequests().last().queryValue(u"order_by"_s), sort.at(0));
        EXPECT_EQ(orderRequests().last().queryValue(u"direction"_s), sort.at(1));
    }

    // Removing a chip reads the table again from its first page.
    orders->statuses() = { 3 };
    Q_EMIT orders->filtersChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(u"chip_status_0"_s); }));
    const qsizetype before = orderRequests().size();
    // The panel lays the new block out on its next frame.
    harness->window()->grabWindow();
    ASSERT_TRUE(harness->click(u"chip_status_0"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orders->statuses().isEmpty(); }));
    // Clearing the filter has to start one reload by itself, with no press on the search button.
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() == before + 1; }));
    EXPECT_EQ(orderRequests().last().queryValue(u"page"_s), u"0");
    EXPECT_EQ(orderRequests().last().queryValue(u"statuses"_s), u"[]");
}

TEST_F(OrdersPageTest, TheRowMenuOffersOnlyStepsTheOrderHasAndExportsStayOnTheServiceHost)
{
    // The table model is used without a page, so the test can read its rows and menu entries
    // directly.
    OrderTableModel table(orders.get());
    server.reset();
    server.on("GET", u"/api/orders"_s,
        FakeReply::json(ordersPage({ shopOrder(1, "S3", "Ada", "2024-03-01T09:00:00", 3),
                                       shopOrder(2, "S1", "Ben", "2024-03-01T09:00:00", 1),
                                       shopOrder(3, "S7", "Cy", "2024-03-01T09:00:00", 7) },
            3)));
    table.reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.table()->rowCount() == 3 && !table.table()->loading(); }));
    // Flattens each menu entry to "action=text", so one comparison covers the entries, their
    // wording and their order.
    const auto texts = [&](int row) {
        QStringList out;
        for (const QVariant &entry : table.rowActions(row))
            out.append(entry.toMap().value(u"action"_s).toString() + u'='
                + entry.toMap().value(u"text"_s).toString());
        return out;
    };
    // Row 0 has status 3, whose next step is "Process". It is not paid in advance, so there is no
    // payments entry.
    EXPECT_EQ(texts(0), (QStringList { u"next=Process"_s, u"view=View Order"_s, u"products=Products"_s,
                            u"customer=Customer"_s }));
    // A status with no next step offers none: no entry says "-".
    for (int row : { 1, 2 })
        for (const QString &entry : texts(row))
            EXPECT_FALSE(entry.startsWith(u"next="_s)) << entry.toStdString();

    // An order paid in advance lists its payments; a recorded payment
    // replaces the row and the hub's copy.
    server.reset();
    server.on("GET", u"/api/orders"_s,
        FakeReply::json(ordersPage({ R"({"id":9,"reference":"A9","status":2,"shop_id":3,"advanced":1,
            "order_total":5000,"currency_code":"XAF","customer":{"id":4,"name":"Dee"}})" },
            1)));
    table.reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.table()->rowCount() == 1 && !table.table()->loading(); }))
        << table.table()->error().toStdString() << " rows " << table.table()->rowCount();
    EXPECT_TRUE(texts(0).contains(u"payments=Payments"_s));
    // A copy of the row's order, changed here and handed back through paymentSaved() as a finished
    // payment would be.
    Order paid = table.rowOrder(0);
    Payment first;
    first.amount = 2000;
    first.status = 2;
    first.operator_ = u"CASH"_s;
    paid.payments.append(first);
    table.paymentSaved(0, paid);
    ASSERT_EQ(table.rowPayments(0).size(), 1);
    // The payment has status 2, which the row's list reports as paid.
    EXPECT_TRUE(table.rowPayments(0).first().toMap().value(u"paid"_s).toBool());
    // 2000 of 5000 is paid, so money is still owed. The second payment of 3000 brings the sum to
    // 5000 and settles the order.
    EXPECT_TRUE(table.owesPayment(0));
    Payment rest;
    rest.amount = 3000;
    rest.status = 2;
    paid.payments.append(rest);
    table.paymentSaved(0, paid);
    EXPECT_FALSE(table.owesPayment(0));
    // Two saves of the same order leave one copy in the hub, holding both payments, so the later
    // save replaced the earlier one.
    ASSERT_EQ(data->orders().size(), 1);
    EXPECT_EQ(data->orders().first().payments.size(), 2);

    OrderListModel list(orders.get(), data.get(), &shops);
    list.setParams({ { u"shop_id"_s, u"3"_s } });
    for (const QString &url : { list.ordersUrl(), list.productsUrl() }) {
        const QUrl address(url);
        EXPECT_EQ(address.scheme(), u"https");
        // The links are built on the service address given in SetUp, not on the fake server that
        // answers the list requests.
        EXPECT_EQ(address.host(), u"service.example.test");
        EXPECT_TRUE(url.endsWith(u"download=1"_s)) << url.toStdString();
    }
}

TEST_F(OrdersPageTest, PickerChoicesShowOnTheTilesAndAnotherTapGivesThemUp)
{
    OrderListModel list(orders.get(), data.get(), &shops);
    list.setParams({ { u"shop_id"_s, u"3"_s } });
    // Gives the title and subtitle of the tile of one kind, or an empty list if there is no such
    // tile, so a missing tile fails the comparison and does not crash the test.
    const auto tileOf = [&](const QString &kind) {
        for (const QVariant &t : list.tiles())
            if (t.toMap().value(u"kind"_s) == kind)
                return QStringList { t.toMap().value(u"title"_s).toString(), t.toMap().value(u"subtitle"_s).toString() };
        return QStringList();
    };
    EXPECT_EQ(tileOf(u"medium"_s), (QStringList { u"Select a network"_s, u"Tap here to select a network"_s }));
    EXPECT_EQ(tileOf(u"warehouse"_s), (QStringList { u"Branches"_s, u"Tap here to select a branch"_s }));

    Shop shop;
    shop.id = 3;
    for (const auto &[id, name] : { std::pair { 1, u"Alpha"_s }, std::pair { 2, u"Beta"_s } }) {
        Medium m;
        m.id = id;
        m.name = name;
        // The networks are tied to shop 3, the shop this list was opened for.
        m.shop = shop;
        data->addMedium(m);
    }
    list.toggle(u"medium"_s, u"1"_s);
    list.toggle(u"medium"_s, u"2"_s);
    // With several choices the title takes the first one and the subtitle lists them all in the
    // order they were chosen.
    EXPECT_EQ(tileOf(u"medium"_s), (QStringList { u"Alpha"_s, u"Alpha, Beta"_s }));
    // A second toggle of the same id takes the choice back, and the title moves on to the one that
    // is left.
    list.toggle(u"medium"_s, u"1"_s);
    EXPECT_EQ(tileOf(u"medium"_s), (QStringList { u"Beta"_s, u"Beta"_s }));
    // Typing narrows the picker's rows; a chosen row shows as chosen.
    const QVariantList rows = list.pickerRows(u"medium"_s, u"bet"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first().toMap().value(u"chosen"_s).toBool());

    // The branch picker asks for the shop's branches and lists them once merged.
    server.on("GET", u"/api/warehouses"_s,
        FakeReply::json(R"({"data":[{"id":5,"name":"Akwa","code":"AK"}],"meta":{"to":1,"total":1,"current_page":1,"per_page":20}})"));
    list.loadPicker(u"warehouse"_s);
    // The branches arrive by request and are listed after the answer is merged, so the rows are
    // polled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.pickerRows(u"warehouse"_s, QString()).size() == 1; }));
    EXPECT_EQ(server.lastRequest().queryValue(u"shop_id"_s), u"3");
    list.toggle(u"warehouse"_s, u"5"_s);
    // This tile keeps its general title and shows the branch by its code AK, not by its name Akwa.
    EXPECT_EQ(tileOf(u"warehouse"_s), (QStringList { u"Branches"_s, u"AK"_s }));

    list.toggle(u"status"_s, u"2"_s);
    list.toggle(u"status"_s, u"-1"_s);
    // Status 2 reads "Paid" and -1 reads "Canceled", in the order they were toggled.
    EXPECT_EQ(tileOf(u"status"_s), (QStringList { u"Status"_s, u"Paid, Canceled"_s }));
    EXPECT_EQ(tileOf(u"payment"_s).first(), u"Select a payment method");
    // Goes through the requests of the whole test: loading the branch picker is allowed, but none
    // may be for the order list.
    for (const FakeRequest &r : server.requests())
        EXPECT_NE(r.path, u"/api/orders") << "choosing reloads nothing";
}

TEST_F(OrdersPageTest, ResetDropsTheShopsOrdersAndTheDatesButKeepsEveryChoice)
{
    OrderListModel list(orders.get(), data.get(), &shops);
    list.setParams({ { u"shop_id"_s, u"3"_s } });
    Order mine;
    mine.reference = u"M1"_s;
    mine.shopId = 3;
    // An order of shop 4 shows that the reset clears the current shop's orders and not the whole
    // hub.
    Order other;
    other.reference = u"X1"_s;
    other.shopId = 4;
    data->addOrder(mine);
    data->addOrder(other);
    orders->statuses() = { 3 };
    orders->filterByDate() = true;
    // Makes it look as if a load were still running, which must not keep the reset from asking
    // again.
    orders->setLoadingShopOrders(true);
    list.reset();
    ASSERT_EQ(data->orders().size(), 1);
    EXPECT_EQ(data->orders().first().reference, u"X1");
    // The date filter is switched off while the chosen status stays, and the reload still sends
    // it.
    EXPECT_FALSE(orders->filterByDate());
    EXPECT_EQ(orders->statuses(), (QList<qint64> { 3 }));
    // A request still marked as running does not hold the reload back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() == 1; }));
    EXPECT_EQ(orderRequests().first().queryValue(u"statuses"_s), u"[3]");

    // The staff member's table lists what that member created, alone.
    Administrator before;
    before.id = 1;
    before.userId = 11;
    Administrator member;
    member.id = 2;
    member.userId = 22;
    orders->creators = { before };
    OrderTableModel table(orders.get());
    // Replaces the creators already chosen and does not add to them. Keeping the earlier one would
    // mix another person's orders into this member's table.
    table.setStaff(member);
    ASSERT_EQ(orders->creators.size(), 1);
    EXPECT_EQ(orders->creators.first().userId, 22);
}

} // namespace
