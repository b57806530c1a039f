// Roads a person takes on a phone and at the shop's desk, signed in on the
// sign-in screen, each control found by what it shows and pressed: a buyer
// follows a shop from the shops at the end of the market's welcome page,
// and the owner ships an order's goods to a receiver. Each is read three
// ways: on the page, in what the service holds, and in what the program
// holds.

#include "roads/RoadFixture.h"

#include "controllers/AuthController.h"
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

} // namespace
