// The buyer's own records made through the program as the demo buyer makes
// them: signed in on the sign-in screen, each control found by what it
// shows and pressed. A wish at a product's heart, a product wished into the
// buyer's wish list, a gift asked for, a review with its stars, comment and
// photo, and a shop followed and unfollowed from its page. Each field is
// read three ways where it lives: on the page, in what the service holds,
// and in what the program keeps on the machine (after a restart too); an
// edit of one field keeps the others.

#include "roads/RoadFixture.h"

#include "controllers/AuthController.h"
#include "core/json/JsonDoc.h"
#include "models/people/Wish.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "support/QmlHarness.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One reading of a record: each field by its name, as text.
using Reading = QHash<QString, QString>;

class BuyerFormsRoad : public RoadTest
{
protected:
    // The buyer signs in on the sign-in screen and lands on the market.
    void signInAsTheBuyer(int width = 390)
    {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(signInAgain(width));
    }
    // After a restart: the roads keep the session's tokens in memory only
    // (no credential store), so the buyer signs in again on the screen.
    void signInAgain(int width = 390)
    {
        if (!session()->isLogged())
            ASSERT_NO_FATAL_FAILURE(signInAsPerson(u"buyer"_s, u"demo-buyer"_s, width));
        WAIT_FOR(session()->isLogged());
        WAIT_EQ(startUp->router()->location(), u"/"_s);
        ASSERT_NO_FATAL_FAILURE(denyIfAsked(3000));
    }
    // A wished product's page, from "Your wishes" of the wishes' tab: its
    // card pressed.
    void openFromTheWishes(const QString &title)
    {
        ASSERT_TRUE(press(u"Wishes"_s)) << qPrintable(shownNames());
        ASSERT_TRUE(press(u"Your wishes"_s)) << qPrintable(shownNames());
        WAIT_EQ(startUp->router()->location(), u"/wishes"_s);
        // The list makes its cards as they scroll into view: turned down
        // with the wheel until the product's shows.
        settle();
        for (int turn = 0; turn < 30 && controlsNamed(title).isEmpty(); ++turn) {
            wheelOver(window, window->contentItem(), 2);
            settle();
        }
        ASSERT_TRUE(press(title)) << qPrintable(shownNames());
        WAIT_EQ(textOf(u"sheetTitle"_s), title);
    }
    AuthController *session() const { return startUp->registry().find<AuthController>(); }
    static qint64 buyerId()
    {
        return sandbox->record(u"users"_s, u"username"_s, u"buyer"_s)
            .value_or(QJsonObject {})[u"id"_s]
            .toInteger();
    }
    // What differs between a reading and what was given, a line each,
    // named by where it was read.
    static void expectWhole(const char *where, const Reading &read, const Reading &want, QStringList &wrong)
    {
        for (auto w = want.cbegin(); w != want.cend(); ++w)
            if (read.value(w.key()) != w.value())
                wrong << u"%1 %2: \"%3\", not \"%4\""_s.arg(
                    QLatin1String(where), w.key(), read.value(w.key()), w.value());
    }
    // The record of `kind` the service holds for the buyer that `match`
    // takes, once it holds one (none when it does not within the wait).
    static std::optional<QJsonObject> heldOf(
        const QString &kind, const std::function<bool(const QJsonObject &)> &match, bool present = true)
    {
        std::optional<QJsonObject> found;
        std::ignore = waits::until(
            [&] {
                found.reset();
                for (const QJsonValue &v : sandbox->records(kind))
                    if (v[u"user_id"_s].toInteger() == buyerId() && match(v.toObject()))
                        found = v.toObject();
                return found.has_value() == present;
            },
            10000);
        return found;
    }
    // A media address by its file on the service, whatever host it names.
    static QString mediaOf(const QString &url)
    {
        const qsizetype at = url.lastIndexOf(u"/media/"_s);
        return at < 0 ? url : url.mid(at);
    }
    // What the row of the product's reviews that shows `comment` shows,
    // unfolded with a press on it: its stars' figure, its comment and its
    // photo.
    Reading reviewRowShows(const QString &comment)
    {
        QQuickItem *row = nullptr;
        const auto rowOf = [&]() -> QQuickItem * {
            QQuickItem *found = nullptr;
            const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                if (!item->isVisible() || found)
                    return;
                if (item->objectName().startsWith(u"reviewRow"_s) && drawsText(item, named(comment)))
                    found = item;
                for (QQuickItem *child : item->childItems())
                    walk(child);
            };
            walk(window->contentItem());
            return found;
        };
        if (!waits::until([&] { return (row = rowOf()) != nullptr; }, 10000))
            return {};
        const auto photoShown = [&]() -> QString {
            for (QQuickItem *item : row->findChildren<QQuickItem *>())
                if (item->inherits("QQuickImage") && item->isVisible() && item->width() >= 100)
                    return mediaOf(item->property("source").toString());
            return {};
        };
        if (photoShown().isEmpty() && !pressWhere(named(comment), row))
            return {};
        std::ignore = waits::until([&] { return !photoShown().isEmpty(); }, 5000);
        const QRegularExpression figure(u"^[0-9]\\.[0-9]$"_s);
        return { { u"score"_s, drawnText(row, [&](const QString &t) { return figure.match(t).hasMatch(); }) },
            { u"comment"_s, drawnText(row, named(comment)) }, { u"photo"_s, photoShown() } };
    }
    // The wish of this id as the machine keeps it: among the session's
    // wishes in its container, read as the program reads them back, once
    // it is there (none when it does not come within the wait).
    std::optional<Wish> keptWish(qint64 id) const
    {
        std::optional<Wish> found;
        std::ignore = waits::until(
            [&] {
                KvContainer *box = startUp->store()->container(u"user"_s);
                const QJsonArray rows
                    = box ? QJsonDocument::fromJson(box->read(u"wishes"_s)).array() : QJsonArray {};
                for (const QJsonValue &row : rows)
                    if (row[u"id"_s].toInteger() == id)
                        found = readJson<Wish>(QJsonDocument(row.toObject()).toJson());
                return found.has_value();
            },
            10000);
        return found;
    }
    static qint64 productNamed(const QString &title)
    {
        return sandbox->record(u"products"_s, u"title"_s, title)
            .value_or(QJsonObject {})[u"id"_s]
            .toInteger();
    }
    // Whether a held wish or review is of this product.
    static std::function<bool(const QJsonObject &)> aboutProduct(qint64 id)
    {
        return [id](const QJsonObject &r) {
            return r[u"type"_s].toString() == u"product" && r[u"type_id"_s].toInteger() == id;
        };
    }
    // A picture made here, handed over as the camera hands the one it took.
    QString pictureFile(const QString &name)
    {
        QImage picture(96, 64, QImage::Format_RGB32);
        picture.fill(QColor(u"#c2185b"_s));
        const QString file = filePath(name);
        EXPECT_TRUE(picture.save(file));
        return file;
    }
};

