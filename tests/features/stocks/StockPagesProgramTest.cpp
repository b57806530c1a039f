// The stock pages as the running program opens them: start-up's
// controllers, hub and store, its router and window, over the fake server,
// signed in as the shop's owner.
#include "StockSupport.h"

#include "app/StartUp.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/import/controllers/DataImport.h"
#include "models/catalogue/Product.h"
#include "models/procurement/Warehouse.h"
#include "models/staff/Administrator.h"
#include "models/stocks/Trackable.h"
#include "services/BaseService.h"
#include "support/Frames.h"
#include "support/InFlight.h"
#include "support/ProgramOptions.h"
#include "support/ShopOwner.h"
#include "support/Waits.h"
#include "utils/Router.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

// Walks the visual tree depth first and returns the first visible item of that name, or null. The
// starting item itself is not tested. Many tiles use the same inner names, so a caller that means
// one tile's part has to start from that tile.
QQuickItem *shownItem(QQuickItem *under, const QString &name)
{
    for (QQuickItem *child : under->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem *found = shownItem(child, name))
            return found;
    }
    return nullptr;
}

// Starts the whole program anew for each test. SetUp prepares the replies for the shop and its
// branches, the test adds its own and calls start, then goes to a route and works the page by the
// object names of its items. What the program asked is read back from the fake server.
class StockPagesProgramTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        // The style has to be chosen before any QML that uses the controls is loaded, so it is set
        // here, ahead of start.
        QQuickStyle::setStyle(u"Material"_s);
        ASSERT_TRUE(server.isListening());
        // The shop's user_id is the 77 that start signs in with, which makes the signed-in person
        // its owner.
        server.on("GET", u"/api/v1/shops/7"_s, FakeReply::json(R"({"id":7,"name":"Shop 7","user_id":77})"));
        server.on("GET", u"/api/warehouses"_s,
            FakeReply::json(R"({"data":[{"id":3,"shop_id":7,"code":"B3","name":"Main"},
            {"id":5,"shop_id":7,"code":"B5","name":"Annex"}],"meta":{"per_page":20,"current_page":1,"to":0}})"));
    }
    // Kept apart from SetUp so that a test can register its replies before the program makes its
    // first requests. The default size gives the narrow layout with tiles; the tests of the table
    // pass a wide one.
    void start(QSize size = { 390, 844 })
    {
        startUp = std::make_unique<StartUp>(programOptions(path(), server));
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        // Collects warnings whose file path lies in the stock module, so that a warning from
        // another module does not fail these tests. The window is the context object, which ends
        // the connection when the window goes.
        QObject::connect(
            startUp->engine(), &QQmlEngine::warnings, window, [this](const QList<QQmlError> &errors) {
                for (const QQmlError &error : errors)
                    if (error.url().path().contains(u"/Quorvel/Stocks/"_s))
                        stockWarnings.append(error.toString());
            });
        window->resize(size);
        Shop shop;
        shop.id = 7;
        shop.userId = 77;
        signInAsShopOwner(shop, true);
    }
    void TearDown() override
    {
        // The program ends before the temporary directory is cleared, because it was started on
        // that path.
        startUp.reset();
        TempDir::TearDown();
    }
    QQuickItem *find(const QString &name) const
    {
        // Starts above the content item where it has a parent, so that items placed beside the
        // page's content are found too.
        QQuickItem *root = window->contentItem()->parentItem() ? window->contentItem()->parentItem()
                                                               : window->contentItem();
        return shownItem(root, name);
    }
    // Clicks where the last frame drew the control, once the page stack is
    // still and the popup holding it (if any) is fully in: a control shown
    // this moment has no place yet, and the click would land elsewhere.
    bool click(QQuickItem *target) const
    {
        if (!target || !target->isEnabled())
            return false;
        // A window without a page stack of this name is not waited for.
        QObject *stack = window->findChild<QObject *>(QStringLiteral("pageStack"));
        if (stack && !waits::until([stack] { return !stack->property("busy").toBool(); }))
            return false;
        // The waits below run the event loop, in which the item may be destroyed. The guarded
        // pointer then turns null, which ends the wait, and the click is reported as not made.
        QPointer<QQuickItem> guarded(target);
        if (!waits::until([&] { return !guarded || popupEntered(guarded); }) || !nextFrame(window)
            || !guarded)
            return false;
        // The centre is worked out after the waits, since an item still moving with its page or
        // popup would give a point it has since left.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    // What the named tile paints, text by text.
    QStringList paintedBy(const QString &tile) const
    {
        // Looks for the face inside the tile, because every tile's face has the same name. With no
        // tile or no face yet the list is empty, so a test can poll this until the texts arrive.
        QQuickItem *shown = find(tile);
        QQuickItem *face = shown ? shownItem(shown, u"stockTileFace"_s) : nullptr;
        QStringList texts;
        if (face)
            QMetaObject::invokeMethod(face, "texts", Q_RETURN_ARG(QStringList, texts));
        return texts;
    }
    // Compares the path and leaves the query aside. The requests come in the order they arrived,
    // so first and last mean the earliest and the latest since the start.
    QList<FakeRequest> requestsTo(const QString &path) const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == path)
                out.append(r);
        return out;
    }

    // Declared ahead of the program, which talks to it until TearDown has ended the program.
    FakeServer server;
    std::unique_ptr<StartUp> startUp;
    QQuickWindow *window = nullptr;
    // What the engine said of the stock module's files.
    QStringList stockWarnings;
};

