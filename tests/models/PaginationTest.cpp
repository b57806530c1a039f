/*
 * Checks the paging record that serves both as the query for a list and as the state rebuilt from
 * a reply's metadata. Writing turns each value into text, while reading works out the page to ask
 * for next, so a record that was read describes the coming request and not the page just received.
 * The two meet in following, which takes the position from a reply and the sorting and filters
 * from the request already made.
 */
#include "ShopTestSupport.h"

#include "models/shop/Pagination.h"

TEST(PaginationTest, NewRecordQueryForm)
{
    const Json query = Pagination().toJson();
    EXPECT_EQ(
        query.keys(), keysOf("id,per_page,shop_id,to,total,page,current_page,term,order_by,direction,my"));
    // Numbers and the boolean go out as text, and comparing the whole dump fixes the order as well
    // as the values.
    EXPECT_EQ(query.dump(),
        R"({"id":"0","per_page":"20","shop_id":"0","to":"1","total":"0","page":"1","current_page":"0",)"
        R"("term":"","order_by":"id","direction":"DESC","my":"false"})");

    Pagination mine;
    mine.my = true;
    mine.perPage = 1000;
    mine.term = u"wax été"_s;
    mine.shopId = 42;
    mine.lastPage = 9; // never sent
    const Json sent = mine.toJson();
    EXPECT_EQ(sent.value(u"my"), Json(u"true"_s));
    EXPECT_EQ(sent.value(u"per_page"), Json(u"1000"_s));
    EXPECT_EQ(sent.value(u"shop_id"), Json(u"42"_s));
    EXPECT_EQ(sent.value(u"term"), Json(u"wax été"_s));
    EXPECT_FALSE(sent.contains(u"last_page"));
}

TEST(PaginationTest, NextStateFromMeta)
{
    const Pagination next
        = readText<Pagination>(R"({"current_page": 3, "to": 60, "per_page": 20, "total": 75, "last_page": 4,
                                 "order_by": "created_at", "term": "wax", "direction": "ASC", "shop_id": "42"})");
    Pagination expected;
    // The page asked next is current_page + 1, so 3 gives 4. The shop id arrives as text and still
    // reads as the number 42.
    expected.page = 4;
    expected.to = 60;
    expected.perPage = 20;
    expected.total = 75;
    expected.currentPage = 3;
    expected.lastPage = 4;
    expected.direction = u"ASC"_s;
    expected.shopId = 42;
    EXPECT_EQ(next, expected); // order_by "id" and an empty term whatever the reply says

    struct Case
    {
        const char *meta;
        qint64 page;
        qint64 to;
        bool my;
    };
    // A missing or null "to" gives 0 and puts the page back to 1, even with current_page at 5. A
    // "to" of 0 counts as present, so current_page 4 still gives page 5. "my" is on for the exact
    // lowercase text "true" and stays off for a JSON true.
    const Case cases[] = {
        { R"({"per_page": 20, "to": null, "current_page": 5})", 1, 0, false }, // the list stops
        { R"({"per_page": 20})", 1, 0, false },
        { R"({"per_page": "20", "to": "60", "current_page": "3"})", 4, 60, false },
        { R"({"per_page": 20, "to": 0, "current_page": 4})", 5, 0, false },
        { R"({"per_page": 20, "my": "true"})", 1, 0, true },
        { R"({"per_page": 20, "my": true})", 1, 0, false },
        { R"({"per_page": 20, "my": "True"})", 1, 0, false },
    };
    for (const Case &c : cases) {
        const Pagination p = readText<Pagination>(c.meta);
        EXPECT_EQ(p.page, c.page) << c.meta;
        EXPECT_EQ(p.to, c.to) << c.meta;
        EXPECT_EQ(p.my, c.my) << c.meta;
        EXPECT_EQ(p.direction, u"DESC") << c.meta;
    }
}

TEST(PaginationTest, OwnQueryFormReadsBackAsTheNextPage)
{
    Pagination p;
    p.currentPage = 6;
    p.to = 120;
    p.total = 130;
    p.lastPage = 7;
    p.term = u"pagne"_s;
    p.orderBy = u"amount"_s;
    p.my = true;
    // The query form has no last_page, so 7 returns as 0, and the reader resets the order to id
    // and the term to empty. The new page comes from current_page, 6 + 1, and not from the page
    // field.
    const Pagination back = readJson<Pagination>(p.toJson());
    EXPECT_EQ(back.page, 7);
    EXPECT_EQ(back.currentPage, 6);
    EXPECT_EQ(back.to, 120);
    EXPECT_EQ(back.total, 130);
    EXPECT_EQ(back.lastPage, 0);
    EXPECT_EQ(back.orderBy, u"id");
    EXPECT_EQ(back.term, u"");
    EXPECT_TRUE(back.my);
}

TEST(PaginationTest, BadMetaFailsAndReplacesNothing)
{
    // per_page is required, and current_page becomes required once "to" holds a value, because the
    // next page is computed from it. Numeric text is accepted elsewhere in these tests, but 20.0
    // and 7.5 are format errors.
    expectOutcomes<Pagination>({
        { R"({})", Outcome::FormatError, "per_page" },
        { R"({"per_page": null})", Outcome::FormatError, "per_page" },
        { R"({"per_page": 20, "to": 60})", Outcome::FormatError, "current_page" },
        { R"({"per_page": 20.0})", Outcome::FormatError, "per_page" },
        { R"({"per_page": "twenty"})", Outcome::FormatError, "per_page" },
        { R"({"per_page": 20, "total": 7.5})", Outcome::FormatError, "total" },
        { R"({"per_page": 20, "direction": 1})", Outcome::TypeError, "direction" },
    });
}

// The next page takes its place from the reply and its order from the list:
// term, order, direction, page size, "my" and shop as asked; no reply ends it.
TEST(PaginationTest, TheNextPageIsAskedAsThisOneWas)
{
    Pagination asked;
    asked.orderBy = u"updated_at"_s;
    asked.direction = u"ASC"_s;
    asked.term = u"wax"_s;
    asked.perPage = 25;
    asked.my = true;
    asked.shopId = 42;
    const Pagination reply = readText<Pagination>(
        R"({"current_page": 1, "to": 25, "per_page": 20, "total": 75, "shop_id": "7"})");
    // The request wins over the reply for the page size, 25 against 20, and for the shop, 42
    // against 7. The reply supplies 1 + 1 = 2 for the page.
    const Pagination next = asked.following(reply);
    EXPECT_EQ(next.page, 2);
    EXPECT_EQ(next.to, 25);
    EXPECT_EQ(next.total, 75);
    EXPECT_EQ(next.orderBy, u"updated_at");
    EXPECT_EQ(next.direction, u"ASC");
    EXPECT_EQ(next.term, u"wax");
    EXPECT_EQ(next.perPage, 25);
    EXPECT_TRUE(next.my);
    EXPECT_EQ(next.shopId, 42);

    const Pagination ended = asked.following(std::nullopt);
    EXPECT_EQ(ended.to, 0);
    EXPECT_EQ(ended.orderBy, u"updated_at");
}
