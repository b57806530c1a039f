/*
 * Tests load the catalogue's tile widgets from QML and check what they show, and call the C++
 * helpers behind them directly. The fixture plays a signed-in buyer, installs its own product
 * controller as the instance and hands the program's services to its harness's engine; a test then
 * loads a product, finds items by name and reads their properties. A test that needs another tile,
 * untouched by the first, builds a second harness and must hand it services before loading. Tests
 * about the tools or sharing also install a session and take it away through a scope guard.
 */
#include "features/catalogue/pages/ProductTiles.h"
#include "app/ProgramServiceList.h"
#include "controllers/AuthController.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/pages/ProductTileFacts.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "models/CatalogueTestSupport.h"
#include "models/delivery/City.h"
#include "models/shop/PromotionProduct.h"
#include "platform/ProgramServices.h"
#include "providers/ViewProvider.h"
#include "support/QmlHarness.h"
#include "support/TestUses.h"
#include "support/Waits.h"

#include <QPainter>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Photos made here share id 1, so tests tell them apart by address alone. A non-empty `video`
// turns the photo into a video page, which the viewer's addresses leave out.
Photo tilePhoto(const QString &url, const QString &video = {})
{
    Photo p;
    p.id = 1;
    p.url = url;
    p.videoUrl = video;
    return p;
}

// The product belongs to user 3 and shop 4 while the fixture signs in user 9, so by default the
// person looking at it is a buyer. A test about the owner changes the context's user instead.
Product tileProduct(qint64 id, double price)
{
    Product p;
    p.id = id;
    p.title = u"Kente cloth"_s;
    p.price = price;
    p.currencyCode = u"XAF"_s;
    p.userId = 3;
    p.shopId = 4;
    // The list is present but empty, which stands for a product known to have no photos.
    p.photos = QList<Photo>();
    return p;
}

// The full-screen tiles loaded alone, for a buyer (user 9) unless a test signs the owner in.
class ProductTilesTest : public ::testing::Test
{
protected:
    // Services go to the engine before any load, because the QML objects are created during the
    // load and may ask for them at once.
    void SetUp() override
    {
        ProgramServices::handTo(harness.engine(), programServices());
        context.signedIn = true;
        context.userId = 9;
        ProductController::setInstance(&products);
    }
    // The instance points at a member of the fixture, which dies right after this; clearing it
    // keeps the next test from reaching a destroyed controller.
    void TearDown() override { ProductController::setInstance(nullptr); }

    // A failed assertion here returns from this helper alone, not from the test. Callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE so that they stop too, rather than read items of a tile that
    // did not load.
    void load(const QString &file, const QVariantMap &properties, QSize size = { 390, 844 })
    {
        ASSERT_TRUE(harness.load(QmlHarness::module(file), properties, size))
            << harness.errors().toStdString();
    }
    void tile(const Product &product, QSize size = { 390, 844 })
    {
        load(u"Products/widgets/ProductTile.qml"_s, { { u"product"_s, QVariant::fromValue(product) } }, size);
    }
    // False both for an item that does not exist and for one that is hidden, itself or through a
    // parent. A test that must know the item was created has to look it up itself.
    bool shown(const QString &name) const
    {
        QQuickItem *i = harness.item(name);
        return i && i->isVisible();
    }
    // The item must exist, since its pointer is used unchecked.
    QString text(const QString &name) const { return harness.item(name)->property("text").toString(); }

    // Members are destroyed in reverse order, so the harness and its QML objects go first, while
    // the controller and the context they use are still there. Keep the harness last.
    FakeContext context;
    ProductController products { ProductController::Dependencies { .messages = MessageService::instance(),
        .products = &ProductProvider::instance(),
        .views = &ViewProvider::instance() } };
    QmlHarness harness;
};

