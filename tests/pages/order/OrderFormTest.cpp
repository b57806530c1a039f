// The counter's order form model over a real order controller, data hub and
// store, against the fake server: codes into lines, steppers, details, the
// save checks and the workflow button.

#include "controllers/DataController.h"
#include "controllers/OrderController.h"
#include "controllers/SettingController.h"
#include "controllers/ShopController.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/ObjectBox.h"
#include "models/Shop.h"
#include "pages/order/OrderFormModel.h"
#include "platform/media/SoundPlayer.h"
#include "services/ApiTestSupport.h"
#include "support/QmlHarness.h"
#include "support/Settles.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kAdd = SoundPlayer::addSound();
const QString kRemove = SoundPlayer::removeSound();
const QString kError = SoundPlayer::errorSound();

// A stock of shop 3 selling a product at `price`, with its assets.
QByteArray stockJson(qint64 id, const QString &code, qint64 level, double price, const QString &assets = u"[]"_s)
{
    // Each arg() call fills the lowest numbered marker left, so the calls must stay in this order.
    // The assets go in last and must be the text of a JSON array; the default gives a stock
    // without assets. The id serves both the stock and the product it sells.
    return uR"({"id":%1,"shop_id":3,"warehouse_id":0,"code":"%2","sku":"SKU-%2","level":%3,
        "stockable_type":"product","stockable_id":%1,"stockable":{"id":%1,"title":"Item %2","price":%4},
        "trackables":%5})"_s.arg(id).arg(code).arg(level).arg(price).arg(assets)
        .toUtf8();
}

Stock stockOf(const QByteArray &json)
{
    return readJson<Stock>(json);
}

// Wires the form to a real controller, hub and store, with shop 3 as the current shop, an
// administrator as the user and a new order already started. Tests act through the form and read
// the results from the controller's order, the recorded sounds and the requests the fake server
// received.
class OrderFormTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // The orders container must be open before it is handed to the controller further down.
        ASSERT_TRUE(store->openAll({ u"orders"_s }));
        SettingController::setInstance(&settings);
        objects = QCoro::waitFor(objectbox::ObjectBox::create(dir().filePath(u"quorvel.db"_s)));
        data = std::make_unique<DataController>(DataController::Dependencies { .objects = objects, .shops = &shops });
        Shop shop;
        shop.id = 3;
        shop.currencyCode = u"XAF"_s;
        shops.setCurrentShop(shop);
        Navigation::Hooks hooks;
        // Replaces navigation with a hook that does nothing, so a step that leaves the page has no
        // effect on the test.
        hooks.to = [](const QString &) {};
        Navigation::install(hooks);
        OrderController::Dependencies uses;
        uses.data = data.get();
        uses.shops = &shops;
        uses.objects = objects;
        uses.orders = store->container(u"orders"_s);
        uses.messages = &messages;
        uses.isShopAdmin = [] { return true; };
        // Reads the fixture's flag at the time of the call, so a test can switch the counting of
        // assets after the controller has been built.
        uses.countTrackables = [this] { return countTrackables; };
        controller = std::make_unique<OrderController>(std::move(uses));
        // Waits for the new order before the form gets its services, so that the form starts with
        // an order to work on.
        QCoro::waitFor(controller->newOrder());
        form.setServices({ .orders = controller.get(), .data = data.get(), .sounds = &sounds, .messages = &messages });
        // The form plays a sound only once it is loaded; without this call the sound lists the
        // tests compare would stay empty.
        form.loadSounds();
    }
    void TearDown() override
    {
        // The controller goes first because it uses the store container, which belongs to the base
        // fixture, and the hub. The hooks and the settings instance are then cleared, as the
        // settings object is a member that ends with this fixture.
        controller.reset();
        Navigation::install({});
        SettingController::setInstance(nullptr);
        ApiTest::TearDown();
    }

    std::optional<OrderProduct> enter(const QString &code)
    {
        // Forgets earlier sounds, so that played() afterwards lists just what this code caused.
        sounds.clear();
        return QCoro::waitFor(form.findStock(code));
    }
    const Order &order() const { return controller->order(); }
    // An order may have no list of lines at all, which counts as zero here. Tests that go on to
    // first() or at() need this count to be right beforehand.
    qsizetype lineCount() const { return order().products ? order().products->size() : 0; }
    QString lastMessage() const
    {
        // The newest message is the last row; with no rows the result is an empty string.
        const int n = messages.rowCount();
        return n ? messages.data(messages.index(n - 1), MessageService::MessageRole).toString() : QString();
    }
    qsizetype requestsTo(const QString &path) const
    {
        qsizetype n = 0;
        // The comparison adds one for a request to exactly this path, whatever its query.
        for (const FakeRequest &r : server.requests())
            n += r.path == path;
        return n;
    }

    std::shared_ptr<objectbox::ObjectBox> objects;
    SettingController settings { nullptr };
    ShopController shops;
    std::unique_ptr<DataController> data;
    MessageService messages;
    std::unique_ptr<OrderController> controller;
    RecordingSoundPlayer sounds;
    OrderFormModel form;
    bool countTrackables = false;
};

