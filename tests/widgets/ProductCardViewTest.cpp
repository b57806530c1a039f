#include "widgets/tiles/ProductCardView.h"
#include "core/RecordListModel.h"
#include "core/format/Format.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

Product cardProduct(qint64 id, const QString &title, double price, double percentOff = 0)
{
    Product p;
    p.id = id;
    p.title = title;
    p.price = price;
    p.currencyCode = u"XAF"_s;
    p.reduction = percentOff;
    p.reductionType = u"percentage"_s;
    return p;
}

Promotion endingPromotion()
{
    Promotion promotion;
    promotion.id = 42;
    promotion.startDate
        = Json(QDateTime::currentDateTime().addDays(-1).toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s));
    promotion.endDate = Json(QDateTime::currentDateTime().addDays(2).toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s));
    return promotion;
}

// The first item under `root` (drawn children, at any depth) named `name`.
QQuickItem *drawnNamed(QQuickItem *root, const QString &name)
{
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = drawnNamed(child, name))
            return found;
    }
    return nullptr;
}

void allDrawnNamed(QQuickItem *root, const QString &name, QList<QQuickItem *> &found)
{
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            found.append(child);
        allDrawnNamed(child, name, found);
    }
}

QString cardText(QQuickItem *root, const QString &name)
{
    QQuickItem *item = drawnNamed(root, name);
    return item ? item->property("text").toString() : QString();
}

// Shown: present, and visible within the tile.
bool cardShows(QQuickItem *root, const QString &name)
{
    QQuickItem *item = drawnNamed(root, name);
    return item && item->isVisible();
}

// What a small card's painted face shows: the price, the original price
// ("" when it shows none) and the title's lines, joined.
struct FaceTexts
{
    QString price;
    QString original;
    QString title;
};
FaceTexts faceTexts(QQuickItem *root)
{
    QQuickItem *face = drawnNamed(root, u"smallFace"_s);
    if (!face)
        return {};
    return { face->property("priceText").toString(), face->property("shownOriginal").toString(),
        face->property("titleLines").toStringList().join(QString()) };
}

} // namespace

// A new product tells the card's readers only the fields that changed, and
// each reader already finds the whole new card in place.
TEST(ProductCardView, TellsOnlyWhatANewProductChanges)
{
    ProductCardView view;
    const Product first = cardProduct(1, u"Pagne"_s, 1000);
    view.setProduct(first);
    ASSERT_EQ(view.priceText(), formatPrice(u"XAF"_s, 1000));

    QSignalSpy title(&view, &ProductCardView::titleChanged);
    QSignalSpy price(&view, &ProductCardView::priceTextChanged);
    QSignalSpy reduced(&view, &ProductCardView::reducedChanged);
    QSignalSpy stock(&view, &ProductCardView::stockChanged);
    QSignalSpy countdown(&view, &ProductCardView::countdownChanged);
    QSignalSpy promotion(&view, &ProductCardView::promotionChanged);
    const auto counts = [&] {
        return std::vector<int> { int(title.count()), int(price.count()), int(reduced.count()),
            int(stock.count()), int(countdown.count()), int(promotion.count()) };
    };
    QString priceWhenTitleTold;
    QObject::connect(
        &view, &ProductCardView::titleChanged, &view, [&] { priceWhenTitleTold = view.priceText(); });

    // Another title and price, same stock: the stock's readers are left alone.
    Product second = cardProduct(2, u"Boubou"_s, 2000, 10);
    view.setProduct(second);
    EXPECT_EQ(counts(), (std::vector<int> { 1, 1, 1, 0, 0, 0 }));
    EXPECT_EQ(view.title(), u"Boubou");
    EXPECT_EQ(priceWhenTitleTold, formatPrice(u"XAF"_s, 1800))
        << "the price was not in place when the title was told";
    EXPECT_EQ(view.reductionLabel(), u"-10.0%");

    // The same product again: nothing to tell.
    view.setProduct(second);
    EXPECT_EQ(counts(), (std::vector<int> { 1, 1, 1, 0, 0, 0 }));

    // A shop supplies a missing currency: only the prices change.
    second.currencyCode.clear();
    view.setProduct(second);
    Shop shop;
    shop.currencyCode = u"XOF"_s;
    view.setShop(shop);
    EXPECT_EQ(view.priceText(), formatPrice(u"XOF"_s, 1800));
    EXPECT_EQ(title.count(), 1);

    // A promotion with an end comes and goes; no stale promotion stays.
    Product promoted = second;
    promoted.promotion = endingPromotion();
    view.setProduct(promoted);
    EXPECT_TRUE(view.countdown());
    EXPECT_EQ(view.promotion().id, 42);
    view.setProduct(second);
    EXPECT_FALSE(view.countdown());
    EXPECT_EQ(view.promotion().id, 0);
    EXPECT_EQ(countdown.count(), 2);
    const int promotionsTold = int(promotion.count());
    view.setProduct(first);
    EXPECT_EQ(promotion.count(), promotionsTold) << "no promotion before or after";
}

