#include "support/QmlHarness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QUrl sheetProbe()
{
    return QUrl::fromLocalFile(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/qml/SheetProbe.qml"));
}

} // namespace

TEST(BottomSheet, OpeningHeightsAndBackArrow)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(sheetProbe(), {}, QSize(390, 800))) << qPrintable(h.errors());
    QObject *sheet = h.root()->property("sheet").value<QObject *>();
    ASSERT_NE(sheet, nullptr);
    QMetaObject::invokeMethod(sheet, "open");
    QTRY_VERIFY(sheet->property("opened").toBool());
    // Defaults: opens at 0.54 of the screen, can go down to 0.44.
    EXPECT_NEAR(sheet->property("height").toDouble(), 0.54 * 800, 0.5);
    EXPECT_NEAR(sheet->property("minFraction").toDouble(), 0.44, 1e-9);
    // The content area never exceeds 0.8 of the screen however tall it is.
    EXPECT_LE(h.item(u"sheetContent"_s)->height(), 0.8 * 800 + 0.5);
    // Without a picture the header leads with a back arrow that only closes.
    EXPECT_TRUE(h.item(u"sheetBack"_s)->isVisible());
    ASSERT_TRUE(h.click(u"sheetBack"_s));
    QTRY_VERIFY(!sheet->property("visible").toBool());
    EXPECT_EQ(h.root()->property("viewRuns").toInt(), 0);

    QObject *tall = h.find(u"viewSheet"_s);
    QMetaObject::invokeMethod(tall, "open");
    QTRY_VERIFY(tall->property("opened").toBool());
    EXPECT_NEAR(tall->property("height").toDouble(), 0.94 * 800, 0.5) << "0.9 opens at its highest, 0.94";
    QMetaObject::invokeMethod(tall, "runView");
    EXPECT_EQ(h.root()->property("viewRuns").toInt(), 1);
    QTRY_VERIFY(!tall->property("visible").toBool());
}

TEST(AsyncWidget, SpinnerUntilTheAnswerThenContentOrNothing)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(sheetProbe())) << qPrintable(h.errors());
    QObject *async = h.find(u"async"_s);
    EXPECT_TRUE(h.item(u"asyncSpinner"_s)->isVisible());
    EXPECT_EQ(h.find(u"asyncContent"_s), nullptr);

    async->setProperty("flag", true);
    async->setProperty("arrived", true);
    EXPECT_FALSE(h.item(u"asyncSpinner"_s)->isVisible());
    EXPECT_NE(h.find(u"asyncContent"_s), nullptr);

    async->setProperty("flag", false);
    QTRY_VERIFY(h.find(u"asyncContent"_s) == nullptr); // unloaded items go at the next turn of the loop
    EXPECT_FALSE(h.item(u"asyncSpinner"_s)->isVisible());
}

TEST(PriceTag, FormerPriceOnlyWhenSetAndDifferent)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(sheetProbe())) << qPrintable(h.errors());
    QObject *equal = h.find(u"equalPrices"_s);
    QObject *reduced = h.find(u"reducedPrice"_s);
    EXPECT_FALSE(equal->property("showsOriginal").toBool());
    EXPECT_TRUE(reduced->property("showsOriginal").toBool());
    QString text;
    QMetaObject::invokeMethod(reduced, "money", Q_RETURN_ARG(QString, text), Q_ARG(double, 1500));
    EXPECT_TRUE(text.startsWith(u"FCFA"_s)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"1,500"_s) || text.contains(u"1 500"_s)) << qPrintable(text);
}

TEST(DialogWidget, TapOnAnEmptyPartCloses)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(sheetProbe(), {}, QSize(390, 800))) << qPrintable(h.errors());
    QObject *dialog = h.find(u"dialog"_s);
    QMetaObject::invokeMethod(dialog, "open");
    QTRY_VERIFY(dialog->property("opened").toBool());
    // A control of the content takes its own tap.
    ASSERT_TRUE(h.click(u"dialogButton"_s));
    EXPECT_TRUE(dialog->property("visible").toBool());
    QTest::mouseClick(h.window(), Qt::LeftButton, {}, QPoint(20, 20));
    QTRY_VERIFY(!dialog->property("visible").toBool());
}
