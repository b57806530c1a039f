// The order form's stock grid over a real order controller, data hub, stock
// controller and store, against the fake server: what the grid is given,
// its search rule, the taps and their sounds, and the branch filter.

#include "app/ProgramServiceList.h"
#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/ObjectBox.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/pages/OrderFormModel.h"
#include "features/orders/pages/OrderLineEdits.h"
#include "features/orders/pages/OrderStocksModel.h"
#include "features/stocks/StockApp.h"
#include "models/catalogue/Product.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "platform/media/SoundPlayer.h"
#include "providers/StockProvider.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"
#include "widgets/paging/PagingModel.h"

#include <QCoro/QCoroTask>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The sounds tell two refusals apart: a tap on a stock with none left is expected to play kError,
// a tap on a closed order kRemove.
const QString kAdd = SoundPlayer::addSound();
const QString kRemove = SoundPlayer::removeSound();
const QString kError = SoundPlayer::errorSound();

// The defaults describe a stock that can be sold in the signed-in shop: one left, shop 3, no
// branch. Designated initializers must follow the order of the fields, so a new field has to be
// placed with the existing calls in mind. assets is JSON array text, not a plain value.
struct StockSpec
{
    qint64 id = 0;
    QString code;
    qint64 level = 1;
    qint64 shop = 3;
    qint64 branch = 0;
    QString title = {};
    QString assets = u"[]"_s;
    bool service = false;
};

// Stock and product share one id, and sku and title are derived from the code: id 1 with code A1
// gives SKU-A1 and "Item A1". The texts go in without JSON escaping, so they must hold no quotes
// or backslashes. The chained arg() calls scan what earlier ones inserted, so a text must not hold
// a marker such as %8 either. A branch of 0 gives warehouse_id 0 and an empty warehouse_code.
QByteArray gridStockJson(const StockSpec &s)
{
    const QString title = s.title.isEmpty() ? u"Item "_s + s.code : s.title;
    return uR"({"id":%1,"shop_id":%2,"warehouse_id":%3,"warehouse_code":"%4","code":"%5","sku":"SKU-%5",
        "level":%6,"alert_level":2,"stockable_type":"product","stockable_id":%1,
        "stockable":{"id":%1,"title":"%7","price":1000,"is_service":%8},"trackables":%9})"_s.arg(s.id)
        .arg(s.shop)
        .arg(s.branch)
        .arg(s.branch ? u"W"_s + QString::number(s.branch) : QString())
        .arg(s.code)
        .arg(s.level)
        .arg(title)
        .arg(s.service ? 1 : 0)
        .arg(s.assets)
        .toUtf8();
}

Stock gridStock(const StockSpec &s)
{
    return readJson<Stock>(gridStockJson(s));
}

// The second argument exists for branches of a foreign shop, which loading the stock of shop 3 is
// expected to drop from the choice.
Warehouse branchOf(qint64 id, qint64 shop = 3)
{
    Warehouse w;
    w.id = id;
    w.shopId = shop;
    w.code = u"W"_s + QString::number(id);
    w.name = u"Branch "_s + QString::number(id);
    return w;
}

