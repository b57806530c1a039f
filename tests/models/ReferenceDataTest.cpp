/*
 * Checks the shop's small reference records: what an empty map gives, what is written, that a
 * written record reads back equal, and which values fail under which path. Three records with the
 * same fields share one typed test, and the others have their own because their defaults and
 * strictness differ. Those differences are part of what is pinned: missing text reads as "null" in
 * some records and as empty in others, a missing id is unset or 1, and Setting refuses an empty
 * map altogether.
 */
#include "ShopTestSupport.h"

#include "models/shop/AgeRange.h"
#include "models/shop/Division.h"
#include "models/shop/Interest.h"
#include "models/shop/Language.h"
#include "models/shop/Occasion.h"
#include "models/shop/Service.h"
#include "models/shop/Setting.h"
#include "models/shop/Slide.h"

// Holds no state; it lets one test body run for each type in Criteria, with TypeParam as the
// record. A type added to that list needs the same members, defaults and key order, because the
// written form is compared as text.
template<class T> class GiftCriterionTest : public ::testing::Test
{
};
using Criteria = ::testing::Types<AgeRange, Interest, Occasion>;
TYPED_TEST_SUITE(GiftCriterionTest, Criteria);

TYPED_TEST(GiftCriterionTest, ReadWriteAndMissingValues)
{
    const TypeParam bare = readText<TypeParam>("{}");
    EXPECT_EQ(bare.id, std::nullopt);
    EXPECT_EQ(bare.name, u"null");
    EXPECT_EQ(bare.photo, u"null");
    EXPECT_EQ(bare.description, u"null");
    EXPECT_EQ(bare.status, 0);
    EXPECT_EQ(bare.sellsCount, 0);
    // An unset id is written as a real JSON null, while missing texts are written as the quoted
    // word "null". Comparing the dump pins that difference along with the order of the keys.
    EXPECT_EQ(bare.toJson().dump(),
        R"({"id":null,"name":"null","photo":"null","description":"null","status":0,"sells_count":0})");

    const TypeParam full = readText<TypeParam>(
        R"({"id": 3, "name": "18-25", "photo": "https://cdn.example/a.png", "description": 7, "status": 1, "sells_count": 90})");
    // A number sent for a text member is turned into text. The integer members make no such
    // conversion: the text "3" and the decimal 1.0 both fail below.
    EXPECT_EQ(full.description, u"7");
    EXPECT_EQ(throughCache(full), full);

    expectOutcomes<TypeParam>({
        { R"({"id": "3"})", Outcome::TypeError, "id" },
        { R"({"status": "1"})", Outcome::TypeError, "status" },
        { R"({"sells_count": 1.0})", Outcome::TypeError, "sells_count" },
    });
}

TEST(ServiceTest, ReadWriteAndMissingValues)
{
    const Service bare = readText<Service>("{}");
    // Unlike the records above, a missing id and a missing status both read as 1, so an empty map
    // yields a service that looks like a real one.
    EXPECT_EQ(bare.id, 1);
    EXPECT_EQ(bare.status, 1);
    EXPECT_EQ(bare.name, u"");
    EXPECT_EQ(readText<Service>(R"({"name": 42})").name, u"42");
    const Service full
        = readText<Service>(R"({"id": 4, "name": "Couture", "description": "Sur mesure", "status": 0})");
    EXPECT_EQ(full.toJson().keys(), keysOf("id,name,description,status"));
    EXPECT_EQ(throughCache(full), full);
    expectOutcomes<Service>({ { R"({"id": "4"})", Outcome::TypeError, "id" },
        { R"({"status": true})", Outcome::TypeError, "status" } });
}

TEST(SlideTest, ReadWriteAndMissingValues)
{
    const Slide bare = readText<Slide>("{}");
    EXPECT_EQ(bare.id, std::nullopt);
    EXPECT_EQ(bare.name, u"");
    EXPECT_EQ(bare.url, u"");
    EXPECT_EQ(bare.thumbnail, u"");
    EXPECT_EQ(bare.path, u"");
    EXPECT_EQ(bare.to, u"");
    const Slide full = readText<Slide>(
        R"({"id": 2, "name": "Soldes", "url": "https://cdn.example/s.jpg", "path": "/sells", "to": "sells",
            "thumbnail": "https://cdn.example/s-t.jpg", "description": "Jusqu'au 30"})");
    EXPECT_EQ(full.toJson().keys(), keysOf("id,name,url,path,to,thumbnail,description"));
    EXPECT_EQ(throughCache(full), full);
    // Text members are strict here: 5 as a name fails, where a Service would turn 42 into "42".
    expectOutcomes<Slide>({ { R"({"name": 5})", Outcome::TypeError, "name" },
        { R"({"id": "2"})", Outcome::TypeError, "id" }, { R"({"to": false})", Outcome::TypeError, "to" } });
}

