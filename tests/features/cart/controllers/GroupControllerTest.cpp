// The buyer's basket, checkout, payment polling and wallet against the fake
// server, over fresh containers.

#include "features/cart/controllers/GroupController.h"
#include "core/format/Format.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "features/cart/controllers/PaymentController.h"
#include "services/ApiTestSupport.h"
#include "support/Settles.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A saved line of `product` (variant `variant`) in cart `cart` of group 50.
QByteArray lineJson(qint64 id, qint64 product, qint64 variant, qint64 cart, qint64 shop, qint64 quantity = 1)
{
    // Each arg() call fills the lowest marker left, so the calls must keep the order of the
    // numbers; %2 occurs twice and one call fills both type_id and product_id. The neighbouring
    // literals are joined first, which makes the split "%" and "4" into %4. With quantity 2 the
    // total_price is "2000". The reply carries no product object, which the adding test relies on.
    return u"{\"id\":%1,\"type\":\"product\",\"type_id\":%2,\"product_id\":%2,\"variant_id\":%3,\"cart_id\":%"
           u"4,"
           "\"shop_id\":%5,\"group_id\":50,\"quantity\":%6,\"price\":\"1000\",\"total_price\":\"%7\","
           "\"total_without_reduction_price\":\"0\",\"reduction\":\"0\",\"reduction_price\":\"0\"}"_s.arg(id)
               .arg(product)
               .arg(variant)
               .arg(cart)
               .arg(shop)
               .arg(quantity)
               .arg(quantity * 1000)
               .toUtf8();
}

// The decoded counterpart of lineJson with the same unit price of 1000: quantity 3 gives a total
// of 3000. It has no shop parameter, since the shop is set on the cart that holds the line. The
// ids come in the order line, product, variant, cart, and all are qint64, so the compiler won't
// notice a swap.
CartProduct line(qint64 id, qint64 product, qint64 variant, qint64 cart, qint64 quantity = 1)
{
    CartProduct l;
    l.id = id;
    l.type = u"product"_s;
    l.typeId = product;
    l.productId = product;
    l.variantId = variant;
    l.cartId = cart;
    l.quantity = quantity;
    l.price = 1000;
    l.totalPrice = 1000.0 * double(quantity);
    return l;
}

// Puts the lines into a cart of group 50. The calCulate call comes after the lines are moved in,
// because a cart without lines has nothing to work out.
Cart cart(qint64 id, qint64 shop, QList<CartProduct> lines)
{
    Cart c;
    c.id = id;
    c.shopId = shop;
    c.groupId = 50;
    c.products = std::move(lines);
    c.calCulate();
    return c;
}

// A basket of group 50: cart 7 of shop 3 and, when asked, cart 8 of shop 4.
Group basket(QList<Cart> carts)
{
    Group g;
    g.id = 50;
    g.currencyCode = u"XAF"_s;
    g.carts = std::move(carts);
    return g;
}

// The reply to a payment check: the group sits under "payable" with id 50 and payment 9, the same
// pair the polling tests put in their pending group. The tests pass 1 for pending, 2 for paid and
// -1 for cancelled.
FakeReply payable(qint64 status)
{
    return FakeReply::json(
        u"{\"payable\":{\"id\":50,\"status\":%1,\"payment_id\":9,\"payment_type\":\"ADVANCED\"}}"_s
            .arg(status)
            .toUtf8());
}