TEST_F(StockPagesProgramTest, TheStockRouteListsThePagedStocksAndTheEditorSendsATransfer)
{
    // Stock 1 has level 4, lies in branch 3 and holds the asset SN-11; stock 2 has level 9 and
    // lies in branch 5. The branch ids turn up in the tiles as the codes B3 and B5.
    server.on("GET", u"/api/shop/stocks"_s,
        FakeReply::json(pageOf(
            { stockJson(1, 4, 3, uR"([{"id":11,"code":"SN-11","stock_id":1}])"_s), stockJson(2, 9, 5) })));
    server.on("POST", u"/api/shop/stocks/update"_s, FakeReply::json(stockJson(1, 3)));
    start();
    startUp->router()->offAll(u"/businesses/7/stocks"_s);
    WAIT_FOR(find(u"stockTile_1"_s));
    ASSERT_TRUE(find(u"stockTile_2"_s));
    // An empty list is compared, not a count, so that a failure prints the warnings themselves.
    EXPECT_EQ(stockWarnings, QStringList());
    const QList<FakeRequest> asked = requestsTo(u"/api/shop/stocks"_s);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first().queryValue(u"per_page"_s), u"50"_s);
    EXPECT_EQ(asked.first().queryValue(u"order_by"_s), u"updated_at"_s);
    EXPECT_EQ(asked.first().queryValue(u"shop_id"_s), u"7"_s);
    EXPECT_TRUE(asked.first().query.hasQueryItem(u"level_status"_s));
    // Waited for and not read once, since a tile can be found before its face has its texts.
    WAIT_EQ(paintedBy(u"stockTile_2"_s),
        QStringList(
            { u"B5"_s, u"Item 2"_s, u"Level: 9"_s, u"In: 0"_s, u"Out: 0"_s, u"Assets 0"_s, u"History"_s }));

    // The search narrows at once: an asset's code finds its stock, and the
    // cell that shows it paints that stock.
    StockController::instance()->setSearchText(u"SN-11"_s);
    // Tile 2 has to go without any submit: the search text alone narrows the rows already held.
    WAIT_FOR(!find(u"stockTile_2"_s));
    ASSERT_TRUE(find(u"stockTile_1"_s));
    WAIT_EQ(paintedBy(u"stockTile_1"_s),
        QStringList(
            { u"B3"_s, u"Item 1"_s, u"Level: 4"_s, u"In: 0"_s, u"Out: 0"_s, u"Assets 1"_s, u"History"_s }));
    // Submitting the search asks the server again, with the words.
    const qsizetype pages = requestsTo(u"/api/shop/stocks"_s).size();
    QQuickItem *search = find(u"stocksSearch"_s);
    ASSERT_NE(search, nullptr);
    // Calls the field's signal directly, as pressing Enter would. The words are in the search
    // already, through the controller.
    QMetaObject::invokeMethod(search, "accepted");
    WAIT_FOR(requestsTo(u"/api/shop/stocks"_s).size() > pages);
    EXPECT_EQ(requestsTo(u"/api/shop/stocks"_s).last().queryValue(u"term"_s), u"SN-11"_s);

    // From here on each control is waited for before it is clicked, because the step before it is
    // what brings it up: the editor, the branch field, the list of branches, then the asset.
    ASSERT_TRUE(click(find(u"stockTile_1"_s)));
    WAIT_FOR(find(u"stockFormTransfer"_s));
    ASSERT_TRUE(click(find(u"stockFormTransfer"_s)));
    WAIT_FOR(find(u"stockFormBranch"_s));
    ASSERT_TRUE(click(find(u"stockFormBranch"_s)));
    WAIT_FOR(find(u"stockFormBranch_B5"_s));
    ASSERT_TRUE(click(find(u"stockFormBranch_B5"_s)));
    WAIT_FOR(find(u"stockFormAsset_SN-11"_s));
    ASSERT_TRUE(click(find(u"stockFormAsset_SN-11"_s)));
    QQuickItem *quantity = find(u"stockFormQuantity"_s);
    ASSERT_NE(quantity, nullptr);
    quantity->setProperty("text", u"1"_s);
    // Setting the text from code does not raise textEdited, which a text field sends for a
    // person's typing only. It is raised by hand so that the form takes the 1.
    QMetaObject::invokeMethod(quantity, "textEdited");
    ASSERT_TRUE(click(find(u"stockFormSave"_s)));
    WAIT_FOR(!requestsTo(u"/api/shop/stocks/update"_s).isEmpty());
    const Json body = Json::parse(requestsTo(u"/api/shop/stocks/update"_s).first().body);
    // Branch B5 was picked by its code and is sent by its id, 5. One asset is ticked for a
    // quantity of 1, so the form's own checks let the save through.
    EXPECT_EQ(body.value(u"transfer").toText(), u"5"_s);
    EXPECT_EQ(body.value(u"trackables").toText(), u"[11]"_s);
    EXPECT_EQ(body.value(u"amount").toText(), u"1"_s);
}

// The in and out cards show the shop's counts, which the server gives only
// when asked for them: the page asks the shop again with them.
TEST_F(StockPagesProgramTest, TheInAndOutCardsShowTheCountsThePageAsksTheShopFor)
{
    // Answers according to the query. Without count_in_out=1 the reply has no counts, so 42 and 17
    // can reach the cards only if the page asked for them.
    server.handle("GET", u"/api/v1/shops/7"_s, [](const FakeRequest &r) {
        return FakeReply::json(r.queryValue(u"count_in_out"_s) == u"1"_s
                ? R"({"id":7,"name":"Shop 7","user_id":77,"stock_in":42,"stock_out":17})"
                : R"({"id":7,"name":"Shop 7","user_id":77})");
    });
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(pageOf({ stockJson(1, 4) })));
    start();
    startUp->router()->offAll(u"/businesses/7/stocks"_s);
    // Gives an empty text while the card is not there, so that the waits below can go on polling.
    const auto shown = [this](const QString &name) {
        QQuickItem *value = find(name);
        return value ? value->property("text").toString() : QString();
    };
    WAIT_EQ(shown(u"stockCardInValue"_s), u"42"_s);
    WAIT_EQ(shown(u"stockCardOutValue"_s), u"17"_s);
    const QList<FakeRequest> asked = requestsTo(u"/api/v1/shops/7"_s);
    ASSERT_FALSE(asked.isEmpty());
    // The last request for the shop is the one read, as start-up and sign-in may ask for the same
    // shop without the counts.
    EXPECT_EQ(asked.last().queryValue(u"today"_s), u"1"_s);
    EXPECT_EQ(asked.last().queryValue(u"statistics"_s), u"true"_s);
}

