// Roads a person takes on a phone and at the shop's desk, signed in on the
// sign-in screen, each control found by what it shows and pressed: a buyer
// follows a shop from the shops at the end of the market's welcome page,
// and the owner ships an order's goods to a receiver. Each is read three
// ways: on the page, in what the service holds, and in what the program
// holds.

#include "roads/RoadFixture.h"

#include "controllers/AuthController.h"
#include "database/objectbox/Delivery.h"
#include "database/objectbox/ObjectBox.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "models/delivery/Delivery.h"
#include "models/people/Follow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PhoneAndDeliveryRoad : public RoadTest
{
protected:
    AuthController *session() const { return startUp->registry().find<AuthController>(); }
    static qint64 buyerId()
    {
        return sandbox->record(u"users"_s, u"username"_s, u"buyer"_s)
            .value_or(QJsonObject {})[u"id"_s]
            .toInteger();
    }
    // A finger laid on the item's middle, moved up by `by` in small steps,
    // held still, and lifted: the page moves by what the finger moved, with
    // no flick after it.
    void dragUp(QQuickItem *over, int by)
    {
        const QPoint from = over->mapToScene(QPointF(over->width() / 2, over->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int moved = 8; moved <= by; moved += 8)
            QTest::mouseMove(window, from - QPoint(0, moved), 16);
        QTest::mouseMove(window, from - QPoint(0, by), 400);
        QTest::mouseRelease(window, Qt::LeftButton, {}, from - QPoint(0, by), 400);
        std::ignore = hands().settle();
    }
    // The delivery form's amount typed, its details unfolded first when
    // they are folded, and the field left with Enter.
    void typeAmount(const QString &amount)
    {
        if (!fieldShown(u"Amount"_s, nullptr, true))
            ASSERT_TRUE(press(u"Delivery Details"_s)) << qPrintable(shownNames());
        ASSERT_TRUE(typeText(fieldBroughtUp(u"Amount"_s), amount)) << qPrintable(shownNames());
        QTest::keyClick(window, Qt::Key_Return);
        settle();
    }
};

// The market's welcome on a phone ends with its "Shops": dragged up as a
// finger drags it, the section comes to stand whole, clear of the call to
// create a shop and the contacts over the foot of the page, before the end
// of the page hands the buyer on to the feed. Its sheet's button unfollows
// and follows the shop: the button says so at once, the service holds what
// it was sent, and the session holds the follow the service answered.
TEST_F(PhoneAndDeliveryRoad, aBuyerOnAPhoneFollowsAShopFromTheLandingsShops)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsPerson(u"buyer"_s, u"demo-buyer"_s, 390));
    WAIT_FOR(session()->isLogged());
    WAIT_EQ(startUp->router()->location(), u"/"_s);
    ASSERT_NO_FATAL_FAILURE(denyIfAsked(3000));

    const QString name = u"Demo Market"_s;
    const qint64 shopId = sandbox->record(u"shops"_s, u"title"_s, name).value()[u"id"_s].toInteger();
    const auto heldFollow = [&] {
        for (const QJsonValue &f : sandbox->records(u"follows"_s))
            if (f[u"user_id"_s].toInteger() == buyerId() && f[u"type"_s].toString() == u"shop"
                && f[u"type_id"_s].toInteger() == shopId)
                return true;
        return false;
    };
    ASSERT_TRUE(heldFollow()) << "the buyer follows the shop from the seed";
    qsizetype followers = 0;
    for (const QJsonValue &f : sandbox->records(u"follows"_s))
        followers += f[u"type"_s].toString() == u"shop" && f[u"type_id"_s].toInteger() == shopId;

    QQuickItem *landing = nullptr;
    WAIT_FOR((landing = find(u"landing"_s)) != nullptr && inView(landing)) << qPrintable(shownNames());
    QQuickItem *shops = nullptr;
    WAIT_FOR((shops = shownItemUnder(landing, u"newShopsWidget"_s)) != nullptr);
    QQuickItem *grid = shownItemUnder(landing, u"landingGrid"_s);
    QQuickItem *foot = shownItemUnder(landing, u"createShopButton"_s);
    ASSERT_TRUE(grid && foot);
    // The section whole in the grid's view, its name under it too, clear of
    // what stands over the foot of the page, and the shop's tile in it.
    QQuickItem *tile = nullptr;
    const auto clear = [&] {
        tile = nullptr;
        for (const auto &[said, item] : controlsSaying(named(name), shops))
            tile = item;
        const QRectF at = shops->mapRectToScene(QRectF(0, 0, shops->width(), shops->height()));
        const QRectF view = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
        return tile && at.top() >= view.top() && at.bottom() <= view.bottom()
            && at.bottom() <= foot->mapToScene(QPointF(0, 0)).y();
    };
    WAIT_FOR(!controlsSaying(named(name), shops, true).isEmpty()) << qPrintable(shownNames());
    // The end of the page hands the buyer on to the feed.
    QSignalSpy handedOn(landing, SIGNAL(finished()));
    for (int turn = 0; turn < 12 && !clear() && handedOn.isEmpty(); ++turn)
        dragUp(grid, 48);
    ASSERT_TRUE(handedOn.isEmpty()) << "handed on before the shops stood whole";
    ASSERT_TRUE(clear()) << qPrintable(shownNames());
    ASSERT_TRUE(pressAtCentre(tile));

    const auto says = [&](bool following, qsizetype count) {
        return (following ? u"Unfollow"_s : u"Follow"_s) + (count > 0 ? u" (%1)"_s.arg(count) : QString());
    };
    const auto sessionFollows = [&](int status) {
        const QList<Follow> held = session()->follows();
        return std::any_of(held.cbegin(), held.cend(),
            [&](const Follow &f) { return f.type == u"shop" && f.typeId == shopId && f.status == status; });
    };
    QStringList wrong;
    const auto reads = [&](const char *when, bool following, qsizetype count) {
        if (!waits::until([&] { return heldFollow() == following; }, 10000))
            wrong << QLatin1String(when) + u": the service holds it "_s
                    + (following ? u"unfollowed"_s : u"followed"_s);
        if (!waits::until([&] { return sessionFollows(following ? 1 : 0); }, 10000))
            wrong << QLatin1String(when) + u": the session holds no follow of status "_s
                    + QString::number(following ? 1 : 0);
        if (!shows(says(following, count)))
            wrong << QLatin1String(when) + u": the button does not read "_s + says(following, count);
    };
    ASSERT_TRUE(press(says(true, followers))) << qPrintable(shownNames());
    reads("unfollowed", false, followers - 1);
    ASSERT_TRUE(press(says(false, followers - 1))) << qPrintable(shownNames());
    reads("followed", true, followers);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
    EXPECT_TRUE(sandbox->refusals().filter(u"/follows"_s).isEmpty())
        << qPrintable(sandbox->refusals().join(u'\n'));
}

