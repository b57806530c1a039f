// The order card's rules (what it shows and offers for an order) and its
// local cancel, and the shop's order figures offscreen.

#include "app/ProgramServiceList.h"
#include "controllers/CardInfoRow.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Navigation.h"
#include "features/orders/controllers/ShipmentControllers.h"
#include "features/orders/pages/FollowUpForms.h"
#include "features/orders/pages/OrderPagesFixture.h"
#include "features/orders/pages/OrderRows.h"
#include "features/orders/pages/widgets/OrderCardModel.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Receiver.h"
#include "platform/ProgramServices.h"
#include "support/Frames.h"
#include "support/QmlHarness.h"
#include "support/QmlPage.h"
#include "support/Waits.h"
#include "widgets/tiles/HomeSections.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The reference is fixed at "O7", so a test that needs a second order must change it. An empty id
// stands for an order the server has not numbered. The tests change the returned copy, for
// instance its `shopId` or `cashReceived`, before giving it to a card.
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

// Price and total agree only for the quantity of 1 set here. A test that raises the quantity
// leaves `totalPrice` at 100, so amounts it expects beyond that must come from the unit price.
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

// Keeps what follows the last slash, so the expected lists name image files and do not depend on
// the folder they sit in.
QStringList logoNames(const QStringList &logos)
{
    QStringList out;
    for (const QString &l : logos)
        out.append(l.section(u'/', -1));
    return out;
}

// Reduces the rows to their labels, in order. A variant that holds no `CardInfoRow` yields a
// default one, so it shows up as a mismatch in the compared list instead of stopping the test.
QStringList labels(const QVariantList &rows)
{
    QStringList out;
    for (const QVariant &r : rows)
        out.append(r.value<CardInfoRow>().label);
    return out;
}

using OrderCardTest = OrderPagesFixture;

TEST_F(OrderCardTest, paymentLogosFollowTheMethodAndTheFirstFourPayments)
{
    // With no payments the method alone gives the logo, and no method gives none. A CASH method
    // beside one ORANGEMONEY payment adds no logo of its own. The last row has six payments and
    // five logos: one for the method, then CASH, MTNMOMO, ORANGEMONEY and QUORMONEY, which gets
    // the general "logo.png"; the fifth and sixth payments add nothing.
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
            { u"CASH.png"_s, u"CASH.png"_s, u"CM_MTNMOBILEMONEY.png"_s, u"CM_ORANGEMONEY.png"_s,
                u"logo.png"_s } },
    };
    for (const auto &c : cases) {
        Order order = cardOrder(1, 0);
        order.paymentMethod = c.method;
        for (const QString &code : c.payments)
            order.payments.append(cardPayment(code));
        OrderCardModel card;
        card.setController(orders.get());
        card.setOrder(order);
        EXPECT_EQ(logoNames(card.logos()), c.logos) << c.method.toStdString() << " " << c.payments.size();
    }
}

TEST_F(OrderCardTest, theShopSideOffersFollowTheIdAndTheStatus)
{
    // Cancelling is offered at 0, 2 and -2, and editing also at 1 and -1; both are gone at 3 and
    // 5. Sharing depends on the id alone: the order without one cannot be shared, whatever else it
    // offers, and it has no next step either.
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
        // Each status occurs once in the table, so the number alone tells which row failed.
        SCOPED_TRACE(c.status);
        OrderCardModel card;
        card.setController(orders.get());
        card.setShopView(true);
        card.setOrder(cardOrder(c.id, c.status));
        EXPECT_EQ(card.showCancel(), c.cancel);
        EXPECT_EQ(card.showNextStep(), c.next);
        EXPECT_EQ(card.showEdit(), c.edit);
        EXPECT_EQ(card.showShare(), c.share);
        // There is no column of its own for viewing: it is expected to be offered exactly when
        // sharing is.
        EXPECT_EQ(card.showView(), c.share);
        // The view is switched on the same card with no new call to `setOrder`, so the offers have
        // to follow the view as well as the order.
        card.setShopView(false);
        EXPECT_FALSE(card.showCancel() || card.showNextStep()) << "the buyer gets no action row";
    }
}

