/*
 * Drives a ChartModel directly, without QML, through a ScriptedFetch whose answers each test sets
 * beforehand. A test fills the shared script, starts or reloads the chart, waits until isLoading()
 * is false and then reads bars, title line and load counters. The script can give points, an empty
 * list, nothing at all or a failure, and the chart must treat these differently. The last test
 * stands apart from the fixture because it destroys the chart in the middle of a load.
 */
#include "features/charts/widgets/ChartModel.h"
#include "features/charts/ChartSupport.h"
#include "support/KeptStorage.h"
#include "support/Waits.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ChartModelTest : public ::testing::Test
{
protected:
    // Starts the chart and waits for its first answer.
    void startAndSettle()
    {
        chart.setTitle(u"Visits"_s);
        chart.setFetch(scripted.fetch());
        chart.start();
        settle();
    }
    void settle()
    {
        // ASSERT_TRUE leaves only this helper when the wait runs out; the calling test goes on to
        // its own checks.
        ASSERT_TRUE(waits::until([&] { return !chart.isLoading(); }, 2000));
    }
    QStringList barTexts() const
    {
        QStringList out;
        for (const QVariant &bar : chart.bars())
            out << bar.value<ChartBar>().text;
        return out;
    }

    ScriptedFetch scripted;
    ChartModel chart;
};

TEST_F(ChartModelTest, DrawsOneBarPerPointWithItsCompactTotalAndTheSumAfterTheTitle)
{
    // The sum in the title is 1000 + 250 + 0 = 1250, grouped as "1,250", while the bar shortens
    // its 1000 to "1K". The zero point still gets a bar.
    scripted.script->points = QList { point(u"Mon"_s, 1000), point(u"Tue"_s, 250), point(u"Wed"_s, 0) };
    startAndSettle();
    EXPECT_EQ(barTexts(), (QStringList { u"1K"_s, u"250"_s, u"0"_s }));
    EXPECT_EQ(chart.bars().first().value<ChartBar>().label, u"Mon"_s);
    EXPECT_EQ(chart.chartTitle(), u"Visits - 1,250");
    EXPECT_FALSE(chart.empty());
    // The scale reaches past the highest bar.
    EXPECT_GE(chart.maxTotal(), 1000);
}

TEST_F(ChartModelTest, ShowsTheSpinnerWhileLoadingAndThePlainTitleWhenNothingCame)
{
    chart.setTitle(u"Visits"_s);
    chart.setFetch(scripted.fetch());
    chart.start();
    // The scripted fetch sleeps before it answers and no event loop has run since start(), so the
    // loading state is still there to be seen.
    EXPECT_TRUE(chart.isLoading());
    EXPECT_EQ(chart.chartTitle(), u"Visits");
    settle();
    EXPECT_TRUE(chart.empty());
    EXPECT_EQ(chart.chartTitle(), u"Visits");
}

TEST_F(ChartModelTest, ATapShowsTheBarsTextAndClearingRemovesTheTitleLine)
{
    scripted.script->points = QList { point(u"Mon"_s, 4), point(u"Tue"_s, 2) };
    startAndSettle();
    chart.select(1);
    EXPECT_EQ(chart.selectedIndex(), 1);
    EXPECT_EQ(chart.chartTitle(), u"Tue - 2");
    chart.select(-1);
    EXPECT_EQ(chart.chartTitle(), u"");
    EXPECT_EQ(chart.selectedIndex(), -1);

    // Points of the same label keep one entry, the later text in its place.
    Ordinal absent = point(u"x"_s, 1);
    absent.label.reset();
    // Three points give two entries: the second "A" overwrites the text of the first but keeps
    // position 0, and the point without a label is filed under an empty key.
    const auto map = ChartModel::selectionOf({ point(u"A"_s, 1), absent, point(u"A"_s, 5) });
    ASSERT_EQ(map.size(), 2);
    EXPECT_EQ(map.at(0), (QPair<QString, QString> { u"A"_s, u"A - 5"_s }));
    EXPECT_EQ(map.at(1).first, u"");
}

TEST_F(ChartModelTest, ReloadsForANewTitleOrFetchButNotForItsOwnTitleLine)
{
    scripted.script->points = QList { point(u"Mon"_s, 3) };
    startAndSettle();
    ASSERT_EQ(chart.loadsStarted(), 1);
    ASSERT_EQ(chart.chartTitle(), u"Visits - 3");

    // The caller hands the same configuration again (a rebuild).
    chart.setTitle(u"Visits"_s);
    // This is a new fetch object with the same default key "k", so the chart has to compare keys,
    // not objects, to see that nothing changed.
    chart.setFetch(scripted.fetch());
    chart.select(0);
    chart.setTitle(u"Visits"_s);
    EXPECT_EQ(chart.loadsStarted(), 1);

    chart.setFetch(scripted.fetch(u"other"_s));
    settle();
    EXPECT_EQ(chart.loadsStarted(), 2);
    chart.setTitle(u"Week"_s);
    settle();
    EXPECT_EQ(chart.loadsStarted(), 3);
    EXPECT_EQ(chart.chartTitle(), u"Week - 3");
    // An empty title never reloads.
    chart.setTitle(QString());
    chart.setFetch(scripted.fetch(u"third"_s));
    EXPECT_EQ(chart.loadsStarted(), 3);
    EXPECT_EQ(scripted.script->calls, 3);
}

TEST_F(ChartModelTest, AReloadWithoutPointsClearsTheOldBarsAndSum)
{
    scripted.script->points = QList { point(u"Mon"_s, 3) };
    startAndSettle();
    // An empty list is an answer and replaces the old bars. The next test resets the optional
    // instead, which counts as no answer and leaves them.
    scripted.script->points = QList<Ordinal>();
    chart.loadData();
    settle();
    EXPECT_TRUE(chart.bars().isEmpty());
    EXPECT_TRUE(chart.empty());
    EXPECT_EQ(chart.chartTitle(), u"Visits");
}

TEST_F(ChartModelTest, NothingOrAFailureEndsTheLoadAndKeepsWhatWasShown)
{
    scripted.script->points = QList { point(u"Mon"_s, 3) };
    startAndSettle();
    scripted.script->points.reset();
    chart.loadData();
    settle();
    EXPECT_EQ(chart.bars().size(), 1);
    scripted.script->fails = true;
    chart.loadData();
    settle();
    EXPECT_EQ(chart.bars().size(), 1);
    EXPECT_EQ(chart.chartTitle(), u"Visits - 3");
}

TEST(ChartModelLifetime, AnAnswerAfterTheChartIsGoneChangesNothing)
{
    ScriptedFetch scripted;
    scripted.script->points = QList { point(u"Mon"_s, 3) };
    KeptStorage<ChartModel> chart;
    chart->setTitle(u"Visits"_s);
    chart->setFetch(scripted.fetch());
    chart->start();
    // The fetch is still asleep here. Its coroutine holds the script by shared pointer, so it can
    // finish and count its answer after the chart is destroyed.
    chart.destroy();
    WAIT_EQ(scripted.script->answers, 1);
    // Gives a continuation queued by the answer its chance to run before the storage is inspected.
    QCoreApplication::processEvents();
    EXPECT_EQ(scripted.script->calls, 1);
    EXPECT_TRUE(chart.untouched()) << "the answer was written into the chart that had gone";
}

} // namespace
