// A shop's phone order list through its view offscreen, against the fake
// server and, offline, a fresh store.

#include "app/ProgramServiceList.h"
#include "controllers/CardInfoRow.h"
#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/controllers/ShipmentControllers.h"
#include "features/orders/pages/FollowUpForms.h"
#include "features/orders/pages/OrderListModel.h"
#include "features/orders/pages/OrderTableModel.h"
#include "features/orders/pages/OrderTileFace.h"
#include "features/orders/pages/widgets/OrderCardModel.h"
#include "models/catalogue/Product.h"
#include "models/delivery/Country.h"
#include "models/people/User.h"
#include "models/sales/Order.h"
#include "models/shop/Shop.h"
#include "models/support/RecordContext.h"
#include "platform/ProgramServices.h"
#include "services/ApiTestSupport.h"
#include "services/printing/OrderReceipt.h"
#include "services/printing/PrintJobs.h"
#include "support/ControllerUses.h"
#include "support/Frames.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"
#include "utils/RouteTable.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QCoro/QCoroTask>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Grants of the signed-in staff member (user 7) in shop 3.
class TableContext : public RecordContext
{
public:
    bool isSignedIn() const override { return true; }
    qint64 signedInUserId() const override { return 7; }
    // The signed-in user, the current shop and the administrated shop are fixed here, so a grant
    // has to name user 7 and shop 3 to apply. The tests that use this context build their grants
    // with exactly those two numbers.
    std::optional<qint64> currentShopId() const override { return 3; }
    std::optional<qint64> currentAdministratorShopId() const override { return 3; }
    QList<AdministratorGrant> administrators() const override { return grants; }

    // Handed out afresh by administrators(), so a test can assign a new list between two checks
    // and the rights change without installing the context again.
    QList<AdministratorGrant> grants;
};

// Builds one order line whose identifiers follow from its id and whose total is quantity times
// unit price. For example, id 5 with quantity 2 at 500 gives uid "u5", product id 105 and a total
// of 1000. The offset of 100 keeps line ids and product ids apart, so mixing them up shows.
OrderProduct tableLine(qint64 id, const QString &title, qint64 quantity, double price)
{
    OrderProduct line;
    line.id = id;
    line.uid = u"u%1"_s.arg(id);
    line.type = u"product"_s;
    line.quantity = quantity;
    line.price = price;
    line.totalPrice = double(quantity) * price;
    Product product;
    product.id = 100 + id;
    product.title = title;
    line.product = product;
    return line;
}

// Status 2 is what the tests below use for money received; a payment of status 1 is listed but
// does not reduce what is owed. Without an operator code the payment carries no logo code of its
// own.
Payment tablePayment(double amount, qint64 status, const QString &operatorCode = {})
{
    Payment payment;
    payment.amount = amount;
    payment.status = status;
    payment.operator_ = operatorCode;
    return payment;
}

// Wraps order objects, already written as JSON, in the list reply of the server. The page numbers
// in "meta" are fixed whatever the request asked; only the total varies, and it need not agree
// with the orders given. Three orders with a total of 25 make a page that reads "3/25".
QByteArray ordersPage(const QList<QByteArray> &orders, qint64 total)
{
    QByteArray data;
    // The comma goes before an order once something has been written, so one order gets none and
    // an empty list still gives a valid "[]".
    for (const QByteArray &o : orders)
        data += (data.isEmpty() ? "" : ",") + o;
    return "{\"data\":[" + data + "],\"meta\":{\"to\":2,\"total\":" + QByteArray::number(total)
        + ",\"current_page\":1,\"per_page\":10},\"extra\":{\"orders_total\":\"15000\"}}";
}

// One server order of shop 3, worth 5000 XAF. The customer takes the order's own id, so orders
// built with different ids belong to different customers, and two orders with one id would share
// theirs.
QByteArray shopOrder(
    qint64 id, const char *reference, const char *customer, const char *created, qint64 status = 0)
{
    // Each arg() call fills the lowest numbered placeholder left: the id goes to the three places
    // marked %1, then the reference to %2 and the status to %3. The name and the date go in
    // together, in one pass over the text, so neither can be altered by the other's substitution.
    return u"{\"id\":%1,\"reference\":\"%2\",\"status\":%3,\"shop_id\":3,\"customer_id\":%1,\"customer\":{"
           u"\"id\":%1,\"name\":\"%4\"},"
           "\"order_total\":5000,\"currency_code\":\"XAF\",\"created_at\":\"%5\"}"_s.arg(id)
               .arg(QString::fromLatin1(reference))
               .arg(status)
               .arg(QString::fromLatin1(customer), QString::fromLatin1(created))
               .toUtf8();
}

class OrdersPageTest : public ApiTest
{
protected:
    // Builds the controllers from the bottom up: stores first, then the data hub, then the current
    // shop, then the order controller that is given all of them. The pages are loaded later by
    // open(), so the instances and the default reply are in place by then. A failed assertion here
    // skips the test body, but TearDown still runs.
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_TRUE(store->openAll({ u"orders"_s }));
        // Creating the store is a coroutine; waitFor runs an event loop until it finishes, so the
        // lines after this have a ready store. Tests write to it directly to prepare what is read
        // offline.
        objects = QCoro::waitFor(objectbox::ObjectBox::create(dir().filePath(u"quorvel.db"_s)));
        data = std::make_unique<DataController>(DataController::Dependencies {
            .objects = objects, .shops = &shops, .servers = programHubServers() });
        Shop shop;
        shop.id = 3;
        shop.currencyCode = u"XAF"_s;
        shops.setCurrentShop(shop);
        // The controller gets addresses of the fixture's own members and not copies, so changes a
        // test makes to the hub or the shop are seen by it at once. The administrator check is
        // fixed to true, and the service address is what the download links are later compared
        // with.
        OrderController::Dependencies uses;
        uses.data = data.get();
        uses.shops = &shops;
        uses.objects = objects;
        uses.orders = store->container(u"orders"_s);
        uses.messages = &messages;
        uses.isShopAdmin = [] { return true; };
        uses.serviceBase = QUrl(u"https://service.example.test/api"_s);
        orders = std::make_unique<OrderController>(std::move(uses));
        OrderController::setInstance(orders.get());
        DataController::setInstance(data.get());
        ShopController::setInstance(&shops);
        // The creation dates are out of order on purpose: 1, 3 and 2 March for R1, R2 and R3. A
        // view that sorts newest first gives R2, R3, R1, while one that keeps the server's order
        // gives R1, R2, R3. The total of 25 is larger than the three rows, so a count taken from
        // the rows differs from the server's.
        server.on("GET", u"/api/orders"_s,
            FakeReply::json(ordersPage({ shopOrder(1, "R1", "Ada Obi", "2024-03-01T09:00:00"),
                                           shopOrder(2, "R2", "Ben Eto", "2024-03-03T09:00:00"),
                                           shopOrder(3, "R3", "Cy Nde", "2024-03-02T09:00:00") },
                25)));
    }
    // The harness goes first because its page and models still use the controllers. The static
    // instances are cleared next, so none is left pointing at an object about to go, and the order
    // controller is destroyed before the base fixture ends, as it holds a container from the
    // base's store.
    void TearDown() override
    {
        harness.reset();
        OrderController::setInstance(nullptr);
        DataController::setInstance(nullptr);
        ShopController::setInstance(nullptr);
        orders.reset();
        ApiTest::TearDown();
    }

    // Resolves a location to its page, loads it in a fresh engine and waits until loading has
    // settled. listRequests counts the order requests of the whole test, so a second opening has
    // to pass 2. Pass 0 when no request is expected or its arrival does not matter. The assertions
    // here leave only this function, and the calling test goes on after a failure.
    void open(const QString &location, int listRequests = 1, QSize size = {})
    {
        const RouteMatch route = RouteTable::match(location);
        ASSERT_TRUE(route.found());
        harness = std::make_unique<QmlHarness>();
        ProgramServices::handTo(harness->engine(), programServices());
        ASSERT_TRUE(harness->load(QUrl(route.pageUrl()), { { u"params"_s, route.params } }, size))
            << harness->errors().toStdString();
        // With 0 this passes at once, and the check of the loading flags after it may then pass
        // before a load has begun. Callers that pass 0 and need rows therefore wait for the rows
        // themselves.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return listRequests == 0 || orderRequests().size() >= listRequests; }));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !orders->loadingShopOrders() && !orders->loadingLocalOrders(); }));
    }
    // Matches the exact path, so requests to "/api/orderproducts" and the posts under
    // "/api/order/action" are not counted. The result is a copy taken now; ask again after
    // waiting.
    QList<FakeRequest> orderRequests() const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/orders")
                out.append(r);
        return out;
    }
    // Null when the wide table is laid out, since that layout has no object named "ordersModel".
    // The helpers that read through it need the phone list open.
    OrderListModel *listModel() const
    {
        return qobject_cast<OrderListModel *>(harness->find(u"ordersModel"_s));
    }
    QStringList shownReferences() const
    {
        QStringList out;
        for (const OrderCard &card : listModel()->cardList())
            out.append(card.reference);
        return out;
    }
    // Visibility here includes the parents: an item under a hidden parent counts as not shown, and
    // so does one that does not exist. An item scrolled out of view can still count as shown.
    bool shown(const QString &name) const
    {
        QQuickItem *i = harness->item(name);
        return i && i->isVisible();
    }
    // The item has to exist: wait with shown() or another check first when it is created late.
    QString text(const QString &name) const { return harness->item(name)->property("text").toString(); }
    // Taps the first card of the phone list, brought to the top of the list.
    void tapFirstCard() const
    {
        QQuickItem *list = harness->item(u"ordersList"_s);
        ASSERT_NE(list, nullptr);
        // Finds the row afresh at each call, because the list may replace its delegates while it
        // scrolls or reloads. The key is what tells a row from other children: an item with no
        // "index" property reads as 0 too, so the index test alone would also accept the header.
        const auto firstRow = [&] {
            QQuickItem *content = list->property("contentItem").value<QQuickItem *>();
            for (QQuickItem *row : content->childItems())
                if (row->property("index").toInt() == 0 && row->property("key").isValid())
                    return row;
            return static_cast<QQuickItem *>(nullptr);
        };
        WAIT_FOR(firstRow() != nullptr);
        // The first card at the top of the list, the header scrolled away.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 0), Q_ARG(int, 0));
        // Waits for the scroll to take effect. The row's top has to lie at least 80 pixels above
        // the window's bottom edge so that the tap, 30 pixels below that top, lands inside the
        // window.
        WAIT_FOR(firstRow() && firstRow()->mapToScene(QPointF(0, 0)).y() < harness->window()->height() - 80);
        // The tap is aimed at a fixed 30 pixels from the top and not at half the height, so it
        // falls on the upper part of the card however tall the card is.
        const QPointF centre = firstRow()->mapToScene(QPointF(firstRow()->width() / 2, 30));
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centre.toPoint());
    }
    // Keeps the keys in the order they were sent, which the tests compare: the status key has to
    // come last even when no status is chosen.
    static QStringList keysOf(const FakeRequest &r)
    {
        QStringList keys;
        for (const auto &item : r.query.queryItems())
            keys.append(item.first);
        return keys;
    }

    // Members are destroyed in the reverse of this order. The hub and the order controller hold
    // addresses of the shop controller, and the order controller also those of the hub and the
    // messages, so each has to stay declared after what it points to.
    std::shared_ptr<objectbox::ObjectBox> objects;
    ShopController shops { shopUses() };
    std::unique_ptr<DataController> data;
    MessageService messages;
    std::unique_ptr<OrderController> orders;
    std::unique_ptr<QmlHarness> harness;
};