TEST_F(OrderCardTest, theTermNarrowsTheLinesButNotTheirCount)
{
    Order order = cardOrder(1, 0);
    order.products
        = QList<OrderProduct> { cardLine(u"Green Tea"_s), cardLine(u"Coffee"_s), cardLine(u"Black tea"_s) };
    OrderCardModel card;
    card.setController(orders.get());
    card.setOrder(order);
    // The term matches whatever its case: "TEA" finds "Green Tea" and "Black tea" and drops
    // "Coffee". The count stays at 3 because it counts the order's lines, while `lines()` holds
    // the two that match, in the order's own sequence, which puts "Black tea" at index 1.
    card.setTerm(u"TEA"_s);
    EXPECT_EQ(card.lineCount(), 3);
    ASSERT_EQ(card.lines().size(), 2);
    EXPECT_EQ(card.lines().at(1).value<OrderCardLine>().title, u"Black tea"_s);
    // Only the first four characters are compared, which leaves the way the price is written out
    // of this test.
    EXPECT_EQ(card.lines().at(0).value<OrderCardLine>().quantity.left(4), u"1 x "_s);

    card.setView(u"products"_s);
    EXPECT_TRUE(card.showLinesHeader());
    card.setTerm(u"juice"_s);
    EXPECT_TRUE(card.lines().isEmpty());
    EXPECT_FALSE(card.showLinesHeader()) << "no header over no lines";
}

TEST_F(OrderCardTest, informationRowsShowOnlyWhatTheOrderHas)
{
    Order order = cardOrder(1, 0);
    // The cash received equals the order total of 5000, so there is no change to give and no row
    // for it. With no delivery fee the order total gets no row either.
    order.cashReceived = 5000;
    OrderCardModel card;
    card.setController(orders.get());
    card.setOrder(order);
    EXPECT_EQ(labels(card.infoRows()), QStringList { u"Cash received"_s });

    // The 6000 received is more than the 5000 of the order even with the fee of 500 added, so the
    // row for returned cash appears. The fee brings its own row and the order total, and the one
    // contact phone fills both the phone and the WhatsApp row.
    order.transport = 500;
    order.cashReceived = 6000;
    order.contactPhone = u"670000001"_s;
    card.setOrder(order);
    EXPECT_EQ(labels(card.infoRows()),
        (QStringList { u"Delivery fee"_s, u"Order total"_s, u"Cash received"_s, u"Cash returned"_s,
            u"Phone"_s, u"WhatsApp"_s }));
}

TEST_F(OrderCardTest, theSummaryGoesToTheCustomersNumberAndLinksTheOrderById)
{
    Order order = cardOrder(12, 3);
    Customer customer;
    customer.name = u"Ada"_s;
    customer.phone = u"670000002"_s;
    order.customer = customer;
    // Differs from the customer's phone on purpose: the check on `summaryNumber` shows which of
    // the two wins while the order has a customer.
    order.contactPhone = u"699999999"_s;
    OrderCardModel card;
    card.setController(orders.get());
    card.setOrder(order);
    EXPECT_EQ(card.summaryNumber(), u"670000002"_s) << "no WhatsApp number: the customer's phone";
    const QString message = card.summaryMessage();
    EXPECT_TRUE(message.startsWith(u"Hello! _Ada_,\n"_s)) << message.toStdString();
    EXPECT_TRUE(message.contains(u"Ref:........*O7*"_s));
    EXPECT_TRUE(message.endsWith(u"View Order >>>> https://quorvel.test/businesses/3/orders/12"_s));
    // The two links name the order differently: the summary ends in the id, 12, while the shared
    // link uses the reference, O7, and repeats the shop as a query value.
    EXPECT_EQ(card.shareLink(), u"https://quorvel.test/businesses/3/orders/O7?&shop_id=3"_s);

    // Both fallbacks are tried at once: with no customer the number becomes the order's contact
    // phone, and with no id the link ends in the reference.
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
    // The order goes into the store and into the list in memory, because the cancel has to remove
    // it from both.
    local.toObjectBox(*objects->store);
    data->addOrder(local);
    Order other = cardOrder(9, 0);
    // The new reference keeps this order apart from O7, since the store and the checks below find
    // orders by reference. It must still be in the list after the cancel.
    other.reference = u"O8"_s;
    data->addOrder(other);
    ASSERT_TRUE(objects->getOrder(u"O7"_s).has_value());

    OrderCardModel card;

    card.setController(orders.get());
    card.setShopView(true);
    card.setOrder(local);
    card.cancel();
    WAIT_FOR(!objects->getOrder(u"O7"_s).has_value());
    EXPECT_EQ(server.requestCount(), 0);
    ASSERT_EQ(data->orders().size(), 1);
    EXPECT_EQ(data->orders().first().reference, u"O8"_s);
    // The order's lines are looked up separately by its reference, so lines left behind would show
    // here even with the order itself gone.
    EXPECT_TRUE(objects->getOrderProducts(u"O7"_s).empty());
}

