#include "core/RecordListModel.h"
#include "core/format/Format.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "models/catalogue/Collection.h"
#include "models/people/Wish.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "providers/ViewProvider.h"
#include "support/QmlHarness.h"
#include "support/QmlPage.h"
#include "support/ViewServices.h"
#include "support/Waits.h"
#include "widgets/tiles/EngagementToggle.h"
#include "widgets/tiles/TileRules.h"

#include <QFileInfo>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

Product productPriced(double price, double reduction = 0, const QString &type = u"amount"_s)
{
    Product p;
    p.id = 12;
    p.title = u"Pagne wax"_s;
    p.price = price;
    p.reduction = reduction;
    p.reductionType = type;
    return p;
}

QString text(QmlHarness &h, const QString &name)
{
    QObject *o = h.find(name);
    return o ? o->property("text").toString() : QString();
}

bool shown(QmlHarness &h, const QString &name)
{
    QQuickItem *item = h.item(name);
    return item && item->isVisible();
}

QUrl tileUrl()
{
    return QmlHarness::module(u"Tiles/ProductTileWidget.qml"_s);
}

// Listings of three heights: products of one and two title lines, and a
// collection every fifth.
QList<Sell> unevenListings(int count)
{
    QList<Sell> listings;
    for (int i = 1; i <= count; ++i) {
        Sell s;
        s.id = i;
        if (i % 5 == 0) {
            s.type = u"collection"_s;
            Collection c;
            c.id = i;
            c.title = u"Lot"_s;
            s.collection = c;
        } else {
            s.type = u"product"_s;
            Product p = productPriced(1000 + i);
            p.id = i;
            p.title = i % 3 == 0 ? u"Pagne wax motif hirondelles, six yards, coton"_s : u"Pagne"_s;
            s.product = p;
        }
        listings.append(s);
    }
    return listings;
}