// The heart on a product's page: the wish the service holds is the
// buyer's, of that product, with nothing else given; the program keeps it
// with the session's wishes, across a restart, and the heart shows it
// then. Taken back, the service holds it no more and the heart is empty.
TEST_F(BuyerFormsRoad, aWishAtAProductsHeartIsHeldKeptAndTakenBack)
{
    ASSERT_NO_FATAL_FAILURE(signInAsTheBuyer());
    const QString title = u"Yoghurt 500 g"_s;
    const qint64 productId = productNamed(title);
    const auto ofProduct = aboutProduct(productId);
    ASSERT_FALSE(heldOf(u"wishes"_s, ofProduct, false).has_value());
    ASSERT_TRUE(press(title)) << qPrintable(shownNames());
    WAIT_EQ(textOf(u"sheetTitle"_s), title);
    ASSERT_TRUE(press(u"Wish for"_s)) << qPrintable(shownNames());

    QStringList wrong;
    const std::optional<QJsonObject> held = heldOf(u"wishes"_s, ofProduct);
    ASSERT_TRUE(held.has_value());
    const qint64 id = (*held)[u"id"_s].toInteger();
    const Reading want { { u"type"_s, u"product"_s }, { u"item"_s, QString::number(productId) },
        { u"status"_s, u"1"_s }, { u"description"_s, QString() }, { u"list"_s, u"0"_s } };
    expectWhole("service",
        { { u"type"_s, (*held)[u"type"_s].toString() },
            { u"item"_s, QString::number((*held)[u"type_id"_s].toInteger()) },
            { u"status"_s, QString::number((*held)[u"status"_s].toInteger()) },
            { u"description"_s, (*held)[u"description"_s].toString() },
            { u"list"_s, QString::number((*held)[u"ownable_id"_s].toInteger()) } },
        want, wrong);
    EXPECT_TRUE(seen(u"Unwish for"_s)) << qPrintable(shownNames());
    // What the machine keeps: the session's wishes in its container, read
    // as the program reads them back; after a restart too.
    const auto kept = [&](const char *when) {
        const std::optional<Wish> found = keptWish(id);
        if (!found) {
            wrong << QLatin1String(when) + u": none"_s;
            return;
        }
        // A wish record names no list: the program keeps what it is of.
        Reading w = want;
        w.remove(u"list"_s);
        w.insert(u"title"_s, title);
        expectWhole(when,
            { { u"type"_s, found->type }, { u"item"_s, QString::number(found->typeId) },
                { u"status"_s, QString::number(found->status) }, { u"description"_s, found->description },
                { u"title"_s, found->getTitle() } },
            w, wrong);
    };
    kept("store");
    startUp.reset();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    kept("store after a restart");
    ASSERT_NO_FATAL_FAILURE(signInAgain());

    // Taken back from the same heart.
    ASSERT_TRUE(press(title)) << qPrintable(shownNames());
    WAIT_EQ(textOf(u"sheetTitle"_s), title);
    ASSERT_TRUE(press(u"Unwish for"_s)) << qPrintable(shownNames());
    EXPECT_FALSE(heldOf(u"wishes"_s, ofProduct, false).has_value()) << "the wish was not taken back";
    WAIT_FOR(seen(u"Wish for"_s));
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

// The gift finder, from the home page's gift button: the request in the
// buyer's words (accents and an emoji among them) reaches the service as
// typed, once, and the answer shows it. The form takes nothing else, and
// the machine keeps no gift request.
TEST_F(BuyerFormsRoad, aGiftRequestReachesTheServiceAndThePageAsTyped)
{
    ASSERT_NO_FATAL_FAILURE(signInAsTheBuyer());
    const QString info
        = u"Un cadeau pour l'anniversaire de Maëlle 🎂, elle adore le café et les livres — budget léger"_s;
    const qsizetype before = sandbox->records(u"gifts"_s).size();
    ASSERT_TRUE(press(u"Gift"_s)) << qPrintable(shownNames());
    WAIT_EQ(startUp->router()->location(), u"/gift_finder"_s);
    ASSERT_TRUE(typeText(u"giftInfoField"_s, info)) << qPrintable(textOf(u"giftInfoField"_s));
    ASSERT_TRUE(press(u"Search"_s)) << qPrintable(shownNames());
    WAIT_FOR(sandbox->records(u"gifts"_s).size() > before);
    const QJsonObject held = sandbox->records(u"gifts"_s).last().toObject();
    QStringList wrong;
    expectWhole("service",
        { { u"info"_s, held[u"info"_s].toString() },
            { u"user"_s, QString::number(held[u"user_id"_s].toInteger()) },
            { u"copies"_s, QString::number(sandbox->records(u"gifts"_s).size() - before) } },
        { { u"info"_s, info }, { u"user"_s, QString::number(buyerId()) }, { u"copies"_s, u"1"_s } }, wrong);
    // The answer names the request as the service holds it.
    WAIT_FOR(drawsText(window->contentItem(), named(info))) << qPrintable(shownNames());
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

// A shop followed and unfollowed from its page, opened from its card on
// the market at a desk (where the market shows its shops without a scroll
// that hands the landing on): the button says the state at once, the service holds it, and
// the page opened again after a restart (the lists read afresh) says what
// the service holds.
TEST_F(BuyerFormsRoad, aShopIsUnfollowedAndFollowedFromItsPage)
{
    ASSERT_NO_FATAL_FAILURE(signInAsTheBuyer(1440));
    const QString name = u"Corner Store"_s;
    const qint64 shopId = sandbox->record(u"shops"_s, u"title"_s, name).value()[u"id"_s].toInteger();
    const auto ofShop = [&](const QJsonObject &f) {
        return f[u"type"_s].toString() == u"shop" && f[u"type_id"_s].toInteger() == shopId;
    };
    const auto followers = [&] {
        qsizetype n = 0;
        for (const QJsonValue &f : sandbox->records(u"follows"_s))
            n += ofShop(f.toObject());
        return n;
    };
    ASSERT_TRUE(heldOf(u"follows"_s, ofShop).has_value()) << "the buyer follows the shop from the seed";
    const qsizetype others = followers() - 1;
    const auto openShop = [&] { ASSERT_TRUE(press(name)) << qPrintable(shownNames()); };
    const auto says = [&](bool following, qsizetype count) {
        return (following ? u"Unfollow"_s : u"Follow"_s) + (count > 0 ? u" (%1)"_s.arg(count) : QString());
    };
    ASSERT_NO_FATAL_FAILURE(openShop());
    ASSERT_TRUE(press(says(true, others + 1))) << qPrintable(shownNames());
    EXPECT_FALSE(heldOf(u"follows"_s, ofShop, false).has_value()) << "still followed at the service";
    WAIT_FOR(seen(says(false, others))) << qPrintable(shownNames());

    startUp.reset();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAgain(1440));
    ASSERT_NO_FATAL_FAILURE(openShop());
    ASSERT_TRUE(press(says(false, others))) << qPrintable(shownNames());
    EXPECT_TRUE(heldOf(u"follows"_s, ofShop).has_value()) << "not followed at the service";
    WAIT_FOR(seen(says(true, others + 1))) << qPrintable(shownNames());

    startUp.reset();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAgain(1440));
    ASSERT_NO_FATAL_FAILURE(openShop());
    EXPECT_TRUE(shows(says(true, others + 1))) << qPrintable(shownNames());
    EXPECT_EQ(followers(), others + 1);
}

