// The buyer's day over the demo seed, as a person does it: the buyer signs
// in on the sign-in screen, opens a product from the market's landing and
// buys it from the shop the sheet offers, adds a box, checks out with an
// address picked on the map (its city and fee follow the place) and pays by
// mobile money at the sandbox; the shop's owner then finds the order. Every
// control is found by what it shows and pressed with the mouse.

#include "roads/RoadFixture.h"

#include "core/format/Format.h"
#include "features/cart/controllers/GroupController.h"
#include "features/location/pages/MapView.h"
#include "models/sales/Group.h"

#include <QCoro/QCoroTimer>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BuyerDayRoad : public RoadTest, public ::testing::WithParamInterface<int>
{
protected:
    // The program at the case's width; payment polls every 200 ms, not 5 s.
    void startAt(const QString &folder = {})
    {
        startProgram(
            [](StartUp::Options &o) {
                o.paymentWait = [](std::chrono::milliseconds) -> QCoro::Task<> {
                    QTimer timer;
                    timer.setSingleShot(true);
                    timer.start(200);
                    co_await timer;
                };
            },
            folder);
        window->setWidth(GetParam());
        window->setHeight(GetParam() > 800 ? 900 : 844);
        settle();
        watchErrorBars();
    }

    // What the row that shows `text` (on screen) shows in all: the labels
    // of the shown items level with it (the cells of a table's row, or the
    // one label of a list's tile). Empty while no such row is on screen.
    QStringList rowShowing(const QString &text) const
    {
        const auto any = [](const QString &read) { return !read.isEmpty(); };
        QList<std::pair<QString, QQuickItem *>> shown = controlsSaying(any);
        for (QQuickItem *item : textsShown(window->contentItem(), any))
            shown.append({ item->property("text").toString(), item });
        const auto band = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        for (const auto &[said, item] : shown) {
            if (!said.contains(text))
                continue;
            const QRectF at = band(item);
            QStringList out;
            for (const auto &[otherSaid, other] : shown) {
                const qreal middle = band(other).center().y();
                if (middle >= at.top() && middle <= at.bottom())
                    out.append(otherSaid);
            }
            out.removeDuplicates();
            return out;
        }
        return {};
    }

    // What the road met that it did not expect: error bars and refusals.
    void expectNothingRefused()
    {
        EXPECT_TRUE(errorBars.isEmpty()) << errorBars.join(u"; "_s).toStdString();
        EXPECT_TRUE(sandbox->refusals().isEmpty()) << sandbox->refusals().join(u"\n"_s).toStdString();
    }

    // The sign-in screen a program signed out opens on: the name, the
    // password, "LOGIN"; then the home page, the contacts prompt declined.
    void signInAsTheBuyer()
    {
        sandbox->forgetRefusals();
        ASSERT_NO_FATAL_FAILURE(startAt());
        ASSERT_NO_FATAL_FAILURE(signIn(u"buyer"_s, u"demo-buyer"_s));
        WAIT_FOR(startUp->router()->location() == u"/"_s);
        ASSERT_NO_FATAL_FAILURE(denyIfAsked(3000));
    }
};

