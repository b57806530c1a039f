// The feed's record cards loaded alone.
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "support/Frames.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

Wish productWish(qint64 id)
{
    Product p;
    p.id = id;
    p.title = u"Pagne %1"_s.arg(id);
    Wish w;
    w.id = id;
    w.type = u"product"_s;
    w.product = p;
    return w;
}

// A card shows a description that neither folds nor links anything as a
// plain text, and one with a hashtag, or longer than the fold, in the
// description widget; a card handed the next record shows that one's in
// its own form, and never both.
TEST(FeedCardsTest, ARecordCardShowsAPlainDescriptionAsTextAndOthersInTheWidget)
{
    const auto shopWith = [](const QString &description) {
        Shop s;
        s.id = 4;
        s.title = u"Chez Ama"_s;
        s.description = description;
        return QVariant::fromValue(s);
    };
    const QString plain = u"Pagnes et tissus, six yards"_s;
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Feeds/widgets/BuildShop.qml"_s),
        { { u"shop"_s, shopWith(plain) } }, { 390, 844 }))
        << h.errors().toStdString();
    auto *card = qobject_cast<QQuickItem *>(h.root());
    const struct
    {
        QString description;
        bool widget;
    } steps[] = {
        { plain, false },
        { u"Pagnes #wax, six yards"_s, true },
        { QString(130, u'a'), true },
        { u"Pagnes  et tissus"_s, true },
        { u"Tissus du marché"_s, false },
        { QString(), false },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.description.toStdString());
        card->setProperty("shop", shopWith(step.description));
        QQuickItem *text = shownItemUnder(card, u"cardDescriptionText"_s);
        QQuickItem *widget = shownItemUnder(card, u"descriptionWidget"_s);
        if (step.description.isEmpty()) {
            EXPECT_EQ(text, nullptr);
            EXPECT_EQ(widget, nullptr);
        } else if (step.widget) {
            EXPECT_EQ(text, nullptr);
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->property("text").toString(), step.description);
        } else {
            EXPECT_EQ(widget, nullptr);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->property("text").toString(), step.description);
        }
    }
}

// A person's card lists their product wishes below the panel, and a person
// with none shows no list.
TEST(FeedCardsTest, APersonsCardListsTheirProductWishes)
{
    struct Case
    {
        QList<Wish> wishes;
        int count;
    };
    for (const Case &c : { Case { { productWish(1), productWish(2) }, 2 }, Case { {}, 0 } }) {
        SCOPED_TRACE(c.count);
        User u(7, u"Ama"_s);
        u.wishes = c.wishes;
        QmlHarness h;
        ASSERT_TRUE(h.load(QmlHarness::module(u"Feeds/widgets/BuildUser.qml"_s),
            { { u"user"_s, QVariant::fromValue(u) } }, { 390, 844 }))
            << h.errors().toStdString();
        WAIT_FOR(h.find(u"userWishes"_s) != nullptr);
        QQuickItem *list = h.item(u"userWishes"_s);
        EXPECT_EQ(list->property("count").toInt(), c.count);
        EXPECT_EQ(list->height() > 0, c.count > 0);
    }
}

// A record card's panel clips what runs past it, and only then: a clip
// costs the renderer at every frame. Its content runs past its box on a
// short page, its strip past the side with more tiles than fit.
TEST(FeedCardsTest, ARecordCardClipsItsPanelOnlyWhileItsContentRunsPast)
{
    const auto shopWith = [](int products) {
        Shop s;
        s.id = 4;
        s.title = u"Chez Ama"_s;
        s.description = u"Pagnes et tissus, six yards"_s;
        for (int i = 1; i <= products; ++i) {
            Product p;
            p.id = i;
            p.title = u"Pagne %1"_s.arg(i);
            Photo photo;
            photo.url = u"file:///nowhere/%1.jpg"_s.arg(i);
            photo.thumbnail = photo.url;
            p.photos = { photo };
            s.products.append(p);
        }
        return QVariant::fromValue(s);
    };
    QmlHarness h;
    ASSERT_TRUE(h.load(
        QmlHarness::module(u"Feeds/widgets/BuildShop.qml"_s), { { u"shop"_s, shopWith(1) } }, { 390, 844 }))
        << h.errors().toStdString();
    auto *card = qobject_cast<QQuickItem *>(h.root());
    WAIT_FOR(h.find(u"cardStrip"_s) != nullptr && h.item(u"cardStrip"_s)->property("count").toInt() == 1);
    EXPECT_FALSE(h.item(u"cardPanel"_s)->clip());

    card->setProperty("shop", shopWith(6));
    WAIT_FOR(h.item(u"cardStrip"_s)->property("count").toInt() == 6);
    EXPECT_TRUE(h.item(u"cardPanel"_s)->clip());
    card->setProperty("shop", shopWith(1));
    WAIT_FOR(h.item(u"cardStrip"_s)->property("count").toInt() == 1);
    EXPECT_FALSE(h.item(u"cardPanel"_s)->clip());

    card->setHeight(400);
    WAIT_FOR(h.item(u"cardPanel"_s)->clip());
    card->setHeight(844);
    WAIT_FOR(!h.item(u"cardPanel"_s)->clip());
}

