/*
 * Checks how a shop type is read from JSON, written back and restored from the cache. Single
 * values are read with readText and compared field by field, while refused inputs go through
 * expectOutcomes as a table of text, outcome and key. The label and info maps get most of the
 * attention, because name and description stand in for them whenever a real map is not given.
 */
#include "ShopTestSupport.h"

#include "models/shop/ShopType.h"

TEST(ShopTypeTest, FullFormKeysInOrderAndRoundTrip)
{
    const ShopType type = readText<ShopType>(
        R"({"id": 4, "shop_id": 42, "code": "fashion", "name": "Mode", "photo": "https://cdn.example/t/4.png",
            "description": "Vêtements", "status": 1, "sells_count": 1280, "children_count": 3,
            "label": {"en": "Fashion", "fr": "Mode"}, "info": {"en": "Clothes", "fr": "Vêtements"}})");
    const Json written = type.toJson();
    EXPECT_EQ(written.keys(),
        keysOf("id,shop_id,code,name,photo,description,status,sells_count,children_count,label,info"));
    EXPECT_EQ(written.value(u"label"), Json(u"{\"en\":\"Fashion\",\"fr\":\"Mode\"}"_s));

    // The maps travel as texts, so they come back rebuilt from name and description.
    ShopType expected = type;
    // The English label changes from "Fashion" to "Mode" on this trip, so the record that comes
    // back differs from the one written.
    expected.label = bothLanguages(Json(u"Mode"_s));
    expected.info = bothLanguages(Json(u"Vêtements"_s));
    EXPECT_EQ(throughCache(type), expected);
}

TEST(ShopTypeTest, MissingValuesAndFallbacks)
{
    const ShopType bare = readText<ShopType>("{}");
    EXPECT_EQ(bare.id, std::nullopt);
    EXPECT_EQ(bare.shopId, std::nullopt);
    // A missing text reads as the word "null", yet the label below is built from empty texts and
    // not from that word.
    EXPECT_EQ(bare.name, u"null");
    EXPECT_EQ(bare.code, u"null");
    EXPECT_EQ(bare.photo, u"null");
    EXPECT_EQ(bare.status, 0);
    EXPECT_EQ(bare.label, bothLanguages(Json(u""_s)));
    EXPECT_EQ(bare.info, bothLanguages(Json(u""_s)));

    EXPECT_EQ(readText<ShopType>(R"({"name": 12})").name, u"12");
    // A label that is plain text counts as no map and gives way to the name.
    EXPECT_EQ(
        readText<ShopType>(R"({"name": "Mode", "label": "Fashion"})").label, bothLanguages(Json(u"Mode"_s)));
    EXPECT_EQ(readText<ShopType>(R"({"name": "Mode", "label": null})").label, bothLanguages(Json(u"Mode"_s)));

    // A type built in code writes the text "null" for its label.
    const Json unlabelled = ShopType().toJson();
    EXPECT_EQ(unlabelled.value(u"label"), Json(u"null"_s));
    EXPECT_EQ(unlabelled.value(u"id"), Json());
}

TEST(ShopTypeTest, FailingReads)
{
    // Counts and ids take neither texts, fractions nor booleans. A label may be a text but not a
    // list, and the last row names no key because none is compared when a read succeeds.
    expectOutcomes<ShopType>({
        { R"({"id": "4"})", Outcome::TypeError, "id" },
        { R"({"shop_id": 4.5})", Outcome::TypeError, "shop_id" },
        { R"({"status": "1"})", Outcome::TypeError, "status" },
        { R"({"sells_count": true})", Outcome::TypeError, "sells_count" },
        { R"({"children_count": "0"})", Outcome::TypeError, "children_count" },
        { R"({"label": ["Mode"]})", Outcome::TypeError, "label" },
        { R"({"info": 3})", Outcome::TypeError, "info" },
        { R"({"id": null, "label": "x", "info": null})", Outcome::Reads },
    });
}