// Opened again over the orders the hub holds, the cards stay as they were:
// the count line still follows the fresh reply's total.
TEST_F(OrdersPageTest, TheCountLineShowsAgainWhenTheListOpensOverTheOrdersHeld)
{
    open(u"/businesses/3/orders"_s);
    // The first number is how many cards are shown, the second the total from the reply: 3 of 25.
    WAIT_EQ(text(u"ordersCount"_s), u"Total: 3/25");
    // Two, because the request of the first opening is still counted; with 1 the wait would end
    // before the second page had asked anything.
    open(u"/businesses/3/orders"_s, 2);
    WAIT_FOR(shown(u"ordersCountLine"_s));
    EXPECT_EQ(text(u"ordersCount"_s), u"Total: 3/25");
}

// Checks the first request field by field, then the cards it leads to. The request sorts by update
// date, while the cards are arranged on this side by creation date, so both orders are looked at
// separately.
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

    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel()->cardList().size() == 3; }));
    // The reply lists R1, R2, R3; by creation date, newest first, that becomes 3 March, 2 March, 1
    // March.
    EXPECT_EQ(shownReferences(), (QStringList { u"R2"_s, u"R3"_s, u"R1"_s }));
    // A folded card: the amount due, then the reference and date over the title.
    EXPECT_EQ(listModel()->cardList().first().title, formatPrice(u"XAF"_s, 5000));
    EXPECT_TRUE(listModel()->cardList().first().subtitle.startsWith(u"#R2 "_s));
    EXPECT_TRUE(shown(u"ordersCountLine"_s));
    EXPECT_EQ(text(u"ordersCount"_s), u"Total: 3/25");
    EXPECT_FALSE(shown(u"orderFilters"_s));
    // The tester examines the model as soon as it is built. In Warning mode an inconsistency is
    // written to the log as a warning and does not stop the run.
    QAbstractItemModelTester tester(
        listModel()->cards(), QAbstractItemModelTester::FailureReportingMode::Warning);
}

// With two customers in the filter the page asks for a chart grouped by customer. The test checks
// the span of that request: from midnight to a moment on the same day.
TEST_F(OrdersPageTest, ADimensionChartOfTheListCoversToday)
{
    server.on("GET", u"/api/orderproducts"_s,
        FakeReply::json(R"([{"label":"1","title":"Ada","total":1200,"count":2}])"));
    Customer ada;
    ada.id = 1;
    Customer ben;
    ben.id = 2;
    orders->customers = { ada, ben };
    open(u"/businesses/3/orders"_s);
    // Returns a copy of the first chart request, or nothing while none has been sent, so the wait
    // below can poll it. Both returns name the optional type because a lambda's return types have
    // to agree.
    const auto asked = [this] {
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/orderproducts")
                return std::optional<FakeRequest>(r);
        return std::optional<FakeRequest>();
    };
    WAIT_FOR(asked().has_value());
    const FakeRequest chart = *asked();
    EXPECT_EQ(chart.queryValue(u"group_by"_s), u"customer"_s);
    const QString end = chart.queryValue(u"date_end"_s);
    // A date of 10 characters, a space and a time with milliseconds of 12 make 23. The start is
    // then derived from this end, as in "2024-03-01 14:05:09.123" giving "2024-03-01
    // 00:00:00.000", so the test does not read the clock itself and cannot disagree with it around
    // midnight.
    ASSERT_EQ(end.size(), 23) << qPrintable(end);
    EXPECT_EQ(chart.queryValue(u"date_start"_s), end.left(10) + u" 00:00:00.000"_s);
}

// In French, at a phone's width and a desktop's, the list's statistics tabs
// (a dimension, then the four periods: "Aujourd'hui" longer than a fifth of
// the row) read whole on their one row, none beyond the window's edge, and
// so do its figure cards' captions ("Cmdes de la semaine" in a desktop's
// side panel) and the wide table's column titles ("Total de la commande").
TEST_F(OrdersPageTest, InFrenchTheListsTabsFiguresAndTitlesReadWholeAtEitherWidth)
{
    Translator *translator = Translator::instance();
    ASSERT_TRUE(translator->loadTables());
    translator->setLanguage(u"fr_FR"_s);
    // The page's own texts too, as the program reads them.
    QCoreApplication::installTranslator(translator);
    // The translator is shared by the whole process, and other tests compare English texts. The
    // guard puts English back on each way out, including an assertion that ends the test early.
    const auto english = qScopeGuard([translator] {
        QCoreApplication::removeTranslator(translator);
        translator->setLanguage(u"en_US"_s);
    });
    Customer ada;
    ada.id = 1;
    Customer ben;
    ben.id = 2;
    orders->customers = { ada, ben };
    // A text item says itself whether it is cut; the style's own label is
    // cut when it is narrower than its text.
    const auto whole = [](QQuickItem *content) {
        // Half a pixel of tolerance absorbs rounding in the layout. A label 80 wide whose text
        // needs 80.3 counts as whole, while one 79.7 wide counts as cut.
        return content->inherits("QQuickText") ? !content->property("truncated").toBool()
                                               : content->width() + 0.5 >= content->implicitWidth();
    };
    // The two layouts name their statistics and figures differently, so each width carries the
    // names to look up.
    const struct
    {
        int width;
        const char16_t *statistics;
        const char16_t *figures;
    } cases[] = {
        { 390, u"ordersStatistics", u"ordersFigures" },
        { 1280, u"ordersDesktopStatistics", u"ordersDesktopFigures" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        open(u"/businesses/3/orders"_s, 1, QSize(c.width, 844));
        // The texts shown; those cut or out of the window in `cut`.
        const auto texts = [&](QStringList *cut) {
            // Goes through the statistics, the figures and, on the wide layout, the column titles,
            // returning the texts found and adding the faulty ones to `cut`. It appends to `cut`
            // without clearing it, which matters to the caller that polls it.
            QStringList all;
            // A std::function, since the lambda has to call itself. A hidden item ends the walk
            // for its whole subtree. With `tabs` set just the tab buttons are collected; otherwise
            // the plain text items are.
            std::function<void(QQuickItem *, bool)> walk = [&](QQuickItem *item, bool tabs) {
                if (!item->isVisible())
                    return;
                if (tabs && item->inherits("QQuickTabButton")) {
                    const QString text = item->property("text").toString();
                    all << text;
                    auto *content = item->property("contentItem").value<QQuickItem *>();
                    // Taken to window coordinates, so a tab pushed past the edge by its parents is
                    // caught too. At a width of 390 a right edge at 390.4 passes and one at 390.6
                    // is reported.
                    const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                    if (!content || !whole(content) || at.left() < 0
                        || at.right() > harness->window()->width() + 0.5)
                        *cut << text;
                    // The button has been judged as a whole; going further into its children would
                    // add nothing to a walk that looks for tabs.
                    return;
                }
                if (!tabs && item->inherits("QQuickText")) {
                    all << item->property("text").toString();
                    if (!whole(item))
                        *cut << item->property("text").toString();
                }
                for (QQuickItem *child : item->childItems())
                    walk(child, tabs);
            };
            // A missing block is skipped here and shows up in the wait below instead, which then
            // does not find the block's texts.
            if (QQuickItem *statistics = harness->item(QString::fromUtf16(c.statistics)))
                walk(statistics, true);
            if (QQuickItem *figures = harness->item(QString::fromUtf16(c.figures)))
                walk(figures, false);
            // The wide table's column titles.
            std::function<void(QQuickItem *)> titles = [&](QQuickItem *item) {
                // Anything not named as a header cell is searched through, and a cell ends the
                // search. A cell's title is recorded even when the cell is hidden, but it is
                // tested for being cut only when visible.
                if (!item->objectName().startsWith(u"tableHeader_")) {
                    for (QQuickItem *child : item->childItems())
                        titles(child);
                    return;
                }
                auto *content = item->property("contentItem").value<QQuickItem *>();
                all << item->property("text").toString();
                if (item->isVisible() && content && !whole(content))
                    *cut << item->property("text").toString();
            };
            if (QQuickItem *header = c.width > 600 ? harness->item(u"tableHeader"_s) : nullptr)
                titles(header);
            return all;
        };
        QStringList cut;
        // Polls until a known text of each block has arrived; the column title is required at 1280
        // only, as there is no table at 390. `cut` gathers entries from half-finished layouts
        // during this polling, so nothing is read from it yet.
        WAIT_FOR(texts(&cut).contains(u"AUJOURD'HUI"_s, Qt::CaseInsensitive)
            && texts(&cut).contains(u"Cmdes de la semaine"_s)
            && (c.width < 600 || texts(&cut).contains(u"Total de la commande"_s)));
        // One more frame lets the layout settle, then the list is emptied and filled by a single
        // last walk. Without the clearing, a text that was cut for a moment during loading would
        // fail the test.
        ASSERT_TRUE(nextFrame(harness->window()));
        cut.clear();
        const QStringList shown = texts(&cut);
        EXPECT_TRUE(shown.contains(u"CLIENTS"_s, Qt::CaseInsensitive)) << shown.join(u", "_s).toStdString();
        EXPECT_TRUE(cut.isEmpty()) << "cut: " << cut.join(u", "_s).toStdString()
                                   << "; shown: " << shown.join(u", "_s).toStdString();
    }
}

// Sets one value for each of four filters, opens the sheet and applies it. What matters is that
// the filters go in a fixed order, that creators are sent as user ids, and that nothing is asked
// before "Apply".
TEST_F(OrdersPageTest, ChosenFiltersGoInOrderWithStaffAsUserIdsOnlyOnShowResult)
{
    // Tall enough for the whole filter sheet.
    open(u"/businesses/3/orders"_s, 1, QSize(390, 1800));
    Warehouse branch;
    branch.id = 5;
    branch.code = u"B5"_s;
    Administrator creator;
    // The two ids differ so that the request tells which was used: the filter has to send 7, the
    // user, and not 40, the administrator record.
    creator.id = 40;
    creator.userId = 7;
    Role keeper;
    keeper.name = u"stock_keeper"_s;
    keeper.displayName = u"Stock keeper"_s;
    creator.roles = { keeper };
    Customer customer;
    customer.id = 12;
    customer.name = u"Ada"_s;
    orders->warehouses = { branch };
    orders->customers = { customer };
    orders->creators = { creator };
    orders->paymentMethods() = { u"CASH"_s };
    // The filters are plain fields assigned from here, and assigning them tells nobody. The signal
    // has to be raised by hand for the page to show the filter block.
    Q_EMIT orders->filtersChanged();
    EXPECT_TRUE(shown(u"orderFilters"_s));

    // Choosing reloads nothing: the reload of "Apply" is the second request.
    ASSERT_TRUE(harness->click(u"ordersFilterButton"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(u"orderFilterApply"_s); }));
    EXPECT_EQ(text(u"tileSubtitle_warehouse"_s), u"B5");
    // A member's role reads by its name for people, not its key.
    EXPECT_EQ(text(u"tileSubtitle_creator"_s), u"Stock keeper");
    ASSERT_TRUE(harness->click(u"orderFilterApply"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() >= 2; }));
    // The wait accepts two or more, so this exact count is what catches an extra request made
    // while choosing.
    ASSERT_EQ(orderRequests().size(), 2) << "choosing reloads nothing";
    const FakeRequest reload = orderRequests().last();
    // Other keys are left out but the order sent is kept, so the comparison below checks the
    // sequence of the filters and not where they stand among the paging and sorting keys.
    QStringList filterKeys;
    for (const QString &key : keysOf(reload))
        if (key == u"warehouses" || key == u"customers" || key == u"creators" || key == u"payment_methods"
            || key == u"statuses")
            filterKeys.append(key);
    EXPECT_EQ(filterKeys,
        (QStringList {
            u"warehouses"_s, u"customers"_s, u"creators"_s, u"payment_methods"_s, u"statuses"_s }));
    EXPECT_EQ(reload.queryValue(u"creators"_s), u"[7]");
    EXPECT_EQ(reload.queryValue(u"payment_methods"_s), u"[\"CASH\"]");
    EXPECT_EQ(reload.queryValue(u"statuses"_s), u"[]");
    EXPECT_EQ(reload.queryValue(u"per_page"_s), u"10");
}

