/*
 * Checks how an expense category is read from JSON, written to its full form and kept in the
 * ObjectBox store. Reading and writing tests work on values alone, while the store tests write
 * through `toObjectBox`, count the rows and rebuild the record with `fromObjectBox`. Throughout,
 * the name is what labels fall back to when no usable label map is given.
 */
#include "ProcurementTestSupport.h"

#include "database/objectbox/ExpenseCategory.h"
#include "models/procurement/ExpenseCategory.h"

namespace {

ExpenseCategory fixtureCategory()
{
    return readJson<ExpenseCategory>(procurementFixture(u"expense_category.json"_s));
}

} // namespace

TEST(ExpenseCategory, MissingTextsReadAsNullAndLabelsFallBackToTheName)
{
    // The label arrives as JSON text instead of an object, so its "x" is ignored and every
    // language asked for yields the name.
    const ExpenseCategory c
        = readText<ExpenseCategory>(R"({"id": 4, "name": "Rent", "label": "{\"en\":\"x\"}"})");
    EXPECT_EQ(c.shopId, std::nullopt);
    EXPECT_EQ(c.photo, u"null");
    EXPECT_EQ(c.description, u"null");
    EXPECT_EQ(lang(c.label, "en"), u"Rent");
    EXPECT_EQ(lang(c.label, "fr"), u"Rent");
    EXPECT_EQ(lang(c.info, "en"), u"");
}

TEST(ExpenseCategory, FullFormWritesMapsAsTextAndReadsBackFromTheName)
{
    const ExpenseCategory c = fixtureCategory();
    EXPECT_EQ(lang(c.label, "en"), u"Rent");
    const Json full = c.toJson();
    EXPECT_EQ(full.keys(), keysOf("id,shop_id,name,photo,description,status,expenses_count,label,info"));
    EXPECT_TRUE(full.value(u"label").isString());
    const ExpenseCategory back = throughCache(c);
    EXPECT_EQ(back.expensesCount, 12);
    EXPECT_EQ(lang(back.label, "en"), u"Loyer"); // a label sent as text is rebuilt from the name
}

TEST(ExpenseCategory, WrongKindsFail)
{
    for (const char *json : { R"({"id": "4"})", R"({"status": "1"})", R"({"label": [1]})" })
        EXPECT_NE(tryRead<ExpenseCategory>(QByteArray(json)).outcome, Outcome::Reads) << json;
}

class ExpenseCategoryStore : public FreshStore
{
};

TEST_F(ExpenseCategoryStore, StoredAndReadBackOncePerIdSharedWithoutAShop)
{
    ExpenseCategory c = fixtureCategory();
    c.toObjectBox(*store);
    // Id 4 is the key, so the second save replaces the first row and the new name is the one read
    // back.
    c.name = u"Loyer du dépôt"_s;
    c.toObjectBox(*store);
    auto stored = all<objectbox::ExpenseCategory>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].uid, u"4");
    EXPECT_EQ(ExpenseCategory::fromObjectBox(stored[0]), c);

    ExpenseCategory shared = readText<ExpenseCategory>(R"({"id": 9, "name": "Transport"})");
    shared.label = Json();
    const objectbox::ExpenseCategory e = shared.toObjectBox(*store);
    // An absent shop is stored as 0 and comes back as 0, not as an empty optional.
    EXPECT_EQ(e.shopId, 0);
    const ExpenseCategory back = ExpenseCategory::fromObjectBox(e);
    EXPECT_EQ(back.shopId, 0);
    EXPECT_EQ(lang(back.label, "fr"), u"Transport");
}

TEST_F(ExpenseCategoryStore, CategoriesWithoutAnIdAreBothKept)
{
    ExpenseCategory first;
    first.name = u"Électricité"_s;
    ExpenseCategory second;
    second.name = u"Eau"_s;
    first.toObjectBox(*store);
    second.toObjectBox(*store);
    const auto stored = all<objectbox::ExpenseCategory>();
    ASSERT_EQ(stored.size(), 2u);
    // Without an id each save gets a key of its own, and that key is not turned into an id on
    // reading.
    EXPECT_NE(stored[0].uid, stored[1].uid);
    EXPECT_EQ(ExpenseCategory::fromObjectBox(stored[1]).id, std::nullopt);
}