// A tile given another product (as a grid gives a cell it reuses) shows that
// product in full, in both layouts, and back again.
TEST(ProductTileWidget, ShowsTheProductItIsGivenNext)
{
    Product reducedRated = cardProduct(12, u"Pagne wax"_s, 1000, 10);
    reducedRated.rating = 4;
    const Product plain = cardProduct(13, u"Boubou brodé"_s, 2000);
    for (bool small : { true, false }) {
        SCOPED_TRACE(small ? "small" : "full");
        QmlHarness h;
        ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/ProductTileWidget.qml"_s),
            { { u"product"_s, QVariant::fromValue(reducedRated) }, { u"small"_s, small } }, QSize(390, 900)))
            << qPrintable(h.errors());
        auto *tile = qobject_cast<QQuickItem *>(h.root());
        const auto expectShown = [&](const Product &p, double shownPrice, bool reduced, bool rated) {
            if (small) {
                const FaceTexts face = faceTexts(tile);
                EXPECT_EQ(face.title, p.title);
                EXPECT_EQ(face.price, formatPrice(u"XAF"_s, shownPrice));
                EXPECT_EQ(!face.original.isEmpty(), reduced);
            } else {
                EXPECT_EQ(cardText(tile, u"productTitle"_s), p.title);
                EXPECT_EQ(cardText(tile, u"price"_s), formatPrice(u"XAF"_s, shownPrice));
            }
            EXPECT_EQ(cardShows(tile, u"reductionLabel"_s), reduced);
            if (reduced) {
                EXPECT_EQ(cardText(tile, u"reductionLabel"_s), u"-10.0%");
            }
            EXPECT_EQ(cardShows(tile, u"reviewWidget"_s), rated);
        };
        expectShown(reducedRated, 900, true, true);
        h.window()->grabWindow(); // the full layout's columns place their items at the polish
        const double before = tile->implicitHeight();
        tile->setProperty("product", QVariant::fromValue(plain));
        expectShown(plain, 2000, false, false);
        h.window()->grabWindow();
        EXPECT_LT(tile->implicitHeight(), before) << "the review line left the stack";
        tile->setProperty("product", QVariant::fromValue(reducedRated));
        expectShown(reducedRated, 900, true, true);
        h.window()->grabWindow();
        EXPECT_EQ(tile->implicitHeight(), before);
    }
}

// A full tile counts its product's orders, one in the singular.
TEST(ProductTileWidget, CountsOneOrderInTheSingular)
{
    Product p = cardProduct(14, u"Pagne wax"_s, 1000);
    p.orderProductsCount = 1;
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/ProductTileWidget.qml"_s),
        { { u"product"_s, QVariant::fromValue(p) }, { u"small"_s, false } }, QSize(390, 900)))
        << qPrintable(h.errors());
    auto *tile = qobject_cast<QQuickItem *>(h.root());
    EXPECT_EQ(cardText(tile, u"ordersCount"_s), u"1 order");
    p.orderProductsCount = 3;
    tile->setProperty("product", QVariant::fromValue(p));
    EXPECT_EQ(cardText(tile, u"ordersCount"_s), u"3 orders");
}

