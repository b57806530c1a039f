// The buyer's checkout, walked through the running program over the
// sandbox service: the buyer signs in, opens products of two shops and buys
// them, checks out with home delivery to an address typed with accents (the
// fee from "/transport") and pays by mobile money; the payment is
// confirmed. Then the owner finds that order with the same total, fee and
// payment, validates it (the branch's stock goes down by the quantities),
// makes its delivery and marks it delivered.

#include "roads/RoadFixture.h"

#include "app/bindings/Registry.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "database/objectbox/ObjectBox.h"
#include "features/cart/controllers/GroupController.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/orders/controllers/OrderController.h"
#include "models/delivery/Delivery.h"
#include "models/sales/Group.h"
#include "models/sales/Order.h"

#include <QCoro/QCoroTimer>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BuyerCheckoutRoad : public RoadTest
{
protected:
    // Payment polls come every 200 ms here, not every 5 s.
    void startFastProgram()
    {
        startProgram([](StartUp::Options &o) {
            o.paymentWait = [](std::chrono::milliseconds) -> QCoro::Task<> {
                QTimer timer;
                timer.setSingleShot(true);
                timer.start(200);
                co_await timer;
            };
        });
    }
    // A product pressed where it shows (the market's landing, a shop's
    // page), its quick view's "View": its page; there "Buy", then "Buy now"
    // on its sheet, and the shopping list it turns into put away.
    void buy(const QString &title, qsizetype cartsAfter)
    {
        // Once the page has laid it out on screen: while the page still
        // fills in, the product may stand below the fold for a moment.
        WAIT_FOR(seen(title)) << qPrintable(shownNames());
        ASSERT_TRUE(press(title)) << qPrintable(shownNames());
        ASSERT_TRUE(press(u"View"_s)) << qPrintable(shownNames());
        WAIT_FOR(startUp->router()->location().startsWith(u"/products/"_s));
        ASSERT_NO_FATAL_FAILURE(denyIfAsked());
        ASSERT_TRUE(press(u"Buy"_s)) << qPrintable(shownNames());
        ASSERT_TRUE(press(u"Buy now"_s)) << qPrintable(shownNames());
        WAIT_EQ(GroupController::instance()->cartGroup().carts.size(), cartsAfter);
        // The sheet turns into the shopping list; the buyer puts it away
        // with a tap above it (it has no button for that).
        WAIT_FOR(seen(u"Place Order"_s));
        ASSERT_NO_FATAL_FAILURE(tapAbove());
        WAIT_FOR(!seen(u"Place Order"_s) && !seen(u"Buy now"_s)) << qPrintable(shownNames());
    }
    // Presses the checkout's line of that title, then the row of the sheet
    // it opens that starts so; the sheet closes by itself.
    void pick(const QString &line, const QString &row)
    {
        ASSERT_TRUE(press(line)) << qPrintable(line) << ": " << qPrintable(shownNames());
        ASSERT_TRUE(pressWhere(startingWith(row))) << qPrintable(row) << ": " << qPrintable(shownNames());
        WAIT_FOR(!modalShown()) << qPrintable(shownNames());
    }
};

