/*
 * Runs the stock controller against a fake server and checks both ends of a call: the query or
 * body that was sent, and what is then held in the hub's lists and the object store. A test
 * registers a reply for a route, runs a controller coroutine to its end with QCoro::waitFor and
 * inspects the recorded request. Rounds that need a fresh count or another reply reset the server
 * first. Offline reads, late replies, local filtering and the export addresses are covered too.
 */
#include "StockSupport.h"

#include "controllers/workflow/QueryMap.h"
#include "features/stocks/widgets/StockTable.h"
#include "models/stocks/Trackable.h"

#include <QUrlQuery>

namespace {

using StockControllerTest = StockTest;

TEST_F(StockControllerTest, TheStockQueryCarriesTheFiltersAndThePagingStopsAtTheLastPage)
{
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(pageOf({ stockJson(1, 2) })));
    QCoro::waitFor(stocks->loadData(7));
    ASSERT_EQ(server.requestCount(), 1);
    FakeRequest first = server.lastRequest();
    EXPECT_EQ(first.queryValue(u"per_page"_s), u"50"_s);
    EXPECT_EQ(first.queryValue(u"order_by"_s), u"updated_at"_s);
    EXPECT_EQ(first.queryValue(u"direction"_s), u"DESC"_s);
    EXPECT_EQ(first.queryValue(u"shop_id"_s), u"7"_s);
    // An empty value and a missing item both read as an empty string, so presence is checked apart
    // from the value: with no level chosen the item is still sent, but empty.
    EXPECT_TRUE(first.query.hasQueryItem(u"level_status"_s));
    EXPECT_EQ(first.queryValue(u"level_status"_s), QString());
    for (const QString &absent : { u"warehouses"_s, u"date_start"_s, u"date_end"_s, u"shop"_s })
        EXPECT_FALSE(first.query.hasQueryItem(absent)) << qPrintable(absent);
    // The first reply has moved the paging on, so the next request asks for page 2.
    EXPECT_EQ(stocks->pagination().page, 2);

    // Two branches, a level and the dates: all of them go with the next page.
    stocks->toggleBranch(3);
    // Toggled branches add up and go out as one JSON list, here [3,5], not as repeated items.
    stocks->toggleBranch(5);
    stocks->setLevelChoice(u"LOW"_s);
    stocks->setProperty("filterByDate", true);
    // The 120 milliseconds are there to show that the date is sent with its fraction, as
    // 14:07:09.120.
    stocks->setProperty("dateStart", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 120)));
    server.reset();
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(R"({"data":[]})"));
    // Unlike loadData, this carries on from the current page, which is why the request below holds
    // page 2.
    QCoro::waitFor(stocks->getStocksFromServer(7));
    ASSERT_EQ(server.requestCount(), 1);
    const FakeRequest second = server.lastRequest();
    EXPECT_EQ(second.queryValue(u"warehouses"_s), u"[3,5]"_s);
    EXPECT_EQ(second.queryValue(u"level_status"_s), u"LOW"_s);
    EXPECT_EQ(second.queryValue(u"date_start"_s), u"2024-03-05 14:07:09.120"_s);
    EXPECT_EQ(second.queryValue(u"page"_s), u"2"_s);

    // That reply had no "meta": nothing further is asked.
    QCoro::waitFor(stocks->getStocksFromServer(7));
    // The count is still the 1 from the call before, so the second call ended without sending a
    // request.
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_FALSE(stocks->loading());
}

TEST_F(StockControllerTest, APageIsMergedByIdAndTheHubListsTheNewestChangeFirst)
{
    // Stock 1 is held with level 4 and a January date. The reply brings it again with level 9 and
    // a June date, plus stock 2 from July. Merging by id leaves two records, not three, and the
    // newer date puts stock 2 in front.
    data->addStock(readJson<Stock>(stockJson(1, 4, 3, u"[]"_s, u"2024-01-01T00:00:00"_s)));
    server.on("GET", u"/api/shop/stocks"_s,
        FakeReply::json(pageOf({ stockJson(1, 9, 3, u"[]"_s, u"2024-06-01T00:00:00"_s),
            stockJson(2, 1, 3, u"[]"_s, u"2024-07-01T00:00:00"_s) })));
    QCoro::waitFor(stocks->loadData(7));
    const QList<Stock> &held = data->stockList().records();
    ASSERT_EQ(held.size(), 2);
    EXPECT_EQ(held.at(0).id, 2);
    EXPECT_EQ(held.at(1).id, 1);
    EXPECT_EQ(held.at(1).level, 9);
}

