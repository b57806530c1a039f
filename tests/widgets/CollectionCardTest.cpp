/*
 * Checks how a collection record turns into a tile: first as the plain values
 * CollectionCards::card derives from a record, a shop and a flag, then as the QML items drawn from
 * it. The QML tests load a component into a QmlHarness with its properties, look items up by name,
 * click them, and wait for the signals or counts that follow. Clicks are observed on the
 * ListingClicks singleton of the harness's own engine or on signals of the root item. The
 * signed-in user is installed through a static call, so tests that depend on one create the
 * context object before they build a card.
 */
#include "widgets/tiles/CollectionCard.h"
#include "core/RecordListModel.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/people/Wish.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/support/RecordContext.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"
#include "widgets/CountdownModel.h"
#include "widgets/tiles/HomeSections.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A signed-in user 7, so that collections of user 7 without a shop are theirs to edit.
class SignedInAs7 : public RecordContext
{
public:
    // The object installs itself, so the sign-in lasts exactly as long as the variable. Declare it
    // first in a test: it is then destroyed last, after the harness whose QML may still ask for
    // the user.
    SignedInAs7() { RecordContext::install(this); }
    // Leaves no context installed instead of restoring an earlier one, so two of these must not be
    // nested.
    ~SignedInAs7() override { RecordContext::install(nullptr); }
    bool isSignedIn() const override { return true; }
    qint64 signedInUserId() const override { return 7; }
};

// Builds a saved collection for sale by shop 3, with no products and no shop object, only the
// shop's id. The reduction is a percentage: bundle(1000, 10) is a price of 1000 less 10 per cent.
Collection bundle(double price, double reduction = 0)
{
    Collection c;
    c.id = 40;
    c.title = u"Coffret mariage"_s;
    c.price = price;
    c.reduction = reduction;
    c.reductionType = u"percentage"_s;
    c.canBuy = true;
    c.shopId = 3;
    c.currencyCode = u"XOF"_s;
    return c;
}

// Uses id 3 to match the shopId that bundle() sets, so the two fixtures can stand for one sale.
Shop shopIn(const QString &currency)
{
    Shop s;
    s.id = 3;
    s.currencyCode = currency;
    return s;
}

// False both when the item does not exist and when it or one of its parents is hidden. A test that
// must tell these apart asks h.item() for null itself.
bool shownIn(QmlHarness &h, const QString &name)
{
    QQuickItem *item = h.item(name);
    return item && item->isVisible();
}

QUrl cardUrl()
{
    return QmlHarness::module(u"Tiles/CollectionWidget.qml"_s);
}

} // namespace

TEST(CollectionCards, PricesReductionAndCurrency)
{
    const CollectionCard reduced = CollectionCards::card(bundle(1000, 10), Shop(), false);
    EXPECT_TRUE(reduced.reduced);
    // The label keeps one decimal even for a whole percentage, and carries the minus sign.
    EXPECT_EQ(reduced.reductionLabel, u"-10.0%");
    // 1000 less 10 per cent is 900; the price before the reduction stays available beside it.
    EXPECT_EQ(reduced.shownPrice, 900);
    EXPECT_EQ(reduced.shownOriginal, 1000);
    EXPECT_TRUE(reduced.priceTag);

    Collection notForSale = bundle(1000);
    // Being for sale decides the tag alone. The price text does not depend on it, because the
    // small card has its own price line.
    notForSale.canBuy = false;
    const CollectionCard hidden = CollectionCards::card(notForSale, Shop(), false);
    EXPECT_FALSE(hidden.priceTag);
    EXPECT_FALSE(hidden.priceText.isEmpty()) << "the compact price line stays";

    Collection noCurrency = bundle(500);
    // With no currency of its own, the card takes the one of the shop passed in, here EUR. With a
    // default Shop there is nothing to fall back on and the currency stays empty.
    noCurrency.currencyCode.clear();
    EXPECT_EQ(CollectionCards::card(noCurrency, shopIn(u"EUR"_s), false).currency, u"EUR");
    EXPECT_EQ(CollectionCards::card(noCurrency, Shop(), false).currency, u"");
    EXPECT_TRUE(noCurrency.currencyCode.isEmpty()) << "the record is not written";
}

