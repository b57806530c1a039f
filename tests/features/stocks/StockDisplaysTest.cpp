// The stock displays of a sellable: its stocks in every branch, for editing
// or read only, and the stock at the foot of the movements.
#include "StockSupport.h"

#include "core/messages/Navigation.h"
#include "features/printing/pages/PrinterSettings.h"
#include "features/stocks/widgets/AssetLabel.h"
#include "features/stocks/widgets/StockDisplays.h"

#include <QScopeGuard>

namespace {

// Adds one helper to the shared stock fixture. The tests build the display objects directly, hand
// them the services themselves and read the outcome from the object and from the fake server's log
// of requests.
class StockDisplaysTest : public StockTest
{
protected:
    // Keeps the order of the rows, so comparing two id lists checks their order as well as which
    // rows are there.
    static QList<qint64> idsOf(const QList<Stock> &rows)
    {
        QList<qint64> out;
        for (const Stock &s : rows)
            out.append(s.id);
        return out;
    }
};

TEST_F(StockDisplaysTest, TheListSheetAsksTheSellablesStocksOfTheShopAndSearchesTitleAndSku)
{
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(pageOf({ stockJson(1, 4), stockJson(2, 9, 5) })));
    SellableStocks lookup;
    // The lookup is made here by hand, so it gets its services before the first load. Its inputs
    // are then set by property name, as QML would bind them.
    ProgramServices::handTo(&lookup, services);
    lookup.setProperty("stockableType", u"product"_s);
    lookup.setProperty("stockableId", 31);
    lookup.setProperty("shopId", 7);
    lookup.loadForEditing();
    // The row count is part of the wait because the end of loading alone would not tell a filled
    // list from a refused one.
    WAIT_FOR(!lookup.loading() && lookup.stocks().size() == 2);
    const FakeRequest asked = server.lastRequest();
    // The shop goes out under two names, shop and shop_id, and both must carry the 7 set above.
    EXPECT_EQ(asked.queryValue(u"shop"_s), u"7"_s);
    EXPECT_EQ(asked.queryValue(u"shop_id"_s), u"7"_s);
    EXPECT_EQ(asked.queryValue(u"type"_s), u"product"_s);
    EXPECT_EQ(asked.queryValue(u"type_id"_s), u"31"_s);
    EXPECT_EQ(asked.queryValue(u"per_page"_s), u"50"_s);
    // Every row is the hub's too.
    EXPECT_EQ(data->stockList().size(), 2);

    // Titles are "Item 1" and "Item 2"; SKUs "SKU-1" and "SKU-2".
    const struct
    {
        QString search;
        QList<qint64> kept;
    } cases[] = {
        { u""_s, { 1, 2 } },
        { u"item 2"_s, { 2 } },
        { u"2 ITEM"_s, { 2 } }, // every word, in any order
        { u"item 3"_s, {} }, // the second word in neither title nor SKU
        { u"sku-1"_s, { 1 } },
    };
    // The searches run over the two rows already held. The search text is printed on a failure,
    // since the loop would not otherwise say which case broke.
    for (const auto &c : cases)
        EXPECT_EQ(idsOf(lookup.matching(c.search)), c.kept) << c.search.toStdString();

    // A stock saved from its row takes its place.
    Stock saved = lookup.stocks().at(1);
    // The copy differs from the held row in its level alone, 12 for 9, and has to be found again
    // at index 1.
    saved.level = 12;
    lookup.replace(saved);
    EXPECT_EQ(lookup.stocks().at(1).level, 12);
}

// No shopId is set here, unlike in the editing list, and that is what makes the request ask for
// every shop.
TEST_F(StockDisplaysTest, TheReadOnlyListAsksEveryShopAndKeepsNothingOnARefusal)
{
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(pageOf({ stockJson(1, 4) })));
    SellableStocks lookup;
    ProgramServices::handTo(&lookup, services);
    lookup.setProperty("stockableType", u"variant"_s);
    lookup.setProperty("stockableId", 8);
    lookup.load();
    WAIT_FOR(!lookup.loading() && lookup.stocks().size() == 1);
    const FakeRequest asked = server.lastRequest();
    EXPECT_EQ(asked.queryValue(u"stockable_type"_s), u"variant"_s);
    EXPECT_EQ(asked.queryValue(u"stockable_id"_s), u"8"_s);
    // The word "null" is sent as text. Leaving the parameter out would fail this check, as
    // queryValue would not give that word.
    EXPECT_EQ(asked.queryValue(u"shop_id"_s), u"null"_s);
    EXPECT_EQ(asked.queryValue(u"per_page"_s), u"20"_s);
    EXPECT_EQ(idsOf(lookup.titled(u"ITEM"_s)), QList<qint64> { 1 });
    // A read-only load leaves the hub empty, where the editing load put its two rows there.
    EXPECT_EQ(data->stockList().size(), 0);

    // The count of requests starts again at zero. The first load already made it 1, so without
    // this the wait below could pass on the old request.
    server.reset();
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(R"({"message":"no"})", 500));
    lookup.load();
    WAIT_FOR(server.requestCount() == 1 && !lookup.loading());
    // The row of the first load must be gone: a refusal empties this list instead of leaving old
    // stocks on show.
    EXPECT_TRUE(lookup.stocks().isEmpty());
}