// The grid, the form and the line edits all work on the one order held by controller, so a test
// can tap through grid, change the quantity through form and pick assets through edits, then read
// the result from order(). The sound player is handed to the form alone, and edits reaches its
// sounds through that form. The chosen branches live in the stock controller, which the grid
// consults for its query, its first items and its search rule.
class OrderStocksTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_TRUE(store->openAll({ u"orders"_s, u"config"_s }));
        objects = QCoro::waitFor(objectbox::ObjectBox::create(dir().filePath(u"quorvel.db"_s)));
        data = std::make_unique<DataController>(DataController::Dependencies { .objects = objects,
            .shops = &shops,
            .config = store->container(u"config"_s),
            .servers = programHubServers() });
        DataController::setInstance(data.get());
        Shop shop;
        shop.id = 3;
        shop.currencyCode = u"XAF"_s;
        shops.setCurrentShop(shop);
        Navigation::Hooks hooks;
        // Navigation requests end here without effect; TearDown replaces the hooks with empty ones
        // so that these do not outlast the test.
        hooks.to = [](const QString &) {};
        Navigation::install(hooks);
        OrderController::Dependencies uses;
        uses.data = data.get();
        uses.shops = &shops;
        uses.objects = objects;
        uses.orders = store->container(u"orders"_s);
        uses.messages = &messages;
        uses.isShopAdmin = [] { return true; };
        // Reads the member through this at the time of the call, so a test can switch the rule
        // halfway by setting countTrackables.
        uses.countTrackables = [this] { return countTrackables; };
        controller = std::make_unique<OrderController>(std::move(uses));
        // Waits until the new order is ready, since the models wired below work on it.
        QCoro::waitFor(controller->newOrder());
        branches = std::make_unique<StockController>(StockController::Dependencies {
            .data = data.get(), .messages = &messages, .stocks = &StockProvider::instance() });
        form.setServices(
            { .orders = controller.get(), .data = data.get(), .sounds = &sounds, .messages = &messages });
        form.loadSounds();
        grid.setServices({ .orders = controller.get(), .data = data.get(), .stocks = branches.get() });
        grid.setForm(&form);
        edits.setOrders(controller.get());
        edits.setForm(&form);
    }
    void TearDown() override
    {
        // Both controllers hold a plain pointer to the data hub, so they go before it. The hub
        // itself dies with the fixture's members, after its global pointer has been cleared.
        branches.reset();
        controller.reset();
        DataController::setInstance(nullptr);
        Navigation::install({});
        ApiTest::TearDown();
    }

    const Order &order() const { return controller->order(); }
    // An order's products are optional; an order without them counts as having no lines.
    qsizetype lineCount() const { return order().products ? order().products->size() : 0; }
    void tap(const Stock &stock)
    {
        // Cleared first, so that played() afterwards lists just the sounds of this tap and can be
        // compared with a whole list.
        sounds.clear();
        grid.tap(stock);
    }
    QList<FakeRequest> stockRequests() const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/shop/stocks"_s)
                out.append(r);
        return out;
    }
    // The grid drawn on its own, as the phone sheet makes it.
    PagingModel *loadGrid(QmlHarness &h)
    {
        const bool loaded = h.load(QmlHarness::module(u"Orders/OrderStocksGrid.qml"_s),
            { { u"form"_s, QVariant::fromValue(&form) }, { u"gridHeight"_s, 548.0 } });
        // EXPECT rather than ASSERT, because ASSERT can only leave a function that returns void. A
        // failed load or a missing picker gives nullptr, so callers must check the result before
        // using it.
        EXPECT_TRUE(loaded) << qPrintable(h.errors());
        QObject *picker = loaded ? h.find(u"selectTilesWidget"_s) : nullptr;
        return picker ? picker->property("model").value<PagingModel *>() : nullptr;
    }

    std::shared_ptr<objectbox::ObjectBox> objects;
    ShopController shops { shopUses() };
    // Declared before the controllers that point to it: members are destroyed in reverse order, so
    // it outlasts them even when a test stops early.
    std::unique_ptr<DataController> data;
    MessageService messages;
    std::unique_ptr<OrderController> controller;
    std::unique_ptr<StockController> branches;
    RecordingSoundPlayer sounds;
    OrderFormModel form;
    OrderStocksModel grid;
    OrderLineEdits edits;
    bool countTrackables = false;
};

// A line of a placed order sold from no stock yet: its product is held in
// branch 5 (none left) and branch 6 (3 left).
OrderProduct unplacedLine()
{
    // Both stocks are filled in by a single arg() call, which replaces %1 and %2 in one pass and
    // does not scan the inserted JSON.
    const QString stocks = u"[%1,%2]"_s.arg(
        QString::fromUtf8(gridStockJson({ .id = 50, .code = u"P5"_s, .level = 0, .branch = 5 })),
        QString::fromUtf8(gridStockJson({ .id = 60, .code = u"P6"_s, .level = 3, .branch = 6 })));
    OrderProduct line;
    line.uid = u"u1"_s;
    line.type = u"product"_s;
    line.product
        = readJson<Product>(uR"({"id":40,"title":"Shoe","price":1000,"stocks":%1})"_s.arg(stocks).toUtf8());
    // The line shows the stock of branch 5, but its stockId is left at 0. That missing id is what
    // makes the line unplaced, and tests look for it to become 60 or to stay 0.
    line.stock = line.product->stocks.first();
    line.quantity = 1;
    line.price = 1000;
    line.totalPrice = 1000;
    return line;
}