TEST_F(OrderFormTest, aCodeAddsALineOnTopOnceAndAnUnknownCodeOnlySoundsAnError)
{
    data->addStock(stockOf(stockJson(11, u"A1"_s, 3, 2100)));
    data->addStock(stockOf(stockJson(12, u"B2"_s, 2, 1500)));
    // Nothing on the server matches what the hub does not hold.
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(R"({"data":[]})"));

    // A lower-case code finds A1, and the next entry finds B2 by its SKU, so neither case nor the
    // kind of code matters.
    ASSERT_TRUE(enter(u"a1"_s));
    EXPECT_EQ(sounds.played(), QStringList { kAdd });
    ASSERT_TRUE(enter(u"SKU-B2"_s));
    ASSERT_EQ(lineCount(), 2);
    // The later entry stands first, which puts A1 at index 1 for the checks below. The total is
    // 2100 + 1500 = 3600.
    EXPECT_EQ(order().products->first().stockId, 12);
    EXPECT_EQ(order().products->first().quantity, 1);
    EXPECT_DOUBLE_EQ(order().products->first().price, 1500);
    EXPECT_DOUBLE_EQ(order().orderTotal, 3600);
    EXPECT_EQ(form.itemCount(), 2);

    // The same untracked code again: the line stays as it was.
    const std::optional<OrderProduct> again = enter(u"A1"_s);
    // The repeated code still returns its line, so a caller cannot take a result to mean that
    // something was added. The error sound is what tells the two apart.
    ASSERT_TRUE(again);
    EXPECT_EQ(again->stockId, 11);
    EXPECT_EQ(sounds.played(), QStringList { kError });
    EXPECT_EQ(order().products->at(1).quantity, 1);

    EXPECT_FALSE(enter(u"ZZZ"_s));
    EXPECT_EQ(sounds.played(), QStringList { kError });
    EXPECT_EQ(lineCount(), 2);
    // Of the four codes entered, just ZZZ reached the server; the others were answered by the hub.
    ASSERT_EQ(requestsTo(u"/api/shop/stocks"_s), 1);
    EXPECT_EQ(server.lastRequest().queryValue(u"term"_s), u"ZZZ"_s);
}

TEST_F(OrderFormTest, aSoundAskedForBeforeItLoadedIsSilent)
{
    RecordingSoundPlayer fresh;
    // Swaps in a player without calling loadSounds() again. The lookup is then called directly,
    // because enter() clears the fixture's other player.
    form.setServices({ .orders = controller.get(), .data = data.get(), .sounds = &fresh, .messages = &messages });
    data->addStock(stockOf(stockJson(11, u"A1"_s, 3, 2100)));
    EXPECT_TRUE(QCoro::waitFor(form.findStock(u"A1"_s)));
    EXPECT_TRUE(fresh.played().isEmpty());
    // A missing sound must not hold back the line.
    EXPECT_EQ(lineCount(), 1);
}