TEST_F(OrderCardTest, theDashboardCardsFollowTheCurrentShop)
{
    Shop shop = shops.currentShop();
    QmlHarness harness;
    // The services are handed over before the page is loaded, because loading creates the items
    // and runs their bindings at once.
    ProgramServices::handTo(harness.engine(), programServices());
    ASSERT_TRUE(harness.load(QmlHarness::module(u"Orders/widgets/ShopOrderDashboardCards.qml"_s)))
        << harness.errors().toStdString();
    // Searches the named card at any depth for the item called "figure". If there is none, the
    // text is empty and the `contains` checks fail with that empty text printed.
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
    // Looks for "500" and not "1500", so a separator after the thousands does not matter; "98" for
    // 98000 is chosen in the same way.
    WAIT_FOR(figure(u"todayOrders"_s).contains(u"500"_s));
    EXPECT_TRUE(figure(u"yearOrders"_s).contains(u"98"_s)) << figure(u"yearOrders"_s).toStdString();
    EXPECT_TRUE(figure(u"todayOrders"_s).contains(u"XAF"_s) || figure(u"todayOrders"_s).contains(u"FCFA"_s))
        << figure(u"todayOrders"_s).toStdString();
}

TEST_F(OrderCardTest, theReturnDeliveryAndReceptionEntriesFollowStatusRightsAndUser)
{
    // Type "user" with id 7 points at the user signed in below, which is how that user can be the
    // customer without being the buyer.
    Customer userCustomer;
    userCustomer.type = u"user"_s;
    userCustomer.typeId = 7;
    // User 7 is signed in throughout. A delivery needs status 3 and its right, a return needs
    // status 5 and its right. Reception needs status 5 and no right, but the user must be the
    // buyer, the receiver or the customer. `byBuyer` follows the buyer's id alone, so it is true
    // in the last row even though status 4 offers no reception.
    const struct
    {
        const char *what;
        qint64 status;
        QStringList rights;
        qint64 buyer;
        qint64 receiver;
        bool customerIsMe;
        bool newReturn, newDelivery, reception, byBuyer;
    } cases[] = {
        { "validated, may deliver", 3, { u"create-Delivery"_s }, 9, 0, false, false, true, false, false },
        { "validated, no right", 3, {}, 9, 0, false, false, false, false, false },
        { "sent to me, may return", 5, { u"edit-Return"_s }, 7, 0, false, true, false, true, true },
        { "sent, I receive it", 5, {}, 9, 7, false, false, false, true, false },
        { "sent, I am the customer", 5, {}, 9, 0, true, false, false, true, false },
        { "sent to someone else", 5, { u"create-Delivery"_s }, 9, 0, false, false, false, false, false },
        { "processed, mine", 4, { u"create-Delivery"_s, u"edit-Return"_s }, 7, 0, false, false, false, false,
            true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Signing in again for each case gives the user that row's rights. Shop 3 is the shop that
        // `cardOrder` puts on the order.
        context.signInAsAdmin(7, 3, c.rights);
        Order order = cardOrder(5, c.status);
        order.userId = c.buyer;
        // A 0 in the table means no receiver. Otherwise the id and the user object are set
        // together, so that the two agree.
        if (c.receiver) {
            order.receiverId = c.receiver;
            order.receiver = User(c.receiver, u"Kofi"_s);
        }
        if (c.customerIsMe)
            order.customer = userCustomer;
        OrderCardModel card;
        card.setController(orders.get());
        card.setShopView(true);
        card.setOrder(order);
        EXPECT_EQ(card.showNewReturn(), c.newReturn);
        EXPECT_EQ(card.showNewDelivery(), c.newDelivery);
        EXPECT_EQ(card.showReception(), c.reception);
        EXPECT_EQ(card.receptionByBuyer(), c.byBuyer);
        card.setShopView(false);
        EXPECT_FALSE(card.showReception()) << "no action row for the buyer's view";
    }
    // Someone else's shop: no icons, whatever the rights.
    context.signInAsAdmin(7, 3, { u"create-Delivery"_s, u"edit-Return"_s });
    // The list is emptied after the sign-in, with both rights granted. Statuses 3 and 5, used
    // below, are those at which the table expects a delivery and a return entry.
    context.userShops = {};
    OrderCardModel foreign;
    foreign.setController(orders.get());
    foreign.setOrder(cardOrder(5, 3));
    EXPECT_FALSE(foreign.showNewDelivery());
    foreign.setOrder(cardOrder(5, 5));
    EXPECT_FALSE(foreign.showNewReturn());
}

TEST_F(OrderCardTest, confirmingTheReceptionPostsTheCommentAndShowsTheOutcome)
{
    Order sent = cardOrder(5, 5);
    sent.userId = 7;
    // The replies to one address are used up in the order they are added, so they must match the
    // three confirmations below: the refusal for the dialog, the error inside a good reply for the
    // empty comment, and the order itself for "Thanks". The GET answers the reload that follows
    // the accepted one.
    server.on("POST", u"/api/orders/update/received"_s, FakeReply::error(422, u"Already confirmed"_s));
    server.on(
        "POST", u"/api/orders/update/received"_s, FakeReply::json(R"({"error":true,"message":"Too early"})"));
    server.on("POST", u"/api/orders/update/received"_s,
        FakeReply::json(R"({"id":5,"reference":"O7","status":6,"shop_id":3,"user_id":7})"));
    server.on(
        "GET", u"/api/orders/5"_s, FakeReply::json(R"({"id":5,"reference":"O7","status":6,"shop_id":3})"));

    // Through the card as it is shown: the button, the dialog, the comment.
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/widgets/OrderShopWidget.qml"_s),
        { { u"order"_s, QVariant::fromValue(sent) }, { u"shopView"_s, true }, { u"expanded"_s, true } },
        QSize(390, 900)))
        << h.errors().toStdString();
    ASSERT_TRUE(h.item(u"confirmReception"_s) && h.item(u"confirmReception"_s)->isVisible());
    ASSERT_TRUE(h.click(u"confirmReception"_s));
    WAIT_FOR(h.item(u"receptionContinue"_s) && h.item(u"receptionContinue"_s)->isVisible());
    EXPECT_EQ(h.item(u"receptionReference"_s)->property("text").toString(), u"#O7"_s);
    EXPECT_TRUE(h.item(u"receptionInstruction"_s)->isVisible()) << "the buyer is asked to confirm the parcel";
    h.item(u"description"_s)->setProperty("text", u"All good"_s);
    // A visible button is not enough for the click: the wait lets the dialog finish coming in
    // first.
    WAIT_FOR(popupEntered(h.item(u"receptionContinue"_s)));
    ASSERT_TRUE(h.click(u"receptionContinue"_s));
    WAIT_EQ(count(u"/api/orders/update/received"_s), 1);
    // Read before anything else is confirmed, so the last request is still the one the dialog
    // sent. The comment is the text put in the dialog's field.
    const Json body = Json::parse(server.lastRequest().body);
    EXPECT_EQ(body.value("id").toWhole(), 5);
    EXPECT_EQ(body.value("comment").toText(), u"All good"_s);
    EXPECT_EQ(body.value("passcode").toText(), QString());
    WAIT_EQ(lastMessage(), u"Already confirmed"_s);

    // A 2xx reply that holds an error shows its message; a plain one is the order.
    OrderCardModel card;
    card.setController(orders.get());
    card.setShopView(true);
    card.setOrder(sent);
    card.confirmReception(QString());
    WAIT_EQ(lastMessage(), u"Too early"_s);
    // The reply came with a success code, yet the error in it must keep the order from being taken
    // as received.
    EXPECT_NE(orders->order().status, 6);
    card.confirmReception(u"Thanks"_s);
    WAIT_EQ(lastMessage(), u"Reception confirmation saved successfully. Thanks for trusting us."_s);
    EXPECT_EQ(orders->order().status, 6);
    // The order is fetched once over all three attempts, after the accepted one.
    WAIT_EQ(count(u"/api/orders/5"_s), 1);
}