TEST_F(StockPagesProgramTest, ATilesTextButtonsOpenItsAssetsAndItsMovements)
{
    server.on("GET", u"/api/shop/stocks"_s,
        FakeReply::json(pageOf({ stockJson(1, 4, 3, uR"([{"id":11,"code":"SN-11","stock_id":1}])"_s) })));
    server.on("GET", u"/api/shop/histories"_s,
        FakeReply::json(R"({"data":[],"meta":{"per_page":20,"current_page":1,"to":0,"total":0}})"));
    start();
    startUp->router()->offAll(u"/businesses/7/stocks"_s);
    WAIT_FOR(find(u"stockTile_1"_s));

    // There is a single tile on this page, so the bare name of its button is enough.
    ASSERT_TRUE(click(find(u"stockTileAssets"_s)));
    WAIT_FOR(find(u"trackablesBack"_s));
    EXPECT_FALSE(find(u"stockFormSave"_s)) << "the assets, not the editor";
    ASSERT_TRUE(click(find(u"trackablesBack"_s)));
    // The assets have to be off the screen before the next click, which is meant for the tile
    // beneath them.
    WAIT_FOR(!find(u"trackablesBack"_s));

    ASSERT_TRUE(click(find(u"stockTileHistory"_s)));
    WAIT_FOR(find(u"historiesPage"_s));
    // The movements are narrowed through the controller's filter, which the button must have set
    // to the stock of its tile.
    EXPECT_EQ(StockController::instance()->filterStock().id, 1);
    EXPECT_FALSE(find(u"stockFormSave"_s));
}

TEST_F(StockPagesProgramTest, ATilesSupplyLinesOpenTheirSheetAndThePicturesOpenTheStockedItem)
{
    // Two lines of stock 1, one expired with 2 left, one far off with 3.
    QByteArray withLines = stockJson(1, 4);
    // Puts the lines in front of the trackables key and writes that key again after them, so the
    // text stays valid JSON.
    withLines.replace("\"trackables\"", R"("batch_items":[
        {"id":61,"total_amount":0,"quantity":4,"quantity_left":2,"type":"product","type_id":1,
         "expiration_date":"2020-01-01T00:00:00","batchable":{"id":1,"title":"Item 1","price":100}},
        {"id":62,"total_amount":0,"quantity":3,"quantity_left":3,"type":"product","type_id":1,
         "expiration_date":"2999-01-01T00:00:00","batchable":{"id":1,"title":"Item 1","price":100}}],"trackables")");
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(pageOf({ withLines, stockJson(2, 9) })));
    server.on("GET", u"/api/shop/histories"_s, FakeReply::json(R"({"data":[{"id":1,"type":"IN","quantity":2,
        "stock":{"id":2,"stockable_type":"product","stockable_id":2,"stockable":{"id":2,"title":"Item 2","price":100}}}],
        "meta":{"per_page":20,"current_page":1,"to":0,"total":1}})"));
    start();
    // Shown before the route is opened, so the tiles and the sheets are laid out in a visible
    // window.
    window->show();
    startUp->router()->offAll(u"/businesses/7/stocks"_s);
    WAIT_FOR(find(u"stockTile_1"_s) && find(u"stockTile_2"_s));

    // What is left of the lines in all, between the figures and the assets;
    // a stock without lines has no such row and is lower.
    WAIT_EQ(paintedBy(u"stockTile_1"_s),
        QStringList({ u"B3"_s, u"Item 1"_s, u"Level: 4"_s, u"In: 0"_s, u"Out: 0"_s, u"Exp: 5"_s,
            u"Assets 0"_s, u"History"_s }));
    EXPECT_GT(find(u"stockTile_1"_s)->height(), find(u"stockTile_2"_s)->height());
    EXPECT_FALSE(shownItem(find(u"stockTile_2"_s), u"stockTileLines"_s));

    // The row opens the lines, not the editor; the expired one in its colour.
    ASSERT_TRUE(click(shownItem(find(u"stockTile_1"_s), u"stockTileLines"_s)));
    // Waits for the second line, so that both can be read at once below.
    WAIT_FOR(find(u"stockLineLeft_1"_s));
    EXPECT_EQ(find(u"stockLineLeft_0"_s)->property("text").toString(), u"2"_s);
    EXPECT_EQ(find(u"stockLineLeft_1"_s)->property("text").toString(), u"3"_s);
    EXPECT_FALSE(find(u"stockFormSave"_s));
    // A press above the sheet closes it.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(window->width() / 2, 10));
    WAIT_FOR(!find(u"stockLineLeft_0"_s));

    // The tile's picture makes its product the one shown, and so does a
    // movement's.
    ProductController *products = ProductController::instance();
    ASSERT_NE(products, nullptr);
    ASSERT_TRUE(click(shownItem(find(u"stockTile_1"_s), u"stockTilePicture"_s)));
    WAIT_EQ(products->product().id, 1);
    // Looked up among the window's objects, since a popup is not an item of the visual tree. The
    // pointer is guarded because the popup may be destroyed once it is closed.
    QPointer<QObject> quickView = window->findChild<QObject *>(u"productQuickView"_s);
    ASSERT_TRUE(quickView);
    WAIT_FOR(quickView->property("opened").toBool());
    QMetaObject::invokeMethod(quickView, "close");
    // Gone or merely hidden, either will do. The view must not lie over the next page, whose
    // picture is clicked next.
    WAIT_FOR(!quickView || !quickView->property("visible").toBool());
    startUp->router()->offAll(u"/businesses/7/histories"_s);
    WAIT_FOR(find(u"historyTile_1"_s));
    ASSERT_TRUE(click(shownItem(find(u"historyTile_1"_s), u"historyTilePicture"_s)));
    // The movement's stock holds product 2 while the tile's held product 1, so the change from 1
    // to 2 can come only from this second click.
    WAIT_EQ(products->product().id, 2);
    EXPECT_EQ(stockWarnings, QStringList());
}