TEST_F(OrderFormTest, enterEmptiesTheSearchOnlyWhenALineResults)
{
    data->addStock(stockOf(stockJson(11, u"A1"_s, 3, 2100)));
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(R"({"data":[]})"));
    form.setItemName(u"A1"_s);
    EXPECT_TRUE(QCoro::waitFor(form.submitSearchNow(u"A1"_s)));
    EXPECT_EQ(form.itemName(), QString());
    // One sound per code: the lookup's own.
    EXPECT_EQ(sounds.played(), QStringList { kAdd });

    form.setItemName(u"nothing"_s);
    EXPECT_FALSE(QCoro::waitFor(form.submitSearchNow(u"nothing"_s)));
    // A failed search keeps the typed text, so the user can correct it instead of typing it again.
    EXPECT_EQ(form.itemName(), u"nothing"_s);

    // A scanned code that matches nothing becomes a free line named by it.
    QCoro::waitFor(form.scannedNow(u"FREE-9"_s));
    ASSERT_EQ(lineCount(), 2);
    // The free line goes to the end, after the line of A1, while a stock found by its code is put
    // on top.
    EXPECT_EQ(order().products->last().productName, u"FREE-9"_s);
    EXPECT_EQ(form.itemName(), QString());
}

TEST_F(OrderFormTest, assetsOfATrackedStockJoinItsLineAndASoldAssetIsNeverFound)
{
    const QString assets = uR"([{"code":"T-1","status":0},{"code":"T-2","status":0},{"code":"T-3","status":1}])"_s;
    data->addStock(stockOf(stockJson(21, u"PHONE"_s, 5, 90000, assets)));
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(R"({"data":[]})"));

    // Both cases enter T-1, raise the quantity to 3 and then enter T-2. When assets are counted
    // the quantity follows them and becomes 2. When they are not, the new asset adds one to what
    // was there: 3 + 1 = 4.
    const struct
    {
        bool count;
        qint64 quantityAfterSecond;
    } cases[] = { { true, 2 }, { false, 4 } };
    for (const auto &c : cases) {
        countTrackables = c.count;
        // Starts each case from an empty order. Otherwise the line of the first case, with both
        // assets on it, would turn the first scan of the second case into a repeat.
        controller->setOrder(Order {});
        controller->editOrder().shopId = 3;
        ASSERT_TRUE(enter(u"t-1"_s));
        EXPECT_EQ(sounds.played(), QStringList { kAdd });
        form.increment(0, 3);
        ASSERT_TRUE(enter(u"T-2"_s));
        EXPECT_EQ(sounds.played(), QStringList { kAdd });
        ASSERT_EQ(lineCount(), 1);
        EXPECT_EQ(order().products->first().trackables->size(), 2);
        EXPECT_EQ(order().products->first().quantity, c.quantityAfterSecond);

        // An asset already on the line returns that line with the error sound and is not added
        // twice.
        EXPECT_TRUE(enter(u"T-2"_s));
        EXPECT_EQ(sounds.played(), QStringList { kError });
        EXPECT_EQ(order().products->first().trackables->size(), 2);
    }
    // T-3 has status 1, so the hub does not offer it even though its stock is held there, and the
    // server's empty answer leaves no result.
    EXPECT_FALSE(enter(u"T-3"_s));
    EXPECT_EQ(sounds.played(), QStringList { kError });
}

TEST_F(OrderFormTest, offlineACodeMissingFromTheStoreIsStillAskedOfTheServer)
{
    data->setMode(DataController::Offline);
    Stock kept = stockOf(stockJson(31, u"LOCAL"_s, 4, 700));
    // Written to the store and not added to the hub, so finding LOCAL without a request shows that
    // the offline lookup reads the store.
    kept.toObjectBox(*objects->store);
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(u"{\"data\":[%1]}"_s.arg(QString::fromUtf8(stockJson(32, u"FAR"_s, 1, 900))).toUtf8()));

    ASSERT_TRUE(enter(u"LOCAL"_s));
    EXPECT_EQ(requestsTo(u"/api/shop/stocks"_s), 0);
    ASSERT_TRUE(enter(u"FAR"_s));
    // FAR is in neither the hub nor the store. Offline mode does not stop the form from asking the
    // server for it, once.
    EXPECT_EQ(requestsTo(u"/api/shop/stocks"_s), 1);
    EXPECT_EQ(order().products->first().stockId, 32);
}