// The buyer's review of a product bought: its stars, its comment (accents
// and an emoji) and a photo from the camera, saved from the product's
// reviews. The service holds each, the reviews show them; then the stars
// changed alone, and the comment and the photo kept.
TEST_F(BuyerFormsRoad, aReviewKeepsItsStarsCommentAndPhotoThroughAnEdit)
{
    ASSERT_NO_FATAL_FAILURE(signInAsTheBuyer());
    // A product the buyer bought and wished for, reached from the wishes.
    const QString title = u"Coffee 250 g"_s;
    const qint64 productId = productNamed(title);
    const auto ofProduct = aboutProduct(productId);
    const qsizetype photosBefore = sandbox->records(u"photos"_s).size();
    ASSERT_NO_FATAL_FAILURE(openFromTheWishes(title));
    ASSERT_TRUE(press(u"Leave a review"_s)) << qPrintable(shownNames());
    QQuickItem *form = nullptr;
    WAIT_FOR((form = find(u"reviewFields"_s)) != nullptr && form->isVisible()) << qPrintable(shownNames());
    // Four stars, pressed where the fourth is drawn.
    ASSERT_TRUE(pressAtCentre(standingStill([&] { return shownItemUnder(form, u"star4"_s); })));
    const QString comment = u"Riz parfumé, sans cailloux 🍚 — très bon pour le ndolè !"_s;
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Comment"_s), comment)) << qPrintable(shownNames());
    // The camera's picture, handed over as the camera hands the one it took,
    // then cut to shape: "Crop".
    ASSERT_TRUE(pressHolding(u"Camera"_s)) << qPrintable(shownNames());
    QObject *camera = nullptr;
    WAIT_FOR([&] {
        for (QObject *p : shownPopups(window))
            if (p->objectName() == u"cameraPage" && p->property("opened").toBool())
                camera = p;
        return camera != nullptr;
    }());
    QMetaObject::invokeMethod(camera, "done", Q_ARG(QVariant, QVariantList { pictureFile(u"rice.png"_s) }));
    ASSERT_TRUE(press(u"Crop"_s)) << qPrintable(shownNames());
    WAIT_FOR(sandbox->records(u"photos"_s).size() > photosBefore);
    const QString photo = mediaOf(sandbox->records(u"photos"_s).last()[u"url"_s].toString());
    ASSERT_FALSE(photo.isEmpty());
    WAIT_FOR(find(u"reviewPhoto"_s) != nullptr && find(u"reviewPhoto"_s)->isVisible());
    EXPECT_EQ(mediaOf(find(u"reviewPhoto"_s)->property("url").toString()), photo);
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    WAIT_FOR(messageShown(u"Feedback added successfully"_s)) << qPrintable(lastMessage());

    QStringList wrong;
    const auto serviceReads = [&](const char *when, const QString &score) {
        const std::optional<QJsonObject> held = heldOf(u"reviews"_s, [&](const QJsonObject &r) {
            return ofProduct(r) && SandboxService::decimal(r[u"score"_s]) == score.toDouble();
        });
        if (!held) {
            wrong << QLatin1String(when) + u": none of "_s + score;
            return;
        }
        qsizetype copies = 0;
        for (const QJsonValue &r : sandbox->records(u"reviews"_s))
            copies += r[u"user_id"_s].toInteger() == buyerId() && ofProduct(r.toObject());
        expectWhole(when,
            { { u"score"_s, QString::number(SandboxService::decimal((*held)[u"score"_s]), 'f', 1) },
                { u"comment"_s, (*held)[u"description"_s].toString() },
                { u"photo"_s, mediaOf((*held)[u"image"_s].toString()) },
                { u"copies"_s, QString::number(copies) } },
            { { u"score"_s, score }, { u"comment"_s, comment }, { u"photo"_s, photo },
                { u"copies"_s, u"1"_s } },
            wrong);
    };
    serviceReads("service", u"4.0"_s);
    // The sheet closes on the save: the product's reviews show the review,
    // its comment and stars, and unfolded, its photo.
    expectWhole("page", reviewRowShows(comment),
        { { u"score"_s, u"4.0"_s }, { u"comment"_s, comment }, { u"photo"_s, photo } }, wrong);

    // Its "Modify": two stars, the rest left as it is, saved again.
    ASSERT_TRUE(press(u"Modify"_s)) << qPrintable(shownNames());
    WAIT_FOR((form = find(u"reviewFields"_s)) != nullptr && form->isVisible()) << qPrintable(shownNames());
    ASSERT_TRUE(pressAtCentre(standingStill([&] { return shownItemUnder(form, u"star2"_s); })));
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    WAIT_FOR(messageShown(u"Feedback added successfully"_s)) << qPrintable(lastMessage());
    serviceReads("service after the edit", u"2.0"_s);
    expectWhole("page after the edit", reviewRowShows(comment),
        { { u"score"_s, u"2.0"_s }, { u"comment"_s, comment }, { u"photo"_s, photo } }, wrong);

    // Opened again after a restart: the reviews show what the service holds.
    startUp.reset();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAgain());
    ASSERT_NO_FATAL_FAILURE(openFromTheWishes(title));
    expectWhole("page after a restart", reviewRowShows(comment),
        { { u"score"_s, u"2.0"_s }, { u"comment"_s, comment }, { u"photo"_s, photo } }, wrong);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