// Status 0 marks an asset that can be taken and status 1 a sold one, so three of the four can be
// picked.
const QString kAssets
    = uR"([{"code":"AS-1","identifier":"N1","status":0},{"code":"AS-2","identifier":"N2","status":0},
    {"code":"AS-3","identifier":"N3","status":0},{"code":"AS-9","identifier":"N9","status":1}])"_s;

// Carries no identifier, unlike the entries of kAssets. Picking the same code twice uses two
// separate objects, so taking an asset off again rests on what these two fields say.
Trackable assetCode(const QString &code, int status = 0)
{
    Trackable asset;
    asset.code = code;
    asset.status = status;
    return asset;
}

TEST_F(OrderStocksTest, theGridStartsFromTheShopsHeldStockAndAsksTheServerForFiftyOfTheChosenBranches)
{
    data->addStock(gridStock({ .id = 1, .code = u"A1"_s, .branch = 5 }));
    data->addStock(gridStock({ .id = 2, .code = u"B2"_s, .shop = 4 }));
    Stock noShop = gridStock({ .id = 3, .code = u"C3"_s });
    // gridStockJson writes a shop_id in every case, so a stock without one has to be made by
    // clearing the field afterwards.
    noShop.shopId.reset();
    data->addStock(noShop);
    // The reply names page 1 as the last, so a single request is expected however far the grid is
    // scrolled. Its row has id 9, which the hub does not hold yet, so the two sources can be told
    // apart.
    server.on("GET", u"/api/shop/stocks"_s,
        FakeReply::json(
            u"{\"data\":[%1],\"meta\":{\"current_page\":1,\"last_page\":1,\"per_page\":50,\"to\":1,\"total\":2}}"_s
                .arg(QString::fromUtf8(gridStockJson({ .id = 9, .code = u"S9"_s, .level = 4 })))
                .toUtf8()));

    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    PagingModel *paging = loadGrid(h);
    ASSERT_NE(paging, nullptr);
    WAIT_EQ(stockRequests().size(), 1);
    // Taken as a copy, because stockRequests() returns a temporary list that is gone after this
    // statement.
    const FakeRequest asked = stockRequests().constFirst();
    EXPECT_EQ(asked.queryValue(u"shop_id"_s), u"3"_s);
    EXPECT_EQ(asked.queryValue(u"available"_s), u"1"_s);
    EXPECT_EQ(asked.queryValue(u"per_page"_s), u"50"_s);
    EXPECT_EQ(asked.queryValue(u"warehouses"_s), u"[]"_s);
    EXPECT_EQ(asked.queryValue(u"page"_s), u"1"_s);
    // Only the shop's own stock came first; the server's row follows and
    // reaches the hub.
    WAIT_EQ(paging->recordCount(), 2);
    EXPECT_EQ(paging->recordAt(0).value<Stock>().id, 1);
    EXPECT_EQ(paging->recordAt(1).value<Stock>().id, 9);
    EXPECT_TRUE(std::any_of(data->stockList().records().cbegin(), data->stockList().records().cend(),
        [](const Stock &s) { return s.id == 9; }));
    EXPECT_NE(h.item(u"stockTile_S9"_s), nullptr);

    // A tap on a tile adds its stock to the order and tints the tile.
    QQuickItem *tile = h.item(u"stockTile_A1"_s);
    ASSERT_NE(tile, nullptr);
    // This click goes through the QML tile and not through tap(), so the recorded sounds are
    // cleared by hand.
    sounds.clear();
    ASSERT_TRUE(h.click(tile));
    ASSERT_EQ(lineCount(), 1);
    EXPECT_EQ(order().products->first().stockId, 1);
    EXPECT_EQ(sounds.played(), QStringList { kAdd });
    EXPECT_TRUE(tile->findChild<QQuickItem *>(u"stockTint"_s)->isVisible());
    // The eye opens the one preview sheet on that stock, and adds nothing.
    ASSERT_TRUE(h.click(tile->findChild<QQuickItem *>(u"stockPreviewButton"_s)));
    WAIT_FOR(h.item(u"stockPreview"_s));
    EXPECT_EQ(h.item(u"stockPreview"_s)->property("record").value<Stock>().id, 1);
    EXPECT_EQ(lineCount(), 1);

    // With a branch chosen the server is asked for it alone, and the held
    // stock of other branches no longer comes first.
    branches->setChosenBranches({ branchOf(7) });
    // Stock 1 sits in branch 5, so choosing branch 7 leaves nothing to show first.
    EXPECT_EQ(grid.query().value(u"warehouses"_s).toString(), u"[7]"_s);
    EXPECT_TRUE(grid.firstItems().isEmpty());
    branches->setChosenBranches({ branchOf(5) });
    // The hub now also holds stock 9 from the server, but that one has branch 0 and stays out,
    // which leaves stock 1.
    ASSERT_EQ(grid.firstItems().size(), 1);
}

