/*
 * Exercises ViewController's two jobs, the visit statistics behind the charts and the paged list
 * of visits, by reading the requests it sends and the state it ends in. The fixture hands the
 * controller callbacks that read or record fixture members, so a test moves the clock or the
 * current shop by assignment and counts staff loads and shop refreshes afterwards. Replies are
 * scripted on the fake server before the call that uses them, and several for one path are served
 * in order. Calls wrapped in QCoro::waitFor are over when they return; the others need a wait on
 * the server or on the controller's state.
 */
#include "services/ApiTestSupport.h"

#include "core/i18n/Translator.h"
#include "features/charts/widgets/ChartModel.h"
#include "features/shop/controllers/ViewController.h"
#include "providers/ViewProvider.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sunday 13 December 2026, 15:30 local time.
const QDateTime sunday(QDate(2026, 12, 13), QTime(15, 30));

// Starts each test on the Sunday above with no current shop (0), which leaves the shop given by
// the call or the route in force.
class ViewControllerTest : public ApiTest
{
protected:
    // The callbacks capture the fixture and not its values, so a change to `clock` or
    // `currentShop` takes effect at the controller's next call.
    ViewController::Dependencies uses()
    {
        ViewController::Dependencies d;
        d.now = [this] { return clock; };
        d.currentShopId = [this] { return currentShop; };
        d.loadStaff = [this](qint64 id) { staffLoads.append(id); };
        d.fetchStaff = [this](qint64 id) { staffFetches.append(id); };
        d.refreshShop = [this] { ++shopRefreshes; };
        d.visits = &ViewProvider::instance();
        return d;
    }
    // Asks for shop 7's statistics and waits. No value means the load failed; an empty list is a
    // load that succeeded without points, so ASSERT_TRUE on the result passes for "[]".
    std::optional<QList<Ordinal>> statistics(const QString &groupBy, const QString &dateType = {})
    {
        return QCoro::waitFor(views.searchViewProductsStatisticsFromServer(groupBy, 7, dateType));
    }
    // Queues one page of visits. The default meta says 20 of 40 rows, so a further page remains to
    // be asked for; a test that needs the end of the list passes its own.
    void page(const QByteArray &rows,
        const QByteArray &meta = R"({"to": 20, "total": 40, "current_page": 1, "per_page": 20})")
    {
        server.on(
            "GET", u"/api/views"_s, FakeReply::json(R"({"data": )" + rows + R"(, "meta": )" + meta + "}"));
    }
    // The types in list order, which shows in one comparison which visits are held, where they
    // stand and whether a later page replaced one.
    QStringList types() const
    {
        QStringList out;
        for (const Visit &v : views.getViews())
            out << v.type;
        return out;
    }

    QDateTime clock = sunday;
    qint64 currentShop = 0;
    QList<qint64> staffLoads;
    QList<qint64> staffFetches;
    int shopRefreshes = 0;
    // Declared last, so that the members its callbacks use are constructed before it and destroyed
    // after it.
    ViewController views { uses() };
};

