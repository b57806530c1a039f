/*
 * Runs the slide show, the photo carousel and the shop invitation banner in a harness against a
 * fake server. The fixture makes one listing controller per test, and each show loaded in that
 * test shares the slides it holds and its loaded flag. Whether a show asked the server is proved
 * by counting requests: clearing the flag lets one further show ask, and the total then reveals
 * any extra request. Services must be handed to a harness's engine before its QML is loaded.
 * Banner tests also put a local session controller in place and take it out at the end.
 */
#include "controllers/AuthController.h"
#include "core/RecordListModel.h"
#include "features/listings/controllers/SellController.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "platform/media/PictureFixtures.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/Frames.h"
#include "support/QmlHarness.h"
#include "support/TestUses.h"
#include "support/ViewServices.h"
#include "support/Waits.h"
#include "widgets/SlidesModel.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The directory is a string literal that the build must define; it is joined to the file name at
// compile time, and the path is made absolute for the file URL.
QUrl slidesProbe()
{
    return QUrl::fromLocalFile(
        QFileInfo(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/qml/SlidesProbe.qml")).absoluteFilePath());
}

class SlidesTest : public ApiTest
{
protected:
    // Pictures come from no network: every address fails at once.
    PictureFixtures pictures;
    bool load(QmlHarness &h)
    {
        // Installed before loading, since pictures are requested while the QML is being created.
        // The fixture outlives the harnesses local to a test, so the pictures stay valid for their
        // engines.
        pictures.install(*h.engine());
        return h.load(slidesProbe(), {}, QSize(390, 844));
    }

    void SetUp() override
    {
        ApiTest::SetUp();
        // The fixture owns the controller and the static instance only points to it. Each test
        // starts with a new one, so no loaded slides carry over.
        sells = std::make_unique<SellController>(sellUses());
        SellController::setInstance(sells.get());
    }
    void TearDown() override
    {
        sells.reset();
        ApiTest::TearDown();
    }
    // The run's listing controller, which holds the shared slides.
    std::unique_ptr<SellController> sells;
    // Reads the model inside the slide show of that name and returns its slides as variants
    // holding SlideView. The named show must already exist, as nothing here checks for null.
    static QVariantList shown(QmlHarness &h, const char *name)
    {
        return h.find(QString::fromLatin1(name))
            ->findChild<QObject *>(u"slidesModel"_s)
            ->property("slides")
            .toList();
    }
    static QObject *shellOf(QmlHarness &h)
    {
        // Reaches the Shell singleton through a small component on the harness's own engine,
        // because a QML singleton belongs to its engine. The holder is deleted on return while the
        // singleton lives on; null comes back if the component cannot be created.
        QQmlComponent component(h.engine());
        component.setData(
            "import QtQml\nimport Quorvel.Widgets\nQtObject { property QtObject shell: Shell }", QUrl());
        std::unique_ptr<QObject> holder(component.create());
        return holder ? holder->property("shell").value<QObject *>() : nullptr;
    }
};

} // namespace

TEST_F(SlidesTest, LoadedOncePerRunAndSharedByLaterShows)
{
    // The ids are out of order on purpose and the route appears in three forms: set, empty and
    // absent. The first slide shown must be id 3, so the reply's order is kept.
    server.on("GET", u"/api/slides"_s,
        FakeReply::json(R"({"data":[{"id":3,"url":"https://pictures.test/3.png","to":"/categories"},
            {"id":1,"url":"https://pictures.test/1.png","to":""},{"id":2,"url":"https://pictures.test/2.png"}]})"));
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(load(h)) << qPrintable(h.errors());
    // The placeholder first: an empty area, which a page gives no room.
    ASSERT_EQ(shown(h, "slides").size(), 1);
    EXPECT_FALSE(shown(h, "slides")[0].value<SlideView>().shown);
    EXPECT_FALSE(h.find(u"slides"_s)->property("anyShown").toBool());
    WAIT_FOR(shown(h, "slides").size() == 3);
    EXPECT_TRUE(h.find(u"slides"_s)->property("anyShown").toBool());
    EXPECT_EQ(shown(h, "slides")[0].value<SlideView>().url, u"https://pictures.test/3.png"_s);
    // Read before any later show can send a request, so this is the first load's query.
    const FakeRequest asked = server.lastRequest();
    EXPECT_EQ(asked.queryValue(u"page"_s), u"1"_s);
    EXPECT_EQ(asked.queryValue(u"per_page"_s), u"20"_s);
    EXPECT_EQ(asked.queryValue(u"order_by"_s), u"id"_s);
    EXPECT_EQ(asked.queryValue(u"direction"_s), u"DESC"_s);

    // A slide with a route opens it; one without does nothing.
    QSignalSpy nav(shellOf(h), SIGNAL(navigationRequested(QString, int)));
    QQuickItem *view = h.item(u"slides"_s);
    WAIT_FOR(h.item(u"slide0"_s) && h.item(u"slide0"_s)->isVisible());
    // The show is taken to be at its first slide, and (195, 195) is half the window's 390 width,
    // so the click lands on the slide with a route.
    QTest::mouseClick(h.window(), Qt::LeftButton, {}, view->mapToScene(QPointF(195, 195)).toPoint());
    ASSERT_EQ(nav.size(), 1);
    EXPECT_EQ(nav.at(0).at(0).toString(), u"/categories"_s);
    // The second slide has an empty route; it is tapped directly because it is not the one in
    // view, and the count of navigations must stay at 1.
    QMetaObject::invokeMethod(h.find(u"slide1"_s), "tap");
    EXPECT_EQ(nav.size(), 1);

    // A later slide show starts from the shared slides and asks nothing.
    h.root()->setProperty("secondShow", true);
    WAIT_FOR(h.find(u"slidesAgain"_s) != nullptr);
    EXPECT_EQ(shown(h, "slidesAgain").size(), 3);
    // Once the shared slides are forgotten a new show asks, and its request
    // is the second: the later show asked nothing.
    sells->setSlidesLoaded(false);
    QmlHarness third;
    ProgramServices::handTo(third.engine(), widgetServices());
    ASSERT_TRUE(load(third));
    // Waits for at least two requests and then demands exactly two, so a request sent by the later
    // show would make it three and fail.
    WAIT_FOR(count(u"/api/slides"_s) >= 2);
    EXPECT_EQ(count(u"/api/slides"_s), 2);
}

