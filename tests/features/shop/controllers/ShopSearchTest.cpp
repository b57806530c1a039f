// The marketplace search's shops, against the fake server: the texts kept,
// the query sent with and without a location, the paging and the shops
// that join the program's known shops.
#include "services/ApiTestSupport.h"

#include "controllers/AuthController.h"
#include "controllers/shop/ShopController.h"
#include "core/json/JsonIn.h"
#include "features/search/controllers/ShopSearchController.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/ShopProvider.h"
#include "support/ControllerUses.h"
#include "support/TestUses.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs ShopSearchController against scripted replies and checks both what goes out in the query
// and what stays behind in the history, the results and the known shops. SetUp builds the
// controller on the test's store and on the fixture's ShopController, so shops found by a search
// can be read back from `shops`. The tests set the text with start or startOver, and search() then
// runs one request to its end. Members are destroyed in reverse order, so the controller goes
// before the ShopController it points to.
class ShopSearchTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        made = std::make_unique<ShopSearchController>(ShopSearchController::Dependencies {
            .box = box(), .shops = &shops, .shopProvider = &ShopProvider::instance() });
    }
    // Blocks until the request has finished, so the lines after a call can check results without
    // waiting. The zero defaults stand for no position.
    void search(double latitude = 0, double longitude = 0, double distance = 0)
    {
        QCoro::waitFor(finder().searchShopsFromServer({}, latitude, longitude, distance));
    }

    AuthController auth { sessionUses(&shops) };
    ShopController shops { shopUses(nullptr, &auth) };
    std::unique_ptr<ShopSearchController> made;
    ShopSearchController &finder() { return *made; }
};

TEST_F(ShopSearchTest, aSearchKeepsItsTextOnceAndSendsItAsTyped)
{
    // A "to" of 0 marks the last page, so this one reply holds the whole result.
    server.on("GET", u"/api/v1/shops"_s, FakeReply::json(R"({"data":[{"id":4,"title":"Akwa Shoes"},
        {"id":5,"title":"Bonapriso Shoes"}],"meta":{"to":0,"current_page":1,"per_page":20}})"));
    // Blank text is not kept as a search.
    finder().remember(u"   "_s);
    EXPECT_TRUE(finder().history().isEmpty());
    finder().start(u"  shoes "_s);
    WAIT_FOR(finder().shops().size() == 2);
    // Equal to the first text once trimmed, so the history stays at one entry, while the request
    // keeps the spaces as typed.
    finder().start(u"shoes"_s);
    ASSERT_EQ(finder().history().size(), 1);
    EXPECT_EQ(finder().history().first().query, u"shoes");
    EXPECT_EQ(finder().history().first().type, u"suggestion");
    // Kept for the next run.
    ShopSearchController again({ .box = box(), .shops = &shops, .shopProvider = &ShopProvider::instance() });
    // A second controller on the same box reads the entry back, which shows that it was stored and
    // not just held in memory.
    EXPECT_EQ(again.history().size(), 1);

    // The first request is read, not the last, because the second start may send one of its own.
    const FakeRequest first = server.requests().first();
    EXPECT_EQ(first.path, u"/api/v1/shops");
    EXPECT_EQ(first.queryValue(u"term"_s), u"  shoes ");
    EXPECT_EQ(first.queryValue(u"per_page"_s), u"20");
    for (const char16_t *key : { u"latitude", u"longitude", u"distance", u"type" })
        EXPECT_TRUE(first.queryValue(QString::fromUtf16(key)).isEmpty())
            << QString::fromUtf16(key).toStdString();
    // The shops found join the known shops, after those already there.
    ASSERT_EQ(shops.knownShops().size(), 2);
    EXPECT_EQ(shops.knownShops().at(0).id, 4);
    EXPECT_EQ(shops.knownShops().at(1).id, 5);
    // Lets outstanding requests end before the fixture they report to is destroyed.
    WAIT_FOR(nothingInFlight());
}

TEST_F(ShopSearchTest, aPositionIsSentWithItsDistanceOnlyWithBothCoordinates)
{
    server.on("GET", u"/api/v1/shops"_s,
        FakeReply::json(
            R"({"data":[{"id":4,"title":"Akwa"}],"meta":{"to":2,"current_page":1,"per_page":20}})"));
    finder().startOver(u"akwa"_s);
    search(4.0511, 9.7679, 1000);
    const FakeRequest near = last(u"/api/v1/shops"_s);
    EXPECT_EQ(near.queryValue(u"latitude"_s), u"4.0511");
    EXPECT_EQ(near.queryValue(u"longitude"_s), u"9.7679");
    // A whole number is sent with one decimal, so 1000 becomes "1000.0", while 4.0511 keeps its
    // digits.
    EXPECT_EQ(near.queryValue(u"distance"_s), u"1000.0");

    // A centre on the equator is no centre.
    finder().startOver(u"akwa"_s);
    search(0, 9.7679, 1000);
    EXPECT_TRUE(last(u"/api/v1/shops"_s).queryValue(u"distance"_s).isEmpty());
    EXPECT_TRUE(last(u"/api/v1/shops"_s).queryValue(u"longitude"_s).isEmpty());
}

TEST_F(ShopSearchTest, aFailedPageKeepsTheResultsAndNoPageIsAskedPastTheLast)
{
    // The three replies are served in the order given: a page with more to come ("to" is 2), a
    // failure, then a last page ("to" is 0).
    server.on("GET", u"/api/v1/shops"_s,
        FakeReply::json(
            R"({"data":[{"id":4,"title":"Akwa"}],"meta":{"to":2,"current_page":1,"per_page":20}})"));
    server.on("GET", u"/api/v1/shops"_s, FakeReply::error(500));
    server.on("GET", u"/api/v1/shops"_s,
        FakeReply::json(
            R"({"data":[{"id":4,"title":"Akwa Centre"}],"meta":{"to":0,"current_page":1,"per_page":20}})"));
    finder().startOver(u"a"_s);
    search();
    // This request gets the 500. The shop of the first page must survive it and the loading flag
    // must drop, or no further page could be asked for.
    search();
    ASSERT_EQ(finder().shops().size(), 1);
    EXPECT_EQ(finder().shops().first().title, u"Akwa");
    EXPECT_FALSE(finder().loading());
    search();
    // The same shop again replaces itself.
    ASSERT_EQ(finder().shops().size(), 1);
    EXPECT_EQ(finder().shops().first().title, u"Akwa Centre");
    EXPECT_TRUE(finder().complete());
    // Counted before the extra search, so that an equal count afterwards proves nothing was sent.
    const qsizetype asked = count(u"/api/v1/shops"_s);
    search();
    EXPECT_EQ(count(u"/api/v1/shops"_s), asked);
    EXPECT_EQ(ShopSearchController::decimal(50), u"50.0");
}

} // namespace