// Unsaved collections, wish lists and the two pickers, which never show together.
TEST(CollectionCards, WhatTheRecordDecides)
{
    // The pickers checked below are for the owner only, and the wish list's userId of 7 has to
    // match this user.
    SignedInAs7 context;
    Collection unsaved = bundle(0);
    // The id is optional in the record but a plain number in the card: a missing id becomes 0, and
    // the saved flag tells that apart from a real id.
    unsaved.id.reset();
    const CollectionCard draft = CollectionCards::card(unsaved, Shop(), false);
    EXPECT_FALSE(draft.saved);
    EXPECT_EQ(draft.id, 0);
    EXPECT_TRUE(draft.thumbnail.isEmpty());

    Collection wishList;
    wishList.id = 41;
    wishList.userId = 7;
    EXPECT_FALSE(CollectionCards::card(wishList, Shop(), false).soldByShop);
    // A list of shops is enough to count as sold by a shop, even though shopId is not set.
    wishList.shops = QList<Shop> { shopIn(u"XOF"_s) };
    EXPECT_TRUE(CollectionCards::card(wishList, Shop(), false).soldByShop);
    // Back to no shop at all, so that the picker checks below run on a plain list owned by user 7.
    wishList.shops.reset();

    // The third argument alone decides which picker an empty list offers: false gives the bundle
    // picker, true the wish picker.
    const CollectionCard asBundle = CollectionCards::card(wishList, Shop(), false);
    const CollectionCard asWish = CollectionCards::card(wishList, Shop(), true);
    EXPECT_TRUE(asBundle.bundlePicker);
    EXPECT_FALSE(asBundle.wishPicker);
    EXPECT_TRUE(asWish.wishPicker);
    EXPECT_FALSE(asWish.bundlePicker);

    Product p;
    p.id = 5;
    // One product is enough to swap the bundle picker for the strip. With the flag set to true the
    // strip stays off, although the same product is still there.
    wishList.products = { p };
    const CollectionCard filled = CollectionCards::card(wishList, Shop(), false);
    EXPECT_FALSE(filled.bundlePicker);
    EXPECT_TRUE(filled.productsStrip);
    EXPECT_EQ(filled.strip.size(), 1);
    EXPECT_FALSE(CollectionCards::card(wishList, Shop(), true).productsStrip);
}

// Loads the same record in both sizes. An expectation written with c.small or !c.small belongs to
// one size; a plain true or false holds for both.
TEST(CollectionWidget, SmallAndFullCards)
{
    struct Case
    {
        const char *name;
        bool small;
    };
    for (const Case &c : { Case { "full", false }, Case { "small", true } }) {
        SCOPED_TRACE(c.name);
        QmlHarness h;
        Collection record = bundle(1000, 10);
        // Zero orders and a zero rating hide their lines in both sizes, whereas the stock of 10 is
        // drawn on the small card.
        record.orderProductsCount = 0;
        record.rating = 0;
        record.stock = 10;
        Product inside;
        inside.id = 5;
        // The same product twice: the strip must count 2, so it shows entries as listed and does
        // not merge equal ids.
        record.products = { inside, inside };
        ASSERT_TRUE(h.load(cardUrl(),
            { { u"collection"_s, QVariant::fromValue(record) }, { u"small"_s, c.small } }, QSize(390, 800)))
            << qPrintable(h.errors());
        EXPECT_TRUE(shownIn(h, u"collectionReduction"_s));
        EXPECT_EQ(h.find(u"collectionReduction"_s)->property("text").toString(), u"-10.0%");
        EXPECT_EQ(shownIn(h, u"collectionTitle"_s), !c.small);
        EXPECT_EQ(shownIn(h, u"collectionPriceTag"_s), !c.small);
        // The tag does nothing when pressed: it is drawn as no control.
        if (!c.small) {
            EXPECT_FALSE(h.find(u"collectionPriceTag"_s)->property("clickable").toBool());
        }
        EXPECT_EQ(shownIn(h, u"collectionShare"_s), !c.small);
        EXPECT_EQ(shownIn(h, u"collectionPrice"_s), c.small);
        EXPECT_EQ(shownIn(h, u"collectionStock"_s), c.small);
        EXPECT_FALSE(shownIn(h, u"collectionOrders"_s));
        EXPECT_FALSE(shownIn(h, u"collectionReview"_s));
        EXPECT_TRUE(shownIn(h, u"collectionMenu"_s)) << "sold by shop 3";
        EXPECT_EQ(shownIn(h, u"collectionStrip"_s), !c.small);
        if (!c.small)
            WAIT_EQ(h.find(u"collectionStrip"_s)->property("count").toInt(), 2);
    }
}