TEST_F(OrderCardTest, aNewDeliveryCarriesWhatIsLeftToDeliverAndANewReturnTheCustomer)
{
    Order order = cardOrder(5, 3);
    // Differs from the current shop, 3, so that the checks can tell the order's shop from the shop
    // worked on.
    order.shopId = 12;
    order.cityId = 4;
    order.contactPhone = u"699000000"_s;
    Customer customer;
    customer.id = 8;
    customer.name = u"Ama"_s;
    customer.phone = u"677000001"_s;
    customer.type = u"user"_s;
    customer.typeId = 70;
    order.customer = customer;
    order.customerId = 8;
    // Of 3 ordered, 1 is already on a delivery, so 2 are left; the second line has 2 of 2
    // delivered and nothing left.
    OrderProduct open = cardLine(u"Tea"_s);
    open.id = 101;
    open.quantity = 3;
    open.deliveryProductsCount = 1;
    OrderProduct done = cardLine(u"Coffee"_s);
    done.id = 102;
    done.quantity = 2;
    done.deliveryProductsCount = 2;
    order.products = QList<OrderProduct> { open, done };
    order.deliveries = { Delivery {} };
    Shop shop;
    shop.id = 12;

    const Delivery delivery = DeliveryController::deliveryOf(order, shop, QDate(2024, 3, 5));
    // The reference is put together from the shop, the date without padding and a running number:
    // D, 12, 2024, 3, 5, then 2 because the order already has one delivery. The next test's
    // D32024351 is the same for shop 3 and an order with none.
    EXPECT_EQ(delivery.reference, u"D122024352"_s);
    EXPECT_EQ(delivery.orderId, 5);
    EXPECT_EQ(delivery.shopId, 12);
    EXPECT_EQ(delivery.cityId, 4);
    ASSERT_TRUE(delivery.receiver);
    EXPECT_EQ(delivery.receiver->name, u"Ama"_s);
    EXPECT_EQ(delivery.receiver->phone, u"699000000"_s) << "the order's contact comes first";
    EXPECT_EQ(delivery.receiver->typeId, 70);
    ASSERT_TRUE(delivery.products);
    ASSERT_EQ(delivery.products->size(), 1) << "a fully delivered line is left out";
    EXPECT_EQ(delivery.products->first().orderProductId, 101);
    // What is left of the line, at its unit price.
    EXPECT_EQ(delivery.products->first().quantity, 2);
    // 2 left at a unit price of 100; the line's own `totalPrice`, still 100, is not what is
    // carried over.
    EXPECT_EQ(delivery.products->first().totalAmount, 200);
    EXPECT_EQ(delivery.products->first().status, 1);

    // From the card: the record is made current and its form opened.
    QStringList routes;
    Navigation::Hooks hooks;
    // Routes are written down here instead of opening pages. The follow-ups given to this card
    // have no forms of their own, so their routes come through this hook.
    hooks.to = [&routes](const QString &route) { routes.append(route); };
    Navigation::install(hooks);
    DeliveryController deliveries(ListDependencies { .translator = Translator::instance() });
    ReturnController returns(ListDependencies { .translator = Translator::instance() });
    context.signInAsAdmin(7, 3, { u"create-Delivery"_s, u"edit-Return"_s });
    // Both the order's shop and the current one belong to the user; a card for someone else's shop
    // offers no follow-ups.
    context.userShops = { shop, shops.currentShop() };
    OrderCardModel card;
    card.setController(orders.get());
    card.setFollowUps({ .shops = &shops, .returns = &returns, .deliveries = &deliveries });
    card.setOrder(order);
    card.newDelivery();
    EXPECT_EQ(deliveries.currentDelivery().orderId, 5);
    EXPECT_EQ(deliveries.currentDelivery().shopId, 3) << "the shop worked on";
    // A return is offered at status 5, a delivery at 3, so the order moves on between the two
    // calls.
    order.status = 5;
    card.setOrder(order);
    card.newReturn();
    EXPECT_EQ(returns.currentReturn().orderId, 5);
    EXPECT_EQ(returns.currentReturn().customerId, 8);
    ASSERT_TRUE(returns.currentReturn().customer);
    EXPECT_EQ(returns.currentReturn().customer->name, u"Ama"_s);
    // Both routes carry the order's shop, 12, although the delivery record made above is for shop
    // 3.
    EXPECT_EQ(routes,
        (QStringList {
            u"/businesses/12/new_delivery?&shop_id=12"_s, u"/businesses/12/new_return?&shop_id=12"_s }));
    // The hook writes to this test's own list, so it is taken out before that list goes away.
    Navigation::install({});
}