TEST_F(OrderStocksTest, theSearchRuleMatchesTextsWordsUnsoldAssetsAndTheChosenBranches)
{
    // The sku becomes SKU-TS-01 through gridStockJson. One asset is unsold and one sold, so the
    // two asset codes below differ in status and not in form.
    const Stock shirt = gridStock({ .id = 1,
        .code = u"TS-01"_s,
        .branch = 5,
        .title = u"Blue Cotton Shirt"_s,
        .assets = uR"([{"code":"SER-1","status":0},{"code":"SER-2","status":1}])"_s });
    const struct
    {
        QString text;
        bool shown;
    } cases[] = {
        { u""_s, true },
        { u"blue cotton shirt"_s, true },
        { u"ts-01"_s, true },
        { u"sku-ts-01"_s, true },
        // Two words in the other order, each in any case.
        { u"SHIRT blue"_s, true },
        { u"shirt red"_s, false },
        { u"ser-1"_s, true },
        // A sold asset's code names no stock.
        { u"SER-2"_s, false },
    };
    // "ser-1" matches although the stored code is in capitals, while "SER-2" fails with its exact
    // spelling, so it is the status that decides there. "shirt red" fails because one matching
    // word is not enough.
    for (const auto &c : cases)
        EXPECT_EQ(grid.shows(shirt, c.text), c.shown) << qPrintable(c.text);

    // Another branch's stock is hidden while branches are chosen, even for
    // its own code.
    branches->setChosenBranches({ branchOf(6) });
    EXPECT_FALSE(grid.shows(shirt, u"TS-01"_s));
    // Toggling the one chosen branch takes it out again. An empty choice means no branch filter,
    // not that nothing is shown.
    branches->toggleBranch(6);
    EXPECT_TRUE(grid.shows(shirt, u"TS-01"_s));
}

TEST_F(OrderStocksTest, aTapAddsOrRaisesTheLineWithTheAddSoundAndTheTintFollowsTheOrder)
{
    // A level of 2 leaves room for exactly the two taps that follow; at 1000 apiece they bring the
    // order to 2000.
    const Stock stock = gridStock({ .id = 1, .code = u"A1"_s, .level = 2 });
    tap(stock);
    EXPECT_EQ(sounds.played(), QStringList { kAdd });
    tap(stock);
    EXPECT_EQ(sounds.played(), QStringList { kAdd });
    ASSERT_EQ(lineCount(), 1);
    EXPECT_EQ(order().products->first().quantity, 2);
    EXPECT_DOUBLE_EQ(order().orderTotal, 2000);
    // The ids come out as doubles, the number type of QML's JavaScript, so the expected list holds
    // 1.0 and not an integer.
    EXPECT_EQ(grid.orderStockIds(), QVariantList { 1.0 });
    EXPECT_EQ(grid.selectedItems().size(), 1);

    form.removeLine(0);
    EXPECT_TRUE(grid.orderStockIds().isEmpty());
}

