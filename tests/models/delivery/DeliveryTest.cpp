/*
 * Checks deliveries and their lines from the JSON that comes in, through the texts, colours and
 * line editing of the app, to the local object store and back. One delivery fixture feeds the
 * larger cases; the small rules use literals or records built by hand. The full form and the flat
 * server form leave out different fields, so a round trip is compared with an expectation that has
 * been stripped first. In the store cases the order of saving matters: places and the shipped
 * order go in before the delivery that is expected to find them again.
 */
#include "DeliveryTestSupport.h"
#include "models/sales/SalesTestSupport.h"

#include "../SameRecord.h"
#include "core/json/JsonError.h"
#include "database/objectbox/Delivery.h"
#include "database/objectbox/DeliveryProduct.h"
#include "database/objectbox/LocalKey.h"
#include "database/objectbox/OrderProduct.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/PlacesStore.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/SaleOrder.h"
#include "database/objectbox/Stock.h"
#include "database/objectbox/User.h"
#include "database/objectbox/Warehouse.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/delivery/Delivery.h"
#include "models/people/User.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Order.h"
#include "models/sales/OrderProduct.h"
#include "models/sales/Payment.h"
#include "models/shop/Shop.h"
#include "models/stocks/Stock.h"

namespace {

Delivery fixtureDelivery()
{
    // Parsed anew on each call, so a case may change the delivery it gets.
    return readJson<Delivery>(deliveryFixture(u"delivery.json"_s));
}

// What the full form gives back: the staff ids, the order id and the two payment flags are not
// written, nor is a line's branch.
Delivery asCached(Delivery d)
{
    // An id that is not written reads back as 0 and a flag as false, so these are the values to
    // compare with.
    d.orderId = 0;
    d.creatorId = d.validatorId = d.processorId = d.shipperId = d.deliveryAgentId = 0;
    d.advanced = false;
    d.paymentCompleted = false;
    // Needs a delivery that has both its lines and a receiver, as the fixture does, because both
    // are dereferenced here.
    for (DeliveryProduct &line : *d.products)
        line.warehouseId = 0;
    d.receiver->notes.clear(); // the receiver's notes are never written
    // Payments have no key in the full form, as the key list in FullFormReadsBackToTheSameValues
    // shows.
    d.payments.clear();
    return d;
}

} // namespace

TEST(Delivery, ReadsTheFixture)
{
    const Delivery d = fixtureDelivery();
    EXPECT_EQ(d.id, 7051);
    EXPECT_EQ(d.reference, u"LIV-2024-0611-0042");
    EXPECT_EQ(d.paymentId, 0); // null reads as 0
    EXPECT_EQ(d.total, 27500);
    EXPECT_EQ(d.totalAmount, 26500);
    EXPECT_EQ(d.relayFee, 500); // a numeric text
    EXPECT_EQ(d.latitude, 14.7167);
    EXPECT_TRUE(d.advanced); // the number 1
    EXPECT_EQ(d.contactPhone, u"+221776543210"_s);
    ASSERT_TRUE(d.receiver);
    EXPECT_EQ(d.receiver->addresses.size(), 1);
    EXPECT_EQ(d.receiver->notes, u"Livrer avant 11h");
    ASSERT_TRUE(d.products);
    ASSERT_EQ(d.products->size(), 2);
    EXPECT_EQ(
        d.products->at(0).getTitle(), u"Verres à thé (x6) "); // a product without variant ends in a blank
    EXPECT_EQ(d.products->at(1).getTitle(), u"Plateau en cuivre");
    EXPECT_FALSE(d.products->at(1).product); // an empty "deliverable"
    ASSERT_TRUE(d.points);
    EXPECT_EQ(d.points->at(1).latitude, 14.7167);
    EXPECT_EQ(d.getTitle(), u"Boutique Sokhna");
    ASSERT_EQ(d.payments.size(), 2);
    EXPECT_EQ(d.getTotalPayments(), 20000); // the unpaid 6500 does not count
    ASSERT_TRUE(d.products->at(0).orderItem);
    EXPECT_EQ(d.products->at(0).orderItem->id, 44001);
    EXPECT_EQ(d.getAddress(), u"Dakar: HLM - Relais HLM, Sénégal");
    // A date sent without a time is taken as midnight local time, which is also what QDateTime
    // gives when built from a date and a time alone.
    EXPECT_EQ(d.expectedDeliveryAtDate(), QDateTime(QDate(2024, 6, 13), QTime(0, 0)));
}

TEST(Delivery, FullFormReadsBackToTheSameValues)
{
    const Delivery d = fixtureDelivery();
    const Json full = d.toJson();
    EXPECT_EQ(full.keys(),
        keysOf("id,reference,status,user_id,payment_id,receiver_id,warehouse_id,products,photos,total,total_"
               "amount,description,payment_method,currency_code,created_at,delivered_date,expected_delivery_"
               "date,shop_id,shop,order,user,creator,validator,processor,shipper,delivery_agent,receiver,"
               "warehouse,"
               "cart_id,group_id,custom_address,relay_id,delivery_type,points,distance,transport_per_km_fee,"
               "transport,relay_fee,latitude,longitude,quarter_id,street_id,address,contact_phone,customer_"
               "name,delivery_address,city_id,city,quarter,country_id,country,relay"));
    // Amounts are written as texts with a decimal part, coordinates as plain numbers. In the same
    // way the lines become one text holding JSON, while the receiver stays a nested object, so the
    // reader has to take each of these shapes.
    EXPECT_EQ(full.value(u"total"), Json(u"27500.0"_s));
    EXPECT_EQ(full.value(u"latitude"), Json(14.7167));
    EXPECT_TRUE(full.value(u"products").isString());
    EXPECT_TRUE(full.value(u"receiver").isObject());
    const Delivery back = throughCache(d);
    EXPECT_EQ(back, asCached(d));
}

