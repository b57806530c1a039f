// The counter's order form model over a real order controller, data hub and
// store, against the fake server: codes into lines, steppers, details, the
// save checks and the workflow button.

#include "app/AppRecordContext.h"
#include "app/ProgramServiceList.h"
#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/ObjectBox.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/pages/OrderFormModel.h"
#include "features/orders/pages/OrderRows.h"
#include "features/stocks/StockApp.h"
#include "models/delivery/Address.h"
#include "models/delivery/Customer.h"
#include "models/shop/Campaign.h"
#include "models/shop/Medium.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "platform/media/SoundPlayer.h"
#include "providers/StockProvider.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/QmlHarness.h"
#include "support/Settles.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kAdd = SoundPlayer::addSound();
const QString kRemove = SoundPlayer::removeSound();
const QString kError = SoundPlayer::errorSound();

// A stock of shop 3 selling a product at `price`, with its assets.
QByteArray stockJson(
    qint64 id, const QString &code, qint64 level, double price, const QString &assets = u"[]"_s)
{
    return uR"({"id":%1,"shop_id":3,"warehouse_id":0,"code":"%2","sku":"SKU-%2","level":%3,
        "stockable_type":"product","stockable_id":%1,"stockable":{"id":%1,"title":"Item %2","price":%4},
        "trackables":%5})"_s.arg(id)
        .arg(code)
        .arg(level)
        .arg(price)
        .arg(assets)
        .toUtf8();
}

Stock stockOf(const QByteArray &json)
{
    return readJson<Stock>(json);
}

// The program's own record context for the length of a test.
struct ProgramContext
{
    AppRecordContext context;
    ProgramContext(ShopController *shops, DataController *data, OrderController *orders)
        : context({ .shops = shops, .data = data, .orders = orders })
    {
        RecordContext::install(&context);
    }
    ~ProgramContext() { RecordContext::install(nullptr); }
};

// A marketing record of `shop` (none: without an embedded shop).
template<class R> R marketingOf(qint64 id, const QString &name, std::optional<qint64> shop)
{
    const QString shopPart = shop ? u",\"shop\":{\"id\":%1}"_s.arg(*shop) : QString();
    return readJson<R>(uR"({"id":%1,"title":"%2","name":"%2","description":"about %2"%3})"_s.arg(id)
                           .arg(name, shopPart)
                           .toUtf8());
}

class OrderFormTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_TRUE(store->openAll({ u"orders"_s }));
        SettingController::setInstance(&settings);
        objects = QCoro::waitFor(objectbox::ObjectBox::create(dir().filePath(u"quorvel.db"_s)));
        data = std::make_unique<DataController>(DataController::Dependencies {
            .objects = objects, .shops = &shops, .servers = programHubServers() });
        Shop shop;
        shop.id = 3;
        shop.currencyCode = u"XAF"_s;
        shops.setCurrentShop(shop);
        Navigation::Hooks hooks;
        hooks.to = [](const QString &) {};
        Navigation::install(hooks);
        OrderController::Dependencies uses = dependencies();
        uses.isShopAdmin = [] { return true; };
        uses.countTrackables = [this] { return countTrackables; };
        controller = std::make_unique<OrderController>(std::move(uses));
        QCoro::waitFor(controller->newOrder());
        form.setServices({ .orders = controller.get(),
            .data = data.get(),
            .sounds = &sounds,
            .messages = &messages,
            .settings = &settings });
        form.loadSounds();
    }
    void TearDown() override
    {
        controller.reset();
        Navigation::install({});
        SettingController::setInstance(nullptr);
        ApiTest::TearDown();
    }

    // What every order controller of these tests is built on.
    OrderController::Dependencies dependencies()
    {
        OrderController::Dependencies uses;
        uses.data = data.get();
        uses.shops = &shops;
        uses.objects = objects;
        uses.orders = store->container(u"orders"_s);
        uses.messages = &messages;
        return uses;
    }

    // The details of the tall desktop form, and a tap on one of its rows.
    void tapDetailsRow(QmlHarness &h, const QString &row)
    {
        ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, { 1440, 2400 }))
            << qPrintable(h.errors());
        tapShown(h, row);
    }
    void tapShown(QmlHarness &h, const QString &row)
    {
        // The shown one: the phone body holds a hidden copy of the block.
        const auto shown = [&h, &row]() -> QQuickItem * {
            for (QQuickItem *item : h.root()->findChildren<QQuickItem *>(row))
                if (item->isVisible())
                    return item;
            return nullptr;
        };
        WAIT_FOR(shown() != nullptr);
        ASSERT_TRUE(h.click(shown()));
    }

    // The wide form with the price right, "A1" (5 at 2100) typed as the code.
    void openEntryRow(QmlHarness &h)
    {
        data->addStock(stockOf(stockJson(11, u"A1"_s, 5, 2100)));
        controller->editOrder().shopId = 3;
        ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), { { u"canEditPrice"_s, true } },
            { 1440, 900 }))
            << qPrintable(h.errors());
        ASSERT_TRUE(h.type(u"codeField"_s, u"A1"_s));
    }

    std::optional<OrderProduct> enter(const QString &code)
    {
        sounds.clear();
        return QCoro::waitFor(form.findStock(code));
    }
    const Order &order() const { return controller->order(); }
    // The form in a phone window with `codes` scanned into it, once its
    // rows are drawn: its model (null, the failure said, when it cannot be
    // shown).
    OrderFormModel *phoneFormWith(QmlHarness &h, const QStringList &codes)
    {
        ProgramServices::handTo(h.engine(), programServices());
        if (!h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, QSize(390, 844))) {
            ADD_FAILURE() << qPrintable(h.errors());
            return nullptr;
        }
        auto *page = h.root()->property("model").value<OrderFormModel *>();
        if (!page)
            return nullptr;
        for (const QString &code : codes)
            QCoro::waitFor(page->scannedNow(code));
        QSignalSpy framed(h.window(), &QQuickWindow::frameSwapped);
        const bool drawn = waits::until(
            [&] { return h.item(u"line_%1"_s.arg(codes.size() - 1)) != nullptr && framed.count() > 0; },
            waits::patienceMs);
        return drawn ? page : nullptr;
    }
    qsizetype lineCount() const { return order().products ? order().products->size() : 0; }
    QString lastMessage() const
    {
        const int n = messages.rowCount();
        return n ? messages.data(messages.index(n - 1), MessageService::MessageRole).toString() : QString();
    }
    qsizetype requestsTo(const QString &path) const
    {
        qsizetype n = 0;
        for (const FakeRequest &r : server.requests())
            n += r.path == path;
        return n;
    }

    std::shared_ptr<objectbox::ObjectBox> objects;
    SettingController settings { settingUses() };
    ShopController shops { shopUses() };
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

    ASSERT_TRUE(enter(u"a1"_s));
    EXPECT_EQ(sounds.played(), QStringList { kAdd });
    ASSERT_TRUE(enter(u"SKU-B2"_s));
    ASSERT_EQ(lineCount(), 2);
    EXPECT_EQ(order().products->first().stockId, 12);
    EXPECT_EQ(order().products->first().quantity, 1);
    EXPECT_DOUBLE_EQ(order().products->first().price, 1500);
    EXPECT_DOUBLE_EQ(order().orderTotal, 3600);
    EXPECT_EQ(form.itemCount(), 2);

    // The same untracked code again: the line stays as it was.
    const std::optional<OrderProduct> again = enter(u"A1"_s);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->stockId, 11);
    EXPECT_EQ(sounds.played(), QStringList { kError });
    EXPECT_EQ(order().products->at(1).quantity, 1);

    EXPECT_FALSE(enter(u"ZZZ"_s));
    EXPECT_EQ(sounds.played(), QStringList { kError });
    EXPECT_EQ(lineCount(), 2);
    ASSERT_EQ(requestsTo(u"/api/shop/stocks"_s), 1);
    EXPECT_EQ(server.lastRequest().queryValue(u"term"_s), u"ZZZ"_s);
}

// The hub's stock changes between scans (a sale on another counter, a
// supply received, a label changed, a stock put on top, the list read
// again): each scan finds the stock as the hub holds it then, or asks the
// server when the hub holds none to sell.
TEST_F(OrderFormTest, eachScanFindsTheHubsStockAsItIsNow)
{
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(R"({"data":[]})"));
    data->addStock(stockOf(stockJson(11, u"A1"_s, 3, 2100)));
    data->addStock(stockOf(stockJson(12, u"B2"_s, 2, 1500)));
    const auto scan = [this](const QString &code) -> qint64 {
        QCoro::waitFor(controller->newOrder());
        controller->editOrder().shopId = 3;
        const std::optional<OrderProduct> line = enter(code);
        return line ? line->stockId : 0;
    };
    qsizetype asked = 0;
    const auto askedAgain = [&] {
        const qsizetype now = requestsTo(u"/api/shop/stocks"_s);
        return std::exchange(asked, now) != now;
    };
    EXPECT_EQ(scan(u"B2"_s), 12);
    EXPECT_EQ(scan(u"a1"_s), 11);
    EXPECT_FALSE(askedAgain());

    // Sold out on another counter, then supplied again.
    data->addStock(stockOf(stockJson(11, u"A1"_s, 0, 2100)));
    EXPECT_EQ(scan(u"A1"_s), 0);
    EXPECT_TRUE(askedAgain());
    data->addStock(stockOf(stockJson(11, u"A1"_s, 4, 2100)));
    EXPECT_EQ(scan(u"A1"_s), 11);
    EXPECT_FALSE(askedAgain());

    // Labelled again: the new code finds it, the old one no more.
    data->addStock(stockOf(stockJson(12, u"B9"_s, 2, 1500)));
    EXPECT_EQ(scan(u"B9"_s), 12);
    EXPECT_FALSE(askedAgain());
    EXPECT_EQ(scan(u"B2"_s), 0);
    EXPECT_TRUE(askedAgain());

    // A new stock after the others, one put above them, both found, and
    // the others still where they were.
    data->addStock(stockOf(stockJson(13, u"C3"_s, 1, 900)));
    data->addStock(stockOf(stockJson(14, u"D4"_s, 1, 800)), true);
    for (const auto &[code, id] :
        { std::pair { u"C3"_s, 13 }, { u"D4"_s, 14 }, { u"B9"_s, 12 }, { u"A1"_s, 11 } })
        EXPECT_EQ(scan(code), id) << qPrintable(code);
    EXPECT_FALSE(askedAgain());

    // The list read again without them.
    data->stockList().reset({ stockOf(stockJson(15, u"E5"_s, 2, 700)) });
    EXPECT_EQ(scan(u"E5"_s), 15);
    EXPECT_FALSE(askedAgain());
    EXPECT_EQ(scan(u"C3"_s), 0);
    EXPECT_TRUE(askedAgain());
}