TEST_F(StockControllerTest, TheListSearchMatchesTitleCodeSkuAndAssetCodes)
{
    data->addStock(stockOf(1, 6));
    data->addStock(stockOf(2, 6, 3, uR"([{"id":1,"code":"SN-77","status":0}])"_s));
    // Differs from the other two in both level and branch: level 0 is what the OUT choice finds,
    // and 5 is the branch toggled at the end.
    data->addStock(stockOf(3, 0, 5));
    // The search text stays set on the controller after a call, so the later checks pass an empty
    // text to leave the words out of the match.
    const auto ids = [this](const QString &text) {
        stocks->setSearchText(text);
        QList<qint64> out;
        for (const Stock &s : stocks->getStocks(7))
            out.append(s.id);
        return out;
    };
    EXPECT_EQ(ids(u"item 1"_s), QList<qint64> { 1 });
    EXPECT_EQ(ids(u"c3"_s), QList<qint64> { 3 });
    // The sku is written in capitals, so this also shows that case does not matter.
    EXPECT_EQ(ids(u"sku-2"_s), QList<qint64> { 2 });
    EXPECT_EQ(ids(u"SN-77"_s), QList<qint64> { 2 });
    stocks->setSearchText({});
    stocks->setLevelChoice(u"OUT"_s);
    EXPECT_EQ(ids({}), QList<qint64> { 3 });
    // Stock 3 is the answer to both filters. Clearing the level first makes sure that the branch
    // alone picks it out below.
    stocks->setLevelChoice({});
    stocks->toggleBranch(5);
    EXPECT_EQ(ids({}), QList<qint64> { 3 });
}