TEST_F(StockDisplaysTest, TheMovementsStockIsFetchedForItsPeriodAndAgainOnlyForANewStart)
{
    server.on("GET", u"/api/shop/stocks/4"_s, FakeReply::json(stockJson(4, 6)));
    server.on("GET", u"/api/shop/stocks/9"_s, FakeReply::json(stockJson(9, 2)));
    StockFigures figures;
    ProgramServices::handTo(&figures, services);
    // No id of its own: the one given.
    const QDateTime start(QDate(2024, 5, 1), QTime(0, 0));
    const QDateTime end(QDate(2024, 5, 31), QTime(0, 0));
    // The stock passed has no id, so the separate 4 decides the path. The true asks for the period
    // to be sent with the request.
    figures.show(Stock {}, 4, true, start, end);
    WAIT_FOR(figures.shown());
    EXPECT_EQ(figures.stock().id, 4);
    EXPECT_EQ(server.lastRequest().path, u"/api/shop/stocks/4"_s);
    EXPECT_EQ(server.lastRequest().queryValue(u"date_start"_s), u"2024-05-01 00:00:00.000"_s);
    EXPECT_FALSE(server.lastRequest().queryValue(u"date_end"_s).isEmpty());

    // Only the end moved: nothing asked.
    figures.show(stockOf(9, 2), 4, true, start, end.addDays(1));
    // Checked at once, but a late request would not slip by: it would push the count of 2 expected
    // after the next fetch to 3.
    EXPECT_EQ(server.requestCount(), 1);
    // A new start: the stock's own id, and the last stock kept while it comes.
    figures.show(stockOf(9, 2), 4, true, start.addDays(1), end);
    // Read before the event loop has run again, so the reply for stock 9 cannot be in yet and
    // stock 4 must still be there.
    EXPECT_EQ(figures.stock().id, 4);
    WAIT_EQ(figures.stock().id, 9);
    EXPECT_EQ(server.requestCount(), 2);
    // Refused: the last one stays.
    server.on("GET", u"/api/shop/stocks/9"_s, FakeReply::json("{}", 404));
    // The start goes back by a day, which counts as new and causes a third request. With false in
    // the third place, that request carries no date_start.
    figures.show(stockOf(9, 2), 4, false, start, end);
    WAIT_FOR(server.requestCount() == 3 && !figures.loading());
    EXPECT_TRUE(figures.shown());
    EXPECT_EQ(figures.stock().id, 9);
    EXPECT_FALSE(server.lastRequest().query.hasQueryItem(u"date_start"_s));
}

TEST_F(StockDisplaysTest, AnAssetsLabelGoesThroughThePairedStationAsItsStock)
{
    ASSERT_TRUE(store->openAll({ u"printer"_s, u"printers"_s }));
    PrinterSettings settings(store->container(u"printer"_s), store->container(u"printers"_s));
    AssetLabel label;
    label.setServices({ .settings = &settings, .stocks = &StockProvider::instance(), .messages = &messages });
    Trackable asset
        = readJson<Trackable>(QByteArray(R"({"id":5,"code":"SN-5","stock_id":9,"shop_id":7,"status":0})"));

    // No settings for assets: nothing printed, nothing asked; the person is
    // told and taken to the labels' printer settings.
    QStringList routes;
    Navigation::Hooks hooks;
    hooks.to = [&routes](const QString &route) { routes.append(route); };
    Navigation::install(hooks);
    // The hook holds a reference to the local list of routes. The guard is declared after that
    // list, so it takes the hook out before the list is destroyed, even when a check leaves the
    // test early.
    const auto uninstall = qScopeGuard([] { Navigation::install({}); });
    EXPECT_FALSE(QCoro::waitFor(label.printNow(asset)));
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(lastMessage(), u"Choose a printer for the labels first."_s);
    EXPECT_EQ(routes, QStringList { u"/printer_settings/trackable"_s });

    Printer paired;
    // The printer is stored under the code "trackable", the same word that ends the settings route
    // above. The label now finds it and sends to its printerCode.
    paired.code = u"trackable"_s;
    paired.type = u"POS"_s;
    paired.printerCode = u"PAIR-1"_s;
    settings.store(paired);
    server.on("POST", u"/api/find_code"_s, FakeReply::json("{}"));
    EXPECT_TRUE(QCoro::waitFor(label.printNow(asset)));
    const Json body = Json::parse(server.lastRequest().body);
    EXPECT_EQ(body.value(u"shop_id").toText(), u"7"_s);
    EXPECT_EQ(body.value(u"code").toText(), u"PAIR-1"_s);
    // The label names the asset's stock, 9, and not the asset's own id, 5, which is why the type
    // beside it is "stock".
    EXPECT_EQ(body.value(u"type_id").toText(), u"9"_s);
    EXPECT_EQ(body.value(u"type").toText(), u"stock"_s);

    // Refused: the server's message, else the program's own.
    server.reset();
    // Two replies for one path are served in turn: the first print gets the 422 with a message,
    // the second the 500 without one and so the program's own words.
    server.on("POST", u"/api/find_code"_s, FakeReply::json(R"({"message":"Station offline"})", 422));
    server.on("POST", u"/api/find_code"_s, FakeReply::json("{}", 500));
    EXPECT_FALSE(QCoro::waitFor(label.printNow(asset)));
    EXPECT_EQ(lastMessage(), u"Station offline"_s);
    EXPECT_FALSE(QCoro::waitFor(label.printNow(asset)));
    EXPECT_EQ(lastMessage(), u"Error printing stock"_s);
}

} // namespace
