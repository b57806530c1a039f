#include "core/format/Format.h"
#include "core/RecordListModel.h"
#include "models/Collection.h"
#include "models/Promotion.h"
#include "models/Sell.h"
#include "models/Shop.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"
#include "widgets/TileRules.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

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

// The items under `root` (drawn children, at any depth) named `name`.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            found.append(child);
        found.append(itemsNamed(child, name));
    }
    return found;
}

QUrl tileUrl()
{
    return QmlHarness::module(u"widgets/ProductTileWidget.qml"_s);
}

} // namespace

TEST(TileRules, ReductionTextsAreWrittenAsTheCardsShowThem)
{
    EXPECT_EQ(TileRules::reductionLabel(10), u"- 10.0%");
    EXPECT_EQ(TileRules::reductionLabel(12.5), u"- 12.5%");
    EXPECT_EQ(TileRules::wholePercent(12.5), u"12%");
    EXPECT_EQ(TileRules::wholePercent(33.33), u"33%");
}

// The full card's price tag: rounded up to the next 100, the former price
// struck through only when the rounded amounts differ, no tag at price 0.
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
        { "1050 shows 1100", productPriced(1050), true, 1100, false, {} },
        { "10 % off 1000", productPriced(1000, 10, u"percentage"_s), true, 900, true, u"- 10.0%"_s },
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
    EXPECT_EQ(text(h, u"smallPrice"_s), formatPrice(u"XOF"_s, 900));
    EXPECT_EQ(text(h, u"smallOriginalPrice"_s), formatPrice(u"XOF"_s, 1000));
    EXPECT_FALSE(shown(h, u"priceTag"_s));
    EXPECT_FALSE(shown(h, u"productHeader"_s));
    // The record shown is left as it was.
    EXPECT_EQ(h.root()->property("product").value<Product>().currencyCode, u"");
}

TEST(ProductTileWidget, ATapOpensTheProductSheet)
{
    QmlHarness h;
    ASSERT_TRUE(
        h.load(tileUrl(), { { u"product"_s, QVariant::fromValue(productPriced(1050)) } }, QSize(390, 700)))
        << qPrintable(h.errors());
    ASSERT_TRUE(h.click(u"productTextArea"_s));
    const auto sheetOf = [&] { return h.window()->contentItem()->findChild<QObject *>(u"productSheet"_s); };
    WAIT_FOR(sheetOf() != nullptr);
    QObject *sheet = sheetOf();
    EXPECT_EQ(sheet->property("title").toString(), u"Pagne wax");
    WAIT_FOR(sheet->property("opened").toBool());
}

// A promotion with an end date puts its countdown under the title in both
// layouts; a product without one gets none made.
TEST(ProductTileWidget, TheCountdownOnlyForAPromotionWithAnEnd)
{
    Promotion promotion;
    promotion.id = 42;
    promotion.startDate = Json(QDateTime::currentDateTime().addDays(-1).toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s));
    promotion.endDate = Json(QDateTime::currentDateTime().addDays(2).toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s));
    Product promoted = productPriced(1000);
    promoted.promotion = promotion;
    Product endless = productPriced(1000);
    promotion.endDate = Json();
    endless.promotion = promotion;
    const std::pair<Product, bool> cases[] = { { promoted, true }, { endless, false }, { productPriced(1000), false } };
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

// The listings grid gives each kind of listing its own cell: a small product
// tile, a small collection card, the banner slot, an empty box for anything
// else; 10 under each card and 73 under the last.
TEST(SellsGrid, EachKindOfListingGetsItsOwnCell)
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
    ASSERT_TRUE(h.load(QmlHarness::module(u"widgets/SellsGrid.qml"_s),
                    { { u"sells"_s, QVariant::fromValue<QObject *>(&model) } }, QSize(390, 2000)))
        << qPrintable(h.errors());
    QQuickItem *grid = h.window()->contentItem();
    WAIT_EQ(itemsNamed(grid, u"productTile"_s).size(), 2);
    QList<QQuickItem *> tiles = itemsNamed(grid, u"productTile"_s);
    std::sort(tiles.begin(), tiles.end(), [](QQuickItem *a, QQuickItem *b) { return a->parentItem()->y() < b->parentItem()->y(); });
    EXPECT_EQ(tiles.at(0)->property("small").toBool(), true);
    EXPECT_EQ(tiles.at(0)->parentItem()->height(), tiles.at(0)->height() + 10);
    EXPECT_EQ(tiles.at(1)->parentItem()->height(), tiles.at(1)->height() + 73) << "the last listing";
    const QList<QQuickItem *> cards = itemsNamed(grid, u"collectionCard"_s);
    ASSERT_EQ(cards.size(), 1);
    EXPECT_TRUE(cards.at(0)->property("small").toBool());
    EXPECT_EQ(cards.at(0)->parentItem()->height(), cards.at(0)->height() + 10);
    EXPECT_EQ(itemsNamed(grid, u"bannerSlot"_s).size(), 1);
}
