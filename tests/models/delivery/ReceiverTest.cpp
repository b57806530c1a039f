#include "DeliveryTestSupport.h"

#include "database/objectbox/Receiver.h"
#include "models/catalogue/Photo.h"
#include "models/delivery/Receiver.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"

namespace {

Receiver fixtureReceiver()
{
    return readJson<Receiver>(Json::parse(deliveryFixture(u"delivery.json"_s)).value(u"receiver"));
}

} // namespace

TEST(Receiver, FormsAndWhatTheyCarry)
{
    const Receiver r = fixtureReceiver();
    EXPECT_EQ(r.notes, u"Livrer avant 11h");
    EXPECT_EQ(r.ordersSum, 61500); // a numeric text
    EXPECT_EQ(r.expensesSum, 0); // null

    const Json full = r.toJson();
    EXPECT_EQ(full.keys(),
        keysOf(
            "id,status,name,contact_name,email,phone,whatsapp,address,website,type,type_id,shop_id,country_"
            "id,city_id,quarter_id,photo_id,orders_count,orders_sum,deliveries_count,deliveries_sum,expenses_"
            "sum,user,guest,shop,business,city,country,quarter,photo,warehouse_id,warehouse,created_at,"
            "updated_at,receiverable,addresses"));
    EXPECT_EQ(full.value(u"deliveries_sum"), Json(u"53000.0"_s));
    EXPECT_EQ(r.toServerJson().keys(),
        keysOf(
            "id,status,name,contact_name,email,phone,whatsapp,website,address,type,type_id,shop_id,country_"
            "id,city_id,quarter_id,photo_id,warehouse_id,addresses"));

    // Notes are read, never written.
    Receiver expected = r;
    expected.notes.clear();
    EXPECT_EQ(throughCache(r), expected);
}

TEST(Receiver, SumsAndLinkedAccount)
{
    EXPECT_EQ(readText<Receiver>(R"({"deliveries_sum":300})").deliveriesSum, 300);
    EXPECT_EQ(readText<Receiver>(R"({"deliveries_sum":"300"})").deliveriesSum, 300);
    EXPECT_EQ(readText<Receiver>(R"({"deliveries_sum":"null"})").deliveriesSum, 0);

    const Receiver shop
        = readText<Receiver>(R"({"type":"shop","receiverable":{"id":9,"title":"Chez Awa","image":"s.png"}})");
    ASSERT_TRUE(shop.business);
    EXPECT_FALSE(shop.user || shop.guest);
    EXPECT_EQ(shop.getPhoto(), u"s.png");
    EXPECT_FALSE(readText<Receiver>(R"({"type":"","receiverable":{"id":9}})").business);

    Receiver withPhoto = readText<Receiver>(R"({"type":"user","receiverable":{"avatar":"a.png"}})");
    EXPECT_EQ(withPhoto.getPhoto(), u"a.png");
    withPhoto.photo = Photo();
    EXPECT_EQ(withPhoto.getPhoto(), u""); // its own photo wins, even without a thumbnail
}

class ReceiverStore : public FreshStore
{
};

TEST_F(ReceiverStore, KeptUnderItsServerIdWithItsNotes)
{
    Receiver r = fixtureReceiver();
    r.toObjectBox(*store);
    r.toObjectBox(*store);
    const auto stored = all<objectbox::Receiver>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].uid, u"57");
    EXPECT_EQ(stored[0].userId, std::nullopt);

    const Receiver back = Receiver::fromObjectBox(*store, stored[0]);
    EXPECT_EQ(back.id, 57); // not its store id
    EXPECT_EQ(back.notes, u"Livrer avant 11h");
    EXPECT_EQ(back.deliveriesSum, 53000);
    QList<Address> addresses = r.addresses;
    addresses[0].userId = std::nullopt; // the user who saved an address is not kept
    EXPECT_EQ(back.addresses, addresses);
    EXPECT_EQ(heldTimeOrNow(back.createdAt), heldTimeOrNow(r.createdAt));

    // Receivers made here are kept apart until the server gives them an id.
    Receiver a;
    a.name = u"Awa"_s;
    Receiver b;
    b.name = u"Moussa"_s;
    a.toObjectBox(*store);
    b.toObjectBox(*store);
    EXPECT_EQ(all<objectbox::Receiver>().size(), 3u);
}

// A receiver read from the server holds its country but not its id: sent
// again inside its delivery, and stored and read back, it still names that
// country; a country its form chose takes the place of the one it held.
TEST_F(ReceiverStore, AReceiverReadBackAndSavedAgainKeepsItsCountry)
{
    const Receiver r = readText<Receiver>(
        R"({"id":7,"name":"Awa","shop_id":1,"country_id":1,"country":{"id":1,"code":"CM","name":"Cameroon"}})");
    EXPECT_EQ(r.toServerJson().value(u"country_id"), Json(qint64(1)));
    r.toObjectBox(*store);
    const auto stored = all<objectbox::Receiver>();
    ASSERT_EQ(stored.size(), 1u);
    Receiver back = Receiver::fromObjectBox(*store, stored[0]);
    ASSERT_TRUE(back.country);
    EXPECT_EQ(back.country->name, u"Cameroon");
    EXPECT_EQ(back.toServerJson().value(u"country_id"), Json(qint64(1)));
    back.countryId = 2;
    EXPECT_EQ(back.toServerJson().value(u"country_id"), Json(qint64(2)));
}
