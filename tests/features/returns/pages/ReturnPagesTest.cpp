// A return's page, form and card as the running program shows them: the
// receipts, the total panel, the pull that fetches it again, and the card's
// own links and people.

#include "app/StartUp.h"
#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "core/format/Format.h"
#include "features/returns/controllers/ReturnController.h"
#include "models/catalogue/Photo.h"
#include "models/people/User.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ProgramWindow.h"
#include "support/ShopOwner.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Router.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Photo photoAt(const QString &url, qint64 id)
{
    Photo photo;
    photo.id = id;
    photo.url = url;
    return photo;
}

class ReturnPagesTest : public ProgramWindowTest
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        ASSERT_NO_FATAL_FAILURE(startProgram(390, 844));
        ASSERT_NE(AuthController::instance(), nullptr);
        shop.id = 3;
        shop.currencyCode = u"XAF"_s;
        signInAsShopOwner(shop, true);
    }
    Return held(qint64 id, qint64 status) const
    {
        Return r;
        r.id = id;
        r.status = status;
        r.shopId = 3;
        r.shop = shop;
        r.orderId = 31;
        Order order;
        order.id = 31;
        order.reference = u"O31"_s;
        order.shopId = 3;
        r.order = order;
        r.totalAmount = 400;
        return r;
    }
    QString textOf(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : u"<none>"_s;
    }

    Shop shop;
};