// The order and its lines change together in a code entered, an edit and a
// save: the form tells its page once for each, not once for each of the two.
TEST_F(OrderFormTest, aCodeAnEditAndASaveRebuildTheFormOnceEach)
{
    data->addStock(stockOf(stockJson(11, u"A1"_s, 3, 2100)));
    QSignalSpy rebuilt(&form, &OrderFormModel::changed);
    ASSERT_TRUE(QCoro::waitFor(form.submitSearchNow(u"A1"_s)));
    EXPECT_EQ(rebuilt.count(), 1);
    rebuilt.clear();
    form.increment(0, 2);
    EXPECT_EQ(order().products->first().quantity, 2);
    EXPECT_EQ(rebuilt.count(), 1);

    server.on("POST", u"/api/orders"_s, FakeReply::noReply());
    rebuilt.clear();
    controller->save();
    ASSERT_TRUE(settles([&] { return !controller->saving(); }));
    EXPECT_EQ(server.requestsTo("POST", u"/api/orders"_s).size(), 1);
    EXPECT_EQ(rebuilt.count(), 1);
}

TEST_F(OrderFormTest, aSoundAskedForBeforeItLoadedIsSilent)
{
    RecordingSoundPlayer fresh;
    form.setServices({ .orders = controller.get(),
        .data = data.get(),
        .sounds = &fresh,
        .messages = &messages,
        .settings = &settings });
    data->addStock(stockOf(stockJson(11, u"A1"_s, 3, 2100)));
    EXPECT_TRUE(QCoro::waitFor(form.findStock(u"A1"_s)));
    EXPECT_TRUE(fresh.played().isEmpty());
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
    EXPECT_EQ(form.itemName(), u"nothing"_s);

    // A scanned code that matches nothing becomes a free line named by it.
    QCoro::waitFor(form.scannedNow(u"FREE-9"_s));
    ASSERT_EQ(lineCount(), 2);
    EXPECT_EQ(order().products->last().productName, u"FREE-9"_s);
    EXPECT_EQ(form.itemName(), QString());
}

TEST_F(OrderFormTest, eachKeyOfACodeChangesOnlyTheSearchAndTheLinesItShows)
{
    data->addStock(stockOf(stockJson(11, u"A1"_s, 3, 2100)));
    data->addStock(stockOf(stockJson(12, u"B2"_s, 2, 1500)));
    ASSERT_TRUE(enter(u"A1"_s));
    ASSERT_TRUE(enter(u"B2"_s));
    ASSERT_EQ(form.lines().size(), 2);

    // The keys of a code no line holds: the first hides both lines, the
    // others show the same none; emptied, both lines are back. The rest of
    // the form is not told.
    QSignalSpy changed(&form, &OrderFormModel::changed);
    QSignalSpy lines(&form, &OrderFormModel::linesChanged);
    QSignalSpy search(&form, &OrderFormModel::itemNameChanged);
    for (const QString &typed : { u"#"_s, u"##"_s, u"###"_s }) {
        form.setItemName(typed);
        EXPECT_TRUE(form.lines().isEmpty()) << qPrintable(typed);
    }
    form.setItemName(QString());
    EXPECT_EQ(form.lines().size(), 2);
    EXPECT_EQ(search.size(), 4);
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(changed.size(), 0);
}

TEST_F(OrderFormTest, assetsOfATrackedStockJoinItsLineAndASoldAssetIsNeverFound)
{
    const QString assets
        = uR"([{"code":"T-1","status":0},{"code":"T-2","status":0},{"code":"T-3","status":1}])"_s;
    data->addStock(stockOf(stockJson(21, u"PHONE"_s, 5, 90000, assets)));
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(R"({"data":[]})"));

    const struct
    {
        bool count;
        qint64 quantityAfterSecond;
    } cases[] = { { true, 2 }, { false, 4 } };
    for (const auto &c : cases) {
        countTrackables = c.count;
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

        EXPECT_TRUE(enter(u"T-2"_s));
        EXPECT_EQ(sounds.played(), QStringList { kError });
        EXPECT_EQ(order().products->first().trackables->size(), 2);
    }
    EXPECT_FALSE(enter(u"T-3"_s));
    EXPECT_EQ(sounds.played(), QStringList { kError });
}

TEST_F(OrderFormTest, offlineACodeMissingFromTheStoreIsStillAskedOfTheServer)
{
    data->setMode(DataController::Offline);
    Stock kept = stockOf(stockJson(31, u"LOCAL"_s, 4, 700));
    kept.toObjectBox(*objects->store);
    server.on("GET", u"/api/shop/stocks"_s,
        FakeReply::json(
            u"{\"data\":[%1]}"_s.arg(QString::fromUtf8(stockJson(32, u"FAR"_s, 1, 900))).toUtf8()));

    ASSERT_TRUE(enter(u"LOCAL"_s));
    EXPECT_EQ(requestsTo(u"/api/shop/stocks"_s), 0);
    ASSERT_TRUE(enter(u"FAR"_s));
    EXPECT_EQ(requestsTo(u"/api/shop/stocks"_s), 1);
    EXPECT_EQ(order().products->first().stockId, 32);
}

// Two branches hold the same code: the lookup keeps to the branches chosen
// in the stock controller, in memory, in the store and on the server.
TEST_F(OrderFormTest, aCodeHeldInTwoBranchesIsTakenFromTheChosenBranch)
{
    StockController branchFilter(
        { .data = data.get(), .shops = &shops, .messages = &messages, .stocks = &StockProvider::instance() });
    form.setServices({ .orders = controller.get(),
        .data = data.get(),
        .sounds = &sounds,
        .messages = &messages,
        .stocks = &branchFilter,
        .settings = &settings });
    const auto inBranch = [](qint64 id, qint64 branch) {
        return stockOf(stockJson(id, u"TWIN"_s, 3, 500)
                           .replace("\"warehouse_id\":0", "\"warehouse_id\":" + QByteArray::number(branch)));
    };
    const auto choose = [&](qint64 branch) {
        Warehouse w;
        w.id = branch;
        w.shopId = 3;
        branchFilter.setChosenBranches({ w });
        controller->setOrder(Order {});
        controller->editOrder().shopId = 3;
    };
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(R"({"data":[]})"));

    // In memory.
    data->addStock(inBranch(41, 1));
    data->addStock(inBranch(42, 2));
    for (const qint64 branch : { 1, 2 }) {
        choose(branch);
        ASSERT_TRUE(enter(u"twin"_s));
        EXPECT_EQ(order().products->first().stockId, 40 + branch);
    }
    EXPECT_EQ(requestsTo(u"/api/shop/stocks"_s), 0);

    // In the store, offline, with the hub's copies gone: the exact code.
    data->setMode(DataController::Offline);
    data->stockList().reset();
    inBranch(43, 1).toObjectBox(*objects->store);
    inBranch(44, 2).toObjectBox(*objects->store);
    for (const qint64 branch : { 2, 1 }) {
        choose(branch);
        data->stockList().reset();
        ASSERT_TRUE(enter(u"TWIN"_s));
        EXPECT_EQ(order().products->first().stockId, 42 + branch);
    }
    EXPECT_EQ(requestsTo(u"/api/shop/stocks"_s), 0);

    // On the server: the chosen branches go with the code.
    choose(2);
    data->stockList().reset();
    EXPECT_FALSE(enter(u"ELSEWHERE"_s));
    ASSERT_EQ(requestsTo(u"/api/shop/stocks"_s), 1);
    EXPECT_EQ(server.requests().last().queryValue(u"warehouses"_s), u"[2]"_s);
}

TEST_F(OrderFormTest, theStepperStopsAtTheLevelAndMinusAtOneRemovesTheLine)
{
    data->addStock(stockOf(stockJson(11, u"A1"_s, 2, 2100)));
    ASSERT_TRUE(enter(u"A1"_s));
    sounds.clear();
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
    form.setCashReceivedText(u"5000"_s);
    EXPECT_TRUE(form.showCashReturned());
    EXPECT_DOUBLE_EQ(form.cashReturned(), 800);
    form.setCashReceivedText(u"4200"_s);
    EXPECT_FALSE(form.showCashReturned());
    // Nor is a text a number reader takes for an infinity or no number.
    for (const QString &typed : { u"abc"_s, u"inf"_s, u"nan"_s }) {
        form.setCashReceivedText(u"5000"_s);
        form.setCashReceivedText(typed);
        EXPECT_DOUBLE_EQ(order().cashReceived, 0) << qPrintable(typed);
        form.setDiscountText(typed);
        EXPECT_DOUBLE_EQ(order().getTotal(), 4200) << qPrintable(typed);
    }

    controller->editOrder().reductionType = u"percentage"_s;
    form.setDiscountText(u"200"_s);
    EXPECT_EQ(order().reductionType, u"amount"_s);
    EXPECT_DOUBLE_EQ(order().getTotal(), 4000);
}

