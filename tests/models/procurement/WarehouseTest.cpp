/*
 * Checks how a branch is read from JSON, cached, sent to the server and kept in the ObjectBox
 * store. The plain tests fix which inputs are accepted and what missing values become. The store
 * tests save a branch, inspect the raw entity and load it again, and also show how branches with
 * and without an id are told apart. The full form, the server form and the store each keep a
 * different set of fields, which is why the expected values are adjusted in places.
 */
#include "ProcurementTestSupport.h"

#include "database/objectbox/Warehouse.h"
#include "models/procurement/Warehouse.h"

namespace {

Warehouse fixtureBranch()
{
    return readJson<Warehouse>(procurementFixture(u"warehouse.json"_s));
}

} // namespace

TEST(Warehouse, ReadsTheFixtureNumbersFromTextOrNumber)
{
    const Warehouse w = fixtureBranch();
    EXPECT_EQ(w.id, 5);
    EXPECT_EQ(w.shopId, 42);
    EXPECT_EQ(w.code, u"BR-PLT");
    EXPECT_EQ(w.thumbnail, u"https://cdn.example.test/branches/5/thumb.jpg"_s);
    EXPECT_EQ(w.latitude, 14.6681);
    EXPECT_EQ(w.longitude, -17.4375);
    EXPECT_EQ(w.ordersSum, 1840500.5);
    EXPECT_EQ(w.stocksSum, 925000);
    EXPECT_EQ(w.weekSales, 312500.25);
    EXPECT_EQ(w.yearSales, 0);
    // The contacts a reply holds, so that a saved branch keeps its own.
    EXPECT_EQ(w.phone, u"+221770000000");
    EXPECT_EQ(w.email, u"plateau@example.test");
    EXPECT_EQ(w.whatsapp, u"");
}

TEST(Warehouse, OnlyAnIdGivesEmptyTextsAndZeroNumbers)
{
    // The text "null" counts as no coordinate and reads as 0.0, the same result as the longitude
    // that is missing altogether.
    const Warehouse w = readText<Warehouse>(R"({"id": 3, "latitude": "null"})");
    EXPECT_EQ(w.id, 3);
    EXPECT_EQ(w.shopId, std::nullopt);
    EXPECT_EQ(w.thumbnail, u""_s);
    EXPECT_EQ(w.latitude, 0.0);
    EXPECT_EQ(w.longitude, 0.0);
    EXPECT_EQ(w.todaySales, 0);

    // The blank branch of a form has no thumbnail or coordinates at all.
    const Warehouse blank;
    // A branch made in the program differs from one read from JSON: its optional fields are unset
    // and written as null, where reading fills in an empty text or 0.
    EXPECT_EQ(blank.thumbnail, std::nullopt);
    EXPECT_EQ(blank.toJson().dump(),
        R"({"id":null,"code":"","name":"","shop_id":null,"address":"","thumbnail":null,"latitude":null,"longitude":null})");
}

TEST(Warehouse, FullFormHoldsTheEightKeysInOrderAndReadsBackTheSame)
{
    const Warehouse w = fixtureBranch();
    const Json full = w.toJson();
    EXPECT_EQ(full.keys(), keysOf("id,code,name,shop_id,address,thumbnail,latitude,longitude"));
    EXPECT_EQ(full.value(u"latitude"), Json(14.6681));

    Warehouse expected = w;
    // The full form carries neither sales sums nor contacts, so these are reset before comparing.
    // The fixture's whatsapp is already empty and needs no reset.
    expected.ordersSum = expected.stocksSum = expected.todaySales = 0;
    expected.weekSales = expected.monthSales = expected.yearSales = 0;
    expected.phone = expected.email = QString();
    EXPECT_EQ(throughCache(w), expected);
}