TEST_F(StockPagesProgramTest, WithoutACameraTheScannerTakesATypedCodeIntoTheSearch)
{
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(pageOf({ stockJson(1, 4) })));
    start();
    startUp->router()->offAll(u"/businesses/7/stocks"_s);
    WAIT_FOR(find(u"stockTile_1"_s));
    // Taken once the page has its stocks. The cancelled scan must leave this number as it is, and
    // the typed code must raise it.
    const qsizetype before = requestsTo(u"/api/shop/stocks"_s).size();
    QObject *scanner = window->findChild<QObject *>(u"stocksScanner"_s);
    ASSERT_NE(scanner, nullptr);
    // The signal is named as text because the scanner is known here as a plain QObject, with no
    // C++ type whose signal could be pointed to.
    QSignalSpy told(scanner, SIGNAL(finished(QString)));

    // Cancelled: "-1", which neither searches nor asks the server.
    ASSERT_TRUE(click(find(u"stocksScan"_s)));
    WAIT_FOR(find(u"scanCancel"_s));
    ASSERT_TRUE(click(find(u"scanCancel"_s)));
    // Each scan ends in one finished signal, also when it is cancelled, so the spy counts 1 here
    // and 2 after the typed code.
    WAIT_EQ(told.size(), 1);
    EXPECT_EQ(told.first().first().toString(), u"-1"_s);
    // The scanner must have left the screen before its button is clicked a second time.
    WAIT_FOR(!find(u"scanCancel"_s));
    EXPECT_EQ(StockController::instance()->searchText(), QString());
    EXPECT_EQ(requestsTo(u"/api/shop/stocks"_s).size(), before);

    ASSERT_TRUE(click(find(u"stocksScan"_s)));
    // No camera here: typed entry and a picture, no camera view.
    WAIT_FOR(find(u"scanTypedField"_s));
    EXPECT_TRUE(find(u"scanPicture"_s));
    EXPECT_FALSE(find(u"scanLine"_s));
    QQuickItem *field = find(u"scanTypedField"_s);
    field->setProperty("text", u"NOPE-9"_s);
    // Raises the field's signal as Enter would, since the text was set from code.
    QMetaObject::invokeMethod(field, "accepted");
    // Nothing held matches: the search is asked of the server.
    WAIT_EQ(told.size(), 2);
    WAIT_EQ(StockController::instance()->searchText(), u"NOPE-9"_s);
    WAIT_FOR(requestsTo(u"/api/shop/stocks"_s).size() > before);
    EXPECT_EQ(requestsTo(u"/api/shop/stocks"_s).last().queryValue(u"term"_s), u"NOPE-9"_s);
}

TEST_F(StockPagesProgramTest, TheMovementRouteTakesItsTypeShowsTheTotalAndExportAndKeepsTheOtherFilters)
{
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(pageOf({})));
    server.on("GET", u"/api/shop/histories"_s, FakeReply::json(R"({"data":[{"id":1,"type":"OUT","quantity":2,
        "stock":{"id":1,"code":"C1"}}],"meta":{"per_page":20,"current_page":1,"to":0,"total":1}})"));
    start();
    // The route names its parameters type and shopId. The request checked below carries them as
    // type and shop_id.
    startUp->router()->offAll(u"/businesses/7/histories?type=OUT&shopId=7"_s);
    WAIT_FOR(find(u"historyTile_1"_s));
    const QList<FakeRequest> asked = requestsTo(u"/api/shop/histories"_s);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.last().queryValue(u"type"_s), u"OUT"_s);
    EXPECT_EQ(asked.last().queryValue(u"shop_id"_s), u"7"_s);
    WAIT_FOR(find(u"historyChip_type_0"_s));
    WAIT_FOR(find(u"historiesExport"_s));
    // Lets a frame be drawn before the warnings are read, so that those raised while drawing are
    // among them.
    ASSERT_TRUE(nextFrame(window));
    EXPECT_EQ(stockWarnings, QStringList());

    // A filter chosen here is still on at the next visit; the type is the
    // route's own.
    StockController::instance()->setProperty("transfer", 1);
    startUp->router()->offAll(u"/businesses/7/stocks"_s);
    // The first page has to be gone, so that the request waited for below comes from a new visit
    // and the old chips cannot be found.
    WAIT_FOR(!find(u"historiesPage"_s));
    const qsizetype before = requestsTo(u"/api/shop/histories"_s).size();
    startUp->router()->offAll(u"/businesses/7/histories?shopId=7"_s);
    WAIT_FOR(requestsTo(u"/api/shop/histories"_s).size() > before);
    const FakeRequest again = requestsTo(u"/api/shop/histories"_s).last();
    EXPECT_EQ(again.queryValue(u"transfer"_s), u"1"_s);
    // This route has no type, and the OUT of the first visit must not remain. A filter set by the
    // route ends with it, one chosen by the person does not.
    EXPECT_EQ(again.queryValue(u"type"_s), QString());
    WAIT_FOR(find(u"historyChip_transfer_0"_s));
    EXPECT_FALSE(find(u"historyChip_type_0"_s));
}