TEST_F(OrderFormTest, saveChecksComeBeforeTheConfirmationAndNothingIsSent)
{
    EXPECT_EQ(form.checkSave(), u"Please add order items to order"_s);
    EXPECT_EQ(lastMessage(), u"Please add order items to order"_s);

    // With assets counted, a tracked line without assets stops the save and
    // no line changes; otherwise the totals follow the assets.
    countTrackables = true;
    const QString assets = uR"([{"code":"T-1","status":0}])"_s;
    data->addStock(stockOf(stockJson(11, u"A1"_s, 5, 1000)));
    data->addStock(stockOf(stockJson(21, u"PHONE"_s, 5, 90000, assets)));
    ASSERT_TRUE(enter(u"A1"_s));
    ASSERT_TRUE(enter(u"PHONE"_s));
    EXPECT_EQ(form.checkSave(), u"Please add assets for Item PHONE"_s);
    EXPECT_EQ(order().products->at(1).quantity, 1);

    ASSERT_TRUE(enter(u"T-1"_s));
    EXPECT_EQ(form.checkSave(), QString());
    // The tracked line follows its assets; a stock without assets keeps
    // its quantity, and the totals are those of the lines to be sent.
    EXPECT_EQ(order().products->at(0).quantity, 1);
    EXPECT_EQ(order().products->at(1).quantity, 1);
    EXPECT_DOUBLE_EQ(order().orderTotal, 91000);
    EXPECT_TRUE(form.confirmText().startsWith(u"Do you want to proceed with your order of "_s));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(OrderFormTest, theWorkflowButtonShowsOnlyForAStepTheOrderCanTake)
{
    OrderProduct branchless(1, 100, 100);
    OrderProduct stocked(1, 100, 100);
    stocked.stockId = 4;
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
    EXPECT_EQ(order().customerName, u"Walk-in"_s);
    EXPECT_EQ(form.customerTitle(), u"Ama"_s);

    form.removeCustomer();
    EXPECT_FALSE(form.hasCustomer());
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
    ASSERT_EQ(form.paymentMethods().size(), 2);
    EXPECT_FALSE(form.showPaymentNumber());
    form.choosePaymentMethod(u"MTNMOMO"_s);
    EXPECT_TRUE(form.showPaymentNumber());
    form.setPaymentPhone(u"650000000"_s);
    form.choosePaymentMethod(u"CASH"_s);
    EXPECT_FALSE(form.showPaymentNumber());
    EXPECT_EQ(order().paymentPhone, u"650000000"_s);

    // Once validated the method stays.
    controller->editOrder().status = 3;
    form.choosePaymentMethod(u"MTNMOMO"_s);
    EXPECT_EQ(order().paymentMethod, u"CASH"_s);
}

TEST_F(OrderFormTest, theWindowWidthChoosesThePhoneBodyTheSidePanelAndTheWideHeader)
{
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
        ProgramServices::handTo(h.engine(), programServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, c.size))
            << qPrintable(h.errors());
        QQuickItem *panel = h.item(u"orderSidePanel"_s);
        // The wide header's figures are made only where the header shows.
        QQuickItem *figures = h.item(u"totals_items"_s);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isVisible(), c.sidePanel) << c.size.width();
        EXPECT_EQ(figures && figures->isVisible(), c.wideHeader) << c.size.width();
        EXPECT_TRUE(h.item(u"orderHints"_s)->isVisible());
    }
}

TEST_F(OrderFormTest, theEntryRowGivesTheNewLineItsTypedQuantityAndPriceThroughTheProgramsContext)
{
    // The program's context reads the entry row from the order controller
    // that start-up registered, as the add-stock rule asks for it.
    ProgramContext program(&shops, data.get(), controller.get());
    data->addStock(stockOf(stockJson(11, u"A1"_s, 5, 2100)));
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(R"({"data":[]})"));

    const struct
    {
        QString code;
        QString quantity;
        QString price;
        qint64 lineQuantity;
        double linePrice;
    } cases[] = {
        // The stock's own code, in any case: the typed quantity and price.
        { u"a1"_s, u"3"_s, u"1800"_s, 3, 1800 },
        // More than the level: one; no price typed (0 or nothing): the stock's.
        { u"A1"_s, u"6"_s, u"0"_s, 1, 2100 },
        { u"A1"_s, u"2"_s, u""_s, 2, 2100 },
        // Found by its SKU: the typed figures are not for this stock.
        { u"SKU-A1"_s, u"3"_s, u"1800"_s, 1, 2100 },
    };
    for (const auto &c : cases) {
        controller->setOrder(Order {});
        controller->editOrder().shopId = 3;
        form.setCodeController(c.code);
        form.setQuantityController(c.quantity);
        form.setPriceController(c.price);
        ASSERT_TRUE(QCoro::waitFor(form.searchProductNow())) << qPrintable(c.code);
        ASSERT_EQ(lineCount(), 1);
        EXPECT_EQ(order().products->first().quantity, c.lineQuantity) << qPrintable(c.code);
        EXPECT_DOUBLE_EQ(order().products->first().price, c.linePrice) << qPrintable(c.code);
        EXPECT_DOUBLE_EQ(order().orderTotal, double(c.lineQuantity) * c.linePrice) << qPrintable(c.code);
        EXPECT_EQ(form.codeController(), QString());
        EXPECT_EQ(form.quantityController(), u"1"_s);
        EXPECT_EQ(form.priceController(), u"0"_s);
    }

    // A code that matches nothing keeps what was typed.
    form.setCodeController(u"ZZ"_s);
    form.setQuantityController(u"4"_s);
    EXPECT_FALSE(QCoro::waitFor(form.searchProductNow()));
    EXPECT_EQ(form.codeController(), u"ZZ"_s);
    EXPECT_EQ(form.quantityController(), u"4"_s);

    // A validated order takes no line.
    controller->editOrder().status = 3;
    form.setCodeController(u"A1"_s);
    EXPECT_FALSE(QCoro::waitFor(form.searchProductNow()));
    EXPECT_EQ(lineCount(), 1);
    EXPECT_EQ(form.codeController(), u"A1"_s);
}

TEST_F(OrderFormTest, aPickedDateIsTakenOnlyBeforeValidation)
{
    const QDateTime picked(QDate(2024, 3, 5), QTime(9, 7));
    QSignalSpy rebuilt(controller.get(), &OrderController::changed);
    EXPECT_TRUE(form.setCreatedAt(picked, false));
    EXPECT_EQ(form.createdDate(), picked);
    EXPECT_EQ(rebuilt.count(), 1);

    controller->editOrder().status = 3;
    rebuilt.clear();
    EXPECT_FALSE(form.setCreatedAt(picked.addDays(1), false));
    EXPECT_EQ(rebuilt.count(), 0);
    // The desktop page rebuilds even when the pick was refused.
    EXPECT_FALSE(form.setCreatedAt(picked.addDays(1), true));
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(form.createdDate(), picked);

    EXPECT_EQ(OrderFormModel::firstDate().date(), QDate(QDate::currentDate().addDays(-18250).year(), 1, 1));
}

TEST_F(OrderFormTest, theMarketingPickersOfferTheOrderShopsRecordsAndAPickReachesTheOrder)
{
    controller->editOrder().shopId = 3;
    data->addCampaign(marketingOf<Campaign>(1, u"Radio"_s, 3));
    data->addCampaign(marketingOf<Campaign>(2, u"Elsewhere"_s, 4));
    data->addCampaign(marketingOf<Campaign>(3, u"Shopless"_s, std::nullopt));
    const QVariantList offered = form.marketingItems(u"campaign"_s);
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.first().toMap().value(u"title"_s).toString(), u"Radio"_s);
    EXPECT_EQ(form.marketingName(u"campaign"_s), QString());

    form.pickMarketing(u"campaign"_s, offered.first().toMap());
    EXPECT_EQ(order().campaignId, 1);
    ASSERT_TRUE(order().campaign);
    EXPECT_EQ(form.marketingName(u"campaign"_s), u"Radio"_s);

    // A server page's rows join the hub once each; a network is a medium.
    const QVariantList rows { marketingOf<Medium>(8, u"WhatsApp"_s, 3).toJson().toVariant(),
        marketingOf<Medium>(8, u"WhatsApp"_s, 3).toJson().toVariant() };
    form.mergeMarketing(u"medium"_s, rows);
    ASSERT_EQ(form.marketingItems(u"medium"_s).size(), 1);
    form.pickMarketing(u"medium"_s, form.marketingItems(u"medium"_s).first().toMap());
    EXPECT_EQ(order().mediumId, 8);
    EXPECT_EQ(form.marketingName(u"medium"_s), u"WhatsApp"_s);

    // The list's filter choices are the picker's pre-selected records.
    controller->campaigns = { marketingOf<Campaign>(1, u"Radio"_s, 3) };
    EXPECT_EQ(form.marketingSelected(u"campaign"_s).size(), 1);
    const QVariantMap query = form.marketingQuery();
    EXPECT_EQ(query.value(u"shop"_s).toString(), u"3"_s);
    EXPECT_EQ(query.value(u"per_page"_s).toString(), u"10"_s);
    EXPECT_EQ(query.value(u"simple"_s).toString(), u"1"_s);
    EXPECT_EQ(query.value(u"my"_s).toString(), u"1"_s);
}