// The card drawn on its own, with what the grid's card was given, in a
// window of the card's size: what a new card for that listing looks like.
QImage drawnAlone(QQuickItem *card)
{
    const bool product = card->objectName() == u"productTile";
    QVariantMap given;
    const QStringList names = product
        ? QStringList { u"product"_s, u"shop"_s, u"hasShop"_s, u"small"_s, u"imageHeight"_s,
              u"showDescription"_s }
        : QStringList { u"collection"_s, u"shop"_s, u"hasShop"_s, u"small"_s, u"imageHeight"_s };
    for (const QString &name : names)
        given.insert(name, card->property(name.toLatin1().constData()));
    QmlHarness alone;
    const QSize size(int(card->width()), int(card->height()));
    if (!alone.load(product ? tileUrl() : QmlHarness::module(u"Tiles/CollectionWidget.qml"_s), given, size)) {
        ADD_FAILURE() << qPrintable(alone.errors());
        return {};
    }
    qobject_cast<QQuickItem *>(alone.root())->setSize(card->size());
    return alone.window()
        ->grabWindow()
        .copy(QRect(QPoint(0, 0), size))
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(TileRules, ReductionTextsAreWrittenAsTheCardsShowThem)
{
    EXPECT_EQ(TileRules::reductionLabel(10), u"-10.0%");
    EXPECT_EQ(TileRules::reductionLabel(12.5), u"-12.5%");
    EXPECT_EQ(TileRules::wholePercent(12.5), u"12%");
    EXPECT_EQ(TileRules::wholePercent(33.33), u"33%");
}

// A title of a hundred thousand characters: a card and a listing row show
// its start on one line, never the whole of it.
TEST(TileRules, ALongTitleIsCutForTheCardAndTheRow)
{
    Product product;
    product.title = u"Savon "_s + QString(100000, u'x');
    Sell sell;
    sell.type = u"product"_s;
    sell.product = product;
    const QString shown[]
        = { TileRules::productCard(product, Shop()).title, TileRules::sellListRow(sell).title };
    for (const QString &title : shown) {
        EXPECT_LE(title.size(), 201);
        EXPECT_TRUE(title.startsWith(u"Savon xxx"_s)) << qPrintable(title.left(20));
    }
}

// The full card's price tag: rounded up to the next 100, the former price
// struck through only when the rounded amounts differ, no tag at price 0.
// A promotion's lists write the promotion into what their cards read; a
// list of no promotion leaves each listing as it came.
TEST(TileRules, APromotionIsWrittenIntoTheListingsProductAndCollectionAsAsked)
{
    Promotion spring;
    spring.id = 9;
    spring.name = QStringLiteral("Spring");
    Sell listing;
    listing.type = QStringLiteral("product");
    listing.product = Product();
    listing.collection = Collection();

    const Sell productsOnly = TileRules::promoted(listing, spring, false);
    ASSERT_TRUE(productsOnly.promotion && productsOnly.product->promotion);
    EXPECT_EQ(productsOnly.promotion->id, 9);
    EXPECT_EQ(productsOnly.product->promotion->id, 9);
    EXPECT_FALSE(productsOnly.collection->promotion);

    const Sell everything = TileRules::promoted(listing, spring, true);
    ASSERT_TRUE(everything.collection->promotion);
    EXPECT_EQ(everything.collection->promotion->id, 9);
    EXPECT_EQ(TileRules::promotedCollection(Collection(), spring).promotion->id, 9);

    // No promotion (no id): nothing is written.
    const Sell untouched = TileRules::promoted(listing, Promotion(), true);
    EXPECT_FALSE(untouched.promotion || untouched.product->promotion || untouched.collection->promotion);
    EXPECT_FALSE(TileRules::promotedCollection(Collection(), Promotion()).promotion);
    // A listing without a product or a collection gets the stamp alone.
    Sell bare;
    const Sell stamped = TileRules::promoted(bare, spring, true);
    EXPECT_TRUE(stamped.promotion);
    EXPECT_FALSE(stamped.product);
    EXPECT_FALSE(stamped.collection);
}

TEST(ProductTileWidget, PriceTagAndReductionLabel)
{
    struct Case
    {
        const char *name;
        Product product;
        bool tag;
        double shown;
        bool struck;
        QString label; // empty: no reduction label
    };
    const Case cases[] = {
        { "1050 shows as charged", productPriced(1050), true, 1050, false, {} },
        { "10 % off 1000", productPriced(1000, 10, u"percentage"_s), true, 900, true, u"-10.0%"_s },
        { "no tag at 0", productPriced(0), false, 0, false, {} },
        { "no label for a negative reduction", productPriced(1000, -5), true, 1000, false, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QmlHarness h;
        ASSERT_TRUE(h.load(tileUrl(), { { u"product"_s, QVariant::fromValue(c.product) } }, QSize(390, 600)))
            << qPrintable(h.errors());
        EXPECT_EQ(shown(h, u"priceTag"_s), c.tag);
        if (c.tag) {
            EXPECT_EQ(text(h, u"price"_s), formatPrice(u"XAF"_s, c.shown));
            EXPECT_EQ(shown(h, u"originalPrice"_s), c.struck);
        }
        EXPECT_EQ(shown(h, u"reductionLabel"_s), !c.label.isEmpty());
        if (!c.label.isEmpty()) {
            EXPECT_EQ(h.find(u"reductionLabel"_s)->property("text").toString(), c.label);
        }
    }
}

TEST(ProductTileWidget, TheBuyRowOnlyForAShopsProduct)
{
    Product own = productPriced(500);
    Product inShop = productPriced(500);
    inShop.shopId = 4;
    Product listed = productPriced(500);
    listed.shops = QList<Shop> { Shop() };
    Product emptyList = productPriced(500);
    emptyList.shops = QList<Shop> {};
    const std::pair<Product, bool> cases[]
        = { { own, false }, { inShop, true }, { listed, true }, { emptyList, false } };
    for (const auto &[product, buys] : cases) {
        for (bool small : { false, true }) {
            QmlHarness h;
            ASSERT_TRUE(
                h.load(tileUrl(), { { u"product"_s, QVariant::fromValue(product) }, { u"small"_s, small } }))
                << qPrintable(h.errors());
            EXPECT_EQ(shown(h, u"productBuy"_s), buys) << "small " << small;
        }
    }
}

TEST(ProductTileWidget, TheSmallCardShowsPricesInTheShopsCurrencyAndNoHeader)
{
    Product p = productPriced(1000, 10, u"percentage"_s);
    Shop shop;
    shop.currencyCode = u"XOF"_s;
    QmlHarness h;
    ASSERT_TRUE(h.load(tileUrl(),
        { { u"product"_s, QVariant::fromValue(p) }, { u"shop"_s, QVariant::fromValue(shop) },
            { u"small"_s, true } }))
        << qPrintable(h.errors());
    QObject *face = h.find(u"smallFace"_s);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->property("priceText").toString(), formatPrice(u"XOF"_s, 900));
    EXPECT_EQ(face->property("shownOriginal").toString(), formatPrice(u"XOF"_s, 1000));
    EXPECT_FALSE(shown(h, u"priceTag"_s));
    EXPECT_FALSE(shown(h, u"productHeader"_s));
    // The record shown is left as it was.
    EXPECT_EQ(h.root()->property("product").value<Product>().currencyCode, u"");
}

// The full card's share button shares the product by its link through the
// catalogue and opens the share page on it; a card that shows a wish hands
// the press to whoever shows it.
TEST(ProductTileWidget, TheShareButtonSharesTheProductOrHandsOnTheWish)
{
    ProductController products { ProductController::Dependencies { .messages = MessageService::instance(),
        .products = &ProductProvider::instance(),
        .views = &ViewProvider::instance() } };
    ProductController::setInstance(&products);
    const auto forget = qScopeGuard([] { ProductController::setInstance(nullptr); });
    QSignalSpy shared(&products, &ProductController::shareRequested);
    for (bool withWish : { false, true }) {
        SCOPED_TRACE(withWish ? "with a wish" : "a product");
        shared.clear();
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(tileUrl(),
            { { u"product"_s, QVariant::fromValue(productPriced(1050)) }, { u"hasWish"_s, withWish } },
            QSize(390, 700)))
            << qPrintable(h.errors());
        QSignalSpy handedOn(h.root(), SIGNAL(shareRequested()));
        ASSERT_TRUE(h.click(u"shareButton"_s));
        if (withWish) {
            EXPECT_EQ(handedOn.count(), 1);
            EXPECT_EQ(shared.count(), 0);
        } else {
            EXPECT_EQ(handedOn.count(), 0);
            ASSERT_EQ(shared.count(), 1);
            const QString link = shared.at(0).at(0).toString();
            EXPECT_TRUE(link.contains(u"/products/12"_s)) << qPrintable(link);
            // The share page opens on that link.
            QObject *page = nullptr;
            WAIT_FOR(
                (page = h.find(u"productTileSharePage"_s)) != nullptr && page->property("opened").toBool());
            EXPECT_EQ(page->property("link").toString(), link);
        }
    }
}