TEST_F(StockPagesProgramTest, TheMovementsOfOneStockShowItsFiguresAtTheFoot)
{
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(pageOf({})));
    // The foot asks for the one stock the route names. The list of stocks above is left empty, so
    // the figures cannot come from there.
    server.on("GET", u"/api/shop/stocks/4"_s, FakeReply::json(stockJson(4, 6)));
    server.on("GET", u"/api/shop/histories"_s,
        FakeReply::json(R"({"data":[],"meta":{"per_page":20,"current_page":1,"to":0,"total":0}})"));
    start();
    startUp->router()->offAll(u"/businesses/7/histories?stock_id=4&shopId=7"_s);
    WAIT_FOR(find(u"stockBottomTile"_s));
    EXPECT_EQ(requestsTo(u"/api/shop/histories"_s).last().queryValue(u"stock_id"_s), u"4"_s);
    // The stock arrives after the tile is made: its level, value and sales
    // are painted, with no "History" button.
    WAIT_FOR(paintedBy(u"stockBottomTile"_s).value(2) == u"Level: 6"_s);
    const QStringList painted = paintedBy(u"stockBottomTile"_s);
    // A list tile without supply lines paints seven texts. This one leaves out "History" and adds
    // the value and the sales: 7 - 1 + 2 = 8.
    ASSERT_EQ(painted.size(), 8) << painted.join(u" | "_s).toStdString();
    EXPECT_EQ(painted.first(), u"B3"_s);
    // Only the label is compared, which leaves the way the amount is written out of this test.
    EXPECT_TRUE(painted.at(5).startsWith(u"Value: "_s));
    EXPECT_TRUE(painted.at(6).startsWith(u"Sales: "_s));
    EXPECT_EQ(painted.at(7), u"Assets 0"_s);
    // The foot is as high as the tile it holds.
    const QQuickItem *tile = find(u"stockBottomTile"_s);
    EXPECT_GT(tile->height(), 100);
    // The panel has to be at least as high as its tile, or part of the figures would be cut off at
    // the foot.
    EXPECT_GE(find(u"historiesStockPanel"_s)->height(), tile->height());
    ASSERT_TRUE(nextFrame(window));
    EXPECT_EQ(stockWarnings, QStringList());
}

TEST_F(StockPagesProgramTest, ASellablesStockCountOpensItsStocksAndASavedStockSetsTheCount)
{
    // 31 is used both as the id of the stock and as the id of the sellable the widget is made for.
    // The level is 3 before the save and 1200 in the reply to it.
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(pageOf({ stockJson(31, 3) })));
    server.on("POST", u"/api/shop/stocks/update"_s, FakeReply::json(stockJson(31, 1200)));
    start();
    startUp->router()->offAll(u"/businesses/7/histories"_s);
    WAIT_FOR(find(u"historiesList"_s));
    // The count a product tile shows, made as the catalogue makes it.
    QQmlComponent component(startUp->engine(), QUrl(u"qrc:/Quorvel/Tiles/StockWidget.qml"_s));
    // Made with its properties in place from the start, so no binding runs without the ids. The
    // pointer owns the widget and destroys it at the end of the test, before TearDown ends the
    // engine.
    std::unique_ptr<QObject> made(component.createWithInitialProperties({ { u"canEdit"_s, true },
        { u"level"_s, 3 }, { u"stockableId"_s, 31 }, { u"shopId"_s, 7 }, { u"buttonType"_s, u"text"_s } }));
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    auto *widget = qobject_cast<QQuickItem *>(made.get());
    // An item made from code is not drawn until it has a visual parent. The high z puts it above
    // the page, so that the click reaches it.
    widget->setParentItem(window->contentItem());
    widget->setZ(100);
    WAIT_FOR(find(u"stockWidgetText"_s));
    ASSERT_TRUE(widget->property("mayEdit").toBool());
    ASSERT_TRUE(click(find(u"stockWidgetText"_s)));
    // The count shows, as wide as its text.
    EXPECT_GT(find(u"stockWidgetText"_s)->width(), 0);
    WAIT_FOR(find(u"stockListTile_31"_s));
    // Among the page's own requests, the sheet's.
    FakeRequest asked;
    // Other parts of the page ask the same path. Only the request with a type_id is the sheet's,
    // and the latest of those is kept.
    for (const FakeRequest &r : requestsTo(u"/api/shop/stocks"_s))
        if (r.query.hasQueryItem(u"type_id"_s))
            asked = r;
    EXPECT_EQ(asked.queryValue(u"type"_s), u"product"_s);
    EXPECT_EQ(asked.queryValue(u"type_id"_s), u"31"_s);
    EXPECT_EQ(asked.queryValue(u"shop_id"_s), u"7"_s);
    EXPECT_EQ(asked.queryValue(u"per_page"_s), u"50"_s);

    // The row's editor saves the stock: the count follows it.
    ASSERT_TRUE(click(find(u"stockListTile_31"_s)));
    WAIT_FOR(find(u"stockFormSave"_s));
    ASSERT_TRUE(click(find(u"stockFormSave"_s)));
    WAIT_FOR(!requestsTo(u"/api/shop/stocks/update"_s).isEmpty());
    // The widget was made with 3 and nothing sets it again from here, so 1200 must have come to it
    // from the saved stock.
    WAIT_EQ(widget->property("count").toInt(), 1200);
    ASSERT_TRUE(nextFrame(window));
    // The longer count reads whole.
    EXPECT_EQ(find(u"stockWidgetText"_s)->property("text").toString(), u"1200 in stock"_s);
    // The text was laid out for "3" and has to grow for "1200 in stock". Without new room it would
    // be cut short.
    EXPECT_FALSE(find(u"stockWidgetText"_s)->property("truncated").toBool());
    EXPECT_EQ(stockWarnings, QStringList());
}

TEST_F(StockPagesProgramTest, TheAssetsRouteListsTheShopsAssets)
{
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(pageOf({})));
    server.on(
        "GET", u"/api/shop/trackables"_s, FakeReply::json(R"({"data":[{"id":4,"code":"SN-4","stock_id":1,
        "warehouse_id":3}],"meta":{"per_page":20,"current_page":1,"to":0,"total":1}})"));
    start();
    startUp->router()->offAll(u"/businesses/7/assets?shopId=7"_s);
    WAIT_FOR(find(u"trackableTile_SN-4"_s));
    // The first request already has to name the shop from the route, not merely a later one.
    EXPECT_EQ(requestsTo(u"/api/shop/trackables"_s).first().queryValue(u"shop_id"_s), u"7"_s);
    WAIT_FOR(find(u"trackablesPageExport"_s));
    ASSERT_TRUE(nextFrame(window));
    EXPECT_EQ(stockWarnings, QStringList());

    // The gear sets up the printer of the asset labels.
    ASSERT_TRUE(click(find(u"trackablesPagePrinterSettings"_s)));
    WAIT_EQ(startUp->router()->location(), u"/printer_settings/trackable"_s);
    WAIT_FOR(find(u"printConfiguration"_s));
}