TEST_F(OrderFormTest, offlineTheMarketingPickersReadTheStoreAndOnlineTheServer)
{
    EXPECT_EQ(form.marketingSource(u"source"_s), nullptr);
    data->setMode(DataController::Offline);
    controller->editOrder().shopId = 3;
    Campaign kept = marketingOf<Campaign>(5, u"Flyers"_s, 3);
    kept.shopId = 3;
    kept.toObjectBox(*objects->store);
    LocalPageSource *source = form.marketingSource(u"campaign"_s);
    ASSERT_NE(source, nullptr);
    Pagination paging;
    const QVariantList page = QCoro::waitFor(source->page(paging));
    ASSERT_EQ(page.size(), 1);
    EXPECT_EQ(page.first().toMap().value(u"title"_s).toString(), u"Flyers"_s);
    EXPECT_EQ(QCoro::waitFor(source->count(paging)), 1);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(OrderFormTest, theCustomerTabStartsFromTheHubJoinsThePagesToItAndNarrowsByAnyWord)
{
    controller->editOrder().shopId = 3;
    controller->editOrder().customerId = 1;
    server.on(
        "GET", u"/api/customers"_s, FakeReply::json(R"({"data":[{"id":2,"name":"Ben Eto","phone":"699123",
        "address":"Akwa","shop_id":3}],"meta":{"current_page":1,"last_page":1,"per_page":100,"total":2,"to":0}})"));
    server.on("GET", u"/api/find/users"_s,
        FakeReply::json(R"({"data":[],"meta":{"current_page":1,"per_page":100,"to":0}})"));
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, { 1440, 2400 }))
        << qPrintable(h.errors());
    // Once the form's own loads have filled the hub.
    WAIT_FOR(requestsTo(u"/api/customers"_s) == 1 && data->customers().size() == 1);
    data->addCustomer(
        readJson<Customer>(QByteArray(R"({"id":1,"name":"Ada Obi","phone":"677000001","shop_id":3,
        "orders_count":4,"orders_sum":12000,"shop":{"id":3,"currency_code":"XAF"}})")));
    data->addCustomer(readJson<Customer>(QByteArray(R"({"id":9,"name":"Elsewhere","shop_id":4})")));
    tapShown(h, u"customerRow"_s);
    // The shop's own customer shows before any page, with its figures.
    WAIT_FOR(h.find(u"customer_1"_s) != nullptr);
    EXPECT_EQ(h.find(u"customer_9"_s), nullptr);
    WAIT_FOR(requestsTo(u"/api/customers"_s) == 2);
    FakeRequest asked;
    for (const FakeRequest &r : server.requests())
        if (r.path == u"/api/customers")
            asked = r;
    EXPECT_EQ(asked.queryValue(u"shop"_s), u"3"_s);
    EXPECT_EQ(asked.queryValue(u"available"_s), u"1"_s);
    EXPECT_EQ(asked.queryValue(u"per_page"_s), u"100"_s);
    WAIT_FOR(h.find(u"customer_2"_s) != nullptr);
    QObject *one = h.find(u"customer_1"_s);
    EXPECT_EQ(one->findChild<QObject *>(u"customerSum"_s)->property("text").toString(),
        formatPrice(u"XAF"_s, 12000));
    EXPECT_EQ(one->findChild<QObject *>(u"customerCount"_s)->property("text").toString(), u"4"_s);
    // The order's customer is the marked row.
    EXPECT_TRUE(one->property("highlighted").toBool());
    EXPECT_FALSE(h.find(u"customer_2"_s)->property("highlighted").toBool());

    // Two words: a customer stays when either occurs, here only in its phone.
    QObject *tiles = h.find(u"customerTiles"_s);
    ASSERT_NE(tiles, nullptr);
    QObject *paging = tiles->property("model").value<QObject *>();
    ASSERT_NE(paging, nullptr);
    QMetaObject::invokeMethod(paging, "search", Q_ARG(QString, u"zed 699"_s));
    WAIT_EQ(paging->property("count").toInt(), 1);

    // The user tab asks the server only from three letters on.
    QObject *users = h.find(u"userTiles"_s);
    ASSERT_NE(users, nullptr);
    QObject *field = users->property("searchField").value<QObject *>();
    ASSERT_NE(field, nullptr);
    field->setProperty("text", u"ab"_s);
    QMetaObject::invokeMethod(field, "accepted");
    EXPECT_EQ(requestsTo(u"/api/find/users"_s), 0);
    field->setProperty("text", u"abc"_s);
    QMetaObject::invokeMethod(field, "accepted");
    WAIT_FOR(requestsTo(u"/api/find/users"_s) == 1);
}

TEST_F(OrderFormTest, offlineTheCustomerTabReadsTheStoreInTheChosenBranches)
{
    controller->editOrder().shopId = 3;
    EXPECT_EQ(form.customerSource(), nullptr) << "online the server is asked";
    data->setMode(DataController::Offline);
    Customer kept = readJson<Customer>(QByteArray(R"({"id":5,"name":"Kept","shop_id":3})"));
    kept.toObjectBox(*objects->store);
    LocalPageSource *source = form.customerSource();
    ASSERT_NE(source, nullptr);
    Pagination paging;
    EXPECT_EQ(QCoro::waitFor(source->count(paging)), 1);
    EXPECT_EQ(QCoro::waitFor(source->page(paging)).size(), 1);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(OrderFormTest, aPlaceOrASavedAddressSetsTheCityAndThePickupPointsAreSearched)
{
    controller->editOrder().shopId = 3;
    controller->editOrder().customer = readJson<Customer>(QByteArray(R"({"id":1,"name":"Ada","shop_id":3,
        "addresses":[{"name":"Home","formatted_address":"12 Rue Joss","city_name":"DOUALA","city_code":"DLA",
        "latitude":4.05,"longitude":9.7}]})"));
    // The place search's reply rows, as the view hands them over: typed
    // cities (a row of another type is left out).
    QVariantList rows { QVariantMap { { u"id"_s, 9 }, { u"name"_s, u"Douala"_s } } };
    for (const QByteArray &row : { QByteArray(R"({"id":7,"name":"Douala","code":"DLA","relays":[
            {"id":1,"name":"Akwa relay","code":"R1","city_id":7},
            {"id":2,"name":"Bonapriso","code":"R2","city_id":7}]})"),
             QByteArray(R"({"id":8,"name":"Yaounde","code":"YDE"})") })
        rows.append(QVariant::fromValue(readJson<City>(row)));
    form.keepCities(rows);

    // A saved address takes its city by the whole name, in any case.
    ASSERT_EQ(form.savedAddresses().size(), 1);
    EXPECT_EQ(form.savedAddresses().first().value<OrderSavedAddress>().formattedAddress, u"12 Rue Joss"_s);
    form.pickSavedAddress(0);
    EXPECT_EQ(order().address, u"Home"_s);
    EXPECT_EQ(order().cityId, 7);
    EXPECT_DOUBLE_EQ(order().latitude.value_or(0), 4.05);

    // A place on the map takes the first city whose name holds the place's,
    // as a map pick gives it: with no city code.
    Address place;
    place.name = u"Near the market"_s;
    place.cityName = u"yaou"_s;
    form.setDeliveryPlace(3.8, 11.5, place);
    EXPECT_EQ(order().cityId, 8);
    EXPECT_EQ(order().address, u"Near the market"_s);
    // A city the machine does not know leaves the city as it was.
    place.cityName = u"Bafoussam"_s;
    form.setDeliveryPlace(3.8, 11.5, place);
    EXPECT_EQ(order().cityId, 8);
    // A point named only by its map line gives that line; one whose look-up
    // names nothing keeps what the cashier typed.
    form.setCustomerAddress(u"Behind the church"_s);
    Address picked;
    picked.formattedAddress = u"Rue Joss, Douala"_s;
    picked.cityName = u"Douala"_s;
    picked.latitude = 4.05;
    form.setDeliveryPlace(4.05, 9.7, picked);
    EXPECT_EQ(order().address, u"Rue Joss, Douala"_s);
    EXPECT_EQ(order().cityId, 7);
    form.setCustomerAddress(u"Behind the church"_s);
    Address unnamed;
    unnamed.placeId = unnamed.formattedAddress = u"4.05-9.7"_s;
    unnamed.latitude = 4.05;
    form.setDeliveryPlace(4.05, 9.7, unnamed);
    EXPECT_EQ(order().address, u"Behind the church"_s);

    // The pickup points of the city, narrowed by name on the page.
    form.pickSavedAddress(0);
    form.setDeliveryType(u"relay"_s);
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    tapDetailsRow(h, u"relayRow"_s);
    WAIT_FOR(h.find(u"relay_R2"_s) != nullptr);
    ASSERT_NE(h.find(u"relayTiles"_s), nullptr);
    ASSERT_TRUE(h.click(qobject_cast<QQuickItem *>(h.find(u"relay_R2"_s))));
    EXPECT_EQ(order().relayId, 2);
}

TEST_F(OrderFormTest, theDesktopSaveGivesAnOrderWithoutShopTheRoutesShop)
{
    controller->editOrder().shopId = 0;
    form.fillShopId(u"9"_s);
    EXPECT_EQ(order().shopId, 9);
    form.fillShopId(u"4"_s);
    EXPECT_EQ(order().shopId, 9);
}

TEST_F(OrderFormTest, wideWindowsShareTheWidthBetweenTheBodyAndTheSidePanel)
{
    const struct
    {
        QSize size;
        double ratio; // body : side panel; 0 without a side panel
        bool searchRow;
    } cases[] = {
        { { 1250, 800 }, 8.0 / 4.0, false },
        { { 1320, 800 }, 9.0 / 4.0, false },
        { { 900, 600 }, 3.0 / 2.0, false },
        // An upright tablet has the panel but the search row on top.
        { { 900, 1200 }, 3.0 / 2.0, true },
        { { 700, 1000 }, 0, true },
    };
    for (const auto &c : cases) {
        QmlHarness h;
        ProgramServices::handTo(h.engine(), programServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, c.size))
            << qPrintable(h.errors());
        QQuickItem *body = h.item(u"orderBody"_s);
        QQuickItem *panel = h.item(u"orderSidePanel"_s);
        ASSERT_NE(body, nullptr);
        ASSERT_NE(panel, nullptr);
        if (c.ratio > 0) {
            ASSERT_TRUE(panel->isVisible()) << c.size.width();
            EXPECT_NEAR(body->width() / panel->width(), c.ratio, 0.01) << c.size.width();
            EXPECT_NEAR(body->width() + panel->width(), c.size.width(), 1) << c.size.width();
        } else {
            EXPECT_FALSE(panel->isVisible());
            EXPECT_NEAR(body->width(), c.size.width(), 1);
        }
        EXPECT_EQ(h.item(u"searchRow"_s)->isVisible(), c.searchRow) << c.size.width();
        EXPECT_EQ(h.item(u"desktopAppBar"_s)->isVisible(), !c.searchRow) << c.size.width();
    }
}