TEST_F(OrderStocksTest, aTapRefusesAStockThatIsOutAndAClosedOrderWithTheirSounds)
{
    // A service is sold whatever its level.
    tap(gridStock({ .id = 1, .code = u"SV"_s, .level = 0, .service = true }));
    EXPECT_EQ(sounds.played(), QStringList { kAdd });
    EXPECT_EQ(lineCount(), 1);

    tap(gridStock({ .id = 2, .code = u"OUT"_s, .level = 0 }));
    EXPECT_EQ(sounds.played(), QStringList { kError });
    EXPECT_EQ(lineCount(), 1);

    // The next stock has 5 left, so the status alone can be the reason for the refusal. The
    // service line added earlier must survive it.
    controller->editOrder().status = 3;
    tap(gridStock({ .id = 3, .code = u"IN"_s, .level = 5 }));
    EXPECT_EQ(sounds.played(), QStringList { kRemove });
    EXPECT_EQ(lineCount(), 1);
}

TEST_F(OrderStocksTest, offlineTheGridReadsTheStoredStockAndAsksNoServer)
{
    data->addStock(gridStock({ .id = 1, .code = u"A1"_s }));
    data->addStock(gridStock({ .id = 2, .code = u"B2"_s, .shop = 4 }));
    QCoro::waitFor(data->writeStocksToDB());
    // The hub is emptied after the write, so a row that appears in the grid can have come from the
    // database alone.
    data->stockList().removeIf([](const Stock &) { return true; });
    // Mode 2 is the offline mode here: from this point stock is read from the database and no
    // request goes out.
    data->setMode(2);

    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    PagingModel *paging = loadGrid(h);
    ASSERT_NE(paging, nullptr);
    // Two stocks were written, but the one of shop 4 must not be listed or counted in the total.
    WAIT_EQ(paging->recordCount(), 1);
    EXPECT_EQ(paging->recordAt(0).value<Stock>().code, u"A1"_s);
    EXPECT_DOUBLE_EQ(paging->total(), 1);
    EXPECT_TRUE(stockRequests().isEmpty());
}

TEST_F(OrderStocksTest, choosingABranchNarrowsTheShownTilesAndTheBranchButtonTogglesIt)
{
    // The hub needs both branches so that the branch button further down has them to offer.
    data->addWarehouse(branchOf(5));
    data->addWarehouse(branchOf(6));
    data->addStock(gridStock({ .id = 1, .code = u"A1"_s, .branch = 5 }));
    data->addStock(gridStock({ .id = 2, .code = u"B2"_s, .branch = 6 }));
    // An empty page from the server keeps the counts below down to the two held stocks.
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(R"({"data":[]})"));

    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    PagingModel *paging = loadGrid(h);
    ASSERT_NE(paging, nullptr);
    EXPECT_EQ(paging->count(), 2);
    branches->toggleBranch(5);
    // Checked without waiting: the filter narrows the tiles within the toggle itself and needs no
    // new answer from the server.
    EXPECT_EQ(paging->count(), 1);
    EXPECT_EQ(paging->recordAt(0).value<Stock>().id, 1);
    branches->toggleBranch(5);
    EXPECT_EQ(paging->count(), 2);

    // A second window with its own engine. Both windows work with the same stock controller, so a
    // branch picked in this one must narrow the grid in the other.
    QmlHarness button;
    ProgramServices::handTo(button.engine(), programServices());
    ASSERT_TRUE(button.load(
        QmlHarness::module(u"Stocks/widgets/BranchButton.qml"_s), { { u"canEditBranches"_s, true } }))
        << qPrintable(button.errors());
    EXPECT_FALSE(button.root()->property("filtered").toBool());
    ASSERT_TRUE(button.click(u"branchButton"_s));
    WAIT_FOR(button.item(u"branchChoice_W6"_s));
    ASSERT_TRUE(button.click(u"branchChoice_W6"_s));
    EXPECT_EQ(branches->chosenBranchIds(), QList<qint64> { 6 });
    EXPECT_TRUE(button.root()->property("filtered").toBool());
    EXPECT_EQ(paging->count(), 1);
    EXPECT_EQ(paging->recordAt(0).value<Stock>().id, 2);
}

