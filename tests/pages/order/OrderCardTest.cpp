// The order card's rules (what it shows and offers for an order) and its
// local cancel, and the shop's order figures offscreen.

#include "controllers/ShopController.h"
#include "models/Customer.h"
#include "pages/order/OrderPagesFixture.h"
#include "pages/order/widgets/OrderCardModel.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds the order that most tests here start from: reference O7, shop 3, total 5000. The id is
// optional because an order without one stands for an order the server does not have yet, and
// several rules turn on that. A test that needs a second order has to change the reference, as the
// cancel test does with O8.
Order cardOrder(std::optional<qint64> id, qint64 status)
{
    Order order;
    order.id = id;
    order.reference = u"O7"_s;
    order.status = status;
    order.shopId = 3;
    order.currencyCode = u"XAF"_s;
    order.orderTotal = 5000;
    return order;
}

OrderProduct cardLine(const QString &name)
{
    OrderProduct line;
    line.productName = name;
    line.quantity = 1;
    line.price = 100;
    line.totalPrice = 100;
    return line;
}

Payment cardPayment(const QString &code)
{
    Payment p;
    p.operator_ = code;
    p.amount = 100;
    p.status = 2;
    return p;
}

// Keeps what follows the last slash of each logo path, so the expected names hold whatever folder
// the images are served from.
QStringList logoNames(const QStringList &logos)
{
    QStringList out;
    for (const QString &l : logos)
        out.append(l.section(u'/', -1));
    return out;
}

QStringList labels(const QVariantList &rows)
{
    QStringList out;
    for (const QVariant &r : rows)
        out.append(r.toMap().value(u"label"_s).toString());
    return out;
}

using OrderCardTest = OrderPagesFixture;

TEST_F(OrderCardTest, paymentLogosFollowTheMethodAndTheFirstFourPayments)
{
    // A method alone gives its own logo, and no method gives none. With method CASH and one
    // ORANGEMONEY payment, the payment's logo stands alone. With six payments five logos are
    // expected: CASH first, then CASH, MTNMOMO, ORANGEMONEY and QUORMONEY, the last shown as
    // logo.png. The fifth and sixth payments add nothing.
    const struct
    {
        QString method;
        QStringList payments;
        QStringList logos;
    } cases[] = {
        { u"MTNMOMO"_s, {}, { u"CM_MTNMOBILEMONEY.png"_s } },
        { {}, {}, {} },
        { u"CASH"_s, { u"ORANGEMONEY"_s }, { u"CM_ORANGEMONEY.png"_s } },
        { u"CASH"_s, { u"CASH"_s, u"MTNMOMO"_s, u"ORANGEMONEY"_s, u"QUORMONEY"_s, u"CASH"_s, u"CASH"_s },
            { u"CASH.png"_s, u"CASH.png"_s, u"CM_MTNMOBILEMONEY.png"_s, u"CM_ORANGEMONEY.png"_s, u"logo.png"_s } },
    };
    for (const auto &c : cases) {
        Order order = cardOrder(1, 0);
        order.paymentMethod = c.method;
        for (const QString &code : c.payments)
            order.payments.append(cardPayment(code));
        OrderCardModel card;
        card.setOrder(order);
        EXPECT_EQ(logoNames(card.logos()), c.logos) << c.method.toStdString() << " " << c.payments.size();
    }
}

