/*
 * Loads the shop tile, the shops grid and the profile picture into a harness window and checks
 * them through their named items and their properties. Shop tests build records with one helper
 * and pass them in, directly or inside a list model. Taps on a tile end in the navigation hooks
 * that the fixture installs, which append each opened route to a list the tests compare. Picture
 * loads, layout and scrolling may settle later, so the tests wait for a frame or a condition
 * before reading what depends on them.
 */
#include "core/RecordListModel.h"
#include "core/messages/Navigation.h"
#include "models/catalogue/Photo.h"
#include "models/shop/Shop.h"
#include "support/Frames.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QUrl widgetFile(const QString &name)
{
    return QmlHarness::module(name);
}

// The photos have three states: no value leaves the record's photos unset, an empty list sets them
// to an empty list, and otherwise one Photo is made for each address, in order. The title is
// fixed, and tests that need another one overwrite it afterwards.
Shop shopWith(qint64 id, std::optional<QList<QString>> photoUrls, const QString &logo = QString())
{
    Shop s;
    s.id = id;
    s.title = u"Maison Ndolo"_s;
    s.image = logo;
    if (photoUrls) {
        QList<Photo> photos;
        for (const QString &url : *photoUrls) {
            Photo p;
            p.url = url;
            photos.append(p);
        }
        s.photos = photos;
    }
    return s;
}

// Three addresses, so that wrapping and order can be told apart; tests take the first one or two
// when they need a shorter list.
const QList<QString> kThreePhotos = { u"https://pictures.test/front.png"_s,
    u"https://pictures.test/inside.png"_s, u"https://pictures.test/street.png"_s };

// A list handed through a QML signal, whichever way the engine wrapped it.
QVariantList listOf(const QVariant &value)
{
    // Both branches end in a plain QVariantList, so a test can compare the result with a literal
    // list however the value arrived.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return qvariant_cast<QJSValue>(value).toVariant().toList();
    return value.toList();
}

// Looks through the QObject children at any depth, so it takes a carousel or a whole card. False
// means either a resting timer or no timer at all; tests that expect false for a carousel with
// photos look at the carousel itself too. The argument must not be null.
bool timerRunning(QObject *under)
{
    QObject *timer = under->findChild<QObject *>(u"carouselTimer"_s);
    return timer && timer->property("running").toBool();
}

// Records the routes the tile opens.
class ShopTileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hook captures this fixture and is installed globally, so tiles in a harness local to
        // a test also report into routes.
        Navigation::Hooks hooks;
        hooks.to = [this](const QString &location) { routes.append(location); };
        Navigation::install(hooks);
    }
    // Empty hooks replace the ones that point at this fixture before it is destroyed; otherwise a
    // later navigation would call into a dead object.
    void TearDown() override { Navigation::install({}); }

    // The default size matters: the press points and the expected widths in the tests are worked
    // out for a card 180 by 180.
    bool load(const Shop &shop, QSize size = QSize(180, 180))
    {
        return tile.load(
            widgetFile(u"Tiles/ShopTileWidget.qml"_s), { { u"shop"_s, QVariant::fromValue(shop) } }, size);
    }

    QmlHarness tile;
    // Locations in the order they were opened. A test that loops over several cases has to clear
    // it between them.
    QStringList routes;
};

} // namespace

TEST_F(ShopTileTest, ThePhotosPlayInTheCarouselUnderTheTrimmedTitleInCapitals)
{
    Shop shop = shopWith(7, kThreePhotos);
    // Spaces at both ends and a trailing tab, plus a double space inside. Only the ends are
    // trimmed, so the expected capitals further down keep the double space.
    shop.title = u"  Maison  Ndolo \t"_s;
    ASSERT_TRUE(load(shop)) << qPrintable(tile.errors());

    QQuickItem *carousel = tile.item(u"shopCarousel"_s);
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->property("count").toInt(), 3);
    // The items are numbered from 0 in the order of the record's photos, so each address is
    // checked against its own position.
    for (int i = 0; i < kThreePhotos.size(); ++i) {
        QObject *photo = tile.find(u"carouselPhoto"_s + QString::number(i));
        ASSERT_NE(photo, nullptr) << i;
        EXPECT_EQ(photo->property("url").toString(), kThreePhotos.at(i));
    }
    EXPECT_TRUE(timerRunning(carousel));
    // With photos, the placeholder item is not created at all, rather than created and hidden.
    EXPECT_EQ(tile.find(u"shopNoPhotos"_s), nullptr);

    EXPECT_EQ(tile.find(u"shopTitle"_s)->property("text").toString(), u"MAISON  NDOLO"_s);
    // The title sits on its box 4 from the bottom and left of the photos.
    QQuickItem *box = tile.item(u"shopTitleBox"_s);
    EXPECT_EQ(box->x(), 4);
    // The bottom edge is y plus height; in a parent 100 high, the box would have to end at 96.
    EXPECT_EQ(box->y() + box->height(), box->parentItem()->height() - 4);
}