TEST_F(OrderCardTest, whatTheFollowUpFormsSaveJoinsTheOrderShownByTheCard)
{
    Order order = cardOrder(5, 3);
    // The controller must hold the same order as the card, since the saved delivery is looked for
    // on the controller's order.
    orders->setOrder(order);
    context.signInAsAdmin(7, 3, { u"create-Delivery"_s, u"edit-Return"_s });
    QStringList routes;
    ReturnController returns(ListDependencies { .translator = Translator::instance() });
    DeliveryController deliveries(ListDependencies { .translator = Translator::instance() });
    OrderCardModel card;
    card.setController(orders.get());
    Delivery saved;
    saved.id = 71;
    saved.reference = u"D32024351"_s;
    // The forms keep a reference to `routes`, which is declared before the card and so outlives
    // it. They also fix the day at 5 March 2024, which makes the expected reference constant.
    card.setFollowUps(withFollowUpForms({ .data = data.get(),
                                            .shops = &shops,
                                            .orders = orders.get(),
                                            .returns = &returns,
                                            .deliveries = &deliveries },
        routes, saved));
    card.setOrder(order);
    card.newDelivery();
    WAIT_EQ(orders->order().deliveries.size(), 1);
    EXPECT_EQ(deliveries.currentDelivery().reference, u"D32024351"_s) << "made before the form opened";
    EXPECT_EQ(orders->order().deliveries.first().id, 71);
    ASSERT_EQ(data->deliveryList().size(), 1);
    // The test never put the order in this list: saving the delivery did, with the delivery
    // already on it.
    ASSERT_FALSE(data->orders().isEmpty());
    EXPECT_EQ(data->orders().first().deliveries.size(), 1);

    // This local copy never received the delivery. The counts below are read from the controller's
    // order, which must keep its one delivery.
    order.status = 5;
    card.setOrder(order);
    card.newReturn();
    WAIT_EQ(routes.size(), 2);
    EXPECT_EQ(returns.currentReturn().orderId, 5);
    EXPECT_EQ(orders->order().deliveries.size(), 1) << "a form left without saving changes nothing";
    // No list of returns and an empty list are both accepted as nothing added.
    EXPECT_FALSE(orders->order().returns && !orders->order().returns->isEmpty());
    EXPECT_EQ(routes,
        (QStringList {
            u"/businesses/3/new_delivery?&shop_id=3"_s, u"/businesses/3/new_return?&shop_id=3"_s }));
}

