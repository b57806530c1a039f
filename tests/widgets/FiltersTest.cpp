/*
 * Exercises the filter list, filter grid, tabs, scrolling strip and filter widget, which all sit
 * together in one probe page. Each test loads its own copy of that page, so ticks, search terms
 * and tab positions start afresh. Input goes in as clicks, typed text or properties set on the
 * page, and results come back from the widgets' properties or from what the page's root has
 * collected, such as applied and changes. Rows and cells may appear late, hence the waits before
 * the first click.
 */
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QFileInfo>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QUrl filtersProbe()
{
    return QUrl::fromLocalFile(
        QFileInfo(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/qml/FiltersProbe.qml")).absoluteFilePath());
}

// Reduces records to their names in the order given, so comparisons check order and duplicates as
// well. A record without a name still yields an empty string, and a value that is no list yields
// an empty result.
QStringList nameList(const QVariant &records)
{
    QStringList out;
    for (const QVariant &r : records.toList())
        out.append(r.toMap().value(u"name"_s).toString());
    return out;
}

} // namespace

TEST(FilterListViewWidget, TicksRowsAndHandsTheSelectionToApply)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(filtersProbe(), {}, QSize(390, 1600))) << qPrintable(h.errors());
    QObject *list = h.find(u"list"_s);
    // Row names count from 0, so filterRow_2 is the third and last of the three fruits.
    WAIT_FOR(h.find(u"filterRow_2"_s) != nullptr);

    ASSERT_TRUE(h.click(u"filterRow_0"_s));
    EXPECT_TRUE(h.find(u"filterRow_0"_s)->property("highlighted").toBool());
    EXPECT_EQ(h.find(u"filterApply"_s)->property("text").toString(), u"Submit (1)");

    // "Select all" during a search takes the hidden records too; "Clear all" none.
    ASSERT_TRUE(h.type(u"filterSearch"_s, u"zz"_s));
    // No fruit contains "zz", so nothing is visible when "Select all" is pressed, yet all three
    // names reach applied. Apple, ticked beforehand, appears once.
    EXPECT_TRUE(list->property("visibleItems").toList().isEmpty());
    ASSERT_TRUE(h.click(u"filterSelectAll"_s));
    ASSERT_TRUE(h.click(u"filterApply"_s));
    EXPECT_EQ(nameList(h.root()->property("applied")), QStringList({ u"Apple"_s, u"banana"_s, u"Cherry"_s }));
    ASSERT_TRUE(h.click(u"filterClearAll"_s));
    EXPECT_EQ(h.find(u"filterApply"_s)->property("text").toString(), u"Submit (0)");

    // A scanned code only fills the box and ticks the first record it matches.
    QMetaObject::invokeMethod(list, "scanned", Q_ARG(QVariant, u"-1"_s));
    // "-1" is not taken as a code: the term stays "zz" and nothing gets ticked.
    EXPECT_EQ(list->property("term").toString(), u"zz");
    QMetaObject::invokeMethod(list, "scanned", Q_ARG(QVariant, u"an"_s));
    EXPECT_EQ(h.find(u"filterSearch"_s)->property("text").toString(), u"an");
    // The box now reads "an" while the visible rows are still the empty result for "zz". The match
    // is made against all records: of Apple, banana and Cherry only banana contains "an".
    EXPECT_TRUE(list->property("visibleItems").toList().isEmpty()) << "not searched again";
    EXPECT_EQ(nameList(list->property("selected")), QStringList({ u"banana"_s }));
    // Scanning the same code again must leave the tick in place, unlike a second tap on a grid
    // cell, which takes it away.
    QMetaObject::invokeMethod(list, "scanned", Q_ARG(QVariant, u"an"_s));
    EXPECT_EQ(nameList(list->property("selected")), QStringList({ u"banana"_s })) << "already ticked";
}

TEST(FilterGridsWidget, TicksCellsThroughSearches)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(filtersProbe(), {}, QSize(390, 1600))) << qPrintable(h.errors());
    QObject *grid = h.find(u"grid"_s);
    WAIT_FOR(h.find(u"cell_Cherry"_s) != nullptr);
    ASSERT_TRUE(h.click(u"cell_Cherry"_s));
    // The star in the cell's text is the visible sign of the tick; waiting for it makes sure the
    // click has been handled before the search changes the cells.
    WAIT_FOR(h.find(u"cell_Cherry"_s)->property("text").toString() == u"Cherry *");
    ASSERT_TRUE(h.type(u"filterGridSearch"_s, u"an"_s));
    EXPECT_EQ(nameList(grid->property("visibleItems")), QStringList({ u"banana"_s }));
    // The search hides Cherry but does not drop it from the selection: visibleItems and selected
    // are kept apart.
    EXPECT_EQ(nameList(grid->property("selected")), QStringList({ u"Cherry"_s }));
    ASSERT_TRUE(h.click(u"cell_banana"_s));
    ASSERT_TRUE(h.click(u"cell_banana"_s));
    EXPECT_EQ(nameList(grid->property("selected")), QStringList({ u"Cherry"_s })) << "twice is no tick";
}

