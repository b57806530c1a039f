/*
 * Loads the real ChartWidget.qml with a scripted fetch and checks what a user would see. load()
 * sets the points, passes title and fetch as initial properties, then takes the ChartModel from
 * the root item and waits for its first answer. The tests afterwards look up items by name through
 * the harness.
 */
#include "features/charts/ChartSupport.h"
#include "features/charts/widgets/ChartModel.h"

#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ChartWidgetTest : public ::testing::Test
{
protected:
    void load(const QList<Ordinal> &points)
    {
        // The points must be in the script before the QML loads, since the fetch copies them as
        // soon as it is run.
        scripted.script->points = points;
        ASSERT_TRUE(harness.load(QmlHarness::module(u"Charts/widgets/ChartWidget.qml"_s),
            { { u"title"_s, u"Visits"_s }, { u"fetch"_s, QVariant::fromValue(scripted.fetch()) } }))
            << harness.errors().toStdString();
        model = harness.root()->property("model").value<ChartModel *>();
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(waits::until([&] { return !model->isLoading(); }, 2000));
    }
    QString text(const QString &name) const
    {
        QObject *o = harness.find(name);
        // A missing item yields a marker text, so a wrong name shows up as a failed comparison and
        // not as a null access.
        return o ? o->property("text").toString() : u"<missing>"_s;
    }
    bool shown(const QString &name) const
    {
        QQuickItem *i = harness.item(name);
        // An item that does not exist counts as not shown, so EXPECT_FALSE(shown(...)) also passes
        // for a misspelt name.
        return i && i->isVisible();
    }

    ScriptedFetch scripted;
    QmlHarness harness;
    ChartModel *model = nullptr;
};

TEST_F(ChartWidgetTest, DrawsTheBarsTheirTextsAndTheSummedTitle)
{
    load({ point(u"Mon"_s, 1000), point(u"Tue"_s, 250), point(u"Wed"_s, 0) });
    ASSERT_TRUE(waits::until([&] { return text(u"chartBarText0"_s) == u"1K"_s; }));
    EXPECT_EQ(text(u"chartBarText1"_s), u"250");
    EXPECT_EQ(text(u"chartBarText2"_s), u"0");
    EXPECT_EQ(text(u"chartBarLabel1"_s), u"Tue");
    EXPECT_EQ(text(u"chartTitle"_s), u"Visits - 1,250");
    EXPECT_FALSE(shown(u"chartEmpty"_s));
    EXPECT_FALSE(shown(u"chartLoading"_s));
}

TEST_F(ChartWidgetTest, ATapOnABarShowsItsFormattedLabel)
{
    load({ point(u"Mon"_s, 10), point(u"Tue"_s, 4) });
    ASSERT_TRUE(waits::until([&] { return harness.item(u"chartBarTap1"_s) != nullptr; }));
    ASSERT_TRUE(harness.click(u"chartBarTap1"_s));
    EXPECT_EQ(text(u"chartTitle"_s), u"Tue - 4");
}

TEST_F(ChartWidgetTest, AnEmptyLoadShowsTheMessage)
{
    load({});
    EXPECT_TRUE(shown(u"chartEmpty"_s));
    EXPECT_EQ(text(u"chartEmpty"_s), u"Nothing to visualise at the moment");
    EXPECT_EQ(text(u"chartTitle"_s), u"Visits");
}

} // namespace