// A promotion with an end date puts its countdown under the title in both
// layouts; a product without one gets none made.
TEST(ProductTileWidget, TheCountdownOnlyForAPromotionWithAnEnd)
{
    Promotion promotion;
    promotion.id = 42;
    promotion.startDate
        = Json(QDateTime::currentDateTime().addDays(-1).toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s));
    promotion.endDate = Json(QDateTime::currentDateTime().addDays(2).toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s));
    Product promoted = productPriced(1000);
    promoted.promotion = promotion;
    Product endless = productPriced(1000);
    promotion.endDate = Json();
    endless.promotion = promotion;
    const std::pair<Product, bool> cases[]
        = { { promoted, true }, { endless, false }, { productPriced(1000), false } };
    for (const auto &[product, counts] : cases) {
        for (bool small : { false, true }) {
            SCOPED_TRACE(small ? "small" : "full");
            QmlHarness h;
            ASSERT_TRUE(
                h.load(tileUrl(), { { u"product"_s, QVariant::fromValue(product) }, { u"small"_s, small } }))
                << qPrintable(h.errors());
            QObject *countdown = h.find(u"countdownWidget"_s);
            ASSERT_EQ(countdown != nullptr, counts);
            if (!counts)
                continue;
            EXPECT_TRUE(shown(h, u"countdownWidget"_s));
            EXPECT_EQ(countdown->property("text").toString().left(3), u"01:"_s);
        }
    }
}