TEST_F(OrderStocksTest, loadingTheShopsStockKeepsItsBranchesAndAsksTheServerOrTheStore)
{
    // Branch 8 belongs to shop 4. Loading shop 3 drops it and keeps 5, so the request carries
    // "[5]".
    branches->setChosenBranches({ branchOf(5), branchOf(8, 4) });
    server.on("GET", u"/api/shop/stocks"_s,
        FakeReply::json(u"{\"data\":[%1]}"_s
                            .arg(QString::fromUtf8(gridStockJson({ .id = 1, .code = u"A1"_s, .branch = 5 })))
                            .toUtf8()));
    QCoro::waitFor(branches->loadData(3));
    EXPECT_EQ(branches->chosenBranchIds(), QList<qint64> { 5 });
    EXPECT_EQ(branches->pagination().perPage, 50);
    EXPECT_EQ(branches->pagination().orderBy, u"updated_at"_s);
    EXPECT_EQ(branches->pagination().direction, u"DESC"_s);
    ASSERT_EQ(stockRequests().size(), 1);
    EXPECT_EQ(stockRequests().constFirst().queryValue(u"warehouses"_s), u"[5]"_s);
    EXPECT_EQ(stockRequests().constFirst().queryValue(u"shop_id"_s), u"3"_s);
    ASSERT_EQ(branches->getStocks(3).size(), 1);

    // Offline the store is read and the server is not asked.
    data->addStock(gridStock({ .id = 2, .code = u"B2"_s, .branch = 5 }));
    QCoro::waitFor(data->writeStocksToDB());
    // Without this the rows could still come from memory and the offline read would prove nothing.
    data->stockList().removeIf([](const Stock &) { return true; });
    data->setMode(2);
    QCoro::waitFor(branches->loadData(3));
    EXPECT_EQ(stockRequests().size(), 1);
    // Stock 1 came from the earlier server answer and was written to the database along with stock
    // 2, hence two rows. The request count staying at 1 shows the server was left alone.
    EXPECT_EQ(branches->getStocks(3).size(), 2);
}

TEST_F(OrderStocksTest, theShopsStockFollowsTheSearchTextTheLevelChoiceAndTheBranches)
{
    data->addStock(gridStock({ .id = 1, .code = u"A1"_s, .level = 0, .branch = 5 }));
    data->addStock(gridStock({ .id = 2, .code = u"B2"_s, .level = 9, .branch = 6 }));
    data->addStock(gridStock({ .id = 3, .code = u"C3"_s, .level = 9, .shop = 4 }));
    // Asks the controller anew on each call, so one lambda serves after every change of filter.
    const auto ids = [this] {
        QList<qint64> out;
        for (const Stock &s : branches->getStocks(3))
            out.append(s.id);
        return out;
    };
    EXPECT_EQ(ids(), (QList<qint64> { 1, 2 }));
    branches->setLevelChoice(u"OUT"_s);
    EXPECT_EQ(ids(), QList<qint64> { 1 });
    // The level choice is cleared before the search text is set, and the text before the branch,
    // so that each filter is tested alone. Together, OUT and "item b2" would match nothing, since
    // B2 has 9 left.
    branches->setLevelChoice(QString());
    // Matches the title "Item B2" that gridStockJson derives from the code, in another case.
    branches->setSearchText(u"item b2"_s);
    EXPECT_EQ(ids(), QList<qint64> { 2 });
    branches->setSearchText(QString());
    branches->setChosenBranches({ branchOf(5) });
    EXPECT_EQ(ids(), QList<qint64> { 1 });
}

