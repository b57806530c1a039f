#include "DeliveryTestSupport.h"

#include "core/json/JsonError.h"
#include "database/objectbox/Customer.h"
#include "database/objectbox/LocalKey.h"
#include "database/objectbox/PlacesStore.h"
#include "models/catalogue/Photo.h"
#include "models/delivery/Customer.h"
#include "models/people/Guest.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"

namespace {

Customer fixtureCustomer()
{
    return readJson<Customer>(deliveryFixture(u"customer.json"_s));
}

// What the full form gives back: the status times and the country id are written but not read.
Customer asCached(Customer c)
{
    c.countryId = 0;
    c.leadedAt = Json();
    return c;
}

} // namespace

TEST(Customer, ReadsTheFixture)
{
    const Customer c = fixtureCustomer();
    EXPECT_EQ(c.id, 318);
    EXPECT_EQ(c.status, 2);
    EXPECT_EQ(c.getStatusText(), u"Customer");
    EXPECT_EQ(c.ordersSum, 185250.5);
    EXPECT_EQ(c.countryId, 0); // "country_id" is not read
    EXPECT_EQ(c.leadedAt, Json()); // nor are the status times
    ASSERT_EQ(c.addresses.size(), 2);
    EXPECT_EQ(c.addresses[0].userId, 77);
    EXPECT_EQ(c.addresses[1].placeId, std::nullopt);
    ASSERT_TRUE(c.guest);
    EXPECT_EQ(c.guest->username, u"awa77");
    EXPECT_FALSE(c.user);
    EXPECT_FALSE(c.business);
    EXPECT_TRUE(c.canChat());
    ASSERT_TRUE(c.warehouse);
    EXPECT_EQ(c.warehouse->id, 5);
    EXPECT_EQ(c.createdAt, Json(u"2024-03-01T09:30:00.000000Z"_s));
    EXPECT_EQ(c.createdDate(), QDateTime(QDate(2024, 3, 1), QTime(9, 30), Qt::UTC));
}

TEST(Customer, FullFormReadsBackToTheSameValues)
{
    Customer c = fixtureCustomer();
    c.countryId = 221; // as the customer form sets it
    const Json full = c.toJson();
    EXPECT_EQ(full.keys(),
        keysOf("id,status,name,email,phone,whatsapp,address,type,type_id,shop_id,country_id,city_id,quarter_"
               "id,photo_id,orders_count,orders_sum,user,guest,shop,business,city,country,quarter,photo,"
               "warehouse_id,warehouse,created_at,updated_at,leaded_at,customered_at,prospected_at,suspended_"
               "at,customerable,addresses"));
    EXPECT_EQ(full.value(u"country_id"), Json(qint64(221)));
    EXPECT_EQ(full.value(u"orders_sum"), Json(u"185250.5"_s));
    EXPECT_TRUE(full.value(u"addresses").isString());
    EXPECT_EQ(full.value(u"customerable"), c.guest->toJson());
    EXPECT_EQ(throughCache(c), asCached(c));
}

TEST(Customer, ServerFormIsFlat)
{
    Customer c = fixtureCustomer();
    const Json server = c.toServerJson();
    EXPECT_EQ(server.keys(),
        keysOf("id,status,name,email,phone,whatsapp,address,type,type_id,shop_id,country_id,city_id,quarter_"
               "id,photo_id,warehouse_id,addresses"));
    EXPECT_EQ(server.value(u"addresses"), c.toJson().value(u"addresses"));
    EXPECT_EQ(server.value(u"warehouse_id"), Json(qint64(5)));
}

TEST(Customer, EmptyObjectGivesALeadWithNothing)
{
    const Customer c = readText<Customer>("{}");
    EXPECT_EQ(c, Customer());
    EXPECT_EQ(c.getStatusText(), u"Lead");
    EXPECT_TRUE(c.createdAt.isNull());
    EXPECT_FALSE(c.canChat());
    EXPECT_EQ(c.toJson().value(u"customerable"), Json::object());
}

