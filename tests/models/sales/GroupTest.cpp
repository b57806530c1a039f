/*
 * Checks a group, which gathers carts and orders under one delivery and payment choice. The tests
 * cover reading and writing it, its labels, its totals from orders and from carts, and the payment
 * methods it offers. The methods depend on the delivery type, the orders, the relay's price and
 * the signed-in state of a shared context. Asking for them can also change the group's own payment
 * choice, so the order of the calls matters.
 */
#include "SalesTestSupport.h"

#include "core/i18n/Translator.h"
#include "models/catalogue/Product.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Relay.h"
#include "models/people/User.h"
#include "models/sales/Code.h"
#include "models/sales/Group.h"
#include "models/sales/Return.h"
#include "models/sales/ReturnProduct.h"

namespace {

Group fixtureGroup()
{
    return readJson<Group>(salesFixture(u"group.json"_s));
}

// Only the code is filled in, as these tests tell methods apart by nothing else.
PaymentMethod method(const char *code)
{
    PaymentMethod m;
    m.code = QString::fromLatin1(code);
    return m;
}

QStringList codesOf(const QList<PaymentMethod> &methods)
{
    QStringList codes;
    for (const PaymentMethod &m : methods)
        codes.append(m.code);
    return codes;
}

TEST(GroupRecord, ReadsTheCartGroupAndReadsItsFullFormBack)
{
    const Group g = fixtureGroup();
    ASSERT_EQ(g.carts.size(), 1);
    EXPECT_EQ(g.carts.first().products->size(), 2);
    ASSERT_EQ(g.orders.size(), 2); // from the text of an array
    EXPECT_TRUE(g.createAccount); // the number 1
    EXPECT_EQ(*g.latitude, 4.05);
    EXPECT_EQ(g.reductionType, u"");

    const Json full = g.toJson();
    // The count catches a key added to or dropped from the full form without listing all the
    // names.
    EXPECT_EQ(full.keys().size(), 44);
    EXPECT_EQ(full.value(u"create_account").toWhole(), 1);
    EXPECT_EQ(full.value(u"group_total").toText(), u"11500.0");
    const Group back = throughCache(g);
    // Compares the written forms, so a field the full form does not carry cannot make this fail.
    EXPECT_EQ(back.toJson(), full);
    EXPECT_TRUE(readText<Group>(R"({"orders": "null", "create_account": true})").orders.isEmpty());
    // Only the number 1 switches this on: a JSON true is accepted without error but reads as
    // false.
    EXPECT_FALSE(readText<Group>(R"({"create_account": true})").createAccount);
    EXPECT_TRUE(readText<Group>("{}").toJson().value(u"latitude").isNull());
    expectOutcomes<Group>({ { R"({"status": "0"})", Outcome::TypeError, "status" },
        { R"({"transport": "far"})", Outcome::FormatError, "transport" } });
}

TEST(GroupRecord, LabelsAndDates)
{
    Group g;
    g.status = 5;
    EXPECT_EQ(g.getStatusText(), tr_("-"));
    g.status = -3;
    EXPECT_EQ(g.getStatusText(), tr_("-"));
    g.status = 4;
    EXPECT_EQ(g.getStatusText(), tr_("Delivered"));
    // The lower-case "express" is not recognised and gives an empty text, not an error.
    EXPECT_EQ(Group::getDeliverySpeed(u"express"_s), u"");
    EXPECT_EQ(Group::getDeliverySpeed(u"NORMAL"_s), tr_("Normal Delivery(3-5 days)"));
    // No creation time was set, so the current time is given. The five seconds allow for the time
    // between the two clock readings.
    EXPECT_LE(qAbs(g.createdDate().dateTime.secsTo(QDateTime::currentDateTime())), 5);
}

TEST(GroupTotals, FromOrdersAndCarts)
{
    Group g = fixtureGroup();
    // Cleared first, so the values below can only come from the calculation.
    g.total = 0;
    g.groupTotal = 0;
    g.calculateOrders();
    EXPECT_EQ(g.total, 10000); // 4000 + 6000
    EXPECT_EQ(g.groupTotal, 11500); // 10000 + transport 1500 + relay fee 0
    EXPECT_EQ(g.totalWithoutReductionPrice, 10200); // 4200 + 6000
    EXPECT_EQ(g.reductionPrice, 200);

    Group empty;
    empty.total = 7;
    empty.groupTotal = 9;
    // Without orders the earlier totals stay as they are and are not reset to 0.
    empty.calculateOrders();
    EXPECT_EQ(empty.total, 7);
    EXPECT_EQ(empty.groupTotal, 9);

    // The cart's lines sum to 3000, 10% off floors to 300, and its proposal takes 100: 2600.
    g.carts.first().total = 0;
    // The call also refreshes the total of each cart it adds up, which is why the cleared 0 is
    // 3000 again afterwards.
    EXPECT_EQ(g.getCartsTotal(), 2600);
    EXPECT_EQ(g.carts.first().total, 3000);
}

TEST(GroupPayments, CashOnDeliveryAndMethodsOffered)
{
    SalesContext context;
    context.methods = { method("MTNMOMO"), method("CASH"), method("QUORMONEY") };

    Group site;
    site.deliveryType = u"site"_s;
    Order refused;
    OrderProduct line(1, 1, 1);
    line.type = u"product"_s;
    // One line whose product does not allow cash on delivery is enough to make the whole order
    // refuse it.
    line.product = Product {}; // cod false
    refused.products = QList<OrderProduct> { line };
    site.orders = { refused };
    EXPECT_TRUE(site.canCOD()); // on site, whatever the orders
    EXPECT_EQ(codesOf(site.getPaymentMethods()), keysOf("MTNMOMO,CASH")); // no wallet without a user
    // Stays on for the rest of the test, so the wallet is offered in every list from here on.
    context.signedIn = true;
    EXPECT_EQ(codesOf(site.getPaymentMethods()), keysOf("MTNMOMO,CASH,QUORMONEY"));

    Group relay;
    relay.deliveryType = u"relay"_s;
    EXPECT_FALSE(relay.canCOD());
    relay.paymentType = u"COD"_s;
    relay.paymentMethod = u"CASH"_s;
    Relay paid;
    paid.price = 500;
    relay.relay = paid;
    // The relay refuses cash on delivery, so the call clears the payment type. Cash itself remains
    // on offer because the relay charges 500, so the chosen method is kept.
    EXPECT_EQ(codesOf(relay.getPaymentMethods()), keysOf("MTNMOMO,CASH,QUORMONEY"));
    EXPECT_EQ(relay.paymentType, u"");
    EXPECT_EQ(relay.paymentMethod, u"CASH");
    relay.relay->price = 0;
    // With a free relay there is nothing left to pay in cash there, and the method disappears.
    EXPECT_EQ(codesOf(relay.getPaymentMethods()), keysOf("MTNMOMO,QUORMONEY"));

    Group home;
    home.deliveryType = u"home"_s;
    EXPECT_TRUE(home.canCOD()); // no order to refuse it
    // Cash is hidden while cash on delivery is possible but not chosen. It shows once that type is
    // chosen, and also when the orders rule the type out.
    EXPECT_EQ(codesOf(home.getPaymentMethods()), keysOf("MTNMOMO,QUORMONEY"));
    home.paymentType = u"COD"_s;
    EXPECT_EQ(codesOf(home.getPaymentMethods()), keysOf("MTNMOMO,CASH,QUORMONEY"));
    home.orders = { refused };
    home.paymentType.clear();
    EXPECT_FALSE(home.canCOD());
    EXPECT_EQ(codesOf(home.getPaymentMethods()), keysOf("MTNMOMO,CASH,QUORMONEY"));

    Group undecided;
    undecided.paymentType = u"COD"_s;
    undecided.paymentMethod = u"CASH"_s;
    // No delivery type is set, so the payment type is cleared, and the method goes with it because
    // cash is not on offer.
    EXPECT_EQ(codesOf(undecided.getPaymentMethods()), keysOf("MTNMOMO,QUORMONEY"));
    EXPECT_EQ(undecided.paymentType, u"");
    EXPECT_EQ(undecided.paymentMethod, u"");
}

} // namespace
