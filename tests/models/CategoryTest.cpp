/*
 * Feeds JSON literals to the Category reader and checks the defaults for missing keys, the error
 * and key path for bad values, and what survives writing and reading again. Failures come back
 * from tryRead as an outcome and a key, so one table can mix accepted and rejected input. The last
 * test goes through throughCache, where the record is expected to change.
 */
#include "CatalogueTestSupport.h"

#include "models/catalogue/Category.h"
#include "models/catalogue/Product.h"

TEST(CategoryTest, MissingTextsReadAsTheTextNull)
{
    const Category category = readText<Category>(R"({"id": 7, "name": "Fabrics"})");
    EXPECT_EQ(category.id, 7);
    EXPECT_EQ(category.name, u"Fabrics");
    EXPECT_EQ(category.photo, u"null");
    EXPECT_EQ(category.description, u"null");
    // The four counters are summed, so one check covers them provided none is negative.
    EXPECT_EQ(category.status + category.sellsCount + category.childrenCount + category.followed, 0);
    EXPECT_FALSE(category.shopId || category.parentId);
    EXPECT_TRUE(category.products.isEmpty());
    EXPECT_EQ(category.label, json(R"({"en": "Fabrics", "fr": "Fabrics"})"));
    EXPECT_EQ(category.info, json(R"({"en": "", "fr": ""})"));

    const Category unnamed = readText<Category>("{}");
    EXPECT_EQ(unnamed.name, u"null");
    EXPECT_EQ(unnamed.label, json(R"({"en": "", "fr": ""})"));
    EXPECT_EQ(unnamed.toJson().value(u"id"), Json());
    EXPECT_EQ(readText<Category>(R"({"name": 12})").name, u"12");
}

TEST(CategoryTest, ReadsAndRejectsAsTheRulesSay)
{
    struct Case
    {
        const char *json;
        Outcome outcome;
        const char *key;
    };
    // Products may arrive as a list or as text holding JSON, so the broken text "[{" is a format
    // error on products itself. A fault inside an element carries its index, as in
    // products[0].price, while a plain 5 is accepted without error.
    const Case cases[] = {
        { R"({"status": "1"})", Outcome::TypeError, "status" },
        { R"({"id": 7.0})", Outcome::TypeError, "id" },
        { R"({"label": 4})", Outcome::TypeError, "label" },
        { R"({"products": [3]})", Outcome::TypeError, "products[0]" },
        { R"({"products": "[{"})", Outcome::FormatError, "products" },
        { R"({"products": [{"id": 1}]})", Outcome::FormatError, "products[0].price" },
        { R"({"products": 5})", Outcome::Reads, "" },
    };
    for (const Case &c : cases) {
        const ReadResult result = tryRead<Category>(c.json);
        EXPECT_EQ(result.outcome, c.outcome) << c.json << " gave " << outcomeName(result.outcome);
        EXPECT_EQ(result.key, QString::fromLatin1(c.key)) << c.json;
    }
}

TEST(CategoryTest, LabelMapIsKeptButNotThroughTheFullForm)
{
    const Category category = readText<Category>(R"({"id": 4, "name": "Fabrics", "description": "Wax",
        "label": {"en": "Fabrics", "fr": "Tissus", "extra": 1}, "parent_id": 1, "shop_id": 12,
        "products": "[{\"id\":5,\"price\":\"10\"}]"})");
    EXPECT_EQ(lang(category.label, "fr"), u"Tissus");
    EXPECT_EQ(category.products.size(), 1);

    const QStringList keys = { u"id"_s, u"shop_id"_s, u"parent_id"_s, u"name"_s, u"photo"_s, u"description"_s,
        u"status"_s, u"sells_count"_s, u"children_count"_s, u"views_count"_s, u"follows_count"_s,
        u"followed"_s, u"label"_s, u"info"_s };
    EXPECT_EQ(category.toJson().keys(), keys);

    const Category back = throughCache(category);
    Category expected = category;
    // The full form has no products key, and the label reads back rebuilt from the name, so
    // "Tissus" becomes "Fabrics".
    expected.label = json(R"({"en": "Fabrics", "fr": "Fabrics"})");
    expected.products.clear();
    EXPECT_EQ(back, expected);
}