TEST_F(OrderStocksTest, aPhoneRowsBranchChipTiesTheLineToTheChosenBranchStock)
{
    Order &o = controller->editOrder();
    o.products = QList<OrderProduct> { unplacedLine() };
    o.status = -2;
    // The order was changed through a plain reference, so those who watch it are told of the
    // change here.
    controller->notifyOrder();

    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderFormPage.qml"_s), {}, QSize(390, 844)))
        << qPrintable(h.errors());
    QQuickItem *chip = h.item(u"lineBranchChip"_s);
    ASSERT_NE(chip, nullptr);
    EXPECT_TRUE(chip->isVisible());
    // A placed order takes no price or quantity.
    EXPECT_FALSE(h.item(u"unitPrice"_s) && h.item(u"unitPrice"_s)->isVisible());
    EXPECT_TRUE(h.item(u"lineQuantityPrice"_s)->isVisible());
    ASSERT_TRUE(h.click(chip));
    WAIT_FOR(h.item(u"lineStock_W6"_s));
    // The branch with no stock left cannot be chosen.
    EXPECT_FALSE(h.click(u"lineStock_W5"_s));
    ASSERT_TRUE(h.click(u"lineStock_W6"_s));
    ASSERT_EQ(order().products->size(), 1);
    // 60 is the id of the stock in branch 6, and the line takes over that branch as its warehouse.
    // The order's status must stay as it was.
    EXPECT_EQ(order().products->first().stockId, 60);
    EXPECT_EQ(order().products->first().warehouseId.value_or(0), 6);
    EXPECT_EQ(order().status, -2);
    // The row may be rebuilt after the choice, so the chip counts as gone whether it was destroyed
    // or just hidden.
    WAIT_FOR(!h.item(u"lineBranchChip"_s) || !h.item(u"lineBranchChip"_s)->isVisible());
    // The sheet is gone with the choice, and nothing was left to run on a
    // row made anew for it.
    WAIT_FOR(!h.item(u"lineStockSheet"_s));
    EXPECT_TRUE(h.warnings().isEmpty()) << h.warnings().join(u'\n').toStdString();
    // The branch the line holds, chosen again, closes the sheet and keeps
    // the line as it is.
    QQuickItem *picture = h.item(u"linePictureTap"_s);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(h.click(picture));
    WAIT_FOR(h.item(u"lineStock_W6"_s));
    ASSERT_TRUE(h.click(u"lineStock_W6"_s));
    WAIT_FOR(!h.item(u"lineStockSheet"_s));
    ASSERT_EQ(order().products->size(), 1);
    EXPECT_EQ(order().products->first().stockId, 60);
    EXPECT_TRUE(h.warnings().isEmpty()) << h.warnings().join(u'\n').toStdString();
}

TEST_F(OrderStocksTest, aBranchThatAnotherLineHoldsIsRefusedSoNoLineIsLost)
{
    // Two lines of the same product: the first already holds stock 60, the second none. Giving 60
    // to the second would leave two lines on one stock, so the choice is refused and the second
    // keeps its stockId of 0.
    OrderProduct held = unplacedLine();
    held.uid = u"u0"_s;
    held.stockId = 60;
    Order &o = controller->editOrder();
    o.products = QList<OrderProduct> { held, unplacedLine() };
    const Stock six = unplacedLine().product->stocks.at(1);
    sounds.clear();
    EXPECT_FALSE(edits.chooseStock(1, six));
    EXPECT_EQ(sounds.played(), QStringList { kError });
    ASSERT_EQ(order().products->size(), 2);
    EXPECT_EQ(order().products->at(1).stockId, 0);
}