TEST_P(BuyerDayRoad, buysAProductAndABoxChecksOutOnTheMapAndTheOwnerFindsTheOrder)
{
    ASSERT_NO_FATAL_FAILURE(signInAsTheBuyer());
    GroupController *groups = GroupController::instance();

    // A product of the market's landing: its sheet, "Buy", and "Buy now"
    // from the shop the sheet offers.
    const std::optional<QJsonObject> product = sandbox->record(u"products"_s, u"title"_s, u"Yoghurt 500 g"_s);
    ASSERT_TRUE(product.has_value());
    ASSERT_TRUE(press(u"Yoghurt 500 g"_s)) << qPrintable(shownNames());
    WAIT_EQ(textOf(u"sheetTitle"_s), u"Yoghurt 500 g"_s);
    ASSERT_TRUE(press(u"Buy"_s));
    ASSERT_TRUE(press(u"Buy now"_s));
    WAIT_EQ(groups->cartsQuantity(), 1);
    // The shopping list it opens, put away by a tap above it (it has no
    // button for that), and the product's sheet under it by its back arrow.
    WAIT_FOR(seen(u"Place Order"_s));
    ASSERT_NO_FATAL_FAILURE(tapAbove());
    WAIT_FOR(find(u"sheetNegotiate"_s) == nullptr);
    ASSERT_TRUE(press(u"Back"_s));
    WAIT_FOR(find(u"sheetBack"_s) == nullptr);

    // A box of the same shop from the landing: "Buy", "Buy now", and the
    // shopping list leads to the cart.
    const std::optional<QJsonObject> box = sandbox->record(u"collections"_s, u"title"_s, u"Party pack"_s);
    ASSERT_TRUE(box.has_value());
    ASSERT_TRUE(press(u"Party pack"_s)) << "no box on the market's landing";
    WAIT_EQ(textOf(u"pageHeadText"_s), u"Party pack"_s);
    ASSERT_TRUE(press(u"Buy"_s));
    ASSERT_TRUE(press(u"Buy now"_s));
    std::ignore = waits::until([&] { return groups->cartsQuantity() == 2; }, waits::patienceMs);
    ASSERT_EQ(groups->cartsQuantity(), 2) << "the buyer was told: " << errorBars.join(u"; "_s).toStdString();
    ASSERT_EQ(groups->cartGroup().carts.size(), 1) << "both from the demo's shop";
    ASSERT_TRUE(press(u"Shopping List"_s));
    WAIT_FOR(startUp->router()->location() == u"/cart"_s);
    // The box's products, left over the cart, put away by their "Close".
    ASSERT_TRUE(press(u"Close"_s));
    WAIT_FOR(find(u"collectionProductsClose"_s) == nullptr);
    // The cart shows its way back.
    EXPECT_TRUE(seen(u"Back"_s));

    // The cart's "Place Order": the checkout of one order.
    ASSERT_TRUE(press(u"Place Order"_s));
    WAIT_EQ(groups->checkoutGroup().orders.size(), qsizetype(1));
    const qint64 groupId = groups->checkoutGroup().id.value_or(0);
    ASSERT_GT(groupId, 0);

    // Home delivery: a city first (the other one), then the address picked
    // on the map, whose place names the shop's city: the city follows it.
    ASSERT_TRUE(press(u"City/town"_s));
    ASSERT_TRUE(press(u"Yaounde"_s));
    WAIT_EQ(groups->checkoutGroup().cityId, 2);
    ASSERT_TRUE(press(u"Delivery type"_s));
    ASSERT_TRUE(press(u"Home delivery"_s));
    ASSERT_TRUE(press(u"Address"_s));
    ASSERT_TRUE(press(u"Pick on map"_s));
    WAIT_FOR(find(u"sheetBack"_s) == nullptr);
    WAIT_FOR(qobject_cast<MapView *>(find(u"mapView"_s)) != nullptr
        && qobject_cast<MapView *>(find(u"mapView"_s))->isReady());
    {
        QQuickItem *map = find(u"mapView"_s);
        const QPoint middle = map->mapToScene(QPointF(map->width() / 2, map->height() / 2)).toPoint();
        QTest::mouseClick(window, Qt::LeftButton, {}, middle, 20);
    }
    // The place found there, by the line it shows.
    WAIT_FOR(find(u"pickedPlace_0"_s) != nullptr);
    QString placeLine;
    for (QQuickItem *item : find(u"pickedPlace_0"_s)->findChildren<QQuickItem *>())
        if (item->inherits("QQuickText") && item->isVisible()
            && !item->property("text").toString().trimmed().isEmpty())
            placeLine = item->property("text").toString();
    ASSERT_FALSE(placeLine.isEmpty());
    ASSERT_TRUE(press(placeLine));
    WAIT_FOR(find(u"searchMapPage"_s) == nullptr);
    const std::optional<QJsonObject> shopCity = sandbox->record(u"cities"_s, u"id"_s, 1);
    ASSERT_TRUE(shopCity.has_value());
    WAIT_EQ(groups->checkoutGroup().cityId, 1);
    EXPECT_FALSE(groups->checkoutGroup().address.isEmpty());
    WAIT_FOR(seen((*shopCity)[u"name"_s].toString()));
    // The normal speed, its fee the shop's own city's.
    ASSERT_TRUE(press(u"Delivery speed"_s));
    ASSERT_TRUE(pressWhere(startingWith(u"Normal Delivery(3-5 days)"_s)));
    WAIT_FOR(!groups->checking() && groups->checkoutGroup().transport > 0);
    EXPECT_DOUBLE_EQ(groups->checkoutGroup().transport, 1000)
        << "the fee of a delivery within the shop's city";

    // Mobile money before delivery, from the buyer's own number; its card's
    // mark tells the buyer's credit.
    ASSERT_TRUE(press(u"Payment type"_s));
    ASSERT_TRUE(press(u"Payment Before Delivery"_s));
    ASSERT_TRUE(press(u"Pay with MTN Mobile Money"_s));
    WAIT_EQ(groups->checkoutGroup().paymentMethod, u"MTNMOMO"_s);
    ASSERT_TRUE(press(u"About MTNMOMO"_s));
    WAIT_FOR(seen(u"Credit: "_s + formatPrice(u"XAF"_s, 0)));
    ASSERT_TRUE(press(u"Back"_s));
    WAIT_FOR(find(u"methodInfoSheet"_s) == nullptr);
    WAIT_FOR(!groups->checking());
    const QString shownProducts = textOf(u"barProducts"_s);
    const QString shownFee = textOf(u"barDelivery"_s);
    const QString shownTotal = textOf(u"barTotal"_s);

    // "Validate Order", "Continue": placed, pending until the mobile money
    // is paid at the sandbox.
    ASSERT_TRUE(press(u"Validate Order"_s));
    ASSERT_TRUE(press(u"Continue"_s));
    std::optional<QJsonObject> group;
    WAIT_FOR((group = sandbox->record(u"groups"_s, u"id"_s, groupId)) && group->contains(u"order_ids"_s));
    const qint64 paymentId = (*group)[u"payment_id"_s].toInteger();
    ASSERT_GT(paymentId, 0);
    ASSERT_TRUE(sandbox->settlePayment(paymentId, 2));
    WAIT_FOR(startUp->router()->location() == u"/groups"_s);
    WAIT_FOR(!groups->groups().isEmpty() && groups->groups().first().id.value_or(0) == groupId
        && groups->groups().first().status == 2);
    WAIT_FOR(seen(u"Paid"_s));

    // The money three ways. The sandbox: one order of the cart's two lines
    // (the product and the box) at their prices, the fee of the shop's city,
    // the payment of the whole.
    group = sandbox->record(u"groups"_s, u"id"_s, groupId);
    ASSERT_TRUE(group.has_value());
    EXPECT_EQ((*group)[u"status"_s].toInteger(), 2);
    const QJsonArray orderIds = (*group)[u"order_ids"_s].toArray();
    ASSERT_EQ(orderIds.size(), 1);
    const std::optional<QJsonObject> order = sandbox->record(u"orders"_s, u"id"_s, orderIds.first());
    ASSERT_TRUE(order.has_value());
    // The shop's owner finds it among the shop's orders, paid (status 2).
    EXPECT_EQ((*order)[u"shop_id"_s].toInteger(), 1);
    EXPECT_EQ((*order)[u"status"_s].toInteger(), 2);
    const QJsonArray lines = (*order)[u"products"_s].toArray();
    ASSERT_EQ(lines.size(), 2);
    const double productPrice = SandboxService::decimal((*product)[u"price"_s])
        - SandboxService::decimal((*product)[u"reduction"_s]);
    const double boxPrice = SandboxService::decimal((*box)[u"price"_s]);
    QHash<QString, double> linePrices;
    for (const QJsonValue &line : lines)
        linePrices.insert(line[u"type"_s].toString() + u':' + QString::number(line[u"type_id"_s].toInteger()),
            SandboxService::decimal(line[u"total_price"_s]));
    EXPECT_DOUBLE_EQ(linePrices.value(u"product:%1"_s.arg((*product)[u"id"_s].toInteger())), productPrice);
    EXPECT_DOUBLE_EQ(linePrices.value(u"collection:%1"_s.arg((*box)[u"id"_s].toInteger())), boxPrice);
    const double products = SandboxService::decimal((*order)[u"total"_s]);
    const double fee = SandboxService::decimal((*order)[u"transport"_s]);
    EXPECT_DOUBLE_EQ(products, productPrice + boxPrice);
    EXPECT_DOUBLE_EQ(fee, 1000);
    EXPECT_EQ((*group)[u"city_id"_s].toInteger(), 1);
    const std::optional<QJsonObject> payment = sandbox->record(u"payments"_s, u"id"_s, paymentId);
    ASSERT_TRUE(payment.has_value());
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*payment)[u"amount"_s]), products + fee);
    EXPECT_EQ((*payment)[u"operator"_s].toString(), u"MTNMOMO"_s);
    // The page showed the same figures.
    EXPECT_EQ(shownProducts, formatPrice(u"XAF"_s, products));
    EXPECT_EQ(shownFee, formatPrice(u"XAF"_s, fee));
    EXPECT_EQ(shownTotal, formatPrice(u"XAF"_s, products + fee));
    // The machine keeps the buyer's history: the group, paid, of that sum.
    const QList<Group> history = groups->groups();
    ASSERT_FALSE(history.isEmpty());
    EXPECT_EQ(history.first().id.value_or(0), groupId);
    EXPECT_EQ(history.first().status, 2);
    EXPECT_DOUBLE_EQ(history.first().groupTotal, products + fee);
    expectNothingRefused();

    // The shop's owner, at a machine of his own: signs in, opens "Orders"
    // from the shop's menu (on a phone, the profile tab's), and finds the
    // order in the list by what its row shows.
    const QString reference = (*order)[u"reference"_s].toString();
    ASSERT_FALSE(reference.isEmpty());
    startUp.reset();
    ASSERT_NO_FATAL_FAILURE(startAt(u"owner"_s));
    ASSERT_NO_FATAL_FAILURE(signIn(u"owner"_s, u"demo-owner"_s));
    WAIT_EQ(startUp->registry().find<ShopController>()->currentAdministrator().userId, 1);
    WAIT_EQ(startUp->router()->location(), GetParam() < 720 ? u"/"_s : u"/businesses/1"_s);
    ASSERT_NO_FATAL_FAILURE(denyIfAsked(3000));
    if (GetParam() < 720) {
        ASSERT_TRUE(press(u"Profile"_s));
        // The home screen's pages slide to the tab.
        WAIT_FOR([this] {
            const QQuickItem *pages = find(u"homePages"_s);
            const QQuickItem *view = pages ? pages->property("contentItem").value<QQuickItem *>() : nullptr;
            return view && pages->property("currentIndex").toInt() == 3
                && qFuzzyCompare(1 + view->property("contentX").toReal(), 1 + 3 * pages->width());
        }());
    }
    ASSERT_TRUE(press(u"Menu"_s));
    // Once the menu is in: the dashboard under it names its orders too.
    WAIT_FOR(find(u"shopMenu"_s) != nullptr && popupEntered(find(u"shopMenu"_s)));
    ASSERT_TRUE(press(u"Orders"_s));
    WAIT_EQ(startUp->router()->pageName(), u"Orders"_s);
    const QString buyer = sandbox->record(u"users"_s, u"username"_s, u"buyer"_s)->value(u"name"_s).toString();
    ASSERT_FALSE(buyer.isEmpty());
    // The total as a line of its own, with the currency (a tile) or without
    // (a table's cell).
    const QString total = digits(formatPrice(u"XAF"_s, products + fee));
    QStringList row;
    const auto found = [&] {
        row = rowShowing(u'#' + reference);
        const QStringList lines = row.join(u'\n').split(u'\n');
        return lines.join(u'\n').contains(buyer)
            && std::any_of(
                lines.cbegin(), lines.cend(), [&](const QString &l) { return digits(l) == total; });
    };
    std::ignore = waits::until(found, waits::patienceMs);
    EXPECT_TRUE(found()) << "the row of #" << qPrintable(reference)
                         << " shows: " << qPrintable(row.join(u" | "_s));
    expectNothingRefused();
}

