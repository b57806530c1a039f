/*
 * Covers reading, writing and failing reads of a search with its photo and its list of labels. The
 * labels are written as one JSON text, and the reader takes that text as well as an array, which
 * lets a cached search come back equal.
 */
#include "ShopTestSupport.h"

#include "models/catalogue/Label.h"
#include "models/catalogue/Photo.h"
#include "models/shop/Search.h"

TEST(SearchTest, PhotoSearchRoundTrip)
{
    // With the type "photo", the searchable map becomes search.photo. A score may be a number or
    // text.
    const Search search = readText<Search>(
        R"({"id": 19, "query": "sac", "term": "sac cuir", "type": "photo", "type_id": 0, "data": "{\"k\":1}",
            "searchable": {"id": 5, "url": "https://cdn.example/s/5.jpg"},
            "labels": [{"label": "Bag", "score": 0.93}, {"label": "Leather", "score": "0.71"}]})");
    EXPECT_EQ(search.id, 19);
    ASSERT_EQ(search.labels.size(), 2);
    ASSERT_TRUE(search.photo);
    EXPECT_EQ(search.photo->url, u"https://cdn.example/s/5.jpg");

    const Json written = search.toJson();
    EXPECT_EQ(written.keys(), keysOf("id,query,term,type,type_id,searchable,data,labels"));
    EXPECT_TRUE(written.value(u"labels").isString()); // one JSON text
    EXPECT_EQ(throughCache(search), search);
}

TEST(SearchTest, MissingValues)
{
    const Search bare = readText<Search>("{}");
    EXPECT_EQ(bare.id, -1);
    EXPECT_EQ(bare.query, u"null");
    EXPECT_EQ(bare.term, u"null");
    EXPECT_EQ(bare.type, u"null");
    EXPECT_EQ(bare.data, u"null");
    EXPECT_EQ(bare.type_id, 0);
    EXPECT_TRUE(bare.labels.isEmpty());
    EXPECT_FALSE(bare.photo);
    // A default-built search has id 0 while one read from an empty map has -1, so the two are not
    // interchangeable.
    EXPECT_EQ(Search().id, 0);

    const Search asText = readText<Search>(R"({"labels": "[{\"label\": \"Bag\"}]"})");
    const Search asArray = readText<Search>(R"({"labels": [{"label": "Bag"}]})");
    ASSERT_EQ(asArray.labels.size(), 1);
    EXPECT_EQ(asText.labels, asArray.labels);
    // The text "null" counts as an empty list, whereas text that is not JSON, such as "[oops",
    // fails the read.
    for (const char *json : { R"({"labels": "null"})", R"({"labels": 4})", R"({"labels": {"name": "x"}})" })
        EXPECT_TRUE(readText<Search>(json).labels.isEmpty()) << json;
}

TEST(SearchTest, FailingReads)
{
    // The last row names no path because it succeeds: a number is accepted as the query.
    expectOutcomes<Search>({
        { R"({"id": "19"})", Outcome::TypeError, "id" },
        { R"({"type_id": 1.5})", Outcome::TypeError, "type_id" },
        { R"({"labels": "[oops"})", Outcome::FormatError, "labels" },
        { R"({"labels": [3]})", Outcome::TypeError, "labels[0]" },
        { R"({"searchable": "photo.jpg"})", Outcome::TypeError, "searchable" },
        { R"({"query": 12})", Outcome::Reads },
    });
}