// A wish list (no shop) has no buy row nor menu, yet opens on a tap.
TEST(CollectionWidget, AWishListOpensOnTapWithoutActions)
{
    QmlHarness h;
    Collection wishList;
    wishList.id = 41;
    wishList.title = u"Anniversaire"_s;
    ASSERT_TRUE(h.load(cardUrl(), { { u"collection"_s, QVariant::fromValue(wishList) } }, QSize(390, 800)))
        << qPrintable(h.errors());
    // Either hidden or absent passes here, while the menu below must not have been created at all.
    EXPECT_FALSE(shownIn(h, u"collectionActions"_s));
    EXPECT_EQ(h.item(u"collectionMenu"_s), nullptr);
    // The singleton belongs to one engine, so it has to come from this harness's engine. An
    // instance from another engine would never see the click.
    auto *clicks
        = h.engine()->singletonInstance<ListingClicks *>(qmlTypeId("Quorvel.Tiles", 1, 0, "ListingClicks"));
    ASSERT_NE(clicks, nullptr);
    // The spy must exist before the click, since it records only what is emitted after it is
    // connected.
    QSignalSpy opened(clicks, &ListingClicks::collectionOpened);
    ASSERT_TRUE(h.click(u"collectionTitle"_s));
    WAIT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0).value<Collection>().id, 41);
}

// A product of the strip is one button named by its product: a tap and a
// screen reader's press each open it in the collection.
TEST(CollectionWidget, AStripProductIsOneButtonNamedByItsProduct)
{
    QmlHarness h;
    Collection record = bundle(1000);
    Product inside;
    inside.id = 5;
    inside.title = u"Sac en raphia"_s;
    record.products = { inside };
    ASSERT_TRUE(h.load(cardUrl(), { { u"collection"_s, QVariant::fromValue(record) } }, QSize(390, 800)))
        << qPrintable(h.errors());
    // The strip makes its cells some time after the card has loaded, so the cell is waited for
    // before it is used.
    WAIT_FOR(h.item(u"productStripCell"_s) != nullptr);
    QQuickItem *cell = h.item(u"productStripCell"_s);
    QObject *spoken = nullptr;
    // The Accessible attached object is a child of the item it is attached to. Its class is
    // private to Qt Quick, hence the search by class name and the reads through properties.
    for (QObject *o : cell->children())
        if (o->inherits("QQuickAccessibleAttached"))
            spoken = o;
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->property("name").toString(), u"Sac en raphia"_s);
    // The picture over the cell leaves the presses to it: no second,
    // nameless control over the same product.
    QQuickItem *picture = cell->findChild<QQuickItem *>(u"imageWidget"_s);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->property("tappable").toBool());

    auto *clicks
        = h.engine()->singletonInstance<ListingClicks *>(qmlTypeId("Quorvel.Tiles", 1, 0, "ListingClicks"));
    ASSERT_NE(clicks, nullptr);
    QSignalSpy opened(clicks, &ListingClicks::productOpened);
    ASSERT_TRUE(h.click(cell));
    WAIT_EQ(opened.size(), 1);
    // Emits the signal an assistive tool triggers, without any pointer event. The count must go
    // from 1 to 2, which shows that this path opens the product on its own.
    ASSERT_TRUE(QMetaObject::invokeMethod(spoken, "pressAction"));
    WAIT_EQ(opened.size(), 2);
    for (const QList<QVariant> &o : opened) {
        EXPECT_EQ(o.at(0).value<Product>().id, 5);
        // 40 is the id bundle() gives the collection: the signal carries the product and the
        // collection it was opened from.
        EXPECT_EQ(o.at(1).toDouble(), 40);
    }
}