// The page's bottom panel by status: the total in the return shop's
// currency, "Cancel" below validation, the step at creation only, and no
// panel at all once validated.
TEST_F(ReturnPagesTest, theReturnPagesTotalPanelFollowsTheStatus)
{
    struct Case
    {
        qint64 status;
        bool panel;
        bool cancel;
        bool step;
    };
    const QList<Case> cases { { -2, true, true, false }, { -1, true, true, false }, { 0, true, true, true },
        { 1, false, false, false }, { 2, true, false, false }, { 3, true, false, false } };
    QString failures;
    for (const Case &c : cases) {
        const qint64 id = 70 + c.status;
        DataController::instance()->add(held(id, c.status));
        startUp->router()->offAll(u"/businesses/3/returns/"_s + QString::number(id));
        WAIT_EQ(ReturnController::instance()->orderReturn().id.value_or(0), id);
        WAIT_FOR(find(u"returnPageCard"_s));
        ASSERT_TRUE(nextFrame(window));
        const auto note = [&](bool ok, const char *what) {
            if (!ok)
                failures += u"status %1: %2; "_s.arg(c.status).arg(QString::fromLatin1(what));
        };
        note((find(u"returnPageTotalPanel"_s) != nullptr) == c.panel, "panel");
        if (c.panel)
            note(textOf(u"returnPageTotal"_s) == formatPrice(u"XAF"_s, 400), "total");
        note((find(u"returnPageCancel"_s) != nullptr) == c.cancel, "cancel");
        note((find(u"returnPageStep"_s) != nullptr) == c.step, "step");
        if (c.step)
            note(textOf(u"returnPageStep"_s) == u"Validate"_s, "step text");
        // The page's own card leaves its buttons to the page.
        note(shownItemUnder(find(u"returnPageCard"_s), u"returnCardButtons"_s) == nullptr, "card buttons");
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
}

// "Return Receipts" starts open for a return without photos and closed for
// one with them; its manager changes nothing on the server.
TEST_F(ReturnPagesTest, theReturnPagesReceiptsStartOpenOnlyWithoutPhotos)
{
    Return bare = held(80, 0);
    Return withPhotos = held(81, 0);
    withPhotos.photos = QList<Photo> { photoAt(u"https://img.example/a.jpg"_s, 1) };
    DataController::instance()->add(bare);
    DataController::instance()->add(withPhotos);
    startUp->router()->offAll(u"/businesses/3/returns/80"_s);
    WAIT_FOR(find(u"returnPagePhotosSection"_s));
    WAIT_FOR(find(u"returnPagePhotos"_s));
    EXPECT_FALSE(find(u"returnPagePhotos"_s)->property("canEdit").toBool());
    startUp->router()->offAll(u"/businesses/3/returns/81"_s);
    WAIT_EQ(ReturnController::instance()->orderReturn().id.value_or(0), 81);
    WAIT_FOR(find(u"returnPagePhotosSection"_s));
    ASSERT_TRUE(nextFrame(window));
    EXPECT_EQ(find(u"returnPagePhotos"_s), nullptr);
}

// A pull on the page fetches the return again and shows what came; the
// hub's list takes it in. A return the server lacks is not asked for.
TEST_F(ReturnPagesTest, aPullOnTheReturnPageFetchesItAgain)
{
    DataController::instance()->add(held(90, 0));
    server.on("GET", u"/api/returns/90"_s,
        FakeReply::json(
            "{\"id\":90,\"status\":0,\"shop_id\":3,\"total_amount\":650,"
            "\"shop\":{\"id\":3,\"currency_code\":\"XAF\"},\"order\":{\"id\":31,\"reference\":\"O31\"}}"));
    startUp->router()->offAll(u"/businesses/3/returns/90"_s);
    WAIT_FOR(find(u"returnPageTotal"_s));
    EXPECT_EQ(textOf(u"returnPageTotal"_s), formatPrice(u"XAF"_s, 400));
    EXPECT_TRUE(server.requestsTo("GET", u"/api/returns/90"_s).isEmpty());
    QQuickItem *page = find(u"returnPage"_s);
    ASSERT_NE(page, nullptr);
    QMetaObject::invokeMethod(page, "pulled");
    WAIT_FOR(!server.requestsTo("GET", u"/api/returns/90"_s).isEmpty());
    WAIT_EQ(textOf(u"returnPageTotal"_s), formatPrice(u"XAF"_s, 650));
    WAIT_FOR(!ReturnController::instance()->reloading());
    bool inHub = false;
    for (const Return &r : DataController::instance()->returnList().records())
        inHub = inHub || (r.id == 90 && r.totalAmount == 650);
    EXPECT_TRUE(inHub);

    // A return never sent: the pull asks nothing.
    const int before = int(server.requests().size());
    Return unsent = held(0, 0);
    unsent.id.reset();
    ReturnController::instance()->setCurrentReturn(unsent);
    ReturnController::instance()->reload(u"90"_s);
    ASSERT_TRUE(nextFrame(window));
    EXPECT_EQ(int(server.requests().size()), before);
}

// The form's order card and total; its receipts: editable up to processing, read-only after; the
// controller takes new photos only while editable, but a new order of the
// same photos always. "Date created" stores the day chosen.
TEST_F(ReturnPagesTest, theReturnFormsReceiptsAndDateFollowTheStatus)
{
    ReturnController *returns = ReturnController::instance();
    const Photo a = photoAt(u"https://img.example/a.jpg"_s, 1);
    const Photo b = photoAt(u"https://img.example/b.jpg"_s, 2);
    for (const qint64 status : { qint64(0), qint64(2), qint64(3) }) {
        Return r = held(100 + status, status);
        r.photos = QList<Photo> { a, b };
        DataController::instance()->add(r);
        startUp->router()->offAll(u"/businesses/3/edit_return/"_s + QString::number(100 + status));
        WAIT_EQ(returns->orderReturn().id.value_or(0), 100 + status);
        WAIT_FOR(find(u"returnFormPhotosSection"_s));
        // With photos it starts folded; a tap on its head opens it.
        ASSERT_TRUE(nextFrame(window));
        EXPECT_EQ(find(u"returnFormPhotos"_s), nullptr);
        QQuickItem *head = shownItemUnder(find(u"returnFormPhotosSection"_s), u"cardTop"_s);
        ASSERT_NE(head, nullptr);
        QTest::mouseClick(window, Qt::LeftButton, {},
            head->mapToScene(QPointF(head->width() / 2, head->height() / 2)).toPoint());
        WAIT_FOR(find(u"returnFormPhotos"_s));
        EXPECT_EQ(find(u"returnFormPhotos"_s)->property("canEdit").toBool(), status <= 2) << status;
        EXPECT_TRUE(find(u"returnFormCreated"_s)) << status;
        // The order's card, and the total in the return shop's currency.
        ASSERT_TRUE(find(u"returnFormOrderCard"_s)) << status;
        EXPECT_TRUE(shownItemUnder(find(u"returnFormOrderCard"_s), u"orderShopWidget"_s)) << status;
        EXPECT_EQ(textOf(u"returnFormTotal"_s), formatPrice(u"XAF"_s, 400)) << status;

        const QVariantList reordered { QVariant::fromValue(b), QVariant::fromValue(a) };
        QMetaObject::invokeMethod(
            find(u"returnFormPhotos"_s), "changed", Q_ARG(QVariant, QVariant(reordered)));
        ASSERT_EQ(returns->orderReturn().photos->size(), 2);
        EXPECT_EQ(returns->orderReturn().photos->at(0).id, 2) << status;
        const QVariantList added { QVariant::fromValue(b), QVariant::fromValue(a),
            QVariant::fromValue(photoAt(u"https://img.example/c.jpg"_s, 3)) };
        returns->setPhotos(added);
        EXPECT_EQ(returns->orderReturn().photos->size(), status <= 2 ? 3 : 2) << status;
    }
    const QDateTime day(QDate(2026, 3, 5), QTime(0, 0));
    QMetaObject::invokeMethod(find(u"returnFormCreated"_s), "changed", Q_ARG(QDateTime, day));
    EXPECT_EQ(returns->orderReturn().createdDate().dateTime.date(), QDate(2026, 3, 5));
    const QDate first = find(u"returnFormCreated"_s)->property("firstDate").toDateTime().date();
    EXPECT_EQ(first, QDate(QDate::currentDate().addDays(-18250).year(), 1, 1));
    EXPECT_LE(find(u"returnFormCreated"_s)->property("lastDate").toDateTime(), QDateTime::currentDateTime());
}

// The list's card, unfolded: its photos, description, reason, people and
// links; "View Order" opens the order, "Edit" the form on the return.
TEST_F(ReturnPagesTest, theReturnCardShowsItsPhotosPeopleAndLinks)
{
    server.on("GET", u"/api/returns"_s,
        FakeReply::json(
            "{\"data\":[{\"id\":55,\"status\":0,\"shop_id\":3,\"order_id\":31,\"reason_id\":9,"
            "\"description\":\"Torn box\",\"total_amount\":400,"
            "\"order\":{\"id\":31,\"reference\":\"O31\",\"shop_id\":3},"
            "\"creator\":{\"id\":70,\"firstname\":\"Ama\",\"name\":\"Ama Owusu\"},\"validator\":{\"id\":71},"
            "\"photos\":[{\"id\":1,\"url\":\"https://img.example/a.jpg\"}]}],"
            "\"meta\":{\"to\":1,\"page\":1,\"per_page\":20,\"current_page\":1,\"total\":1}}"));
    // Tall enough for the unfolded card's last row.
    window->resize(390, 1600);
    server.on("GET", u"/api/orders/31"_s, FakeReply::json("{\"id\":31,\"reference\":\"O31\",\"shop_id\":3}"));
    startUp->router()->offAll(u"/businesses/3/returns?&shop_id=3"_s);
    WAIT_FOR(find(u"workflowTileTop"_s));
    ASSERT_TRUE(click(u"workflowTileTop"_s));
    WAIT_FOR(find(u"returnPhotoStrip"_s));
    EXPECT_TRUE(find(u"returnPhoto_0"_s));
    EXPECT_EQ(textOf(u"returnDescription"_s), u"Torn box"_s);
    // An unknown reason shows its id.
    EXPECT_EQ(textOf(u"returnReason"_s), u"9"_s);
    ASSERT_TRUE(find(u"returnStaff_Cashier"_s));
    EXPECT_EQ(
        shownItemUnder(find(u"returnStaff_Cashier"_s), u"value"_s)->property("text").toString(), u"Ama"_s);
    ASSERT_TRUE(find(u"returnStaff_Validator"_s));
    EXPECT_EQ(
        shownItemUnder(find(u"returnStaff_Validator"_s), u"value"_s)->property("text").toString(), u"-"_s);
    EXPECT_FALSE(find(u"returnStaff_Processor"_s));
    // A person's row opens their card over the list.
    ASSERT_TRUE(QMetaObject::invokeMethod(find(u"returnStaff_Cashier"_s), "clicked"));
    WAIT_FOR(openPopup(u"userQuickView"_s));
    EXPECT_EQ(openPopup(u"userQuickView"_s)->property("title").toString(), u"Ama Owusu"_s);
    EXPECT_EQ(startUp->router()->location(), u"/businesses/3/returns?&shop_id=3"_s);
    QMetaObject::invokeMethod(openPopup(u"userQuickView"_s), "close");
    WAIT_FOR(!popupShown(u"userQuickView"_s));
    for (const char *shown :
        { "returnEdit", "returnCancel", "returnStep", "returnShare", "returnView", "returnViewOrder" })
        EXPECT_TRUE(find(QString::fromLatin1(shown))) << shown;

    ASSERT_TRUE(click(u"returnViewOrder"_s));
    WAIT_FOR(startUp->router()->location().startsWith(u"/businesses/3/orders/31"_s));

    startUp->router()->offAll(u"/businesses/3/returns?&shop_id=3"_s);
    WAIT_FOR(find(u"workflowTileTop"_s));
    ASSERT_TRUE(click(u"workflowTileTop"_s));
    WAIT_FOR(find(u"returnEdit"_s));
    ASSERT_TRUE(click(u"returnEdit"_s));
    WAIT_FOR(find(u"returnFormPage"_s));
    EXPECT_EQ(ReturnController::instance()->orderReturn().id.value_or(0), 55);
    EXPECT_TRUE(startUp->router()->location().startsWith(u"/businesses/3/edit_return/55?&shop_id=3"_s))
        << startUp->router()->location().toStdString();
}

} // namespace

// The returns' statistics tabs follow the filters chosen while the page is
// open: two creators chosen give their chart, one alone none.
TEST_F(ReturnPagesTest, theReturnsStatisticsTabsFollowTheChosenFilters)
{
    server.on("GET", u"/api/returns"_s, FakeReply::json("{\"data\":[],\"meta\":{\"to\":0}}"));
    startUp->router()->offAll(u"/businesses/3/returns?&shop_id=3"_s);
    WAIT_FOR(find(u"workflowStatisticsTabs"_s));
    QQuickItem *bar = find(u"workflowStatisticsTabs"_s);
    WAIT_EQ(bar->property("count").toInt(), 4);
    ReturnController *returns = ReturnController::instance();
    returns->toggleFilter(u"creators"_s, 7, 70, u"Ama"_s);
    returns->toggleFilter(u"creators"_s, 8, 80, u"Kofi"_s);
    WAIT_EQ(bar->property("count").toInt(), 5);
    QQuickItem *first = nullptr;
    QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem *, first), Q_ARG(int, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->property("text").toString(), u"Creators"_s);
    returns->toggleFilter(u"creators"_s, 8, 80, u"Kofi"_s);
    WAIT_EQ(bar->property("count").toInt(), 4);
}
