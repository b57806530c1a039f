/*
 * Loads small QML scenes in a QmlHarness and checks the widgets from outside: tests find objects
 * by name, click them or invoke their methods, then read properties back. Opening and closing go
 * on after the call returns, so the tests wait for opened or visible to change before the next
 * step. The sheet tests also read viewRuns, a counter on the scene's root; each test loads its own
 * scene, so counts don't carry over. The status test instead builds a component from text and
 * compares its values with the C++ enumerators.
 */
#include "core/format/Format.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Delivery.h"
#include "models/procurement/Batch.h"
#include "models/procurement/Expense.h"
#include "models/procurement/Purchase.h"
#include "models/procurement/Supplier.h"
#include "models/sales/Group.h"
#include "models/sales/Order.h"
#include "models/sales/Payment.h"
#include "models/sales/Return.h"
#include "models/shop/Shop.h"
#include "models/stocks/Trackable.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QQmlComponent>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The directory macro must expand to a string literal, since it is joined to the file name at
// compile time. The path is made absolute because fromLocalFile would turn a relative one into a
// relative URL.
QUrl sheetProbe()
{
    return QUrl::fromLocalFile(
        QFileInfo(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/qml/SheetProbe.qml")).absoluteFilePath());
}

} // namespace

TEST(BottomSheet, OpeningHeightsAndBackArrow)
{
    QmlHarness h;
    // The window height of 800 is what the expected heights below are worked from: 0.54 of it is
    // 432.
    ASSERT_TRUE(h.load(sheetProbe(), {}, QSize(390, 800))) << qPrintable(h.errors());
    QObject *sheet = h.root()->property("sheet").value<QObject *>();
    ASSERT_NE(sheet, nullptr);
    QMetaObject::invokeMethod(sheet, "open");
    WAIT_FOR(sheet->property("opened").toBool());
    // Defaults: opens at 0.54 of the screen, can go down to 0.44.
    EXPECT_NEAR(sheet->property("height").toDouble(), 0.54 * 800, 0.5);
    EXPECT_NEAR(sheet->property("minFraction").toDouble(), 0.44, 1e-9);
    // The content area never exceeds 0.8 of the screen however tall it is.
    EXPECT_LE(h.item(u"sheetContent"_s)->height(), 0.8 * 800 + 0.5);
    // Without a picture the header leads with a back arrow that only closes.
    EXPECT_TRUE(h.item(u"sheetBack"_s)->isVisible());
    ASSERT_TRUE(h.click(u"sheetBack"_s));
    WAIT_FOR(!sheet->property("visible").toBool());
    // The arrow must leave the counter at 0; the second sheet's count of 1 below relies on that
    // too.
    EXPECT_EQ(h.root()->property("viewRuns").toInt(), 0);

    QObject *tall = h.find(u"viewSheet"_s);
    QMetaObject::invokeMethod(tall, "open");
    WAIT_FOR(tall->property("opened").toBool());
    // 0.94 of 800 is 752, while 0.9 would give 720, far outside the tolerance of 0.5.
    EXPECT_NEAR(tall->property("height").toDouble(), 0.94 * 800, 0.5) << "0.9 opens at its highest, 0.94";
    QMetaObject::invokeMethod(tall, "runView");
    // The count is read at once, but the closing that runView also starts has to be waited for.
    EXPECT_EQ(h.root()->property("viewRuns").toInt(), 1);
    WAIT_FOR(!tall->property("visible").toBool());
}

// The header's picture opens the photo view when the sheet has no action of
// its own; with one, it closes the sheet and runs the action.
TEST(BottomSheet, PictureOpensThePhotoViewOrRunsTheAction)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(sheetProbe(), {}, QSize(390, 800))) << qPrintable(h.errors());
    QObject *photoSheet = h.find(u"photoSheet"_s);
    QMetaObject::invokeMethod(photoSheet, "open");
    WAIT_FOR(photoSheet->property("opened").toBool());
    // Searched for under this sheet and not in the whole scene, because the other sheet used below
    // has children with the same object names.
    QObject *photoView = photoSheet->findChild<QObject *>(u"sheetPhotoView"_s);
    ASSERT_NE(photoView, nullptr);
    QQuickItem *picture = photoSheet->findChild<QQuickItem *>(u"sheetImageArea"_s);
    ASSERT_TRUE(picture && picture->isVisible()) << "the picture loads and shows";
    ASSERT_TRUE(h.click(picture));
    WAIT_FOR(photoView->property("opened").toBool());
    EXPECT_TRUE(photoSheet->property("visible").toBool()) << "the sheet stays underneath";
    EXPECT_EQ(h.root()->property("viewRuns").toInt(), 0);
    // Both are closed before the second half, so that nothing lies over the next sheet when its
    // picture is clicked.
    QMetaObject::invokeMethod(photoView, "close");
    QMetaObject::invokeMethod(photoSheet, "close");
    WAIT_FOR(!photoSheet->property("visible").toBool());

    QObject *withAction = h.find(u"pictureActionSheet"_s);
    QMetaObject::invokeMethod(withAction, "open");
    WAIT_FOR(withAction->property("opened").toBool());
    // The pointer is moved to the second sheet's own picture; the old one belongs to the sheet
    // just closed.
    picture = withAction->findChild<QQuickItem *>(u"sheetImageArea"_s);
    ASSERT_TRUE(picture && picture->isVisible());
    ASSERT_TRUE(h.click(picture));
    EXPECT_EQ(h.root()->property("viewRuns").toInt(), 1);
    WAIT_FOR(!withAction->property("visible").toBool());
    // This sheet has a photo view as well, so the check is that it stayed hidden, not that it is
    // missing.
    EXPECT_FALSE(withAction->findChild<QObject *>(u"sheetPhotoView"_s)->property("visible").toBool());
}