// The search works on two levels: typing filters the cards already held, and Return sends the
// words to the server. The request count separates them, at one after typing, two after Return and
// three after clearing.
TEST_F(OrdersPageTest, TypingNarrowsTheRowsWithoutARequestAndSubmittingAsksAgain)
{
    open(u"/businesses/3/orders"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel()->cardList().size() == 3; }));
    ASSERT_TRUE(harness->type(u"ordersSearch"_s, u"ben"_s));
    EXPECT_EQ(orders->searchText(), u"ben");
    // "ben" matches the customer "Ben Eto" whatever the case, which leaves R2.
    EXPECT_EQ(shownReferences(), (QStringList { u"R2"_s }));

    // The submitted search is the second request: typing asked nothing.
    QTest::keyClick(static_cast<QWindow *>(harness->window()), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() >= 2; }));
    ASSERT_EQ(orderRequests().size(), 2);
    EXPECT_EQ(orderRequests().last().queryValue(u"term"_s), u"ben");

    // The clear control empties the words and starts again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !orders->loadingShopOrders(); }));
    ASSERT_TRUE(harness->click(u"ordersClearSearch"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() == 3; }));
    EXPECT_EQ(orderRequests().last().queryValue(u"term"_s), u"");
    EXPECT_EQ(shownReferences().size(), 3);
}

// The status in the address becomes a filter: it is in the very first request, it makes one chip,
// and removing that chip asks for page 1 again with an empty status list. With no filter left the
// filter block hides itself.
TEST_F(OrdersPageTest, ARouteStatusMakesOneChipWhoseRemovalReloadsWithoutIt)
{
    open(u"/businesses/3/orders?status=3"_s);
    EXPECT_EQ(orderRequests().first().queryValue(u"statuses"_s), u"[3]");
    ASSERT_TRUE(shown(u"chip_status_0"_s));
    EXPECT_FALSE(harness->item(u"chip_status_1"_s));
    EXPECT_EQ(listModel()->chips().first().value<OrderFilterChip>().label, u"Validated");

    ASSERT_TRUE(harness->click(u"chip_status_0"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() == 2; }));
    EXPECT_EQ(orderRequests().last().queryValue(u"statuses"_s), u"[]");
    EXPECT_EQ(orderRequests().last().queryValue(u"page"_s), u"1");
    EXPECT_TRUE(orders->statuses().isEmpty());
    EXPECT_FALSE(shown(u"orderFilters"_s));
}

// A payment method's chip shows the method's logo, shipped with the program.
TEST_F(OrdersPageTest, APaymentChipShowsItsMethodsLogo)
{
    orders->paymentMethods() = { u"CASH"_s };
    open(u"/businesses/3/orders"_s);
    ASSERT_TRUE(shown(u"chip_payment_0"_s));
    // Searched inside this one chip, so a picture belonging to another chip cannot be taken for
    // it.
    const auto *picture = harness->item(u"chip_payment_0"_s)->findChild<QQuickItem *>(u"chipPicture"_s);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->property("url").toString(), u"qrc:/Quorvel/assets/images/CASH.png"_s);
    orders->paymentMethods().clear();
}

// Covers the phone list and the wide table reading the same twelve stored orders with no request
// to the server. The count line differs between them: on the phone its first number is the rows
// shown so far, in the table it is the page.
TEST_F(OrdersPageTest, OfflineReadsTheStoreTenAtATimeWithACountThatAgrees)
{
    data->setMode(DataController::Offline);
    // References run from L01 to L12, and each order is created one minute after the one before,
    // so their order by date is definite. The first four have status 3 and the other eight status
    // 0, which makes the filtered count 4.
    for (int n = 1; n <= 12; ++n) {
        Order o;
        o.reference = u"L%1"_s.arg(n, 2, 10, QChar(u'0'));
        o.shopId = 3;
        o.status = n <= 4 ? 3 : 0;
        o.createdAt = HeldDate(MicroDateTime(QDateTime(QDate(2024, 5, 1), QTime(10, n))));
        o.toObjectBox(*objects->store);
    }
    open(u"/businesses/3/orders"_s, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel()->cardList().size() == 10; }));
    EXPECT_EQ(orders->localPagination.total, 12);
    EXPECT_EQ(text(u"ordersCount"_s), u"Total: 10/12");
    listModel()->nextPage();
    // The second page of the phone list is added to the first: 10 rows and the remaining 2 make
    // 12.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel()->cardList().size() == 12; }));
    EXPECT_EQ(text(u"ordersCount"_s), u"Total: 12/12");

    // A status filter narrows the count and the read alike.
    orders->statuses() = { 3 };
    listModel()->showResult();
    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel()->cardList().size() == 4; }));
    // The stored count comes on its own read, which may land after the rows.
    WAIT_EQ(text(u"ordersCount"_s), u"Total: 4/4");
    EXPECT_EQ(orderRequests().size(), 0);

    // The wide table's top bar names the stored page it shows.
    orders->statuses().clear();
    // Both layouts read the same controller, so the status filter was emptied first; otherwise the
    // table would start with four rows. All twelve fit on the table's first page here.
    open(u"/businesses/3/orders"_s, 0, QSize(1440, 900));
    auto *table = qobject_cast<OrderTableModel *>(harness->find(u"ordersTableModel"_s));
    ASSERT_TRUE(table);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return table->table()->rowCount() == 12 && !table->table()->loading(); }));
    EXPECT_EQ(text(u"ordersDesktopCount"_s), u"Total: 1/12");

    // Ten a page, the table turns to the second stored page and back.
    table->table()->setPageSize(10);
    // The row count is checked together with the loading flag, so the test goes on only once the
    // read is finished and not while the rows are being changed.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return table->table()->rowCount() == 10 && !table->table()->loading(); }));
    table->table()->nextPage();
    // Unlike the phone list, the table replaces its rows on turning the page: 12 orders at ten a
    // page leave 2 on the second.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return table->table()->rowCount() == 2 && !table->table()->loading(); }));
    EXPECT_EQ(text(u"ordersDesktopCount"_s), u"Total: 2/12");
    table->table()->previousPage();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return table->table()->rowCount() == 10 && !table->table()->loading(); }));
    EXPECT_EQ(text(u"ordersDesktopCount"_s), u"Total: 1/12");
    EXPECT_EQ(orderRequests().size(), 0);
}

TEST_F(OrdersPageTest, TheFrameShowsThePhoneListOnPhonesAndUprightTabletsAndTheTableOtherwise)
{
    // The two middle sizes are one tablet, upright and turned: the upright one gets the list, the
    // turned one the table. Exactly one layout has to exist at a time, so both names are looked up
    // for each size.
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
        open(u"/businesses/3/orders"_s, 0, c.size);
        EXPECT_EQ(harness->find(u"ordersDesktop"_s) != nullptr, c.table)
            << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(harness->find(u"ordersModel"_s) != nullptr, !c.table)
            << c.size.width() << "x" << c.size.height();
    }
}