// Banners before rows 0 and 5, the 73 of space under the last card only.
TEST(CollectionsList, BannersEveryFifthRowAndSpaceUnderTheLast)
{
    // No row, a single row that is both first and last, and 7 rows, enough to reach the second
    // banner at row 5.
    for (int n : { 0, 1, 7 }) {
        SCOPED_TRACE(n);
        QList<Collection> rows;
        for (int i = 0; i < n; ++i) {
            Collection c = bundle(100);
            // The model is keyed by id, so each row needs its own; bundle() alone would give them
            // all 40.
            c.id = 100 + i;
            rows.append(c);
        }
        RecordListModel<Collection> model([](const Collection &c) { return c.id.value_or(0); });
        // The list receives a bare pointer to this model, which is declared before the harness so
        // that it outlives the QML using it.
        model.assign(rows);
        QmlHarness h;
        ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/CollectionsList.qml"_s),
            { { u"collections"_s, QVariant::fromValue<QObject *>(&model) }, { u"page"_s, u"search"_s } },
            QSize(390, 20000)))
            << qPrintable(h.errors());
        auto *list = qobject_cast<QQuickItem *>(h.root());
        WAIT_EQ(list->property("count").toInt(), n);
        QList<bool> bannerAt;
        QList<double> gapAt;
        QQuickItem *content = list->property("contentItem").value<QQuickItem *>();
        // Child items come in no promised order, so they are sorted by y to make position i in the
        // lists below mean row i.
        QList<QQuickItem *> rowsShown = content->childItems();
        std::sort(
            rowsShown.begin(), rowsShown.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        for (QQuickItem *row : rowsShown) {
            const QList<QQuickItem *> parts = row->childItems();
            // A row is recognised by its three parts: the banner first, the card, then the gap.
            // Other children of the content item are skipped. Changing the number of parts in the
            // delegate means changing this test too.
            if (parts.size() != 3)
                continue;
            bannerAt.append(parts.at(0)->isVisible());
            gapAt.append(parts.at(2)->height());
        }
        // Stops before the indexing below if some row was not made. The window is 20000 high so
        // that 7 cards fit in view, as a list view creates only the rows in or near it.
        ASSERT_EQ(bannerAt.size(), n);
        for (int i = 0; i < n; ++i) {
            // For 7 rows, banners are at 0 and 5 and the gap is under row 6. For a single row, row
            // 0 has both.
            EXPECT_EQ(bannerAt.at(i), i % 5 == 0) << i;
            EXPECT_EQ(gapAt.at(i), i == n - 1 ? 73 : 0) << i;
        }
    }
}

// The bundle picker offers the shop's products, ticks the collection's, and
// hands the chosen list to the card's caller; nothing is sent.
TEST(CollectionWidget, TheBundlePickerReplacesTheProductsWithTheChoice)
{
    SignedInAs7 context;
    Product bag;
    bag.id = 5;
    bag.title = u"Sac en raphia"_s;
    Product shoes;
    shoes.id = 6;
    shoes.title = u"Sandales"_s;
    Shop shop = shopIn(u"XOF"_s);
    shop.products = { bag, shoes };
    Collection own;
    own.id = 44;
    own.userId = 7;
    // The products on offer come from this shop, while the collection itself has none, which is
    // what makes the picker appear.
    own.shop = shop;

    const CollectionCard card = CollectionCards::card(own, Shop(), false);
    ASSERT_TRUE(card.bundlePicker);
    // Matching ignores case and accepts a part of the title.
    EXPECT_TRUE(CollectionCards::productMatches(bag, u"RAPHIA"_s));
    EXPECT_FALSE(CollectionCards::productMatches(bag, u"cuir"_s));

    QmlHarness h;
    ASSERT_TRUE(h.load(cardUrl(), { { u"collection"_s, QVariant::fromValue(own) } }, QSize(390, 844)))
        << qPrintable(h.errors());
    // The signal is declared in QML and has no C++ member to point to, so the spy connects by its
    // text signature.
    QSignalSpy changed(h.root(), SIGNAL(productsChanged(Collection)));
    ASSERT_TRUE(shownIn(h, u"bundlePickerEntry"_s));

    // Open means laid out: the sheet takes its height from the list a frame
    // after the list is made, and a click before that lands below the window.
    QObject *sheet = h.item(u"bundlePickerEntry"_s)->findChild<QObject *>(u"bottomWidgetPlainSheet"_s);
    ASSERT_NE(sheet, nullptr);
    // Evaluated again on each wait. The row is part of the condition because the opened sheet
    // alone does not prove that its list has been filled.
    const auto pickerOpen = [&] {
        return sheet->property("opened").toBool() && h.item(u"bundlePicker"_s) != nullptr
            && h.item(u"filterRow_1"_s) != nullptr;
    };
    ASSERT_TRUE(h.click(u"bundlePickerEntry"_s));
    WAIT_FOR(pickerOpen());
    // Rows count from 0 in the order of the shop's products, so row 1 is the sandals, id 6.
    ASSERT_TRUE(h.click(u"filterRow_1"_s));
    ASSERT_TRUE(h.click(u"filterApply"_s));
    WAIT_EQ(changed.size(), 1);
    const Collection chosen = changed.at(0).at(0).value<Collection>();
    ASSERT_EQ(chosen.products.size(), 1);
    EXPECT_EQ(chosen.products.first().id, 6);

    // Nothing chosen still reports, with an empty list.
    WAIT_FOR(!sheet->property("visible").toBool());
    // The card was never given the first choice back, so the picker opens with nothing ticked and
    // applying at once reports an empty list.
    ASSERT_TRUE(h.click(u"bundlePickerEntry"_s));
    // The picker made at the first opening may still exist, so its visibility is checked as well.
    WAIT_FOR(pickerOpen() && h.item(u"bundlePicker"_s)->isVisible());
    ASSERT_TRUE(h.click(u"filterApply"_s));
    WAIT_EQ(changed.size(), 2);
    EXPECT_TRUE(changed.at(1).at(0).value<Collection>().products.isEmpty());
}