// The buy button is handed the tile's records as it is pressed: the shop
// given to the tile, else the product's own.
TEST(ProductTileWidget, TheBuyButtonGetsTheTilesRecordsWhenPressed)
{
    Shop own;
    own.id = 4;
    own.title = u"Chez Ama"_s;
    Product p = cardProduct(12, u"Pagne wax"_s, 1000);
    p.shopId = 4;
    p.shop = own;
    Shop given;
    given.id = 9;
    const std::pair<QVariantMap, qint64> cases[] = {
        { {}, 4 },
        { { { u"shop"_s, QVariant::fromValue(given) }, { u"hasShop"_s, true } }, 9 },
    };
    for (const auto &[extra, shopId] : cases) {
        for (bool small : { true, false }) {
            SCOPED_TRACE(std::to_string(shopId) + (small ? " small" : " full"));
            QVariantMap properties = extra;
            properties.insert(u"product"_s, QVariant::fromValue(p));
            properties.insert(u"small"_s, small);
            QmlHarness h;
            ASSERT_TRUE(
                h.load(QmlHarness::module(u"Tiles/ProductTileWidget.qml"_s), properties, QSize(390, 900)))
                << qPrintable(h.errors());
            ASSERT_TRUE(h.click(u"productBuy"_s));
            QObject *buy = h.find(u"productBuy"_s);
            EXPECT_EQ(buy->property("product").value<Product>().id, 12);
            EXPECT_EQ(buy->property("shop").value<Shop>().id, shopId);
        }
    }
}

// Scrolled step by step, every product cell shown, reused or new, shows its
// own listing: title, price and reduction of the listing it now holds, the
// price in the product's currency, else in its own shop's (not the
// listing's).
TEST(SellGrid, ReusedCellsShowTheirNewListings)
{
    Shop franc;
    franc.id = 4;
    franc.currencyCode = u"XOF"_s;
    Shop other;
    other.id = 5;
    other.currencyCode = u"EUR"_s;
    QList<Sell> listings;
    for (int i = 1; i <= 200; ++i) {
        Sell s;
        s.id = i;
        s.type = u"product"_s;
        s.shop = other;
        Product p = cardProduct(i,
            i % 3 == 0 ? u"Pagne wax motif hirondelles, six yards %1"_s.arg(i) : u"Pagne %1"_s.arg(i),
            1000 + (i % 7) * 1000, i % 4 == 0 ? 10 : 0);
        if (i % 5 == 0) {
            p.currencyCode.clear();
            p.shop = franc;
        }
        s.product = p;
        listings.append(s);
    }
    RecordListModel<Sell> model([](const Sell &s) { return s.id; });
    model.assign(listings);
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/SellGrid.qml"_s),
        { { u"sells"_s, QVariant::fromValue<QObject *>(&model) } }, QSize(390, 844)))
        << qPrintable(h.errors());
    auto *grid = qobject_cast<QQuickItem *>(h.root());
    std::map<QQuickItem *, qint64> held; // cell -> the listing it held last
    int reused = 0;
    for (int i = 0; i <= 20; ++i) {
        SCOPED_TRACE(i);
        grid->setProperty("contentY", 211.0 * i);
        h.window()->grabWindow();
        int checked = 0;
        QList<QQuickItem *> tiles;
        allDrawnNamed(grid, u"productTile"_s, tiles);
        for (QQuickItem *tile : tiles) {
            QQuickItem *cell = tile->parentItem();
            if (!cell || !cell->isVisible())
                continue;
            const Sell sell = cell->property("record").value<Sell>();
            const auto was = held.find(cell);
            if (was != held.end() && was->second != sell.id)
                ++reused;
            held[cell] = sell.id;
            const Product &p = *sell.product;
            const bool reduced = p.reduction > 0;
            const FaceTexts face = faceTexts(tile);
            EXPECT_EQ(face.title, p.title) << "listing " << sell.id;
            const QString currency = sell.id % 5 == 0 ? u"XOF"_s : u"XAF"_s;
            EXPECT_EQ(face.price, formatPrice(currency, reduced ? p.price * 0.9 : p.price))
                << "listing " << sell.id;
            EXPECT_EQ(cardShows(tile, u"reductionLabel"_s), reduced) << "listing " << sell.id;
            EXPECT_EQ(!face.original.isEmpty(), reduced) << "listing " << sell.id;
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
    EXPECT_GT(reused, 0) << "no cell was reused: the test shows nothing";
}