TEST_F(ProductTilesTest, ReductionPriceAndFlashSaleShowByTheirRules)
{
    struct Case
    {
        const char *name;
        double price;
        double reduction;
        QString reductionType;
        // No value means the product has no promotion at all, which differs from a promotion whose
        // quantity is 0; the cases below cover both.
        std::optional<std::pair<qint64, qint64>> flash; // quantity, left
        QString label; // "" when no label
        bool priced;
        bool flashShown;
    };
    // An amount is shown as a share of the price: 500 off 1,500 is 33.33 %. In the third case
    // price and reduction are both 0, so the whole price row hides, yet the flash sale stays
    // because its quantity is 5, and turns red because none is left. In the last case a quantity
    // of 0 hides the flash sale.
    const QList<Case> cases {
        { "15 %", 1500, 15, u"percentage"_s, std::nullopt, u"-15.0%"_s, true, false },
        { "500 off 1,500", 1500, 500, u"amount"_s, std::pair<qint64, qint64> { 10, 4 }, u"-33.33%"_s, true,
            true },
        { "free, nothing left", 0, 0, u"amount"_s, std::pair<qint64, qint64> { 5, 0 }, u""_s, false, true },
        { "no flash quantity", 800, 0, u"amount"_s, std::pair<qint64, qint64> { 0, 0 }, u""_s, true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Product p = tileProduct(5, c.price);
        p.reduction = c.reduction;
        p.reductionType = c.reductionType;
        if (c.flash) {
            PromotionProduct item;
            item.quantity = c.flash->first;
            item.quantityLeft = c.flash->second;
            p.promotionProduct = item;
        }
        // A new engine and tile for each case, so nothing shown for one product can carry over to
        // the next.
        QmlHarness h;
        ProgramServices::handTo(h.engine(), programServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Products/widgets/ProductTile.qml"_s),
            { { u"product"_s, QVariant::fromValue(p) } }));
        // The reduction and the price are painted: the face tells what it shows.
        QQuickItem *prices = h.item(u"tilePrices"_s);
        ASSERT_TRUE(prices);
        EXPECT_EQ(prices->property("shownReduction").toString(), c.label);
        EXPECT_EQ(!prices->property("shownPrice").toString().isEmpty(), c.priced);
        // The row holds both texts, so it stays visible as long as either has something to show.
        EXPECT_EQ(prices->isVisible(), c.priced || !c.label.isEmpty());
        QQuickItem *flash = h.item(u"tileFlashSale"_s);
        // A tile may leave the item out or merely hide it; both count as not shown.
        EXPECT_EQ(flash && flash->isVisible(), c.flashShown);
        if (c.flashShown && flash) {
            EXPECT_EQ(
                flash->property("tint").value<QColor>(), QColor(c.flash->second < 1 ? "red" : "lightgreen"));
        }
    }
}

// The title is painted in the box, wrapped to three lines and elided after;
// one with links or past the fold is a description widget, which follows them.
TEST_F(ProductTilesTest, TheBoxPaintsAPlainTitleAndLeavesLinksAndFoldsToTheDescription)
{
    struct Case
    {
        const char *name;
        QString title;
        bool painted;
    };
    // Nine words of a line each in a narrow tile.
    const QString longWords = QStringList(9, u"hirondelles"_s).join(u' ');
    // Nine words of eleven letters with eight spaces make 107 characters, which is still painted
    // though it needs more than three lines here. The 130 letters of the last case go past the
    // fold. Changing either length can move a case to the other side.
    const QList<Case> cases {
        { "short", u"Kente cloth"_s, true },
        { "wraps, elided on the third line", longWords, true },
        { "a hashtag", u"Kente #wax"_s, false },
        { "past the fold", QString(130, u'a'), false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Product p = tileProduct(5, 100);
        p.title = c.title;
        QmlHarness h;
        ProgramServices::handTo(h.engine(), programServices());
        // The width of 200 is what makes the long words take a line each; at the default 390 the
        // wrapping would differ.
        ASSERT_TRUE(h.load(QmlHarness::module(u"Products/widgets/ProductTile.qml"_s),
            { { u"product"_s, QVariant::fromValue(p) } }, { 200, 844 }));
        QQuickItem *box = h.item(u"tileTitleBox"_s);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->property("titlePainted").toBool(), c.painted);
        QQuickItem *widget = h.item(u"descriptionWidget"_s);
        // The widget must be absent, not just hidden, when the title is painted: a plain title
        // costs no extra item.
        EXPECT_EQ(widget != nullptr, !c.painted);
        const QStringList lines = box->property("titleLines").toStringList();
        if (!c.painted) {
            EXPECT_TRUE(lines.isEmpty());
            EXPECT_GT(box->height(), widget->height()) << "the box holds the widget";
            continue;
        }
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_LE(lines.size(), 3);
        const bool elided = lines.constLast().endsWith(u'\u2026');
        EXPECT_EQ(elided, c.title == longWords);
        // Lines break at spaces, so joining them with spaces gives back the title. That holds only
        // where nothing was cut off.
        if (!elided) {
            EXPECT_EQ(lines.join(u' '), c.title);
        }
    }
}