TEST(AsyncWidget, SpinnerUntilTheAnswerThenContentOrNothing)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(sheetProbe())) << qPrintable(h.errors());
    QObject *async = h.find(u"async"_s);
    EXPECT_TRUE(h.item(u"asyncSpinner"_s)->isVisible());
    // Before the answer the content does not exist at all, which is more than being hidden.
    EXPECT_EQ(h.find(u"asyncContent"_s), nullptr);

    // Content needs both properties true. With arrived true and flag false, as further down,
    // neither the spinner nor the content shows.
    async->setProperty("flag", true);
    async->setProperty("arrived", true);
    EXPECT_FALSE(h.item(u"asyncSpinner"_s)->isVisible());
    EXPECT_NE(h.find(u"asyncContent"_s), nullptr);

    async->setProperty("flag", false);
    WAIT_FOR(h.find(u"asyncContent"_s) == nullptr); // unloaded items go at the next turn of the loop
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
    EXPECT_EQ(
        reduced->findChild<QObject *>(u"originalPrice"_s)->property("font").value<QFont>().pixelSize(), 13);
}

// The tag writes its amounts as every other price is written, in the
// language in force.
TEST(PriceTag, WritesPricesAsThePriceFormatterDoes)
{
    // A default-constructed QLocale copies the default in force, which is kept here because
    // setDefault changes it for the whole process.
    const QLocale previous;
    for (const QLocale &locale :
        { QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::French, QLocale::France) }) {
        SCOPED_TRACE(locale.name().toStdString());
        // Set before the scene loads, so that the tag's texts and the formatPrice calls below work
        // from the same default.
        QLocale::setDefault(locale);
        QmlHarness h;
        ASSERT_TRUE(h.load(sheetProbe())) << qPrintable(h.errors());
        QObject *reduced = h.find(u"reducedPrice"_s);
        EXPECT_EQ(reduced->findChild<QObject *>(u"price"_s)->property("text").toString(),
            formatPrice(u"XAF"_s, 1500));
        EXPECT_EQ(reduced->findChild<QObject *>(u"originalPrice"_s)->property("text").toString(),
            formatPrice(u"XAF"_s, 2000));
    }
    // The loop ends in French, so English has to be set again for the literal below.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The loop only shows that the tag and the formatter agree; this pins the formatter's own
    // output, with a no-break space before the amount and a comma in 1,500.
    EXPECT_EQ(formatPrice(u"XAF"_s, 1500), u"FCFA\u00A01,500"_s);
    QLocale::setDefault(previous);
}

TEST(DialogWidget, TapOnAnEmptyPartCloses)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(sheetProbe(), {}, QSize(390, 800))) << qPrintable(h.errors());
    QObject *dialog = h.find(u"dialog"_s);
    QMetaObject::invokeMethod(dialog, "open");
    WAIT_FOR(dialog->property("opened").toBool());
    // A control of the content takes its own tap.
    ASSERT_TRUE(h.click(u"dialogButton"_s));
    EXPECT_TRUE(dialog->property("visible").toBool());
    // The point is in window coordinates, near the top left corner, and must stay clear of the
    // dialog's controls for the tap to close it.
    QTest::mouseClick(h.window(), Qt::LeftButton, {}, QPoint(20, 20));
    WAIT_FOR(!dialog->property("visible").toBool());
}