// The table talks to the server in its own way: it starts at page 0 with twenty a page where the
// phone list starts at page 1 with ten, and it keeps its rows to itself without adding them to the
// hub. The rest follows what makes it ask again: a search, a sort and a removed chip.
TEST_F(OrdersPageTest, TheWideTableAsksTwentyFromPageZeroAndReloadsOnlyWhenAsked)
{
    open(u"/businesses/3/orders"_s, 1, QSize(1440, 900));
    ASSERT_TRUE(harness->find(u"ordersDesktop"_s));
    EXPECT_FALSE(harness->find(u"ordersModel"_s)) << "no phone list on a wide window";
    auto *table = qobject_cast<OrderTableModel *>(harness->find(u"ordersTableModel"_s));
    ASSERT_TRUE(table);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return table->table()->rowCount() == 3 && !table->table()->loading(); }));
    // The header row is laid out with the page and shows the column titles.
    QQuickItem *header = harness->item(u"tableHeader"_s);
    ASSERT_TRUE(header);
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness->item(u"tableHeader_1"_s) != nullptr; }));
    EXPECT_GE(header->height(), 40);
    // The number in a header's name is its column. The text is compared by its beginning, so
    // something following the title in the cell does not matter.
    for (const auto &[column, title] : { std::pair { 1, u"Products"_s }, std::pair { 2, u"Customer"_s } }) {
        QQuickItem *cell = harness->item(u"tableHeader_%1"_s.arg(column));
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->isVisible());
        EXPECT_TRUE(cell->property("text").toString().startsWith(title)) << column;
        EXPECT_GT(cell->height(), 0);
        EXPECT_LE(cell->height(), header->height()) << "the title is not clipped away";
    }
    const FakeRequest first = orderRequests().first();
    EXPECT_EQ(first.queryValue(u"page"_s), u"0");
    EXPECT_EQ(first.queryValue(u"per_page"_s), u"20");
    EXPECT_EQ(first.queryValue(u"order_by"_s), u"updated_at");
    EXPECT_EQ(first.queryValue(u"direction"_s), u"DESC");
    EXPECT_EQ(keysOf(first).last(), u"statuses");
    // The first number is the page, counted from one although the request asked for page 0; the
    // second is the server's total.
    EXPECT_EQ(text(u"ordersDesktopCount"_s), u"Total: 1/25");
    // The table keeps the server's order and the hub is left alone.
    EXPECT_EQ(table->rowReference(0), u"R1");
    EXPECT_TRUE(data->orders().isEmpty());

    // Typing asks nothing; "Search" asks with the words.
    ASSERT_TRUE(harness->type(u"ordersDesktopSearch"_s, u"ada"_s));
    ASSERT_TRUE(harness->click(u"ordersDesktopSearchButton"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() >= 2 && !table->table()->loading(); }));
    ASSERT_EQ(orderRequests().size(), 2) << "the search is the second request: typing asked nothing";
    EXPECT_EQ(orderRequests().last().queryValue(u"term"_s), u"ada");

    // The date column sorts ascending, then descending, then not at all.
    const QStringList expected[]
        = { { u"created_at"_s, u"ASC"_s }, { u"created_at"_s, u"DESC"_s }, { u"updated_at"_s, u"DESC"_s } };
    for (const QStringList &sort : expected) {
        const qsizetype before = orderRequests().size();
        // Each call moves the same column one step on, so the three passes have to run in this
        // sequence. After the third step the request is back to the default, update date
        // descending. Each step has to cause exactly one request.
        table->table()->cycleSort(9);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return orderRequests().size() == before + 1 && !table->table()->loading(); }));
        EXPECT_EQ(orderRequests().last().queryValue(u"order_by"_s), sort.at(0));
        EXPECT_EQ(orderRequests().last().queryValue(u"direction"_s), sort.at(1));
    }

    // Removing a chip reads the table again from its first page.
    orders->statuses() = { 3 };
    // As the status was assigned directly, the signal is needed for the chip to appear. It does
    // not reload the table; the one new request counted below comes from removing the chip.
    Q_EMIT orders->filtersChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(u"chip_status_0"_s); }));
    const qsizetype before = orderRequests().size();
    // The panel lays the new block out on its next frame.
    harness->window()->grabWindow();
    ASSERT_TRUE(harness->click(u"chip_status_0"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orders->statuses().isEmpty(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() == before + 1; }));
    EXPECT_EQ(orderRequests().last().queryValue(u"page"_s), u"0");
    EXPECT_EQ(orderRequests().last().queryValue(u"statuses"_s), u"[]");
}

// The figure cards on both layouts: asked as the page opens, and asked
// again with the list when the period changes, the service's figures for
// the new period shown at once (it counts 7,500 this week, 2,000 over the
// chosen range).
TEST_F(OrdersPageTest, TheFigureCardsShowTheShopsFiguresOnOpeningAndForANewPeriod)
{
    const auto shopRequests = [&] {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/v1/shops/3")
                out.append(r);
        return out;
    };
    // Several cards have an item named "figure", so it is searched for inside the named card. An
    // empty text is returned while the card has none, which lets the wait below go on polling.
    const auto figure = [&](const QString &card) {
        const QList<QQuickItem *> shown = QmlHarness::itemsNamed(harness->item(card), u"figure"_s);
        return shown.isEmpty() ? QString() : shown.first()->property("text").toString();
    };
    for (const QSize size : { QSize(390, 844), QSize(1440, 900) }) {
        SCOPED_TRACE(size.width());
        // The controller is shared by both passes, and the first pass ends with a date range
        // chosen. Without this the second size would open with the range, and the 7,500 would not
        // be what the service answers.
        orders->filterByDate() = false;
        server.reset();
        server.on("GET", u"/api/orders"_s,
            FakeReply::json(ordersPage({ shopOrder(1, "R1", "Ada Obi", "2024-03-01T09:00:00") }, 1)));
        // The reply depends on the request: with a start date both figures are 2000, without one
        // they are 7500 and 20000. The figure on the card therefore shows which kind of request
        // filled it.
        server.handle("GET", u"/api/v1/shops/3"_s, [](const FakeRequest &r) {
            const bool ranged = r.query.hasQueryItem(u"date_start"_s);
            return FakeReply::json(ranged
                    ? R"({"id":3,"currency_code":"XAF","week_sales":2000,"month_sales":2000})"
                    : R"({"id":3,"currency_code":"XAF","week_sales":7500,"month_sales":20000})");
        });
        open(u"/businesses/3/orders"_s, 1, size);
        EXPECT_EQ(harness->find(u"ordersDesktop"_s) != nullptr, size.width() == 1440);
        WAIT_EQ(figure(u"weekOrders"_s), formatPrice(u"XAF"_s, 7500));
        EXPECT_EQ(figure(u"monthOrders"_s), formatPrice(u"XAF"_s, 20000));
        ASSERT_FALSE(shopRequests().isEmpty());
        EXPECT_EQ(shopRequests().first().queryValue(u"week"_s), u"1"_s);
        EXPECT_EQ(shopRequests().first().queryValue(u"month"_s), u"1"_s);

        // Another period, then "Show Result": the cards read the range's.
        orders->filterByDate() = true;
        orders->dateStart() = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
        orders->dateEnd() = QDateTime(QDate(2024, 3, 3), QTime(23, 59));
        // Both layouts use the same kind of model for their filters, but under different names:
        // the wide layout's is in its filter panel, the phone's is the list's own.
        auto *filters = qobject_cast<OrderListModel *>(
            harness->find(size.width() == 1440 ? u"ordersDesktopFilters"_s : u"ordersModel"_s));
        ASSERT_TRUE(filters);
        filters->showResult();
        WAIT_EQ(figure(u"weekOrders"_s), formatPrice(u"XAF"_s, 2000));
        EXPECT_EQ(figure(u"monthOrders"_s), formatPrice(u"XAF"_s, 2000));
        EXPECT_TRUE(shopRequests().last().queryValue(u"date_start"_s).startsWith(u"2024-03-01"_s));
    }
}

// Runs a table model without a page and compares the menu of seven orders under different
// permissions. The actions are listed in the order they appear, so a moved entry fails as well.
TEST_F(OrdersPageTest, TheRowMenuOffersWhatTheOrderItsStatusAndTheRightsAllow)
{
    TableContext rights;
    RecordContext::install(&rights);
    OrderTableModel table(orders.get());
    server.reset();
    // Row numbers are not statuses: rows 0 to 3 have statuses 0 to 3, row 4 has 5 and row 5 has 7.
    // Row 6 has no id, as an order that the server does not know yet.
    server.on("GET", u"/api/orders"_s,
        FakeReply::json(ordersPage({ shopOrder(1, "S0", "Ada", "2024-03-01T09:00:00", 0),
                                       shopOrder(2, "S1", "Ben", "2024-03-01T09:00:00", 1),
                                       shopOrder(3, "S2", "Cy", "2024-03-01T09:00:00", 2),
                                       shopOrder(4, "S3", "Dee", "2024-03-01T09:00:00", 3),
                                       shopOrder(5, "S5", "Eve", "2024-03-01T09:00:00", 5),
                                       shopOrder(6, "S7", "Fay", "2024-03-01T09:00:00", 7),
                                       R"({"reference":"L1","status":0,"shop_id":3})" },
            7)));
    const auto actions = [&](int row) {
        QStringList out;
        for (const QVariant &entry : table.rowActions(row))
            out.append(entry.value<OrderRowAction>().action);
        return out;
    };
    // Read across the cases: editing is offered for statuses 0, 1 and 2, and for the order without
    // an id. Cancelling is offered for status 2 and for that same order. A delivery needs status 3
    // and its permission, and a return needs status 5 and its permission, so the same grant on
    // another status adds nothing.
    const struct
    {
        QStringList permissions;
        int row;
        QStringList expected;
    } cases[] = {
        { {}, 0, { u"next"_s, u"view"_s, u"edit"_s, u"print"_s, u"share"_s } },
        // A status without a next step offers none: no entry says "-".
        { {}, 1, { u"view"_s, u"edit"_s, u"print"_s, u"share"_s } },
        { {}, 2, { u"next"_s, u"view"_s, u"edit"_s, u"print"_s, u"cancel"_s, u"share"_s } },
        { {}, 3, { u"next"_s, u"view"_s, u"print"_s, u"share"_s } },
        { { u"create-Delivery"_s }, 3, { u"next"_s, u"view"_s, u"print"_s, u"delivery"_s, u"share"_s } },
        { { u"create-Delivery"_s }, 4, { u"view"_s, u"print"_s, u"share"_s } },
        { { u"edit-Return"_s }, 4, { u"view"_s, u"return"_s, u"print"_s, u"share"_s } },
        { { u"edit-Return"_s }, 3, { u"next"_s, u"view"_s, u"print"_s, u"share"_s } },
        { {}, 5, { u"view"_s, u"print"_s, u"share"_s } },
        // Kept only on this machine: neither a step nor a view.
        { {}, 6, { u"edit"_s, u"print"_s, u"cancel"_s, u"share"_s } },
    };
    table.reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.table()->rowCount() == 7 && !table.table()->loading(); }));
    for (const auto &c : cases) {
        // The menu is worked out when asked, so changing the grants here is enough and the rows
        // need not be loaded again.
        rights.grants = { AdministratorGrant { 7, 3, c.permissions, {} } };
        EXPECT_EQ(actions(c.row), c.expected) << c.row << " " << c.permissions.join(u',').toStdString();
    }
    for (int row = 0; row < 7; ++row)
        for (const QVariant &entry : table.rowActions(row))
            EXPECT_NE(entry.value<OrderRowAction>().text, u"-") << row;
    // The next step comes first in the menu when there is one. For status 3 it is called
    // "Process", and it brings a question to confirm.
    const OrderRowAction step = table.rowActions(3).first().value<OrderRowAction>();
    EXPECT_EQ(step.text, u"Process");
    EXPECT_FALSE(step.question.isEmpty());
    // The context is a local object, so it has to be taken out before it is destroyed; otherwise
    // later code would read a dead pointer.
    RecordContext::install(nullptr);
}