TEST_F(ShopTileTest, HoldingAPhotoRestsTheCarouselUntilLetGo)
{
    ASSERT_TRUE(load(shopWith(7, kThreePhotos))) << qPrintable(tile.errors());
    QQuickItem *carousel = tile.item(u"shopCarousel"_s);
    ASSERT_TRUE(timerRunning(carousel));
    // A point in the upper part of the 180 square, over the photos and above the button row.
    const QPoint onPhoto(90, 60);
    // Press and release are sent apart, and the timer is read right after each without waiting, so
    // the carousel has to react within the event itself.
    QTest::mousePress(tile.window(), Qt::LeftButton, {}, onPhoto);
    EXPECT_FALSE(timerRunning(carousel));
    QTest::mouseRelease(tile.window(), Qt::LeftButton, {}, onPhoto);
    EXPECT_TRUE(timerRunning(carousel));
}

TEST_F(ShopTileTest, ALongTitleIsCutInsideTheCard)
{
    Shop shop = shopWith(7, kThreePhotos);
    shop.title = u"Boutique au nom bien trop long pour une carte de cent quatre-vingts"_s;
    ASSERT_TRUE(load(shop)) << qPrintable(tile.errors());
    QQuickItem *box = tile.item(u"shopTitleBox"_s);
    // The box may take the card's width less 4 on each side, 172 here; a title wider than that
    // must be cut by the Text item, which then reports itself as truncated.
    EXPECT_EQ(box->width(), 180 - 8);
    EXPECT_TRUE(tile.find(u"shopTitle"_s)->property("truncated").toBool());
}

// Every tap but the logo's opens the shop once; the logo opens its picture.
TEST_F(ShopTileTest, APhotoTheViewButtonAndTheCardOpenTheShopTheLogoItsPicture)
{
    struct Case
    {
        const char *what;
        std::optional<QList<QString>> photos;
        QString target; // an item clicked at its centre, else `at`
        QPoint at = {};
        QStringList opened;
        bool zoomed = false;
    };
    // An item name takes precedence over a point. The one case with no name clicks at (100, 165),
    // which lies in the lowest 15 pixels of the card, in the button row. The logo case expects no
    // route and the photo view instead.
    const QList<Case> cases = {
        { "the photo", kThreePhotos, u"carouselPhoto0"_s, {}, { u"/shops/7"_s } },
        { "the View button", kThreePhotos, u"shopView"_s, {}, { u"/shops/7"_s } },
        { "the row between the buttons", kThreePhotos, {}, QPoint(100, 165), { u"/shops/7"_s } },
        { "the placeholder of a shop without photos", QList<QString> {}, u"shopNoPhotos"_s, {},
            { u"/shops/7"_s } },
        { "the logo", kThreePhotos, u"shopLogo"_s, {}, {}, true },
    };
    for (const Case &c : cases) {
        // The fixture's list outlives each harness, so a route from the previous case would
        // otherwise count for this one.
        routes.clear();
        QmlHarness h;
        // The logo address names a file that does not exist, so the logo's tap is also tried on a
        // logo whose picture cannot load.
        ASSERT_TRUE(h.load(widgetFile(u"Tiles/ShopTileWidget.qml"_s),
            { { u"shop"_s, QVariant::fromValue(shopWith(7, c.photos, u"file:///no/such/logo.png"_s)) } },
            QSize(180, 180)))
            << qPrintable(h.errors());
        // A frame first, so that the items have been laid out before a click is aimed at their
        // position.
        ASSERT_TRUE(nextFrame(h.window())) << c.what;
        if (!c.target.isEmpty())
            ASSERT_TRUE(h.click(c.target)) << c.what;
        else
            QTest::mouseClick(h.window(), Qt::LeftButton, {}, c.at);
        // Each tap either opens a route or the photo view.
        static_cast<void>(waits::until(
            [&] { return routes == c.opened && (h.find(u"photoView"_s) != nullptr) == c.zoomed; }, 5000));
        EXPECT_EQ(routes, c.opened) << c.what;
        EXPECT_EQ(h.find(u"photoView"_s) != nullptr, c.zoomed) << c.what;
    }
}