TEST_F(StockPagesProgramTest, TheImportSendsAStockKeptOnThisMachine)
{
    server.on("POST", u"/api/shop/stocks/update"_s, FakeReply::json(stockJson(1, 6)));
    start();
    Stock kept = stockOf(1, 6);
    // Marks the stock as not yet sent, which is what the import looks for.
    kept.unsaved = 1;
    // Written straight to the store and not through a controller, so the stock is there as if left
    // by an earlier run.
    kept.toObjectBox(*startUp->objectBox()->store);
    DataImport *importer = startUp->registry().find<DataImport>();
    ASSERT_NE(importer, nullptr);
    importer->open(7);
    WAIT_FOR(!requestsTo(u"/api/shop/stocks/update"_s).isEmpty());
    // The stock's whole form, as it was kept.
    const Json body = Json::parse(requestsTo(u"/api/shop/stocks/update"_s).first().body);
    EXPECT_EQ(body.value(u"id").toWhole(), 1);
    EXPECT_EQ(body.value(u"level").toWhole(), 6);
    EXPECT_EQ(body.value(u"unsaved").toWhole(), 1);
    // Waited for apart from the request, because the step counts a stock as sent after the
    // server's answer has come back.
    WAIT_FOR(importer->steps().at(DataImport::Stocks).sent == 1);
}

// A staff member's own branch, found with their staff record, narrows the
// stock page: the branch button shows the filter and the stocks are asked of
// that branch only.
TEST_F(StockPagesProgramTest, TheMembersOwnBranchNarrowsTheStockPage)
{
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(pageOf({ stockJson(2, 9, 5) })));
    start();
    // The owner's staff record of the sign-in, as the store keeps it, with
    // a branch.
    Administrator member;
    member.id = 12;
    member.shopId = 7;
    member.userId = 77;
    member.warehouseId = 5;
    member.username = u"amina"_s;
    member.permissions = { u"view-Stock"_s };
    member.toObjectBox(*startUp->objectBox()->store);
    Warehouse annex;
    annex.id = 5;
    annex.shopId = 7;
    annex.code = u"B5"_s;
    annex.name = u"Annex"_s;
    annex.toObjectBox(*startUp->objectBox()->store);
    DataController *hub = startUp->registry().find<DataController>();
    // The branches are loaded before the staff record that names one of them, and both are waited
    // for before the route is opened.
    QCoro::waitFor(hub->loadWarehouses(7));
    QCoro::waitFor(startUp->registry().find<ShopController>()->loadAdmin(7));

    startUp->router()->offAll(u"/businesses/7/stocks"_s);
    WAIT_FOR(find(u"stockTile_2"_s));
    QQuickItem *button = find(u"stocksBranch"_s);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->property("filtered").toBool());
    const QList<FakeRequest> asked = requestsTo(u"/api/shop/stocks"_s);
    ASSERT_FALSE(asked.isEmpty());
    // Fully decoded, so that the brackets compare as plain text even where the address has them
    // encoded.
    EXPECT_EQ(asked.last().query.queryItemValue(u"warehouses"_s, QUrl::FullyDecoded), u"[5]"_s);
}

} // namespace