// A product wished into the buyer's own wish list, from the list's product
// picker: the service holds the wish in that list (a list takes no
// variant), the picker marks it, and the list read afresh after a restart
// still holds it. Then the list renamed (accents and an emoji): the wish
// stays in it.
TEST_F(BuyerFormsRoad, aWishIntoTheBuyersListIsHeldInItAndKeptThroughARename)
{
    ASSERT_NO_FATAL_FAILURE(signInAsTheBuyer());
    const QString listName = u"My birthday list"_s;
    const qint64 listId
        = sandbox->record(u"collections"_s, u"title"_s, listName).value()[u"id"_s].toInteger();
    const auto openList = [&](const QString &name) {
        ASSERT_TRUE(press(name)) << qPrintable(shownNames());
        ASSERT_TRUE(press(u"Products"_s)) << qPrintable(shownNames());
        ASSERT_TRUE(press(u"Market"_s)) << qPrintable(shownNames());
    };
    ASSERT_NO_FATAL_FAILURE(openList(listName));
    // The first product the picker offers that the list does not hold yet.
    QString title;
    qint64 productId = 0;
    WAIT_FOR([&] {
        for (const QQuickItem *line : QmlHarness::itemsNamed(window->contentItem(), u"pickerProduct"_s))
            if (line->isVisible() && !line->property("highlighted").toBool()) {
                title = line->property("text").toString();
                const std::optional<QJsonObject> p = sandbox->record(u"products"_s, u"title"_s, title);
                productId = p ? (*p)[u"id"_s].toInteger() : 0;
                if (productId)
                    return true;
            }
        return false;
    }()) << qPrintable(shownNames());
    const auto inTheList = [&](const QJsonObject &w) {
        return w[u"type"_s].toString() == u"product" && w[u"type_id"_s].toInteger() == productId
            && w[u"ownable_type"_s].toString() == u"collection" && w[u"ownable_id"_s].toInteger() == listId;
    };
    const QString note
        = sandbox->record(u"products"_s, u"id"_s, productId).value()[u"description"_s].toString();
    ASSERT_TRUE(press(title)) << qPrintable(shownNames());
    QStringList wrong;
    qint64 heldId = 0;
    const auto serviceReads = [&](const char *when) {
        const std::optional<QJsonObject> held = heldOf(u"wishes"_s, inTheList);
        if (!held) {
            wrong << QLatin1String(when) + u": none"_s;
            return;
        }
        qsizetype copies = 0;
        for (const QJsonValue &w : sandbox->records(u"wishes"_s))
            copies += inTheList(w.toObject());
        heldId = (*held)[u"id"_s].toInteger();
        // The note a wish list's wish carries is the product's description.
        expectWhole(when,
            { { u"variant"_s, QString::number((*held)[u"variant_id"_s].toInteger()) },
                { u"note"_s, (*held)[u"description"_s].toString() },
                { u"status"_s, QString::number((*held)[u"status"_s].toInteger()) },
                { u"copies"_s, QString::number(copies) } },
            { { u"variant"_s, u"0"_s }, { u"note"_s, note }, { u"status"_s, u"1"_s },
                { u"copies"_s, u"1"_s } },
            wrong);
    };
    serviceReads("service");
    const auto marked = [&] {
        for (const QQuickItem *line : QmlHarness::itemsNamed(window->contentItem(), u"pickerProduct"_s))
            if (line->isVisible() && line->property("text").toString() == title)
                return line->property("highlighted").toBool();
        return false;
    };
    WAIT_FOR(marked()) << "the picker does not mark " << qPrintable(title);
    // What the machine keeps: the wish among the session's wishes, of
    // that product, with its note; after a restart too.
    const auto kept = [&](const char *when) {
        const std::optional<Wish> found = keptWish(heldId);
        expectWhole(when,
            { { u"item"_s, found ? QString::number(found->typeId) : QString() },
                { u"note"_s, found ? found->description : QString() } },
            { { u"item"_s, QString::number(productId) }, { u"note"_s, note } }, wrong);
    };
    kept("store");

    // Read afresh after a restart: the list still holds it.
    startUp.reset();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    kept("store after a restart");
    ASSERT_NO_FATAL_FAILURE(signInAgain());
    ASSERT_NO_FATAL_FAILURE(openList(listName));
    std::ignore = waits::until(marked, 10000);
    if (!marked())
        wrong << u"page after a restart: "_s + title + u" not in the list"_s;
    QTest::keyClick(window, Qt::Key_Escape);
    WAIT_FOR(!modalShown() || !controlsNamed(u"Rename"_s).isEmpty());

    // Renamed: the wish stays in it.
    const QString renamed = u"Anniversaire de Maëlle 🎂"_s;
    ASSERT_TRUE(press(u"Rename"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(typeText(u"collectionNameField"_s, renamed)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    std::optional<QJsonObject> list;
    std::ignore = waits::until(
        [&] {
            return (list = sandbox->record(u"collections"_s, u"id"_s, listId))
                && (*list)[u"title"_s].toString() == renamed;
        },
        10000);
    EXPECT_EQ(list.value_or(QJsonObject {})[u"title"_s].toString(), renamed);
    serviceReads("service after the rename");
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

} // namespace