TEST(Warehouse, WrongKindsFailNamingTheKey)
{
    // The wrong inputs include a number that is not whole (4.5 for an id) and texts that are not
    // numeric. Text as such is no error for a coordinate, as the "null" case above shows.
    const struct
    {
        const char *json;
        const char *key;
    } cases[] = {
        { R"({"id": "5"})", "id" },
        { R"({"shop_id": 4.5})", "shop_id" },
        { R"({"code": 12})", "code" },
        { R"({"thumbnail": {}})", "thumbnail" },
        { R"({"today_sales": "a lot"})", "today_sales" },
        { R"({"latitude": "north"})", "latitude" },
    };
    for (const auto &c : cases) {
        const ReadResult r = tryRead<Warehouse>(QByteArray(c.json));
        EXPECT_NE(r.outcome, Outcome::Reads) << c.json;
        // The reported key must name the field that failed, not merely signal that the record did.
        EXPECT_EQ(r.key, QString::fromLatin1(c.key)) << c.json;
    }
}

class WarehouseStore : public FreshStore
{
};

// The branch form's contacts, country and city are sent with the save and
// kept here: a branch read back from the store has each again.
TEST_F(WarehouseStore, ContactsAndPlacesAreSentAndComeBackThroughTheStore)
{
    Warehouse w = fixtureBranch();
    w.phone = u"+221771112233"_s;
    w.whatsapp = u"+221771112234"_s;
    Country senegal;
    senegal.id = 7;
    senegal.name = u"Sénégal"_s;
    City dakar;
    dakar.id = 31;
    dakar.name = u"Dakar"_s;
    w.country = senegal;
    w.city = dakar;

    // Comparing the dumped text also fixes key order and number format. The eight keys of the full
    // form come first, followed by the contacts and the ids taken from the country and city
    // records.
    EXPECT_EQ(w.toServerJson().dump(),
        R"({"id":5,"code":"BR-PLT","name":"Plateau","shop_id":42,"address":"12 avenue Pompidou, Dakar",)"
        R"("thumbnail":"https://cdn.example.test/branches/5/thumb.jpg","latitude":14.6681,"longitude":-17.4375,)"
        R"("phone":"+221771112233","whatsapp":"+221771112234","email":"plateau@example.test",)"
        R"("country_id":7,"city_id":31})");
    EXPECT_EQ(Warehouse().toServerJson().value(u"city_id"), Json(nullptr)) << "no city: none";

    w.toObjectBox(*store);
    const auto stored = all<objectbox::Warehouse>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].uid, u"5"_s);
    EXPECT_EQ(stored[0].status, 0);
    const Warehouse back = Warehouse::fromObjectBox(*store, stored[0]);
    EXPECT_EQ(back.phone, w.phone);
    EXPECT_EQ(back.whatsapp, w.whatsapp);
    EXPECT_EQ(back.email, w.email);
    EXPECT_EQ(back.countryRecord().name, u"Sénégal");
    EXPECT_EQ(back.cityName(), u"Dakar");
    EXPECT_EQ(back.code, w.code);
    EXPECT_EQ(back.latitude, w.latitude);
}

TEST_F(WarehouseStore, SavingAgainReplacesAndBranchesWithoutAnIdAreAllKept)
{
    Warehouse w = fixtureBranch();
    w.toObjectBox(*store);
    w.name = u"Plateau Centre"_s;
    // The id is still 5, so this save overwrites the first row and only the name changes.
    w.toObjectBox(*store);
    ASSERT_EQ(all<objectbox::Warehouse>().size(), 1u);
    EXPECT_EQ(all<objectbox::Warehouse>()[0].name, u"Plateau Centre");

    Warehouse first;
    first.name = u"Almadies"_s;
    Warehouse second;
    // An id of 0 is set on purpose while the first branch has none at all: both must count as
    // having no id and both load back with an unset one.
    second.id = 0;
    second.name = u"Ouakam"_s;
    first.toObjectBox(*store);
    second.toObjectBox(*store);

    const auto stored = all<objectbox::Warehouse>();
    ASSERT_EQ(stored.size(), 3u);
    // Entry 0 is the fixture branch; the two saved without an id follow and need different uids,
    // or one would have replaced the other.
    EXPECT_NE(stored[1].uid, stored[2].uid);
    for (const auto &e : { stored[1], stored[2] })
        EXPECT_EQ(Warehouse::fromObjectBox(e).id, std::nullopt) << e.name.toStdString();
}