TEST_F(ShopTileTest, ALogoThatCannotBeLoadedShowsThePlaceholderAsset)
{
    struct Case
    {
        QString logo;
        bool placeholder;
    };
    // No address, a blank one and one that fails to load must all end at the placeholder; only a
    // picture that loads is shown as it is.
    const QList<Case> cases = {
        { QString(), true },
        { u"   "_s, true },
        { u"file:///no/such/logo.png"_s, true },
        { u"qrc:/Quorvel/assets/images/logos/logo.png"_s, false },
    };
    for (const Case &c : cases) {
        QmlHarness h;
        ASSERT_TRUE(h.load(widgetFile(u"Tiles/ShopTileWidget.qml"_s),
            { { u"shop"_s, QVariant::fromValue(shopWith(7, kThreePhotos, c.logo)) } }, QSize(180, 180)))
            << qPrintable(h.errors());
        QQuickItem *logo = h.item(u"shopLogo"_s);
        // Place and size hold for every case, so swapping in the placeholder must not move or
        // resize the logo.
        EXPECT_EQ(logo->x(), 4);
        EXPECT_EQ(logo->y(), 4);
        EXPECT_EQ(logo->width(), 30);
        EXPECT_EQ(logo->height(), 30);
        if (!c.placeholder) {
            // The absence of the placeholder is only checked once the logo is ready; checked
            // sooner, it could pass before the load had been decided.
            WAIT_FOR(logo->property("ready").toBool());
            EXPECT_EQ(h.find(u"shopLogoPlaceholder"_s), nullptr) << qPrintable(c.logo);
            continue;
        }
        WAIT_FOR(h.find(u"shopLogoPlaceholder"_s) != nullptr);
        QObject *placeholder = h.find(u"shopLogoPlaceholder"_s);
        EXPECT_TRUE(placeholder->property("source").toUrl().toString().endsWith(
            u"assets/images/product_place_holder.png"_s))
            << qPrintable(c.logo);
        // The address check compares only the end of the path; waiting for the ready status also
        // proves that the asset is found and loads.
        WAIT_EQ(placeholder->property("status").toInt(), 1 /* Image.Ready */);
    }
}

// Absent or empty, a shop without photos shows the placeholder picture and
// makes no carousel.
TEST_F(ShopTileTest, AShopWithoutPhotosShowsThePlaceholderInTheirPlace)
{
    // The first value holds nothing and the second holds an empty list; shopWith keeps them
    // distinct in the record, and the tile must treat them alike.
    for (const std::optional<QList<QString>> &photos :
        { std::optional<QList<QString>>(), std::optional(QList<QString> {}) }) {
        QmlHarness h;
        ASSERT_TRUE(h.load(widgetFile(u"Tiles/ShopTileWidget.qml"_s),
            { { u"shop"_s, QVariant::fromValue(shopWith(7, photos)) } }, QSize(180, 180)))
            << qPrintable(h.errors());
        QQuickItem *placeholder = h.item(u"shopNoPhotos"_s);
        ASSERT_NE(placeholder, nullptr) << photos.has_value();
        EXPECT_TRUE(placeholder->isVisible());
        EXPECT_EQ(placeholder->width(), 180);
        // The placeholder fills what the button row leaves: the row's height is read from the View
        // button's parent rather than fixed here.
        EXPECT_EQ(placeholder->height(), 180 - h.item(u"shopView"_s)->parentItem()->height());
        EXPECT_EQ(h.find(u"shopCarousel"_s), nullptr);
        EXPECT_EQ(h.find(u"shopTitle"_s)->property("text").toString(), u"MAISON NDOLO"_s);
    }
}