// Builds rows straight from orders, with no server or page, and checks how each cell is derived,
// including what it falls back to when the order lacks the data.
TEST_F(OrdersPageTest, TheCellsShowStatusMoneyCustomerAndPaymentLogos)
{
    const auto row = [](const Order &order) { return OrderTableModel::rowOf(order, u"en"_s); };
    const auto logos = [&](const Order &order) { return row(order).paymentMethod.logos; };
    Order byCash;
    byCash.id = 1;
    byCash.paymentMethod = u"CASH"_s;
    EXPECT_EQ(logos(byCash), QStringList { OrderCardModel::logoOf(u"CASH"_s) });
    // With exactly one payment only that payment's logo; with six, the method and four.
    Order once = byCash;
    once.payments = { tablePayment(100, 2, u"MTNMOMO"_s) };
    EXPECT_EQ(logos(once), QStringList { OrderCardModel::logoOf(u"MTNMOMO"_s) });
    Order six = byCash;
    // Six payments give five logos: the order's own method, then those of the first four payments.
    // That is why the first payment's logo stands at index 1.
    for (int i = 0; i < 6; ++i)
        six.payments.append(tablePayment(100, 2, i == 0 ? u"ORANGEMONEY"_s : u"X"_s));
    EXPECT_EQ(logos(six).size(), 5);
    EXPECT_EQ(logos(six).at(1), OrderCardModel::logoOf(u"ORANGEMONEY"_s));

    Order advanced;
    advanced.id = 2;
    advanced.status = 3;
    advanced.advanced = true;
    advanced.orderTotal = 5000;
    advanced.total = 5000;
    advanced.products = QList<OrderProduct> { tableLine(1, u"Mango"_s, 1, 5000) };
    // Of 5000, 2000 has been paid with status 2, so 3000 is left. The order has no currency code,
    // and the expected text is therefore formatted without one.
    advanced.payments = { tablePayment(2000, 2) };
    Customer dee;
    dee.id = 4;
    dee.name = u"Dee"_s;
    Country cameroon;
    cameroon.name = u"Cameroon"_s;
    dee.country = cameroon;
    // The order carries both a customer record and a separate name, and the two differ, so the
    // test shows that the record's name is the one displayed.
    advanced.customer = dee;
    advanced.customerName = u"D"_s;
    EXPECT_EQ(row(advanced).act.text, u"(1)");
    const OrderTableCell left = row(advanced).paymentsLeft;
    EXPECT_TRUE(left.owing);
    EXPECT_EQ(left.text, formatPrice(QString(), 3000));
    EXPECT_TRUE(row(advanced).payments.advanced);
    const OrderTableCell status = row(advanced).status;
    EXPECT_EQ(status.color, Order::getStatusColorByStatus(3));
    EXPECT_EQ(status.text, advanced.getStatusText());
    EXPECT_EQ(row(advanced).customer.text, u"Dee");
    EXPECT_EQ(row(advanced).country, u"Cameroon");
    EXPECT_EQ(row(advanced).warehouse, u"-");

    // Paid in full, or not paid in advance: nothing left to show.
    Order covered = advanced;
    covered.payments = { tablePayment(5000, 2) };
    // Without a customer record there is no country to show, and that cell gives the name written
    // on the order instead.
    covered.customer = nullptr;
    covered.customerName = u"Walk-in"_s;
    EXPECT_EQ(row(covered).paymentsLeft.text, u"-");
    EXPECT_EQ(row(covered).country, u"Walk-in");
    // The same 3000 is still unpaid, but the amount left is shown just for orders paid in advance,
    // so the cell has a dash.
    Order cash = advanced;
    cash.advanced = false;
    EXPECT_EQ(row(cash).paymentsLeft.text, u"-");
    EXPECT_FALSE(row(cash).payments.advanced);
    EXPECT_EQ(row(Order()).act.text, u"(0)");
}

// Goes through the drawn table as a user would, by avatar, table menu and row menu, and checks
// after each step what reached the server, the filter or the hub.
TEST_F(OrdersPageTest, TheWideTableDrawsItsCellsAndItsMenusReachTheServer)
{
    // Wide enough for the status column to be laid out.
    open(u"/businesses/3/orders"_s, 1, QSize(2800, 900));
    auto *table = qobject_cast<OrderTableModel *>(harness->find(u"ordersTableModel"_s));
    ASSERT_TRUE(table);
    WAIT_FOR(table->table()->rowCount() == 3 && !table->table()->loading());
    // A control is pressed as a person presses it: shown, and in its menu
    // once the menu has come in.
    const auto ready = [&](const QString &name) {
        // Looks from the window's root, so items inside open menus are found as well. It gives
        // nothing until the item is shown, enabled and its popup has finished coming in; a click
        // during the opening movement could miss. Call it again for each click, as the rows may
        // have been rebuilt.
        QQuickItem *item = shownItemUnder(harness->window()->contentItem(), name);
        return item && item->isEnabled() && popupEntered(item) ? item : nullptr;
    };
    WAIT_FOR(ready(u"statusChip_0"_s) && ready(u"rowAvatar_0"_s));
    // The status chip is drawn in the status colour at a fifth of its strength.
    const QColor chip = ready(u"statusChip_0"_s)->property("color").value<QColor>();
    const QColor status(Order::getStatusColorByStatus(0));
    // The strength is compared through the alpha value and the colour without it, because rgb()
    // leaves the alpha out. The two lines together say: same colour, one fifth as strong.
    EXPECT_NEAR(chip.alphaF(), 0.2, 0.01);
    EXPECT_EQ(chip.rgb(), status.rgb());

    // The avatar adds its customer to the filter and reloads; again, it takes it away.
    for (const qsizetype chosen : { 1, 0 }) {
        const qsizetype before = orderRequests().size();
        WAIT_FOR(ready(u"rowAvatar_0"_s));
        ASSERT_TRUE(harness->click(ready(u"rowAvatar_0"_s)));
        WAIT_FOR(orderRequests().size() == before + 1 && !table->table()->loading());
        EXPECT_EQ(orders->customers.size(), chosen);
    }

    // The table menu selects among the rows shown and offers nothing that
    // only writes to the console or drops rows from the view.
    WAIT_FOR(ready(u"ordersDesktopTableMenu"_s));
    ASSERT_TRUE(harness->click(ready(u"ordersDesktopTableMenu"_s)));
    WAIT_FOR(ready(u"tableMenuSelectAll"_s));
    for (const char *debug :
        { "tableMenuValidate", "tableMenuRemoveFirst", "tableMenuRemoveLast", "tableMenuRemoveRandom" })
        EXPECT_FALSE(shown(QString::fromLatin1(debug))) << debug;
    EXPECT_TRUE(shown(u"tableMenuSelectRandom"_s));
    EXPECT_TRUE(shown(u"tableMenuUnselectAll"_s));
    ASSERT_TRUE(harness->click(ready(u"tableMenuSelectAll"_s)));
    WAIT_EQ(table->table()->selectedRows(), (QList<int> { 0, 1, 2 }));
    EXPECT_EQ(table->table()->rowCount(), 3);
    EXPECT_TRUE(data->orders().isEmpty());
    QObject *tableMenu = harness->find(u"ordersTableMenu"_s);
    // The menu has to be gone before the next click, since an open menu would take the click
    // instead of the row below it.
    WAIT_FOR(!tableMenu->property("visible").toBool());

    // "Cancel" from the row menu asks first, then posts the cancel.
    server.on("POST", u"/api/order/action/cancel/2"_s,
        FakeReply::json(R"({"id":2,"reference":"R2","status":-1,"shop_id":3})"));
    WAIT_FOR(ready(u"rowMenuButton_0"_s));
    ASSERT_TRUE(harness->click(ready(u"rowMenuButton_0"_s)));
    WAIT_FOR(ready(u"rowAction_share"_s));
    EXPECT_FALSE(shownItemUnder(harness->window()->contentItem(), u"rowAction_cancel"_s))
        << "status 0 with an id: no cancel";
    QObject *rowMenu = harness->find(u"orderRowMenu"_s);
    QMetaObject::invokeMethod(rowMenu, "close");
    WAIT_FOR(!rowMenu->property("visible").toBool());
    orders->setOrder(Order());
    // The loaded row has status 0, which offers no cancel. Replacing it with status 2 makes the
    // entry appear, and its id 2 is the one in the cancel address the fake server answers.
    table->table()->replaceRow(0,
        OrderTableModel::rowOf(
            readJson<Order>(R"({"id":2,"reference":"R2","status":2,"shop_id":3})"_ba), u"en"_s));
    WAIT_FOR(ready(u"rowMenuButton_0"_s));
    ASSERT_TRUE(harness->click(ready(u"rowMenuButton_0"_s)));
    WAIT_FOR(ready(u"rowAction_cancel"_s));
    ASSERT_TRUE(harness->click(ready(u"rowAction_cancel"_s)));
    WAIT_FOR(ready(u"orderCancelConfirm"_s));
    ASSERT_TRUE(harness->click(ready(u"orderCancelConfirm"_s)));
    WAIT_FOR(!server.requestsTo("POST", u"/api/order/action/cancel/2"_s).isEmpty());
    // The table had added nothing to the hub, so an order there now can only come from the reply
    // to the cancel. It carries the new status -1.
    WAIT_FOR(!data->orders().isEmpty());
    EXPECT_EQ(data->orders().first().status, -1);
    EXPECT_EQ(table->rowOrder(0).status, 2) << "the row is not changed by a cancel";
}

// "Amount left" is one figure wherever it shows: an order of 12,000, 2,000
// of it delivery, with 10,000 paid has 2,000 left in the table's cell and
// in the payment form its panel opens.
TEST_F(OrdersPageTest, TheTablesAmountLeftIsThePaymentFormsAmountLeft)
{
    TableContext rights;
    // The permission to add a payment is granted here for the button that opens the payment form
    // from the panel.
    rights.grants = { AdministratorGrant { 7, 3, { u"add-Payment"_s }, {} } };
    RecordContext::install(&rights);
    server.reset();
    // The numbers tell the totals apart: goods 10000, delivery 2000, together 12000. With 10000
    // paid, reckoning from the goods alone would leave 0, while reckoning from the whole order
    // leaves 2000.
    server.on("GET", u"/api/orders"_s,
        FakeReply::json(
            ordersPage({ R"({"id":9,"reference":"A9","status":3,"shop_id":3,"advanced":1,"total":10000,)"
                         R"("transport":2000,"order_total":12000,"currency_code":"XAF",)"
                         R"("payments":[{"id":1,"amount":10000,"status":2}],)"
                         R"("created_at":"2024-03-01T09:00:00"})"_ba },
                1)));
    open(u"/businesses/3/orders"_s, 1, QSize(2800, 900));
    auto *table = qobject_cast<OrderTableModel *>(harness->find(u"ordersTableModel"_s));
    ASSERT_TRUE(table);
    WAIT_FOR(table->table()->rowCount() == 1 && !table->table()->loading());
    // The column is found by its key, so the test does not depend on where the column stands. It
    // stays -1, and the assertion after the loop stops the test, if there is no such column.
    int column = -1;
    for (int c = 0; c < table->table()->columnCount(); ++c)
        if (table->table()->columnKey(c) == u"payments_left")
            column = c;
    ASSERT_GE(column, 0);
    const QString shownLeft = table->table()->data(table->table()->index(0, column)).toString();
    EXPECT_EQ(shownLeft, formatPrice(QString(), 2000));

    ASSERT_TRUE(QMetaObject::invokeMethod(harness->find(u"ordersDesktop"_s), "showPayments", Q_ARG(int, 0)));
    WAIT_FOR(harness->find(u"orderPaymentsSheet"_s)->property("opened").toBool());
    WAIT_FOR(shown(u"orderAddPayment"_s));
    ASSERT_TRUE(harness->click(u"orderAddPayment"_s));
    WAIT_FOR(shown(u"amountLeft"_s));
    // The form formats with the order's currency and the cell without one, so the expected texts
    // differ while the amount is the same.
    EXPECT_EQ(text(u"amountLeft"_s), formatPrice(u"XAF"_s, 2000));
    EXPECT_EQ(text(u"amountDue"_s), formatPrice(u"XAF"_s, 12000));
    RecordContext::install(nullptr);
}