// On tablet and desktop widths each cell of a line row sits under its
// column title, as wide as the title.
TEST_F(OrderFormTest, lineRowsLineUpWithTheWideHeadersColumnTitles)
{
    ProgramContext program(&shops, data.get(), controller.get());
    controller->editOrder().newOrderProduct(u"Sac"_s);
    controller->notifyOrder();
    const std::pair<const char *, const char *> columns[] = { { "stockTitle", "stockCell" },
        { "quantityTitle", "quantityCell" }, { "descriptionTitle", "descriptionCell" },
        { "priceTitle", "priceCell" }, { "totalTitle", "totalCell" }, { "actionTitle", "actionCell" } };
    for (const QSize size : { QSize(1440, 900), QSize(900, 600) }) {
        QmlHarness h;
        ProgramServices::handTo(h.engine(), programServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, size))
            << qPrintable(h.errors());
        for (const auto &[titleName, cellName] : columns) {
            QQuickItem *title = h.item(QString::fromLatin1(titleName));
            QQuickItem *cell = h.item(QString::fromLatin1(cellName));
            ASSERT_NE(title, nullptr) << titleName;
            ASSERT_NE(cell, nullptr) << cellName;
            WAIT_FOR(cell->width() > 0);
            EXPECT_NEAR(title->mapToScene({}).x(), cell->mapToScene({}).x(), 0.5)
                << titleName << " at " << size.width();
            EXPECT_NEAR(title->width(), cell->width(), 0.5) << titleName << " at " << size.width();
        }
        EXPECT_EQ(h.item(u"stockTitle"_s)->width(), 100);
        EXPECT_EQ(h.item(u"quantityTitle"_s)->width(), 100);
        EXPECT_NEAR(h.item(u"descriptionTitle"_s)->width(), 2 * h.item(u"priceTitle"_s)->width(), 0.5);
    }
}

TEST_F(OrderFormTest, aWideLineTakesItsBranchFromTheHubsBranchesWithoutChangingTheTotals)
{
    // The form's first load pulls the shop's branches into the hub.
    server.on("GET", u"/api/warehouses"_s,
        FakeReply::json(R"({"data":[{"id":2,"name":"Centre","code":"CT","shop_id":3},)"
                        R"({"id":5,"name":"Akwa","code":"AK","shop_id":3}],)"
                        R"("meta":{"to":1,"total":2,"current_page":1,"per_page":20}})"));
    controller->editOrder().newOrderProduct(u"Sac"_s);
    OrderProduct &line = (*controller->editOrder().products)[0];
    line.price = 100;
    line.quantity = 3;
    line.totalPrice = 300;
    controller->editOrder().calculateTotal();
    controller->notifyOrder();
    const double total = controller->order().orderTotal;
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, { 1440, 900 }))
        << qPrintable(h.errors());
    WAIT_FOR(h.item(u"lineBranchLabel"_s) && h.item(u"lineBranchLabel"_s)->width() > 0);
    WAIT_EQ(data->warehouses().size(), 2);
    const auto labelText = [&] {
        for (QObject *o : h.find(u"lineBranchLabel"_s)->findChildren<QObject *>())
            if (o->property("text").toString().startsWith(u"B-"_s)
                || o->property("text").toString() == u"Branch"_s)
                return o->property("text").toString();
        return QString();
    };
    EXPECT_EQ(labelText(), u"Branch"_s);

    ASSERT_TRUE(h.click(u"lineBranchLabel"_s));
    // The sheet settles its size a frame after its content is made: the row
    // is tapped once it lies inside the window.
    const auto rowInWindow = [&] {
        QQuickItem *row = h.item(u"lineBranch_5"_s);
        if (!row || !row->isVisible() || row->height() <= 0)
            return false;
        const QPointF centre = row->mapToScene({ row->width() / 2, row->height() / 2 });
        return centre.y() > 0 && centre.y() < 900 && centre.x() > 0 && centre.x() < 1440;
    };
    WAIT_FOR(h.find(u"lineBranchLabel"_s)->property("isOpen").toBool() && rowInWindow());
    ASSERT_TRUE(h.click(u"lineBranch_5"_s));
    WAIT_EQ(controller->order().products->value(0).warehouseId.value_or(0), 5);
    ASSERT_TRUE(controller->order().products->value(0).warehouse);
    EXPECT_EQ(controller->order().products->value(0).warehouse->code, u"AK"_s);
    WAIT_EQ(labelText(), u"B-AK:"_s);
    EXPECT_EQ(controller->order().orderTotal, total);
}

TEST_F(OrderFormTest, theWideHeaderShowsTheEntryRowAndTheActionTitleOnlyWhileTheOrderIsOpen)
{
    const struct
    {
        bool priceRight;
        qint64 status;
        bool open;
    } cases[] = { { false, 0, true }, { true, 2, true }, { true, 3, false }, { true, -2, false } };
    for (const auto &c : cases) {
        controller->editOrder().status = c.status;
        QmlHarness h;
        ProgramServices::handTo(h.engine(), programServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s),
            { { u"canEditPrice"_s, c.priceRight } }, { 1440, 900 }))
            << qPrintable(h.errors());
        EXPECT_EQ(h.item(u"entryRow"_s)->isVisible(), c.open) << c.status;
        EXPECT_EQ(h.item(u"pricePart"_s)->isVisible(), c.open && c.priceRight) << c.status;
        EXPECT_TRUE(h.item(u"columnTitles"_s)->isVisible());
        EXPECT_EQ(h.item(u"actionTitle"_s)->isVisible(), c.open) << c.status;
    }
    // Without the right the price stepper is never there.
    controller->editOrder().status = 0;
    QmlHarness plain;
    ProgramServices::handTo(plain.engine(), programServices());
    ASSERT_TRUE(plain.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, { 1440, 900 }));
    EXPECT_FALSE(plain.item(u"pricePart"_s)->isVisible());
}

TEST_F(OrderFormTest, onWideScreensTheEntryRowAddsALineWithTheTypedQuantityAndPrice)
{
    ProgramContext program(&shops, data.get(), controller.get());
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    openEntryRow(h);
    EXPECT_EQ(controller->codeController, u"A1"_s);
    QQuickItem *quantity = h.item(u"quantityStepper"_s);
    ASSERT_NE(quantity, nullptr);
    QMetaObject::invokeMethod(quantity, "increment");
    QMetaObject::invokeMethod(quantity, "increment");
    EXPECT_EQ(controller->quantityController, u"3"_s);
    QQuickItem *priceField = h.item(u"priceStepper"_s)->findChild<QQuickItem *>(u"stepperField"_s);
    ASSERT_NE(priceField, nullptr);
    priceField->forceActiveFocus();
    QMetaObject::invokeMethod(priceField, "selectAll");
    for (const char c : { '1', '8', '0', '0' })
        QTest::keyClick(h.window(), c);
    EXPECT_EQ(controller->priceController, u"1800"_s);

    ASSERT_TRUE(h.click(u"addButton"_s));
    WAIT_FOR(lineCount() == 1);
    EXPECT_EQ(order().products->first().quantity, 3);
    EXPECT_DOUBLE_EQ(order().products->first().price, 1800);
    EXPECT_DOUBLE_EQ(order().orderTotal, 5400);
    WAIT_EQ(h.item(u"codeField"_s)->property("text").toString(), QString());
    EXPECT_EQ(controller->quantityController, u"1"_s);
    EXPECT_EQ(controller->priceController, u"0"_s);
}

TEST_F(OrderFormTest, anUntouchedPriceOfTheEntryRowSellsAtTheStocksOwnPrice)
{
    ProgramContext program(&shops, data.get(), controller.get());
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    openEntryRow(h);
    QQuickItem *price = h.item(u"priceStepper"_s);
    ASSERT_NE(price, nullptr);
    // Minus at 0 stays at 0: the price field never makes up a price of 1.
    QMetaObject::invokeMethod(price->findChild<QQuickItem *>(u"stepperMinus"_s), "clicked");
    EXPECT_EQ(controller->priceController, u"0"_s);
    QQuickItem *field = price->findChild<QQuickItem *>(u"stepperField"_s);
    ASSERT_NE(field, nullptr);
    h.window()->requestActivate();
    field->forceActiveFocus();
    QTest::keyClick(h.window(), Qt::Key_Return);
    WAIT_FOR(lineCount() == 1);
    EXPECT_DOUBLE_EQ(order().products->first().price, 2100);
    EXPECT_DOUBLE_EQ(order().orderTotal, 2100);
}