// Runs both controllers on one set of dependencies whose callbacks write into the fixture's own
// members. A test sets the signed-in state and the user, acts, and then reads the routes, waits,
// reload counters and messages. None of these is cleared between the steps of a test, so a count
// covers everything since SetUp unless the test clears it.
class GroupControllerTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // The containers have to be open before they are fetched from the store further down; the
        // assertion ends SetUp here if that fails.
        ASSERT_TRUE(store->openAll({ u"groups"_s, u"carts"_s, u"payments"_s }));
        // Navigation is recorded as text instead of opening pages. The prefix "off " keeps a
        // replaced page apart from a pushed one, so "off /groups" and "/groups" are different
        // outcomes.
        Navigation::Hooks hooks;
        hooks.to = [this](const QString &route) { routes.append(route); };
        hooks.off = [this](const QString &route) { routes.append(u"off "_s + route); };
        hooks.back = [this] { routes.append(u"back"_s); };
        Navigation::install(hooks);
        uses.groups = store->container(u"groups"_s);
        uses.payments = store->container(u"payments"_s);
        uses.messages = &messages;
        // Both callbacks read the members when they are called, so a test can turn the buyer into
        // a guest halfway, or change the phone or credit, without building new controllers.
        uses.isLogged = [this] { return signedInUser; };
        uses.user = [this] { return user; };
        // Notes the delay asked for and finishes at once, so polls that are five seconds apart run
        // without the real wait while the tests can still check the delays.
        uses.wait = [this](std::chrono::milliseconds delay) -> QCoro::Task<> {
            waits.append(delay);
            co_return;
        };
        uses.reloadUser = [this] { ++userReloads; };
        uses.reloadBuyerOrders = [this] { ++orderReloads; };
        // A fixed day keeps the weekday stored on order lines the same whenever the tests run.
        uses.today = [] { return QDate(2024, 3, 6); }; // a Wednesday
        // The controllers are made after uses is filled in, as they get their containers and
        // callbacks from it.
        groups = std::make_unique<GroupController>(uses);
        groups->onInit();
        payments = std::make_unique<PaymentController>(uses);
        payments->onInit();
    }
    // The controllers go first, while the base fixture is still up. The navigation hooks capture
    // this fixture, so they are replaced with empty ones before it is destroyed; otherwise a later
    // navigation would call into a dead object.
    void TearDown() override
    {
        payments.reset();
        groups.reset();
        Navigation::install({});
        ApiTest::TearDown();
    }

    // The text of the last row, or an empty string when there are no messages. Earlier messages
    // stay in the list unseen, so a test that cares about one has to look before the next arrives.
    QString lastMessage() const
    {
        const int n = messages.rowCount();
        return n ? messages.data(messages.index(n - 1), MessageService::MessageRole).toString() : QString();
    }
    // An empty network is not enough to call the work finished: between two polls nothing is in
    // flight, yet checking() still holds. All three conditions together mean that the chain of
    // checks has ended.
    bool idle() { return nothingInFlight() && !groups->checking() && !groups->loading(); }

    GroupController::Dependencies uses;
    MessageService messages;
    std::unique_ptr<GroupController> groups;
    std::unique_ptr<PaymentController> payments;
    QList<std::chrono::milliseconds> waits;
    QStringList routes;
    bool signedInUser = true;
    User user;
    int userReloads = 0;
    int orderReloads = 0;
};

// Three adds in a row build on each other: a first add by a signed-in buyer, the same product
// again as a guest, and one that gets no reply. The basket left by one step is the starting point
// of the next.
TEST_F(GroupControllerTest, addingMakesTheShopsCartFromTheReplyAndReplacesAnExistingLinesQuantity)
{
    // A paid basket is left behind for a fresh one in the shop's currency.
    Group paid = basket({ cart(7, 3, { line(70, 11, 0, 7) }) });
    paid.status = 2;
    groups->setCartGroup(paid);
    Shop shop;
    shop.id = 3;
    shop.currencyCode = u"XAF"_s;
    shop.price = 1000;
    Product tea;
    tea.id = 11;
    tea.title = u"Tea"_s;
    server.on("POST", u"/api/carts/addProduct"_s, FakeReply::json(lineJson(71, 11, 0, 7, 3, 2)));
    QSignalSpy sheets(groups.get(), &GroupController::lineAdded);
    EXPECT_TRUE(QCoro::waitFor(groups->addProductToCart(std::nullopt, tea, 2, shop, std::nullopt)));
    const Json sent = Json::parse(last(u"/api/carts/addProduct"_s).body);
    EXPECT_EQ(sent.value(u"version"), Json(1));
    EXPECT_EQ(sent.value(u"quantity").toWhole(), 2);
    // The paid basket also had a cart 7 of shop 3. The 0 sent here shows that it was not reused;
    // the 7 found in the new basket comes from the reply's cart_id.
    EXPECT_EQ(sent.value(u"cart_id").toWhole(), 0);
    EXPECT_EQ(groups->cartGroup().id, 50);
    ASSERT_EQ(groups->cartGroup().carts.size(), 1);
    EXPECT_EQ(groups->cartGroup().carts.at(0).id, 7);
    EXPECT_EQ(groups->cartsQuantity(), 2);
    EXPECT_EQ(groups->cartGroup().currencyCode, u"XAF"_s);
    ASSERT_EQ(sheets.count(), 1);
    EXPECT_EQ(sheets.at(0).at(1).toString(), u"Tea"_s);
    // The reply names the product without it: the line keeps the one chosen,
    // which checkout reads.
    const CartProduct &saved = groups->cartGroup().carts.at(0).products->at(0);
    // Asserted before the title is read, because product is empty unless the controller put the
    // chosen one back: lineJson has no such field.
    ASSERT_TRUE(saved.product);
    EXPECT_EQ(saved.product->title, u"Tea"_s);
    EXPECT_NO_THROW(groups->createOrders());

    // The same product again, as a guest: the line's quantity is replaced, its cart kept.
    signedInUser = false;
    server.on("POST", u"/api/carts/no/addProduct"_s, FakeReply::json(lineJson(71, 11, 0, 7, 3, 5)));
    // Replies for one path are used in the order they were registered: the add of 5 gets the line
    // above, the add of 9 gets no answer.
    server.on("POST", u"/api/carts/no/addProduct"_s, FakeReply::noReply());
    EXPECT_TRUE(QCoro::waitFor(groups->addProductToCart(std::nullopt, tea, 5, shop, std::nullopt)));
    EXPECT_EQ(Json::parse(last(u"/api/carts/no/addProduct"_s).body).value(u"cart_id").toWhole(), 7);
    EXPECT_EQ(groups->cartsQuantity(), 5);
    EXPECT_EQ(groups->cartGroup().carts.at(0).products->size(), 1);

    // Offline: the line keeps the quantity set before the request.
    EXPECT_FALSE(QCoro::waitFor(groups->addProductToCart(std::nullopt, tea, 9, shop, std::nullopt)));
    EXPECT_EQ(lastMessage(), u"Sorry you can't place an order offline"_s);
    EXPECT_EQ(groups->cartsQuantity(), 9);
}

