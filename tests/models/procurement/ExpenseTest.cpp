/*
 * Covers expenses from JSON to model, to the full and server forms, and through the ObjectBox
 * store and back. The fixture supplies a complete record, and small inline texts supply the edge
 * cases. Two distinctions run through the tests: an expense without an id counts as unsaved
 * whatever its status, and the store tells expenses apart by reference, not by id. Nested photos,
 * supplier, category and staff are saved along with the expense and looked up again when it is
 * read, so reading back needs the same store.
 */
#include "ProcurementTestSupport.h"

#include "core/json/JsonError.h"
#include "database/objectbox/Expense.h"
#include "database/objectbox/ExpenseCategory.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/Supplier.h"
#include "models/catalogue/Photo.h"
#include "models/people/User.h"
#include "models/procurement/Expense.h"
#include "models/shop/Shop.h"

namespace {

Expense fixtureExpense()
{
    return readJson<Expense>(procurementFixture(u"expense.json"_s));
}

} // namespace

TEST(Expense, ReadsTheFixture)
{
    const Expense x = fixtureExpense();
    EXPECT_EQ(x.id, 12);
    EXPECT_EQ(x.amount, 250000);
    EXPECT_EQ(x.creatorId, 7);
    ASSERT_TRUE(x.photos);
    ASSERT_EQ(x.photos->size(), 2);
    EXPECT_EQ(x.getPhoto(), u"https://cdn.example/expenses/12/recu-juin.jpg");
    EXPECT_EQ(x.getTitle(), u"Loyer");
    ASSERT_TRUE(x.supplier);
    EXPECT_EQ(x.supplier->name, u"Grossiste Sandaga");
    ASSERT_TRUE(x.creator);
    EXPECT_EQ(x.datePassed(), QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
}

TEST(Expense, OnlyAnIdAndPhotosInTheirForms)
{
    // Photos sent as the text "null" read as an empty list, not as an unset one. The missing date
    // stays empty in the model and goes to the server as the text "null".
    const Expense bare = readText<Expense>(R"({"id": 7, "photos": "null"})");
    EXPECT_EQ(bare.photos, QList<Photo>());
    EXPECT_EQ(bare.createdAt, Json());
    FakeContext context;
    EXPECT_EQ(bare.getStatusText(), u"Created");
    EXPECT_EQ(bare.getPhoto(), u"");
    EXPECT_EQ(bare.toServerJson().value(u"date"), Json(u"null"_s));

    // A photo list may also arrive as JSON text, and an entry without a url still counts. The
    // whole amount 2500 is written as the text "2500.0", so a comparison with a number or with
    // "2500" would fail.
    const Expense asText = readText<Expense>(
        R"({"photos": "[{\"id\": 1, \"url\": \"a.jpg\"}, {\"id\": 2}]", "amount": 2500})");
    ASSERT_TRUE(asText.photos);
    EXPECT_EQ(asText.photos->size(), 2);
    EXPECT_EQ(asText.toJson().value(u"amount"), Json(u"2500.0"_s));
    EXPECT_EQ(Expense().toJson().value(u"photos"), Json(u"null"_s));
}

TEST(Expense, FormsCarryTheirKeysInOrderAndReadBack)
{
    const Expense x = fixtureExpense();
    const Json full = x.toJson();
    EXPECT_EQ(full.keys(),
        keysOf("id,reference_number,currency_code,status,user_id,supplier_id,photos,amount,description,"
               "payment_method,created_at,date,shop_id,shop,expense_category_id,category,creator,validator,"
               "rejector,"
               "supplier"));
    EXPECT_TRUE(full.value(u"photos").isString());
    EXPECT_EQ(x.toServerJson().keys(),
        keysOf("id,reference_number,currency_code,supplier_id,status,user_id,photos,amount,description,"
               "payment_method,created_at,date,shop_id,expense_category_id"));

    // The full form names the staff by their records alone; the nested records come back as
    // their own full forms give them.
    Expense expected = x;
    // `creator_id` is not a key of the full form, so the id 7 falls back to 0 on reading while the
    // nested creator survives. The expected value has to be adjusted for this before the two are
    // compared.
    expected.creatorId = 0;
    expected.creator = throughCache(*x.creator);
    expected.category = throughCache(*x.category);
    EXPECT_EQ(throughCache(x), expected);
}

TEST(Expense, StatusesAndTheValidateAction)
{
    FakeContext context;
    // `record` is the colour given by the expense itself and `bare` the one given by the static
    // lookup. They differ for 3 and 5, which the lookup colours but the record shows as black; 9
    // is black in both.
    const struct
    {
        qint64 status;
        const char16_t *text;
        QString record;
        QString bare;
    } cases[] = {
        { 0, u"Created", u"#FFFF9800"_s, u"#FFFF9800"_s },
        { 1, u"Validated", u"#FF4CAF50"_s, u"#FF4CAF50"_s },
        { -1, u"Canceled", u"#FFF44336"_s, u"#FFF44336"_s },
        { 3, u"-", u"#FF000000"_s, u"#FF2196F3"_s },
        { 5, u"-", u"#FF000000"_s, u"#FF8BC34A"_s },
        { 9, u"-", u"#FF000000"_s, u"#FF000000"_s },
    };
    for (const auto &c : cases) {
        Expense x;
        x.id = 12;
        x.status = c.status;
        EXPECT_EQ(x.getStatusText(), QString::fromUtf16(c.text)) << c.status;
        EXPECT_EQ(x.getStatusColor(), c.record) << c.status;
        EXPECT_EQ(Expense::getStatusColorByStatus(c.status), c.bare) << c.status;
    }

    // The missing id outranks the status: 1 would read "Validated", but an unsaved expense says
    // "Not saved" in the same red as a canceled one.
    Expense unsaved;
    unsaved.status = 1;
    EXPECT_EQ(unsaved.getStatusText(), u"Not saved");
    EXPECT_EQ(unsaved.getStatusColor(), u"#FFF44336");

    // Only the expense still to be validated offers an action, and its address ends in the
    // expense's id. Once the status is 1, both text and address become "-".
    Expense x;
    x.id = 12;
    EXPECT_EQ(x.getActionText(), u"Validate");
    EXPECT_EQ(x.getActionUrl(), u"/expense/action/validate/12");
    x.status = 1;
    EXPECT_EQ(x.getActionText(), u"-");
    EXPECT_EQ(x.getActionUrl(), u"-");
}

TEST(Expense, WrongKindsFailTheRecord)
{
    // A single bad field fails the whole expense, even one inside the nested supplier. Broken
    // photo text fails too, unlike the text "null", which reads as an empty list.
    for (const char *json : { R"({"id": "12"})", R"({"status": "0"})", R"({"description": 3})",
             R"({"amount": "cher"})", R"({"photos": "[not json"})", R"({"supplier": {"id": "64"}})" })
        EXPECT_NE(tryRead<Expense>(QByteArray(json)).outcome, Outcome::Reads) << json;
}

class ExpenseStore : public FreshStore
{
};

TEST_F(ExpenseStore, FixtureComesBackThroughTheStore)
{
    Expense x = fixtureExpense();
    // Saving twice must leave one row of the expense and must not duplicate the photos, supplier
    // or category saved with it.
    x.toObjectBox(*store);
    x.toObjectBox(*store);

    const auto stored = all<objectbox::Expense>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].uid, 12);
    // The expense row refers to its photos by file name, while the photos have rows of their own.
    EXPECT_EQ(stored[0].photos, QStringList({ u"recu-juin.jpg"_s, u"bail.pdf"_s }));
    EXPECT_EQ(all<objectbox::Photo>().size(), 2u);
    EXPECT_EQ(all<objectbox::Supplier>().size(), 1u);
    EXPECT_EQ(all<objectbox::ExpenseCategory>().size(), 1u);

    const Expense back = Expense::fromObjectBox(*store, stored[0]);
    EXPECT_EQ(back.id, 12);
    EXPECT_EQ(back.reference_number, u"EXP-2024-0012");
    EXPECT_EQ(back.amount, 250000);
    EXPECT_EQ(back.creatorId, 7);
    EXPECT_EQ(back.categoryId, 4);
    ASSERT_TRUE(back.photos);
    EXPECT_EQ(back.photos->size(), 2);
    EXPECT_EQ(back.createdDate(), x.createdDate());
    EXPECT_EQ(back.datePassed(), x.datePassed());
    // Held again as local date-time text with milliseconds.
    EXPECT_TRUE(back.createdAt.toText().contains(u'.'));
    ASSERT_TRUE(back.supplier);
    EXPECT_EQ(back.supplier->name, u"Grossiste Sandaga");
    ASSERT_TRUE(back.category);
    EXPECT_EQ(back.getTitle(), u"Loyer");
    EXPECT_FALSE(back.shop); // the shop is not stored with it

    // Saving the copy that was read back must reach the same row, so the row id is compared as
    // well as the count.
    const objectbox::Expense again = back.toObjectBox(*store);
    EXPECT_EQ(again.id, stored[0].id);
    EXPECT_EQ(all<objectbox::Expense>().size(), 1u);
}

// The staff who created, validated and rejected an expense come back from the
// store, whether the expense named them by id (a server row) or only nested
// (its full JSON form, which has no ids).
TEST_F(ExpenseStore, ItsCreatorValidatorAndRejectorComeBackThroughTheStore)
{
    const QByteArray people = R"({"reference_number": "EXP-9", "amount": 10,
        "creator": {"id": 7, "name": "Awa"}, "validator": {"id": 8, "name": "Binta"},
        "rejector": {"id": 9, "name": "Cheikh"}})";
    for (const bool withIds : { true, false }) {
        SCOPED_TRACE(withIds ? "a server row" : "the full JSON form");
        QByteArray json = people;
        // Position 1 is just after the opening brace, and the inserted text ends in a comma, so
        // the result is still valid JSON.
        if (withIds)
            json.insert(1, R"("creator_id": 7, "validator_id": 8, "rejector_id": 9, )");
        Expense x = readJson<Expense>(json);
        if (!withIds) {
            // Going through the full form drops the staff ids. The ids 7, 8 and 9 expected below
            // can then come only from the nested records.
            x = readJson<Expense>(x.toJson().dump());
            ASSERT_EQ(x.creatorId, 0);
        }
        const objectbox::Expense stored = x.toObjectBox(*store);
        EXPECT_EQ(stored.creatorId, 7);
        EXPECT_EQ(stored.validatorId, 8);
        EXPECT_EQ(stored.rejectorId, 9);
        const Expense back = Expense::fromObjectBox(*store, stored);
        ASSERT_TRUE(back.creator && back.validator && back.rejector);
        EXPECT_EQ(back.creator->name, u"Awa");
        EXPECT_EQ(back.validator->name, u"Binta");
        EXPECT_EQ(back.rejector->name, u"Cheikh");
    }
}