TEST_F(OrderFormTest, wideRowsStopAStockLineAtItsLevelAndAFreeLineAtItsStockWithOutOfStock)
{
    data->addStock(stockOf(stockJson(11, u"A1"_s, 2, 2100)));
    ASSERT_TRUE(enter(u"A1"_s));
    form.addItem();
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, { 1440, 900 }))
        << qPrintable(h.errors());
    MessageService *shown = MessageService::instance();
    const auto shownLast = [shown] {
        const int n = shown->rowCount();
        return n ? shown->data(shown->index(n - 1), MessageService::MessageRole).toString() : QString();
    };
    // The control of a line's cell, looked up afresh: a change redraws the row.
    const auto control = [&h](int line, const QString &cell, const QString &name) -> QQuickItem * {
        QQuickItem *row = h.item(u"line_%1"_s.arg(line));
        QQuickItem *at = row ? row->findChild<QQuickItem *>(cell) : nullptr;
        return at ? at->findChild<QQuickItem *>(name) : nullptr;
    };
    WAIT_FOR(control(0, u"quantityCell"_s, u"stepperPlus"_s) != nullptr);
    QMetaObject::invokeMethod(control(0, u"quantityCell"_s, u"stepperPlus"_s), "clicked");
    EXPECT_EQ(order().products->first().quantity, 2);
    QMetaObject::invokeMethod(control(0, u"quantityCell"_s, u"stepperPlus"_s), "clicked");
    EXPECT_EQ(shownLast(), u"Out of stock"_s);
    EXPECT_EQ(order().products->first().quantity, 2);

    // The free line: "Stock" 5, then 6 entered is taken as the 5 there are.
    const auto typeInto = [&h](QQuickItem *field, const QString &text) {
        ASSERT_NE(field, nullptr);
        h.window()->requestActivate();
        field->forceActiveFocus();
        QMetaObject::invokeMethod(field, "selectAll");
        for (const QChar c : text)
            QTest::keyClick(h.window(), c.toLatin1());
        QTest::keyClick(h.window(), Qt::Key_Return);
    };
    typeInto(control(1, u"stockCell"_s, u"stepperField"_s), u"5"_s);
    EXPECT_EQ(order().products->at(1).stockLevel, 5);
    typeInto(control(1, u"quantityCell"_s, u"stepperField"_s), u"6"_s);
    EXPECT_EQ(order().products->at(1).quantity, 5);
    EXPECT_DOUBLE_EQ(order().products->at(1).totalPrice, 0);
    QMetaObject::invokeMethod(control(1, u"quantityCell"_s, u"stepperPlus"_s), "clicked");
    EXPECT_EQ(order().products->at(1).quantity, 5);
    EXPECT_EQ(shownLast(), u"Out of stock"_s);
}

// A scanned line names its branch by id alone: the wide row shows that
// branch's code from the hub's branches (nothing when the hub has none), and
// its unit price readable between the price field's "-" and "+".
TEST_F(OrderFormTest, aWideStockLineShowsItsBranchsCodeAndItsUnitPrice)
{
    server.on("GET", u"/api/warehouses"_s,
        FakeReply::json(R"({"data":[{"id":2,"name":"Centre","code":"CT","shop_id":3}],)"
                        R"("meta":{"to":1,"total":1,"current_page":1,"per_page":20}})"));
    // The shop's administrator, who may set a line's price.
    struct Administrator : AppRecordContext
    {
        using AppRecordContext::AppRecordContext;
        bool isSignedIn() const override { return true; }
        qint64 signedInUserId() const override { return 1; }
        std::optional<qint64> currentAdministratorShopId() const override { return 3; }
        QList<AdministratorGrant> administrators() const override
        {
            return { AdministratorGrant {
                .userId = 1, .shopId = 3, .permissions = {}, .roles = { u"shop_admin"_s } } };
        }
    } administrator({ .shops = &shops, .data = data.get(), .orders = controller.get() });
    RecordContext::install(&administrator);
    const auto uninstall = qScopeGuard([] { RecordContext::install(nullptr); });
    data->addStock(
        stockOf(stockJson(11, u"A1"_s, 4, 2100).replace("\"warehouse_id\":0", "\"warehouse_id\":2")));
    data->addStock(
        stockOf(stockJson(12, u"A2"_s, 4, 900).replace("\"warehouse_id\":0", "\"warehouse_id\":9")));
    ASSERT_TRUE(enter(u"A1"_s));
    ASSERT_TRUE(enter(u"A2"_s));
    ASSERT_EQ(order().products->size(), 2);
    ASSERT_FALSE(order().products->at(1).warehouse) << "the scanned line holds no branch record";
    for (const QSize size : { QSize(1440, 900), QSize(1024, 720) }) {
        SCOPED_TRACE(size.width());
        QmlHarness h;
        ProgramServices::handTo(h.engine(), programServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, size))
            << qPrintable(h.errors());
        WAIT_FOR(data->warehouses().size() == 1);
        const auto under = [&h](int line, const QString &cell, const QString &name) -> QQuickItem * {
            QQuickItem *row = h.item(u"line_%1"_s.arg(line));
            QQuickItem *at = row ? row->findChild<QQuickItem *>(cell) : nullptr;
            return at ? at->findChild<QQuickItem *>(name) : nullptr;
        };
        const auto branchText = [&](int line) {
            QQuickItem *label = under(line, u"descriptionCell"_s, u"lineBranchText"_s);
            return label ? label->property("text").toString() : u"<no label>"_s;
        };
        // The newest line is on top: A2 (branch 9, unknown here), then A1.
        WAIT_EQ(branchText(1), u"B-CT:"_s);
        EXPECT_EQ(branchText(0), QString());

        for (const auto &[line, price] : { std::pair { 1, u"2100"_s }, std::pair { 0, u"900"_s } }) {
            QQuickItem *field = under(line, u"priceCell"_s, u"stepperField"_s);
            ASSERT_NE(field, nullptr);
            ASSERT_TRUE(field->isVisible());
            EXPECT_EQ(field->property("text").toString(), price);
            const qreal room = field->width() - field->property("leftPadding").toReal()
                - field->property("rightPadding").toReal();
            EXPECT_GE(room, field->property("contentWidth").toReal())
                << qPrintable(price) << " in " << field->width();
        }
    }
}

TEST_F(OrderFormTest, theChangeFollowsTheTotalAndTheCashReceivedBothWays)
{
    data->addStock(stockOf(stockJson(11, u"A1"_s, 5, 2100)));
    ASSERT_TRUE(enter(u"A1"_s));
    form.increment(0, 2);
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(
        h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), { { u"canCreate"_s, true } }, { 390, 844 }))
        << qPrintable(h.errors());
    const auto changeShown = [&h] {
        QQuickItem *row = h.item(u"row_cashReturned"_s);
        return row && row->isVisible();
    };
    form.setCashReceivedText(u"5000"_s);
    EXPECT_DOUBLE_EQ(order().cashReturned, 800);
    WAIT_FOR(changeShown());
    EXPECT_EQ(h.item(u"value_cashReturned"_s)->property("text").toString(), formatPrice(u"XAF"_s, 800));

    // A third item makes the total 6300: no change is left to give.
    form.increment(0, 3);
    EXPECT_DOUBLE_EQ(order().cashReturned, 0);
    WAIT_FOR(!changeShown());
    form.setCashReceivedText(u"7000"_s);
    EXPECT_DOUBLE_EQ(order().cashReturned, 700);
    // Cash that falls to the total leaves none either.
    form.setCashReceivedText(u"6300"_s);
    EXPECT_DOUBLE_EQ(order().cashReturned, 0);
    WAIT_FOR(!changeShown());

    // What the server is sent carries the change of the moment.
    form.setCashReceivedText(u"7000"_s);
    form.decrement(0, 2);
    EXPECT_DOUBLE_EQ(order().cashReturned, 2800);
    server.on("POST", u"/api/orders"_s, FakeReply::error(500));
    controller->save();
    WAIT_FOR(requestsTo(u"/api/orders"_s) == 1);
    const Json sent = Json::parse(server.lastRequest().body);
    EXPECT_EQ(sent.value("cash_returned").toText(), u"2800.0"_s);
}

TEST_F(OrderFormTest, theSidePanelButtonsTurnItsPagesAndAPageIsMadeWhenFirstShown)
{
    server.on(
        "GET", u"/api/orders"_s, FakeReply::json(R"({"data":[],"meta":{"current_page":1,"last_page":1}})"));
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, { 1440, 900 }))
        << qPrintable(h.errors());
    QQuickItem *pager = h.item(u"sidePager"_s);
    QQuickItem *pages = h.item(u"sidePages"_s);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(controller->pageController, 0);
    EXPECT_FALSE(h.item(u"ordersListPage"_s)->property("item").value<QObject *>());

    ASSERT_TRUE(h.click(u"ordersPageButton"_s));
    EXPECT_EQ(controller->pageController, 2);
    WAIT_FOR(qAbs(pages->x() + 2 * pager->width()) < 1);
    EXPECT_TRUE(h.item(u"ordersListPage"_s)->property("item").value<QObject *>());
    ASSERT_TRUE(h.click(u"stocksPageButton"_s));
    EXPECT_EQ(controller->pageController, 1);
    EXPECT_TRUE(h.item(u"stocksPage"_s)->property("item").value<QObject *>());
    ASSERT_TRUE(h.click(u"detailsPageButton"_s));
    EXPECT_EQ(controller->pageController, 0);
    WAIT_FOR(qAbs(pages->x()) < 1);
    // The list page stays made once shown.
    EXPECT_TRUE(h.item(u"ordersListPage"_s)->property("item").value<QObject *>());

    // A validated order offers neither the details nor the stock page.
    controller->editOrder().status = 3;
    controller->notifyOrder();
    EXPECT_FALSE(h.item(u"detailsPageButton"_s)->isVisible());
    EXPECT_FALSE(h.item(u"stocksPageButton"_s)->isVisible());
    EXPECT_TRUE(h.item(u"ordersPageButton"_s)->isVisible());
}