// The listing's list row: the prices rounded up to 100 in the listing's
// currency, the former one only when reduced, the picture from the device
// for a listing not on the server yet, the stock of the listed record (1
// without one), and the marks only where they apply.
TEST(SellListTile, TheRowShowsWhatTheListingHolds)
{
    const auto listing = [](qint64 id, const QString &type, double price, double reduction = 0) {
        Sell s;
        s.id = id;
        s.type = type;
        s.typeId = 30;
        s.price = price;
        s.reduction = reduction;
        s.reductionType = u"amount"_s;
        s.currencyCode = u"XAF"_s;
        return s;
    };
    Sell reduced = listing(5, u"product"_s, 1000, 250);
    Product cod = productPriced(1000);
    cod.cod = true;
    cod.stock = 7;
    reduced.product = cod;
    Sell plain = listing(6, u"product"_s, 1050);
    plain.product = productPriced(1050);
    Sell local = listing(0, u"collection"_s, 1000);
    Collection box;
    box.title = u"Box"_s;
    box.stock = 3;
    box.photo = u"/data/files/box.jpg"_s;
    local.collection = box;
    Sell variant = listing(8, u"variant"_s, 500);
    Promotion endless;
    endless.id = 2;
    variant.promotion = endless;

    struct Case
    {
        const char *what;
        Sell sell;
        QString price, original;
        double stock;
        bool cod, local;
    };
    const QList<Case> cases {
        { "an amount off", reduced, formatPrice(u"XAF"_s, 750), formatPrice(u"XAF"_s, 1000), 7, true, false },
        { "as charged, not rounded up", plain, formatPrice(u"XAF"_s, 1050), {}, 1, false, false },
        { "not on the server yet", local, formatPrice(u"XAF"_s, 1000), {}, 3, false, true },
        { "a variant", variant, formatPrice(u"XAF"_s, 500), {}, 1, false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const SellListRow row = TileRules::sellListRow(c.sell);
        EXPECT_EQ(row.priceText, c.price);
        EXPECT_EQ(row.reduced, !c.original.isEmpty());
        EXPECT_EQ(row.originalText, c.original);
        EXPECT_EQ(row.stock, c.stock);
        EXPECT_EQ(row.cod, c.cod);
        EXPECT_EQ(row.localPicture.isEmpty(), !c.local);
        if (c.local) {
            EXPECT_TRUE(row.picture.isEmpty()) << "never a network request";
        }
        EXPECT_FALSE(row.rated);
        EXPECT_FALSE(row.countdown) << "no promotion with an end";

        QmlHarness h;
        ASSERT_TRUE(h.load(
            QmlHarness::module(u"Tiles/SellListTile.qml"_s), { { u"sell"_s, QVariant::fromValue(c.sell) } }))
            << qPrintable(h.errors());
        EXPECT_EQ(text(h, u"sellListPrice"_s), c.price);
        EXPECT_EQ(shown(h, u"sellListOriginalPrice"_s), !c.original.isEmpty());
        EXPECT_EQ(shown(h, u"sellListCashOnDelivery"_s), c.cod);
        EXPECT_EQ(shown(h, u"sellListLocalPicture"_s), c.local);
        EXPECT_FALSE(shown(h, u"sellListCountdown"_s));
        EXPECT_FALSE(shown(h, u"sellListReview"_s));
    }
}

// A picture's parts made on demand: no spinner once the picture is there or
// has failed, and the tap's ripple at the first press, rounded like the
// picture.
TEST(ImageWidget, SpinnerAndRippleAreMadeWhenNeeded)
{
    const QString bag
        = QFileInfo(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/gallery/pictures/bag.png")).absoluteFilePath();
    const QUrl url = QmlHarness::module(u"Widgets/ImageWidget.qml"_s);
    for (const QString &address : { QString(), QUrl::fromLocalFile(bag).toString() }) {
        const bool missing = address.isEmpty();
        SCOPED_TRACE(missing ? "no address" : "a picture file");
        QmlHarness h;
        ASSERT_TRUE(h.load(url, { { u"url"_s, address }, { u"borderRadius"_s, 7 }, { u"zoomable"_s, true } },
            QSize(200, 200)))
            << qPrintable(h.errors());
        WAIT_FOR(h.root()->property(missing ? "failed" : "ready").toBool());
        EXPECT_EQ(h.find(u"imageSpinner"_s), nullptr);
        EXPECT_EQ(h.find(u"imageRipple"_s), nullptr) << "nothing pressed yet";
        ASSERT_TRUE(h.click(u"imageTap"_s));
        QObject *ripple = h.find(u"imageRipple"_s);
        ASSERT_NE(ripple, nullptr);
        EXPECT_EQ(ripple->property("radius").toDouble(), 7);
    }
}

// A picture read at its box's size: covering the box to be cropped,
// fitted in it to be fitted, within it (in proportion) to be stretched;
// read again when the box changes; without it, at its own size.
TEST(ImageWidget, APictureReadAtTheBoxSize)
{
    const QString bag
        = QFileInfo(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/gallery/pictures/bag.png")).absoluteFilePath();
    struct Row
    {
        bool atBoxSize;
        int fit;
        QSize read; // in a 64 x 40 box, then in a 100 x 100 one
        QSize reread;
    };
    const Row table[] = {
        { true, 2 /* PreserveAspectCrop */, QSize(64, 64), QSize(100, 100) },
        { true, 0 /* Stretch */, QSize(40, 40), QSize(100, 100) },
        { true, 1 /* PreserveAspectFit */, QSize(40, 40), QSize(100, 100) },
        { false, 2, QSize(128, 128), QSize(128, 128) },
    };
    for (const Row &row : table) {
        SCOPED_TRACE(row.atBoxSize ? row.fit : -1); // -1: at its own size
        QmlHarness h;
        ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/ImageWidget.qml"_s),
            { { u"url"_s, QUrl::fromLocalFile(bag).toString() }, { u"fit"_s, row.fit },
                { u"readAtBoxSize"_s, row.atBoxSize } },
            QSize(64, 40)))
            << qPrintable(h.errors());
        WAIT_FOR(h.root()->property("ready").toBool());
        QQuickItem *picture = h.item(u"imagePicture"_s);
        EXPECT_EQ(QSizeF(picture->implicitWidth(), picture->implicitHeight()).toSize(), row.read);
        h.window()->resize(100, 100);
        WAIT_EQ(QSizeF(picture->implicitWidth(), picture->implicitHeight()).toSize(), row.reread);
        WAIT_FOR(h.root()->property("ready").toBool());
    }
}

// A picture inside a control takes the tap itself only when a tap on it
// does something it names; else, or when told not to, the tap is the
// control's (a chip's picture toggled nothing, a vendor row's picture
// selected nothing).
TEST(ImageWidget, APictureThatIsNotTappableLeavesTheTapToItsControl)
{
    QTemporaryDir dir;
    const QUrl page = writeQmlPage(QDir(dir.path()),
        "import QtQuick\nimport QtQuick.Controls\nimport Quorvel.Widgets\n"
        "Button { property int clicks: 0; property int taps: 0; property alias tappable: pic.tappable\n"
        "  property alias name: pic.name\n"
        "  onClicked: clicks++\n"
        "  contentItem: ImageWidget { id: pic; objectName: \"pic\"; url: \"\"; onTapped: taps++ } }\n");
    struct Row
    {
        const char *why;
        QVariantMap properties;
        bool picturesTap;
    };
    const Row table[] = {
        { "named", { { u"name"_s, u"Pick the picture"_s } }, true },
        { "unnamed", {}, false },
        { "named, told not to", { { u"name"_s, u"Pick the picture"_s }, { u"tappable"_s, false } }, false },
    };
    for (const Row &row : table) {
        SCOPED_TRACE(row.why);
        QmlHarness h;
        ASSERT_TRUE(h.load(page, row.properties, QSize(200, 100))) << qPrintable(h.errors());
        ASSERT_TRUE(h.click(u"pic"_s));
        EXPECT_EQ(h.root()->property("taps").toInt(), row.picturesTap ? 1 : 0);
        EXPECT_EQ(h.root()->property("clicks").toInt(), row.picturesTap ? 0 : 1);
    }
}

// A fitted picture the cache holds is read at once when its size is asked:
// a second box showing it (a quick view over a grid) reads it again in its
// proportions without the size being worked out inside itself (no binding
// loop), and draws it as read.
TEST(ImageWidget, AFittedPictureFromTheCacheIsReadAgainInItsProportions)
{
    const QString bag
        = QFileInfo(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/gallery/pictures/bag.png")).absoluteFilePath();
    QTemporaryDir dir;
    const QUrl page = writeQmlPage(QDir(dir.path()),
        "import QtQuick\nimport Quorvel.Widgets\n"
        "Column { id: col; property string url; property real second: 0\n"
        "  component Box: ImageWidget { height: 40; url: col.url; fit: Image.PreserveAspectFit;"
        " readAtBoxSize: true }\n"
        "  Box { objectName: \"first\"; width: 64 }\n"
        "  Box { objectName: \"second\"; width: col.second } }\n");
    QmlHarness h;
    ASSERT_TRUE(h.load(page, { { u"url"_s, QUrl::fromLocalFile(bag).toString() } }, QSize(64, 80)))
        << qPrintable(h.errors());
    const auto readAt = [&h](const char *box) {
        QObject *widget = h.find(QString::fromLatin1(box));
        QQuickItem *picture = widget
            ? QmlHarness::itemsNamed(qobject_cast<QQuickItem *>(widget), u"imagePicture"_s).value(0)
            : nullptr;
        return picture && widget->property("ready").toBool()
            ? QSizeF(picture->implicitWidth(), picture->implicitHeight()).toSize()
            : QSize();
    };
    WAIT_EQ(readAt("first"), QSize(40, 40));
    // Laid out once made: its width comes after it was completed.
    h.root()->setProperty("second", 64);
    WAIT_EQ(readAt("second"), QSize(40, 40));
    for (const char *box : { "first", "second" })
        EXPECT_FALSE(QmlHarness::itemsNamed(
            qobject_cast<QQuickItem *>(h.find(QString::fromLatin1(box))), u"imagePicture"_s)
                         .value(0)
                         ->smooth())
            << box;
    EXPECT_TRUE(h.warnings().isEmpty()) << h.warnings().join(u'\n').toStdString();
}

// The parts only some products show are there exactly for them, in the
// layouts that show them: the review summary of a rated product, the offer
// line of a tile with a wish, the quantity editor of a small tile with a
// collection.
TEST(ProductTileWidget, PartsShownOnlyForSomeProducts)
{
    Product rated = productPriced(1000);
    rated.rating = 4.5;
    Collection bundle;
    bundle.id = 9;
    struct Case
    {
        const char *name;
        QVariantMap properties;
        const char *part;
        bool inSmall;
        bool inFull;
    };
    const Case cases[] = {
        { "a rated product", { { u"product"_s, QVariant::fromValue(rated) } }, "reviewWidget", true, true },
        { "an unrated product", { { u"product"_s, QVariant::fromValue(productPriced(1000)) } },
            "reviewWidget", false, false },
        { "a tile with a wish",
            { { u"product"_s, QVariant::fromValue(productPriced(1000)) },
                { u"wish"_s, QVariant::fromValue(Wish()) }, { u"hasWish"_s, true } },
            "willWidget_text", true, true },
        { "quantity in a collection",
            { { u"product"_s, QVariant::fromValue(productPriced(1000)) }, { u"showQuantity"_s, true },
                { u"collection"_s, QVariant::fromValue(bundle) }, { u"hasCollection"_s, true } },
            "quantityWidget", true, false },
        { "quantity without a collection",
            { { u"product"_s, QVariant::fromValue(productPriced(1000)) }, { u"showQuantity"_s, true } },
            "quantityWidget", false, false },
    };
    for (const Case &c : cases) {
        for (bool small : { true, false }) {
            SCOPED_TRACE(std::string(c.name) + (small ? ", small" : ", full"));
            QVariantMap properties = c.properties;
            properties.insert(u"small"_s, small);
            QmlHarness h;
            ASSERT_TRUE(h.load(tileUrl(), properties, QSize(390, 900))) << qPrintable(h.errors());
            EXPECT_EQ(shown(h, QString::fromLatin1(c.part)), small ? c.inSmall : c.inFull);
        }
    }
    QmlHarness h;
    ASSERT_TRUE(h.load(tileUrl(), { { u"product"_s, QVariant::fromValue(rated) }, { u"small"_s, true } }))
        << qPrintable(h.errors());
    EXPECT_EQ(h.find(u"reviewWidget"_s)->property("rating").toDouble(), 4.5);
}

// The full card's category row: the category icon, then the names joined
// with ", "; nothing for a product without categories.
TEST(ProductTileWidget, TheFullCardsCategoryRow)
{
    Product sorted = productPriced(1000);
    Category wax;
    wax.name = u"Wax"_s;
    Category cotton;
    cotton.name = u"Coton"_s;
    sorted.categories = { wax, cotton };
    for (const Product &product : { sorted, productPriced(1000) }) {
        const bool has = !product.categories.isEmpty();
        SCOPED_TRACE(has ? "with categories" : "without");
        QmlHarness h;
        ASSERT_TRUE(h.load(tileUrl(), { { u"product"_s, QVariant::fromValue(product) } }, QSize(390, 900)))
            << qPrintable(h.errors());
        EXPECT_EQ(shown(h, u"productCategoryRow"_s), has);
        if (!has)
            continue;
        EXPECT_EQ(text(h, u"productCategories"_s), u"Wax, Coton");
        const QList<QQuickItem *> row = h.item(u"productCategoryRow"_s)->childItems();
        ASSERT_FALSE(row.isEmpty());
        EXPECT_EQ(row.first()->property("name").toString(), u"category");
        EXPECT_EQ(row.first()->width(), 16);
    }
}

// The listings grid gives each kind of listing its own cell: a small product
// tile, a small collection card, the banner slot, an empty box for anything
// else; 10 under each card and 73 under the last.
TEST(SellGrid, EachKindOfListingGetsItsOwnCell)
{
    const auto listing = [](qint64 id, const QString &type) {
        Sell s;
        s.id = id;
        s.type = type;
        if (type == u"product") {
            Product p = productPriced(1000);
            p.id = id;
            s.product = p;
        } else if (type == u"collection") {
            Collection c;
            c.id = id;
            c.title = u"Coffret"_s;
            s.collection = c;
        }
        return s;
    };
    RecordListModel<Sell> model([](const Sell &s) { return s.id; });
    model.assign({ listing(1, u"product"_s), listing(2, u"collection"_s), listing(3, u"ad"_s),
        listing(4, u"variant"_s), listing(5, u"product"_s) });
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/SellGrid.qml"_s),
        { { u"sells"_s, QVariant::fromValue<QObject *>(&model) } }, QSize(390, 2000)))
        << qPrintable(h.errors());
    QQuickItem *grid = h.window()->contentItem();
    WAIT_EQ(QmlHarness::itemsNamed(grid, u"productTile"_s).size(), 2);
    QList<QQuickItem *> tiles = QmlHarness::itemsNamed(grid, u"productTile"_s);
    std::sort(tiles.begin(), tiles.end(),
        [](QQuickItem *a, QQuickItem *b) { return a->parentItem()->y() < b->parentItem()->y(); });
    EXPECT_EQ(tiles.at(0)->property("small").toBool(), true);
    EXPECT_EQ(tiles.at(0)->parentItem()->height(), tiles.at(0)->height() + 10);
    EXPECT_EQ(tiles.at(1)->parentItem()->height(), tiles.at(1)->height() + 73) << "the last listing";
    const QList<QQuickItem *> cards = QmlHarness::itemsNamed(grid, u"collectionCard"_s);
    ASSERT_EQ(cards.size(), 1);
    EXPECT_TRUE(cards.at(0)->property("small").toBool());
    EXPECT_EQ(cards.at(0)->parentItem()->height(), cards.at(0)->height() + 10);
    EXPECT_EQ(QmlHarness::itemsNamed(grid, u"bannerSlot"_s).size(), 1);
}