TEST_F(SlidesTest, AFailedLoadShowsOneEmptySlideAndIsNotRetried)
{
    server.on("GET", u"/api/slides"_s, FakeReply::error(500));
    {
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(load(h)) << qPrintable(h.errors());
        ASSERT_TRUE(server.waitForRequests(1));
        WAIT_FOR(sells->slides().size() == 1 && sells->slides()[0].url.has_value());
        EXPECT_FALSE(sells->slides()[0].id.has_value());
        EXPECT_TRUE(sells->slidesLoaded());
        EXPECT_EQ(shown(h, "slides").size(), 1);
    }
    QmlHarness again;
    ProgramServices::handTo(again.engine(), widgetServices());
    ASSERT_TRUE(load(again));
    // Read straight after loading, without a wait: the shared empty slide is there at once and
    // still takes no part in the page.
    EXPECT_FALSE(shown(again, "slides")[0].value<SlideView>().shown);
    EXPECT_FALSE(again.find(u"slides"_s)->property("anyShown").toBool());
    // The next show that may ask sends the second request: this one asked nothing.
    sells->setSlidesLoaded(false);
    QmlHarness third;
    ProgramServices::handTo(third.engine(), widgetServices());
    ASSERT_TRUE(load(third));
    WAIT_FOR(count(u"/api/slides"_s) >= 2);
    EXPECT_EQ(count(u"/api/slides"_s), 2);
}