TEST(TabsWidget, TellsEveryChangeAndStartsOverWithAnotherNumberOfTabs)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(filtersProbe(), {}, QSize(390, 1600))) << qPrintable(h.errors());
    QObject *tabs = h.find(u"tabs"_s);
    EXPECT_EQ(tabs->property("currentIndex").toInt(), 0);
    // The tabs are 300 high in all, so a bar of 48, for example, would leave 252 for the pages.
    // The half pixel allows for fractional heights.
    EXPECT_NEAR(h.item(u"tabPages"_s)->height(), 300 - h.item(u"tabBarBox"_s)->height(), 0.5)
        << "height 0: the pages fill what the bar leaves";
    EXPECT_EQ(h.item(u"tabPage_0"_s)->size(), h.item(u"tabPages"_s)->size()) << "each page fills the view";

    ASSERT_TRUE(h.click(u"tab_2"_s));
    WAIT_FOR(tabs->property("currentIndex").toInt() == 2);
    QVariantList told = h.root()->property("changes").toList();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.contains(2));
    // The count is taken before the second tap because the index stays at 2 and so cannot show
    // that the tap was told.
    const qsizetype before = told.size();
    ASSERT_TRUE(h.click(u"tab_2"_s));
    EXPECT_GT(h.root()->property("changes").toList().size(), before)
        << "a tap on the current tab is told too";

    // The same number of tabs keeps the current one; another number starts again.
    h.root()->setProperty("tabTitles", QStringList({ u"A"_s, u"B"_s, u"C"_s }));
    EXPECT_EQ(tabs->property("currentIndex").toInt(), 2);
    h.root()->setProperty("tabTitles", QStringList({ u"A"_s, u"B"_s }));
    WAIT_FOR(tabs->property("currentIndex").toInt() == 0);
    // itemsNamed returns every match, so a page left over from the three earlier tabs would show
    // up as a second tabPage_1 or as a remaining tabPage_2.
    EXPECT_EQ(QmlHarness::itemsNamed(h.item(u"tabs"_s), u"tabPage_1"_s).size(), 1);
    EXPECT_TRUE(QmlHarness::itemsNamed(h.item(u"tabs"_s), u"tabPage_2"_s).isEmpty());
    EXPECT_EQ(h.item(u"tabPage_0"_s)->size(), h.item(u"tabPages"_s)->size())
        << "the pages made again fill the view";

    // A swipe to the next page moves the bar along and is told.
    QObject *pages = h.find(u"tabPages"_s);
    QMetaObject::invokeMethod(pages, "incrementCurrentIndex");
    WAIT_FOR(tabs->property("currentIndex").toInt() == 1);
    EXPECT_EQ(h.root()->property("changes").toList().constLast().toInt(), 1);
    // The other direction: a tap on the bar has to move the pages back from 1 to 0.
    ASSERT_TRUE(h.click(u"tab_0"_s));
    WAIT_FOR(pages->property("currentIndex").toInt() == 0);

    // Below the pages the bar has no line; a negative height hides the pages.
    tabs->setProperty("tabBarOnTop", false);
    EXPECT_FALSE(h.item(u"tabBarLine"_s)->isVisible());
    // The height is clamped to 0 instead of going negative, and only the pages vanish while the
    // bar stays.
    tabs->setProperty("pageHeight", -5);
    EXPECT_EQ(h.item(u"tabPages"_s)->height(), 0);
    EXPECT_TRUE(h.item(u"tabBar"_s)->isVisible());
}

TEST(Scroll, TurnsByItselfAndTakesNoTouch)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(filtersProbe(), {}, QSize(390, 1600))) << qPrintable(h.errors());
    QObject *strip = h.find(u"strip"_s);
    EXPECT_TRUE(h.item(u"scrollShield"_s)->isVisible());
    EXPECT_FALSE(h.find(u"scrollView"_s)->property("interactive").toBool());
    // Two turns rather than one show that the strip keeps going without any input.
    WAIT_FOR(strip->property("turns").toInt() >= 2);
    strip->setProperty("disableScroll", false);
    EXPECT_TRUE(h.find(u"scrollView"_s)->property("interactive").toBool());
}

TEST(FilterWidget, ListsItsItemsUnderTheHeaderUntilSearched)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(filtersProbe(), {}, QSize(390, 1600))) << qPrintable(h.errors());
    QObject *list = h.find(u"collections"_s);
    WAIT_FOR(h.find(u"row_Cherry"_s) != nullptr);
    EXPECT_NE(h.find(u"collectionsHeader"_s), nullptr);

    // Records the caller adds while nothing is searched show at once (a page
    // whose records arrive after it opened shows them).
    QVariantList more = h.root()->property("fruits").toList();
    // The list read from the property is a copy, so appending alone changes nothing on the page;
    // writing it back is what makes the widget take up the fourth record.
    more.append(QVariantMap { { u"id"_s, 4 }, { u"name"_s, u"Date"_s } });
    h.root()->setProperty("fruits", more);
    EXPECT_EQ(list->property("visibleItems").toList().size(), 4);
    ASSERT_TRUE(h.type(u"filterWidgetSearch"_s, u"a"_s));
    // The match ignores case: Apple has only a capital A. Cherry has no "a" and drops out, and the
    // added Date is searched like the others.
    EXPECT_EQ(nameList(list->property("visibleItems")), QStringList({ u"Apple"_s, u"banana"_s, u"Date"_s }));
}