TEST_F(OrderCardTest, theShopSideOffersFollowTheIdAndTheStatus)
{
    // Each row has its own status, so the trace is enough to tell which one failed. The order
    // without an id can be cancelled and edited but not shared, viewed or moved on. Status 3 can
    // still take a next step though it can no longer be cancelled or edited.
    const struct
    {
        std::optional<qint64> id;
        qint64 status;
        bool cancel, next, edit, share;
    } cases[] = {
        { std::nullopt, 0, true, false, true, false },
        { 5, 2, true, true, true, true },
        { 5, -2, true, true, true, true },
        { 5, 3, false, true, false, true },
        { 5, 5, false, false, false, true },
        // No next step at all rather than one labelled "-".
        { 5, 1, false, false, true, true },
        { 5, -1, false, false, true, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        OrderCardModel card;
        card.setShopView(true);
        card.setOrder(cardOrder(c.id, c.status));
        EXPECT_EQ(card.showCancel(), c.cancel);
        EXPECT_EQ(card.showNextStep(), c.next);
        EXPECT_EQ(card.showEdit(), c.edit);
        EXPECT_EQ(card.showShare(), c.share);
        EXPECT_EQ(card.showView(), c.share);
        // The view is switched after the order was set, so the action row has to follow the side
        // of the sale without the order being set again.
        card.setShopView(false);
        EXPECT_FALSE(card.showCancel() || card.showNextStep()) << "the buyer gets no action row";
    }
}

TEST_F(OrderCardTest, theTermNarrowsTheLinesButNotTheirCount)
{
    Order order = cardOrder(1, 0);
    order.products = QList<OrderProduct> { cardLine(u"Green Tea"_s), cardLine(u"Coffee"_s), cardLine(u"Black tea"_s) };
    OrderCardModel card;
    card.setOrder(order);
    // The upper-case term matches "Green Tea" and "Black tea", so case is ignored. Coffee drops
    // out of the lines, while the count stays at 3 because it describes the order and not the
    // search.
    card.setTerm(u"TEA"_s);
    EXPECT_EQ(card.lineCount(), 3);
    ASSERT_EQ(card.lines().size(), 2);
    EXPECT_EQ(card.lines().at(1).toMap().value(u"title"_s), u"Black tea"_s);
    // Compares the first four characters alone, which leaves the price after "1 x " unchecked.
    EXPECT_EQ(card.lines().at(0).toMap().value(u"quantity"_s).toString().left(4), u"1 x "_s);

    card.setView(u"products"_s);
    EXPECT_TRUE(card.showLinesHeader());
    card.setTerm(u"juice"_s);
    EXPECT_TRUE(card.lines().isEmpty());
    EXPECT_FALSE(card.showLinesHeader()) << "no header over no lines";
}

TEST_F(OrderCardTest, informationRowsShowOnlyWhatTheOrderHas)
{
    Order order = cardOrder(1, 0);
    // Exactly the total of 5000 is received, so there is no change to give back and no row for it.
    order.cashReceived = 5000;
    OrderCardModel card;
    card.setOrder(order);
    EXPECT_EQ(labels(card.infoRows()), QStringList { u"Cash received"_s });

    // Now 6000 is more than the 5000 total even with the 500 fee added, so a "Cash returned" row
    // appears. The single contact phone feeds both the Phone and the WhatsApp row.
    order.transport = 500;
    order.cashReceived = 6000;
    order.contactPhone = u"670000001"_s;
    card.setOrder(order);
    EXPECT_EQ(labels(card.infoRows()),
        (QStringList { u"Delivery fee"_s, u"Order total"_s, u"Cash received"_s, u"Cash returned"_s, u"Phone"_s,
            u"WhatsApp"_s }));
}

TEST_F(OrderCardTest, theSummaryGoesToTheCustomersNumberAndLinksTheOrderById)
{
    Order order = cardOrder(12, 3);
    Customer customer;
    customer.name = u"Ada"_s;
    customer.phone = u"670000002"_s;
    order.customer = customer;
    // A different contact phone is set on purpose: the summary must prefer the customer's own
    // number while there is a customer.
    order.contactPhone = u"699999999"_s;
    OrderCardModel card;
    card.setOrder(order);
    EXPECT_EQ(card.summaryNumber(), u"670000002"_s) << "no WhatsApp number: the customer's phone";
    const QString message = card.summaryMessage();
    EXPECT_TRUE(message.startsWith(u"Hello! _Ada_,\n"_s)) << message.toStdString();
    EXPECT_TRUE(message.contains(u"Ref:........*O7*"_s));
    EXPECT_TRUE(message.endsWith(u"View Order >>>> https://quorvel.test/businesses/3/orders/12"_s));
    // The share link names the order by its reference O7, unlike the summary, which uses the id
    // 12.
    EXPECT_EQ(card.shareLink(), u"https://quorvel.test/businesses/3/orders/O7?&shop_id=3"_s);

    // Without a customer the number falls back to the contact phone, and without an id the link
    // falls back to the reference.
    order.customer = nullptr;
    order.id.reset();
    card.setOrder(order);
    EXPECT_EQ(card.summaryNumber(), u"699999999"_s);
    EXPECT_TRUE(card.summaryMessage().endsWith(u"/orders/O7"_s)) << "never on the server: by its reference";
}

TEST_F(OrderCardTest, cancellingAnOrderKeptOnlyHereDeletesItWithoutARequest)
{
    Order local = cardOrder(std::nullopt, 0);
    local.products = QList<OrderProduct> { cardLine(u"Tea"_s) };
    // The order is put both in the store and in the hub, since cancelling has to remove it from
    // each. O8 is there to show that the other order survives.
    local.toObjectBox(*objects->store);
    data->addOrder(local);
    Order other = cardOrder(9, 0);
    other.reference = u"O8"_s;
    data->addOrder(other);
    ASSERT_TRUE(objects->getOrder(u"O7"_s).has_value());

    OrderCardModel card;
    card.setShopView(true);
    card.setOrder(local);
    card.cancel();
    // The deletion may finish after cancel() returns, so the store is polled before the other
    // results are read.
    WAIT_FOR(!objects->getOrder(u"O7"_s).has_value());
    EXPECT_EQ(server.requestCount(), 0);
    ASSERT_EQ(data->orders().size(), 1);
    EXPECT_EQ(data->orders().first().reference, u"O8"_s);
    EXPECT_TRUE(objects->getOrderProducts(u"O7"_s).empty());
}

TEST_F(OrderCardTest, theDashboardCardsFollowTheCurrentShop)
{
    Shop shop = shops.currentShop();
    QmlHarness harness;
    ASSERT_TRUE(harness.load(QmlHarness::module(u"pages/order/widgets/ShopOrderDashboardCards.qml"_s)))
        << harness.errors().toStdString();
    // Searches all descendants of the named card for the text item called "figure" and gives an
    // empty string if there is none. The card itself must exist, because it is used without a
    // check.
    const auto figure = [&harness](const QString &card) {
        for (QQuickItem *child : harness.item(card)->findChildren<QQuickItem *>())
            if (child->objectName() == u"figure")
                return child->property("text").toString();
        return QString();
    };
    EXPECT_TRUE(figure(u"todayOrders"_s).contains(u'0')) << figure(u"todayOrders"_s).toStdString();

    shop.todaySales = 1500;
    shop.yearSales = 98000;
    shops.setCurrentShop(shop);
    shops.notifyListeners();
    // Looks for "500" and "98" rather than whole amounts, so a thousands separator in 1500 or
    // 98000 does not matter.
    WAIT_FOR(figure(u"todayOrders"_s).contains(u"500"_s));
    EXPECT_TRUE(figure(u"yearOrders"_s).contains(u"98"_s)) << figure(u"yearOrders"_s).toStdString();
    EXPECT_TRUE(figure(u"todayOrders"_s).contains(u"XAF"_s) || figure(u"todayOrders"_s).contains(u"FCFA"_s))
        << figure(u"todayOrders"_s).toStdString();
}

} // namespace