// The categories are painted under the stock, whose widget the box makes
// room for; a tap on them opens their sheet.
TEST_F(ProductTilesTest, TheBoxKeepsTheStockAboveTheCategoriesAndTheirTapOpensTheSheet)
{
    Product p = tileProduct(5, 100);
    p.stock = 12;
    Category wax;
    wax.id = 2;
    wax.name = u"Wax"_s;
    p.categories = QList<Category> { wax };
    ASSERT_NO_FATAL_FAILURE(tile(p));
    QQuickItem *box = harness.item(u"tileTitleBox"_s);
    QQuickItem *stock = harness.item(u"productTileStock"_s);
    QQuickItem *categories = harness.item(u"tileCategories"_s);
    ASSERT_TRUE(box && stock && categories);
    EXPECT_EQ(box->property("shownCategories").toString(), u"Wax"_s);
    // The stock's rectangle is brought into the box's coordinates, the ones the title's rectangle
    // is given in; otherwise the two could not be compared.
    const QRectF stockBox = stock->mapRectToItem(box, stock->boundingRect());
    const QRectF titleRect = box->property("titleRect").toRectF();
    // From top to bottom the order must be title, stock, categories and the end of the box, with
    // no overlap between neighbours.
    EXPECT_GE(stockBox.top(), titleRect.bottom());
    EXPECT_LE(stockBox.bottom(), categories->y());
    EXPECT_LE(categories->y() + categories->height(), box->height());

    // Reused for a product whose title takes three lines, the box grows and
    // the stock and the categories move under the new title.
    Product longer = p;
    longer.id = 6;
    longer.title = QStringList(8, u"hirondelles"_s).join(u' ');
    // Read before the product changes, as the measure the grown box is compared with.
    const double shortHeight = box->height();
    harness.root()->setProperty("product", QVariant::fromValue(longer));
    // Items are looked up again at every poll, since the tile may replace them while it takes the
    // new product. A missing item, or a title not yet in three lines, means "not yet" rather than
    // a failure.
    const auto placedUnderTitle = [&] {
        QQuickItem *b = harness.item(u"tileTitleBox"_s);
        QQuickItem *s = harness.item(u"productTileStock"_s);
        QQuickItem *c = harness.item(u"tileCategories"_s);
        if (!b || !s || !c || b->property("titleLines").toStringList().size() != 3)
            return false;
        const QRectF stockIn = s->mapRectToItem(b, s->boundingRect());
        return stockIn.top() >= b->property("titleRect").toRectF().bottom() && c->y() >= stockIn.bottom()
            && c->y() + c->height() <= b->height() && b->height() > shortHeight;
    };
    WAIT_FOR(placedUnderTitle());
    ASSERT_TRUE(harness.click(u"tileCategories"_s));
    WAIT_FOR(harness.find(u"tileCategoriesSheet"_s) != nullptr
        && harness.find(u"tileCategoriesSheet"_s)->property("opened").toBool());
}

TEST_F(ProductTilesTest, PhotosDotsAndTheViewersAddresses)
{
    Product none = tileProduct(5, 100);
    ASSERT_NO_FATAL_FAILURE(tile(none));
    EXPECT_FALSE(shown(u"tileDots"_s)) << "no photos: the placeholder and no dots";
    {
        // On the tile's black, the placeholder is opaque, its corners black,
        // and looks as the translucent one does there.
        WAIT_FOR(harness.item(u"notFoundPicture"_s)->property("status").toInt() == 1);
        const QUrl source = harness.item(u"notFoundPicture"_s)->property("source").toUrl();
        auto *provider = static_cast<QQuickImageProvider *>(harness.engine()->imageProvider(source.host()));
        ASSERT_TRUE(provider);
        const QSize box(390, 844);
        QSize size;
        const QImage opaque = provider->requestImage(source.path().mid(1), &size, box);
        ASSERT_EQ(opaque.size(), box);
        EXPECT_FALSE(opaque.hasAlphaChannel()) << qPrintable(source.toString());
        EXPECT_EQ(opaque.pixelColor(0, 0), QColor(Qt::black));
        // The reference: the "cover" picture painted over solid black at the same size. The opaque
        // picture has to look like this.
        QImage overBlack(box, QImage::Format_RGB32);
        overBlack.fill(Qt::black);
        QPainter painter(&overBlack);
        painter.drawImage(0, 0, provider->requestImage(u"cover"_s, &size, box));
        // Painting must be finished before the image's pixels are read.
        painter.end();
        int worst = 0;
        // A grid of 121 rows by 130 columns, 15,730 points, stands for the 329,160 pixels of the
        // picture. The largest difference in any colour channel is kept.
        for (int y = 0; y < box.height(); y += 7) {
            for (int x = 0; x < box.width(); x += 3) {
                const QRgb a = opaque.pixel(x, y), b = overBlack.pixel(x, y);
                worst = std::max({ worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                    std::abs(qBlue(a) - qBlue(b)) });
            }
        }
        // One level is allowed for rounding when the translucent picture is blended.
        EXPECT_LE(worst, 1);
    }

    Product one = tileProduct(5, 100);
    one.photos = QList<Photo> { tilePhoto(u"file:///nowhere/1.jpg"_s) };
    // The file does not exist, but pages come from the product's list of photos, not from pictures
    // that loaded.
    EXPECT_EQ(ProductTiles::photoPages(one).size(), 1);
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Products/widgets/ProductTile.qml"_s),
        { { u"product"_s, QVariant::fromValue(one) } }));
    EXPECT_FALSE(h.item(u"tileDots"_s)->isVisible()) << "one photo: no dots either";

    Product mixed = tileProduct(5, 100);
    Photo unnamed = tilePhoto(QString());
    // A photo without an address still keeps its place in the viewer's list, as an empty string.
    // Of the three photos here two addresses remain, because the video is dropped.
    unnamed.url.reset();
    mixed.photos = QList<Photo> { tilePhoto(u"a.jpg"_s), tilePhoto(u"v.jpg"_s, u"v.mp4"_s), unnamed };
    EXPECT_EQ(ProductTiles::viewerUrls(mixed), (QStringList { u"a.jpg"_s, u""_s })) << "videos are left out";
    // The pages, unlike the viewer's addresses, keep the video at its own position, so an index
    // into one list does not fit the other.
    EXPECT_TRUE(ProductTiles::photoPages(mixed).at(1).value<TilePhotoPage>().video);
}