// Takes one row through three menu entries in turn. Each opens something that covers the table, so
// it has to be closed again before the next entry is chosen.
TEST_F(OrdersPageTest, TheRowMenusStepPrintAndShareOpenWhatTheyName)
{
    open(u"/businesses/3/orders"_s, 1, QSize(1440, 900));
    auto *table = qobject_cast<OrderTableModel *>(harness->find(u"ordersTableModel"_s));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return table->table()->rowCount() == 3 && !table->table()->loading(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness->item(u"rowMenuButton_0"_s) != nullptr; }));
    // Opens the first row's menu and picks an entry. It returns false as soon as the button, the
    // wait or the click fails, so the assertion around it stops the test there.
    const auto choose = [&](const QString &action) {
        if (!harness->click(u"rowMenuButton_0"_s))
            return false;
        // The menu's entries are made anew each time: the last ones go first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString name = u"rowAction_"_s + action;
        return QTest::qWaitFor([&] { return shown(name); }) && harness->click(name);
    };
    server.on("POST", u"/api/order/action/validate/1"_s,
        FakeReply::json(R"({"id":1,"reference":"R1","status":2,"shop_id":3})"));
    ASSERT_TRUE(choose(u"next"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(u"orderStepConfirm"_s); }));
    EXPECT_EQ(text(u"orderStepConfirm"_s), table->rowOrder(0).getActionText());
    ASSERT_TRUE(harness->click(u"orderStepConfirm"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !data->orders().isEmpty(); }));
    // The reply gives status 2, and that goes to the hub. The row in the table keeps status 0
    // until the table is read again.
    EXPECT_EQ(data->orders().first().status, 2);
    EXPECT_EQ(server.requests().constLast().path, u"/api/order/action/validate/1");
    EXPECT_EQ(table->rowOrder(0).status, 0) << "a step leaves the row as it was";

    // Three things have to end before the menu can be opened again: the request, the confirmation
    // and the menu itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !orders->processing(); }));
    QObject *step = harness->find(u"orderStep"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !step->property("visible").toBool(); }));
    QObject *rowMenu = harness->find(u"orderRowMenu"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rowMenu->property("visible").toBool(); }));
    ASSERT_TRUE(choose(u"print"_s));
    QObject *print = harness->find(u"printSheet"_s);
    ASSERT_TRUE(print);
    ASSERT_TRUE(QTest::qWaitFor([&] { return print->property("visible").toBool(); }));
    QMetaObject::invokeMethod(print, "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !print->property("visible").toBool(); }));

    ASSERT_TRUE(choose(u"share"_s));
    QObject *share = harness->find(u"orderSharePopup"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return share->property("visible").toBool(); }));
    // The popup has to show the very link the controller makes for this order, so the two cannot
    // drift apart. The next line fixes the form of that link by shop and reference.
    EXPECT_EQ(share->property("link").toString(), orders->shareLink(table->rowOrder(0)));
    EXPECT_TRUE(share->property("link").toString().contains(u"/businesses/3/orders/R1?&shop_id=3"_s));
}

// Gives the first row a line made up of two parts and leaves the second row without lines, then
// opens the panel for both. The empty one is opened first and closed, as both use the same panel.
TEST_F(OrdersPageTest, TheProductsPanelShowsTheLinesUnderTheirOrdersReferenceAndDate)
{
    open(u"/businesses/3/orders"_s, 1, QSize(1440, 900));
    auto *table = qobject_cast<OrderTableModel *>(harness->find(u"ordersTableModel"_s));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return table->table()->rowCount() == 3 && !table->table()->loading(); }));
    Order withLines = table->rowOrder(0);
    // The line sells two bundles, each of 3 Pulp and 1 Skin. The panel is expected to show the
    // parts as entered, "3 Pulp", and not multiplied by the two bundles.
    OrderProduct bundle = tableLine(5, u"Mango"_s, 2, 500);
    Product pulp;
    pulp.title = u"Pulp"_s;
    pulp.quantity = 3;
    Product skin;
    skin.title = u"Skin"_s;
    skin.quantity = 1;
    bundle.products = { pulp, skin };
    withLines.products = QList<OrderProduct> { bundle };
    table->table()->replaceRow(0, OrderTableModel::rowOf(withLines, u"en"_s));

    // Without lines: neither header nor lines.
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness->item(u"rowProducts_1"_s) != nullptr; }));
    ASSERT_TRUE(harness->click(u"rowProducts_1"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness->item(u"orderProductsHeader"_s) != nullptr; }));
    EXPECT_FALSE(harness->item(u"orderProductsHeader"_s)->isVisible());
    EXPECT_TRUE(QmlHarness::itemsNamed(harness->item(u"orderProductsHeader"_s)->parentItem(), u"orderLine"_s)
                    .isEmpty());
    QObject *sheet = harness->find(u"orderProductsSheet"_s);
    QMetaObject::invokeMethod(sheet, "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }));

    ASSERT_TRUE(harness->click(u"rowProducts_0"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(u"orderProductsHeader"_s); }));
    QQuickItem *header = harness->item(u"orderProductsHeader"_s);
    QStringList texts;
    // The header's texts are read by position: the reference first, the date second. value() gives
    // an empty text when one is missing, so a short header fails the comparison instead of going
    // out of range.
    for (QQuickItem *child : header->childItems())
        texts.append(child->property("text").toString());
    EXPECT_EQ(texts.value(0), u"#R1");
    EXPECT_EQ(texts.value(1), table->rowDate(0));
    EXPECT_FALSE(texts.value(1).isEmpty());
    const QList<QQuickItem *> lines = QmlHarness::itemsNamed(header->parentItem(), u"orderLine"_s);
    ASSERT_EQ(lines.size(), 1);
    QStringList shownTexts;
    for (QQuickItem *label : QmlHarness::itemsNamed(lines.first(), QString()))
        if (label->isVisible() && !label->property("text").toString().isEmpty())
            shownTexts.append(label->property("text").toString());
    const QList<QQuickItem *> title = QmlHarness::itemsNamed(lines.first(), u"lineTitle"_s);
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title.first()->property("text").toString(), u"Mango");
    EXPECT_TRUE(shownTexts.contains(u"3 Pulp"_s)) << shownTexts.join(u'|').toStdString();
    EXPECT_TRUE(shownTexts.contains(u"1 Skin"_s)) << shownTexts.join(u'|').toStdString();
}

// Follows an order of 5000 from owing to paid. A payment that is not received leaves it owing, a
// later one of 5000 settles it, and saving has to update both the table's row and the hub.
TEST_F(OrdersPageTest, APaymentRecordedFromThePanelReplacesTheRowAndTheHubsCopy)
{
    OrderTableModel table(orders.get());
    server.reset();
    server.on("GET", u"/api/orders"_s,
        FakeReply::json(ordersPage({ shopOrder(9, "A9", "Dee", "2024-03-01T09:00:00", 2) }, 1)));
    table.reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.table()->rowCount() == 1 && !table.table()->loading(); }));
    Order advanced = table.rowOrder(0);
    advanced.advanced = true;
    // The 1000 has status 1 and counts for nothing, so the full 5000 is still owed. Its operator
    // code has no logo of its own: the logo shown is the same as for the made-up code "X".
    advanced.payments = { tablePayment(1000, 1, u"QUORMONEY"_s) };
    table.table()->replaceRow(0, OrderTableModel::rowOf(advanced, u"en"_s));
    EXPECT_TRUE(table.rowAdvanced(0));
    // A payment not yet paid is listed, without its check, and counts for nothing.
    ASSERT_EQ(table.rowPayments(0).size(), 1);
    EXPECT_FALSE(table.rowPayments(0).first().value<OrderPaymentLine>().paid);
    EXPECT_EQ(table.rowPayments(0).first().value<OrderPaymentLine>().logo, OrderCardModel::logoOf(u"X"_s));
    EXPECT_TRUE(table.owesPayment(0));
    Order paid = table.rowOrder(0);
    Payment rest;
    rest.amount = 5000;
    rest.status = 2;
    // The received 5000 covers the order by itself. Both payments stay on the order, which is why
    // the hub's copy has two.
    paid.payments.append(rest);
    table.paymentSaved(0, paid);
    EXPECT_FALSE(table.owesPayment(0));
    EXPECT_TRUE(table.rowPayments(0).last().value<OrderPaymentLine>().paid);
    ASSERT_EQ(data->orders().size(), 1);
    EXPECT_EQ(data->orders().first().payments.size(), 2);

    OrderListModel list(orders.get(), data.get(), &shops);
    list.setParams({ { u"shop_id"_s, u"3"_s } });
    // Both download addresses are built on the service address given to the controller in SetUp,
    // so the scheme and the host show that it was used.
    for (const QString &url : { list.ordersUrl(), list.productsUrl() }) {
        const QUrl address(url);
        EXPECT_EQ(address.scheme(), u"https");
        EXPECT_EQ(address.host(), u"service.example.test");
        EXPECT_TRUE(url.endsWith(u"download=1"_s)) << url.toStdString();
    }
}