// The listings list holds each card in its container: 10 of space under
// each, 73 under the last.
TEST(SellsList, EachCardSitsInItsContainerWithItsSpaceBelow)
{
    RecordListModel<Sell> model([](const Sell &s) { return s.id; });
    QList<Sell> rows;
    for (qint64 id : { 1, 2 }) {
        Sell s;
        s.id = id;
        s.type = u"product"_s;
        Product p = productPriced(1000);
        p.id = id;
        s.product = p;
        rows.append(s);
    }
    model.assign(rows);
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/SellsList.qml"_s),
        { { u"sells"_s, QVariant::fromValue<QObject *>(&model) } }, QSize(390, 3000)))
        << qPrintable(h.errors());
    QQuickItem *list = h.window()->contentItem();
    // The collection containers of product rows stay hidden.
    const auto shownBoxes = [list] {
        QList<QQuickItem *> shown = QmlHarness::itemsNamed(list, u"containerWidget"_s);
        shown.removeIf([](QQuickItem *box) { return !box->isVisible(); });
        return shown;
    };
    WAIT_EQ(shownBoxes().size(), 2);
    QList<QQuickItem *> boxes = shownBoxes();
    std::sort(boxes.begin(), boxes.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    const auto tileIn
        = [](QQuickItem *box) { return QmlHarness::itemsNamed(box, u"productTile"_s).value(0); };
    ASSERT_TRUE(tileIn(boxes.at(0)) && tileIn(boxes.at(1)));
    WAIT_FOR(tileIn(boxes.at(0))->height() > 0);
    EXPECT_EQ(boxes.at(0)->height(), tileIn(boxes.at(0))->height() + 10);
    EXPECT_EQ(boxes.at(1)->height(), tileIn(boxes.at(1))->height() + 73) << "the last listing";
}