// A tap outside the field drops its focus (and so the on-screen keyboard);
// with no field focused the scope offers no tap to take.
TEST(DismissKeyboard, ATapBesideTheFocusedFieldDropsItsFocus)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(
        QUrl::fromLocalFile(
            QFileInfo(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/qml/DismissProbe.qml")).absoluteFilePath()),
        {}, QSize(390, 800)))
        << qPrintable(h.errors());
    QObject *handler = nullptr;
    // The handler is not a visual item, so it is looked for among the root's QObject children, by
    // class name. If several match, the last one is kept.
    for (QObject *child : h.root()->children())
        if (child->inherits("QQuickTapHandler"))
            handler = child;
    ASSERT_NE(handler, nullptr);
    EXPECT_FALSE(handler->property("enabled").toBool());

    auto *field = qobject_cast<QQuickItem *>(h.find(u"dismissField"_s));
    field->forceActiveFocus();
    ASSERT_TRUE(field->hasActiveFocus());
    EXPECT_TRUE(handler->property("enabled").toBool());
    // The point must lie inside the 390 by 800 window but outside the field, or the focus would
    // stay.
    QTest::mouseClick(h.window(), Qt::LeftButton, {}, QPoint(200, 600));
    WAIT_FOR(!field->hasActiveFocus());
    EXPECT_FALSE(handler->property("enabled").toBool());
}

// Views compare record statuses by name; each kind's names reach QML with the values stored and
// sent.
TEST(RecordStatuses, NamesReachViewsWithTheirStoredValues)
{
    // Each row pairs a QML expression, as text, with the C++ enumerator it must equal. The table
    // supplies both the QML source and the expected values, so a new row needs no other change.
    const std::pair<const char *, int> names[] = {
        { "OrderStatus.Placed", OrderStatus::Placed },
        { "OrderStatus.Cancelled", OrderStatus::Cancelled },
        { "OrderStatus.Completed", OrderStatus::Completed },
        { "ReturnStatus.Completed", ReturnStatus::Completed },
        { "DeliveryStatus.Upcoming", DeliveryStatus::Upcoming },
        { "DeliveryStatus.Shipped", DeliveryStatus::Shipped },
        { "PurchaseStatus.Completed", PurchaseStatus::Completed },
        { "BatchStatus.Placed", BatchStatus::Placed },
        { "ExpenseStatus.Validated", ExpenseStatus::Validated },
        { "PaymentStatus.Paid", PaymentStatus::Paid },
        { "GroupStatus.Delivered", GroupStatus::Delivered },
        { "CustomerStatus.Suspended", CustomerStatus::Suspended },
        { "SupplierStatus.Active", SupplierStatus::Active },
        { "ShopStatus.Verified", ShopStatus::Verified },
        { "ProductStatus.Published", ProductStatus::Published },
        { "CollectionStatus.Published", CollectionStatus::Published },
        { "TrackableStatus.Bad", TrackableStatus::Bad },
    };
    QByteArray list;
    // Joins the names into the inside of one array literal, "OrderStatus.Placed,
    // OrderStatus.Cancelled" and so on, so the values come back in table order and can be matched
    // by index.
    for (const auto &[name, value] : names)
        list += QByteArray(list.isEmpty() ? "" : ", ") + name;
    // No scene is loaded; only the engine is used. The harness is declared before the component
    // and the probe so that its engine outlives both.
    QmlHarness h;
    QQmlComponent component(h.engine());
    component.setData(
        "import QtQml\nimport Quorvel.Records\nQtObject { property var values: [" + list + "] }", QUrl());
    std::unique_ptr<QObject> probe(component.create());
    ASSERT_NE(probe, nullptr) << qPrintable(component.errorString());
    const QVariantList values = probe->property("values").toList();
    // Equal sizes keep the index within names in the loop below, so this has to stop the test on a
    // mismatch.
    ASSERT_EQ(values.size(), qsizetype(std::size(names)));
    QString wrong;
    // A name missing from a known type reads as undefined and arrives as an invalid variant, whose
    // toInt gives 0. Without the isValid check it would pass for a status stored as 0.
    for (qsizetype i = 0; i < values.size(); ++i)
        if (!values.at(i).isValid() || values.at(i).toInt() != names[i].second)
            wrong += QString::fromLatin1(names[i].first) + u' ';
    // Mismatches are gathered first, so one run names every wrong status.
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong);
}

// A published product's globe is struck through (a tap unpublishes it); from
// status 1 up a product counts as published.
TEST(PublishProductWidget, StruckThroughOncePublished)
{
    // The values lie on both sides of the threshold: 1 is the lowest that must be struck through,
    // 0 the highest that must not, and 3 and -1 lie further out.
    for (const auto &[status, struck] :
        { std::pair { 3, true }, std::pair { 1, true }, std::pair { 0, false }, std::pair { -1, false } }) {
        SCOPED_TRACE(status);
        QmlHarness h;
        ASSERT_TRUE(
            h.load(QmlHarness::module(u"Tiles/PublishProductWidget.qml"_s), { { u"status"_s, status } }))
            << qPrintable(h.errors());
        // The mark is read from the root's first child item, so the globe has to stay first in the
        // widget's QML.
        const QList<QQuickItem *> children = qobject_cast<QQuickItem *>(h.root())->childItems();
        ASSERT_FALSE(children.isEmpty());
        EXPECT_EQ(children.first()->property("struck").toBool(), struck);
    }
}