// The photo is read at the page's width in its own proportions: drawn as
// read (a small one is enlarged, smoothly, as it is read), it needs no
// smoothing; still scaled (too tall for the page), it is smoothed.
TEST_F(ProductTilesTest, ThePhotoIsReadAtThePagesWidthAndSmoothedOnlyWhereScaled)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case
    {
        QSize picture;
        QSize painted;
        bool asRead;
    };
    // The page is 390 by 844. An 800x600 picture at width 390 is 292.5 high. A 400x1200 one would
    // be 1,170 high, so the height limits it: 844 * 400 / 1200 gives 281 wide, and it is drawn
    // smaller than it was read. The 200x100 one is enlarged to 390x195 while being read.
    const Case cases[] = {
        { { 400, 400 }, { 390, 390 }, true },
        { { 800, 600 }, { 390, 292 }, true },
        { { 400, 1200 }, { 281, 844 }, false },
        { { 200, 100 }, { 390, 195 }, true },
    };
    // Mismatches are gathered and reported together at the end, so one run shows which sizes went
    // wrong and how.
    QString failures;
    for (const Case &c : cases) {
        const QString file = folder.filePath(u"%1x%2.png"_s.arg(c.picture.width()).arg(c.picture.height()));
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(file));
        Product p = tileProduct(5, 100);
        p.photos = QList<Photo> { tilePhoto(QUrl::fromLocalFile(file).toString()) };
        QmlHarness h;
        ProgramServices::handTo(h.engine(), programServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Products/widgets/ProductTile.qml"_s),
            { { u"product"_s, QVariant::fromValue(p) } }, { 390, 844 }))
            << h.errors().toStdString();
        WAIT_FOR(h.item(u"tilePhoto"_s) && h.item(u"tilePhoto"_s)->property("status").toInt() == 1);
        QQuickItem *photo = h.item(u"tilePhoto"_s);
        const QSize painted(qRound(photo->property("paintedWidth").toReal()),
            qRound(photo->property("paintedHeight").toReal()));
        // An image's implicit size is that of the picture as loaded, so comparing it with the
        // painted size tells whether it is still scaled when drawn.
        const QSize read(qRound(photo->implicitWidth()), qRound(photo->implicitHeight()));
        const bool smooth = photo->smooth();
        const QString name = u"%1x%2"_s.arg(c.picture.width()).arg(c.picture.height());
        if (std::abs(painted.width() - c.painted.width()) > 1
            || std::abs(painted.height() - c.painted.height()) > 1)
            failures += u"%1: painted %2x%3\n"_s.arg(name).arg(painted.width()).arg(painted.height());
        if ((read == painted) != c.asRead)
            failures += u"%1: read %2x%3\n"_s.arg(name).arg(read.width()).arg(read.height());
        // Smoothing is expected exactly where the picture is not drawn as read, so equal values
        // are the failure.
        if (smooth == c.asRead)
            failures += u"%1: smooth %2\n"_s.arg(name).arg(smooth);
        // Drawn over the page's backdrop (rather than cut out of it), at most
        // a level off the picture's own colour.
        const QColor seen = h.window()->grabWindow().pixelColor(195, 422);
        // The pixel just taken, (195, 422), is the middle of the page, which the photo covers at
        // all four sizes.
        const QColor shown(Qt::darkCyan);
        if (std::abs(seen.red() - shown.red()) > 1 || std::abs(seen.green() - shown.green()) > 1
            || std::abs(seen.blue() - shown.blue()) > 1)
            failures += u"%1: shown %2\n"_s.arg(name, seen.name());
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
}