TEST_F(SlidesTest, CarouselWrapsAndHandsBackTheTappedPhoto)
{
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(load(h)) << qPrintable(h.errors());
    QQuickItem *photos = h.item(u"photos"_s);
    EXPECT_EQ(photos->findChild<QObject *>(u"carouselTimer"_s)->property("interval").toInt(), 5000);
    EXPECT_TRUE(photos->findChild<QObject *>(u"carouselTimer"_s)->property("running").toBool());
    // Three photos starting at index 0, so the third step has to wrap from 2 to 0. Each step waits
    // until the movement has ended, so the next one does not start in the middle of it.
    for (int expected : { 1, 2, 0 }) {
        QMetaObject::invokeMethod(photos, "step");
        WAIT_FOR(
            !photos->property("moving").toBool() && photos->property("currentIndex").toInt() == expected);
    }
    ASSERT_TRUE(nextFrame(h.window()));
    QTest::mouseClick(h.window(), Qt::LeftButton, {}, photos->mapToScene(QPointF(100, 100)).toPoint());
    // The carousel is back at its first photo, so the tap must hand over that photo's record.
    EXPECT_EQ(h.root()->property("tappedPhoto").toMap().value(u"url"_s).toString(),
        u"https://pictures.test/a.png"_s);
}

TEST_F(SlidesTest, TheBannerInvitesOnlyOnAPageAndOnlyPeopleWithoutAShop)
{
    AuthController auth { sessionUses() };
    AuthController::setInstance(&auth);
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(load(h)) << qPrintable(h.errors());
    EXPECT_FALSE(h.item(u"noPage"_s)->isVisible());
    EXPECT_TRUE(h.item(u"homeBanner"_s)->isVisible());
    QObject *shell = shellOf(h);
    shell->setProperty("signedInOverride", true);
    // Being signed in is not enough to hide the banner; it takes a shop as well, which is added
    // next.
    EXPECT_TRUE(h.item(u"homeBanner"_s)->isVisible()) << "signed in without a shop";
    Shop mine;
    mine.id = 4;
    auth.setShops({ mine });
    // The banner is read right after this call without a wait, so its binding has to follow the
    // notification at once.
    auth.notifyListeners();
    EXPECT_FALSE(h.item(u"homeBanner"_s)->isVisible());
    shell->setProperty("signedInOverride", false);
    // The controller is local to this test, so the static instance must not go on pointing to it.
    AuthController::setInstance(nullptr);
}

// A list's banner slot is the invitation itself: its row for people without
// a shop, no room at all for a signed-in shop owner.
TEST_F(SlidesTest, AListsBannerSlotInvitesOnlyPeopleWithoutAShop)
{
    AuthController auth { sessionUses() };
    AuthController::setInstance(&auth);
    // One product listing gives the list a row of its own, so the banner slot is tried in a list
    // that is not empty.
    Sell listing;
    listing.id = 1;
    listing.type = u"product"_s;
    Product product;
    product.id = 1;
    listing.product = product;
    RecordListModel<Sell> rows([](const Sell &s) { return s.id; });
    rows.assign({ listing });
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/SellsList.qml"_s),
        { { u"sells"_s, QVariant::fromValue<QObject *>(&rows) } }, QSize(390, 844)))
        << qPrintable(h.errors());
    // The list makes the slot while it lays out its rows, so it may not exist right after loading.
    WAIT_FOR(h.item(u"bannerSlot"_s) != nullptr);
    QQuickItem *slotItem = h.item(u"bannerSlot"_s);
    EXPECT_TRUE(h.item(u"bannerRow"_s)->isVisible());
    EXPECT_GT(slotItem->height(), 0);
    EXPECT_EQ(slotItem->width(), 390);

    QObject *shell = shellOf(h);
    shell->setProperty("signedInOverride", true);
    Shop mine;
    mine.id = 4;
    auth.setShops({ mine });
    auth.notifyListeners();
    // Height is checked besides visibility because a hidden item can keep its height and leave a
    // gap in the list.
    EXPECT_EQ(slotItem->height(), 0);
    EXPECT_FALSE(h.item(u"bannerSlotBanner"_s)->isVisible());
    shell->setProperty("signedInOverride", false);
    AuthController::setInstance(nullptr);
}