TEST(Delivery, ServerFormIsFlat)
{
    const Delivery d = fixtureDelivery();
    const Json server = d.toServerJson();
    // Compared with the full form, this one gains order_id, advanced and payment_completed and
    // loses the nested shop, order, people, warehouse and places; relay and receiver are the
    // records that stay. The staff ids are in neither form.
    EXPECT_EQ(server.keys(),
        keysOf("id,reference,receiver_id,warehouse_id,status,user_id,payment_id,products,photos,total,total_"
               "amount,description,payment_method,currency_code,created_at,delivered_date,expected_delivery_"
               "date,shop_id,order_id,cart_id,group_id,custom_address,advanced,payment_completed,relay_id,"
               "delivery_type,points,distance,transport_per_km_fee,transport,relay_fee,latitude,longitude,"
               "quarter_id,street_id,address,contact_phone,customer_name,delivery_address,city_id,country_"
               "id,relay,receiver"));
    // The text "null", not JSON null. The difference matters when the form is posted: deliveryForm
    // leaves out JSON nulls but sends this text as a field.
    EXPECT_EQ(server.value(u"delivered_date"), Json(u"null"_s));
    EXPECT_EQ(server.value(u"expected_delivery_date"), Json(u"2024-06-13"_s));
    EXPECT_EQ(server.value(u"advanced"), Json(true));
    EXPECT_EQ(server.value(u"payment_completed"), Json(false));
    // The receiver travels as a text holding its own server form, not as a nested object. Without
    // a receiver the field is the text "null", as the bare delivery below shows.
    EXPECT_EQ(server.value(u"receiver"), Json(d.receiver->toServerJson().dumpText()));
    // The lines go in their own flat form: with their branch, without nested records.
    const Json lines = Json::parse(server.value(u"products").toText().toUtf8());
    EXPECT_EQ(lines.at(0).keys(),
        keysOf("id,unit_price,total_amount,status,quantity,quantity_left,order_id,delivery_id,warehouse_id,"
               "type,type_id,user_id,stock_id,order_product_id,expiration_date,shop_id,product_name,product_"
               "sku"));
    EXPECT_EQ(lines.at(0).value(u"expiration_date"), Json(u"null"_s));
    EXPECT_EQ(lines.at(1).value(u"expiration_date"), Json(u"2025-01-31"_s));

    Delivery bare;
    EXPECT_EQ(bare.toServerJson().value(u"receiver"), Json(u"null"_s));
}

TEST(Delivery, EmptyObjectGivesABareDelivery)
{
    const Delivery d = readText<Delivery>("{}");
    // The missing id stays empty while the other ids fall back to 0. This keeps "not on the server
    // yet" apart from a number, and both the status text and the next step depend on it.
    EXPECT_EQ(d.id, std::nullopt);
    EXPECT_EQ(d.paymentId, 0);
    EXPECT_EQ(d.groupId, 0);
    EXPECT_EQ(d.transport_per_km_fee, 0); // the constructor's 100 is for deliveries made here
    EXPECT_EQ(Delivery().transport_per_km_fee, 100);
    EXPECT_EQ(d.latitude, std::nullopt);
    EXPECT_EQ(d.contactPhone, std::nullopt);
    EXPECT_TRUE(d.createdAt.isNull());
    // Reading gives empty lists where the key is absent. That differs from a delivery made with
    // the constructor, whose lines are null until the first one is added.
    EXPECT_EQ(d.products, QList<DeliveryProduct>());
    EXPECT_EQ(d.photos, QList<Photo>());
    EXPECT_EQ(d.points, QList<Point>());
    EXPECT_FALSE(d.receiver || d.shop || d.relay || d.city);
}