TEST_F(OrderStocksTest, theAssetPickerTakesAssetsUpToTheQuantityOrSetsItWhenAssetsCount)
{
    const Stock tracked = gridStock({ .id = 1, .code = u"T1"_s, .level = 5, .assets = kAssets });
    grid.tap(tracked);
    // The second argument is the new quantity, not an amount to add: the tap made it 1 and this
    // makes it 2, not 3.
    form.increment(0, 2);
    ASSERT_EQ(order().products->first().quantity, 2);
    // The sold asset is listed too, though it cannot be taken.
    EXPECT_EQ(edits.assetsOf(0).size(), 4);

    const auto pick = [this](const Trackable &asset) {
        sounds.clear();
        edits.toggleAsset(0, asset);
        return sounds.played();
    };
    EXPECT_EQ(pick(assetCode(u"AS-1"_s)), QStringList { kAdd });
    EXPECT_EQ(pick(assetCode(u"AS-2"_s)), QStringList { kAdd });
    // A third asset on a line of two is refused.
    EXPECT_EQ(pick(assetCode(u"AS-3"_s)), QStringList { kError });
    // A sold asset cannot be taken.
    EXPECT_EQ(pick(assetCode(u"AS-9"_s, 1)), QStringList {});
    EXPECT_EQ(order().products->first().trackables->size(), 2);
    EXPECT_EQ(pick(assetCode(u"AS-1"_s)), QStringList { kRemove });
    // AS-2 is left. Without counting, taking an asset off does not touch the quantity, which stays
    // 2.
    EXPECT_EQ(int(edits.rows().first().value<OrderLineInfo>().assetCount), 1);
    EXPECT_EQ(order().products->first().quantity, 2);

    // Counting the assets: the quantity follows them, down to 0.
    countTrackables = true;
    EXPECT_EQ(pick(assetCode(u"AS-3"_s)), QStringList { kAdd });
    EXPECT_EQ(pick(assetCode(u"AS-1"_s)), QStringList { kAdd });
    EXPECT_EQ(order().products->first().quantity, 3);
    EXPECT_DOUBLE_EQ(order().products->first().totalPrice, 3000);
    // All three are held at this point, so each pick takes one off again. The line stays in the
    // order with quantity 0, which the picks further down rely on.
    for (const QString &code : { u"AS-1"_s, u"AS-2"_s, u"AS-3"_s })
        pick(assetCode(code));
    EXPECT_EQ(order().products->first().quantity, 0);
    EXPECT_DOUBLE_EQ(order().products->first().totalPrice, 0);

    // A delivered order's line keeps its assets.
    pick(assetCode(u"AS-2"_s));
    controller->editOrder().status = 5;
    EXPECT_EQ(pick(assetCode(u"AS-2"_s)), QStringList {});
    // For a delivered order the list shrinks from the stock's four assets to the one the line
    // holds, which also shows that the refused pick did not remove it.
    EXPECT_EQ(edits.assetsOf(0).size(), 1);
}

TEST_F(OrderStocksTest, theUnitPriceNeverGoesBelowZeroAndTheTotalFollowsIt)
{
    grid.tap(gridStock({ .id = 1, .code = u"A1"_s, .level = 5 }));
    form.increment(0, 2);
    edits.setUnitPrice(0, 1500);
    // Two units at the new price: 2 x 1500 = 3000. The order total is recalculated in the same
    // call.
    EXPECT_DOUBLE_EQ(order().products->first().totalPrice, 3000);
    EXPECT_DOUBLE_EQ(order().orderTotal, 3000);
    edits.setUnitPrice(0, -10);
    // A negative price is stored as 0 and not refused, so the earlier 1500 does not remain.
    EXPECT_DOUBLE_EQ(order().products->first().price, 0);
    EXPECT_DOUBLE_EQ(order().orderTotal, 0);
}

TEST_F(OrderStocksTest, thePhoneBottomBarOpensTheGridOverTheShopsStock)
{
    data->addStock(gridStock({ .id = 1, .code = u"A1"_s }));
    // The server offers nothing, so the tile that appears must come from the stock held in the
    // hub.
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(R"({"data":[]})"));
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(
        QmlHarness::module(u"Orders/OrderFormPage.qml"_s), { { u"canCreate"_s, true } }, QSize(390, 844)))
        << qPrintable(h.errors());
    // The side panel's action row has one too, hidden on phones.
    QQuickItem *bar = h.item(u"orderBottomBar"_s);
    ASSERT_NE(bar, nullptr);
    // Looked up inside the bar, because a search of the whole page could find the hidden button of
    // the same name.
    ASSERT_TRUE(h.click(bar->findChild<QQuickItem *>(u"stocksButton"_s)));
    WAIT_FOR(h.item(u"stockTile_A1"_s));
    QQuickItem *sheetGrid = h.item(u"orderStocksGrid"_s);
    ASSERT_NE(sheetGrid, nullptr);
    // The sheet takes 65 percent of the window's height: 844 x 0.65 = 548.6, close to the 548 that
    // loadGrid passes when the grid is drawn alone.
    EXPECT_DOUBLE_EQ(sheetGrid->height(), 844 * 0.65);
    sounds.clear();
    ASSERT_TRUE(h.click(u"stockTile_A1"_s));
    ASSERT_EQ(lineCount(), 1);
    EXPECT_EQ(order().products->first().stockId, 1);
}

} // namespace