TEST_F(ViewControllerTest, TheWeekChartAsksFromMondayAndLabelsTheDays)
{
    // Weekdays are numbered from Monday: 1 reads "Mon" and 7 reads "Sun".
    server.on("GET", u"/api/views_statistics"_s,
        FakeReply::json(R"([{"label": 1, "title": 1, "count": 4}, {"label": 2, "title": 2, "count": 0},
            {"label": 7, "title": 7, "count": 12}])"));
    const auto points = statistics(u"day_of_week"_s);
    ASSERT_TRUE(points);
    const FakeRequest r = server.lastRequest();
    EXPECT_EQ(r.queryValue(u"group_by"_s), u"day_of_week");
    // The week starts on Monday at midnight: from Sunday the 13th that is six days back, the 7th.
    // The range ends at the clock's present time, not at the end of the day.
    EXPECT_EQ(r.queryValue(u"date_start"_s), u"2026-12-07 00:00:00.000");
    EXPECT_EQ(r.queryValue(u"date_end"_s), u"2026-12-13 15:30:00.000");
    EXPECT_EQ(r.queryValue(u"shop_id"_s), u"7");
    EXPECT_EQ(r.queryValue(u"statuses"_s), u"[]");
    EXPECT_EQ(r.queryValue(u"per_page"_s), u"20");
    // The row without visits gives no bar.
    ASSERT_EQ(points->size(), 2);
    EXPECT_EQ(points->at(0).labelText(), u"Mon");
    EXPECT_EQ(points->at(1).labelText(), u"Sun");
    // The row carries just a count, which serves as the total too.
    EXPECT_EQ(points->at(1).total, 12);
    EXPECT_EQ(points->at(1).count, 12);
    EXPECT_EQ(points->at(1).formattedLabel, u"Sun - 12");
}