TEST_F(ProductTilesTest, TheOwnerGetsNoChatButtonAndViewMakesTheProductCurrent)
{
    Product p = tileProduct(5, 100);
    ASSERT_NO_FATAL_FAILURE(tile(p));
    EXPECT_TRUE(shown(u"tileBuy"_s));
    EXPECT_TRUE(shown(u"tileChat"_s)) << "a buyer may ask the shop";
    ASSERT_TRUE(harness.click(u"tileView"_s));
    EXPECT_EQ(products.product().id, 5);
    EXPECT_FALSE(products.collection().has_value());

    // A product of no shop, of the signed-in user: editable, so no chat button.
    context.userId = 3;
    Product own = tileProduct(6, 100);
    // Without a shop, ownership rests on the user alone: product and context now both say user 3.
    // The tile for it is loaded after the user changes, so it is built for the owner.
    own.shopId.reset();
    QmlHarness mine;
    ProgramServices::handTo(mine.engine(), programServices());
    ASSERT_TRUE(mine.load(QmlHarness::module(u"Products/widgets/ProductTile.qml"_s),
        { { u"product"_s, QVariant::fromValue(own) } }));
    EXPECT_FALSE(mine.item(u"tileChat"_s)->isVisible());
    EXPECT_FALSE(mine.item(u"tileBuy"_s)->isVisible()) << "no shop sells it";

    Collection bundle;
    bundle.id = 12;
    // The route carries the collection's parameter either way; when the product is not opened
    // through the collection, its value is the word "null".
    EXPECT_EQ(ProductTiles::productRoute(p, bundle, true), u"/products/5?&collectionId=12"_s);
    EXPECT_EQ(ProductTiles::productRoute(p, bundle, false), u"/products/5?&collectionId=null"_s);
}

// The row's buttons and the tools' chevron are plain drawings over the
// photo: a tap on them is theirs alone and opens no photo viewer.
TEST_F(ProductTilesTest, TheRowsButtonsAndTheChevronKeepTheirTapsFromThePhoto)
{
    AuthController session { sessionUses() };
    AuthController::setInstance(&session);
    // Declared after the session, the guard runs before the session is destroyed, so the instance
    // does not outlive its object.
    const auto forget = qScopeGuard([] { AuthController::setInstance(nullptr); });
    Product p = tileProduct(5, 100);
    p.photos = QList<Photo> { tilePhoto(u"file:///nowhere/1.jpg"_s) };
    ASSERT_NO_FATAL_FAILURE(tile(p));
    // Popups are not items of the visual tree, so they are counted among the root's child objects,
    // by class name because the class itself is private to Qt.
    const auto viewers = [this] {
        int n = 0;
        for (QObject *o : harness.root()->findChildren<QObject *>())
            n += o->inherits("QQuickPopup") ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(harness.click(u"toolsToggle"_s));
    EXPECT_TRUE(session.showEngagementTools());
    ASSERT_TRUE(harness.click(u"tileView"_s));
    EXPECT_EQ(products.product().id, 5);
    // Lets a viewer whose opening was queued appear, so that the zero below is not merely read too
    // early.
    QCoreApplication::processEvents();
    EXPECT_EQ(viewers(), 0);
    // Beside them the photo still takes the tap.
    ASSERT_TRUE(harness.click(u"tilePhoto"_s));
    EXPECT_EQ(viewers(), 1);
}

// Pagers reuse their tiles: a tile given another product shows it as a tile
// made for it would, at its first photo, its title folded, its tools made
// for it (shown, as the person left them for every tile).
TEST_F(ProductTilesTest, ATileGivenAnotherProductStartsAfresh)
{
    AuthController session { sessionUses() };
    AuthController::setInstance(&session);
    const auto forget = qScopeGuard([] { AuthController::setInstance(nullptr); });
    Product first = tileProduct(5, 100);
    // At 130 letters the title goes to the description widget, the one that has an expanded state
    // to reset.
    first.title = QString(130, u'a');
    first.photos
        = QList<Photo> { tilePhoto(u"file:///nowhere/1.jpg"_s), tilePhoto(u"file:///nowhere/2.jpg"_s) };
    ASSERT_NO_FATAL_FAILURE(tile(first));
    ASSERT_TRUE(harness.click(u"toolsToggle"_s));
    harness.item(u"photoPager_0"_s)->setProperty("currentIndex", 1);
    // Confirms that the tile really left its first photo; without this the return to 0 below would
    // prove nothing.
    ASSERT_EQ(harness.root()->property("photoIndex").toInt(), 1);
    harness.item(u"descriptionWidget"_s)->setProperty("expanded", true);
    // This pointer becomes null when the item is destroyed, so the wait further down can tell the
    // old share button from its successor.
    const QPointer<QQuickItem> firstShare = harness.item(u"tileShare"_s);
    ASSERT_TRUE(firstShare);

    Product second = tileProduct(6, 2500);
    second.title = QString(130, u'b');
    // The shop object has id 7 while the product's shop id stays 4. Finding 7 in the buy sheet
    // shows that it was given the product's shop object.
    Shop seller;
    seller.id = 7;
    second.shop = seller;
    second.photos
        = QList<Photo> { tilePhoto(u"file:///nowhere/3.jpg"_s), tilePhoto(u"file:///nowhere/4.jpg"_s) };
    harness.root()->setProperty("product", QVariant::fromValue(second));

    // Read with no wait in between: the pager, the fold and the price must already be reset when
    // the property has been set.
    EXPECT_EQ(harness.root()->property("photoIndex").toInt(), 0);
    EXPECT_EQ(harness.item(u"photoPager_0"_s)->property("currentIndex").toInt(), 0);
    QQuickItem *title = harness.item(u"descriptionWidget"_s);
    ASSERT_TRUE(title);
    EXPECT_FALSE(title->property("expanded").toBool());
    EXPECT_EQ(title->property("text").toString(), second.title);
    // The first price, 100, has no 2 in it, so the digit proves the change however the amount is
    // formatted.
    EXPECT_TRUE(harness.item(u"tilePrices"_s)->property("shownPrice").toString().contains(u"2"_s));
    // The tools are made again for the second product.
    WAIT_FOR(firstShare.isNull() || !firstShare->isVisible());
    EXPECT_TRUE(shown(u"tileShare"_s));
    EXPECT_TRUE(session.showEngagementTools());
    // Its buy button opens the sheet on the second product and its shop.
    ASSERT_TRUE(harness.click(u"tileBuy"_s));
    auto *sheet = harness.item(u"tileBuy"_s)->property("sheet").value<QObject *>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->property("product").value<Product>().id, 6);
    EXPECT_EQ(sheet->property("shop").value<Shop>().id, 7);
}

