/*
 * Checks that a supplier survives each form it takes: read from JSON, written in the full form a
 * cache keeps, written in the shorter form for the server, and saved to and loaded from the
 * ObjectBox store. Some tests start from a shared JSON fixture, while inline texts cover account
 * types, wrong kinds and countries. The store tests write with toObjectBox, look at the raw
 * entities and then load them with fromObjectBox, so a loss can be placed on the writing or the
 * reading side.
 */
#include "ProcurementTestSupport.h"

#include "core/json/JsonError.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/Supplier.h"
#include "models/catalogue/Photo.h"
#include "models/people/Guest.h"
#include "models/people/User.h"
#include "models/procurement/Supplier.h"
#include "models/shop/Shop.h"

namespace {

// Parses the fixture anew on each call, so a test may change its copy without touching another
// test's.
Supplier fixtureSupplier()
{
    return readJson<Supplier>(procurementFixture(u"supplier.json"_s));
}

} // namespace

TEST(Supplier, ReadsTheFixtureWithItsShopAccount)
{
    const Supplier s = fixtureSupplier();
    EXPECT_EQ(s.id, 64);
    EXPECT_EQ(s.contactName, u"Moussa Diop");
    EXPECT_EQ(s.notes, u"Livre le mardi");
    EXPECT_EQ(s.countryId, 0); // only the supplier form sets it
    EXPECT_EQ(s.purchasesSum, 4125000.5);
    EXPECT_EQ(s.expensesSum, 18500);
    ASSERT_TRUE(s.business);
    EXPECT_EQ(s.business->id, 90);
    // One account is filled in for this supplier: the business is there, so the user must stay
    // empty.
    EXPECT_FALSE(s.user);
    ASSERT_TRUE(s.shop);
    EXPECT_EQ(s.shop->id, 42);
    ASSERT_TRUE(s.warehouse);
    EXPECT_EQ(s.warehouse->code, u"DKR-1");
    ASSERT_EQ(s.addresses.size(), 1);
    EXPECT_EQ(s.getPhoto(), u"https://cdn.example/p/960-t.jpg");
    EXPECT_TRUE(s.canChat());
}

TEST(Supplier, FormsCarryTheirKeysInOrderAndNeverTheNotes)
{
    const Supplier s = fixtureSupplier();
    const Json full = s.toJson();
    EXPECT_EQ(full.keys(),
        keysOf("id,status,name,contact_name,email,phone,whatsapp,address,website,type,type_id,shop_id,"
               "country_id,"
               "city_id,quarter_id,photo_id,purchases_count,purchases_sum,expenses_sum,user,guest,shop,"
               "business,city,"
               "country,quarter,photo,warehouse_id,warehouse,created_at,updated_at,supplierable,addresses"));
    // The full form writes the sums as text with a decimal part, so the whole number 18500 becomes
    // "18500.0". Comparing with a JSON number here would fail.
    EXPECT_EQ(full.value(u"purchases_sum"), Json(u"4125000.5"_s));
    EXPECT_EQ(full.value(u"expenses_sum"), Json(u"18500.0"_s));
    EXPECT_EQ(full.value(u"supplierable"), s.business->toJsonSimple());
    EXPECT_EQ(full.value(u"business"), s.business->toJson());
    // The address list is itself packed as JSON text inside the full form, not as a nested array.
    EXPECT_TRUE(full.value(u"addresses").isString());

    const Json server = s.toServerJson();
    EXPECT_EQ(server.keys(),
        keysOf("id,status,name,contact_name,email,phone,whatsapp,website,address,type,type_id,shop_id,"
               "country_id,"
               "city_id,quarter_id,photo_id,warehouse_id,addresses"));
    // A country id of 0 is sent as the number 0; the key is neither dropped nor null.
    EXPECT_EQ(server.value(u"country_id"), Json(qint64(0)));

    // What a cache keeps reads back to the same supplier, but for what the full form never holds.
    Supplier expected = s;
    // The full form has no notes key, so the cached copy comes back with empty notes and the
    // expected one must match that.
    expected.notes.clear();
    EXPECT_EQ(throughCache(s), expected);
}