TEST(Customer, AddressesAndOrderSumInTheirShapes)
{
    const char *const two = R"([{"id":1,"city_name":"Dakar"},{"id":2,"city_name":"Thiès"}])";
    const Customer fromArray = readJson<Customer>(QByteArray(R"({"addresses":)") + two + "}");
    Json asText = Json::object();
    asText.set(u"addresses", Json(QString::fromUtf8(two)));
    ASSERT_EQ(fromArray.addresses.size(), 2);
    EXPECT_EQ(readJson<Customer>(asText).addresses, fromArray.addresses);
    EXPECT_TRUE(readText<Customer>(R"({"addresses":"null"})").addresses.isEmpty());

    EXPECT_EQ(readText<Customer>(R"({"orders_sum":1250})").ordersSum, 1250);
    EXPECT_EQ(readText<Customer>(R"({"orders_sum":"1250"})").ordersSum, 1250);
    EXPECT_EQ(readText<Customer>(R"({"orders_sum":"null"})").ordersSum, 0);
    EXPECT_EQ(readText<Customer>(R"({"orders_sum":1250})").toJson().value(u"orders_sum"), Json(u"1250.0"_s));

    expectOutcomes<Customer>({
        { R"({"id":"318"})", Outcome::TypeError, "id" },
        { R"({"status":2.0})", Outcome::TypeError, "status" },
        { R"({"phone":221})", Outcome::TypeError, "phone" },
        { R"({"city":"Dakar"})", Outcome::TypeError, "city" },
        { R"({"addresses":[1]})", Outcome::TypeError, "addresses[0]" },
        { R"({"addresses":"[{"})", Outcome::FormatError, "addresses" },
        { R"({"orders_sum":"beaucoup"})", Outcome::FormatError, "orders_sum" },
        { R"({"type":"user","customerable":"77"})", Outcome::TypeError, "customerable" },
    });
}

TEST(Customer, LinkedAccountFollowsTheType)
{
    const char *const account
        = R"("customerable":{"id":77,"username":"awa77","avatar":"a.png","title":"Chez Awa"})";
    const Customer asGuest = readJson<Customer>(QByteArray(R"({"type":"guest",)") + account + "}");
    EXPECT_TRUE(asGuest.guest);
    EXPECT_FALSE(asGuest.user);
    EXPECT_FALSE(asGuest.business);
    const Customer untyped = readJson<Customer>(QByteArray(R"({"type":"",)") + account + "}");
    EXPECT_FALSE(untyped.guest || untyped.user || untyped.business);
    EXPECT_FALSE(untyped.canChat());

    // A user customer without its user writes an empty object, which reads back as a blank user.
    Customer unlinked;
    unlinked.type = u"user"_s;
    const Customer back = throughCache(unlinked);
    ASSERT_TRUE(back.user);
    EXPECT_EQ(*back.user, readText<User>("{}"));
    EXPECT_TRUE(back.canChat());

    // A shop customer writes its shop in the shop's reduced form.
    const Customer asShop = readJson<Customer>(QByteArray(R"({"type":"shop",)") + account + "}");
    ASSERT_TRUE(asShop.business);
    EXPECT_EQ(asShop.toJson().value(u"customerable"), asShop.business->toJsonSimple());
}

TEST(Customer, PictureAndStatusTexts)
{
    Customer c;
    c.type = u"user"_s;
    c.user = readText<User>(R"({"avatar":"https://cdn.example.com/u.png"})");
    EXPECT_EQ(c.getPhoto(), u"https://cdn.example.com/u.png");
    // The customer's own photo wins even without a thumbnail.
    c.photo = Photo();
    EXPECT_EQ(c.getPhoto(), u"");
    c.photo = nullptr;
    c.type = u"shop"_s;
    EXPECT_EQ(c.getPhoto(), u""); // no shop linked
    c.business = readText<Shop>(R"({"id":9,"image":"s.png"})");
    EXPECT_EQ(c.getPhoto(), u"s.png");

    const std::pair<qint64, const char16_t *> statuses[] = { { 0, u"Lead" }, { 1, u"Prospect" },
        { 2, u"Customer" }, { -1, u"Suspended" }, { 3, u"-" }, { -100, u"-" } };
    for (const auto &[status, text] : statuses)
        EXPECT_EQ(Customer::getStatusTextByStatus(status), QString::fromUtf16(text)) << status;
}

class CustomerStore : public FreshStore
{
};

TEST_F(CustomerStore, FixtureComesBackThroughTheStore)
{
    Customer c = fixtureCustomer();
    c.city->country->toObjectBox(*store); // the city's country, found back by its code
    c.toObjectBox(*store);
    c.toObjectBox(*store);

    const auto stored = all<objectbox::Customer>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].uid, u"318");
    EXPECT_EQ(stored[0].addresses, QList<qint64>({ 901, 902 }));
    EXPECT_EQ(stored[0].customerable, u"");
    EXPECT_EQ(all<objectbox::Address>().size(), 2u);
    EXPECT_EQ(all<objectbox::City>().size(), 1u);
    EXPECT_EQ(all<objectbox::Quarter>().size(), 1u);

    const Customer back = Customer::fromObjectBox(*store, stored[0]);
    EXPECT_EQ(back.id, 318);
    EXPECT_EQ(back.name, c.name);
    EXPECT_EQ(back.ordersSum, c.ordersSum);
    EXPECT_EQ(back.ordersCount, 14);
    EXPECT_EQ(back.warehouseId, 5);
    EXPECT_EQ(back.countryId, 0);
    EXPECT_EQ(back.createdDate(), c.createdDate());
    // Restored times are held as local date-time texts.
    EXPECT_EQ(back.updatedAt,
        Json(dateTimeText(
            MicroDateTime(QDateTime(QDate(2024, 6, 12), QTime(16, 5, 41), Qt::UTC).toLocalTime()))));
    // Addresses come back without the user who saved them; the city without its counters.
    ASSERT_EQ(back.addresses.size(), 2);
    EXPECT_EQ(back.addresses[0].name, u"Maison");
    EXPECT_EQ(back.addresses[0].userId, std::nullopt);
    ASSERT_TRUE(back.city);
    EXPECT_EQ(back.city->name, u"Dakar");
    EXPECT_EQ(back.city->deliveriesCount, 0);
    ASSERT_TRUE(back.city->country);
    EXPECT_EQ(back.city->country->code, u"SN");
    ASSERT_TRUE(back.quarter);
    EXPECT_EQ(back.quarter->name, u"Médina");
    EXPECT_FALSE(back.country); // a customer's own country id is never kept

    // Read back, the stored form writes the same again.
    const objectbox::Customer again = back.toObjectBox(*store);
    EXPECT_EQ(again.id, stored[0].id);
    EXPECT_EQ(again.createdAt, stored[0].createdAt);
}

TEST_F(CustomerStore, UnsavedCustomersAreBothKeptAndComeBackWithoutServerId)
{
    Customer first;
    first.name = u"Awa"_s;
    Customer second;
    second.name = u"Moussa"_s;
    first.toObjectBox(*store);
    second.toObjectBox(*store);
    const auto stored = all<objectbox::Customer>();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_NE(stored[0].uid, stored[1].uid);
    const Customer back = Customer::fromObjectBox(*store, stored[1]);
    EXPECT_EQ(back.id, 0);
    EXPECT_EQ(back.name, u"Moussa");
    // Made without a creation time: the store's own time, which reads back as one.
    EXPECT_TRUE(back.createdAt.isString());
}

TEST_F(CustomerStore, TimeThatDoesNotParseWritesNothing)
{
    Customer c = fixtureCustomer();
    c.updatedAt = Json(u"yesterday"_s);
    try {
        c.toObjectBox(*store);
        FAIL() << "an unreadable time was stored";
    } catch (const JsonFormatError &e) {
        EXPECT_EQ(e.key(), u"updated_at");
    }
    EXPECT_TRUE(all<objectbox::Customer>().empty());
    EXPECT_TRUE(all<objectbox::Address>().empty());
}

// The addresses kept with a customer are those whose key starts with its
// own: a key that merely holds it elsewhere is another record's, read with
// none and left behind when the customer goes.
TEST_F(CustomerStore, KeptAddressesAreTheOnesUnderTheCustomersOwnKey)
{
    Customer c;
    c.name = u"Awa"_s;
    c.addresses = { readText<Address>(R"({"name":"Maison"})"), readText<Address>(R"({"name":"Bureau"})") };
    const QString key = c.toObjectBox(*store).uid;
    ASSERT_TRUE(objectbox::isLocalKey(key));

    objectbox::Address stranger;
    stranger.uid = u"copy:"_s + key + u"/address/0"_s;
    stranger.name = u"Ailleurs"_s;
    store->box<objectbox::Address>().put(stranger);

    const auto stored = all<objectbox::Customer>();
    ASSERT_EQ(stored.size(), 1u);
    Customer back = Customer::fromObjectBox(*store, stored[0]);
    ASSERT_EQ(back.addresses.size(), 2);
    EXPECT_EQ(back.addresses[0].name, u"Maison");
    EXPECT_EQ(back.addresses[1].name, u"Bureau");

    // Written again with one address less, the one dropped is no longer kept.
    back.addresses.removeLast();
    back.toObjectBox(*store);
    EXPECT_EQ(Customer::fromObjectBox(*store, all<objectbox::Customer>()[0]).addresses.size(), 1);
    EXPECT_EQ(all<objectbox::Address>().size(), 2u);

    Customer::forgetStored(*store, key);
    EXPECT_TRUE(all<objectbox::Customer>().empty());
    const auto left = all<objectbox::Address>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].uid, stranger.uid);
}

// A customer read from the server holds its country but not its id: sent
// again, and stored and read back, it still names that country; a country
// its form chose takes the place of the one it held.
TEST_F(CustomerStore, ACustomerReadBackAndSavedAgainKeepsItsCountry)
{
    const Customer c = readJson<Customer>(
        R"({"id":7,"name":"Ama","shop_id":1,"country_id":1,"country":{"id":1,"code":"CM","name":"Cameroon"}})"_ba);
    EXPECT_EQ(c.toServerJson().value(u"country_id"), Json(qint64(1)));
    c.toObjectBox(*store);
    const auto stored = all<objectbox::Customer>();
    ASSERT_EQ(stored.size(), 1u);
    Customer back = Customer::fromObjectBox(*store, stored[0]);
    ASSERT_TRUE(back.country);
    EXPECT_EQ(back.country->name, u"Cameroon");
    EXPECT_EQ(back.toServerJson().value(u"country_id"), Json(qint64(1)));
    back.countryId = 2;
    EXPECT_EQ(back.toServerJson().value(u"country_id"), Json(qint64(2)));
}