// The share button asks the catalogue for the product's link and opens the
// share page on it.
// A tile handed the next product redoes only what differs: its photo pages
// are told again for another product or other photos (its pager then starts
// at the first), each fact only when it changed.
TEST_F(ProductTilesTest, TheTilesFactsTellOnlyWhatTheNextProductChanges)
{
    // The facts are tested without QML. The spies are attached before the first product, so their
    // counts start from the empty state.
    ProductTileFacts facts;
    QSignalSpy pages(&facts, &ProductTileFacts::pagesChanged);
    QSignalSpy ofShop(&facts, &ProductTileFacts::ofShopChanged);
    QSignalSpy flashSale(&facts, &ProductTileFacts::flashSaleChanged);
    Product first = tileProduct(5, 100);
    first.photos = QList<Photo> { tilePhoto(u"file:///nowhere/1.jpg"_s) };
    facts.setProduct(first);
    ASSERT_EQ(facts.pages().size(), 1);
    EXPECT_EQ(pages.count(), 1);
    EXPECT_TRUE(facts.ofShop());

    // Same id and same photos, so the pages are not told again, and the person stays on the photo
    // they were looking at when only the price changes.
    Product repriced = first;
    repriced.price = 200;
    facts.setProduct(repriced);
    EXPECT_EQ(pages.count(), 1) << "the same product's same photos keep their pages";
    EXPECT_EQ(ofShop.count(), 1);

    Product samePhotos = tileProduct(6, 200);
    samePhotos.photos = first.photos;
    facts.setProduct(samePhotos);
    EXPECT_EQ(pages.count(), 2) << "another product's pages start afresh";

    Product other = tileProduct(7, 300);
    other.shopId = std::nullopt;
    other.photos
        = QList<Photo> { tilePhoto(u"file:///nowhere/2.jpg"_s), tilePhoto(u"file:///nowhere/3.jpg"_s) };
    PromotionProduct sale;
    sale.quantity = 5;
    other.promotionProduct = sale;
    facts.setProduct(other);
    EXPECT_EQ(pages.count(), 3);
    ASSERT_EQ(facts.pages().size(), 2);
    EXPECT_EQ(facts.pages().at(1).value<TilePhotoPage>().url, u"file:///nowhere/3.jpg"_s);
    EXPECT_FALSE(facts.ofShop());
    EXPECT_TRUE(facts.flashSale());
    // Two changes over four products: to true with the first, then to false with this one. The
    // products in between were of a shop too and told nothing.
    EXPECT_EQ(ofShop.count(), 2);
    EXPECT_EQ(flashSale.count(), 1);

    // Going from two photos to none is still a change, the fourth. The next product, also without
    // photos, goes from empty to empty and adds none.
    facts.setProduct(tileProduct(8, 400));
    EXPECT_TRUE(facts.pages().isEmpty());
    EXPECT_FALSE(facts.flashSale());
    EXPECT_EQ(pages.count(), 4);
    facts.setProduct(tileProduct(9, 500));
    EXPECT_EQ(pages.count(), 4) << "without photos there is no pager to start afresh";

    // The shop is told for another shop only, not for the next product of it.
    QSignalSpy shop(&facts, &ProductTileFacts::shopChanged);
    // The spy starts here, so its counts cover the last three products: the seller arrives (1), a
    // second product of the same seller adds nothing, and a product without a shop object clears
    // it (2), leaving id 0.
    Shop seller;
    seller.id = 4;
    seller.title = u"Chez Ama"_s;
    Product ofSeller = tileProduct(10, 100);
    ofSeller.shop = seller;
    facts.setProduct(ofSeller);
    EXPECT_EQ(facts.shop().title, u"Chez Ama"_s);
    Product next = tileProduct(11, 200);
    next.shop = seller;
    facts.setProduct(next);
    EXPECT_EQ(shop.count(), 1);
    facts.setProduct(tileProduct(12, 300));
    EXPECT_EQ(shop.count(), 2);
    EXPECT_EQ(facts.shop().id, 0);
}

