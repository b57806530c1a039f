/*
 * Exercises the order record from end to end: reading and writing its JSON, working out totals and
 * cash on delivery, adding lines, wording its status, and keeping it in the object store. Most
 * JSON and store tests start from one fixture order, which handledOrder enriches with staff, a
 * promotion and a stock item. Tests that depend on ambient state, such as typed form values, the
 * signed-in user or the dark theme, hold a SalesContext and change its fields between calls. The
 * store tests share a fixture class that opens a store in a temporary directory, write an order
 * there and compare what is read back.
 */
#include "SalesTestSupport.h"

#include "../SameRecord.h"
#include "core/i18n/Translator.h"
#include "database/objectbox/Customer.h"
#include "database/objectbox/OrderProduct.h"
#include "database/objectbox/Payment.h"
#include "database/objectbox/Promotion.h"
#include "database/objectbox/SaleOrder.h"
#include "database/objectbox/SalesStore.h"
#include "database/objectbox/User.h"
#include "database/objectbox/Warehouse.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Point.h"
#include "models/delivery/Quarter.h"
#include "models/delivery/Relay.h"
#include "models/delivery/Ride.h"
#include "models/people/User.h"
#include "models/sales/Order.h"
#include "models/sales/Payment.h"
#include "models/sales/PaymentMethod.h"
#include "models/sales/Return.h"
#include "models/sales/ReturnProduct.h"
#include "models/shop/Campaign.h"
#include "models/shop/Medium.h"
#include "models/shop/Promotion.h"
#include "models/shop/Source.h"
#include "support/TempDir.h"