TEST(Supplier, AccountByTypeStatusAndPicture)
{
    // The type alone says "user" but no account record follows: the full form then writes an empty
    // object, and there is nobody to chat with.
    const Supplier userWithout = readText<Supplier>(R"({"id": 2, "type": "user", "type_id": 8})");
    EXPECT_EQ(userWithout.toJson().value(u"supplierable"), Json::object());
    EXPECT_FALSE(userWithout.canChat());

    const Supplier guest = readText<Supplier>(R"({"id": 3, "type": "guest", "supplierable": {"id": 5}})");
    EXPECT_TRUE(guest.canChat());
    EXPECT_EQ(guest.getPhoto(), u"");

    // Status 2 stands for an unknown value: it gets a dash and black instead of failing. Inactive
    // and suspended share one colour, so only the text tells them apart.
    const struct
    {
        qint64 status;
        const char16_t *text;
        QString colour;
    } cases[] = {
        { 1, u"Active", u"#FF4CAF50"_s },
        { 0, u"Inactive", u"#FFF44336"_s },
        { -1, u"Suspended", u"#FFF44336"_s },
        { 2, u"-", u"#FF000000"_s },
    };
    FakeContext context;
    for (const auto &c : cases) {
        EXPECT_EQ(Supplier::getStatusTextByStatus(c.status), QString::fromUtf16(c.text)) << c.status;
        EXPECT_EQ(Supplier::getStatusColorByStatus(c.status), c.colour) << c.status;
    }
}

TEST(Supplier, WrongKindsFailTheRecord)
{
    // Each text breaks a single field. An id must be a number even when its text is numeric, and
    // the last two cases put a plain value where a nested record belongs.
    const char *cases[] = {
        R"({"id": "64"})",
        R"({"name": 12})",
        R"({"purchases_sum": "beaucoup"})",
        R"({"warehouse": "5"})",
        R"({"addresses": [3]})",
    };
    // Any outcome but a successful read passes, so this table does not fix which kind of error is
    // reported.
    for (const char *json : cases)
        EXPECT_NE(tryRead<Supplier>(QByteArray(json)).outcome, Outcome::Reads) << json;
}

class SupplierStore : public FreshStore
{
};

TEST_F(SupplierStore, FixtureComesBackThroughTheStore)
{
    Supplier s = fixtureSupplier();
    // Set to a value the fixture lacks, so that the 0 expected after loading proves the store does
    // not keep this field.
    s.countryId = 221;
    s.toObjectBox(*store);
    // The second save must replace the first. The single supplier and single photo counted below
    // show that neither is duplicated.
    s.toObjectBox(*store);

    const auto stored = all<objectbox::Supplier>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].uid, u"64");
    EXPECT_EQ(stored[0].addresses, QList<qint64>({ 905 }));
    // The business id column stays empty, yet the business itself is expected back further down,
    // so loading cannot depend on this column.
    EXPECT_EQ(stored[0].businessId, std::nullopt);
    EXPECT_EQ(all<objectbox::Photo>().size(), 1u);

    const Supplier back = Supplier::fromObjectBox(*store, stored[0]);
    EXPECT_EQ(back.id, 64);
    EXPECT_EQ(back.notes, u"Livre le mardi");
    EXPECT_EQ(back.purchasesSum, s.purchasesSum);
    EXPECT_EQ(back.purchasesCount, 23);
    EXPECT_EQ(back.countryId, 0);
    EXPECT_EQ(back.createdDate(), s.createdDate());
    ASSERT_EQ(back.addresses.size(), 1);
    EXPECT_EQ(back.addresses[0].name, u"Dépôt");
    ASSERT_TRUE(back.warehouse);
    EXPECT_EQ(back.warehouse->name, u"Dakar Plateau");
    ASSERT_TRUE(back.photo);
    EXPECT_EQ(back.getPhoto(), u"https://cdn.example/p/960-t.jpg");
    ASSERT_TRUE(back.city);
    EXPECT_EQ(back.city->name, u"Dakar");
    ASSERT_TRUE(back.quarter);
    ASSERT_TRUE(back.business);
    EXPECT_EQ(back.business->id, 90);

    // Read back, it writes the same entity again.
    const objectbox::Supplier again = back.toObjectBox(*store);
    // An equal entity id and creation time show that the loaded supplier updates its own row
    // rather than adding a new one.
    EXPECT_EQ(again.id, stored[0].id);
    EXPECT_EQ(again.createdAt, stored[0].createdAt);
    EXPECT_EQ(all<objectbox::Supplier>().size(), 1u);
}