// Runs the removal rules from a table, one server answer to a row, against a basket that also
// serves as the checkout group.
TEST_F(GroupControllerTest, basketRules)
{
    // The expected quantity counts units and not lines: when one of two variants is removed, the
    // line left over holds 3 units, so the row expects 3 units in 1 cart. The emptied flag says
    // whether both groups should have lost their id.
    struct Case
    {
        const char *name;
        Group start;
        std::function<void(GroupController &)> act;
        FakeReply reply;
        int quantityAfter;
        int cartsAfter;
        bool emptied;
    };
    // The refused emptyCart must stay the last row, because the checks after the loop read the
    // basket and the message it leaves. There the 1 unit of cart 7 and the 2 units of cart 8 make
    // up the 3 expected.
    const QList<Case> cases {
        { "removing the only line empties both groups", basket({ cart(7, 3, { line(70, 11, 0, 7) }) }),
            [](GroupController &g) { QCoro::waitFor(g.removeProductFromCart(line(70, 11, 0, 7))); },
            FakeReply::json("{}"), 0, 0, true },
        { "removing one variant keeps the others",
            basket({ cart(7, 3, { line(70, 11, 1, 7), line(71, 11, 2, 7, 3) }) }),
            [](GroupController &g) { QCoro::waitFor(g.removeProductFromCart(line(70, 11, 1, 7))); },
            FakeReply::json("{}"), 3, 1, false },
        { "a refused line removal changes nothing", basket({ cart(7, 3, { line(70, 11, 0, 7) }) }),
            [](GroupController &g) { QCoro::waitFor(g.removeProductFromCart(line(70, 11, 0, 7))); },
            FakeReply::error(500), 1, 1, false },
        { "emptying one cart keeps the other",
            basket({ cart(7, 3, { line(70, 11, 0, 7) }), cart(8, 4, { line(80, 12, 0, 8, 2) }) }),
            [](GroupController &g) { QCoro::waitFor(g.emptyCart(7)); }, FakeReply::json("{}"), 2, 1, false },
        { "a refused emptyCart puts the cart back",
            basket({ cart(7, 3, { line(70, 11, 0, 7) }), cart(8, 4, { line(80, 12, 0, 8, 2) }) }),
            [](GroupController &g) { QCoro::waitFor(g.emptyCart(7)); }, FakeReply::error(403, u"No"_s), 3, 2,
            false },
    };
    // Differences are gathered as text, so one wrong row doesn't keep the later rows from running.
    QString failures;
    for (const Case &c : cases) {
        server.reset();
        // The reply is queued without a method or path, since the rows act through different
        // endpoints.
        server.enqueue(c.reply);
        groups->setCartGroup(c.start);
        groups->createOrders(); // the checkout group shares the basket
        c.act(*groups);
        // The id is optional, so the test is for a missing id and not for an id of zero. Both
        // groups are checked because the basket and the checkout have to be emptied together.
        const bool emptied = !groups->cartGroup().id && !groups->checkoutGroup().id;
        if (groups->cartsQuantity() != c.quantityAfter || groups->cartGroup().carts.size() != c.cartsAfter
            || emptied != c.emptied)
            failures += u"%1: quantity %2, carts %3, emptied %4\n"_s.arg(QString::fromLatin1(c.name))
                            .arg(groups->cartsQuantity())
                            .arg(groups->cartGroup().carts.size())
                            .arg(emptied);
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
    // The cart that came back is in its place, first.
    EXPECT_EQ(groups->cartGroup().carts.at(0).id, 7);
    // The text given to the 403 answer reaches the buyer as it stands.
    EXPECT_EQ(lastMessage(), u"No"_s);
}

// The cart starts with a reduction of 5 so that a restored value can be told from one that was
// merely cleared to 0.
TEST_F(GroupControllerTest, aRefusedCodeRestoresTheCartsReduction)
{
    Cart held = cart(7, 3, { line(70, 11, 0, 7) });
    held.reduction = 5;
    groups->setCartGroup(basket({ held }));
    Code code;
    code.id = 4;
    code.reduction = 20;
    code.reductionType = u"percentage"_s;
    // This refusal is a JSON body with an error key, not an error status, so the reply's content
    // has to be looked at. The second reply, for the next attempt, is a cart.
    server.on("POST", u"/api/cart/code"_s, FakeReply::json(R"({"error":"expired"})"));
    server.on(
        "POST", u"/api/cart/code"_s, FakeReply::json(R"({"id":7,"reduction":20,"reduction_type":"amount"})"));
    QCoro::waitFor(groups->applyCodeNow(code, held));
    // What is sent is the id of the code and the id of the cart, both as text: 4 becomes "4" and 7
    // becomes "7".
    EXPECT_EQ(Json::parse(server.lastRequest().body), Json::parse(R"({"code":"4","cart":"7"})"));
    EXPECT_EQ(groups->cartGroup().carts.at(0).reduction, 5);
    EXPECT_EQ(lastMessage(), u"Sorry, couldn't apply code"_s);

    QCoro::waitFor(groups->applyCodeNow(code, held));
    EXPECT_EQ(groups->cartGroup().carts.at(0).reduction, 20);
    // The chosen code says percentage and the reply says amount; the cart takes the reply's word.
    EXPECT_EQ(groups->cartGroup().carts.at(0).reductionType, u"amount"_s);
}

// Follows one basket through checkout: while both groups are shared, an edit of one shows in the
// other, and once a fetched copy takes the checkout's place they go separate ways.
TEST_F(GroupControllerTest, checkoutSharesTheBasketUntilOneIsReplaced)
{
    // The word "Unset" counts as no phone number, so the contact phone further down is expected to
    // be empty, while the whatsapp number is carried over.
    user.phone = u"Unset"_s;
    user.whatsapp = u"677"_s;
    groups->setCartGroup(basket(
        { cart(7, 3, { line(70, 11, 0, 7), line(71, 12, 0, 7, 2) }), cart(8, 4, { line(80, 13, 0, 8) }) }));
    groups->createOrders();
    EXPECT_TRUE(groups->sharesCheckout());
    EXPECT_EQ(routes.last(), u"/groups/50"_s);
    const Group &checkout = groups->checkoutGroup();
    ASSERT_EQ(checkout.orders.size(), 2);
    // Each cart becomes one order, and the reference is an O followed by the cart's id. Cart 7 has
    // 1 unit and 2 units at 1000, hence the total of 3000.
    EXPECT_EQ(checkout.orders.at(0).reference, u"O7"_s);
    EXPECT_EQ(checkout.orders.at(0).total, 3000);
    ASSERT_EQ(checkout.orders.at(0).products->size(), 2);
    // Weekdays count from Monday as 1, so the fixture's Wednesday gives 3.
    EXPECT_EQ(checkout.orders.at(0).products->at(0).day, 3);
    EXPECT_TRUE(checkout.contactPhone.isEmpty());
    EXPECT_EQ(checkout.whatsapp, u"677"_s);

    // An edit through the checkout group is an edit of the basket.
    groups->setWhatsapp(u"699"_s);
    EXPECT_EQ(groups->cartGroup().whatsapp, u"699"_s);
    // Opening its checkout page keeps the sharing; a fetched copy ends it.
    EXPECT_TRUE(QCoro::waitFor(groups->getGroup(u"50"_s)).has_value());
    EXPECT_TRUE(groups->sharesCheckout());
    server.on("GET", u"/api/groups/50"_s, FakeReply::json(R"({"id":50,"status":0})"));
    // Passing true asks the server even though group 50 is already at hand. The answer becomes a
    // checkout group of its own, so the 655 set below doesn't reach the basket, which keeps 699.
    EXPECT_TRUE(QCoro::waitFor(groups->getGroup(u"50"_s, true)).has_value());
    EXPECT_FALSE(groups->sharesCheckout());
    groups->setWhatsapp(u"655"_s);
    EXPECT_EQ(groups->cartGroup().whatsapp, u"699"_s);

    // A guest's checkout goes to the sign-in invitation.
    signedInUser = false;
    groups->createOrders();
    EXPECT_EQ(routes.last(), u"/privacyscreen?&hideLeading=1&source=checkout"_s);
}

// Sends the same order twice: the first answer refuses it and must leave everything in place for
// another try, the second accepts it and clears the basket.
TEST_F(GroupControllerTest, placingAnsweredInsufficientFundsLeavesBothGroups)
{
    user.credit = 1000;
    groups->setCartGroup(basket({ cart(7, 3, { line(70, 11, 0, 7) }) }));
    groups->createOrders();
    // The reference gives direct access to the checkout group. City, delivery and payment method
    // are filled in first, so that the total is the only thing left to decide canOrder.
    Group &checkout = groups->editCheckoutGroup();
    checkout.cityId = 2;
    checkout.deliveryType = u"site"_s;
    checkout.paymentMethod = u"QUORMONEY"_s;
    // The limit is inclusive: with a credit of 1000, a total of 1001 is refused and a total of
    // exactly 1000 is allowed.
    checkout.groupTotal = 1001;
    EXPECT_FALSE(groups->canOrder());
    checkout.groupTotal = 1000;
    EXPECT_TRUE(groups->canOrder());
    // This answer is plain text and not JSON, so it has to be recognised before the body is read
    // as a group.
    server.on("POST", u"/api/groups"_s, FakeReply::text("INSUFFICIENT_FUNDS"));
    server.on("POST", u"/api/groups"_s, FakeReply::json(R"({"id":50,"status":-2,"payment_type":"COD"})"));
    QCoro::waitFor(groups->saveNow());
    const Json sent = Json::parse(last(u"/api/groups"_s).body);
    EXPECT_EQ(sent.value(u"version"), Json(1));
    // The lines travel under orders, and carts has no value in the body, although the group still
    // holds its cart.
    EXPECT_TRUE(sent.value(u"carts").isNull());
    EXPECT_EQ(sent.value(u"orders").size(), 1);
    EXPECT_EQ(lastMessage(), u"Insufficient funds."_s);
    EXPECT_TRUE(groups->sharesCheckout());
    EXPECT_EQ(groups->cartGroup().carts.size(), 1);
    // The loading state has to end after a refusal as well, or the buyer would be unable to try
    // again.
    EXPECT_FALSE(groups->loading());

    // Cash on delivery: placed, the basket emptied of the placed group's
    // choices too, the history opens.
    QCoro::waitFor(groups->saveNow());
    EXPECT_EQ(lastMessage(), u"Order successfully placed."_s);
    EXPECT_TRUE(groups->cartGroup().carts.isEmpty());
    EXPECT_EQ(groups->cartGroup().cityId, 0);
    EXPECT_TRUE(groups->cartGroup().deliveryType.isEmpty());
    EXPECT_TRUE(groups->cartGroup().paymentMethod.isEmpty());
    EXPECT_FALSE(groups->checkoutGroup().id.has_value());
    EXPECT_EQ(routes.last(), u"/groups"_s);
    // One reload after two attempts: the refused one doesn't ask for the buyer's orders.
    EXPECT_EQ(orderReloads, 1);
}

// A total that changed after the buyer confirmed another is not posted:
// the buyer is told the new one and asked again.
TEST_F(GroupControllerTest, aGroupIsPlacedOnlyForTheTotalTheBuyerConfirmed)
{
    groups->setCartGroup(basket({ cart(7, 3, { line(70, 11, 0, 7) }) }));
    groups->createOrders();
    Group &checkout = groups->editCheckoutGroup();
    checkout.cityId = 2;
    checkout.deliveryType = u"home"_s;
    // The fee is added after the orders were made, so the buyer's 1000 is out of date: 1000 for
    // the line and 300 for transport make 1300.
    checkout.orders[0].transport = 300;
    server.on("POST", u"/api/groups"_s, FakeReply::json(R"({"id":50,"status":-2,"payment_type":"COD"})"));
    QCoro::waitFor(groups->saveNow(1000));
    EXPECT_TRUE(server.requestsTo("POST", u"/api/groups"_s).isEmpty());
    EXPECT_EQ(lastMessage(),
        u"The total is now %1. Please check it and confirm again."_s.arg(formatPrice(u"XAF"_s, 1300)));
    // The new total stays on the checkout group, so confirming 1300 in the next call matches and
    // the order goes out, once.
    EXPECT_EQ(groups->checkoutGroup().groupTotal, 1300);
    EXPECT_FALSE(groups->loading());
    QCoro::waitFor(groups->saveNow(1300));
    ASSERT_EQ(server.requestsTo("POST", u"/api/groups"_s).size(), 1);
    EXPECT_EQ(Json::parse(last(u"/api/groups"_s).body).value(u"group_total").textForm().toDouble(), 1300);
}

// Attempts are numbered from 0, so attempts 0 to 10 make the eleven checks and attempt 11 asks
// nothing. The test covers a payment that is confirmed, one that stays pending and one that is
// cancelled.
TEST_F(GroupControllerTest, pollingChecksFiveSecondsApartAtMostElevenTimes)
{
    Group pending;
    pending.id = 50;
    pending.status = 1;
    pending.paymentId = 9;

    // Pending, pending, paid: three checks, then the history replaces the page.
    server.on("GET", u"/api/payments/9"_s, payable(1));
    server.on("GET", u"/api/payments/9"_s, payable(1));
    server.on("GET", u"/api/payments/9"_s, payable(2));
    groups->checkPayment(pending, 0);
    ASSERT_TRUE(settles([&] { return server.requestCount() == 3 && idle(); }));
    // Three waits for three checks: the delay comes before each check, the first one included.
    EXPECT_EQ(waits, QList<std::chrono::milliseconds>(3, std::chrono::seconds(5)));
    EXPECT_EQ(lastMessage(), u"Order successfully placed."_s);
    EXPECT_EQ(routes.last(), u"off /groups"_s);
    EXPECT_EQ(userReloads, 1);
    EXPECT_EQ(orderReloads, 1);

    // Still pending after the eleventh check: the buyer is told, nothing more is asked.
    server.reset();
    waits.clear();
    // A single registered reply goes on serving the same path, so all eleven checks read pending.
    server.on("GET", u"/api/payments/9"_s, payable(1));
    groups->checkPayment(pending, 0);
    // Idle: nothing in flight and no check running, so no later request can come.
    ASSERT_TRUE(settles([&] { return server.requestCount() == 11 && idle(); }));
    EXPECT_EQ(server.requestCount(), 11);
    EXPECT_EQ(lastMessage(), u"This order is awaiting a payment confirmation."_s);

    // Cancelled: the failure, and no further request; a guest asks "/payment/".
    server.reset();
    signedInUser = false;
    server.on("GET", u"/api/payment/9"_s, payable(-1));
    groups->checkPayment(pending, 0);
    ASSERT_TRUE(settles([&] { return server.requestCount() == 1 && idle(); }));
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(lastMessage(), u"Payment unsuccessful"_s);

    // Never polled: no payment id, a settled status, attempt 11.
    server.reset();
    Group none = pending;
    none.paymentId = 0;
    groups->checkPayment(none, 0);
    Group settled = pending;
    // Only status 1 is polled here; this group still has payment 9, so the status alone rules it
    // out.
    settled.status = 0;
    groups->checkPayment(settled, 0);
    groups->checkPayment(pending, 11);
    // Read straight after the three calls without settling, as a check that had started would
    // already show.
    EXPECT_FALSE(groups->checking());
}

// A payment's answer is held to what the order was placed with: amounts
// that are no amounts, a total other than the one placed, or a record giving
// its keys twice leave the checkout and the history as they were, and tell
// the buyer to look before paying again; the answer that matches goes through.
TEST_F(GroupControllerTest, aPaymentAnswerWithAmountsNoOrderHasChangesNothing)
{
    // The amounts the order was placed with, which the answers are compared to: 1000 and a fee of
    // 500 make 1500.
    Group pending;
    pending.id = 50;
    pending.status = 1;
    pending.paymentId = 9;
    pending.total = 1000;
    pending.transport = 500;
    pending.groupTotal = 1500;
    // The matching answer repeats these amounts. It has no outer braces because they are added
    // where the reply is built, as for the rows below.
    const QByteArray fine
        = R"("id":50,"status":2,"payment_id":9,"total":1000,"transport":500,"group_total":1500)";
    // Every row claims status 2 somewhere, so accepting it would show as a paid order. In the last
    // row the amounts are valid in themselves, and only the comparison of 1 with the 1500 placed
    // gives it away. In the first row the two copies disagree, and a reader that kept just one of
    // them could miss that.
    const struct
    {
        const char *name;
        QByteArray payable;
    } cases[] = {
        { "its keys twice, the copy after negative",
            R"("id":50,"status":1,"payment_id":9,"total":1000,"group_total":1500,)"
            R"("id":50,"status":2,"total":-1500,"group_total":-1500)" },
        { "negative totals", R"("id":50,"status":2,"payment_id":9,"total":-1500,"group_total":-1500)" },
        { "a total that is no number",
            R"("id":50,"status":2,"payment_id":9,"total":1000,"group_total":"NaN")" },
        { "a negative fee", R"("id":50,"status":2,"payment_id":9,"transport":-500,"group_total":1500)" },
        { "another total than placed", R"("id":50,"status":2,"payment_id":9,"total":1,"group_total":1)" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        // The pending group is put back before each row, so that the status of 1 and the total of
        // 1500 checked below belong to this row.
        groups->setCheckoutGroup(pending);
        const int before = int(groups->groups().size());
        server.on("GET", u"/api/payments/9"_s, FakeReply::json("{\"payable\":{" + c.payable + "}}"));
        groups->checkPayment(pending, 0);
        ASSERT_TRUE(settles([&] { return server.requestCount() == 1 && idle(); }));
        EXPECT_EQ(lastMessage(),
            u"The payment could not be confirmed. Please check your orders before paying again."_s);
        EXPECT_EQ(groups->checkoutGroup().status, 1);
        EXPECT_EQ(groups->checkoutGroup().groupTotal, 1500);
        EXPECT_EQ(groups->groups().size(), before);
        // The counter and the routes are not cleared between rows, so they must stay untouched
        // through the whole loop.
        EXPECT_EQ(orderReloads, 0);
        EXPECT_TRUE(routes.isEmpty());
    }
    server.reset();
    server.on("GET", u"/api/payments/9"_s, FakeReply::json("{\"payable\":{" + fine + "}}"));
    groups->checkPayment(pending, 0);
    ASSERT_TRUE(settles([&] { return server.requestCount() == 1 && idle(); }));
    EXPECT_EQ(lastMessage(), u"Order successfully placed."_s);
    EXPECT_EQ(groups->checkoutGroup().status, 2);
}

TEST_F(GroupControllerTest, aPlacedGroupIsPolledOnlyWhenItsPaymentIsPending)
{
    groups->setCartGroup(basket({ cart(7, 3, { line(70, 11, 0, 7) }) }));
    groups->createOrders();
    // The first answer has a payment id and a phone but status 0, which counts as failed; the
    // second differs in having status 1, and that is what starts the poll.
    server.on("POST", u"/api/groups"_s,
        FakeReply::json(R"({"id":50,"status":0,"payment_id":9,"payment_phone":"677"})"));
    server.on("POST", u"/api/groups"_s,
        FakeReply::json(R"({"id":51,"status":1,"payment_id":9,"payment_phone":"677"})"));
    QCoro::waitFor(groups->saveNow());
    EXPECT_EQ(lastMessage(), u"Payment unsuccessful"_s);
    EXPECT_FALSE(groups->checking());

    server.on("GET", u"/api/payments/9"_s, payable(2));
    QCoro::waitFor(groups->saveNow());
    // Checked before settling, because the outcome of the poll may add a newer message.
    EXPECT_EQ(lastMessage(), u"Please confirm the payment request on your phone with number 677"_s);
    ASSERT_TRUE(settles([&] { return count(u"/api/payments/9"_s) == 1 && idle(); }));
}

// Holds a transport request open and starts a poll meanwhile, to show that the payment request is
// sent after the fees are in and not alongside them.
TEST_F(GroupControllerTest, aPollWaitsForATransportCheckRunning)
{
    Group &checkout = groups->editCheckoutGroup();
    checkout.id = 60;
    checkout.cityId = 2;
    checkout.deliveryType = u"home"_s;
    server.on(
        "POST", u"/api/transport"_s, FakeReply::json(R"({"transport":"500","carts":[]})").delayed(1500));
    server.on("GET", u"/api/payments/9"_s, payable(2));
    groups->getTransport();
    // The call is not awaited, so the test waits until the request has reached the server before
    // it starts the poll.
    ASSERT_TRUE(settles([&] { return count(u"/api/transport"_s) == 1; }));
    Group pending;
    pending.id = 50;
    pending.status = 1;
    pending.paymentId = 9;
    // The poll's wait is over at once, but it asks only once the fees have come.
    groups->checkPayment(pending, 0);
    // Gives the poll a chance to run. Its delay takes no time here, so a poll that didn't hold
    // back could send its request now.
    QCoreApplication::processEvents();
    // The fees take 1.5 s: while they are on their way, no payment is asked.
    ASSERT_FALSE(nothingInFlight());
    // The zero means something only because the line above has made sure that the transport
    // request is still open.
    EXPECT_EQ(count(u"/api/payments/9"_s), 0);
    ASSERT_TRUE(settles([&] { return count(u"/api/payments/9"_s) == 1 && idle(); }));
    // The fee comes as the text "500" and is read as a number.
    EXPECT_EQ(groups->checkoutGroup().transport, 500);
}

// Group 3 is already in the history with status 0 when a page brings it again with status 2: it
// must be replaced, not doubled, and group 17 goes before it.
TEST_F(GroupControllerTest, historyPagesReplaceByIdAndSortHighestFirst)
{
    Group kept;
    kept.id = 3;
    kept.status = 0;
    groups->addGroup(kept);
    server.on("GET", u"/api/groups"_s,
        FakeReply::json(
            R"({"data":[{"id":3,"status":2},{"id":17,"status":4}],"meta":{"to":0,"per_page":20,"current_page":1}})"));
    EXPECT_TRUE(QCoro::waitFor(groups->searchGroupsFromServer()));
    EXPECT_EQ(last(u"/api/groups"_s).queryValue(u"me"_s), u"true"_s);
    ASSERT_EQ(groups->groups().size(), 2);
    EXPECT_EQ(groups->groups().at(0).id, 17);
    EXPECT_EQ(groups->groups().at(1).status, 2);
    // After the last page: the paging starts again and nothing is asked.
    EXPECT_TRUE(QCoro::waitFor(groups->searchGroupsFromServer()));
    EXPECT_EQ(server.requestCount(), 1);
    // The reply set this to 0. The second call found no further page, sent no request and put it
    // back to 1.
    EXPECT_EQ(groups->pagination.to, 1);
}

TEST_F(GroupControllerTest, aTopUpIsSentThenPolledUntilPaid)
{
    user.phone = u"677"_s;
    // Asking for payment "0" gives a new top-up to fill in, with an amount of 5000 and the user's
    // phone, instead of fetching a record.
    ASSERT_TRUE(QCoro::waitFor(payments->getPayment(u"0"_s)).has_value());
    EXPECT_EQ(payments->payment().amount, 5000);
    EXPECT_EQ(payments->payment().phone, u"677"_s);
    EXPECT_EQ(payments->payError(), u"Please select a payment method"_s);
    payments->setOperator(u"MTNMOMO"_s);
    // Reading the text and judging the amount are separate steps: "abc" is refused as text, 499 is
    // taken and then reported by payError, and 500 is the least that passes.
    EXPECT_FALSE(payments->setAmountText(u"abc"_s));
    EXPECT_TRUE(payments->setAmountText(u"499"_s));
    EXPECT_EQ(payments->payError(), u"Sorry, you can only recharge 500F and above."_s);
    EXPECT_TRUE(payments->setAmountText(u"500"_s));
    EXPECT_TRUE(payments->payError().isEmpty());

    // The payment is answered pending when it is sent and at the first check, then paid at the
    // second, so two checks are expected.
    server.on(
        "POST", u"/api/payments"_s, FakeReply::json(R"({"id":12,"status":1,"phone":"677","amount":"500"})"));
    server.on("GET", u"/api/payments/12"_s, FakeReply::json(R"({"id":12,"status":1,"amount":"500"})"));
    server.on("GET", u"/api/payments/12"_s, FakeReply::json(R"({"id":12,"status":2,"amount":"500"})"));
    QCoro::waitFor(payments->saveNow());
    ASSERT_TRUE(settles(
        [&] { return count(u"/api/payments/12"_s) == 2 && nothingInFlight() && !payments->checking(); }));
    EXPECT_EQ(lastMessage(), u"Account credited successfully placed."_s);
    EXPECT_EQ(payments->payment().status, 2);
    // Three answers about payment 12 leave one entry in the list, and the user is reloaded once,
    // when the payment is credited.
    ASSERT_EQ(payments->payments().size(), 1);
    EXPECT_EQ(userReloads, 1);
}

// Replies that contradict what was asked, and amounts that are no amounts:
// nothing is sent for them, and nothing is shown as paid or credited.
TEST_F(GroupControllerTest, paymentRepliesCountOnlyForTheRecordTheyAnswer)
{
    // "Paid" for group 99 while group 51 is checked.
    Group pending;
    // The reply below has the right payment id 9 but names group 99, so the group's id is all that
    // shows it is about something else.
    pending.id = 51;
    pending.status = 1;
    pending.paymentId = 9;
    server.on(
        "GET", u"/api/payments/9"_s, FakeReply::json(R"({"payable":{"id":99,"status":2,"payment_id":9}})"));
    groups->checkPayment(pending, 0);
    ASSERT_TRUE(settles([&] { return server.requestCount() == 1 && idle(); }));
    EXPECT_EQ(lastMessage(), u"An unknown error occurred. Please try again."_s);
    EXPECT_TRUE(routes.isEmpty());
    EXPECT_EQ(userReloads, 0);
    EXPECT_EQ(orderReloads, 0);

    // Amounts that read as numbers but are none, or below the least top-up.
    server.reset();
    user.phone = u"677"_s;
    ASSERT_TRUE(QCoro::waitFor(payments->getPayment(u"0"_s)).has_value());
    payments->setOperator(u"QUORMONEY"_s);
    // The usual conversion from text to a number accepts spellings such as "nan" and "inf", so a
    // conversion that succeeds doesn't prove there is an amount. The 5000 set before must survive
    // all four.
    for (const QString &text : { u"nan"_s, u"NaN"_s, u"inf"_s, u"-inf"_s })
        EXPECT_FALSE(payments->setAmountText(text)) << text.toStdString();
    EXPECT_EQ(payments->payment().amount, 5000);
    // A negative number is still a number, so the text is taken; the least amount of 500 is what
    // stops it.
    EXPECT_TRUE(payments->setAmountText(u"-6000"_s));
    EXPECT_EQ(payments->payError(), u"Sorry, you can only recharge 500F and above."_s);
    QCoro::waitFor(payments->saveNow());
    // Saving applies the same rule as payError, so no request goes out even when it is called
    // directly.
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(lastMessage(), u"Sorry, you can only recharge 500F and above."_s);

    // A top-up answered "credited" with no sane amount, or a check answered
    // about another payment: neither is shown as credited.
    struct Case
    {
        const char *name;
        QByteArray sent;
        QByteArray checked;
    };
    // In the last row the amount of 500 is fine and the status says paid, but the check is
    // answered for payment 13 while 12 was sent. An empty third field means that no reply is
    // registered for a check.
    const QList<Case> cases {
        { "NaN credited", R"({"id":12,"status":2,"amount":"NaN"})", {} },
        { "negative credited", R"({"id":12,"status":2,"amount":"-6000"})", {} },
        { "other payment checked", R"({"id":12,"status":1,"amount":"500"})",
            R"({"id":13,"status":2,"amount":"500"})" },
    };
    QString failures;
    for (const Case &c : cases) {
        server.reset();
        // Starts each row with a new top-up, so a status left by the row before can't be mistaken
        // for this one's.
        ASSERT_TRUE(QCoro::waitFor(payments->getPayment(u"0"_s)).has_value());
        payments->setOperator(u"MTNMOMO"_s);
        server.on("POST", u"/api/payments"_s, FakeReply::json(c.sent));
        if (!c.checked.isEmpty())
            server.on("GET", u"/api/payments/12"_s, FakeReply::json(c.checked));
        QCoro::waitFor(payments->saveNow());
        // A row that doesn't settle is noted and the loop goes on, where an assertion would end
        // the whole test.
        if (!settles([&] { return nothingInFlight() && !payments->checking(); }))
            failures += QString::fromLatin1(c.name) + u": never settled\n"_s;
        // A credit could show in three places: the message, the payment's status or a reload of
        // the user. The reload counter runs from the start of the test, so it also covers the
        // group check at the top.
        if (lastMessage().startsWith(u"Account credited"_s) || payments->payment().status == 2
            || userReloads != 0)
            failures += QString::fromLatin1(c.name) + u": shown as credited\n"_s;
    }
    EXPECT_EQ(failures, QString());
}

} // namespace