// Starts a delivery and then a return from a table row and looks at what each form was given. The
// delivery closes with a saved record, which has to reach the hub, the order held there and the
// current order. The return closes with none and has to leave them as they were.
TEST_F(OrdersPageTest, ANewDeliveryOrReturnFromARowJoinsTheHubAndItsOrder)
{
    Order order;
    order.id = 4;
    order.reference = u"S3"_s;
    order.status = 3;
    order.shopId = 3;
    order.customerId = 6;
    order.cityId = 2;
    order.quarterId = 5;
    // Differs from the customer's own phone on purpose: the receiver has to get the order's
    // contact number.
    order.contactPhone = u"677000000"_s;
    User buyer;
    buyer.id = 11;
    order.user = buyer;
    Customer dee;
    dee.id = 6;
    dee.name = u"Dee"_s;
    dee.phone = u"699"_s;
    dee.countryId = 1;
    order.customer = dee;
    // The first line is fully delivered, 2 of 2, and has to be left out. The second has 1 of 3
    // delivered, so it goes into the form with a quantity of 2.
    OrderProduct delivered = tableLine(1, u"Mango"_s, 2, 1);
    delivered.deliveryProductsCount = 2;
    OrderProduct open = tableLine(2, u"Kola"_s, 3, 1);
    open.deliveryProductsCount = 1;
    open.stockId = 8;
    order.products = QList<OrderProduct> { delivered, open };
    QStringList routes;
    // The two controllers, the list of routes and the saved record are declared before the table's
    // forms are set, as the forms are given them and use them when an action runs.
    ReturnController returns(ListDependencies { .translator = Translator::instance() });
    DeliveryController deliveries(ListDependencies { .translator = Translator::instance() });
    orders->setOrder(order);
    OrderTableModel table(orders.get());
    Delivery saved;
    saved.id = 70;
    saved.reference = u"D32024351"_s;
    table.setFollowUps(withFollowUpForms({ .data = data.get(),
                                             .shops = &shops,
                                             .orders = orders.get(),
                                             .returns = &returns,
                                             .deliveries = &deliveries },
        routes, saved));
    table.reload();
    // The loaded rows have to be in place first: the row is replaced afterwards, and a reply
    // arriving later would put the server's order back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.table()->rowCount() == 3 && !table.table()->loading(); }));
    table.table()->replaceRow(0, OrderTableModel::rowOf(order, u"en"_s));
    table.runAction(0, u"delivery"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return data->deliveryList().size() > 0; }));
    EXPECT_EQ(routes, QStringList { u"/businesses/3/new_delivery?&shop_id=3"_s });
    // What the form was given: the order's customer and its lines not all delivered.
    const Delivery &made = deliveries.currentDelivery();
    EXPECT_EQ(made.reference, u"D32024351");
    ASSERT_TRUE(made.receiver);
    EXPECT_EQ(made.receiver->name, u"Dee");
    EXPECT_EQ(made.receiver->phone, u"677000000");
    ASSERT_TRUE(made.receiver->user);
    EXPECT_EQ(made.receiver->user->id, 11) << "the buyer before the customer's user";
    EXPECT_EQ(made.receiver->cityId, 2);
    EXPECT_EQ(made.countryId, 1);
    EXPECT_EQ(made.shopId, 3);
    EXPECT_EQ(made.orderId, 4);
    ASSERT_TRUE(made.products);
    ASSERT_EQ(made.products->size(), 1);
    EXPECT_EQ(made.products->first().uid, u"u2");
    // What is left of the line, at its unit price.
    EXPECT_EQ(made.products->first().quantity, 2);
    // Two remaining pieces at a unit price of 1 make 2; the line's original total of 3 would be
    // wrong here.
    EXPECT_EQ(made.products->first().totalAmount, 2);
    EXPECT_EQ(made.products->first().stockId, 8);
    // What it closed with joins the hub, the order and the current order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return orders->order().deliveries.size() == 1; }));
    EXPECT_EQ(orders->order().deliveries.first().reference, u"D32024351");
    ASSERT_FALSE(data->orders().isEmpty());
    EXPECT_EQ(data->orders().first().deliveries.size(), 1);

    // A return form left without saving changes nothing.
    table.runAction(0, u"return"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return routes.size() == 2; }));
    EXPECT_EQ(routes.last(), u"/businesses/3/new_return?&shop_id=3");
    EXPECT_EQ(returns.currentReturn().orderId, 4);
    EXPECT_EQ(returns.currentReturn().customerId, 6);
    EXPECT_EQ(returns.currentReturn().shopId, 3);
    // Lets whatever the closed form left waiting run first; otherwise the checks that nothing
    // changed could pass just because it had not happened yet.
    QCoreApplication::processEvents();
    EXPECT_TRUE(data->returnList().size() == 0);
    EXPECT_FALSE(orders->order().returns.has_value() && !orders->order().returns->isEmpty());
}

// Works the filter tiles through the model alone, without a page. Choosing the same entry twice
// takes it off again, and none of it may cause an order request.
TEST_F(OrdersPageTest, PickerChoicesShowOnTheTilesAndAnotherTapGivesThemUp)
{
    OrderListModel list(orders.get(), data.get(), &shops);
    list.setParams({ { u"shop_id"_s, u"3"_s } });
    // Gives the two texts of a tile as a pair. An unknown kind gives an empty list, which fails
    // the comparison and does not crash.
    const auto tileOf = [&](const QString &kind) {
        for (const QVariant &t : list.tiles())
            if (t.value<OrderFilterTile>().kind == kind)
                return QStringList { t.value<OrderFilterTile>().title, t.value<OrderFilterTile>().subtitle };
        return QStringList();
    };
    EXPECT_EQ(
        tileOf(u"medium"_s), (QStringList { u"Select a network"_s, u"Tap here to select a network"_s }));
    EXPECT_EQ(tileOf(u"warehouse"_s), (QStringList { u"Branches"_s, u"Tap here to select a branch"_s }));

    Shop shop;
    shop.id = 3;
    for (const auto &[id, name] : { std::pair { 1, u"Alpha"_s }, std::pair { 2, u"Beta"_s } }) {
        Medium m;
        m.id = id;
        m.name = name;
        m.shop = shop;
        data->addMedium(m);
    }
    list.toggle(u"medium"_s, u"1"_s);
    list.toggle(u"medium"_s, u"2"_s);
    // The title is the first network chosen and the subtitle lists them in the order chosen. With
    // Alpha given up, Beta moves into the title.
    EXPECT_EQ(tileOf(u"medium"_s), (QStringList { u"Alpha"_s, u"Alpha, Beta"_s }));
    list.toggle(u"medium"_s, u"1"_s);
    EXPECT_EQ(tileOf(u"medium"_s), (QStringList { u"Beta"_s, u"Beta"_s }));
    // Typing narrows the picker's rows; a chosen row shows as chosen.
    const QVariantList rows = list.pickerRows(u"medium"_s, u"bet"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first().value<OrderPickerRow>().chosen);

    // The branch picker asks for the shop's branches and lists them once merged.
    server.on("GET", u"/api/warehouses"_s,
        FakeReply::json(
            R"({"data":[{"id":5,"name":"Akwa","code":"AK"}],"meta":{"to":1,"total":1,"current_page":1,"per_page":20}})"));
    list.loadPicker(u"warehouse"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.pickerRows(u"warehouse"_s, QString()).size() == 1; }));
    EXPECT_EQ(server.lastRequest().queryValue(u"shop_id"_s), u"3");
    list.toggle(u"warehouse"_s, u"5"_s);
    // The branch tile behaves otherwise: its title stays fixed, and the subtitle has the branch's
    // code "AK" and not its name.
    EXPECT_EQ(tileOf(u"warehouse"_s), (QStringList { u"Branches"_s, u"AK"_s }));

    list.toggle(u"status"_s, u"2"_s);
    list.toggle(u"status"_s, u"-1"_s);
    // Several statuses are joined in the order they were chosen, so 2 and then -1 read "Paid,
    // Canceled".
    EXPECT_EQ(tileOf(u"status"_s), (QStringList { u"Status"_s, u"Paid, Canceled"_s }));
    EXPECT_EQ(tileOf(u"payment"_s).first(), u"Select a payment method");
    for (const FakeRequest &r : server.requests())
        EXPECT_NE(r.path, u"/api/orders") << "choosing reloads nothing";
}

// The picker starts from the method the settings already hold. Loading adds the server's method
// after it and keeps the first, and the settings end up with both.
TEST_F(OrdersPageTest, ThePaymentPickerListsTheSettingsMethodsAndTheServersJoinThem)
{
    SettingController settings { settingUses() };
    PaymentMethod cash;
    cash.id = 1;
    cash.code = u"CASH"_s;
    cash.title = u"Cash"_s;
    settings.addPaymentMethod(cash);
    OrderListModel list(orders.get(), data.get(), &shops);
    list.setSettings(&settings);
    list.setParams({ { u"shop_id"_s, u"3"_s } });
    const auto keys = [&] {
        QStringList out;
        for (const QVariant &row : list.pickerRows(u"payment"_s, QString()))
            out.append(row.value<OrderPickerRow>().key);
        return out;
    };
    EXPECT_EQ(keys(), QStringList { u"CASH"_s });
    server.on(
        "GET", u"/api/payment-methods"_s, FakeReply::json(R"({"data":[{"id":4,"code":"WAVE","title":"Wave"}],
        "meta":{"to":0,"total":2,"current_page":1,"per_page":20}})"));
    list.loadPicker(u"payment"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys().size() == 2; }));
    EXPECT_EQ(keys(), (QStringList { u"CASH"_s, u"WAVE"_s }));
    // The shop goes under two keys in this request, and both are checked.
    EXPECT_EQ(server.lastRequest().queryValue(u"shop"_s), u"3"_s);
    EXPECT_EQ(server.lastRequest().queryValue(u"shop_id"_s), u"3"_s);
    EXPECT_EQ(settings.paymentMethods().size(), 2);
    EXPECT_EQ(list.pickerRows(u"payment"_s, u"wav"_s).first().value<OrderPickerRow>().label, u"Wave"_s);
}

// Reads customers page by page online and then from the store. The hub collects the results, so
// the rows add up from one step to the next: 1, 2 and finally 3.
TEST_F(OrdersPageTest, APickerPagesThroughTheServerAndOfflineReadsTheStore)
{
    OrderListModel list(orders.get(), data.get(), &shops);
    list.setParams({ { u"shop_id"_s, u"3"_s } });
    const auto shown = [&] { return list.pickerRows(u"customer"_s, QString()).size(); };
    // Two replies are given for one path and are served in turn. The first has "to" at 2, and page
    // 2 is asked next; the second has 0, after which the picker offers no more.
    server.on("GET", u"/api/customers"_s, FakeReply::json(R"({"data":[{"id":1,"name":"Ada","shop_id":3}],
        "meta":{"to":2,"total":2,"current_page":1,"per_page":1}})"));
    server.on("GET", u"/api/customers"_s, FakeReply::json(R"({"data":[{"id":2,"name":"Ben","shop_id":3}],
        "meta":{"to":0,"total":2,"current_page":2,"per_page":1}})"));
    list.loadPicker(u"customer"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown() == 1 && list.pickerHasMore(u"customer"_s); }));
    list.loadMorePicker(u"customer"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown() == 2; }));
    EXPECT_EQ(server.lastRequest().queryValue(u"page"_s), u"2"_s);
    EXPECT_FALSE(list.pickerHasMore(u"customer"_s));
    // Kept as the mark for two later checks: asking beyond the last page, and reading offline,
    // must both leave the count unchanged.
    const qsizetype asked = server.requestCount();
    list.loadMorePicker(u"customer"_s);
    EXPECT_EQ(server.requestCount(), asked) << "after the last page nothing is asked";

    // Offline the customers come from the store, and join the hub.
    data->setMode(DataController::Offline);
    readJson<Customer>(QByteArray(R"({"id":7,"name":"Kept","shop_id":3})")).toObjectBox(*objects->store);
    list.loadPicker(u"customer"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown() == 3; }));
    EXPECT_EQ(server.requestCount(), asked);
}