// Scrolled step by step over listings of uneven heights, every cell still
// shown after a step has moved by exactly that step: the columns follow the
// grid rather than their own guesses of the rows' heights (which made them
// jump, let go of cells and make them again). Back at the top the first
// listing is at the top again.
TEST(SellGrid, CellsMoveWithTheGridStepByStep)
{
    RecordListModel<Sell> model([](const Sell &s) { return s.id; });
    model.assign(unevenListings(300));
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/SellGrid.qml"_s),
        { { u"sells"_s, QVariant::fromValue<QObject *>(&model) } }, QSize(390, 844)))
        << qPrintable(h.errors());
    auto *grid = qobject_cast<QQuickItem *>(h.root());
    // Listing id -> top of its cell in the grid's viewport, for the cells shown.
    const auto shownCells = [&] {
        std::map<qint64, double> tops;
        for (const QString &name : { u"productTile"_s, u"collectionCard"_s }) {
            for (QQuickItem *card : QmlHarness::itemsNamed(grid, name)) {
                QQuickItem *cell = card->parentItem();
                const double top = cell->mapToItem(grid, QPointF(0, 0)).y();
                if (cell->isVisible() && top > -cell->height() && top < grid->height())
                    tops[cell->property("record").value<Sell>().id] = top;
            }
        }
        return tops;
    };
    // The cells the grid has made: as it scrolls, it reuses the cells that
    // left the screen rather than making new ones.
    std::set<QQuickItem *> made;
    const auto noteCells = [&] {
        for (const QString &name : { u"productTile"_s, u"collectionCard"_s })
            for (QQuickItem *card : QmlHarness::itemsNamed(grid, name))
                made.insert(card->parentItem());
    };
    h.window()->grabWindow();
    noteCells();
    const size_t firstScreen = made.size();
    constexpr double step = 211;
    for (int i = 1; i <= 25; ++i) {
        SCOPED_TRACE(i);
        const std::map<qint64, double> before = shownCells();
        grid->setProperty("contentY", step * i);
        h.window()->grabWindow();
        noteCells();
        const std::map<qint64, double> after = shownCells();
        int kept = 0;
        for (const auto &[id, top] : after) {
            const auto was = before.find(id);
            if (was == before.end())
                continue;
            ++kept;
            EXPECT_NEAR(top, was->second - step, 0.5) << "listing " << id;
        }
        EXPECT_GT(kept, 0);
    }
    EXPECT_LT(made.size() - firstScreen, 10u) << "cells made while scrolling 25 steps";
    grid->setProperty("contentY", 0);
    h.window()->grabWindow();
    const std::map<qint64, double> top = shownCells();
    ASSERT_TRUE(top.count(1));
    EXPECT_NEAR(top.at(1), 0, 0.5);
}

