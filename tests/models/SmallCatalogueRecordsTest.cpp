/*
 * Covers four small catalogue records: labels, options, tags and product vendors. One test pins
 * what an empty map gives, one runs a mixed table of reads that succeed or fail, and one checks
 * the written keys, the texts used for figures and the trip through the cache. Together they show
 * which fields are strict about the JSON kind and which convert what they get.
 */
#include "CatalogueTestSupport.h"

#include "models/catalogue/Label.h"
#include "models/catalogue/Option.h"
#include "models/catalogue/ProductVendor.h"
#include "models/catalogue/Tag.h"

TEST(SmallCatalogueRecordsTest, EmptyMapsReadTheirDefaults)
{
    const Label label = readText<Label>("{}");
    // Labels and options without an id read as id 1, whereas a tag reads as 0, so an id of 1 does
    // not prove that the input carried one.
    EXPECT_EQ(label.id, 1);
    EXPECT_TRUE(label.label.isEmpty());
    EXPECT_EQ(label.score + label.labelScore, 0.0);

    const Option option = readText<Option>("{}");
    EXPECT_EQ(option.id, 1);
    EXPECT_EQ(option.status, 1);
    EXPECT_EQ(option.price, 0.0);
    EXPECT_EQ(option.transporterId, 0);

    const Tag tag = readText<Tag>("{}");
    EXPECT_EQ(tag.id, 0);
    EXPECT_EQ(tag.usageCount + tag.likeCount + tag.viewCount, 0);
    EXPECT_TRUE(tag.slug.isEmpty() && tag.name.isEmpty());
}

TEST(SmallCatalogueRecordsTest, ReadsAndRejectsAsTheRulesSay)
{
    struct Case
    {
        // Wrapping the read in a callable lets records of different types share one table; nothing
        // is read until the loop calls it.
        std::function<ReadResult()> read;
        const char *what;
        Outcome outcome;
        const char *key;
    };
    // Ids, counts and slugs must have the right JSON kind, otherwise the read ends in TypeError.
    // Figures also accept number texts such as "2500", and whatever gives no number, be it a word,
    // a list or a missing vendor price, ends in FormatError.
    const Case cases[] = {
        { [] { return tryRead<ProductVendor>("{}"); }, "vendor without id", Outcome::TypeError, "id" },
        { [] { return tryRead<ProductVendor>(R"({"id": "3", "price": 1})"); }, "vendor text id",
            Outcome::TypeError, "id" },
        { [] { return tryRead<ProductVendor>(R"({"id": 3})"); }, "vendor without price", Outcome::FormatError,
            "price" },
        { [] { return tryRead<ProductVendor>(R"({"id": 3, "price": "2500"})"); }, "vendor text price",
            Outcome::Reads, "" },
        { [] { return tryRead<Tag>(R"({"slug": 5})"); }, "numeric slug", Outcome::TypeError, "slug" },
        { [] { return tryRead<Tag>(R"({"usage_count": "5"})"); }, "text count", Outcome::TypeError,
            "usage_count" },
        { [] { return tryRead<Option>(R"({"title": 5})"); }, "numeric title", Outcome::Reads, "" },
        { [] { return tryRead<Option>(R"({"price": "free"})"); }, "word price", Outcome::FormatError,
            "price" },
        { [] { return tryRead<Label>(R"({"score": "0.875"})"); }, "text score", Outcome::Reads, "" },
        { [] { return tryRead<Label>(R"({"label_score": []})"); }, "array score", Outcome::FormatError,
            "label_score" },
    };
    for (const Case &c : cases) {
        const ReadResult result = c.read();
        EXPECT_EQ(result.outcome, c.outcome) << c.what << " gave " << outcomeName(result.outcome);
        // The key is compared on successful reads too, so those rows expect it to be empty.
        EXPECT_EQ(result.key, QString::fromLatin1(c.key)) << c.what;
    }
}

TEST(SmallCatalogueRecordsTest, FormsWriteEveryKeyInOrder)
{
    const ProductVendor vendor = readText<ProductVendor>(R"({"id": 3, "price": 2500})");
    EXPECT_EQ(vendor.price, 2500.0);
    EXPECT_EQ(vendor.status, 1);
    EXPECT_EQ(vendor.toJson().keys(),
        (QStringList { u"id"_s, u"price"_s, u"status"_s, u"user_id"_s, u"shop_id"_s, u"product_id"_s }));
    // The price leaves as a text with a decimal, 2500 becoming "2500.0". The vendor reader takes
    // number texts, which is why the cached copy still equals the original.
    EXPECT_EQ(vendor.toJson().value(u"price"), Json(u"2500.0"));
    EXPECT_EQ(throughCache(vendor), vendor);

    const Label label
        = readText<Label>(R"({"id": 4, "label": "Shoe", "score": 0.875, "label_score": "0.875"})");
    // One score came as a number and the other as a text, and both must give the same value.
    EXPECT_EQ(label.score, label.labelScore);
    EXPECT_EQ(label.toJson().keys(), (QStringList { u"id"_s, u"label"_s, u"score"_s, u"label_score"_s }));
    EXPECT_EQ(label.toJson().value(u"score"), Json(u"0.875"));
    EXPECT_EQ(throughCache(label), label);

    const Option option
        = readText<Option>(R"({"id": 2, "title": 5, "status": 0, "price": 1500, "transporter_id": 9})");
    EXPECT_EQ(option.title, u"5");
    // The input says 0, but the option still reads as status 1.
    EXPECT_EQ(option.status, 1);
    EXPECT_EQ(option.toJson().keys(),
        (QStringList { u"id"_s, u"code"_s, u"title"_s, u"description"_s, u"status"_s, u"image"_s,
            u"transporter_id"_s }));
    // The price is not in the full form, so an option read back has none.
    EXPECT_EQ(throughCache(option).price, 0.0);

    const Tag tag = readText<Tag>(R"({"id": 8, "slug": "wax", "name": "Wax", "usage_count": 3})");
    EXPECT_EQ(tag.toJson().keys(),
        (QStringList { u"id"_s, u"slug"_s, u"name"_s, u"usage_count"_s, u"like_count"_s, u"view_count"_s }));
    EXPECT_EQ(throughCache(tag), tag);
}