TEST_F(ProductTilesTest, TheShareButtonOpensTheSharePageOnTheProductsLink)
{
    AuthController session { sessionUses() };
    AuthController::setInstance(&session);
    const auto forget = qScopeGuard([] { AuthController::setInstance(nullptr); });
    // The share button is one of the tools, so they are switched on before the tile loads.
    session.setShowEngagementTools(true);
    ASSERT_NO_FATAL_FAILURE(tile(tileProduct(5, 100)));
    ASSERT_TRUE(harness.click(u"tileShare"_s));
    QObject *page = nullptr;
    // The page is assigned inside the condition because the wait evaluates it repeatedly until the
    // page exists and has opened.
    WAIT_FOR((page = harness.find(u"tileSharePage"_s)) != nullptr && page->property("opened").toBool());
    EXPECT_TRUE(page->property("link").toString().contains(u"/products/5"_s))
        << qPrintable(page->property("link").toString());
    EXPECT_FALSE(page->property("message").toString().isEmpty());
}

TEST_F(ProductTilesTest, DesktopWidthShowsThePagerTwiceMovingTogether)
{
    Product p = tileProduct(5, 100);
    p.photos = QList<Photo> { tilePhoto(u"file:///nowhere/1.jpg"_s), tilePhoto(u"file:///nowhere/2.jpg"_s) };
    ASSERT_NO_FATAL_FAILURE(tile(p, { 1440, 900 }));
    QQuickItem *left = harness.item(u"productPager_0"_s);
    QQuickItem *right = harness.item(u"productPager_1"_s);
    ASSERT_TRUE(left && right);
    // 60 % and 40 % of 1,440 are 864 and 576, which together fill the window.
    EXPECT_NEAR(left->width(), 1440 * 0.6, 1);
    EXPECT_NEAR(right->width(), 1440 * 0.4, 1);
    // Only the left pager is moved; the right one has to follow by itself.
    harness.item(u"photoPager_0"_s)->setProperty("currentIndex", 1);
    EXPECT_EQ(harness.item(u"photoPager_1"_s)->property("currentIndex").toInt(), 1);
    EXPECT_TRUE(shown(u"tileDots"_s));
}

TEST_F(ProductTilesTest, CashOnDeliveryListsItsTermsAndCities)
{
    Product p = tileProduct(5, 100);
    p.cod = true;
    // Limits of 0 are still written out as "0" rather than left blank.
    p.minCod = 0;
    p.maxCod = 0;
    ASSERT_NO_FATAL_FAILURE(
        load(u"Products/widgets/CashOnDelivery.qml"_s, { { u"product"_s, QVariant::fromValue(p) } }));
    EXPECT_EQ(harness.root()->property("textColor").value<QColor>(), QColor("yellow"));
    EXPECT_EQ(harness.root()->property("boxColor").value<QColor>(), QColor::fromRgbF(0, 0, 0, 0.38));
    ASSERT_TRUE(harness.click(qobject_cast<QQuickItem *>(harness.root())));
    ASSERT_TRUE(waits::until([&] { return harness.find(u"codDetails"_s)->property("opened").toBool(); }));
    EXPECT_EQ(text(u"codMinimum"_s), u"0"_s);
    EXPECT_EQ(text(u"codMaximum"_s), u"0"_s);
    EXPECT_EQ(harness.find(u"codCities"_s)->property("count").toInt(), 0) << "no cities: the heading alone";

    City douala;
    douala.name = u"Douala"_s;
    City yaounde;
    yaounde.name = u"Yaoundé"_s;
    // This changes the test's own copy after the widget was loaded, so the names are checked
    // through the helper, not on screen.
    p.cities = { douala, yaounde };
    EXPECT_EQ(ProductTiles::cityNames(p), (QStringList { u"Douala"_s, u"Yaoundé"_s }));
}