// The collection menu's sheet comes at the first tap; an entry does its work
// and closes it.
TEST(CollectionWidget, TheMenuOpensAtATapAndAnEntryClosesIt)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(cardUrl(),
        { { u"collection"_s, QVariant::fromValue(bundle(1000)) }, { u"small"_s, true } }, QSize(390, 800)))
        << qPrintable(h.errors());
    QObject *menu = h.find(u"collectionMenu"_s);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->property("isOpen").toBool());
    QSignalSpy shared(h.root(), SIGNAL(shareRequested(bool)));
    ASSERT_TRUE(h.click(u"menuWidgetTap"_s));
    // The entry may not exist until the sheet is made, so null is tested before visibility.
    WAIT_FOR(h.item(u"menuShare"_s) != nullptr && h.item(u"menuShare"_s)->isVisible());
    EXPECT_TRUE(menu->property("isOpen").toBool());
    ASSERT_TRUE(h.click(u"menuShare"_s));
    WAIT_EQ(shared.size(), 1);
    EXPECT_TRUE(shared.at(0).at(0).toBool());
    WAIT_FOR(!menu->property("isOpen").toBool());
}

// Through a wish, the side column holds the wish, will and share buttons;
// on a short picture the band of wishes reaches the column, whose share
// button still takes the tap (and the card does not open).
TEST(CollectionWidget, AWishCardsSideColumnStaysInSightAboveTheBand)
{
    QmlHarness h;
    Product wished;
    wished.id = 21;
    wished.title = u"Sac en raphia"_s;
    Wish wish;
    wish.id = 51;
    wish.type = u"product"_s;
    wish.product = wished;
    Collection wishList;
    wishList.id = 41;
    wishList.title = u"Anniversaire"_s;
    wishList.wishes = { wish };
    ASSERT_TRUE(h.load(cardUrl(),
        { { u"collection"_s, QVariant::fromValue(wishList) }, { u"wish"_s, QVariant::fromValue(wish) },
            { u"hasWish"_s, true }, { u"imageHeight"_s, 120 } },
        QSize(390, 800)))
        << qPrintable(h.errors());
    EXPECT_TRUE(shownIn(h, u"wishWidget"_s));
    EXPECT_TRUE(shownIn(h, u"willWidget_side_icon"_s));
    EXPECT_TRUE(shownIn(h, u"willGift"_s));
    ASSERT_TRUE(shownIn(h, u"collectionStrip"_s));
    QQuickItem *share = h.item(u"collectionShare"_s);
    QQuickItem *strip = h.item(u"collectionStrip"_s);
    ASSERT_TRUE(share && share->isVisible());
    // Both positions are taken to scene coordinates, as the button and the strip need not share a
    // parent.
    const QPointF shareCentre = share->mapToScene(QPointF(share->width() / 2, share->height() / 2));
    const QRectF stripBox = strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height()));
    // Guards the fixture, which relies on the image height of 120. If the band no longer covered
    // the button's centre, the click below would succeed without proving anything.
    ASSERT_TRUE(stripBox.contains(shareCentre)) << "the fixture makes the band reach the share button";

    auto *clicks
        = h.engine()->singletonInstance<ListingClicks *>(qmlTypeId("Quorvel.Tiles", 1, 0, "ListingClicks"));
    ASSERT_NE(clicks, nullptr);
    QSignalSpy opened(clicks, &ListingClicks::collectionOpened);
    QSignalSpy shared(h.root(), SIGNAL(shareRequested(bool)));
    ASSERT_TRUE(h.click(share));
    WAIT_EQ(shared.size(), 1);
    // Read only after the share signal has arrived, so the tap has been handled by then.
    EXPECT_TRUE(opened.isEmpty());
}