TEST_F(SupplierStore, TheUserOrGuestBehindASupplierComesBackThroughTheStore)
{
    const struct
    {
        const char *type;
        QByteArray supplierable;
    } cases[] = {
        { "user", R"({"id": 31, "name": "Awa Diop"})" },
        { "guest", R"({"id": 32, "name": "Client de passage"})" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        // mid(7, 2) cuts the id out of the account text: in {"id": 31, the digits start at index
        // 7, giving 31. It works only while the cases keep this spacing and two-digit ids.
        const QByteArray json = QByteArray(R"({"id": 70, "name": "Marché", "type": ")") + c.type
            + R"(", "type_id": )" + c.supplierable.mid(7, 2) + R"(, "supplierable": )" + c.supplierable + "}";
        const Supplier s = readJson<Supplier>(json);
        // The entity returned by the save is loaded directly, without querying the store for it.
        const Supplier back = Supplier::fromObjectBox(*store, s.toObjectBox(*store));
        if (QByteArray(c.type) == "user") {
            ASSERT_TRUE(back.user);
            EXPECT_EQ(back.user->name, u"Awa Diop");
            EXPECT_FALSE(back.guest);
        } else {
            ASSERT_TRUE(back.guest);
            EXPECT_EQ(back.guest->id, 32);
            EXPECT_FALSE(back.user);
        }
        EXPECT_TRUE(back.canChat());
    }
}

TEST_F(SupplierStore, UnsavedSuppliersAreBothKeptAndABadTimeWritesNothing)
{
    // Neither supplier has a server id. If both were stored under the same uid, the second would
    // replace the first, hence the check that the uids differ.
    Supplier first;
    first.name = u"Marché Tilène"_s;
    Supplier second;
    second.name = u"Kermel"_s;
    first.toObjectBox(*store);
    second.toObjectBox(*store);
    const auto stored = all<objectbox::Supplier>();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_NE(stored[0].uid, stored[1].uid);
    EXPECT_EQ(Supplier::fromObjectBox(*store, stored[1]).id, 0);

    Supplier late = fixtureSupplier();
    // The time is held as raw JSON, so the bad text can be assigned freely and is only refused
    // when the supplier is saved.
    late.updatedAt = Json(u"yesterday"_s);
    try {
        late.toObjectBox(*store);
        FAIL() << "an unreadable time was stored";
    } catch (const JsonFormatError &e) {
        EXPECT_EQ(e.key(), u"updated_at");
    }
    // Still the two suppliers from above: the failed save added no supplier row.
    EXPECT_EQ(all<objectbox::Supplier>().size(), 2u);
}

// A supplier read from the server holds its country but not its id: sent
// again, and stored and read back, it still names that country; a country
// its form chose takes the place of the one it held.
TEST_F(SupplierStore, ASupplierReadBackAndSavedAgainKeepsItsCountry)
{
    const Supplier s = readJson<Supplier>(
        R"({"id":7,"name":"Sodeco","shop_id":1,"country_id":1,"country":{"id":1,"code":"CM","name":"Cameroon"}})"_ba);
    EXPECT_EQ(s.toServerJson().value(u"country_id"), Json(qint64(1)));
    s.toObjectBox(*store);
    const auto stored = all<objectbox::Supplier>();
    ASSERT_EQ(stored.size(), 1u);
    Supplier back = Supplier::fromObjectBox(*store, stored[0]);
    ASSERT_TRUE(back.country);
    EXPECT_EQ(back.country->name, u"Cameroon");
    EXPECT_EQ(back.toServerJson().value(u"country_id"), Json(qint64(1)));
    // The id set by the form is not 0, so 2 is sent although the held country still has id 1.
    back.countryId = 2;
    EXPECT_EQ(back.toServerJson().value(u"country_id"), Json(qint64(2)));
}