INSTANTIATE_TEST_SUITE_P(Widths, BuyerDayRoad, ::testing::Values(1440, 390),
    [](const ::testing::TestParamInfo<int> &info) { return "at" + std::to_string(info.param); });

// The buyer's payments on a machine she signs in on for the first time:
// "Payments" of her profile shows the payments kept here (none yet), and a
// pull down lists what she paid, as the service holds it.
class BuyerPaymentsRoad : public BuyerDayRoad
{
};

TEST_P(BuyerPaymentsRoad, aPullOnThePaymentsPageListsWhatTheBuyerPaid)
{
    ASSERT_NO_FATAL_FAILURE(signInAsTheBuyer());
    const qint64 buyer = sandbox->record(u"users"_s, u"username"_s, u"buyer"_s)->value(u"id"_s).toInteger();
    QStringList paid;
    for (const QJsonValue &p : sandbox->records(u"payments"_s))
        if (p[u"user_id"_s].toInteger() == buyer)
            paid.append(
                formatPrice(p[u"currency_code"_s].toString(), SandboxService::decimal(p[u"amount"_s])));
    ASSERT_FALSE(paid.isEmpty());

    ASSERT_TRUE(press(u"Profile"_s));
    ASSERT_TRUE(press(u"Payments"_s));
    WAIT_EQ(startUp->router()->location(), u"/payments"_s);
    QQuickItem *list = find(u"paymentsList"_s);
    ASSERT_TRUE(list);
    // The page has slid in: on a phone its list spans the window.
    WAIT_FOR(qFuzzyIsNull(list->mapToScene(QPointF(0, 0)).x()));
    EXPECT_EQ(find(u"paymentRow"_s), nullptr);
    // A finger's pull from the list's top, well past where it asks again.
    static QPointingDevice *finger = QTest::createTouchDevice();
    const QPoint from = list->mapToScene(QPointF(list->width() / 2, 40)).toPoint();
    QTest::touchEvent(window, finger).press(0, from);
    for (int dy = 10; dy <= 400; dy += 10)
        QTest::touchEvent(window, finger).move(0, from + QPoint(0, dy));
    QTest::touchEvent(window, finger).release(0, from + QPoint(0, 400));
    for (const QString &amount : std::as_const(paid))
        WAIT_FOR(seen(amount));
    // A row's status stands at the row's right end, as on the orders list.
    QQuickItem *row = find(u"paymentRow"_s);
    QQuickItem *status = row ? shownItemUnder(row, u"paymentStatus"_s) : nullptr;
    ASSERT_TRUE(row && status);
    const qreal rowEnd
        = row->mapToScene(QPointF(row->width() - row->property("rightPadding").toReal(), 0)).x();
    EXPECT_NEAR(status->mapToScene(QPointF(status->width(), 0)).x(), rowEnd, 1.0);
    expectNothingRefused();
}

INSTANTIATE_TEST_SUITE_P(Phone, BuyerPaymentsRoad, ::testing::Values(390),
    [](const ::testing::TestParamInfo<int> &info) { return "at" + std::to_string(info.param); });

} // namespace
