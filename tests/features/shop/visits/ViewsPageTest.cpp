/*
 * Drives the visits page over a fake server and checks the requests it sends and the parts it
 * shows. SetUp installs the fixture's controller and scripts the replies; open() resolves a
 * location through the route table, loads its page and waits for the first visits request to
 * finish. The tests go on from there, acting on the page through the harness and reading the
 * recorded requests back.
 */
#include "services/ApiTestSupport.h"

#include "features/shop/controllers/ViewController.h"
#include "platform/ProgramServices.h"
#include "providers/ViewProvider.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"
#include "utils/RouteTable.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The visits page as the route table opens it, over a fake server.
class ViewsPageTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ViewController::setInstance(&views);
        server.on("GET", u"/api/views_statistics"_s,
            FakeReply::json(
                R"([{"label": 1, "title": 1, "count": 4}, {"label": 7, "title": 7, "count": 2}])"));
        server.on("GET", u"/api/views"_s,
            FakeReply::json(R"({"data": [{"id": 1, "type": "product", "created_at": "2024-05-02 09:05:00"}],
                "meta": {"to": 1, "total": 1, "current_page": 1, "per_page": 20}})"));
    }
    void TearDown() override
    {
        // The controller is a member of the fixture and dies with it, so the global pointer to it
        // is cleared first.
        ViewController::setInstance(nullptr);
        ApiTest::TearDown();
    }
    void open(const QString &location)
    {
        // The page's singletons find what the engine's set holds.
        auto set = std::make_shared<ProgramServices>();
        // The same controller is also the global instance, so the page and the test look at one
        // object.
        set->put<ViewController>(&views);
        ProgramServices::handTo(harness.engine(), set);
        const RouteMatch route = RouteTable::match(location);
        ASSERT_TRUE(route.found());
        ASSERT_TRUE(harness.load(QUrl(route.pageUrl()), { { u"params"_s, route.params } }))
            << harness.errors().toStdString();
        // An idle controller alone proves little, as it may not have asked yet; hence the wait for
        // a recorded request as well.
        ASSERT_TRUE(waits::until([&] { return visitRequests().size() >= 1 && !views.isLoading(); }));
    }
    QList<FakeRequest> visitRequests() const
    {
        QList<FakeRequest> out;
        // The whole path is compared, which keeps the requests to /api/views_statistics out of the
        // count.
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/views")
                out.append(r);
        return out;
    }
    bool shown(const QString &name) const
    {
        // A missing item counts as not shown, just like a hidden one.
        QQuickItem *i = harness.item(name);
        return i && i->isVisible();
    }

    // Declared before the harness, so the harness is destroyed first, while the controller its
    // page uses still exists.
    ViewController views { ViewController::Dependencies { .visits = &ViewProvider::instance() } };
    QmlHarness harness;
};

TEST_F(ViewsPageTest, ARouteWithBothDatesShowsTheFilterAndAsksForTheRange)
{
    open(u"/businesses/5/views?date_start=2024-05-01%2000:00:00&date_end=2024-05-31%2000:00:00"_s);
    // The %20 of the location is read as a space and the date goes out with milliseconds added:
    // 2024-05-01%2000:00:00 becomes 2024-05-01 00:00:00.000. The shop id 5 comes from the path.
    const FakeRequest first = visitRequests().first();
    EXPECT_EQ(first.queryValue(u"date_start"_s), u"2024-05-01 00:00:00.000");
    EXPECT_EQ(first.queryValue(u"shop_id"_s), u"5");
    EXPECT_TRUE(shown(u"visitsFilters"_s));
    EXPECT_TRUE(shown(u"visitsTotal"_s));
    // The dashboard's first chart loads the period of today.
    ASSERT_TRUE(waits::until([&] { return count(u"/api/views_statistics"_s) >= 1; }));

    // Removing the date chip turns the filter off and starts from the first page.
    ASSERT_TRUE(harness.click(u"visitsDateChip"_s));
    ASSERT_TRUE(waits::until([&] { return visitRequests().size() == 2; }));
    EXPECT_FALSE(visitRequests().last().query.hasQueryItem(u"date_start"_s));
    EXPECT_EQ(visitRequests().last().queryValue(u"page"_s), u"1");
    EXPECT_FALSE(shown(u"visitsFilters"_s));
}

TEST_F(ViewsPageTest, TypingSearchesNothingUntilSubmitted)
{
    open(u"/businesses/5/views"_s);
    EXPECT_FALSE(shown(u"visitsFilters"_s));
    ASSERT_TRUE(harness.type(u"visitsSearch"_s, u"shoe"_s));
    EXPECT_EQ(views.searchText(), u"shoe");
    // The submitted search is the only request after the first load: the
    // letters typed before it asked nothing.
    QTest::keyClick(static_cast<QWindow *>(harness.window()), Qt::Key_Return);
    // The wait accepts two or more so that the exact check after it can catch a surplus: one
    // request for each letter of "shoe" would take the count past 2.
    ASSERT_TRUE(waits::until([&] { return visitRequests().size() >= 2; }));
    ASSERT_EQ(visitRequests().size(), 2);
    EXPECT_TRUE(visitRequests().first().queryValue(u"term"_s).isEmpty());
    EXPECT_EQ(visitRequests().last().queryValue(u"term"_s), u"shoe");
    EXPECT_EQ(visitRequests().last().queryValue(u"order_by"_s), u"updated_at");
}

} // namespace