// The filter sheet's stock rows change as the stocks arrive, the sheet
// closed; the window widened after that still shows the page.
TEST_F(StockPagesProgramTest, AtDesktopWidthTheTableKeepsItsFirstColumnsInPlaceAndOpensTheEditor)
{
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(pageOf({ stockJson(1, 4), stockJson(2, 9) })));
    // Wide enough for the table, whose rows and headers have other names than the tiles of the
    // narrow layout.
    start(QSize(1440, 900));
    window->show();
    startUp->router()->offAll(u"/businesses/7/stocks"_s);
    WAIT_FOR(find(u"stockRow_1"_s) && find(u"stockRowEdit_1"_s));
    EXPECT_TRUE(find(u"shopStockCards"_s));
    ASSERT_TRUE(nextFrame(window));

    // Scrolled sideways, the edit button and the name stay where they were.
    QQuickItem *flick = find(u"stocksTableFlick"_s);
    ASSERT_NE(flick, nullptr);
    // Measured in the window. A position inside the scrolled content would stay the same whether
    // or not the column moved on the screen.
    const auto sceneX = [this](const QString &name) { return find(name)->mapToScene({}).x(); };
    const qreal select = sceneX(u"stockRowSelect_1"_s);
    const qreal edit = sceneX(u"stockRowEdit_1"_s);
    const qreal nameHeader = sceneX(u"stocksHeader_name"_s);
    const qreal skuHeader = sceneX(u"stocksHeader_code"_s);
    EXPECT_LT(select, edit);
    // Set directly in place of a drag, which gives an exact distance: the SKU header must move
    // left by the same 300, the fixed columns by nothing.
    flick->setProperty("contentX", 300);
    ASSERT_TRUE(nextFrame(window));
    EXPECT_DOUBLE_EQ(sceneX(u"stockRowSelect_1"_s), select);
    EXPECT_DOUBLE_EQ(sceneX(u"stockRowEdit_1"_s), edit);
    EXPECT_DOUBLE_EQ(sceneX(u"stocksHeader_name"_s), nameHeader);
    EXPECT_DOUBLE_EQ(sceneX(u"stocksHeader_code"_s), skuHeader - 300);
    // Scrolled back, so that the clicks below meet the table as it was at first.
    flick->setProperty("contentX", 0);

    // A stock without a photo shows the image icon in its Name cell.
    QQuickItem *photo = find(u"stockRowPhoto_1"_s);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), 30);
    EXPECT_TRUE(shownItem(photo, u"imageError"_s));

    // The check boxes: one row, then all from the header, then none; a new
    // page starts with none ticked.
    const auto ticked = [this](const QString &name) { return find(name)->property("checked").toBool(); };
    ASSERT_TRUE(click(find(u"stockRowSelect_1"_s)));
    WAIT_FOR(ticked(u"stockRowSelect_1"_s));
    EXPECT_FALSE(ticked(u"stockRowSelect_2"_s));
    // One row of two is ticked, so the header's box stays off. It is on only while all the rows
    // are.
    EXPECT_FALSE(ticked(u"stocksTableSelectAll"_s));
    ASSERT_TRUE(click(find(u"stocksTableSelectAll"_s)));
    WAIT_FOR(ticked(u"stockRowSelect_2"_s));
    EXPECT_TRUE(ticked(u"stockRowSelect_1"_s));
    EXPECT_TRUE(ticked(u"stocksTableSelectAll"_s));
    // With every row ticked, the same header box now clears them all.
    ASSERT_TRUE(click(find(u"stocksTableSelectAll"_s)));
    WAIT_FOR(!ticked(u"stockRowSelect_1"_s) && !ticked(u"stockRowSelect_2"_s));
    // Ticks one row again, so that the new page has a tick to lose.
    ASSERT_TRUE(click(find(u"stockRowSelect_2"_s)));
    WAIT_FOR(ticked(u"stockRowSelect_2"_s));
    const qsizetype pages = requestsTo(u"/api/shop/stocks"_s).size();
    ASSERT_TRUE(click(find(u"stocksDesktopSearchButton"_s)));
    // The row is looked for before its tick is read, as it may be missing while the new page comes
    // in. The order of the two conditions keeps the tick from being read on a null item.
    WAIT_FOR(requestsTo(u"/api/shop/stocks"_s).size() > pages && find(u"stockRowSelect_2"_s)
        && !ticked(u"stockRowSelect_2"_s));

    ASSERT_TRUE(click(find(u"stockRowEdit_1"_s)));
    WAIT_FOR(find(u"stockFormSave"_s));
    EXPECT_EQ(stockWarnings, QStringList());
}

// The table's foot counts the rows it shows: a search that finds nothing
// shows no row and a count of none, whatever page the service names.
TEST_F(StockPagesProgramTest, AtDesktopWidthTheTablesTotalCountsTheRowsItShows)
{
    // The reply depends on the search term: two stocks without one, none with any. The empty page
    // still calls itself page 1 of 20 to a page.
    server.handle("GET", u"/api/shop/stocks"_s, [](const FakeRequest &r) {
        return FakeReply::json(r.queryValue(u"term"_s).isEmpty()
                ? pageOf(
                    { stockJson(1, 4), stockJson(2, 9) }, R"({"current_page":1,"per_page":20,"total":2})")
                : pageOf({}, R"({"current_page":1,"per_page":20,"total":0})"));
    });
    start(QSize(1440, 900));
    window->show();
    startUp->router()->offAll(u"/businesses/7/stocks"_s);
    WAIT_FOR(find(u"stockRow_2"_s));
    const auto total
        = [this] { return find(u"stocksTableTotal"_s)->property("text").toString().toStdString(); };
    WAIT_EQ(total(), "Total: 2/2");

    QQuickItem *search = find(u"stocksDesktopSearch"_s);
    // The click gives the field the focus, without which the keys below would go elsewhere.
    ASSERT_TRUE(click(search));
    // Typed key by key with no Enter after it, so typing alone has to bring the search about.
    for (const QChar c : u"Rice"_s)
        QTest::keyClick(window, c.toLatin1());
    WAIT_FOR(!find(u"stockRow_1"_s) && !find(u"stockRow_2"_s));
    // Both numbers fall from 2 to 0: the rows shown and the total the service gives.
    WAIT_EQ(total(), "Total: 0/0");
}

TEST_F(StockPagesProgramTest, TheMovementsPageTakesAWiderWindowAfterItsStocksArrived)
{
    server.on("GET", u"/api/shop/stocks"_s,
        FakeReply::json(pageOf({ stockJson(1, 4), stockJson(2, 9), stockJson(3, 1) })));
    server.on("GET", u"/api/shop/histories"_s, FakeReply::json(R"({"data":[{"id":1,"type":"OUT","quantity":2,
        "stock":{"id":1,"code":"C1"}}],"meta":{"per_page":20,"current_page":1,"to":0,"total":1}})"));
    start();
    window->show();
    // Three widths from narrow to wide. The route is opened anew at each, and the next resize then
    // meets a page whose stocks are in.
    for (const QSize size : { QSize(390, 844), QSize(820, 1180), QSize(1440, 900) }) {
        window->resize(size);
        ASSERT_TRUE(nextFrame(window));
        startUp->router()->offAll(u"/businesses/7/histories"_s);
        // The list of requests is not empty from the first round on, so in the later rounds it is
        // the check for running requests that holds the test until the stocks have arrived.
        WAIT_FOR(find(u"historyTile_1"_s) && !requestsTo(u"/api/shop/stocks"_s).isEmpty()
            && nothingInFlight(*BaseService::environment().network));
        ASSERT_TRUE(nextFrame(window));
    }
    EXPECT_EQ(stockWarnings, QStringList());
}