// A delivery made by the owner on its form: an order's lines, a receiver
// typed in (a name with accents and an emoji, a phone), the address told
// and the amount the receiver pays. The service holds the delivery with
// its lines and amount and keeps the receiver among the shop's receivers;
// the store holds the same, and the delivery's page shows it. Then its
// amount changed from the page's "Edit": the rest is kept.
TEST_F(PhoneAndDeliveryRoad, aDeliveryKeepsItsReceiverAddressLinesAndAmountThroughAnEdit)
{
    ASSERT_NO_FATAL_FAILURE(openShopAsOwner());
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Deliveries"_s));
    ASSERT_TRUE(press(u"Add"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"deliveryFormPage"_s) != nullptr);
    ASSERT_TRUE(press(u"Add items from orders"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(pressWhere(startingWith(u"Ref: #"_s))) << qPrintable(shownNames());
    DeliveryController *deliveries = startUp->registry().find<DeliveryController>();
    ASSERT_NE(deliveries, nullptr);
    const QString reference = deliveries->delivery().reference;
    WAIT_FOR(!deliveries->lines().isEmpty()) << qPrintable(shownNames());
    WAIT_FOR(!modalShown());
    const qsizetype lines = deliveries->lines().size();

    const QString name = u"Ama Ndolo 🎁"_s;
    const QString phone = u"+237 699 00 11 22"_s;
    const QString address = u"Carrefour Ndokoti, face à l'école"_s;
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Receiver name"_s), name)) << qPrintable(shownNames());
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Receiver phone"_s), phone)) << qPrintable(shownNames());
    ASSERT_TRUE(pressWhere(startingWith(u"Address"_s), find(u"deliveryAddressCard"_s)))
        << qPrintable(shownNames());
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Address Description"_s), address)) << qPrintable(shownNames());
    ASSERT_TRUE(closeSheet());
    ASSERT_NO_FATAL_FAILURE(typeAmount(u"2500"_s));
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Proceed"_s)) << qPrintable(shownNames());
    WAIT_EQ(lastMessage(), u"Delivery placed"_s);

    using Reading = QHash<QString, QString>;
    const auto amountOf = [](double v) { return QString::number(v, 'f', 0); };
    const Reading want { { u"receiver"_s, name }, { u"phone"_s, phone }, { u"address"_s, address },
        { u"lines"_s, QString::number(lines) }, { u"amount"_s, u"2500"_s } };
    QStringList wrong;
    const auto expectWhole = [&](const QString &where, const Reading &read, const Reading &wanted) {
        for (auto w = wanted.cbegin(); w != wanted.cend(); ++w)
            if (read.value(w.key()) != w.value())
                wrong << u"%1 %2: \"%3\", not \"%4\""_s.arg(where, w.key(), read.value(w.key()), w.value());
    };
    // The service's delivery and the receiver it keeps for the shop.
    const auto serviceReads = [&]() -> Reading {
        const std::optional<QJsonObject> held = sandbox->record(u"deliveries"_s, u"reference"_s, reference);
        if (!held)
            return {};
        const QJsonObject receiver
            = sandbox->record(u"receivers"_s, u"id"_s, (*held)[u"receiver_id"_s].toInteger())
                  .value_or(QJsonObject {});
        return { { u"receiver"_s, receiver[u"name"_s].toString() },
            { u"phone"_s, receiver[u"phone"_s].toString() },
            { u"shop"_s, QString::number(receiver[u"shop_id"_s].toInteger()) },
            { u"address"_s, (*held)[u"address"_s].toString() },
            { u"lines"_s, QString::number((*held)[u"products"_s].toArray().size()) },
            { u"amount"_s, amountOf(SandboxService::decimal((*held)[u"total_amount"_s])) } };
    };
    const auto storeReads = [&]() -> Reading {
        const std::optional<objectbox::Delivery> e = startUp->objectBox()->getDelivery(reference);
        if (!e)
            return {};
        const Delivery d = Delivery::fromObjectBox(*startUp->objectBox()->store, *e);
        return { { u"receiver"_s, d.receiver ? d.receiver->name : QString() },
            { u"phone"_s, d.receiver ? d.receiver->phone : QString() }, { u"address"_s, d.address },
            { u"lines"_s, QString::number(d.products.value_or(QList<DeliveryProduct>()).size()) },
            { u"amount"_s, amountOf(d.totalAmount) } };
    };
    // Its own page: gone back to, or from its tile of the list, "View"
    // (its card names the place located, the form the address typed).
    const auto pageReads = [&]() -> Reading {
        goBack();
        QQuickItem *card = nullptr;
        const auto onPage = [&] { return (card = find(u"deliveryPageCard"_s)) != nullptr; };
        if (!waits::until(onPage, 3000)
            && (!pressHolding(u"#"_s + reference) || !press(u"View"_s) || !waits::until(onPage, 10000)))
            return { { u"page"_s, shownNames() } };
        std::ignore = shows(name, card);
        const auto shown = [&](const QString &text) {
            const QString drawn = drawnText(card, [&](const QString &t) { return t.contains(text); });
            return drawn.isNull() ? drawn : text;
        };
        return { { u"receiver"_s, shown(name) }, { u"phone"_s, shown(phone) } };
    };
    // Each read once it holds what was given, else as it stands.
    const auto reads
        = [&](const QString &where, const std::function<Reading()> &read, const Reading &wanted) {
              Reading got;
              std::ignore = waits::until(
                  [&] {
                      got = read();
                      return std::all_of(wanted.keyBegin(), wanted.keyEnd(),
                          [&](const QString &k) { return got.value(k) == wanted.value(k); });
                  },
                  10000);
              expectWhole(where, got, wanted);
          };
    Reading held = want;
    held.insert(u"shop"_s, u"1"_s);
    reads(u"service"_s, serviceReads, held);
    reads(u"store"_s, storeReads, want);
    const Reading shown { { u"receiver"_s, name }, { u"phone"_s, phone } };
    expectWhole(u"page"_s, pageReads(), shown);
    const qsizetype receivers = sandbox->records(u"receivers"_s).size();

    // The amount changed from its page's "Edit", saved again.
    ASSERT_TRUE(press(u"Edit"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"deliveryFormPage"_s) != nullptr);
    // The form shows what the delivery holds: its receiver, the address
    // typed and the amount.
    Reading form;
    if (shows(name))
        form.insert(u"receiver"_s, name);
    ASSERT_TRUE(pressWhere(startingWith(u"Address"_s), find(u"deliveryAddressCard"_s)))
        << qPrintable(shownNames());
    if (QQuickItem *typed = fieldBroughtUp(u"Address Description"_s))
        form.insert(u"address"_s, typed->property("text").toString());
    ASSERT_TRUE(closeSheet());
    if (!fieldShown(u"Amount"_s, nullptr, true))
        ASSERT_TRUE(press(u"Delivery Details"_s)) << qPrintable(shownNames());
    if (QQuickItem *amount = fieldBroughtUp(u"Amount"_s))
        form.insert(u"amount"_s, amountOf(amount->property("text").toString().toDouble()));
    expectWhole(
        u"form"_s, form, { { u"receiver"_s, name }, { u"address"_s, address }, { u"amount"_s, u"2500"_s } });
    ASSERT_NO_FATAL_FAILURE(typeAmount(u"3000"_s));
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Proceed"_s)) << qPrintable(shownNames());
    WAIT_FOR(lastMessage() == u"Delivery placed"_s || lastMessage() == u"Delivery saved"_s)
        << qPrintable(lastMessage());
    Reading edited = held;
    edited.insert(u"amount"_s, u"3000"_s);
    reads(u"service after the edit"_s, serviceReads, edited);
    edited.remove(u"shop"_s);
    reads(u"store after the edit"_s, storeReads, edited);
    EXPECT_EQ(sandbox->records(u"receivers"_s).size(), receivers) << "the receiver was made again";
    qsizetype copies = 0;
    for (const QJsonValue &d : sandbox->records(u"deliveries"_s))
        copies += d[u"reference"_s].toString() == reference;
    EXPECT_EQ(copies, 1);
    expectWhole(u"page after the edit"_s, pageReads(), shown);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

} // namespace