TEST_F(ExpenseStore, KeyedByReferenceAndUnsavedOnesAreBothKept)
{
    Expense x = fixtureExpense();
    x.toObjectBox(*store);
    Expense other = x;
    other.reference_number = u"EXP-2024-0013"_s;
    other.toObjectBox(*store);
    EXPECT_EQ(all<objectbox::Expense>().size(), 2u); // same id, two references

    // Neither an id nor a reference is set here, yet the two must not overwrite each other: the 2
    // rows already stored become 4.
    Expense first;
    first.amount = 1500;
    Expense second;
    second.amount = 3000;
    first.toObjectBox(*store);
    second.toObjectBox(*store);
    const auto stored = all<objectbox::Expense>();
    ASSERT_EQ(stored.size(), 4u);
    // The last row is taken to be the last one saved, hence the amount 3000. A date that was never
    // set returns as the text "null".
    const Expense back = Expense::fromObjectBox(*store, stored[3]);
    EXPECT_EQ(back.reference_number, u"");
    EXPECT_EQ(back.amount, 3000);
    EXPECT_EQ(back.createdAt, Json(u"null"_s));

    Expense late = fixtureExpense();
    late.reference_number = u"EXP-2024-0014"_s;
    // A text that is no date is tolerated for display, where today's date takes its place, but
    // refused by the store. The count stays at 4, so the failed save leaves no expense row behind.
    late.date = Json(u"hier"_s);
    EXPECT_EQ(late.datePassed().date(), QDate::currentDate());
    EXPECT_THROW(late.toObjectBox(*store), JsonFormatError);
    EXPECT_EQ(all<objectbox::Expense>().size(), 4u);
}