// The owner of shops 7 and 8 switches shop from the stock list's and the
// asset list's bar: the sheet offers the two shops, not her own account, and
// the list then is shop 8's alone on the page, in what the service is asked
// and in what the hub holds, without the branch she had chosen in shop 7.
TEST_F(StockPagesProgramTest, TheStockListsSwitcherShowsTheNextShopsRowsOnly)
{
    // A request without a shop reads as 0 and is answered with shop 7's rows, so a page that lost
    // the shop on the way would show the wrong row.
    const auto ofShop = [](const FakeRequest &r) { return r.queryValue(u"shop_id"_s).toLongLong(); };
    server.handle("GET", u"/api/shop/stocks"_s, [&](const FakeRequest &r) {
        QByteArray eight = stockJson(21, 6, 9);
        // The helper writes shop 7 into its stock, so the text is changed to 8. Stock 21 also lies
        // in branch 9, which shop 7 does not have here.
        eight.replace("\"shop_id\":7", "\"shop_id\":8");
        return FakeReply::json(pageOf({ ofShop(r) == 8 ? eight : stockJson(1, 4) }));
    });
    server.handle("GET", u"/api/shop/trackables"_s, [&](const FakeRequest &r) {
        return FakeReply::json(ofShop(r) == 8
                ? R"({"data":[{"id":5,"code":"SN-8","stock_id":21,"shop_id":8,"warehouse_id":9}],"meta":{"per_page":20,"current_page":1,"to":0,"total":1}})"
                : R"({"data":[{"id":4,"code":"SN-7","stock_id":1,"shop_id":7,"warehouse_id":3}],"meta":{"per_page":20,"current_page":1,"to":0,"total":1}})");
    });
    start();
    window->show();
    Shop seven;
    seven.id = 7;
    seven.userId = 77;
    seven.title = u"Shop 7"_s;
    // The copy keeps userId 77, so both shops belong to the signed-in owner.
    Shop eight = seven;
    eight.id = 8;
    eight.title = u"Shop 8"_s;
    AuthController *auth = AuthController::instance();
    auth->setShops({ seven, eight });
    // The sheet's accounts are made from the shops just set, so this has to be done before the
    // switcher is opened.
    QCoro::waitFor(auth->createAccounts());

    // The two lists differ in their switcher, path and row names only, so the same steps run for
    // both.
    const struct
    {
        const char *list;
        const char *switcher;
        const char *path;
        const char *rowOfSeven;
        const char *rowOfEight;
    } pages[] = {
        { "stocks", "stocksSwitchAccount", "/api/shop/stocks", "stockTile_1", "stockTile_21" },
        { "assets", "trackablesPageSwitchAccount", "/api/shop/trackables", "trackableTile_SN-7",
            "trackableTile_SN-8" },
    };
    for (const auto &p : pages) {
        SCOPED_TRACE(p.list);
        // Back to shop 7 at the start of each round, since the round before ended in shop 8.
        // Account and current shop are set together, and the listeners are told afterwards.
        auth->setAccount(AuthController::shopAccount(seven));
        ShopController::instance()->setCurrentShop(seven);
        ShopController::instance()->notifyListeners();
        startUp->router()->offAll(u"/businesses/7/%1"_s.arg(QLatin1String(p.list)));
        WAIT_FOR(find(QLatin1String(p.rowOfSeven)));
        // Branch 3 of shop 7 chosen, once the branches are in.
        WAIT_FOR(std::any_of(DataController::instance()->warehouses().cbegin(),
            DataController::instance()->warehouses().cend(),
            [](const Warehouse &w) { return w.id.value_or(0) == 3; }));
        StockController::instance()->toggleBranch(3);
        // Exactly one branch also shows that the round began with none. Had branch 3 been left
        // over, the toggle would have taken it off.
        ASSERT_EQ(StockController::instance()->chosenBranchIds(), QList<qint64>({ 3 }));

        QQuickItem *bar = find(QLatin1String(p.switcher));
        ASSERT_NE(bar, nullptr);
        // The button's name is shared between the bars, so it is looked for inside this page's
        // own.
        ASSERT_TRUE(click(shownItem(bar, u"switchAccountButton"_s)));
        WAIT_FOR(find(u"accountRow_shop_8"_s));
        EXPECT_TRUE(find(u"accountRow_shop_7"_s));
        EXPECT_FALSE(find(u"accountRow_user_77"_s)) << "the shops' accounts only";
        // Marks the place in the log before the switch. What comes after it is looked at below,
        // and shop 7's earlier requests are left out.
        const qsizetype asked = server.requests().size();
        ASSERT_TRUE(click(find(u"accountRow_shop_8"_s)));

        WAIT_EQ(startUp->router()->location(), u"/businesses/8/%1"_s.arg(QLatin1String(p.list)));
        WAIT_FOR(find(QLatin1String(p.rowOfEight)));
        EXPECT_FALSE(find(QLatin1String(p.rowOfSeven)));
        EXPECT_EQ(ShopController::instance()->currentShop().id, 8);
        EXPECT_EQ(auth->account().typeId, 8);
        // Asked of shop 8 only, with no branch of shop 7.
        bool askedEight = false;
        for (const FakeRequest &r : server.requests().mid(asked))
            if (r.path == QLatin1String(p.path)) {
                EXPECT_EQ(ofShop(r), 8);
                // Looking for the digit 3 is enough, as the one branch chosen in shop 7 was 3.
                EXPECT_FALSE(r.queryValue(u"warehouses"_s).contains(u'3'))
                    << r.query.toString().toStdString();
                askedEight = true;
            }
        // Without this the loop could pass having met no request for the list at all.
        EXPECT_TRUE(askedEight);
        EXPECT_TRUE(StockController::instance()->chosenBranchIds().isEmpty());
        // The hub is checked as well as the page, because a row of shop 7 left there could come
        // back on another page even though this one does not show it.
        for (const Stock &s : DataController::instance()->stockList().records())
            EXPECT_NE(s.shopId.value_or(0), 7) << "a stock of shop 7 in the hub";
        // Assets are told apart by their stock: shop 7's belongs to stock 1, shop 8's to stock 21.
        for (const Trackable &t : DataController::instance()->trackableList().records())
            EXPECT_NE(t.stockId.value_or(0), 1) << "an asset of shop 7 in the hub";
    }
    EXPECT_EQ(stockWarnings, QStringList());
}