TEST_F(OrderCardTest, aTapOnALinePictureOpensItsProductOrCollection)
{
    Product tea;
    tea.id = 41;
    tea.title = u"Tea"_s;
    Collection box;
    box.id = 51;
    box.title = u"Box"_s;
    Variant green;
    green.id = 61;
    green.product = tea;
    // A product line opens its product, with the collection's id when it has one and 0 when not. A
    // variant line opens the product of its variant and passes 0 even though the line has a
    // collection. A line whose type has nothing to go with it, or that has no type, opens nothing.
    const struct
    {
        QString type;
        bool withProduct, withVariant, withCollection;
        QString opened; // "product <id> in <collection id>", "collection <id>" or ""
    } cases[] = {
        { u"product"_s, true, false, true, u"product 41 in 51"_s },
        { u"product"_s, true, false, false, u"product 41 in 0"_s },
        { u"variant"_s, false, true, true, u"product 41 in 0"_s },
        { u"collection"_s, false, false, true, u"collection 51"_s },
        { u"product"_s, false, false, false, QString() },
        { QString(), false, false, false, QString() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        OrderProduct line = cardLine(u"Line"_s);
        line.type = c.type;
        if (c.withProduct)
            line.product = tea;
        if (c.withVariant)
            line.variant = green;
        if (c.withCollection)
            line.collection = box;
        Order order = cardOrder(5, 3);
        order.products = QList<OrderProduct> { line };
        QmlHarness h;
        ProgramServices::handTo(h.engine(), programServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/widgets/OrderShopWidget.qml"_s),
            { { u"order"_s, QVariant::fromValue(order) }, { u"view"_s, u"products"_s } }, QSize(390, 600)))
            << h.errors().toStdString();
        // A QML singleton belongs to its engine, so it is fetched from this harness's engine; the
        // instance of another engine would not see the click.
        auto *clicks = h.engine()->singletonInstance<ListingClicks *>(
            qmlTypeId("Quorvel.Tiles", 1, 0, "ListingClicks"));
        ASSERT_TRUE(clicks);
        QString opened;
        // The collection's id arrives as a double and is made whole for the compared text.
        QObject::connect(
            clicks, &ListingClicks::productOpened, [&opened](const Product &p, double collection) {
                opened = u"product %1 in %2"_s.arg(p.id).arg(qint64(collection));
            });
        QObject::connect(clicks, &ListingClicks::collectionOpened,
            [&opened](const Collection &r) { opened = u"collection %1"_s.arg(r.id.value_or(0)); });
        ASSERT_TRUE(h.click(u"linePicture"_s)) << c.type.toStdString();
        WAIT_EQ(opened, c.opened);
    }
}