TEST_F(ShopTileTest, OnePhotoNeverStepsNorDoesACardToldNotToPlay)
{
    // A single photo still gets a carousel, with a count of 1, but its timer stays at rest as
    // there is nothing to step to.
    ASSERT_TRUE(load(shopWith(7, QList<QString> { kThreePhotos.first() }))) << qPrintable(tile.errors());
    QQuickItem *carousel = tile.item(u"shopCarousel"_s);
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->property("count").toInt(), 1);
    EXPECT_FALSE(timerRunning(carousel));

    // Three photos would normally play, so here only the autoPlay flag can keep the timer at rest.
    QmlHarness quiet;
    ASSERT_TRUE(quiet.load(widgetFile(u"Tiles/ShopTileWidget.qml"_s),
        { { u"shop"_s, QVariant::fromValue(shopWith(7, kThreePhotos)) }, { u"autoPlay"_s, false } },
        QSize(180, 180)));
    EXPECT_FALSE(timerRunning(quiet.item(u"shopCarousel"_s)));
}

// Square cards 5 apart and 12 from the edges, for two and three columns.
TEST(ShopsGrid, SquareCardsFiveApartTwelveFromTheEdgesMadeAsTheyScrollIn)
{
    // Two hundred shops are far more than the window holds, which makes the limit on created cards
    // below meaningful. Without photos, no carousel is made.
    QList<Shop> shops;
    for (int i = 1; i <= 200; ++i)
        shops.append(shopWith(i, QList<QString> {}));
    RecordListModel<Shop> model([](const Shop &s) { return s.id; });
    model.assign(shops);
    for (int columns : { 2, 3 }) {
        QmlHarness h;
        ASSERT_TRUE(h.load(widgetFile(u"Tiles/ShopsGrid.qml"_s),
            { { u"shops"_s, QVariant::fromValue<QObject *>(&model) }, { u"crossAxisCount"_s, columns } },
            QSize(390, 844)))
            << qPrintable(h.errors());
        QQuickItem *grid = qobject_cast<QQuickItem *>(h.root());
        WAIT_FOR(!QmlHarness::itemsNamed(grid, u"shopTile"_s).isEmpty());
        QList<QQuickItem *> cards = QmlHarness::itemsNamed(grid, u"shopTile"_s);
        EXPECT_LT(cards.size(), 60) << "only the cards in and near the view are made";
        // Puts the cards in reading order, so that an index gives a row and a column. Tops within
        // one pixel count as the same row, since fractional sizes could otherwise break the left
        // to right order.
        std::sort(cards.begin(), cards.end(), [grid](QQuickItem *a, QQuickItem *b) {
            const QPointF pa = a->mapToItem(grid, QPointF()), pb = b->mapToItem(grid, QPointF());
            return pa.y() < pb.y() - 1 || (qAbs(pa.y() - pb.y()) <= 1 && pa.x() < pb.x());
        });
        // The window's width less both edges and the gaps, shared out: (390 - 24 - 5) / 2 = 180.5
        // for two columns, and (390 - 24 - 10) / 3, about 118.67, for three.
        const double side = (390 - 24 - 5 * (columns - 1)) / double(columns);
        // Goes one past the first row, so the first card of the second row is checked too. With
        // two columns, card 2 has column 0 and row 1: x is 12 and y is 12 + 185.5 = 197.5.
        for (int i = 0; i <= columns; ++i) {
            const QPointF at = cards.at(i)->mapToItem(grid, QPointF());
            EXPECT_NEAR(cards.at(i)->width(), side, 0.1) << columns << " columns, card " << i;
            EXPECT_NEAR(cards.at(i)->height(), side, 0.1);
            EXPECT_NEAR(at.x(), 12 + (i % columns) * (side + 5), 0.1) << columns << " columns, card " << i;
            EXPECT_NEAR(at.y(), 12 + (i / columns) * (side + 5), 0.1) << columns << " columns, card " << i;
        }
    }
}

