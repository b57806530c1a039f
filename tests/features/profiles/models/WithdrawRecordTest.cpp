/*
 * Reads a withdrawal from JSON, writes it back, and checks which malformed inputs are refused and
 * which field is blamed.
 */
#include "features/profiles/models/Withdraw.h"
#include "models/ShopTestSupport.h"

namespace {

TEST(WithdrawRecord, ReadsTextsAsNullAndWritesLocalTime)
{
    const Withdraw w = readText<Withdraw>(
        R"({"id": 5, "amount": "5000", "tax": 100, "created_at": "2024-03-01T10:00:00Z"})");
    EXPECT_EQ(w.amount, 5000);
    EXPECT_EQ(w.tel, u"null");
    EXPECT_EQ(w.email, u"null");
    // Compared in UTC, so the result does not depend on the time zone of the machine.
    EXPECT_EQ(w.createdAt.dateTime.toUTC(), QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    const Json full = w.toJson();
    EXPECT_EQ(full.keys(), keysOf("id,status,user_id,amount,tax,currency_code,tel,email,type,created_at"));
    EXPECT_FALSE(full.value(u"created_at").toText().endsWith(u'Z'));
    EXPECT_EQ(throughCache(w), w);
    // Each row names the expected error and its field. Text is accepted for the amount above, but
    // the same leniency does not extend to status.
    expectOutcomes<Withdraw>(
        { { R"({"tax": 1, "created_at": "2024-03-01"})", Outcome::FormatError, "amount" },
            { R"({"amount": 1, "tax": 1})", Outcome::FormatError, "created_at" },
            { R"({"amount": 1, "tax": 1, "created_at": "soon"})", Outcome::FormatError, "created_at" },
            { R"({"amount": 1, "tax": 1, "created_at": "2024-03-01", "status": "1"})", Outcome::TypeError,
                "status" } });
}

} // namespace