TEST(DivisionTest, ReadWriteAndQuarters)
{
    const Division bare = readText<Division>("{}");
    EXPECT_EQ(bare.id, std::nullopt);
    EXPECT_EQ(bare.code, u"");
    EXPECT_EQ(bare.name, u"");
    EXPECT_EQ(bare.thumbnail, u"");
    EXPECT_TRUE(bare.quarters.isEmpty());
    // The list is written as JSON text, so an empty one becomes the text "[]" and not an empty
    // array.
    EXPECT_EQ(bare.toJson().value(u"quarters"), Json(u"[]"_s));

    const Division asArray = readText<Division>(
        R"({"id": 1, "code": "DK", "name": "Dakar", "quarters": [{"id": 5, "name": "Médina"}, {"id": 6, "name": "Plateau"}]})");
    EXPECT_EQ(asArray.code, u"DK");
    EXPECT_EQ(asArray.name, u"Dakar");
    ASSERT_EQ(asArray.quarters.size(), 2);
    // The same two quarters arrive once as an array and once as JSON text. Both must read alike,
    // since the server map and the record's own written form differ in just this way.
    const Division asText = readText<Division>(
        R"({"id": 1, "code": "DK", "name": "Dakar", "quarters": "[{\"id\": 5, \"name\": \"Médina\"}, {\"id\": 6, \"name\": \"Plateau\"}]"})");
    EXPECT_EQ(asText.quarters, asArray.quarters);
    EXPECT_EQ(asArray.toJson().keys(), keysOf("id,code,name,thumbnail,quarters"));
    EXPECT_EQ(throughCache(asArray), asArray);
    // A null, a number or a single map in place of the list gives no quarters and no error. Broken
    // text and an element that is not a map do fail, the latter with its index in the path.
    for (const char *json : { R"({"quarters": null})", R"({"quarters": 3})", R"({"quarters": {"id": 5}})" })
        EXPECT_TRUE(readText<Division>(json).quarters.isEmpty()) << json;
    expectOutcomes<Division>({ { R"({"id": "1"})", Outcome::TypeError, "id" },
        { R"({"quarters": "[oops"})", Outcome::FormatError, "quarters" },
        { R"({"quarters": [1]})", Outcome::TypeError, "quarters[0]" } });
}

TEST(LanguageTest, ReadWrite)
{
    const Language bare = readText<Language>("{}");
    // No key is required: an empty map gives the same value as default construction.
    EXPECT_EQ(bare, Language());
    const Language fr = readText<Language>(R"({"code": "fr", "title": "Français", "iso": "fr_FR"})");
    EXPECT_EQ(fr.toJson().dump(), R"({"code":"fr","title":"Français","iso":"fr_FR"})");
    EXPECT_EQ(throughCache(fr), fr);
    expectOutcomes<Language>({ { R"({"iso": 33})", Outcome::TypeError, "iso" } });
}

TEST(SettingTest, ShowPasswordMustBeABoolean)
{
    EXPECT_TRUE(readText<Setting>(R"({"showPassword": true})").showPassword);
    EXPECT_FALSE(Setting().showPassword);
    EXPECT_EQ(Setting { true }.toJson().dump(), R"({"showPassword":true})");
    EXPECT_EQ(throughCache(Setting { true }), Setting { true });
    // There is no default on reading. A missing key, null, the text "true" and the number 1 all
    // fail, although Setting() itself starts at false, so code that reads stored settings has to
    // handle the failure.
    expectOutcomes<Setting>({ { R"({})", Outcome::TypeError, "showPassword" },
        { R"({"showPassword": null})", Outcome::TypeError, "showPassword" },
        { R"({"showPassword": "true"})", Outcome::TypeError, "showPassword" },
        { R"({"showPassword": 1})", Outcome::TypeError, "showPassword" } });
}