// The confirming dialogs take their width from their question alone: a
// question changed while one is closed or open resizes it with no binding
// loop.
TEST(ConfirmDialogs, aQuestionChangedResizesThemWithoutABindingLoop)
{
    QTemporaryDir dir;
    const QUrl page = writeQmlPage(QDir(dir.path()),
        "import QtQuick\nimport Quorvel.Orders\nimport Quorvel.Tiles\n"
        "Item { id: root; property bool published: false; property string question: \"Ship?\"\n"
        "  OrderConfirmDialog { objectName: \"orderAsk\"; text: root.question }\n"
        "  PublishDialog { objectName: \"publishAsk\"; kind: \"collection\"; published: root.published } "
        "}\n");
    QmlHarness h;
    ASSERT_TRUE(h.load(page)) << qPrintable(h.errors());
    // Something changes in every round: the question alternates between short and long while
    // `published` flips. The last round leaves the long question in place, so that is the text
    // behind the width checked at the end.
    const auto askAgain = [&] {
        for (int i = 0; i < 4; ++i) {
            h.root()->setProperty("question",
                i % 2 ? u"Are you sure you want to mark this order as delivered to its customer?"_s
                      : u"Ship?"_s);
            h.root()->setProperty("published", i % 2 == 0);
            // Laid out anew before the next change: a loop shows in that pass.
            ASSERT_TRUE(nextFrame(h.window()));
        }
    };
    askAgain();
    for (const char *name : { "orderAsk", "publishAsk" }) {
        QObject *dialog = h.find(QString::fromLatin1(name));
        ASSERT_NE(dialog, nullptr) << name;
        QMetaObject::invokeMethod(dialog, "open");
        // In Qt Quick Controls `opened` turns true only when the enter transition is over, so the
        // second series of changes meets fully open dialogs.
        WAIT_FOR(dialog->property("opened").toBool());
    }
    askAgain();
    // The QML engine reports a binding loop as a warning, so an empty list covers the load and
    // both series of changes, closed and open.
    EXPECT_TRUE(h.warnings().isEmpty()) << h.warnings().join(u'\n').toStdString();
    EXPECT_GE(h.find(u"orderAsk"_s)->property("width").toDouble(), 240 + 48)
        << "the question's width, at least 240, and the padding";
}

} // namespace