TEST_F(OrderFormTest, backOnDesktopWidthsHandsTheCurrentOrderToWhoOpenedTheForm)
{
    QStringList opened;
    Navigation::Hooks hooks;
    hooks.to = [&opened](const QString &route) { opened.append(route); };
    Navigation::install(hooks);
    // The controller as start-up makes it: the form opens by its route and
    // the controller waits for it to close.
    OrderController::Dependencies uses = dependencies();
    OrderController *program = nullptr;
    uses.openForm
        = [&program](QString route) { return OrderController::openFormAndWait(program, std::move(route)); };
    auto owned = std::make_unique<OrderController>(std::move(uses));
    program = owned.get();

    const struct
    {
        QSize size;
        bool handedBack;
    } cases[] = { { { 1440, 900 }, true }, { { 390, 844 }, false } };
    for (const auto &c : cases) {
        std::optional<std::optional<Order>> result;
        QObject context;
        QCoro::connect(
            program->newOrder(), &context, [&result](std::optional<Order> order) { result = order; });
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_TRUE(opened.last().endsWith(u"/new_order?&shop_id=3"_s));
        program->editOrder().customerName = u"Ama"_s;
        {
            QmlHarness h;
            ProgramServices::handTo(h.engine(), programServices());
            ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, c.size))
                << qPrintable(h.errors());
            EXPECT_FALSE(result.has_value());
            ASSERT_TRUE(h.click(u"orderFormBack"_s));
            WAIT_FOR(result.has_value());
        }
        ASSERT_EQ(result->has_value(), c.handedBack) << c.size.width();
        if (c.handedBack) {
            EXPECT_EQ((*result)->reference, program->order().reference);
            EXPECT_EQ((*result)->customerName, u"Ama"_s);
        }
    }

    // A form that goes without its back arrow hands nothing back.
    std::optional<std::optional<Order>> result;
    QObject context;
    QCoro::connect(program->newOrder(), &context, [&result](std::optional<Order> order) { result = order; });
    {
        QmlHarness h;
        ProgramServices::handTo(h.engine(), programServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, { 1440, 900 }));
    }
    WAIT_FOR(result.has_value());
    EXPECT_FALSE(result->has_value());
}

TEST_F(OrderFormTest, theFirstLoadAsksForTheShopWithItsFiguresAndThePaymentMethods)
{
    server.on("GET", u"/api/v1/shops/3"_s, FakeReply::json(R"({"id":3,"title":"Counter","currency_code":"XAF",
        "today_sales":1200,"year_sales":90000})"));
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(R"({"data":[]})"));
    server.on("GET", u"/api/payment-methods"_s, FakeReply::json(R"({"data":[{"id":1,"code":"CASH"}]})"));
    controller->status = 2;
    QCoro::waitFor(form.startNow(u"3"_s));
    WAIT_FOR(shops.currentShop().title == u"Counter"_s);
    EXPECT_DOUBLE_EQ(shops.currentShop().todaySales, 1200);
    FakeRequest asked;
    for (const FakeRequest &r : server.requests())
        if (r.path == u"/api/v1/shops/3")
            asked = r;
    for (const char16_t *period : { u"today", u"week", u"month", u"year" })
        EXPECT_EQ(asked.queryValue(QString::fromUtf16(period)), u"1"_s)
            << QString::fromUtf16(period).toStdString();
    EXPECT_EQ(asked.queryValue(u"order_status"_s), u"2"_s);
    EXPECT_EQ(requestsTo(u"/api/payment-methods"_s), 1);
    EXPECT_EQ(form.paymentMethods().size(), 1);
}

TEST_F(OrderFormTest, theDetailsPageSetsTheCampaignAndTheDateAndAValidatedOrderKeepsItsFigures)
{
    controller->editOrder().shopId = 3;
    data->addCampaign(marketingOf<Campaign>(1, u"Radio"_s, 3));
    server.on(
        "GET", u"/api/campaigns"_s, FakeReply::json(R"({"data":[{"id":2,"title":"Posters","shop":{"id":3}}],
        "meta":{"current_page":1,"last_page":1,"per_page":10,"total":2}})"));
    // Tall enough for the whole details page to be on screen.
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, { 1440, 2400 }))
        << qPrintable(h.errors());
    EXPECT_EQ(h.item(u"marketingChoice_campaign"_s)->property("text").toString(),
        u"Tap here to select a campaign"_s);
    ASSERT_TRUE(h.click(u"marketing_campaign"_s));
    WAIT_FOR(requestsTo(u"/api/campaigns"_s) == 1);
    const FakeRequest asked = server.lastRequest();
    EXPECT_EQ(asked.queryValue(u"shop"_s), u"3"_s);
    EXPECT_EQ(asked.queryValue(u"per_page"_s), u"10"_s);
    EXPECT_EQ(asked.queryValue(u"simple"_s), u"1"_s);
    EXPECT_EQ(asked.queryValue(u"my"_s), u"1"_s);
    // The server's campaign joins the hub; the picker lists both.
    WAIT_FOR(form.marketingItems(u"campaign"_s).size() == 2);
    WAIT_FOR(h.item(u"marketingRow_2"_s) != nullptr);
    ASSERT_TRUE(h.click(u"marketingRow_2"_s));
    EXPECT_EQ(order().campaignId, 2);
    WAIT_FOR(!h.find(u"marketingPicker"_s)->property("visible").toBool());
    EXPECT_EQ(h.item(u"marketingChoice_campaign"_s)->property("text").toString(), u"Posters"_s);

    // A date picked in the date field becomes the order's creation time.
    const QDateTime picked(QDate(2024, 3, 5), QTime(9, 7));
    ASSERT_TRUE(QMetaObject::invokeMethod(h.item(u"dateField"_s), "changed", Q_ARG(QDateTime, picked)));
    EXPECT_EQ(form.createdDate(), picked);

    // Once validated, the figures are read-only and "Advanced" is off limits.
    EXPECT_FALSE(h.item(u"deliveryField"_s)->property("readOnly").toBool());
    controller->editOrder().status = 3;
    controller->notifyOrder();
    for (const QString &field : { u"deliveryField"_s, u"discountField"_s, u"receivedField"_s })
        EXPECT_TRUE(h.item(field)->property("readOnly").toBool()) << qPrintable(field);
    EXPECT_FALSE(h.item(u"advancedSwitch"_s)->isEnabled());
    ASSERT_TRUE(
        QMetaObject::invokeMethod(h.item(u"dateField"_s), "changed", Q_ARG(QDateTime, picked.addDays(1))));
    EXPECT_EQ(form.createdDate(), picked);
}

} // namespace

// A basket at the counter: each code scanned puts its line on top in one new
// row; the rows of the lines already drawn (hidden while the code was the
// search text) stay the same items below it, each
// showing the order's line at its place, and the totals follow. A line
// changed in place changes in its own row.
TEST_F(OrderFormTest, aScannedLineMakesOneRowAndKeepsTheRowsDrawn)
{
    constexpr int kLines = 4;
    for (int i = 0; i < kLines; ++i)
        data->addStock(stockOf(stockJson(20 + i, u"C%1"_s.arg(i), 5, 100 * (i + 1))));
    for (const QSize size : { QSize(390, 844), QSize(1440, 900) }) {
        SCOPED_TRACE(size.width());
        QCoro::waitFor(controller->newOrder());
        controller->editOrder().shopId = 3;
        QmlHarness h;
        ProgramServices::handTo(h.engine(), programServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, size))
            << qPrintable(h.errors());
        auto *page = h.root()->property("model").value<OrderFormModel *>();
        QQuickItem *repeater = h.item(u"orderLines"_s);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(repeater, nullptr);
        // The item each slot drew, top first.
        const auto drawn = [repeater] {
            QList<QObject *> out;
            for (int i = 0; i < repeater->property("count").toInt(); ++i) {
                QQuickItem *slot = nullptr;
                QMetaObject::invokeMethod(
                    repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, slot), Q_ARG(int, i));
                out.append(slot ? slot->property("item").value<QObject *>() : nullptr);
            }
            return out;
        };
        const auto shownLine
            = [&drawn](int row) { return drawn().at(row)->property("line").value<OrderProduct>(); };
        // No row but the new one hears of a scan: the other lines' places
        // shift, and the code typed hides them, without a change to their rows.
        QSignalSpy rowsChanged(page->lineSlots(), &QAbstractItemModel::dataChanged);
        QSignalSpy rowsInserted(page->lineSlots(), &QAbstractItemModel::rowsInserted);
        QList<QObject *> before;
        double total = 0;
        for (int i = 0; i < kLines; ++i) {
            // As the scanner types it: the code in the search field hides the
            // other lines until its line is found and the search emptied.
            QCoro::waitFor(page->scannedNow(u"C%1"_s.arg(i)));
            ASSERT_EQ(page->itemName(), QString());
            WAIT_EQ(drawn().size(), qsizetype(i + 1));
            const QList<QObject *> after = drawn();
            EXPECT_FALSE(before.contains(after.first()));
            EXPECT_EQ(after.mid(1), before) << "scan " << i;
            before = after;
            total += 100 * (i + 1);
        }
        ASSERT_EQ(lineCount(), kLines);
        EXPECT_EQ(rowsChanged.count(), 0);
        EXPECT_EQ(rowsInserted.count(), kLines);
        EXPECT_DOUBLE_EQ(order().orderTotal, total);
        // A code half typed hides every line's slot; emptied, each shows again at its place.
        page->setItemName(u"C9"_s);
        WAIT_FOR(h.item(u"line_0"_s) == nullptr);
        for (int row = 0; row < kLines; ++row) {
            const QQuickItem *slot = h.item(u"hiddenLine_%1"_s.arg(row));
            ASSERT_NE(slot, nullptr) << row;
            EXPECT_FALSE(slot->isVisible()) << row;
        }
        page->setItemName(QString());
        WAIT_FOR(h.item(u"line_%1"_s.arg(kLines - 1)) != nullptr);
        EXPECT_EQ(rowsChanged.count(), 0);
        for (int row = 0; row < kLines; ++row) {
            EXPECT_EQ(shownLine(row).stockId, order().products->at(row).stockId) << row;
            EXPECT_EQ(shownLine(row).stockId, 20 + kLines - 1 - row) << row;
            EXPECT_EQ(h.item(u"line_%1"_s.arg(row))->property("item").value<QObject *>(), before.at(row));
        }
        if (size.width() > 1000) {
            EXPECT_EQ(h.item(u"totals_total"_s)->property("text").toString(), formatPrice(u"XAF"_s, total));
        }

        // One more of the line at the bottom: its row shows it, the others stay.
        page->increment(kLines - 1, 2);
        WAIT_EQ(shownLine(kLines - 1).quantity, qint64(2));
        EXPECT_EQ(drawn(), before);
        ASSERT_EQ(rowsChanged.count(), 1);
        EXPECT_EQ(rowsChanged.at(0).at(0).value<QModelIndex>().row(), kLines - 1);
        EXPECT_EQ(order().products->at(kLines - 1).quantity, 2);
        QObject *total0 = before.last()->findChild<QObject *>(u"lineTotal"_s);
        ASSERT_NE(total0, nullptr);
        EXPECT_EQ(total0->property("text").toString(), formatPrice(u"XAF"_s, 200));
    }
}

