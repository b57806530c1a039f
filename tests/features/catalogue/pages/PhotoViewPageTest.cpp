/*
 * Loads the picture viewer, the preview page and a zoomable image widget in a QML harness and
 * checks them through object names and properties. The fixture opens the viewer with an address
 * and a list; its small readers then take the index, pager position, shared address and framed
 * thumbnails separately, so that one lagging behind the others is noticed. Tests with a harness of
 * their own hand the program services to its engine before they load a page. The checks look at
 * addresses, positions and visibility, not at decoded pixels.
 */
#include "app/ProgramServiceList.h"
#include "models/catalogue/Photo.h"
#include "platform/ProgramServices.h"
#include "support/Frames.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QPointer>
#include <QQmlEngine>

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString a = u"file:///nowhere/a.jpg"_s;
const QString b = u"file:///nowhere/b.jpg"_s;
const QString c = u"file:///nowhere/c.jpg"_s;

// The photo viewer loaded alone, after its first frame.
class PhotoViewPageTest : public ::testing::Test
{
protected:
    // A failed ASSERT in here only leaves this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void open(const QString &url, const QStringList &urls)
    {
        ASSERT_TRUE(harness.load(
            QmlHarness::module(u"Products/PhotoViewPage.qml"_s), { { u"url"_s, url }, { u"urls"_s, urls } }))
            << harness.errors().toStdString();
        // An empty list ends the wait at once, whatever the page says about having started.
        ASSERT_TRUE(
            waits::until([&] { return harness.root()->property("started").toBool() || urls.isEmpty(); }));
    }
    int index() const { return harness.root()->property("index").toInt(); }
    QString current() const { return harness.root()->property("current").toString(); }
    int page() const { return harness.item(u"photoPages"_s)->property("currentIndex").toInt(); }
    QString shared() const { return harness.item(u"photoShare"_s)->property("url").toString(); }
    // Collects every framed position, not just the first, so two frames at once fail a comparison.
    // It looks at positions 0 to 2, and a thumbnail that does not exist is skipped, which lets
    // shorter lists work.
    QList<int> framed() const
    {
        QList<int> out;
        for (int i = 0; i < 3; ++i)
            if (QQuickItem *t = harness.item(u"thumbnail_"_s + QString::number(i));
                t && t->property("framed").toBool())
                out.append(i);
        return out;
    }

    QmlHarness harness;
};

TEST_F(PhotoViewPageTest, StartsAtTheGivenPictureAndMovesIndexAndAddressTogether)
{
    ASSERT_NO_FATAL_FAILURE(open(b, { a, b, c }));
    EXPECT_EQ(index(), 1);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(framed(), QList<int> { 1 });
    EXPECT_EQ(shared(), b);
    EXPECT_TRUE(harness.item(u"photoStrip"_s)->isVisible());

    // A swipe, then a tap on a thumbnail, then a tap on the one in view.
    harness.item(u"photoPages"_s)->setProperty("currentIndex", 2);
    EXPECT_EQ(index(), 2);
    EXPECT_EQ(shared(), c);
    EXPECT_EQ(framed(), QList<int> { 2 });
    ASSERT_TRUE(harness.click(u"thumbnail_0"_s));
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(current(), a);
    // A tap on the picture already in view must leave both the pager and the index at 0.
    ASSERT_TRUE(harness.click(u"thumbnail_0"_s));
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(index(), 0);
}

TEST_F(PhotoViewPageTest, AnAddressOutsideTheListIsSharedUntilThePersonMoves)
{
    const QString elsewhere = u"file:///nowhere/z.jpg"_s;
    ASSERT_NO_FATAL_FAILURE(open(elsewhere, { a, b, c }));
    // The address matches nothing in the list, so the index is -1 while the pager still rests on
    // 0. What is shared must therefore come from the given address, not from the pager's picture.
    EXPECT_EQ(index(), -1);
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(framed().isEmpty());
    EXPECT_EQ(shared(), elsewhere);
    ASSERT_TRUE(harness.click(u"thumbnail_1"_s));
    EXPECT_EQ(shared(), b);
    EXPECT_EQ(framed(), QList<int> { 1 });
}

TEST_F(PhotoViewPageTest, AnEmptyAddressTakesTheFirstOfTheListAndAnEmptyListShowsOnePicture)
{
    ASSERT_NO_FATAL_FAILURE(open(QString(), { a, b }));
    EXPECT_EQ(current(), a);
    // The first picture is only a fallback here: it is current, yet it does not count as found in
    // the list, so no thumbnail is framed.
    EXPECT_EQ(index(), -1);
    EXPECT_TRUE(framed().isEmpty());
    EXPECT_EQ(page(), 0);

    QmlHarness single;
    ProgramServices::handTo(single.engine(), programServices());
    ASSERT_TRUE(single.load(QmlHarness::module(u"Products/PhotoViewPage.qml"_s), { { u"photo"_s, c } }))
        << single.errors().toStdString();
    EXPECT_TRUE(single.item(u"singlePhoto"_s)->isVisible());
    EXPECT_FALSE(single.item(u"photoStrip"_s)->isVisible());
    EXPECT_FALSE(single.item(u"photoPages"_s)->isVisible());
    EXPECT_EQ(single.item(u"photoShare"_s)->property("url").toString(), c);
}

TEST(PreviewPageTest, ShowsAPicturesAddressAndDescription)
{
    Photo photo;
    photo.id = 4;
    photo.url = a;
    photo.description = u"Blue kente"_s;
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(
        QmlHarness::module(u"Products/PreviewPage.qml"_s), { { u"photo"_s, QVariant::fromValue(photo) } }))
        << h.errors().toStdString();
    QQuickItem *image = h.item(u"previewImage"_s);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isVisible()) << "no video address: the picture";
    EXPECT_EQ(image->property("url").toString(), a);
    // Every item below the root is searched for the exact text, so the check does not depend on
    // where the page places the description.
    const auto labels = h.root()->findChildren<QQuickItem *>();
    EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(),
        [](QQuickItem *item) { return item->property("text").toString() == u"Blue kente"_s; }));
}

// A zoomed picture's viewer stands over the page it was opened from: its
// back arrow closes the viewer, not a step of the router's under it.
TEST(PhotoViewHostTest, TheBackArrowOfAZoomedPictureClosesItsViewer)
{
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/ImageWidget.qml"_s),
        { { u"url"_s, a }, { u"zoomable"_s, true } }, { 390, 844 }))
        << h.errors().toStdString();
    QMetaObject::invokeMethod(h.root(), "tap");
    WAIT_FOR(h.item(u"photoViewBack"_s) && popupEntered(h.item(u"photoViewBack"_s)));
    // The pointer turns null if the viewer is destroyed, so the last wait can accept either a
    // destroyed viewer or a hidden one.
    const QPointer<QObject> view = h.find(u"photoView"_s);
    ASSERT_TRUE(view);
    ASSERT_TRUE(h.click(u"photoViewBack"_s));
    WAIT_FOR(!view || !view->property("visible").toBool());
}

} // namespace