TEST_F(OrderFormTest, theStepperStopsAtTheLevelAndMinusAtOneRemovesTheLine)
{
    data->addStock(stockOf(stockJson(11, u"A1"_s, 2, 2100)));
    ASSERT_TRUE(enter(u"A1"_s));
    sounds.clear();
    // The second argument is the quantity asked for, not a step: 2 is within the stock level of 2,
    // and 2 x 2100 gives 4200. Asking for 3 is refused with the error sound and leaves the line
    // alone, whether it comes from the stepper or from typing.
    form.increment(0, 2);
    EXPECT_EQ(order().products->first().quantity, 2);
    EXPECT_DOUBLE_EQ(order().orderTotal, 4200);
    form.increment(0, 3);
    EXPECT_EQ(sounds.played(), QStringList { kError });
    EXPECT_EQ(order().products->first().quantity, 2);
    form.typeQuantity(0, 3, true);
    EXPECT_EQ(sounds.played(), (QStringList { kError, kError }));
    EXPECT_EQ(order().products->first().quantity, 2);

    form.decrement(0, 1);
    EXPECT_EQ(order().products->first().quantity, 1);
    sounds.clear();
    // The same call as above now removes the line, because its quantity is already 1. A line
    // therefore never stays in the order with a quantity of zero.
    form.decrement(0, 1);
    EXPECT_EQ(lineCount(), 0);
    EXPECT_EQ(sounds.played(), QStringList { kRemove });
    EXPECT_DOUBLE_EQ(order().orderTotal, 0);

    // Free lines take up to 1000; the second of two changes alone.
    form.addItem();
    form.addItem();
    form.typeQuantity(1, 1000, true);
    EXPECT_EQ(order().products->at(1).quantity, 1000);
    EXPECT_EQ(order().products->at(0).quantity, 1);
}

TEST_F(OrderFormTest, cashReceivedGivesTheChangeAndTheDiscountBecomesAnAmount)
{
    data->addStock(stockOf(stockJson(11, u"A1"_s, 5, 2100)));
    ASSERT_TRUE(enter(u"A1"_s));
    form.increment(0, 2);
    // Two items at 2100 make 4200, so 5000 gives 800 back. Exactly 4200 leaves nothing to return
    // and hides the change, and text that is not a number counts as 0.
    form.setCashReceivedText(u"5000"_s);
    EXPECT_TRUE(form.showCashReturned());
    EXPECT_DOUBLE_EQ(form.cashReturned(), 800);
    form.setCashReceivedText(u"4200"_s);
    EXPECT_FALSE(form.showCashReturned());
    form.setCashReceivedText(u"abc"_s);
    EXPECT_DOUBLE_EQ(order().cashReceived, 0);

    // Starts from a percentage to show that typing a discount turns it into an amount: 4200 - 200
    // = 4000, not 200 percent of the total.
    controller->editOrder().reductionType = u"percentage"_s;
    form.setDiscountText(u"200"_s);
    EXPECT_EQ(order().reductionType, u"amount"_s);
    EXPECT_DOUBLE_EQ(order().getTotal(), 4000);
}