// A cell the grid takes back for another listing as it scrolls is drawn as
// a new card for that listing would be, pixel for pixel: at its new height,
// neither squeezed nor stretched to the height of the listing it held
// before, and at whole pixels.
TEST(SellGrid, AReusedCellIsDrawnLikeANewCard)
{
    RecordListModel<Sell> model([](const Sell &s) { return s.id; });
    model.assign(unevenListings(200));
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/SellGrid.qml"_s),
        { { u"sells"_s, QVariant::fromValue<QObject *>(&model) } }, QSize(390, 844)))
        << qPrintable(h.errors());
    auto *grid = qobject_cast<QQuickItem *>(h.root());
    const auto cards = [&] {
        return QmlHarness::itemsNamed(grid, u"productTile"_s)
            + QmlHarness::itemsNamed(grid, u"collectionCard"_s);
    };
    // The heights each card has been drawn at, to know which changed height
    // when the grid gave it another listing.
    std::map<QQuickItem *, std::set<double>> heights;
    const auto noteHeights = [&] {
        for (QQuickItem *card : cards())
            if (card->isVisible())
                heights[card].insert(card->height());
    };
    h.window()->grabWindow();
    noteHeights();
    for (int i = 1; i <= 12; ++i) {
        grid->setProperty("contentY", 211.0 * i);
        h.window()->grabWindow();
        noteHeights();
    }
    const QImage shot = h.window()->grabWindow().convertToFormat(QImage::Format_ARGB32);
    int compared = 0;
    int resized = 0;
    for (QQuickItem *card : cards()) {
        const QPointF at = card->mapToItem(grid, QPointF(0, 0));
        if (!card->isVisible() || at.y() < 0 || at.y() + card->height() > grid->height())
            continue;
        const qint64 listing = card->parentItem()->property("record").value<Sell>().id;
        SCOPED_TRACE(listing);
        EXPECT_EQ(at.x(), std::floor(at.x()));
        EXPECT_EQ(at.y(), std::floor(at.y()));
        const QImage alone = drawnAlone(card);
        ASSERT_FALSE(alone.isNull());
        EXPECT_TRUE(shot.copy(QRect(at.toPoint(), alone.size())) == alone)
            << "listing " << listing << " at " << at.x() << "," << at.y() << " drawn unlike a new card";
        ++compared;
        if (heights[card].size() > 1)
            ++resized;
    }
    EXPECT_GE(compared, 4);
    EXPECT_GE(resized, 1) << "no shown cell had held a listing of another height";
}