// The rows have to follow the settings' status table in number, order, label and colour, with the
// chosen one marked. The table is already held, so no request may be made.
TEST_F(OrdersPageTest, TheStatusPickerListsTheSettingsStatusTableWithoutTheServer)
{
    SettingController settings { settingUses() };
    OrderListModel list(orders.get(), data.get(), &shops);
    list.setSettings(&settings);
    list.setParams({ { u"shop_id"_s, u"3"_s } });
    list.toggle(u"status"_s, u"2"_s);
    const QVariantList rows = list.pickerRows(u"status"_s, QString());
    ASSERT_EQ(rows.size(), settings.orderStatuses().size());
    for (int i = 0; i < rows.size(); ++i) {
        const OrderPickerRow row = rows.at(i).value<OrderPickerRow>();
        const QVariantMap entry = settings.orderStatuses().at(i).toMap();
        EXPECT_EQ(row.key, entry.value(u"id"_s).toString());
        EXPECT_EQ(row.label, entry.value(u"label"_s).toString());
        EXPECT_EQ(row.color, entry.value(u"color"_s).toString());
        // Status 2 was chosen above, so exactly the row with that id may be marked.
        EXPECT_EQ(row.chosen, entry.value(u"id"_s).toInt() == 2);
    }
    // Typing matches the id, the label and the colour, lowered.
    QStringList paid;
    // The words are typed in capitals and still match, on the labels of ids 0 and 2. The search
    // for "-2" after it matches one row by its id.
    for (const QVariant &row : list.pickerRows(u"status"_s, u"PAID"_s))
        paid.append(row.value<OrderPickerRow>().key);
    EXPECT_EQ(paid, (QStringList { u"0"_s, u"2"_s }));
    EXPECT_EQ(list.pickerRows(u"status"_s, u"-2"_s).size(), 1);
    EXPECT_TRUE(server.requests().isEmpty());
}

// Folded and unfolded cards are different items: the full order card is created just when a row is
// opened. The test checks that it is absent at first and appears with its actions after a tap.
TEST_F(OrdersPageTest, AFoldedCardUnfoldsIntoTheOrderCardWithItsActions)
{
    open(u"/businesses/3/orders"_s, 1, QSize(390, 844));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel()->cardList().size() == 3; }));
    // An administrator without chosen products sees the cards folded.
    EXPECT_FALSE(listModel()->cardsExpanded());
    WAIT_FOR(harness->item(u"orderTileFace"_s) != nullptr);
    EXPECT_EQ(harness->find(u"orderShopWidget"_s), nullptr);

    // A tap on the first card unfolds it: the card with its actions for
    // that row alone, which stays unfolded when the list is rebuilt.
    tapFirstCard();
    // The open rows are remembered by reference. The first card is R2, the newest of the three.
    WAIT_EQ(listModel()->openKeys(), QStringList { u"R2"_s });
    WAIT_FOR(harness->find(u"orderShopWidget"_s) != nullptr);
    WAIT_FOR(harness->item(u"orderActionRow"_s) != nullptr);
    EXPECT_TRUE(harness->item(u"orderCardBody"_s)->isVisible());
    // Saved on the server: "Validate", share and view, from the shop's side.
    EXPECT_TRUE(harness->item(u"cardNextStep"_s)->isVisible());
    EXPECT_EQ(harness->item(u"cardNextStep"_s)->property("text").toString(), u"Validate"_s);
    EXPECT_TRUE(harness->item(u"cardShare"_s)->isVisible());

    // With a product chosen every card starts unfolded.
    Stock chosen;
    chosen.id = 4;
    // Assigned directly like the other filters, so the signal after it is what makes the model
    // work out again whether cards start unfolded.
    orders->stocks = { chosen };
    Q_EMIT orders->filtersChanged();
    EXPECT_TRUE(listModel()->cardsExpanded());
}

// A folded row follows its order: a new status reaches the row's picture
// and what a screen reader is told of the row.
TEST_F(OrdersPageTest, AFoldedRowShowsItsOrdersNewStatus)
{
    open(u"/businesses/3/orders"_s, 1, QSize(390, 844));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel()->cardList().size() == 3; }));
    // All the faces have one name, so the right one is recognised by its second text, which begins
    // with the reference. The size is checked before that text is read. It is looked up again each
    // time, since a changed order may bring a new face.
    const auto faceOf = [&](const QString &reference) -> OrderTileFace * {
        for (QQuickItem *item : QmlHarness::itemsNamed(harness->item(u"ordersList"_s), u"orderTileFace"_s)) {
            auto *face = qobject_cast<OrderTileFace *>(item);
            if (face && face->texts().size() > 1 && face->texts().at(1).startsWith(u'#' + reference))
                return face;
        }
        return nullptr;
    };
    WAIT_FOR(faceOf(u"R2"_s) != nullptr);
    Order order;
    // Works on a copy of the hub's order, so changing its status has no effect on the list until
    // it is added back.
    for (const Order &o : data->orders())
        if (o.reference == u"R2")
            order = o;
    const QString before = order.getStatusText();
    order.status = 3;
    const QString after = order.getStatusText();
    // Makes sure the two statuses read differently; were they the same, the wait below would pass
    // without the row having changed.
    ASSERT_NE(after, before);
    EXPECT_EQ(faceOf(u"R2"_s)->texts().last(), before);
    data->addOrder(order);
    WAIT_FOR(faceOf(u"R2"_s) && faceOf(u"R2"_s)->texts().last() == after);
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(faceOf(u"R2"_s));
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->role(), QAccessible::StaticText);
    EXPECT_TRUE(told->text(QAccessible::Name).contains(after)) << told->text(QAccessible::Name).toStdString();
}

// Reset is limited to the open shop: its orders leave the hub while another shop's stay. The date
// range is dropped, the chosen status is kept, and a new request goes out that still carries it.
TEST_F(OrdersPageTest, ResetDropsTheShopsOrdersAndTheDatesButKeepsEveryChoice)
{
    OrderListModel list(orders.get(), data.get(), &shops);
    list.setParams({ { u"shop_id"_s, u"3"_s } });
    Order mine;
    mine.reference = u"M1"_s;
    mine.shopId = 3;
    Order other;
    other.reference = u"X1"_s;
    other.shopId = 4;
    data->addOrder(mine);
    data->addOrder(other);
    orders->statuses() = { 3 };
    orders->filterByDate() = true;
    orders->setLoadingShopOrders(true);
    list.reset();
    // Checked right after the reset, before the event loop runs. The reload's reply will bring
    // orders of this shop back, so a later look would count those too.
    ASSERT_EQ(data->orders().size(), 1);
    EXPECT_EQ(data->orders().first().reference, u"X1");
    EXPECT_FALSE(orders->filterByDate());
    EXPECT_EQ(orders->statuses(), (QList<qint64> { 3 }));
    // A request still marked as running does not hold the reload back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderRequests().size() == 1; }));
    EXPECT_EQ(orderRequests().first().queryValue(u"statuses"_s), u"[3]");
}

} // namespace

// Offline the order comes from the store: its card and the receipt printed from it name every
// stocked line by its item, the cashier and the buyer, as online.
TEST_F(OrdersPageTest, OfflineAStoredOrdersCardAndReceiptShowItsLinesCashierAndBuyer)
{
    data->setMode(DataController::Offline);
    // The line's own product name is empty, so the title can only come from the item it points to.
    // The cashier's first name and full name differ, which tells apart the card, showing "Awa",
    // from the receipt, printing "Awa Diop".
    Order o = readJson<Order>(QByteArray(R"({"id": 4100, "reference": "OFF1", "shop_id": 3, "status": 0,
        "total": 3000, "order_total": 3000, "creator_id": 12, "creator": {"id": 12, "firstname": "Awa", "name": "Awa Diop"},
        "customer_id": 31, "customer": {"id": 31, "name": "Amina", "phone": "670000002", "created_at": "2024-04-01T09:00:00.000000Z"},
        "created_at": "2024-05-01T10:00:00.000000Z",
        "products": [{"id": 7001, "uid": "OFF1-0", "quantity": 2, "price": 1500, "total_price": 3000,
            "total_without_reduction_price": 3000, "reduction": 0, "reduction_price": 0, "status": 1, "type": "product",
            "type_id": 501, "stock_id": 1201, "product_name": "",
            "stock": {"id": 1201, "stockable_type": "product", "stockable_id": 501, "level": 14, "code": "KS-01",
                      "created_at": "2024-05-01T08:00:00.000000Z"},
            "buyable": {"id": 501, "title": "Kente scarf", "price": 1500}}]})"));
    // Written before the page opens, since offline the page reads its first orders from this store
    // while it loads.
    o.toObjectBox(*objects->store);

    open(u"/businesses/3/orders"_s, 0, QSize(390, 844));
    WAIT_EQ(shownReferences(), QStringList { u"OFF1"_s });
    tapFirstCard();
    WAIT_FOR(harness->item(u"lineTitle"_s) != nullptr);
    // The space at the end belongs to the expected title, on the card and on the receipt alike.
    EXPECT_EQ(text(u"lineTitle"_s), u"Kente scarf "_s);
    WAIT_FOR(harness->item(u"info_Cashier"_s) != nullptr);
    EXPECT_EQ(harness->item(u"info_Cashier"_s)->property("modelData").value<CardInfoRow>().value, u"Awa"_s);

    // The receipt is made from the order as the list gives it and not from the one built above, so
    // it shows whether the line, the cashier and the buyer came back from the store.
    const Order shown = listModel()->orderOf(u"OFF1"_s, 0).value<Order>();
    const ReceiptOrder receipt = receiptOrderFrom(shown);
    ASSERT_TRUE(receipt.lines);
    ASSERT_EQ(receipt.lines->size(), 1);
    EXPECT_EQ(receipt.lines->first().title, u"Kente scarf "_s);
    EXPECT_EQ(receipt.creatorName, u"Awa Diop"_s);
    ASSERT_TRUE(receipt.customer);
    EXPECT_EQ(receipt.customer->name, u"Amina"_s);
    EXPECT_EQ(orderRequests().size(), 0);
}