TEST_F(StockControllerTest, OfflineTheListAndTheTableReadTheStoreAndAskNothing)
{
    Stock otherShop = stockOf(9, 4);
    // Lies in the same store but belongs to shop 8, so it must show up neither in the list nor in
    // the table's total.
    otherShop.shopId = 8;
    for (const Stock &s : { stockOf(1, 4), stockOf(2, 0), otherShop })
        s.toObjectBox(*data->store());
    data->setMode(DataController::Offline);

    QCoro::waitFor(stocks->loadData(7));
    QList<qint64> listed;
    for (const Stock &s : data->stockList().records())
        listed.append(s.id);
    // Sorted because the order is not what this test checks.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (QList<qint64> { 1, 2 }));

    Pagination paging;
    paging.shopId = 7;
    paging.perPage = 20;
    const StockController::StockPage table = QCoro::waitFor(stocks->fetchData(paging));
    // The total counts the matching records of shop 7 in the store, so it is 2 although three were
    // written.
    EXPECT_EQ(table.pagination.total, 2);
    EXPECT_EQ(table.stocks.size(), 2);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(StockControllerTest, OnlyASaveWithoutReplyIsMarkedUnsaved)
{
    struct Case
    {
        const char *name;
        qint64 id;
        FakeReply reply;
        qint64 heldLevel; // -1: nothing held
        qint64 unsaved;
    } cases[] = {
        { "accepted", 4, FakeReply::json(stockJson(4, 12)), 12, 0 },
        { "no reply", 5, FakeReply::noReply(), 6, 1 },
        { "refused", 6, FakeReply::error(422, u"Level locked"_s), -1, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        data->stockList().reset();
        server.on("POST", u"/api/shop/stocks/update"_s, c.reply);
        const ApiResult<Stock> result = QCoro::waitFor(stocks->sendStock(stockOf(c.id, 6)));
        // True for the accepted case alone: the one without reply has unsaved 1, and the refused
        // one has heldLevel -1.
        EXPECT_EQ(result.ok(), c.unsaved == 0 && c.heldLevel >= 0);
        // A closed connection may see the request sent twice.
        ASSERT_GE(server.requestCount(), 1);
        EXPECT_EQ(Json::parse(server.lastRequest().body).value(u"sku").toText(), u"SKU-%1"_s.arg(c.id));
        if (c.heldLevel < 0) {
            EXPECT_TRUE(data->stockList().records().isEmpty());
            EXPECT_FALSE(stored(c.id));
            EXPECT_EQ(result.errorMessage(), u"Level locked"_s);
            continue;
        }
        ASSERT_EQ(data->stockList().size(), 1);
        EXPECT_EQ(data->stockList().at(0).level, c.heldLevel);
        EXPECT_EQ(data->stockList().at(0).unsaved, c.unsaved);
        // The hub is checked at once but the store is polled, as the record may be written there a
        // little after the save returns.
        WAIT_FOR(stored(c.id).has_value());
        EXPECT_EQ(stored(c.id)->unsaved, c.unsaved);
    }
}

TEST_F(StockControllerTest, AnAssetSaveNeedsABranchAndStoresWhatItKeeps)
{
    Trackable asset;
    asset.stockId = 9;
    asset.shopId = 7;
    asset.code = u"SN-1"_s;
    // With no branch set the save is refused before any request goes out, which the count of 0
    // confirms.
    EXPECT_EQ(QCoro::waitFor(stocks->saveTrackable(asset)).outcome, StockController::AssetSave::Refused);
    EXPECT_EQ(lastMessage(), u"Please select a branch"_s);
    EXPECT_EQ(server.requestCount(), 0);

    asset.warehouseId = 3;
    struct Case
    {
        const char *name;
        FakeReply reply;
        StockController::AssetSave outcome;
        QString message;
    } cases[] = {
        { "accepted", FakeReply::json(R"({"id":41,"stock_id":9,"code":"OTHER","warehouse_id":3})"),
            StockController::AssetSave::Saved, u"Please select a branch"_s },
        { "no reply", FakeReply::noReply(), StockController::AssetSave::SavedLocally,
            u"Connection error. Trackable saved locally."_s },
        { "refused with a message", FakeReply::error(422, u"Code taken"_s),
            StockController::AssetSave::Refused, u"Code taken"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        data->trackableList().reset();
        server.on("POST", u"/api/stocks/trackables"_s, c.reply);
        const StockController::AssetSaveResult result = QCoro::waitFor(stocks->saveTrackable(asset));
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(Json::parse(server.lastRequest().body).value(u"warehouse_id").toWhole(), 3);
        // What was kept is in the hub; the code typed here stands.
        EXPECT_EQ(data->trackableList().size(), c.outcome == StockController::AssetSave::Refused ? 0 : 1);
        if (c.outcome != StockController::AssetSave::Refused) {
            EXPECT_EQ(data->trackableList().at(0).code, u"SN-1"_s);
        }
    }
    // Id 41 came from the accepted reply. Its record outlives the resets of the hub's list and the
    // two cases after it, as those resets do not touch the store.
    EXPECT_TRUE(objects->getTrackable(u"41"_s));
}

TEST_F(StockControllerTest, ARefusedAssetDeleteKeepsTheAssetInTheHubAndTheStore)
{
    Trackable asset
        = readJson<Trackable>(QByteArray(R"({"id":5,"stock_id":9,"code":"SN-5","warehouse_id":3})"));
    // The asset is put in both places, so that a refused delete can be seen to leave each of them
    // alone.
    asset.toObjectBox(*objects->store);
    data->addTrackable(asset);

    server.on("DELETE", u"/api/stocks/trackables/9/5"_s, FakeReply::error(403, u"Sold already"_s));
    EXPECT_FALSE(QCoro::waitFor(stocks->deleteTrackable(asset)));
    EXPECT_EQ(lastMessage(), u"Sold already"_s);
    EXPECT_EQ(data->trackableList().size(), 1);
    EXPECT_TRUE(objects->getTrackable(u"5"_s));

    server.reset();
    // The same delete, now accepted, must empty both. The path holds the stock id first and then
    // the asset id, 9/5.
    server.on("DELETE", u"/api/stocks/trackables/9/5"_s, FakeReply::json("{}"));
    EXPECT_TRUE(QCoro::waitFor(stocks->deleteTrackable(asset)));
    EXPECT_EQ(server.lastRequest().path, u"/api/stocks/trackables/9/5"_s);
    EXPECT_EQ(data->trackableList().size(), 0);
    WAIT_FOR(!objects->getTrackable(u"5"_s));
}

TEST_F(StockControllerTest, AFailedAssetPageLetsTheNextOneBeAsked)
{
    // A page that gets no reply must clear the loading flag and must not count as the last page,
    // or the request further down would not be sent.
    server.on("GET", u"/api/shop/trackables"_s, FakeReply::noReply());
    QCoro::waitFor(stocks->loadAssets(7, 9, 7));
    EXPECT_FALSE(stocks->loadingAssets());
    Stock filter;
    filter.id = 12;
    stocks->setFilterStock(filter);
    server.reset();
    server.on("GET", u"/api/shop/trackables"_s,
        FakeReply::json(
            R"({"data":[{"id":1,"code":"A","stock":{"id":12,"code":"S12"}}],"meta":{"per_page":20,"current_page":1,"to":0,"total":1}})"));
    QCoro::waitFor(stocks->getAssetsFromServer(7, 9));
    ASSERT_EQ(server.requestCount(), 1);
    // The filter stock wins over the stock passed in the call: 12 is sent, not 9.
    EXPECT_EQ(server.lastRequest().queryValue(u"stock_id"_s), u"12"_s);
    EXPECT_EQ(data->trackableList().size(), 1);
    EXPECT_EQ(stocks->currentStock().id, 12);
}

TEST_F(StockControllerTest, TheMovementFilterNarrowsByEveryConditionAtOnce)
{
    // The id fills three places, the movement, its stock_id and the nested stock, so each movement
    // belongs to a stock of its own.
    const auto movement = [](qint64 id, const char *type, bool transfer, const QString &title) {
        return readJson<History>(uR"({"id":%1,"type":"%2","transfer":%3,"stock_id":%1,
            "stock":{"id":%1,"stockable_type":"product","stockable":{"id":1,"title":"%4","price":1}}})"_s
                                     .arg(id)
                                     .arg(QLatin1String(type))
                                     .arg(transfer ? 1 : 0)
                                     .arg(title)
                                     .toUtf8());
    };
    server.on("GET", u"/api/shop/histories"_s,
        FakeReply::json(R"({"data":[],"meta":{"per_page":20,"current_page":1,"to":0}})"));
    data->addHistory(movement(1, "IN", false, u"Red soap"_s));
    data->addHistory(movement(2, "IN", true, u"Blue soap"_s));
    data->addHistory(movement(3, "OUT", false, u"Red soap"_s));
    // Repeats id 1, which replaces or skips the held entry but does not add a fourth.
    data->addHistory(movement(1, "IN", false, u"Red soap"_s));
    ASSERT_EQ(data->histories().size(), 3);
    const auto ids = [this] {
        QList<qint64> out;
        for (const History &h : stocks->getHistories())
            out.append(h.id);
        return out;
    };
    // IN leaves movements 1 and 2. Adding "red" drops 2, while 3 stays out by its type although
    // its title matches. With the text cleared, transfer 1 leaves only 2.
    stocks->setProperty("historyType", u"IN"_s);
    EXPECT_EQ(ids(), (QList<qint64> { 1, 2 }));
    stocks->setSearchText(u"red"_s);
    EXPECT_EQ(ids(), QList<qint64> { 1 });
    stocks->setSearchText({});
    stocks->setProperty("transfer", 1);
    EXPECT_EQ(ids(), QList<qint64> { 2 });

    // The query of the same filters.
    QCoro::waitFor(stocks->loadHistories(7, 0));
    // The reply held no movements, so an empty list means that loading discards the three held
    // before instead of merging into them.
    EXPECT_TRUE(data->histories().isEmpty());
    const FakeRequest r = server.lastRequest();
    EXPECT_EQ(r.queryValue(u"type"_s), u"IN"_s);
    EXPECT_EQ(r.queryValue(u"transfer"_s), u"1"_s);
    EXPECT_EQ(r.queryValue(u"per_page"_s), u"20"_s);
    EXPECT_EQ(r.queryValue(u"shop_id"_s), u"7"_s);
}

// The movements of another stock asked while the last stock's are on their
// way: the late reply merges nothing into the new list.
TEST_F(StockControllerTest, AMovementReplyForTheStockBeforeIsDropped)
{
    // Two replies wait on the same route and are used in order, so the request for stock 41 gets
    // the slow one and the request for 42 the quick one.
    server.on("GET", u"/api/shop/histories"_s,
        FakeReply::json(
            R"({"data":[{"id":1,"type":"IN","stock_id":41}],"meta":{"per_page":20,"current_page":1,"to":20}})")
            .delayed(300));
    server.on("GET", u"/api/shop/histories"_s,
        FakeReply::json(
            R"({"data":[{"id":2,"type":"IN","stock_id":42}],"meta":{"per_page":20,"current_page":1,"to":0}})"));
    // A QCoro task starts running when it is called, so this request is on its way before the next
    // line asks for stock 42.
    QCoro::Task<> before = stocks->loadHistories(7, 41);
    QCoro::waitFor(stocks->loadHistories(7, 42));
    // Waits for the slow reply as well; without it the checks could run before there was anything
    // to drop.
    QCoro::waitFor(std::move(before));
    ASSERT_EQ(server.requestsTo("GET", u"/api/shop/histories"_s).size(), 2);
    QList<qint64> ids;
    for (const History &h : data->histories())
        ids.append(h.id);
    EXPECT_EQ(ids, QList<qint64> { 2 });
    EXPECT_FALSE(stocks->loadingHistories());
}

// Typing asks the wide table's first page at each key: the table shows the
// page of the last words typed, whichever reply comes last.
TEST_F(StockControllerTest, TheTableShowsThePageOfTheLastSearchWhateverReplyComesLast)
{
    // The reply is chosen by the search term, not by arrival: "R" is answered after 300 ms with
    // stock 1, any other term at once with stock 2.
    server.handle("GET", u"/api/shop/stocks"_s, [](const FakeRequest &r) {
        return r.queryValue(u"term"_s) == u"R"_s ? FakeReply::json(pageOf({ stockJson(1, 4) })).delayed(300)
                                                 : FakeReply::json(pageOf({ stockJson(2, 9) }));
    });
    StockTable table;
    table.setController(stocks.get());
    table.setProperty("searchText", u"R"_s);
    QCoro::Task<> before = table.fetch(0);
    table.setProperty("searchText", u"Ri"_s);
    QCoro::waitFor(table.fetch(0));
    QCoro::waitFor(std::move(before));
    // Both searches did reach the server, so the single row below comes from ignoring the late
    // page, not from skipping a request.
    ASSERT_EQ(server.requestsTo("GET", u"/api/shop/stocks"_s).size(), 2);
    ASSERT_EQ(table.rows().size(), 1);
    EXPECT_EQ(table.rows().first().id, 2);
    EXPECT_FALSE(table.loading());
}

TEST_F(StockControllerTest, TheExportAddressesFollowTheFilters)
{
    // The addresses are parsed, so the checks do not depend on the order of the query items.
    const auto query = [](const QString &url) { return QUrlQuery(QUrl(url)); };
    const QString stocksUrl = stocks->getStocksUrl(7);
    EXPECT_TRUE(stocksUrl.startsWith(u"https://shop.example/api/shop/stocks?"_s)) << qPrintable(stocksUrl);
    EXPECT_EQ(query(stocksUrl).queryItemValue(u"download"_s), u"1"_s);
    EXPECT_EQ(query(stocksUrl).queryItemValue(u"shop_id"_s), u"7"_s);
    EXPECT_TRUE(query(stocksUrl).hasQueryItem(u"level_status"_s));
    EXPECT_EQ(query(stocks->getStocksBarcodesUrl(7)).queryItemValue(u"barcodes"_s), u"1"_s);
    EXPECT_EQ(query(stocks->getStocksTransferUrl(7)).queryItemValue(u"transfer"_s), u"1"_s);

    QUrlQuery histories = query(stocks->getHistoriesUrl(7, 41));
    EXPECT_TRUE(QUrl(stocks->getHistoriesUrl(7, 41)).path().endsWith(u"/api/shop/histories"_s));
    EXPECT_FALSE(histories.hasQueryItem(u"transfer"_s));
    EXPECT_TRUE(histories.hasQueryItem(u"type"_s));
    EXPECT_EQ(histories.queryItemValue(u"stock_id"_s), u"41"_s);
    // Zero is a choice of its own: while transfer is unset the item is left out, but once set to 0
    // it is sent as "0".
    stocks->setProperty("transfer", 0);
    EXPECT_EQ(query(stocks->getHistoriesUrl(7, 41)).queryItemValue(u"transfer"_s), u"0"_s);

    stocks->toggleAssetStatus(1);
    const QUrlQuery assets = query(stocks->getAssetsUrl(7, 9));
    // The toggled status adds no item of this name to the address, while the stock id comes from
    // the argument.
    EXPECT_FALSE(assets.hasQueryItem(u"statuses"_s));
    EXPECT_EQ(assets.queryItemValue(u"stock_id"_s), u"9"_s);
}

} // namespace