// A reused cell's toggle takes the state of each record it is handed, once
// per record, and tells its views only when what they show changes.
TEST(EngagementToggleTest, ATakenRecordGivesItsStateAndSignalsOnlyAChange)
{
    EngagementToggle toggle;
    toggle.setProperty("kind", u"follow"_s);
    toggle.setProperty("type", u"shop"_s);
    QSignalSpy changed(&toggle, &EngagementToggle::changed);
    const struct
    {
        qint64 id, followed, count;
        bool on;
        int shown, notified;
    } steps[] = {
        { 1, 0, 0, false, 0, 0 }, // as the toggle starts
        { 2, 1, 3, true, 3, 1 },
        { 3, 1, 3, true, 3, 0 }, // another record in the same state
        { 4, 1, 4, true, 4, 1 }, // only the count differs
        { 4, 0, 0, true, 4, 0 }, // the same record again keeps what it showed
        { 5, 0, 4, false, 4, 1 }, // only the state differs
        { 6, 0, -2, false, 0, 1 },
    };
    QString failures;
    for (const auto &step : steps) {
        Shop shop;
        shop.id = step.id;
        shop.followed = step.followed;
        shop.followsCount = step.count;
        changed.clear();
        toggle.take(QVariant::fromValue(shop));
        if (toggle.on() != step.on || toggle.count() != step.shown || changed.count() != step.notified)
            failures += u"record %1: on %2 count %3 signals %4\n"_s.arg(step.id)
                            .arg(toggle.on())
                            .arg(toggle.count())
                            .arg(changed.count());
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
}