Sell productSell(qint64 id, const QString &title)
{
    Product p;
    p.id = id;
    p.title = title;
    Sell s;
    s.id = id;
    s.type = u"product"_s;
    s.typeId = id;
    s.product = p;
    return s;
}

// The feed's pager reuses its cards: a listing card given another listing
// shows that one, a product's view or a collection's tile by its kind, and
// makes only the view of that kind.
TEST(FeedCardsTest, AListingCardShowsTheListingItIsGiven)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Feeds/widgets/BuildSell.qml"_s),
        { { u"sell"_s, QVariant::fromValue(productSell(1, u"Pagne 1"_s)) } }, { 390, 844 }))
        << h.errors().toStdString();
    const auto shownTitle = [&h] {
        QQuickItem *box = h.item(u"tileTitleBox"_s);
        return box ? box->property("titleLines").toStringList().join(u' ').toStdString()
                   : std::string("(none)");
    };
    EXPECT_EQ(shownTitle(), "Pagne 1");
    EXPECT_EQ(h.item(u"collectionTile"_s), nullptr);

    h.root()->setProperty("sell", QVariant::fromValue(productSell(2, u"Pagne 2"_s)));
    EXPECT_EQ(shownTitle(), "Pagne 2");

    Collection bundle;
    bundle.id = 3;
    bundle.title = u"Trousseau"_s;
    Sell collection;
    collection.id = 3;
    collection.type = u"collection"_s;
    collection.collection = bundle;
    h.root()->setProperty("sell", QVariant::fromValue(collection));
    WAIT_FOR(h.item(u"productFullTile"_s) == nullptr);
    EXPECT_NE(h.item(u"collectionTile"_s), nullptr);
}

// A record card's backdrop is its picture at 80 % over the card's gradient,
// darkened by a fifth; with no picture the gradient shows as it is. Its
// panel's box, white at a fifth, lies over either.
TEST(FeedCardsTest, ARecordCardDimsItsBackdropOverItsGradient)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(QColor(200, 100, 50));
    const QString file = folder.filePath(u"backdrop.png"_s);
    ASSERT_TRUE(picture.save(file));

    const struct
    {
        QString backdrop;
        QColor shown;
    } cases[] = {
        // 0.64 of the picture and 0.16 of the gradient.
        { QUrl::fromLocalFile(file).toString(), QColor(134, 77, 58) },
        { QString(), QColor(40, 80, 160) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.backdrop.toStdString());
        QmlHarness h;
        ASSERT_TRUE(h.load(QmlHarness::module(u"Feeds/widgets/FeedCardFrame.qml"_s),
            { { u"colors"_s, u"#2850a0,#2850a0"_s }, { u"backdrop"_s, c.backdrop },
                { u"showPhoto"_s, false } },
            { 390, 844 }))
            << h.errors().toStdString();
        // Clear of the panel, which is centred and 20 in from the sides.
        const auto corner = [&h] { return h.window()->grabWindow().pixelColor(5, 5); };
        const auto near = [&](const QColor &seen) {
            return std::abs(seen.red() - c.shown.red()) <= 3 && std::abs(seen.green() - c.shown.green()) <= 3
                && std::abs(seen.blue() - c.shown.blue()) <= 3;
        };
        // The picture is read on a thread.
        static_cast<void>(waits::until([&] { return near(corner()); }, 5000));
        EXPECT_TRUE(near(corner())) << corner().name().toStdString();
        // The panel, centred in the card, 20 in from its sides.
        const QColor panel = h.window()->grabWindow().pixelColor(30, 422);
        const auto boxed = [](int under) { return int(std::lround(51 + under * 0.8)); };
        EXPECT_NEAR(panel.red(), boxed(c.shown.red()), 3) << panel.name().toStdString();
        EXPECT_NEAR(panel.green(), boxed(c.shown.green()), 3) << panel.name().toStdString();
        EXPECT_NEAR(panel.blue(), boxed(c.shown.blue()), 3) << panel.name().toStdString();
    }
}

} // namespace