TEST(ShopsGrid, AnEmptyListShowsNoCard)
{
    RecordListModel<Shop> model([](const Shop &s) { return s.id; });
    QmlHarness h;
    ASSERT_TRUE(h.load(widgetFile(u"Tiles/ShopsGrid.qml"_s),
        { { u"shops"_s, QVariant::fromValue<QObject *>(&model) } }, QSize(390, 844)))
        << qPrintable(h.errors());
    // A frame gives the view its chance to make cards, so finding none means something.
    ASSERT_TRUE(nextFrame(h.window()));
    QQuickItem *grid = qobject_cast<QQuickItem *>(h.root());
    EXPECT_TRUE(QmlHarness::itemsNamed(grid, u"shopTile"_s).isEmpty());
    EXPECT_EQ(grid->property("contentHeight").toDouble(), 0);
    // The 12 at the top and bottom are margins of the view and not part of its content, which is
    // why the content height above can be exactly 0.
    EXPECT_EQ(grid->property("topMargin").toDouble() + grid->property("bottomMargin").toDouble(), 24);
}

// Cards kept ready below the view rest until they scroll into it.
TEST(ShopsGrid, OnlyTheCardsInSightPlayTheirPhotos)
{
    QList<Shop> shops;
    // Two photos each, because a card with a single photo never plays and could not show the
    // difference.
    for (int i = 1; i <= 40; ++i)
        shops.append(shopWith(i, QList<QString> { kThreePhotos.at(0), kThreePhotos.at(1) }));
    RecordListModel<Shop> model([](const Shop &s) { return s.id; });
    model.assign(shops);
    QmlHarness h;
    ASSERT_TRUE(h.load(widgetFile(u"Tiles/ShopsGrid.qml"_s),
        { { u"shops"_s, QVariant::fromValue<QObject *>(&model) } }, QSize(390, 400)))
        << qPrintable(h.errors());
    QQuickItem *grid = qobject_cast<QQuickItem *>(h.root());
    WAIT_FOR(!QmlHarness::itemsNamed(grid, u"shopTile"_s).isEmpty());

    // Compares each created card's timer with whether the card overlaps the view. Both totals must
    // be above zero, or the comparison would have covered only one of the two states.
    const auto check = [&](const char *when) {
        int playing = 0, resting = 0;
        for (QQuickItem *card : QmlHarness::itemsNamed(grid, u"shopTile"_s)) {
            // Mapped to the grid itself, so the scroll position is already included. In a view 400
            // high, a card with its top at 390 is in sight, while one with its top at 400 or its
            // bottom at 0 is not.
            const QRectF at = card->mapRectToItem(grid, QRectF(0, 0, card->width(), card->height()));
            const bool inSight = at.bottom() > 0 && at.top() < grid->height();
            EXPECT_EQ(timerRunning(card), inSight) << when << ", card at " << at.top();
            (inSight ? playing : resting) += 1;
        }
        EXPECT_GT(playing, 0) << when;
        EXPECT_GT(resting, 0) << when << ": the view keeps some cards ready out of sight";
    };
    check("at the top");
    grid->setProperty("contentY", 1500);
    // The view makes and drops cards as it lays out again after the jump; a frame lets that happen
    // before the second check.
    ASSERT_TRUE(nextFrame(h.window()));
    check("scrolled down");
}