// The will toggle over a picture: a gift, and under it the number of offers
// when there are some and the toggle is not small.
TEST(WillWidget, OverAPictureAGiftAndTheOffersCount)
{
    struct Case
    {
        const char *name;
        int count;
        bool small;
        bool countShown;
    };
    // Three offers appear twice, and only the size differs: the small toggle hides a count that
    // the normal one shows. The gift and the width of 40 hold in each case.
    for (const Case &c : { Case { "no offer", 0, false, false }, Case { "three offers", 3, false, true },
             Case { "small", 3, true, false } }) {
        SCOPED_TRACE(c.name);
        Wish wish;
        wish.id = 5;
        wish.willsCount = c.count;
        QmlHarness h;
        ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/WillWidget.qml"_s),
            { { u"mode"_s, u"side_icon"_s }, { u"wish"_s, QVariant::fromValue(wish) },
                { u"small"_s, c.small } }))
            << qPrintable(h.errors());
        EXPECT_TRUE(shownIn(h, u"willGift"_s));
        EXPECT_EQ(h.root()->property("implicitWidth").toReal(), 40);
        EXPECT_EQ(shownIn(h, u"willCount"_s), c.countShown);
        if (c.countShown) {
            EXPECT_EQ(h.find(u"willCount"_s)->property("text").toString(), u"3");
        }
    }
}

// In the listings grid an "ad" row is the open-a-shop banner drawn as a
// card, and the collection cards count down on the grid's clock.
TEST(SellGrid, AnAdIsTheBannerCardAndCardsReadTheGridsClock)
{
    const QDateTime now(QDate(2026, 3, 14), QTime(10, 0));
    CountdownClock clock;
    // A fixed time keeps the countdown from moving while the test waits, so its text can be
    // compared exactly.
    clock.setFixed(now);
    Promotion promotion;
    promotion.id = 31;
    // Started an hour before the fixed time, so the promotion is already running.
    promotion.startDate = Json(now.addSecs(-3600).toString(Qt::ISODate));
    // 93784 seconds are 86400 + 7200 + 180 + 4, that is 1 day, 2 hours, 3 minutes and 4 seconds,
    // shown as 01:02:03:04.
    promotion.endDate = Json(now.addSecs(93784).toString(Qt::ISODate));
    Collection promoted = bundle(1000);
    promoted.promotion = promotion;
    Sell collectionRow;
    collectionRow.id = 1;
    collectionRow.type = u"collection"_s;
    collectionRow.collection = promoted;
    Sell ad;
    ad.id = 2;
    // The type alone makes this row a banner; it carries no collection.
    ad.type = u"ad"_s;
    RecordListModel<Sell> model([](const Sell &s) { return s.id; });
    model.assign({ collectionRow, ad });
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/SellGrid.qml"_s),
        { { u"sells"_s, QVariant::fromValue<QObject *>(&model) },
            { u"clock"_s, QVariant::fromValue<QObject *>(&clock) } },
        QSize(390, 1200)))
        << qPrintable(h.errors());
    WAIT_FOR(h.item(u"bannerSlot"_s) != nullptr && h.find(u"countdownWidget"_s) != nullptr);
    QQuickItem *banner = h.item(u"bannerSlot"_s);
    EXPECT_TRUE(banner->property("large").toBool());
    EXPECT_EQ(banner->property("slot").toString(), u"search");
    EXPECT_TRUE(shownIn(h, u"bannerCard"_s));
    EXPECT_GT(banner->height(), 0);
    EXPECT_EQ(h.find(u"countdownWidget"_s)->property("text").toString(), u"01:02:03:04");
}