TEST_F(ProductTilesTest, ACollectionsPagesCountPlainProductsForTheirHints)
{
    Collection c;
    c.id = 12;
    // Seven products, of which the last two carry variants 45 and 46 and make no page, so five
    // pages remain. The first has variant 0, which counts as none.
    for (int i = 0; i < 7; ++i) {
        Product p = tileProduct(100 + i, 10);
        if (i >= 5)
            p.variantId = 40 + i; // a product with a chosen variant is no page of its own
        else if (i == 0)
            p.variantId = 0; // as the server writes "no variant"
        c.products.append(p);
    }
    const QVariantList pages = ProductTiles::collectionPages(c, false);
    ASSERT_EQ(pages.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const CollectionProductPage page = pages.at(i).value<CollectionProductPage>();
        EXPECT_TRUE(page.firstChild) << i;
        EXPECT_EQ(page.lastChild, i <= 2) << i;
    }
    // Through a wish: one page per wish, the hints still counting plain products.
    for (int i = 0; i < 4; ++i) {
        // Wished products are numbered from 200 and the collection's own from 100, so the id of a
        // page tells which list it came from.
        Wish w;
        w.id = 70 + i;
        w.product = tileProduct(200 + i, 10);
        c.wishes.append(w);
    }
    const QVariantList wished = ProductTiles::collectionPages(c, true);
    ASSERT_EQ(wished.size(), 4);
    EXPECT_TRUE(wished.at(3).value<CollectionProductPage>().firstChild);
    EXPECT_FALSE(wished.at(3).value<CollectionProductPage>().lastChild);
    EXPECT_EQ(wished.at(0).value<CollectionProductPage>().product.id, 200);

    EXPECT_EQ(ProductTiles::collectionRoute(c), u"/collections/12?&refresh=1"_s);
    c.uid = u"u-1"_s;
    EXPECT_EQ(ProductTiles::collectionRoute(c), u"/collections/12?&refresh=1&uid=u-1"_s);
}

TEST_F(ProductTilesTest, AnUnsavedCollectionShowsNoStockSellChatOrPublishing)
{
    Collection draft;
    draft.title = u"Wedding set"_s;
    draft.price = 0;
    draft.shopId = 4;
    ASSERT_NO_FATAL_FAILURE(
        load(u"Products/widgets/CollectionTile.qml"_s, { { u"collection"_s, QVariant::fromValue(draft) } }));
    // The first page is created after the load. Without this wait the checks below would pass
    // simply because nothing was there yet.
    ASSERT_TRUE(waits::until([&] { return harness.item(u"collectionFirstPage"_s) != nullptr; }));
    for (const QString &name : { u"collectionStock"_s, u"collectionSell"_s, u"collectionChat"_s,
             u"collectionChatIcon"_s, u"collectionPublish"_s, u"collectionPrice"_s })
        EXPECT_FALSE(shown(name)) << name.toStdString();
    EXPECT_TRUE(shown(u"collectionBuy"_s));
    EXPECT_FALSE(shown(u"collectionSwipeHint"_s)) << "no products to swipe to";

    Collection sale;
    sale.id = 12;
    sale.shopId = 4;
    sale.price = 2000;
    sale.reduction = 10;
    sale.reductionType = u"percentage"_s;
    // One product gives a pager of two pages: the collection's own first page and the product's.
    // That is also enough for the swipe hint.
    sale.products = { tileProduct(100, 10) };
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Products/widgets/CollectionTile.qml"_s),
        { { u"collection"_s, QVariant::fromValue(sale) } }));
    ASSERT_TRUE(waits::until([&] { return h.item(u"collectionFirstPage"_s) != nullptr; }));
    EXPECT_EQ(h.item(u"collectionReduction"_s)->property("text").toString(), u"-10.0%"_s);
    EXPECT_TRUE(h.item(u"collectionPrice"_s)->isVisible());
    EXPECT_TRUE(h.item(u"collectionChat"_s)->isVisible()) << "a buyer may ask the shop";
    EXPECT_TRUE(h.item(u"collectionSwipeHint"_s)->isVisible());
    EXPECT_EQ(h.item(u"collectionPager_0"_s)->property("count").toInt(), 2);
}

TEST_F(ProductTilesTest, ViewMakesTheProductCurrentInTheCatalogueOfTheTilesEngine)
{
    ProductController shown { ProductController::Dependencies { .messages = MessageService::instance(),
        .products = &ProductProvider::instance(),
        .views = &ViewProvider::instance() } };
    // This set holds nothing but the local controller, by plain pointer. The harness is declared
    // after both, so its tile is gone before the controller is.
    auto set = std::make_shared<ProgramServices>();
    set->put(&shown);
    QmlHarness h;
    ProgramServices::handTo(h.engine(), set);
    ASSERT_TRUE(h.load(QmlHarness::module(u"Products/widgets/ProductTile.qml"_s),
        { { u"product"_s, QVariant::fromValue(tileProduct(5, 1500)) } }))
        << h.errors().toStdString();
    ASSERT_TRUE(QMetaObject::invokeMethod(h.root(), "view"));
    EXPECT_EQ(shown.product().id, 5);
    // The fixture's controller is still installed as the instance, so its staying unchanged shows
    // that the tile asked its own engine's services first.
    EXPECT_NE(products.product().id, 5) << "the program's catalogue is not the tile's";
}

} // namespace