// The picture with its badge: a press on a non-editable badge never opens a
// chooser and reports nothing picked, each time; an editable one asks for
// one picture and hands on what comes back.
TEST(ProfileWidget, ThePencilReportsEachPressTheCameraPicksOnePicture)
{
    {
        QmlHarness h;
        ASSERT_TRUE(h.load(widgetFile(u"Widgets/ProfileWidget.qml"_s))) << qPrintable(h.errors());
        // The signal is declared in QML and has no C++ member to point to, so the spy is connected
        // by its signature.
        QSignalSpy changes(h.root(), SIGNAL(changed(QVariant)));
        ASSERT_NE(h.find(u"profileBadgeEdit"_s), nullptr);
        ASSERT_TRUE(h.click(u"profileBadge"_s));
        ASSERT_TRUE(h.click(u"profileBadge"_s));
        ASSERT_EQ(changes.size(), 2);
        // Nothing picked may arrive as a null or as an invalid variant, and either is accepted.
        for (const QList<QVariant> &change : changes)
            EXPECT_TRUE(change.at(0).isNull() || !change.at(0).isValid());
        EXPECT_EQ(h.find(u"fileWidget"_s), nullptr) << "no chooser is made";
        EXPECT_EQ(h.find(u"fileSheet"_s), nullptr);

        // 42 across (a ring of 3 round 20 and twice 8), 4 in from the right, at the bottom.
        QQuickItem *badge = h.item(u"profileBadge"_s);
        QQuickItem *picture = h.item(u"profilePicture"_s);
        EXPECT_EQ(badge->width(), 42);
        EXPECT_EQ(badge->x() + badge->width(), picture->x() + picture->width() - 4);
        EXPECT_EQ(badge->y() + badge->height(), picture->y() + picture->height());
    }
    QmlHarness h;
    ASSERT_TRUE(h.load(widgetFile(u"Widgets/ProfileWidget.qml"_s), { { u"editable"_s, true } }))
        << qPrintable(h.errors());
    QSignalSpy changes(h.root(), SIGNAL(changed(QVariant)));
    ASSERT_NE(h.find(u"profileBadgePick"_s), nullptr);
    QObject *chooser = h.find(u"fileWidget"_s);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->property("count").toInt(), 1);
    EXPECT_EQ(chooser->property("terms").toString(), QString());
    ASSERT_TRUE(h.click(u"profileBadge"_s));
    // The chooser exists from the start, but its sheet is only shown after the press, possibly
    // some events later.
    WAIT_FOR(h.find(u"fileSheet"_s)->property("visible").toBool());
    EXPECT_TRUE(changes.isEmpty()) << "a press only opens the chooser";
    // Calls picked by name on the chooser in place of a real choice, so no file has to exist and
    // no system dialog is needed. The widget must pass the list on unchanged, exactly once.
    QMetaObject::invokeMethod(chooser, "picked", Q_ARG(QVariant, QVariantList { u"/tmp/me.png"_s }));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(listOf(changes.at(0).at(0)), QVariantList { u"/tmp/me.png"_s });
}

TEST(ProfileWidget, ACircleThatCannotLoadItsPictureDrawsThePlaceholderInIt)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(
        widgetFile(u"Widgets/ProfileWidget.qml"_s), { { u"imageUrl"_s, u"file:///no/such/picture.png"_s } }))
        << qPrintable(h.errors());
    // The address fails to load first; the circle is shown again once the placeholder has taken
    // its place.
    WAIT_FOR(h.item(u"profileCircle"_s)->isVisible());
    EXPECT_TRUE(h.find(u"profileCircle"_s)
                    ->property("address")
                    .toUrl()
                    .toString()
                    .endsWith(u"assets/images/product_place_holder.png"_s));
    EXPECT_FALSE(h.item(u"notFoundWidget"_s)->isVisible()) << "no square over the circle";
    // Both of these items exist but must stay hidden, or a second picture would lie over the
    // circle.
    EXPECT_FALSE(h.item(u"profilePlaceholder"_s)->isVisible());
}

// Not circular, the badge sits on the picture's own corner, not on the far
// edge of a wider widget.
TEST(ProfileWidget, NotCircularThePictureIsAsWideAsItsHeightMakesIt)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(widgetFile(u"Widgets/ProfileWidget.qml"_s),
        { { u"circular"_s, false }, { u"imageHeight"_s, 100 },
            { u"imageUrl"_s, u"qrc:/Quorvel/assets/images/product_place_holder.png"_s } },
        QSize(300, 300)))
        << qPrintable(h.errors());
    QQuickItem *picture = h.item(u"profilePicture"_s);
    // The width follows from the picture's proportions, so it is only right once the picture has
    // loaded. At 100 wide in a window of 300 it starts at (300 - 100) / 2 = 100 and ends at 200,
    // which puts the badge's right edge at 196.
    WAIT_EQ(picture->width(), 100); // the asset is square
    EXPECT_EQ(picture->x(), 100) << "centred";
    QQuickItem *badge = h.item(u"profileBadge"_s);
    EXPECT_EQ(badge->x() + badge->width(), 200 - 4);
}