TEST_F(OrderFormTest, saveChecksComeBeforeTheConfirmationAndNothingIsSent)
{
    // The same text is returned to the caller and posted as a message, so both are checked. The
    // new order has no lines yet.
    EXPECT_EQ(form.checkSave(), u"Please add order items to order"_s);
    EXPECT_EQ(lastMessage(), u"Please add order items to order"_s);

    // With assets counted, a tracked line without assets stops the save and
    // no line changes; otherwise the totals follow the assets.
    countTrackables = true;
    const QString assets = uR"([{"code":"T-1","status":0}])"_s;
    data->addStock(stockOf(stockJson(11, u"A1"_s, 5, 1000)));
    data->addStock(stockOf(stockJson(21, u"PHONE"_s, 5, 90000, assets)));
    ASSERT_TRUE(enter(u"A1"_s));
    // Entering the stock's own code adds its line without an asset, which is the state the next
    // check has to refuse.
    ASSERT_TRUE(enter(u"PHONE"_s));
    EXPECT_EQ(form.checkSave(), u"Please add assets for Item PHONE"_s);
    // A1 was entered first and so lies at index 1. It must still have its quantity after a refused
    // check.
    EXPECT_EQ(order().products->at(1).quantity, 1);

    ASSERT_TRUE(enter(u"T-1"_s));
    EXPECT_EQ(form.checkSave(), QString());
    // The tracked line follows its assets; a stock without assets keeps
    // its quantity, and the totals are those of the lines to be sent.
    EXPECT_EQ(order().products->at(0).quantity, 1);
    EXPECT_EQ(order().products->at(1).quantity, 1);
    // One A1 at 1000 and one PHONE at 90000 make 91000.
    EXPECT_DOUBLE_EQ(order().orderTotal, 91000);
    EXPECT_TRUE(form.confirmText().startsWith(u"Do you want to proceed with your order of "_s));
    // Covers the whole test: each code was found in the hub, and checking the order sends nothing.
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(OrderFormTest, theWorkflowButtonShowsOnlyForAStepTheOrderCanTake)
{
    // This line has no stock id. At status -2 that alone decides between a hidden and a shown
    // button, as the two rows with that status differ in nothing else.
    OrderProduct branchless(1, 100, 100);
    OrderProduct stocked(1, 100, 100);
    stocked.stockId = 4;
    // Visibility and text are separate answers. Status 0 and an order without an id still read
    // "Validate" while the button is hidden, so the text cannot be used to decide whether to show
    // it. An order paid in advance but not yet completed is hidden at status 3, where a plain
    // order shows "Process".
    const struct
    {
        std::optional<qint64> id;
        qint64 status;
        bool advanced;
        bool paid;
        QList<OrderProduct> lines;
        bool shown;
        QString text;
    } cases[] = {
        { 5, 2, false, false, { stocked }, true, u"Validate"_s },
        { 5, 3, false, false, { stocked }, true, u"Process"_s },
        { 5, 4, false, false, { stocked }, true, u"Sent"_s },
        { 5, 5, false, false, { stocked }, true, u"Delivered"_s },
        { 5, 6, false, false, { stocked }, false, u"-"_s },
        { 5, 0, false, false, { stocked }, false, u"Validate"_s },
        { std::nullopt, 2, false, false, { stocked }, false, u"Validate"_s },
        { 5, -2, false, false, { branchless }, false, u"Validate"_s },
        { 5, -2, false, false, { stocked }, true, u"Validate"_s },
        { 5, 3, true, false, { stocked }, false, u"Process"_s },
        // No step to take: no button that would read "-".
        { 5, -1, false, false, { stocked }, false, u"-"_s },
        { 5, 1, false, false, { stocked }, false, u"-"_s },
    };
    for (const auto &c : cases) {
        Order o;
        o.id = c.id;
        o.status = c.status;
        o.advanced = c.advanced;
        o.paymentCompleted = c.paid;
        o.products = c.lines;
        controller->setOrder(o);
        EXPECT_EQ(form.showWorkflow(), c.shown) << c.status;
        EXPECT_EQ(form.actionText(), c.text) << c.status;
    }
}

TEST_F(OrderFormTest, aPickedCustomerFillsTheOrderAndRemoveKeepsItsAddress)
{
    // A typed name is not a customer: without a picked one, the form goes on inviting the user to
    // select one.
    form.setCustomerName(u"Walk-in"_s);
    EXPECT_FALSE(form.hasCustomer());
    EXPECT_EQ(form.customerSubTitle(), u"Tap here to select an existing customer"_s);
    Customer ama;
    ama.id = 8;
    ama.name = u"Ama"_s;
    ama.phone = u"677000001"_s;
    ama.address = u"Akwa"_s;
    ama.cityId = 2;
    form.pickCustomer(ama);
    EXPECT_TRUE(form.hasCustomer());
    EXPECT_EQ(order().customerId, 8);
    EXPECT_EQ(form.contactPhone(), u"677000001"_s);
    // Picking sets the id, phone, address and city but leaves the name typed earlier. The title
    // shows the picked customer's name instead.
    EXPECT_EQ(order().customerName, u"Walk-in"_s);
    EXPECT_EQ(form.customerTitle(), u"Ama"_s);

    form.removeCustomer();
    EXPECT_FALSE(form.hasCustomer());
    // Removing resets the id to 0 and empties the name, while the address and the city taken from
    // the customer stay with the order.
    EXPECT_EQ(order().customerId, 0);
    EXPECT_EQ(order().customerName, QString());
    EXPECT_EQ(order().address, u"Akwa"_s);
    EXPECT_EQ(order().cityId, 2);
}

TEST_F(OrderFormTest, thePaymentMethodsComeFromTheServiceWithoutTheWallet)
{
    server.on("GET", u"/api/payment-methods"_s, FakeReply::json(R"({"data":[
        {"id":1,"code":"CASH"},{"id":2,"code":"MTNMOMO"},{"id":3,"code":"QUORMONEY"}]})"));
    QCoro::waitFor(form.loadPaymentMethods());
    // Three methods arrive and QUORMONEY is dropped, leaving two to choose from.
    ASSERT_EQ(form.paymentMethods().size(), 2);
    EXPECT_FALSE(form.showPaymentNumber());
    form.choosePaymentMethod(u"MTNMOMO"_s);
    EXPECT_TRUE(form.showPaymentNumber());
    form.setPaymentPhone(u"650000000"_s);
    form.choosePaymentMethod(u"CASH"_s);
    EXPECT_FALSE(form.showPaymentNumber());
    // Going back to CASH hides the number field but does not erase the number.
    EXPECT_EQ(order().paymentPhone, u"650000000"_s);

    // Once validated the method stays.
    controller->editOrder().status = 3;
    form.choosePaymentMethod(u"MTNMOMO"_s);
    EXPECT_EQ(order().paymentMethod, u"CASH"_s);
}