TEST_F(BuyerCheckoutRoad, twoShopsHomeDeliveryMobileMoneyThenTheOwnerValidates)
{
    ASSERT_NO_FATAL_FAILURE(startFastProgram());
    ASSERT_NO_FATAL_FAILURE(signIn(u"buyer"_s, u"demo-buyer"_s));
    WAIT_FOR(startUp->router()->location() == u"/"_s);
    GroupController *groups = GroupController::instance();

    // Products of two shops: one from the demo shop's page ("Visit the
    // shop" on the market's landing), one of the other shop from the
    // landing itself.
    ASSERT_NO_FATAL_FAILURE(denyIfAsked(3000));
    ASSERT_TRUE(press(u"Visit the shop"_s)) << qPrintable(shownNames());
    WAIT_EQ(startUp->router()->location(), u"/shops/1"_s);
    ASSERT_NO_FATAL_FAILURE(buy(u"Butter 250 g"_s, 1));
    ASSERT_NO_FATAL_FAILURE(backToStart());
    ASSERT_NO_FATAL_FAILURE(buy(u"USB cable"_s, 2));
    // The cart, from the home screen's tab.
    ASSERT_NO_FATAL_FAILURE(backToStart());
    ASSERT_TRUE(press(u"Cart"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Place Order"_s)) << qPrintable(shownNames());
    WAIT_EQ(groups->checkoutGroup().orders.size(), qsizetype(2));
    WAIT_FOR(find(u"checkoutBody"_s) != nullptr);
    const qint64 groupId = groups->checkoutGroup().id.value_or(0);
    ASSERT_GT(groupId, 0);

    // Home delivery in a city, at an address, at the normal speed.
    ASSERT_NO_FATAL_FAILURE(pick(u"City/town"_s, u"Douala"_s));
    WAIT_FOR(groups->checkoutGroup().cityId > 0);
    ASSERT_NO_FATAL_FAILURE(pick(u"Delivery type"_s, u"Home delivery"_s));
    ASSERT_TRUE(press(u"Address"_s)) << qPrintable(shownNames());
    const QString address = u"Rue de l'Église 12, près du café ☕"_s;
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Description"_s), address)) << qPrintable(shownNames());
    ASSERT_TRUE(closeSheet());
    WAIT_EQ(groups->checkoutGroup().address, address);
    ASSERT_NO_FATAL_FAILURE(pick(u"Delivery speed"_s, u"Normal Delivery"_s));
    WAIT_FOR(!groups->checking() && groups->checkoutGroup().transport > 0);

    // Mobile money before delivery, from the buyer's own number.
    ASSERT_NO_FATAL_FAILURE(pick(u"Payment type"_s, u"Payment Before Delivery"_s));
    ASSERT_TRUE(pressWhere(startingWith(u"Pay with MTN"_s))) << qPrintable(shownNames());
    WAIT_EQ(groups->checkoutGroup().paymentMethod, u"MTNMOMO"_s);
    WAIT_FOR(!groups->checking());
    const QString shownProducts = textOf(u"barProducts"_s);
    const QString shownFee = textOf(u"barDelivery"_s);
    const QString shownTotal = textOf(u"barTotal"_s);

    // "Validate Order", "Continue": placed, and pending until the payment
    // is confirmed.
    ASSERT_TRUE(press(u"Validate Order"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Continue"_s)) << qPrintable(shownNames());
    std::optional<QJsonObject> group;
    WAIT_FOR((group = sandbox->record(u"groups"_s, u"id"_s, groupId)) && group->contains(u"order_ids"_s));
    const qint64 paymentId = (*group)[u"payment_id"_s].toInteger();
    ASSERT_GT(paymentId, 0);
    EXPECT_EQ((*group)[u"status"_s].toInteger(), 1);
    ASSERT_TRUE(sandbox->settlePayment(paymentId, 2));
    WAIT_FOR(startUp->router()->location() == u"/groups"_s);
    WAIT_FOR(find(u"groupStatus"_s) != nullptr);
    WAIT_EQ(textOf(u"groupStatus"_s), u"Paid"_s);

    // The service: two orders, each with its cart's lines, its shop's fee
    // and its amount due; the group's sum is the one shown.
    group = sandbox->record(u"groups"_s, u"id"_s, groupId);
    ASSERT_TRUE(group.has_value());
    EXPECT_EQ((*group)[u"status"_s].toInteger(), 2);
    const QJsonArray orderIds = (*group)[u"order_ids"_s].toArray();
    ASSERT_EQ(orderIds.size(), 2);
    double products = 0, fees = 0;
    QList<QJsonObject> placed;
    for (const QJsonValue &id : orderIds) {
        const std::optional<QJsonObject> order = sandbox->record(u"orders"_s, u"id"_s, id);
        ASSERT_TRUE(order.has_value());
        EXPECT_GT(SandboxService::decimal((*order)[u"transport"_s]), 0)
            << "each order carries its delivery fee";
        EXPECT_EQ((*order)[u"status"_s].toInteger(), 2);
        // Each order goes where the buyer asked, as typed.
        EXPECT_EQ((*order)[u"address"_s].toString(), address);
        products += SandboxService::decimal((*order)[u"total"_s]);
        fees += SandboxService::decimal((*order)[u"transport"_s]);
        placed.append(*order);
    }
    EXPECT_EQ(shownProducts, formatPrice(u"XAF"_s, products));
    EXPECT_EQ(shownFee, formatPrice(u"XAF"_s, fees));
    EXPECT_EQ(shownTotal, formatPrice(u"XAF"_s, products + fees));
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*group)[u"group_total"_s]), products + fees);
    const std::optional<QJsonObject> payment = sandbox->record(u"payments"_s, u"id"_s, paymentId);
    ASSERT_TRUE(payment.has_value());
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*payment)[u"amount"_s]), products + fees);
    EXPECT_EQ((*payment)[u"operator"_s].toString(), u"MTNMOMO"_s);
    // The machine: the buyer's history holds the group as paid.
    const QList<Group> history = groups->groups();
    ASSERT_FALSE(history.isEmpty());
    EXPECT_EQ(history.first().id.value_or(0), groupId);
    EXPECT_EQ(history.first().status, 2);
    EXPECT_DOUBLE_EQ(history.first().groupTotal, products + fees);

    // The owner of the first shop, on this machine after the buyer.
    const QJsonObject ours = [&] {
        for (const QJsonObject &o : placed)
            if (o[u"shop_id"_s].toInteger() == 1)
                return o;
        return QJsonObject {};
    }();
    ASSERT_FALSE(ours.isEmpty());
    const QJsonArray lines = ours[u"products"_s].toArray();
    ASSERT_EQ(lines.size(), 1);
    const qint64 productId = lines.first()[u"product_id"_s].toInteger();
    const qint64 quantity = lines.first()[u"quantity"_s].toInteger();
    const auto branchLevel = [&] {
        for (const QJsonValue &s : sandbox->records(u"stocks"_s))
            if (s[u"stockable_id"_s].toInteger() == productId && s[u"warehouse_id"_s].toInteger() == 1)
                return s[u"level"_s].toInteger();
        return qint64(-1);
    };
    const qint64 before = branchLevel();
    startUp.reset();
    MessageService::instance()->clear();
    ASSERT_NO_FATAL_FAILURE(startProgram({}, u"owner"_s));
    ASSERT_NO_FATAL_FAILURE(signIn(u"owner"_s, u"demo-owner"_s));
    ShopController *shops = startUp->registry().find<ShopController>();
    WAIT_EQ(shops->currentAdministrator().userId, 1);
    const QString reference = ours[u"reference"_s].toString();
    const qint64 orderId = ours[u"id"_s].toInteger();
    // The shop's order list, from the menu, holds it; its page, from its
    // tile, shows the buyer's total with the fee, and the payment made.
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Orders"_s));
    DataController *hub = startUp->registry().find<DataController>();
    WAIT_FOR(std::any_of(hub->orders().cbegin(), hub->orders().cend(),
        [&](const Order &o) { return o.reference == reference; }));
    ASSERT_TRUE(pressHolding(reference)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"View the order"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"orderBody"_s) != nullptr);
    OrderController *orders = OrderController::instance();
    WAIT_EQ(orders->order().reference, reference);
    const double due = SandboxService::decimal(ours[u"order_total"_s]);
    EXPECT_DOUBLE_EQ(
        due, SandboxService::decimal(ours[u"total"_s]) + SandboxService::decimal(ours[u"transport"_s]));
    WAIT_FOR(find(u"totalRow"_s) != nullptr);
    EXPECT_EQ(find(u"totalRow"_s)->property("amount").toString(), formatPrice(u"XAF"_s, due));
    EXPECT_DOUBLE_EQ(orders->order().transport, SandboxService::decimal(ours[u"transport"_s]));
    EXPECT_DOUBLE_EQ(orders->order().getTotalPayments(), due);
    // "Validate", "Confirm": the stock of the branch goes down.
    WAIT_FOR(find(u"nextStepButton"_s) != nullptr);
    EXPECT_EQ(textOf(u"nextStepButton"_s), u"Validate"_s);
    ASSERT_TRUE(press(u"Validate"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Validate"_s)) << "confirming: " << qPrintable(shownNames());
    std::optional<QJsonObject> validated;
    WAIT_FOR((validated = sandbox->record(u"orders"_s, u"reference"_s, reference))
        && (*validated)[u"status"_s].toInteger() == 3);
    EXPECT_EQ(branchLevel(), before - quantity);
    // The step's reply replaced the order in the store, with the same amount.
    WAIT_FOR(startUp->objectBox()->getOrder(reference).has_value());
    const std::optional<objectbox::SaleOrder> stored = startUp->objectBox()->getOrder(reference);
    EXPECT_EQ(stored->status, 3);
    EXPECT_DOUBLE_EQ(stored->orderTotal, due);

    // Its delivery, from the order: the card's delivery button, the form
    // saved ("Save", "Proceed"), then taken through its steps.
    WAIT_EQ(orders->order().status, 3);
    ASSERT_TRUE(press(u"New delivery"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"deliveryFormPage"_s) != nullptr);
    DeliveryController *deliveries = DeliveryController::instance();
    const QString deliveryReference = deliveries->delivery().reference;
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Proceed"_s)) << qPrintable(shownNames());
    std::optional<QJsonObject> shipment;
    WAIT_FOR((shipment = sandbox->record(u"deliveries"_s, u"reference"_s, deliveryReference)).has_value());
    EXPECT_EQ((*shipment)[u"order_id"_s].toInteger(), orderId);
    // Its page, from the shop's deliveries: its tile unfolded, "View"; its
    // steps each confirmed.
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Deliveries"_s));
    ASSERT_TRUE(pressHolding(deliveryReference)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"View"_s)) << qPrintable(shownNames());
    const QStringList steps { u"Process"_s, u"Ship"_s, u"Delivered"_s };
    for (qsizetype i = 0; i < steps.size(); ++i) {
        WAIT_EQ(textOf(u"deliveryStep"_s), steps.at(i));
        ASSERT_TRUE(press(steps.at(i))) << qPrintable(shownNames());
        ASSERT_TRUE(press(steps.at(i))) << "confirming: " << qPrintable(shownNames());
        WAIT_EQ(deliveries->delivery().status, i + 1);
    }
    WAIT_FOR((shipment = sandbox->record(u"deliveries"_s, u"reference"_s, deliveryReference))
        && (*shipment)[u"status"_s].toInteger() == 3);
    EXPECT_EQ(sandbox->record(u"orders"_s, u"reference"_s, reference)->value(u"status"_s).toInteger(), 6);
    EXPECT_EQ(branchLevel(), before - quantity) << "the stock left once, at validation";
    WAIT_FOR(startUp->objectBox()->getDelivery(deliveryReference).has_value()
        && startUp->objectBox()->getDelivery(deliveryReference)->status == 3);
}

} // namespace