// A phone row is one painted picture with its parts named over it: a
// finger's tap on the plus, the minus or the bin acts where it is drawn
// (its press makes the live controls, as a hover does, only once pressed),
// and the picture shows the total the line then holds.
TEST_F(OrderFormTest, aPhoneRowsDrawnStepperAndBinActWhereTheyAreTapped)
{
    data->addStock(stockOf(stockJson(11, u"A1"_s, 5, 2100)));
    QmlHarness h;
    ASSERT_NE(phoneFormWith(h, { u"A1"_s }), nullptr);
    const auto drawn = [&h] {
        QStringList texts;
        QMetaObject::invokeMethod(h.item(u"lineFace"_s), "texts", Q_RETURN_ARG(QStringList, texts));
        return texts;
    };
    const QString currency = order().currencyCode;
    // The row's own part of that name (the page holds steppers of its own).
    const auto part = [&h](const QString &name) -> QQuickItem * {
        for (QQuickItem *item : QmlHarness::itemsNamed(h.item(u"line_0"_s), name))
            if (item->isVisible())
                return item;
        return nullptr;
    };

    static QPointingDevice *finger = QTest::createTouchDevice();
    const auto tap = [&h](QQuickItem *item) {
        if (!item)
            return false;
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::touchEvent(h.window(), finger).press(0, at);
        QTest::touchEvent(h.window(), finger).release(0, at);
        QCoreApplication::processEvents();
        return true;
    };

    const struct
    {
        const char *part;
        qint64 quantity;
    } taps[] = { { "stepperPlus", 2 }, { "stepperPlus", 3 }, { "stepperMinus", 2 } };
    for (const auto &step : taps) {
        ASSERT_TRUE(tap(part(QString::fromLatin1(step.part)))) << step.part;
        WAIT_EQ(order().products->first().quantity, step.quantity);
        const QString total = formatPrice(currency, 2100.0 * double(step.quantity));
        WAIT_FOR(drawn().contains(total));
        EXPECT_EQ(part(u"lineTotal"_s)->property("text").toString(), total);
    }
    ASSERT_TRUE(tap(part(u"deleteLine"_s)));
    WAIT_FOR(order().products.value_or(QList<OrderProduct>()).isEmpty());
}

// A scan at the counter changes the count and the totals, and the phone
// page is told of those alone: the customer, payment, delivery, status and
// marketing blocks are not evaluated again (each evaluation is script
// garbage the cashier waits for when it is collected). An edit of one of
// them tells that block, which shows it.
TEST_F(OrderFormTest, aScanTellsThePageOfTheCountAndTotalsAlone)
{
    data->addStock(stockOf(stockJson(11, u"A1"_s, 5, 2100)));
    data->addStock(stockOf(stockJson(12, u"B2"_s, 5, 1500)));
    QmlHarness h;
    OrderFormModel *page = phoneFormWith(h, { u"A1"_s });
    ASSERT_NE(page, nullptr);
    const QString currency = order().currencyCode;
    const auto textOf = [&h](const QString &name) { return h.item(name)->property("text").toString(); };

    const char *const groups[] = { "countChanged()", "subTotalChanged()", "totalChanged()",
        "cashReturnedChanged()", "amountsChanged()", "statusChanged()", "paymentChanged()",
        "customerChanged()", "deliveryChanged()", "marketingChanged()" };
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char *group : groups)
        spies.push_back(std::make_unique<QSignalSpy>(page, QByteArray("2") + group));
    const auto told = [&] {
        QStringList out;
        for (size_t i = 0; i < spies.size(); ++i)
            if (!spies[i]->isEmpty())
                out << QString::fromLatin1(groups[i]).section(u'(', 0, 0) + u'='
                        + QString::number(spies[i]->size());
        for (const auto &spy : spies)
            spy->clear();
        return out.join(u' ').toStdString();
    };

    QCoro::waitFor(page->scannedNow(u"B2"_s));
    WAIT_FOR(h.item(u"line_1"_s) != nullptr);
    EXPECT_EQ(told(), "countChanged=1 subTotalChanged=1 totalChanged=1");
    EXPECT_EQ(textOf(u"value_items"_s), u"2"_s);
    EXPECT_EQ(textOf(u"value_total"_s), formatPrice(currency, 3600));
    EXPECT_EQ(textOf(u"value_subTotal"_s), formatPrice(currency, 3600));

    page->setCustomerName(u"Awa"_s);
    EXPECT_EQ(told(), "customerChanged=1");
    WAIT_EQ(textOf(u"customerNameField"_s), u"Awa"_s);
    page->setDescription(u"Gate 2"_s);
    EXPECT_EQ(told(), "deliveryChanged=1");
    page->setCashReceivedText(u"5000"_s);
    EXPECT_EQ(told(), "cashReturnedChanged=1 amountsChanged=1");
    WAIT_EQ(textOf(u"value_cashReturned"_s), formatPrice(currency, 1400));
}

// A title too long for its row takes two lines, the second cut with an
// ellipsis, and the row grows by the line it adds.
TEST_F(OrderFormTest, aLongTitleTakesTwoLinesOfItsPhoneRowEndingInAnEllipsis)
{
    data->addStock(stockOf(stockJson(11, u"A1"_s, 5, 2100)));
    const QString longTitle = u"Wax print cotton fabric, six yards, indigo and gold, from the Accra market"_s;
    data->addStock(stockOf(stockJson(12, u"B2"_s, 5, 1500).replace("Item B2", longTitle.toUtf8())));
    QmlHarness h;
    ASSERT_NE(phoneFormWith(h, { u"A1"_s, u"B2"_s }), nullptr);
    const auto faceOf = [&h](const QString &line) {
        QQuickItem *row = h.item(line);
        const QList<QQuickItem *> faces
            = row ? QmlHarness::itemsNamed(row, u"lineFace"_s) : QList<QQuickItem *>();
        return faces.isEmpty() ? nullptr : faces.first();
    };
    QQuickItem *longRow = faceOf(u"line_0"_s);
    QQuickItem *shortRow = faceOf(u"line_1"_s);
    ASSERT_NE(longRow, nullptr);
    ASSERT_NE(shortRow, nullptr);
    QStringList texts;
    WAIT_FOR(
        (QMetaObject::invokeMethod(longRow, "texts", Q_RETURN_ARG(QStringList, texts)), texts.size() == 4));
    // The title's two lines, then the total and the quantity.
    EXPECT_TRUE(longTitle.startsWith(texts.at(0))) << qPrintable(texts.join(u'|'));
    EXPECT_TRUE(texts.at(1).endsWith(QChar(0x2026))) << qPrintable(texts.join(u'|'));
    EXPECT_EQ(texts.at(2), formatPrice(order().currencyCode, 1500));
    const double line = shortRow->property("titleHeight").toDouble();
    ASSERT_GT(line, 0);
    EXPECT_DOUBLE_EQ(longRow->property("titleHeight").toDouble(), 2 * line);
    // The short row is as high as its stepper; the long one's column, a line
    // more, is higher still.
    EXPECT_GT(longRow->height(), shortRow->height());
    EXPECT_EQ(h.item(u"line_0"_s)->height(), longRow->height());
}

// A phone row holds none of its sheets until one is asked for: the title's
// opens at a tap, showing the title whole.
TEST_F(OrderFormTest, aPhoneRowMakesItsTitleSheetAtTheFirstTap)
{
    data->addStock(stockOf(stockJson(11, u"A1"_s, 3, 2100)));
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, QSize(390, 844)))
        << qPrintable(h.errors());
    auto *page = h.root()->property("model").value<OrderFormModel *>();
    ASSERT_NE(page, nullptr);
    QCoro::waitFor(page->scannedNow(u"A1"_s));
    WAIT_FOR(h.item(u"lineTitleTap"_s) != nullptr);
    // The page holds sheets of its own: the title's is looked for in the row.
    const auto titleSheet = [&h] {
        QQuickItem *title = h.item(u"lineTitle"_s);
        return title ? title->findChild<QObject *>(u"bottomWidgetPlainSheet"_s) : nullptr;
    };
    EXPECT_EQ(titleSheet(), nullptr);
    for (const QString &sheet : { u"lineStockSheet"_s, u"lineAssetSheet"_s })
        EXPECT_EQ(h.find(sheet), nullptr) << qPrintable(sheet);
    const QString title = h.item(u"lineTitle"_s)->findChild<QQuickItem *>()->property("text").toString();
    ASSERT_FALSE(title.isEmpty());

    // Tapped where the row is drawn, once laid out.
    QSignalSpy framed(h.window(), &QQuickWindow::frameSwapped);
    WAIT_FOR(framed.count() > 0);
    ASSERT_TRUE(h.click(u"lineTitleTap"_s));
    WAIT_FOR(titleSheet() && titleSheet()->property("opened").toBool());
    bool shown = false;
    for (const QQuickItem *label : titleSheet()->findChildren<QQuickItem *>())
        shown = shown || (label->isVisible() && label->property("text").toString() == title);
    EXPECT_TRUE(shown);
}