TEST_F(OrderFormTest, theWindowWidthChoosesThePhoneBodyTheSidePanelAndTheWideHeader)
{
    // The two sizes 900 wide differ in height alone: both have the side panel, but just the one
    // that is wider than tall gets the wide header. Width by itself therefore does not decide the
    // layout.
    const struct
    {
        QSize size;
        bool sidePanel;
        bool wideHeader;
    } cases[] = {
        { { 390, 844 }, false, false },
        // A tablet up to 720 wide shows the phone body alone.
        { { 700, 1000 }, false, false },
        { { 900, 1200 }, true, false },
        { { 900, 600 }, true, true },
        { { 1250, 800 }, true, true },
    };
    for (const auto &c : cases) {
        QmlHarness h;
        ASSERT_TRUE(h.load(QmlHarness::module(u"pages/order/OrderFormPage.qml"_s), {}, c.size)) << qPrintable(h.errors());
        QQuickItem *panel = h.item(u"orderSidePanel"_s);
        QQuickItem *figures = h.item(u"totals_items"_s);
        // Both items exist at each size and are merely hidden, so a missing one is an error and
        // not a sign of the narrow layout.
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(figures, nullptr);
        EXPECT_EQ(panel->isVisible(), c.sidePanel) << c.size.width();
        EXPECT_EQ(figures->isVisible(), c.wideHeader) << c.size.width();
        EXPECT_TRUE(h.item(u"orderHints"_s)->isVisible());
    }
}

TEST_F(OrderFormTest, theFirstLoadAsksForTheShopWithItsFiguresAndThePaymentMethods)
{
    server.on("GET", u"/api/v1/shops/3"_s, FakeReply::json(R"({"id":3,"title":"Counter","currency_code":"XAF",
        "today_sales":1200,"year_sales":90000})"));
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(R"({"data":[]})"));
    server.on("GET", u"/api/payment-methods"_s, FakeReply::json(R"({"data":[{"id":1,"code":"CASH"}]})"));
    // Set before the start so that it can be seen in the shop request, as order_status=2.
    controller->status = 2;
    QCoro::waitFor(form.startNow(u"3"_s));
    WAIT_FOR(shops.currentShop().title == u"Counter"_s);
    EXPECT_DOUBLE_EQ(shops.currentShop().todaySales, 1200);
    // Keeps the last request for the shop. If there was none it stays a default one, and the query
    // checks below fail.
    FakeRequest asked;
    for (const FakeRequest &r : server.requests())
        if (r.path == u"/api/v1/shops/3")
            asked = r;
    for (const char16_t *period : { u"today", u"week", u"month", u"year" })
        EXPECT_EQ(asked.queryValue(QString::fromUtf16(period)), u"1"_s) << QString::fromUtf16(period).toStdString();
    EXPECT_EQ(asked.queryValue(u"order_status"_s), u"2"_s);
    EXPECT_EQ(requestsTo(u"/api/payment-methods"_s), 1);
    EXPECT_EQ(form.paymentMethods().size(), 1);
}

} // namespace