TEST_F(ViewControllerTest, EachPeriodAsksItsOwnRange)
{
    struct Case
    {
        QDateTime now;
        const char *period;
        const char *start; // "" when none is sent
    };
    // The cases sit on the edges. A Monday starts its own week, so the 14th gives the 14th and not
    // the 7th. "week" starts at the first of the month, as "day_of_month" does, and "month" starts
    // at 1 January. "product" is no period, so alone it sends no start.
    const Case cases[] = {
        { QDateTime(QDate(2026, 12, 14), QTime(9, 0)), "day_of_week", "2026-12-14 00:00:00.000" },
        { sunday, "hour", "2026-12-13 00:00:00.000" },
        { sunday, "day_of_month", "2026-12-01 00:00:00.000" },
        { sunday, "week", "2026-12-01 00:00:00.000" },
        { QDateTime(QDate(2027, 1, 1), QTime(8, 0)), "day_of_month", "2027-01-01 00:00:00.000" },
        { QDateTime(QDate(2027, 1, 1), QTime(8, 0)), "month", "2027-01-01 00:00:00.000" },
        { sunday, "product", "" },
    };
    // This one reply answers each request of the test, as just the queries matter here.
    server.on("GET", u"/api/views_statistics"_s, FakeReply::json("[]"));
    for (const Case &c : cases) {
        clock = c.now;
        ASSERT_TRUE(statistics(QString::fromLatin1(c.period)));
        // A parameter that was not sent reads as an empty string, which is how the "" case
        // matches.
        EXPECT_EQ(server.lastRequest().queryValue(u"date_start"_s), QString::fromLatin1(c.start)) << c.period;
    }
    // An item chart takes the range of its period.
    clock = sunday;
    // The second argument supplies the range, here the year so far, while the grouping stays
    // "product".
    ASSERT_TRUE(statistics(u"product"_s, u"month"_s));
    EXPECT_EQ(server.lastRequest().queryValue(u"date_start"_s), u"2026-01-01 00:00:00.000");
    EXPECT_EQ(server.lastRequest().queryValue(u"group_by"_s), u"product");

    // The date filter wins over every period.
    views.setDateStart(QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    // The range lies months before the clock's day, so neither date could come from the "hour"
    // period, which would start on 13 December.
    views.setDateEnd(QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
    views.setFilterByDate(true);
    views.setStatuses({ 2 });
    ASSERT_TRUE(statistics(u"hour"_s));
    EXPECT_EQ(server.lastRequest().queryValue(u"date_start"_s), u"2026-03-02 00:00:00.000");
    EXPECT_EQ(server.lastRequest().queryValue(u"date_end"_s), u"2026-03-09 00:00:00.000");
    EXPECT_EQ(server.lastRequest().queryValue(u"statuses"_s), u"[2]");
}

TEST_F(ViewControllerTest, RefusedOrUnreadableStatisticsGiveNoPoints)
{
    server.on("GET", u"/api/views_statistics"_s, FakeReply::error(500, u"down"_s));
    EXPECT_FALSE(statistics(u"hour"_s));

    // A count that is no whole number fails the load; the chart shows it
    // as a load without points.
    server.reset();
    server.on(
        "GET", u"/api/views_statistics"_s, FakeReply::json(R"([{"label": 1, "title": 1, "count": "4"}])"));
    ChartModel chart;
    chart.setTitle(u"Today Shop Views"_s);
    chart.setFetch(views.statisticsFetch(u"hour"_s, 7, QString(), views.filterKey()));
    chart.start();
    // Waiting for the request first keeps a chart that never asked from passing as one that loaded
    // nothing.
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(waits::until([&] { return !chart.isLoading(); }));
    EXPECT_TRUE(chart.empty());
    EXPECT_EQ(chart.chartTitle(), u"Today Shop Views");
}

TEST_F(ViewControllerTest, PagesMergeByIdAndStopWhenNoPageRemains)
{
    // Visit 2 is on both pages. The second page replaces it where it stands, so its type turns
    // from product to collection and the list holds three visits, not four.
    page(R"([{"id": 1, "type": "shop", "created_at": "2024-03-05 09:05:00"}, {"id": 2, "type": "product"}])");
    // Without "to" in the meta the paging's `to` becomes 0, which means that no page remains.
    page(R"([{"id": 2, "type": "collection"}, {"id": 3, "type": "promotion"}])", R"({"per_page": 20})");
    QCoro::waitFor(views.fetchShopViews(7));
    const FakeRequest first = server.lastRequest();
    EXPECT_EQ(first.queryValue(u"api"_s), u"true");
    EXPECT_EQ(first.queryValue(u"shop"_s), u"7");
    EXPECT_EQ(first.queryValue(u"statuses"_s), u"[]");
    // The date filter is off, so no range is sent at all.
    EXPECT_FALSE(first.query.hasQueryItem(u"date_start"_s));
    // The paging holds the page to ask for next, not the one just read.
    EXPECT_EQ(views.pagination().page, 2);
    EXPECT_EQ(views.pagination().shopId, 7);
    EXPECT_EQ(views.getViews().first().formatDate(), u"3/5/2024 9:05 AM"_s);

    QCoro::waitFor(views.fetchShopViews(7));
    EXPECT_EQ(server.lastRequest().queryValue(u"page"_s), u"2");
    EXPECT_EQ(types(), (QStringList { u"shop"_s, u"collection"_s, u"promotion"_s }));
    EXPECT_EQ(views.pagination().to, 0);

    // The third fetch must return without a request and without leaving the loading flag set.
    const qsizetype sent = server.requestCount();
    QCoro::waitFor(views.fetchShopViews(7));
    EXPECT_EQ(server.requestCount(), sent);
    EXPECT_FALSE(views.isLoading());
}

TEST_F(ViewControllerTest, ARefusedPageLeavesTheListAndPagingAsTheyWere)
{
    // The default meta leaves a page to ask for, so the second fetch does go out and meets the
    // error.
    page(R"([{"id": 1, "type": "shop"}])");
    server.on("GET", u"/api/views"_s, FakeReply::error(500));
    QCoro::waitFor(views.fetchShopViews(7));
    // A copy, so the comparison covers the whole paging state, including the page number: the next
    // try asks for the same page again.
    const Pagination before = views.pagination();
    QCoro::waitFor(views.fetchShopViews(7));
    EXPECT_EQ(views.pagination(), before);
    EXPECT_EQ(types(), QStringList { u"shop"_s });
    EXPECT_FALSE(views.isLoading());
}

TEST_F(ViewControllerTest, ANewSearchStartsTheListAfreshAndDropsAnEarlierPage)
{
    page(R"([{"id": 1, "type": "shop"}])");
    // Answers the second request, and late enough for the new search to overtake it.
    server.on("GET", u"/api/views"_s,
        FakeReply::json(
            R"({"data": [{"id": 9, "type": "old"}], "meta": {"to": 1, "per_page": 20, "current_page": 2}})")
            .delayed(150));
    page(R"([{"id": 5, "type": "product"}])");
    QCoro::waitFor(views.fetchShopViews(7));
    ASSERT_EQ(views.getViews().size(), 1);

    // A slow page of the earlier search is still on its way when the person
    // searches again: the new search goes out at once, and the old page
    // neither joins the list nor keeps the spinner going.
    const ConsoleLines console; // each reply read says "Results for"
    // Not waited for, as this request has to be in flight when the new search begins.
    views.searchShopViewsFromServer(7);
    // The server must have taken the old request before the text changes: replies go out in order,
    // so the delayed one would otherwise reach the new search.
    ASSERT_TRUE(server.waitForRequests(2));
    views.setSearchText(u"shoe"_s);
    views.loadData(3, 7);
    // Checked before any reply can be handled: the list empties as the search starts, not when its
    // page arrives.
    EXPECT_TRUE(views.getViews().isEmpty());
    ASSERT_TRUE(server.waitForRequests(3));
    ASSERT_TRUE(waits::until([&] { return types() == QStringList { u"product"_s }; }));
    const FakeRequest r = server.lastRequest();
    // The earlier fetch had moved the paging to page 2; a new search goes back to 1.
    EXPECT_EQ(r.queryValue(u"page"_s), u"1");
    EXPECT_EQ(r.queryValue(u"order_by"_s), u"updated_at");
    EXPECT_EQ(r.queryValue(u"term"_s), u"shoe");
    WAIT_EQ(console.matching(u"Results for"_s).size(), 2); // the slow page has landed too
    // Runs whatever the late reply left queued, so that a visit wrongly added would show in the
    // checks below.
    QCoreApplication::processEvents();
    EXPECT_EQ(types(), QStringList { u"product"_s });
    EXPECT_FALSE(views.isLoading());
}

TEST_F(ViewControllerTest, TheRouteSetsTheFilterAndTheShop)
{
    page("[]");
    // A start without an end: the date is kept on the controller, but the filter stays off and the
    // request carries no range.
    views.openPage({ { u"shop_id"_s, u"4"_s }, { u"date_start"_s, u"2024-05-01 00:00:00"_s } });
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(staffLoads, QList<qint64> { 4 });
    EXPECT_FALSE(views.filterByDate());
    EXPECT_EQ(views.dateStart(), QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    EXPECT_FALSE(server.lastRequest().query.hasQueryItem(u"date_start"_s));
    EXPECT_EQ(server.lastRequest().queryValue(u"shop_id"_s), u"4");
    // The first load has to end before the page is opened again, so that the second request is not
    // mixed up with it.
    ASSERT_TRUE(waits::until([&] { return !views.isLoading(); }));

    // With both dates the filter is on; the current shop, when there is
    // one, is the page's shop.
    currentShop = 12;
    views.openPage({ { u"shop_id"_s, u"4"_s }, { u"status"_s, u"1"_s },
        { u"date_start"_s, u"2024-05-01 00:00:00"_s }, { u"date_end"_s, u"2024-05-31 00:00:00"_s } });
    ASSERT_TRUE(server.waitForRequests(2));
    const FakeRequest r = server.lastRequest();
    EXPECT_TRUE(views.filterByDate());
    EXPECT_EQ(r.queryValue(u"date_end"_s), u"2024-05-31 00:00:00.000");
    EXPECT_EQ(r.queryValue(u"shop_id"_s), u"12");
    EXPECT_EQ(r.queryValue(u"statuses"_s), u"[1]");
    // The store's staff of the route's shop, then the server's of the page's.
    EXPECT_EQ(staffLoads, (QList<qint64> { 4, 4 }));
    // No shop was current at the first opening, so the route's 4 was used; the second takes the
    // current shop, 12.
    EXPECT_EQ(staffFetches, (QList<qint64> { 4, 12 }));
    EXPECT_EQ(shopRefreshes, 0);
}

TEST_F(ViewControllerTest, APullAsksForTheShopAgainAndStartsTheListAfresh)
{
    page(R"([{"id": 5, "type": "product"}])");
    QCoro::waitFor(views.fetchShopViews(7));
    ASSERT_EQ(views.getViews().size(), 1);
    server.reset();
    // Shares no id with the visit already held, so the list ends as "shop" alone just if visit 5
    // was dropped and not merged.
    page(R"([{"id": 6, "type": "shop"}])", R"({"to": 1, "total": 1, "current_page": 1, "per_page": 20})");
    views.pullToRefresh(0, 7);
    // The refresh has been asked for by the time the call returns; the list's reply comes later
    // and is waited for below.
    EXPECT_EQ(shopRefreshes, 1);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.lastRequest().queryValue(u"page"_s), u"1");
    WAIT_EQ(types(), QStringList { u"shop"_s });
}

TEST_F(ViewControllerTest, TheDashboardHasFourPeriodsOfFourCharts)
{
    const QVariantList periods = views.tabsDashboard(7);
    ASSERT_EQ(periods.size(), 4);
    QStringList titles;
    QStringList groupings;
    for (const QVariant &p : periods) {
        titles << p.value<ChartPeriod>().title;
        groupings << p.value<ChartPeriod>().groupBy;
    }
    EXPECT_EQ(titles, (QStringList { u"Today"_s, u"Week"_s, u"Month"_s, u"Year"_s }));
    EXPECT_EQ(groupings, (QStringList { u"hour"_s, u"day_of_week"_s, u"day_of_month"_s, u"month"_s }));
    // The key joins the grouping and the shop's id, so the same period of two shops has two keys.
    EXPECT_EQ(periods.at(0).value<ChartPeriod>().innerKey, u"hour7");

    const QVariantList week = periods.at(1).value<ChartPeriod>().charts;
    ASSERT_EQ(week.size(), 4);
    EXPECT_EQ(week.at(0).value<ChartTab>().title, u"Week Shop Views");
    EXPECT_EQ(week.at(0).value<ChartTab>().groupBy, u"day_of_week");
    // The first chart is grouped by the period itself and needs no date type. The item charts,
    // such as the promotions' below, are grouped by their item and carry the period as date type,
    // from which the range is taken.
    EXPECT_EQ(week.at(0).value<ChartTab>().dateType, u"");
    EXPECT_EQ(week.at(3).value<ChartTab>().title, u"Week Promotions Views");
    EXPECT_EQ(week.at(3).value<ChartTab>().groupBy, u"promotion");
    EXPECT_EQ(week.at(3).value<ChartTab>().dateType, u"day_of_week");
    {
        // In French the titles are French, the period's name with them.
        Translator *translator = Translator::instance();
        ASSERT_TRUE(translator->loadTables());
        translator->setLanguage(u"fr_FR"_s);
        // The translator is shared by the whole process, so English is restored even when an
        // assertion leaves the test early; later tests compare English texts.
        const auto english = qScopeGuard([translator] { translator->setLanguage(u"en_US"_s); });
        const QVariantList french = views.tabsDashboard(7).at(1).value<ChartPeriod>().charts;
        EXPECT_EQ(french.at(0).value<ChartTab>().title.toStdString(), "Visites de la boutique de la semaine");
        EXPECT_EQ(french.at(3).value<ChartTab>().title.toStdString(), "Visites des promotions de la semaine");
    }

    // A fetch names its request and the filter: turning the filter on makes
    // the charts load again.
    const QString before = views.statisticsFetch(u"hour"_s, 7, {}, views.filterKey()).key;
    views.setFilterByDate(true);
    EXPECT_NE(views.statisticsFetch(u"hour"_s, 7, {}, views.filterKey()).key, before);
}

} // namespace