namespace {

// Leaves all but the id at its default. Passing the result as addStock's second argument is what
// makes a stock item a tracked unit.
Trackable assetWithId(qint64 id)
{
    Trackable asset;
    asset.id = id;
    return asset;
}

// Parses the file anew at each call, so a test can change its order without affecting another
// test.
Order fixtureOrder()
{
    return readJson<Order>(salesFixture(u"order.json"_s));
}

TEST(OrderRecord, ReadsTheFixture)
{
    const Order o = fixtureOrder();
    EXPECT_EQ(o.id, 4100);
    EXPECT_TRUE(o.advanced); // the number 1
    EXPECT_EQ(o.expressFee, 1500); // from the text
    ASSERT_TRUE(o.latitude);
    EXPECT_EQ(*o.latitude, 4.05);
    ASSERT_TRUE(o.products);
    EXPECT_EQ(o.products->size(), 3);
    EXPECT_EQ(o.products->first().product->title, u"Kente scarf");
    ASSERT_EQ(o.payments.size(), 1);
    EXPECT_EQ(o.getTotalPayments(), 3700);
    ASSERT_TRUE(o.customer);
    EXPECT_EQ(o.customer->name, u"Amina");
    EXPECT_TRUE(o.points->isEmpty());
    EXPECT_EQ(o.creatorId, 12);
}

TEST(OrderRecord, ReadingRules)
{
    // Each text is spliced unquoted into the JSON, so the escaped quotes make the second one a
    // JSON string. Of the forms tried here and in the fixture, the number 1 alone sets the flag.
    for (const char *advanced : { "true", "\"1\"", "2" }) {
        EXPECT_FALSE(readJson<Order>(QByteArray(R"({"advanced": )") + advanced + "}").advanced) << advanced;
    }
    // A null, the text "null" and a bare number all give a list that is present but empty, so
    // readers may dereference products after any of them.
    for (const char *products : { "null", "\"null\"", "5" }) {
        const Order o = readJson<Order>(QByteArray(R"({"products": )") + products + "}");
        ASSERT_TRUE(o.products);
        EXPECT_TRUE(o.products->isEmpty()) << products;
    }
    const Order bare = readText<Order>("{}");
    EXPECT_EQ(bare.transport_per_km_fee, 0); // the constructor's 100 is not the reader's
    EXPECT_EQ(Order().transport_per_km_fee, 100);
    EXPECT_EQ(bare.reductionType, u"");
    EXPECT_FALSE(bare.latitude);
    // The text "null" counts as no value, just like a missing key; it is not a format error.
    EXPECT_FALSE(readText<Order>(R"({"latitude": "null"})").latitude);
    // Each row gives a bad input, the kind of failure and the field it must name. A value of the
    // wrong type is a TypeError, while text that should hold a number and does not is a
    // FormatError: the fixture's express fee is also text, yet reads as 1500.
    expectOutcomes<Order>({ { R"({"status": "2"})", Outcome::TypeError, "status" },
        { R"({"custom_address": 1})", Outcome::TypeError, "custom_address" },
        { R"({"shop": 5})", Outcome::TypeError, "shop" },
        { R"({"products": "{}"})", Outcome::TypeError, "products" },
        { R"({"express_fee": "fast"})", Outcome::FormatError, "express_fee" } });
}

TEST(OrderRecord, FullAndServerForms)
{
    const Order o = fixtureOrder();
    const Json full = o.toJson();
    // Pins the size of the full form: a key added to or dropped from toJson must change this
    // count, and the slice below also fixes the order of the first nine.
    EXPECT_EQ(full.keys().size(), 72);
    EXPECT_EQ(full.keys().mid(0, 9),
        keysOf(
            "id,reference,currency_code,cart_id,group_id,custom_address,advanced,payment_completed,status"));
    // The flag must leave as the number 1, because the reader takes true for false and the flag
    // would be lost on the way back.
    EXPECT_EQ(full.value(u"advanced").toWhole(), 1);
    // Amounts are written as text with a decimal part, so 3700 becomes "3700.0", whereas the
    // latitude stays a JSON number.
    EXPECT_EQ(full.value(u"total").toText(), u"3700.0");
    EXPECT_EQ(full.value(u"reduction").toText(), u"0.0");
    EXPECT_TRUE(full.value(u"latitude").isNumber());
    EXPECT_EQ(full.value(u"return_products").toText(), u"null");

    // What the full form does not carry comes back empty.
    Order expected = o;
    expected.payments.clear();
    expected.creatorId = 0;
    const Order back = throughCache(o);
    EXPECT_EQ(back, expected);

    const Json server = o.toServerJson();
    EXPECT_EQ(server.keys().size(), 54);
    // Takes eight keys from index 20 on, the run of amounts and fees, so a key inserted anywhere
    // before them fails here as well.
    EXPECT_EQ(server.keys().mid(20, 8),
        keysOf("total,distance,transport_per_km_fee,transport,express_fee,normal_fee,premium_fee,relay_fee"));
    EXPECT_FALSE(server.contains(u"customer"));
    EXPECT_FALSE(server.contains(u"returns"));
    // The lines travel as one text that itself holds JSON, hence the search for quoted key names
    // inside it.
    const QString lines = server.value(u"products").toText();
    EXPECT_TRUE(lines.contains(u"\"sell_id\"")); // the lines' server forms
    EXPECT_FALSE(lines.contains(u"\"buyable\""));

    // A new order has no product list at all. It is written as "null" and read back as an empty
    // list, so the round trip does not keep absent and empty apart.
    Order blank;
    EXPECT_EQ(blank.toJson().value(u"products").toText(), u"null");
    EXPECT_EQ(blank.toJson().value(u"created_at").toText(), u"null");
    EXPECT_TRUE(throughCache(blank).products->isEmpty());
}

// Amounts due before transport: total less the reduction and the proposals.
TEST(OrderTotals, AmountDueTable)
{
    struct Case
    {
        double reduction;
        const char *type;
        double expected;
        const char *why;
    };
    // The total of 1005 is chosen so that ten percent is not whole: 100.5 is rounded down to 100
    // before it is taken off, giving 905 where an unrounded reduction would give 904.5.
    const Case cases[] = {
        { 10, "percentage", 905, "1005 - floor(0.1 x 1005 = 100.5) = 1005 - 100" },
        { 10, "amount", 995, "1005 - 10" },
        { 10, "", 905, "the empty type is a percentage: 1005 - 100" },
        { 0, "percentage", 1005, "no reduction" },
        { -5, "amount", 1005, "a negative reduction takes nothing" },
    };
    for (const Case &c : cases) {
        Order o;
        o.total = 1005;
        o.reduction = c.reduction;
        o.reductionType = QString::fromLatin1(c.type);
        EXPECT_EQ(o.getTotal(), c.expected) << c.why;
    }
    // Two proposals take (1000 - 900) + (500 - 450) = 150 off: 1005 - 150.
    Order o;
    o.total = 1005;
    Discount a;
    a.originalPrice = 1000;
    a.price = 900;
    Discount b;
    b.originalPrice = 500;
    b.price = 450;
    // What counts is the gap between original price and price, summed over the list; the order's
    // own reduction is left unset here.
    o.discounts = QList<Discount> { a, b };
    EXPECT_EQ(o.getTotal(), 855);
}

TEST(OrderTotals, PaidPartPaidAndUnpaid)
{
    // Builds a payment from the two fields the sum looks at. Status 2 counts as paid; 0 and 1 add
    // nothing, whatever the amount.
    auto payment = [](double amount, qint64 status) {
        Payment p;
        p.amount = amount;
        p.status = status;
        return p;
    };
    Order o;
    EXPECT_EQ(o.getTotalPayments(), 0); // no payment
    o.payments = { payment(500, 2), payment(300, 0), payment(200, 2) };
    EXPECT_EQ(o.getTotalPayments(), 700); // part paid: 500 + 200, the unpaid 300 left out
    o.payments = { payment(300, 0), payment(100, 1) };
    EXPECT_EQ(o.getTotalPayments(), 0); // nothing paid yet
}

TEST(OrderTotals, ChangeAndTransportByRoute)
{
    SalesContext context;
    Order o;
    o.status = 0;
    o.cashReceived = 10000;
    // The arguments are quantity, unit price and line total.
    OrderProduct line(1, 7500, 7500);
    o.products = QList<OrderProduct> { line };
    // The results are stored in the order's own fields, so the call has to be repeated after
    // cashReceived changes, as happens below with 5000.
    o.calculateTotal();
    EXPECT_EQ(o.orderTotal, 7500); // no shop: no transport
    EXPECT_EQ(o.cashReturned, 2500); // 10000 - 7500
    o.cashReceived = 5000;
    o.calculateTotal();
    EXPECT_EQ(o.cashReturned, 0); // less cash than due: no change to give

    // A shop in city 3 and a delivery place on a route of two points.
    Shop shop;
    shop.id = 5;
    shop.cityId = 3;
    shop.latitude = 4.0;
    shop.longitude = 9.0;
    o.shopId = 5;
    o.shop = shop;
    o.deliveryAddress = Address {};
    o.latitude = 4.05;
    o.longitude = 9.7;
    o.transport = 1500;
    // The key spells out the shop's latitude and longitude, then the order's. Both points carry it
    // as their pid, which ties the route to this pair of places.
    const QString key = u"4.0-9.0-4.05-9.7"_s;
    Point from;
    from.pid = key;
    from.latitude = 4.0;
    from.longitude = 9.0;
    Point to = from;
    to.latitude = 4.05;
    to.longitude = 9.7;
    o.points = QList<Point> { from, to };
    // The argument is a city id. 3 equals the shop's cityId, so the transport already held is kept
    // and added: 7500 + 1500.
    o.calculateTotals(3);
    EXPECT_EQ(o.orderTotal, 9000); // same city: 7500 + the transport held, 1500
    // City 4 is not the shop's, so this call overwrites the 1500 with zero and the total falls
    // back to the products alone.
    o.calculateTotals(4);
    EXPECT_EQ(o.transport, 0);
    EXPECT_EQ(o.transport_per_km_fee, 0);
    // The points lie 0.05 degrees of latitude (about 5.6 km) and 0.7 degrees of longitude (about
    // 77.6 km) apart, which makes about 77.8 km. The tolerance leaves room for the earth radius
    // used.
    EXPECT_NEAR(o.distance, 77.8, 0.5); // the route's great-circle length is recorded
    EXPECT_EQ(o.orderTotal, 7500);
    // One point has no length, and the 77.8 recorded by the call before must not linger.
    o.points = QList<Point> { from };
    o.calculateTotals(4);
    EXPECT_EQ(o.distance, 0); // a single point
}

TEST(OrderTotals, CashOnDeliveryAllowedAndRefused)
{
    // Makes a single product line at 100 a unit. An empty city list sets no limit on where the
    // product is offered.
    auto productLine = [](bool cod, qint64 maxCod, qint64 quantity, QList<qint64> cities) {
        OrderProduct line(quantity, 100, 100.0 * double(quantity));
        line.type = u"product"_s;
        Product p;
        p.cod = cod;
        p.maxCod = maxCod;
        for (qint64 id : cities) {
            City c;
            c.id = id;
            p.cities.append(c);
        }
        line.product = p;
        return line;
    };
    struct Case
    {
        OrderProduct line;
        qint64 city;
        bool expected;
        const char *why;
    };
    // The first row is the accepted base case. The next two each break one condition, and the last
    // two differ only in the city asked about.
    const Case cases[] = {
        { productLine(true, 10, 2, {}), 0, true, "cod, 2 units within 10, any city" },
        { productLine(false, 10, 2, {}), 0, false, "no cash on delivery for the product" },
        { productLine(true, 1, 2, {}), 0, false, "2 units above the most of 1" },
        { productLine(true, 10, 2, { 3 }), 3, true, "offered in city 3" },
        { productLine(true, 10, 2, { 3 }), 4, false, "not offered in city 4" },
    };
    for (const Case &c : cases) {
        Order o;
        o.products = QList<OrderProduct> { c.line };
        EXPECT_EQ(o.canCOD(c.city), c.expected) << c.why;
    }
    // A bundle is judged by the products inside its collection, not by the line itself.
    OrderProduct bundle(1, 100, 100);
    bundle.type = u"collection"_s;
    Collection collection;
    Product inside;
    inside.cod = false;
    collection.products = { inside };
    bundle.collection = collection;
    Order o;
    o.products = QList<OrderProduct> { bundle };
    EXPECT_FALSE(o.canCOD(0));
    // The edits go through the order's own line, since that is what canCOD reads. The inner
    // product now allows cash on delivery, and its 2 units are within the most of 10.
    o.products->first().collection->products.first().cod = true;
    o.products->first().collection->products.first().maxCod = 10;
    o.products->first().collection->products.first().quantity = 2;
    EXPECT_TRUE(o.canCOD(0));
    // A collection line without its collection has nothing to judge, and the call throws instead
    // of answering false.
    o.products->first().collection = nullptr;
    EXPECT_THROW(o.canCOD(0), JsonTypeError);
}

TEST(OrderLines, AddingStockAndFreeLines)
{
    SalesContext context;
    Stock stock;
    stock.id = 1201;
    stock.level = 5;
    stock.code = u"KS-01"_s;
    stock.stockableType = u"product"_s;
    Product scarf;
    scarf.id = 501;
    scarf.price = 500;
    stock.product = scarf;

    // Statuses 3 and -2 are closed to editing: addStock reports this by returning false and does
    // not throw.
    Order closed;
    closed.status = 3;
    EXPECT_FALSE(closed.addStock(stock));
    closed.status = -2;
    EXPECT_FALSE(closed.addStock(stock));

    Order o;
    o.status = 2;
    EXPECT_TRUE(o.addStock(stock));
    EXPECT_EQ(o.status, 0); // editing a paid order makes it unpaid
    // The same stock without an asset joins the line it already has, so the quantity goes from 1
    // to 2 and no second line appears.
    EXPECT_TRUE(o.addStock(stock));
    ASSERT_EQ(o.products->size(), 1);
    EXPECT_EQ(o.products->first().quantity, 2);
    EXPECT_EQ(o.products->first().totalPrice, 1000); // 2 x 500
    EXPECT_EQ(o.total, 1000);
    EXPECT_TRUE(o.addStock(stock, assetWithId(9100)));
    EXPECT_EQ(o.products->size(), 2); // a tracked unit is a line of its own

    // The typed code differs from the stock's "KS-01" in case only and still matches, so the typed
    // quantity of 3 applies to this stock.
    context.formCode = u"ks-01"_s;
    context.formQuantity = u"3"_s;
    Order typed;
    typed.addStock(stock);
    EXPECT_EQ(typed.products->first().quantity, 3);
    EXPECT_EQ(typed.products->first().totalPrice, 1500); // 3 x 500
    context.formQuantity = u"9"_s; // above the level of 5
    Order tooMany;
    tooMany.addStock(stock);
    // A quantity beyond the stock level is dropped in favour of 1, not cut down to the 5
    // available.
    EXPECT_EQ(tooMany.products->first().quantity, 1);
    context.formQuantity = u"x"_s;
    Order bad;
    EXPECT_THROW(bad.addStock(stock), JsonFormatError);
    // The list is still absent after the throw, so a bad entry leaves no half-added line behind.
    EXPECT_FALSE(bad.products);
    // A typed price a number reader takes for infinity is no price.
    context.formQuantity = u"1"_s;
    // The quantity was put back to a valid 1 first, so the price is what makes these throw. 1e400
    // is plain digits but exceeds the range of a double, about 1.8e308.
    for (const QString &price : { u"inf"_s, u"Infinity"_s, u"1e400"_s, u"nan"_s }) {
        context.formPrice = price;
        Order infinite;
        EXPECT_THROW(infinite.addStock(stock), JsonFormatError) << qPrintable(price);
        EXPECT_FALSE(infinite.products) << qPrintable(price);
    }
    context.formPrice.clear();

    Order counter;
    counter.reference = u"R7"_s;
    counter.products = QList<OrderProduct> { OrderProduct(1, 1, 1), OrderProduct(1, 1, 1) };
    context.hubWarehouses = { branch(2) };
    counter.newOrderProduct(u"Gift wrap"_s);
    ASSERT_EQ(counter.products->size(), 3);
    // The uid starts with the order's reference and then the number of lines held before the new
    // one, here 2.
    EXPECT_TRUE(counter.products->last().uid.startsWith(u"R7-2-"));
    // The free line takes its warehouse from the context's hub list, and the typed name ends up in
    // productSku.
    EXPECT_EQ(counter.products->last().warehouseId, 2);
    EXPECT_EQ(counter.products->last().productSku, u"Gift wrap");
}

TEST(OrderStatus, TextsColoursAndSteps)
{
    SalesContext context;
    Order unsaved;
    EXPECT_EQ(unsaved.getStatusText(), tr_("Not saved"));
    EXPECT_EQ(unsaved.getStatusColor(), u"#FFF44336");
    // An absent id and an id of 0 both read as not saved, yet they get different colours, so the
    // two states are not interchangeable.
    Order rebuilt;
    rebuilt.id = 0; // as the store gives it back
    EXPECT_EQ(rebuilt.getStatusText(), tr_("Not saved"));
    EXPECT_EQ(rebuilt.getStatusColor(), u"#FFFF9800");

    Order o;
    o.id = 42;
    o.status = 1;
    EXPECT_EQ(o.getStatusText(), tr_("Paying"));
    // The same status has two wordings: the order's own text and the one looked up by number.
    // Changing one must not change the other.
    EXPECT_EQ(Order::getStatusTextByStatus(1), tr_("Payment confirmation"));
    o.status = 5;
    EXPECT_EQ(o.getStatusText(), tr_("Shipped"));
    EXPECT_EQ(Order::getStatusTextByStatus(5), tr_("Sent"));

    struct Step
    {
        qint64 status;
        const char *url;
    };
    // Statuses 0, 2 and -2 share the validate step, while 3, 4 and 5 each have their own. The
    // first entry has to name Step, because the list's type is deduced from it and bare braces
    // give nothing to deduce from.
    for (const Step &s : { Step { 0, "/order/action/validate/42" }, { 2, "/order/action/validate/42" },
             { -2, "/order/action/validate/42" }, { 3, "/order/action/process/42" },
             { 4, "/order/action/ship/42" }, { 5, "/order/action/deliver/42" }, { 1, "-" }, { -1, "-" },
             { 6, "-" }, { 7, "-" }, { 9, "-" } }) {
        o.status = s.status;
        EXPECT_EQ(o.getActionUrl(), QString::fromLatin1(s.url)) << s.status;
        // A status without a step offers none: nothing to post to "-".
        EXPECT_EQ(o.hasAction(), o.getActionUrl() != u"-") << s.status;
    }
    o.status = -2;
    EXPECT_EQ(o.getActionText(), tr_("Validate"));
    EXPECT_EQ(o.getStatusDescription(), tr_("-"));
    EXPECT_EQ(o.getStatusColor(), u"#FF000000");
    // For this status the colour follows the theme, black on light and white on dark, and it is
    // looked up at each call.
    context.dark = true;
    EXPECT_EQ(o.getStatusColor(), u"#FFFFFFFF");
    o.status = -1;
    EXPECT_EQ(o.getActionText(), u"-");
    EXPECT_EQ(o.getActionTextDescription(), u"-");
    // Without an id the address is still built and ends in the word null, so a caller cannot tell
    // from it that the order was never saved.
    o.id.reset();
    o.status = 0;
    EXPECT_EQ(o.getActionUrl(), u"/order/action/validate/null");
}

TEST(OrderStatus, TitlesAddressesAndDates)
{
    SalesContext context;
    context.signedIn = true;
    context.userId = 77;
    Order own;
    own.id = 5;
    // Matches the signed-in user's id, which makes this the user's own purchase; with no name to
    // show, the part after the dash stays blank.
    own.userId = 77;
    own.reference = u"R42"_s;
    EXPECT_EQ(own.getTitle(), u"#R42 -  ");

    Order home;
    home.deliveryType = u"home"_s;
    Address place;
    place.adrAddress = u"12 Rue Joss"_s;
    home.deliveryAddress = place;
    EXPECT_EQ(home.getAddress(), u"12 Rue Joss");
    Order relay;
    relay.deliveryType = u"relay"_s;
    // No relay is set, so just the separator between its parts remains.
    EXPECT_EQ(relay.getAddress(), u" - ");

    EXPECT_EQ(Order::getPaymentMethodFromCode(u"cash"_s), u"-");
    // The wallet goes by one name, in an order's filters as in its payments.
    Payment wallet;
    wallet.operator_ = u"QUORMONEY"_s;
    EXPECT_EQ(Order::getPaymentMethodFromCode(u"QUORMONEY"_s), u"Ostrel Credit");
    EXPECT_EQ(wallet.getPaymentMethod(), u"Ostrel Credit");
    // And so does its card at checkout; the other cards show their codes.
    PaymentMethod card;
    card.code = u"QUORMONEY"_s;
    EXPECT_EQ(card.cardText(), u"Ostrel Credit");
    card.code = u"MTNMOMO"_s;
    EXPECT_EQ(card.cardText(), u"MTNMOMO");
    Order dated;
    dated.createdAt = HeldDate(Json(u"2024-05-01T10:00:00.000000Z"_s));
    // Compared in UTC, so the result does not depend on the time zone of the machine.
    EXPECT_EQ(dated.createdDate().dateTime.toUTC(), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    // Text that is no date falls back to the current time. The five seconds allow for the delay
    // between the two clock readings.
    dated.createdAt = HeldDate(Json(u"soon"_s));
    EXPECT_LE(qAbs(dated.createdDate().dateTime.secsTo(QDateTime::currentDateTime())), 5);

    // Own purchase, no customer, no shop: " R42   100.0 100.0   5 null".
    Order search;
    search.userId = 77;
    search.reference = u"R42"_s;
    search.total = 100;
    search.orderTotal = 100;
    search.id = 5;
    // An absent list adds the word null to the search text, while the empty list below adds
    // nothing. Missing customer and shop parts leave their spaces behind.
    search.products.reset();
    EXPECT_EQ(search.getIndexes(), u" R42   100.0 100.0   5 null");
    search.products = QList<OrderProduct>();
    EXPECT_EQ(search.getIndexes(), u" R42   100.0 100.0   5 ");
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own store.
class OrderStore : public TempDir
{
protected:
    void SetUp() override
    {
        // Has to come first, as the store is opened at the directory this base class provides.
        TempDir::SetUp();
        store = openSalesTestStore(path());
    }
    // Reads the box again at each call and returns a copy. A reference from orders().front() dies
    // with its full expression, so tests copy out what they need for later.
    std::vector<objectbox::SaleOrder> orders() const { return store->box<objectbox::SaleOrder>().getAll(); }
    std::shared_ptr<objectstore::Store> store;
};

TEST_F(OrderStore, SavedTwiceLeavesOneOrderAndOneSetOfLines)
{
    Order o = fixtureOrder();
    o.toObjectBox(*store);
    const std::int64_t firstId = *orders().front().id;
    // The second save must find the first row and update it: a new row would change the count, and
    // a replaced one would change the id.
    o.toObjectBox(*store);
    ASSERT_EQ(orders().size(), 1u);
    EXPECT_EQ(*orders().front().id, firstId);
    // Two free lines and one stocked line, each stored once.
    EXPECT_EQ(objectbox::getOrderProducts(*store, u"R42"_s).size(), 3u);
    // Writing also changes the order in memory, leaving the stored row in saleOrder.
    ASSERT_TRUE(o.saleOrder);
    EXPECT_EQ(o.saleOrder->reference, u"R42");
    EXPECT_EQ(orders().front().streetId, 0);
}

TEST_F(OrderStore, ReadsBackWhatTheStoreKeeps)
{
    Order o = fixtureOrder();
    o.toObjectBox(*store);
    // The store goes in along with the row, and the lines, payments, customer and warehouse come
    // back attached to the order.
    const Order back = Order::fromObjectBox(*store, orders().front());
    EXPECT_EQ(back.id, 4100);
    EXPECT_EQ(back.reference, u"R42");
    EXPECT_EQ(back.total, 3700);
    EXPECT_EQ(back.expressFee, 1500);
    EXPECT_TRUE(back.advanced);
    EXPECT_EQ(back.creatorId, 12);
    EXPECT_EQ(back.streetId, 0); // stored nowhere
    ASSERT_TRUE(back.products);
    EXPECT_EQ(back.products->size(), 3);
    ASSERT_EQ(back.payments.size(), 1);
    EXPECT_EQ(back.payments.first().amount, 3700);
    ASSERT_TRUE(back.customer);
    EXPECT_EQ(back.customer->name, u"Amina");
    ASSERT_TRUE(back.warehouse);
    EXPECT_EQ(back.warehouse->id, 2);
    EXPECT_TRUE(back.points->isEmpty());
    EXPECT_TRUE(back.discounts->isEmpty());
    EXPECT_FALSE(back.deliveryAddress);
    ASSERT_TRUE(back.createdAt.date); // a date now: the full form writes its text
    // The expected text is built from local time, as the full form writes it, so the check holds
    // in whatever zone it runs.
    EXPECT_EQ(back.toJson().value(u"created_at").toText(), dateTimeText(back.createdAt.date->toLocalTime()));
}

TEST_F(OrderStore, UnsavedCounterOrdersAreBothKept)
{
    Order first;
    // Neither order has an id or a reference. Saving gives each a reference of its own and writes
    // it back into the object, which keeps their lines apart, since lines are looked up by
    // reference.
    first.products = QList<OrderProduct> { OrderProduct(1, 100, 100) };
    Order second;
    second.products = QList<OrderProduct> { OrderProduct(1, 200, 200) };
    first.toObjectBox(*store);
    second.toObjectBox(*store);
    ASSERT_EQ(orders().size(), 2u);
    EXPECT_NE(first.reference, second.reference);
    // An absent id is stored as 0 and read back as 0, not as absent. This is the rebuilt order
    // whose status text and colour are tested above.
    EXPECT_EQ(orders().front().uid, 0);
    EXPECT_EQ(Order::fromObjectBox(*store, orders().front()).id, 0);
    EXPECT_EQ(objectbox::getOrderProducts(*store, first.reference).size(), 1u);
    EXPECT_EQ(objectbox::getOrderProducts(*store, second.reference).size(), 1u);
    first.toObjectBox(*store); // saved again under the key it was given
    EXPECT_EQ(orders().size(), 2u);
}

// The fixture's order with the people who handled it and its promotion: what the order card and
// the invoice name offline.
Order handledOrder()
{
    Json o = Json::parse(salesFixture(u"order.json"_s));
    // Each row holds the key of the person, the key of the matching id and the id itself. The id
    // also feeds the name and phone, so 12 becomes "Staff 12" and a mix-up of roles shows in the
    // comparison.
    const char *people[][3] = { { "user", "user_id", "77" }, { "creator", "creator_id", "12" },
        { "validator", "validator_id", "13" }, { "processor", "processor_id", "14" },
        { "shipper", "shipper_id", "15" }, { "receiver", "receiver_id", "16" } };
    for (const auto &person : people) {
        const QString id = QString::fromLatin1(person[2]);
        o.set(QString::fromLatin1(person[1]), Json(id.toLongLong()));
        o.set(QString::fromLatin1(person[0]),
            json(QByteArray(R"({"id": )" + id.toLatin1() + R"(, "name": "Staff )" + id.toLatin1()
                + R"(", "phone": "6900000)" + id.toLatin1() + R"("})")
                     .constData()));
    }
    o.set(u"promotion_id", Json(qint64(61)));
    o.set(u"promotion",
        json(R"({"id": 61, "name": "Tabaski", "reduction": 10, "reduction_type": "percentage"})"));
    o.set(u"customer",
        json(
            R"({"id": 31, "name": "Amina", "phone": "670000002", "created_at": "2024-04-01T09:00:00.000000Z"})"));
    // The stocked line with its stock item, as the server sends it.
    Json lines = o.value(u"products");
    Json stocked = lines.at(0);
    stocked.set(u"stock",
        json(R"({"id": 1201, "stockable_type": "product", "stockable_id": 501, "level": 14, "warehouse_id": 2,
        "code": "KS-01", "sku": "SKU-KS", "created_at": "2024-05-01T10:00:00.000000Z"})"));
    // The list is rebuilt with the changed line first and the others copied from index 1 on, which
    // keeps their number and order.
    Json all = Json::array();
    all.append(stocked);
    for (qsizetype i = 1; i < lines.size(); ++i)
        all.append(lines.at(i));
    o.set(u"products", all);
    // Goes back through text, so the added parts pass the same reader as the fixture.
    return readJson<Order>(o.dump());
}

TEST_F(OrderStore, ComesBackWholeWithItsLinesAndPeople)
{
    Order o = handledOrder();
    o.toObjectBox(*store);
    const Order back = Order::fromObjectBox(*store, orders().front());

    // The expected order is made by sending each nested record through a store of its own.
    // Whatever a record loses when stored alone is then lost here too, and the final comparison
    // shows just what saving it within an order changes.
    Order expected = o;
    expected.saleOrder = nullptr; // kept by the writer, not part of what is stored
    expected.streetId = 0; // stored nowhere
    // The date was text before saving and is a real date afterwards, so the two holders differ in
    // form. The field is copied over and the moment itself compared on the next line.
    expected.createdAt = back.createdAt;
    EXPECT_EQ(back.createdDate(), o.createdDate());
    // Numbers the private stores. The lambda and the loop below share the counter, so no two
    // records use the same directory and front() cannot pick up an earlier one.
    int n = 0;
    const auto own = [&](const auto &record, auto read) {
        return throughItsOwnStore(filePath(u"own-"_s + QString::number(++n)), record, read);
    };
    for (OrderProduct &line : *expected.products) {
        // Lines do not go through the lambda, because writing one also needs the order's
        // reference, under which it is then looked up.
        const std::shared_ptr<objectstore::Store> alone
            = openSalesTestStore(filePath(u"own-"_s + QString::number(++n)));
        line.toObjectBox(*alone, o.reference);
        line = OrderProduct::fromObjectBox(*alone, objectbox::getOrderProducts(*alone, o.reference).front());
    }
    expected.returnProducts = QList<ReturnProduct>(); // none stored: an empty list
    // Pointers let the loop replace the fields of expected in place; a list of values would change
    // copies only.
    for (Nullable<User> *person : { &expected.user, &expected.creator, &expected.validator,
             &expected.processor, &expected.shipper, &expected.receiver }) {
        ASSERT_TRUE(*person);
        *person = own(**person,
            [](objectstore::Store &s, const objectbox::User &e) { return User::fromObjectBox(s, e); });
    }
    expected.promotion = own(*o.promotion,
        [](objectstore::Store &s, const objectbox::Promotion &e) { return Promotion::fromObjectBox(s, e); });
    expected.customer = own(*o.customer,
        [](objectstore::Store &s, const objectbox::Customer &e) { return Customer::fromObjectBox(s, e); });
    expected.warehouse = own(*o.warehouse,
        [](objectstore::Store &, const objectbox::Warehouse &e) { return Warehouse::fromObjectBox(e); });
    // Must run after both the lines and the warehouse have been rebuilt: earlier, the rebuilt
    // lines would overwrite the branch set here.
    for (OrderProduct &line : *expected.products) {
        // The order's branch is stored with it, so its lines find it too.
        if (line.warehouseId == o.warehouseId) {
            line.warehouse = expected.warehouse;
            if (line.stock)
                line.stock->warehouse = expected.warehouse;
        }
    }
    for (Payment &payment : expected.payments)
        payment = own(payment,
            [](objectstore::Store &, const objectbox::Payment &e) { return Payment::fromObjectBox(e); });
    expectSameRecord(expected, back);

    // What the order card and the invoice show for each of them.
    ASSERT_TRUE(back.creator && back.validator && back.processor && back.shipper);
    EXPECT_EQ(back.creator->name, u"Staff 12");
    EXPECT_EQ(back.shipper->name, u"Staff 15");
    ASSERT_TRUE(back.products);
    EXPECT_EQ(back.products->at(0).getTitle(), u"Kente scarf ");
}

} // namespace