TEST(Delivery, ReadRulesOfItsKeys)
{
    // The lines may arrive as an array or as a text holding one, and the full form itself writes
    // the text. The text "null" counts as no lines.
    EXPECT_EQ(readText<Delivery>(R"({"products":"[]"})").products,
        readText<Delivery>(R"({"products":[]})").products);
    EXPECT_EQ(readText<Delivery>(R"({"products":"null"})").products, QList<DeliveryProduct>());
    // A value that is no list at all gives no photos instead of an error, whereas a bad element
    // inside "products" fails the read, as the rows below show.
    EXPECT_EQ(readText<Delivery>(R"({"photos":5})").photos, QList<Photo>());
    // "advanced" is set by the number 1 only.
    EXPECT_TRUE(readText<Delivery>(R"({"advanced":1})").advanced);
    EXPECT_FALSE(readText<Delivery>(R"({"advanced":true})").advanced);
    EXPECT_FALSE(readText<Delivery>(R"({"advanced":"1"})").advanced);
    EXPECT_EQ(readText<Delivery>(R"({"latitude":"null"})").latitude, std::nullopt);
    EXPECT_EQ(readText<Delivery>(R"({"latitude":"4.05"})").latitude, 4.05);

    // Numeric texts are accepted for amounts and coordinates but not for ids or the status, and a
    // whole number written as 7.0 is refused as an id. The path of a failure includes the position
    // in the list: a first line without id gives "products[0].id". A text that cannot be parsed
    // has no elements yet, so it is reported on "products" itself.
    expectOutcomes<Delivery>({
        { R"({"status":"1"})", Outcome::TypeError, "status" },
        { R"({"id":7.0})", Outcome::TypeError, "id" },
        { R"({"total":"beaucoup"})", Outcome::FormatError, "total" },
        { R"({"latitude":"nord"})", Outcome::FormatError, "latitude" },
        { R"({"custom_address":1})", Outcome::TypeError, "custom_address" },
        { R"({"reference":42})", Outcome::TypeError, "reference" },
        { R"({"receiver":"Sokhna"})", Outcome::TypeError, "receiver" },
        { R"({"products":[1]})", Outcome::TypeError, "products[0]" },
        { R"({"products":"[{"})", Outcome::FormatError, "products" },
        { R"({"products":[{"quantity":1}]})", Outcome::TypeError, "products[0].id" }, // a line needs its id
        { R"({"receiver":{"deliveries_sum":"x"}})", Outcome::FormatError, "receiver.deliveries_sum" },
    });
}

TEST(Delivery, StatusTexts)
{
    // The first pair of texts is what a delivery shows for itself, the filter pair what the static
    // functions give from the status number alone. They differ where the id matters, as for an
    // unsaved delivery with status 0, and where the number has no name: status 5 shows "5" on the
    // delivery but "-" in the filter.
    struct Case
    {
        std::optional<qint64> id;
        qint64 status;
        const char16_t *text;
        const char16_t *colour;
        const char16_t *filterText;
        const char16_t *filterColour;
    };
    const Case cases[] = {
        { std::nullopt, 0, u"Not saved", u"red", u"Pending", u"orange" }, // made here, not yet sent
        { std::nullopt, 1, u"Processed", u"green", u"Processed", u"green" }, // no id, but not pending
        { 5, 0, u"Pending", u"orange", u"Pending", u"orange" },
        { 5, 2, u"Shipped", u"blue", u"Shipped", u"blue" },
        { 5, 3, u"Delivered", u"green", u"Delivered", u"green" },
        { 5, 4, u"Completed", u"blue", u"Completed", u"blue" },
        { 5, 5, u"5", u"blue", u"-", u"lightgreen" }, // the number itself on the delivery
        { 5, 7, u"7", u"green", u"-", u"green" },
        { 5, -1, u"Canceled", u"red", u"Canceled", u"red" },
        { 5, -2, u"Placed", u"black", u"Failed", u"black" }, // two names for one status
        { 5, -11, u"-11", u"black", u"Upcoming", u"blue" },
        { 5, -12, u"-12", u"black", u"-", u"blue" },
        { 5, 9, u"9", u"black", u"-", u"black" },
    };
    for (const Case &c : cases) {
        Delivery d;
        d.id = c.id;
        d.status = c.status;
        // The status is added to the message because all rows fail on the same source line
        // otherwise.
        EXPECT_EQ(d.getStatusText(), QString::fromUtf16(c.text)) << c.status;
        EXPECT_EQ(d.getStatusColor(), QString::fromUtf16(c.colour)) << c.status;
        EXPECT_EQ(Delivery::getStatusTextByStatus(c.status), QString::fromUtf16(c.filterText)) << c.status;
        EXPECT_EQ(Delivery::getStatusColorByStatus(c.status), QString::fromUtf16(c.filterColour)) << c.status;
    }
}

TEST(Delivery, NextStepIsOfferedOnlyWhereThereIsOne)
{
    struct Case
    {
        std::optional<qint64> id;
        qint64 status;
        const char16_t *text;
        const char16_t *url;
        // Needs both an id and a status of 0, 1 or 2. The text and the path cannot decide it: a
        // cancelled delivery still has a path, and an unsaved one has both.
        bool offered;
    };
    // The path names the state the delivery will reach, not the one it is in: id 12 with status 1
    // offers "Ship" and posts to /delivery/action/shipped/12.
    const Case cases[] = {
        { 12, 0, u"Process", u"/delivery/action/processed/12", true },
        { 12, 1, u"Ship", u"/delivery/action/shipped/12", true },
        { 12, 2, u"Delivered", u"/delivery/action/delivered/12", true },
        // Cancelled: the first step's question and path, but no button and nothing to post.
        { 12, -1, u"-", u"/delivery/action/processed/12", false },
        // Past shipping there is no next step: "-" is never a path to post.
        { 12, 3, u"-", u"-", false },
        { 12, 4, u"-", u"-", false },
        { 12, -2, u"-", u"-", false },
        // Not on the server yet: its path would end in "null".
        { std::nullopt, 0, u"Process", u"/delivery/action/processed/null", false },
    };
    for (const Case &c : cases) {
        Delivery d;
        d.id = c.id;
        d.status = c.status;
        EXPECT_EQ(d.getActionText(), QString::fromUtf16(c.text)) << c.status;
        EXPECT_EQ(d.getActionUrl(), QString::fromUtf16(c.url)) << c.status;
        EXPECT_EQ(d.hasNextAction(), c.offered) << c.status;
    }
    Delivery cancelled;
    cancelled.status = -1;
    EXPECT_EQ(
        cancelled.getActionTextDescription(), u"Are you sure to set this delivery as ready for shipping?");
    cancelled.status = 3;
    EXPECT_EQ(cancelled.getActionTextDescription(), u"-");
}

TEST(Delivery, DestinationText)
{
    Delivery home;
    home.deliveryType = u"home"_s;
    home.address = u"Rue 10"_s;
    // The text is joined from the city, a dash between blanks and the address, with a comma and
    // the country only when there is one. With Dakar and Sénégal set, the same delivery gives
    // "Dakar - Rue 10, Sénégal".
    EXPECT_EQ(home.getAddress(), u" - Rue 10"); // no address record, city or country
    home.city = readText<City>(R"({"name":"Dakar"})");
    home.country = readText<Country>(R"({"name":"Sénégal"})");
    EXPECT_EQ(home.getAddress(), u"Dakar - Rue 10, Sénégal");
    // An address record: its first text that is set, an empty one included.
    home.deliveryAddress = readText<Address>(R"({"name":"Maison","adr_address":"<span>"})");
    // An address record replaces the whole joined text, city and country included.
    EXPECT_EQ(home.getAddress(), u"Maison");
    // The formatted address is asked before the name, and being present is enough: its empty text
    // wins over "Maison".
    home.deliveryAddress = readText<Address>(R"({"formatted_address":"","name":"Maison"})");
    EXPECT_EQ(home.getAddress(), u"");
    // A record with no text set gives an empty destination; it does not fall back to the joined
    // one.
    home.deliveryAddress = Address();
    EXPECT_EQ(home.getAddress(), u"");

    // Without the type "home" the relay's name takes the place of the street address, and the dash
    // stays even when both sides are empty.
    Delivery relay;
    EXPECT_EQ(relay.getAddress(), u" - ");
    relay.city = readText<City>(R"({"name":"Thiès"})");
    relay.relay = readText<Relay>(R"({"name":"Relais Gare"})");
    EXPECT_EQ(relay.getAddress(), u"Thiès - Relais Gare");
}

TEST(Delivery, DatesTitleAndOwnShop)
{
    Delivery d;
    d.createdAt = Json(u"2024-06-11 08:15:27"_s);
    EXPECT_EQ(d.createdDate(), QDateTime(QDate(2024, 6, 11), QTime(8, 15, 27)));
    // What does not parse is now.
    d.createdAt = Json(u"hier"_s);
    // The clock is read once by the getter and again by the test, so a few seconds of difference
    // are allowed.
    EXPECT_LE(qAbs(d.createdDate().secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_LE(qAbs(d.deliveredAtDate().secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(d.getTitle(), u"");
    EXPECT_EQ(d.getPhoto(), u"");

    // The delivery is not handed this context, yet isAdmin sees the shops put into it, so it has
    // to stay alive across the calls. Shop 42 is looked for among them: an empty list gives false,
    // and the list of 41 and 42 matches on its second entry.
    FakeContext context;
    d.shopId = 42;
    EXPECT_FALSE(d.isAdmin());
    context.userShops = { readText<Shop>(R"({"id":41})"), readText<Shop>(R"({"id":42})") };
    EXPECT_TRUE(d.isAdmin());
}

TEST(Delivery, LinesBuiltInTheForm)
{
    Delivery d;
    d.reference = u"LIV-1"_s;
    // The first call also creates the list, which a delivery built by the constructor does not
    // have.
    d.newOrderProduct();
    d.newOrderProduct();
    ASSERT_EQ(d.products->size(), 2);
    // Cut at its dashes, a uid has four parts, and the third is the line's position counted from
    // 0. That is what tells apart two lines added one after the other.
    const QStringList first = d.products->at(0).uid.split(u'-');
    const QStringList second = d.products->at(1).uid.split(u'-');
    ASSERT_EQ(first.size(), 4);
    EXPECT_EQ(first[2], u"0");
    EXPECT_EQ(second[2], u"1");
    EXPECT_EQ(d.products->at(0).quantity, 1);
    EXPECT_EQ(d.products->at(0).status, 1);

    // A changed line takes the place of the one with its id, else of the one from the same order
    // line; so a free line replaces the first free line.
    DeliveryProduct changed = d.products->at(1);
    changed.quantity = 4;
    d.addStockProduct(changed);
    ASSERT_EQ(d.products->size(), 2);
    // The changed copy was taken from position 1, but neither line has an id or an order line, so
    // the search already matches at position 0 and the quantity of 4 lands there.
    EXPECT_EQ(d.products->at(0).quantity, 4);
    DeliveryProduct fromOrder;
    fromOrder.orderProductId = 44;
    d.addStockProduct(fromOrder);
    EXPECT_EQ(d.products->size(), 3);

    // addStockProduct does nothing when there is no list, unlike newOrderProduct and
    // addOrderProduct, which make one.
    Delivery withoutLines;
    withoutLines.addStockProduct(fromOrder);
    EXPECT_FALSE(withoutLines.products);
}

TEST(Delivery, TickingAnOrderLineAddsWhatIsLeftToDeliverOrTakesItOff)
{
    SalesContext context;
    context.staffWarehouseId = 5;
    context.staffWarehouse = branch(5);
    // Five pieces at 1500 each, 7500 in all. With the two already in deliveries set below, three
    // remain to be delivered.
    OrderProduct orderLine(5, 1500, 7500);
    orderLine.id = 44;
    orderLine.type = u"product"_s;
    orderLine.typeId = 610;
    orderLine.deliveryProductsCount = 2;

    Delivery d;
    d.addOrderProduct(orderLine);
    ASSERT_EQ(d.products->size(), 1);
    // A reference into the list, good only until the list changes, so nothing after the second
    // addOrderProduct may use it.
    const DeliveryProduct &line = d.products->at(0);
    EXPECT_EQ(line.quantity, 3); // 5 ordered, 2 already in deliveries
    EXPECT_EQ(line.totalAmount, 4500); // 3 at the order line's unit price
    EXPECT_EQ(line.orderProductId, 44);
    EXPECT_EQ(line.warehouseId, 5); // the signed-in staff member's branch
    EXPECT_EQ(line.warehouse, branch(5));
    EXPECT_EQ(line.typeId, 610);
    ASSERT_TRUE(line.orderItem);
    EXPECT_EQ(line.orderItem->id, 44);

    // Ticked again: taken off, the lines as they were.
    d.addOrderProduct(orderLine);
    // The list made by the first tick stays, now empty; it does not become null again.
    EXPECT_EQ(d.products, QList<DeliveryProduct>());

    orderLine.deliveryProductsCount = 5;
    d.addOrderProduct(orderLine);
    EXPECT_EQ(d.products->at(0).quantity, 1); // fully delivered already: never below one
}

TEST(Delivery, PaidTotalAndThemeColour)
{
    SalesContext context;
    Delivery d;
    EXPECT_EQ(d.getTotalPayments(), 0);
    Payment paid;
    paid.amount = 1500.5;
    // Status 2 is what makes a payment count towards the total; the one with status 1 is skipped
    // whatever its amount.
    paid.status = 2;
    Payment pending;
    pending.amount = 700;
    pending.status = 1;
    d.payments = { paid, pending, paid };
    EXPECT_EQ(d.getTotalPayments(), 3001); // 1500.5 + 1500.5; the pending 700 is left out
    d.payments = { pending };
    EXPECT_EQ(d.getTotalPayments(), 0);

    d.id = 3;
    // Status 9 has no colour of its own and takes the one that follows the theme: black here,
    // white once the context is dark. The static function obeys the same switch, so -2, black in
    // the StatusTexts table, turns white too.
    d.status = 9;
    EXPECT_EQ(d.getStatusColor(), u"black");
    context.dark = true;
    EXPECT_EQ(d.getStatusColor(), u"white");
    EXPECT_EQ(Delivery::getStatusColorByStatus(-2), u"white");
}

TEST(DeliveryProduct, ReadsWritesAndTitles)
{
    // The id is there because a line cannot be read without one; the other keys may be absent.
    const DeliveryProduct bare = readText<DeliveryProduct>(R"({"id":3})");
    EXPECT_EQ(bare.status, 0);
    EXPECT_EQ(bare.orderId, 0);
    EXPECT_EQ(bare.uid, u"");
    EXPECT_EQ(bare.toJson().keys(),
        keysOf(
            "id,unit_price,total_amount,status,quantity,quantity_left,order_id,delivery_id,user_id,currency_"
            "code,type,type_id,shop_id,stock_id,order_product_id,shop,stock,order_item,expiration_date,"
            "deliverable,product_name,product_sku"));
    EXPECT_TRUE(bare.toJson().value(u"deliverable").isNull());

    // Another kind of item reads nothing from "deliverable".
    const DeliveryProduct other = readText<DeliveryProduct>(
        R"({"id":3,"type":"service","type_id":9,"deliverable":{"id":9,"title":"x"}})");
    EXPECT_FALSE(other.product || other.variant || other.collection || other.attribute);
    // An item of a type the line does not know is named by its type and type id, and the same text
    // stands in for the picture.
    EXPECT_EQ(other.getTitle(), u"#service-9");
    EXPECT_EQ(other.getPhoto(), u"#service-9");

    // A free line is titled by its name, yet pictured by its type's rule.
    DeliveryProduct free
        = readText<DeliveryProduct>(R"({"id":4,"type":"product","type_id":0,"product_name":"Plateau"})");
    EXPECT_EQ(free.getTitle(), u"Plateau");
    EXPECT_EQ(free.getPhoto(), u"");
    // With a type id the line is no longer free, so its product name is ignored. The title is then
    // the product's title, a blank and the variant, and with neither record only the blank
    // remains.
    free.typeId = 5;
    EXPECT_EQ(free.getTitle(), u" "); // a product line without its product or variant

    // Held by value, since the delivery it comes from is a temporary that is gone after this
    // statement.
    const DeliveryProduct line = fixtureDelivery().products->at(0);
    EXPECT_EQ(line.totalAmount, 18000);
    EXPECT_EQ(line.toJson().value(u"total_amount"), Json(u"18000.0"_s));
    DeliveryProduct back = throughCache(line);
    EXPECT_EQ(back.warehouseId, 0); // not in the full form
    back.warehouseId = line.warehouseId;
    EXPECT_EQ(back, line);
}

class DeliveryStore : public FreshStore
{
protected:
    // Goes by the reference and not by the id list in the delivery's entity, so a line left behind
    // by an earlier save is counted as well.
    std::vector<objectbox::DeliveryProduct> linesOf(const QString &reference) const
    {
        return objectbox::getDeliveryProducts(*store, reference);
    }
};

TEST_F(DeliveryStore, FixtureComesBackThroughTheStore)
{
    const Delivery d = fixtureDelivery();
    // The four places go into the store first so that the delivery read back can find them; the
    // address compared at the end is built from them.
    d.city->toObjectBox(*store);
    d.quarter->toObjectBox(*store);
    d.country->toObjectBox(*store);
    d.relay->toObjectBox(*store);
    const objectbox::Delivery e = d.toObjectBox(*store);
    EXPECT_EQ(e.localId, 7051);
    // The entity keeps its lines and points as lists of ids, in the order of the delivery.
    EXPECT_EQ(e.products, QList<qint64>({ 88001, 88002 }));
    EXPECT_EQ(e.points, QList<qint64>({ 301, 302 }));
    // The search text joins its parts with blanks and writes "null" for a missing one. The two
    // blanks after "(x6)" are right: one ends the title of a product without variant, the other
    // separates it from the next title.
    EXPECT_EQ(e.indexes,
        u"LIV-2024-0611-0042 null null null Boutique Sokhna +221776543210 Verres à thé (x6)  Plateau en "
        u"cuivre");

    const Delivery back = Delivery::fromObjectBox(*store, e);
    EXPECT_EQ(back.id, 7051);
    EXPECT_EQ(back.reference, d.reference);
    EXPECT_EQ(back.totalAmount, 26500);
    EXPECT_EQ(back.transport_per_km_fee, 100);
    EXPECT_EQ(back.latitude, d.latitude);
    EXPECT_EQ(back.contactPhone, d.contactPhone);
    EXPECT_EQ(back.orderId, 9120);
    EXPECT_EQ(back.validatorId, 14);
    EXPECT_TRUE(back.advanced);
    EXPECT_EQ(back.createdDate(), d.createdDate());
    EXPECT_EQ(back.expectedDeliveryAtDate(), d.expectedDeliveryAtDate());
    EXPECT_TRUE(back.deliveredDate.isNull());
    ASSERT_EQ(back.products->size(), 2);
    EXPECT_EQ(back.products->at(1).productName, u"Plateau en cuivre");
    // The fixture gives only the day, 2025-01-31. The store keeps a point in time, so the date
    // comes back as a full local date-time text at midnight and has to be compared in that form.
    EXPECT_EQ(back.products->at(1).expirationDate,
        Json(dateTimeText(MicroDateTime(QDateTime(QDate(2025, 1, 31), QTime(0, 0))))));
    EXPECT_EQ(back.points, d.points);
    ASSERT_TRUE(back.receiver);
    EXPECT_EQ(back.receiver->notes, u"Livrer avant 11h");
    EXPECT_EQ(back.receiver->addresses.size(), 1);
    EXPECT_EQ(back.payments, d.payments);
    EXPECT_EQ(back.getTotalPayments(), 20000);
    ASSERT_TRUE(back.warehouse);
    EXPECT_EQ(back.warehouse->id, 5);
    ASSERT_TRUE(back.relay && back.city && back.quarter && back.country);
    EXPECT_EQ(back.getAddress(), d.getAddress());
}

TEST_F(DeliveryStore, SavedTwiceIsOneDeliveryWithOneSetOfLines)
{
    Delivery d = fixtureDelivery();
    // Makes three lines in all: the two of the fixture and this one, which has no server id to be
    // recognised by when it is saved a second time.
    d.newOrderProduct(); // a second free line, made here
    d.products->last().productName = u"Sachet de thé"_s;
    const objectbox::Delivery first = d.toObjectBox(*store);
    const objectbox::Delivery second = d.toObjectBox(*store);
    EXPECT_EQ(first.id, second.id);
    EXPECT_EQ(all<objectbox::Delivery>().size(), 1u);
    // Both free lines are kept, each once.
    EXPECT_EQ(linesOf(d.reference).size(), 3u);

    // Read back and saved again: still one set.
    Delivery back = Delivery::fromObjectBox(*store, second);
    back.toObjectBox(*store);
    EXPECT_EQ(linesOf(d.reference).size(), 3u);

    // A line taken off does not come back.
    back.products->removeFirst();
    back.toObjectBox(*store);
    ASSERT_EQ(linesOf(d.reference).size(), 2u);
    // The entity passed in dates from before the line was removed, so an outdated copy must not
    // bring the line back.
    EXPECT_EQ(Delivery::fromObjectBox(*store, second).products->size(), 2);
}

TEST_F(DeliveryStore, DeliveriesWithoutReferenceOrIdAreKeptApart)
{
    // The two differ only in the customer's name and have neither reference nor id, so the store
    // has to give each a key of its own or the second would overwrite the first.
    Delivery first;
    first.customerName = u"Awa"_s;
    first.newOrderProduct();
    Delivery second;
    second.customerName = u"Moussa"_s;
    second.newOrderProduct();
    const objectbox::Delivery a = first.toObjectBox(*store);
    const objectbox::Delivery b = second.toObjectBox(*store);
    EXPECT_EQ(all<objectbox::Delivery>().size(), 2u);
    EXPECT_NE(a.reference, b.reference);
    EXPECT_EQ(all<objectbox::DeliveryProduct>().size(), 2u);
    // Despite its name, localId holds the delivery's id from the JSON, 7051 in the fixture case,
    // so it is empty for a delivery made here.
    EXPECT_EQ(a.localId, std::nullopt);

    const Delivery back = Delivery::fromObjectBox(*store, b);
    EXPECT_EQ(back.id, std::nullopt);
    EXPECT_EQ(back.customerName, u"Moussa");
    EXPECT_EQ(back.products->size(), 1);
    // The key is this machine's own: the server never sees it as a reference.
    EXPECT_TRUE(objectbox::isLocalKey(back.reference));
    EXPECT_EQ(back.toServerJson().value(u"reference"), Json(u""_s));
    // Saved again, the restored delivery replaces its own entity.
    back.toObjectBox(*store);
    EXPECT_EQ(all<objectbox::Delivery>().size(), 2u);
}

TEST_F(DeliveryStore, WhatTheStoreLoses)
{
    Delivery d;
    d.reference = u"LIV-9"_s;
    // Both fields are set away from their defaults so that their loss can be seen after the round
    // trip.
    d.paymentCompleted = true;
    d.streetId = 7;
    // A delivery without an address is stored with address id 0. An address that really has id 0
    // is put in the store to show that this 0 means no address and is not looked up.
    Address zero;
    zero.id = 0;
    zero.toObjectBox(*store);
    const objectbox::Delivery e = d.toObjectBox(*store);
    EXPECT_EQ(e.deliveryAddressId, 0);
    // The search text of a bare delivery: its reference, five "null"s and the empty titles.
    EXPECT_EQ(e.indexes, u"LIV-9 null null null null null null");
    const Delivery back = Delivery::fromObjectBox(*store, e);
    EXPECT_FALSE(back.paymentCompleted);
    EXPECT_EQ(back.streetId, 0);
    EXPECT_FALSE(back.deliveryAddress);

    // With an empty list the text ends in the blank before the titles; without a list, as above, a
    // sixth "null" stands in their place.
    d.products = QList<DeliveryProduct>();
    EXPECT_EQ(d.getIndexes(), u"LIV-9 null null null null null ");
}

TEST_F(DeliveryStore, DateThatDoesNotParseWritesNothing)
{
    Delivery d = fixtureDelivery();
    d.deliveredDate = Json(u"demain"_s);
    EXPECT_THROW(d.toObjectBox(*store), JsonFormatError);
    d.deliveredDate = Json();
    (*d.products)[1].expirationDate = Json(u"bientôt"_s);
    // The line is stored directly, under the delivery's reference, so that its own date is what
    // fails.
    EXPECT_THROW(d.products->at(1).toObjectBox(*store, d.reference), JsonFormatError);
    // Both boxes must still be empty, so the dates have to be converted before the first record is
    // put. Otherwise a failed save would leave lines in the store without their delivery.
    EXPECT_TRUE(all<objectbox::Delivery>().empty());
    EXPECT_TRUE(all<objectbox::DeliveryProduct>().empty());
}

namespace {

// The fixture's delivery with its photo and the people who handled it.
Delivery handledDelivery()
{
    Json d = Json::parse(deliveryFixture(u"delivery.json"_s));
    d.set(u"photos",
        json(R"([{"id": 5101, "url": "https://cdn.quorvel.example/d/5101.jpg", "name": "colis.jpg"}])"));
    // Each row holds the key of the person, the key of the id and the id itself. Creator and
    // validator are both 14, so one stored user has to serve two roles.
    const char *people[][3] = { { "user", "user_id", "70" }, { "creator", "creator_id", "14" },
        { "validator", "validator_id", "14" }, { "processor", "processor_id", "15" },
        { "shipper", "shipper_id", "16" }, { "delivery_agent", "delivery_agent_id", "17" } };
    for (const auto &person : people) {
        // A QByteArray, because plain C strings cannot be joined with +. For "17" the record
        // becomes an object with id 17 and the name "Agent 17".
        const QByteArray id(person[2]);
        d.set(QString::fromLatin1(person[1]), Json(id.toLongLong()));
        d.set(QString::fromLatin1(person[0]),
            json((R"({"id": )" + id + R"(, "name": "Agent )" + id + R"("})").constData()));
    }
    // Goes through the text once more, so the added people and photo are read by the same reader
    // as the rest.
    return readJson<Delivery>(d.dump());
}

TEST_F(DeliveryStore, ComesBackWholeWithItsLinesPhotosAndPeople)
{
    Delivery d = handledDelivery();
    ASSERT_TRUE(d.deliveryAgent && d.user && d.shipper);
    d.city->toObjectBox(*store);
    d.quarter->toObjectBox(*store);
    d.country->toObjectBox(*store);
    d.relay->toObjectBox(*store);
    // The delivered item, its stock and the order it ships, stored as the order put them.
    Order order = readText<Order>(
        R"j({"id": 9120, "reference": "CMD-9120", "products": [{"id": 44001, "uid": "CMD-9120-0",
        "quantity": 12, "price": 1500, "total_price": 18000, "total_without_reduction_price": 18000, "reduction": 0,
        "reduction_price": 0, "type": "product", "type_id": 610, "stock_id": 3301, "status": 1,
        "stock": {"id": 3301, "stockable_type": "product", "stockable_id": 610, "level": 12, "warehouse_id": 5,
                  "code": "VT-6", "created_at": "2024-06-01T10:00:00.000000Z"},
        "buyable": {"id": 610, "title": "Verres à thé (x6)", "price": 1500}}]})j");
    order.toObjectBox(*store);
    // Only one order has been stored, so the first one is the right one.
    const objectbox::SaleOrder storedOrder = store->box<objectbox::SaleOrder>().getAll().front();

    const objectbox::Delivery e = d.toObjectBox(*store);
    const Delivery back = Delivery::fromObjectBox(*store, e);
    // The order's line as the store now gives it (its stock finds the branch the delivery stored).
    const OrderProduct orderLine = Order::fromObjectBox(*store, storedOrder).products->first();

    // Starts as the delivery that was saved; each part the store changes is then replaced by the
    // form it should come back in.
    Delivery expected = d;
    int n = 0;
    // Passes one record alone through a separate store, which gives its stored form without help
    // from the delivery's store. The counter gives each store its own file, from own-1 for the
    // photo to own-8 for the warehouse.
    const auto own = [&](const auto &record, auto read) {
        return throughItsOwnStore(filePath(u"own-"_s + QString::number(++n)), record, read);
    };
    expected.photos = QList<Photo> { own(d.photos->first(),
        [](objectstore::Store &, const objectbox::Photo &p) { return Photo::fromObjectBox(p); }) };
    // The loop holds pointers to the fields, so assigning through one replaces that person in the
    // expectation. All six must be set, as handledDelivery does.
    for (Nullable<User> *person : { &expected.user, &expected.creator, &expected.validator,
             &expected.processor, &expected.shipper, &expected.deliveryAgent })
        *person = own(**person,
            [](objectstore::Store &s, const objectbox::User &u) { return User::fromObjectBox(s, u); });
    expected.warehouse = own(*d.warehouse,
        [](objectstore::Store &, const objectbox::Warehouse &w) { return Warehouse::fromObjectBox(w); });
    // The receiver and the places come back in their own store forms, each tested with its record
    // (a stored quarter keeps no city id, a stored city finds its country).
    expected.receiver = back.receiver;
    expected.city = back.city;
    expected.quarter = back.quarter;
    // An order rebuilt for a delivery leaves out its own deliveries, which is what stops the two
    // from rebuilding each other without end. The expectation has to be read with the same
    // setting.
    expected.order = Order::fromObjectBox(*store, storedOrder, Order::NestedDeliveries::Skip);
    expected.createdAt = back.createdAt; // dates come back as date values
    expected.expectedDeliveryDate = back.expectedDeliveryDate;
    // The date fields of the expectation were just copied from the result, so the final comparison
    // says nothing about them; these two lines check them against the original.
    EXPECT_EQ(back.createdDate(), d.createdDate());
    EXPECT_EQ(back.expectedDeliveryAtDate(), d.expectedDeliveryAtDate());
    ASSERT_EQ(back.products->size(), 2);
    for (qsizetype i = 0; i < expected.products->size(); ++i) {
        DeliveryProduct &line = (*expected.products)[i];
        // A line finds its branch by id: those with branch 5 share the delivery's stored
        // warehouse, the others get none.
        line.warehouse = line.warehouseId == 5 ? expected.warehouse : nullptr;
        line.expirationDate = back.products->at(i).expirationDate;
        // Item 610 is the one the stored order holds, so this line gets its stock, product and
        // order line back from the records the order wrote.
        if (line.typeId == 610) {
            line.stock = orderLine.stock;
            line.product = Product::fromObjectBox(*store,
                *store->box<objectbox::Product>()
                     .query(objectbox::Product_::uid.equals(u"610"_s))
                     .findFirst());
            line.orderItem = orderLine;
        } else {
            line.orderItem = nullptr; // a free line ships no line of the stored order
        }
    }
    // Compares the whole record, so a field that is newly stored or no longer stored shows up here
    // and needs its own step in the expectation above.
    expectSameRecord(expected, back);
    EXPECT_EQ(back.products->at(0).getTitle(), u"Verres à thé (x6) ");
    EXPECT_EQ(back.deliveryAgent->name, u"Agent 17");
}

} // namespace
