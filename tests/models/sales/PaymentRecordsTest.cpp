/*
 * Reads payments, payment methods, discounts, codes and income statements from JSON and checks the
 * values, the keys written back and the kind of error that malformed input gives. Many cases go
 * one way and back: readJson or readText builds the record, toJson writes its full form, and
 * throughCache is compared with the start. Payments also go through a store that the PaymentStore
 * fixture opens in a temporary directory, and discounts are turned into their stored entity and
 * back without one. Expected labels go through tr_, so they follow the language in use.
 */
#include "SalesTestSupport.h"

#include "core/i18n/Translator.h"
#include "database/objectbox/Discount.h"
#include "database/objectbox/Payment.h"
#include "database/objectbox/SalesStore.h"
#include "models/sales/Code.h"
#include "models/sales/Discount.h"
#include "models/sales/IncomeStatement.h"
#include "models/sales/Payment.h"
#include "models/sales/PaymentMethod.h"
#include "support/TempDir.h"

namespace {

TEST(PaymentRecord, ReadsTheReplyAndWritesItsFullFormBack)
{
    // The fixture is the reply; the expected values below must change together with payment.json.
    const Payment p = readJson<Payment>(salesFixture(u"payment.json"_s));
    EXPECT_EQ(p.id, 9001);
    EXPECT_EQ(p.amount, 2500);
    EXPECT_EQ(p.tax, 50);
    EXPECT_EQ(p.phone, u"237670000001"); // a number reads as its digits
    EXPECT_EQ(p.payableType, u"App\\Models\\Order");
    ASSERT_TRUE(p.createdAt);
    EXPECT_EQ(p.createdAt->dateTime.toUTC(), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));

    // Amounts leave as decimal text even when whole: 2500 is written as "2500.0".
    const Json full = p.toJson();
    EXPECT_EQ(full.keys(),
        keysOf(
            "id,phone,source,operator,currency_code,amount,tax,created_at,payable_id,payable_type,status"));
    EXPECT_EQ(full.value(u"amount").toText(), u"2500.0");
    EXPECT_EQ(throughCache(p), p);
}

TEST(PaymentRecord, WithoutDateWritesNullAndIsStoredWithTheTimeOfWriting)
{
    // The amount comes as text and the date as the word "null", which reads as no date rather than
    // as an error.
    const Payment p = readText<Payment>(R"({"id": 3, "amount": "2500", "created_at": "null"})");
    EXPECT_EQ(p.tax, 0);
    EXPECT_FALSE(p.createdAt);
    EXPECT_EQ(p.toJson().value(u"created_at").toText(), u"null");
    EXPECT_EQ(p.toJson().value(u"tax").toText(), u"0.0");
}

// Gives each test its own store, since GoogleTest builds a new fixture object per test.
class PaymentStore : public TempDir
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the store is opened in the directory path() names.
        TempDir::SetUp();
        store = openSalesTestStore(path());
    }
    std::shared_ptr<objectstore::Store> store;
};

TEST_F(PaymentStore, WritingTwiceKeepsOneEntityAndReadsBackTheSamePayment)
{
    Payment p = readJson<Payment>(salesFixture(u"payment.json"_s));
    // Rebuilding the date from its dateTime gives it the precision of the store; otherwise the
    // equality at the end of the round trip could fail on a finer fraction.
    p.createdAt = MicroDateTime(p.createdAt->dateTime); // the store keeps milliseconds
    p.toObjectBox(*store);
    // The id stays 9001 while the amount changes, so the second write must replace the first, and
    // the payment read back must show 3000, not 2500.
    p.amount = 3000;
    p.toObjectBox(*store);
    const std::vector<objectbox::Payment> stored = store->box<objectbox::Payment>().getAll();
    // An ASSERT, because front() below needs an element.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().shopId, 0);
    EXPECT_EQ(Payment::fromObjectBox(stored.front()), p);

    // A payment without a date carries the moment it was written.
    Payment undated;
    undated.id = 4;
    // One millisecond is taken off so that a stored time cut to milliseconds does not fall before
    // this bound.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    undated.toObjectBox(*store);
    // Entities are looked up by the payment's id as text, here "4".
    const Payment back = Payment::fromObjectBox(*objectbox::getPayment(*store, u"4"_s));
    ASSERT_TRUE(back.createdAt);
    EXPECT_GE(back.createdAt->dateTime, before);
}

TEST(PaymentRecord, StatusAndMethodLabels)
{
    // Pairs a status with its label key. The last row, 3, stands for a status without a label,
    // which shows "-".
    struct Case
    {
        qint64 status;
        const char *text;
    };
    for (const Case &c :
        { Case { 0, "Unpaid" }, { 1, "Confirmation" }, { 2, "Paid" }, { -1, "Cancelled" }, { 3, "-" } }) {
        Payment p;
        p.status = c.status;
        EXPECT_EQ(p.getStatusText(), tr_(c.text)) << c.status;
    }
    Payment p;
    // An operator code is matched to a label; the lower-case "cash" below matches none and gives
    // "-".
    p.operator_ = u"QUORMONEY"_s;
    EXPECT_EQ(p.getPaymentMethod(), tr_("Ostrel Credit"));
    p.operator_ = u"cash"_s; // codes are compared exactly
    EXPECT_EQ(p.getPaymentMethod(), u"-");
}

TEST(PaymentMethodRecord, ReadsDefaultsAndAnyValueAsText)
{
    // Absent id and status read 1, and a number is taken for the title as its text.
    const PaymentMethod m = readText<PaymentMethod>(R"({"code": "MTNMOMO", "title": 42})");
    EXPECT_EQ(m.id, 1);
    EXPECT_EQ(m.status, 1);
    EXPECT_EQ(m.title, u"42");
    EXPECT_EQ(m.toJson().keys(), keysOf("id,code,title,description,status,image,website,terms"));
    EXPECT_EQ(throughCache(m), m);
    // Text fields take a number, but whole-number fields do not take text or a fraction: "3" and
    // 1.5 are both refused, with the key named.
    expectOutcomes<PaymentMethod>({ { R"({"id": "3"})", Outcome::TypeError, "id" },
        { R"({"status": 1.5})", Outcome::TypeError, "status" } });
}

TEST(DiscountRecord, FullFormDropsUserAndShopWhileTheStoreKeepsThem)
{
    // Price arrives as text and the other sums as numbers; both are read.
    const Discount d = readText<Discount>(
        R"({"price": "900", "original_price": 1000, "reduction": 100, "user_id": 7, "shop_id": 3, "type": "cart"})");
    EXPECT_EQ(d.id, 1); // no id reads 1
    EXPECT_EQ(d.reductionType, u""); // the empty type counts as a percentage
    // The result, 100, is also the original price less the price: 1000 - 900.
    EXPECT_EQ(d.takenOff(), 100);
    const Json full = d.toJson();
    EXPECT_EQ(full.keys(),
        keysOf("id,currency_code,status,price,original_price,reduction,reduction_type,type,comment,type_id"));
    EXPECT_EQ(full.value(u"price").toText(), u"900.0");
    const Discount cached = throughCache(d);
    // The keys user_id and shop_id are absent from the full form, so 7 and 3 come back as 0.
    EXPECT_EQ(cached.userId, 0);
    EXPECT_EQ(cached.shopId, 0);

    // The conversion takes no store: the entity has no id of its own yet, and the record's id 1
    // travels as the text "1" in uid.
    const objectbox::Discount entity = d.toObjectBox();
    EXPECT_FALSE(entity.id);
    EXPECT_EQ(entity.uid, u"1");
    EXPECT_EQ(Discount::fromObjectBox(entity), d);
    // A uid that is not a number makes reading throw; it does not turn into id 0.
    objectbox::Discount damaged = entity;
    damaged.uid = u"x"_s;
    EXPECT_THROW(Discount::fromObjectBox(damaged), JsonFormatError);
}

TEST(CodeRecord, ReadsRequiredReductionAndOffersItFromItsAmount)
{
    const Code c
        = readText<Code>(R"({"id": 12, "amount": "5000", "reduction": 10, "reduction_type": "percentage"})");
    EXPECT_EQ(c.title, u"null");
    // The amount is an inclusive minimum: 5000 qualifies, 4999 does not.
    EXPECT_TRUE(c.appliesTo(5000));
    EXPECT_FALSE(c.appliesTo(4999));
    const Json full = c.toJson();
    EXPECT_EQ(full.keys(),
        keysOf(
            "id,status,shop_id,amount,reduction,reduction_type,title,description,start_date,end_date,shop"));
    EXPECT_EQ(full.value(u"amount").toText(), u"5000.0");
    EXPECT_EQ(full.value(u"reduction").toText(), u"10.0");
    EXPECT_EQ(throughCache(c), c);
    // Each row leaves out or spoils one key. A missing amount is a format error, while a missing
    // reduction type or a shop id given as text is a type error.
    expectOutcomes<Code>({ { R"({"amount": 1, "reduction": 1})", Outcome::TypeError, "reduction_type" },
        { R"({"reduction": 1, "reduction_type": "amount"})", Outcome::FormatError, "amount" },
        { R"({"amount": 1, "reduction": 1, "reduction_type": "amount", "shop_id": "5"})", Outcome::TypeError,
            "shop_id" } });
}

TEST(IncomeStatementRecord, ReadsItsLinesInEveryShape)
{
    const char *line = R"({"type": "list_item", "title": "Sales", "value": 1250})";
    // The lines come as an array, as a text that holds the same array (dump() adds the quotes and
    // escapes), and as the word "null", which gives an empty list.
    for (const auto &[records, count] : std::initializer_list<std::pair<QString, qsizetype>> {
             { QStringLiteral("[%1,%1,%1]").arg(QString::fromUtf8(line)), 3 },
             { QString::fromUtf8(Json(QStringLiteral("[%1,%1,%1]").arg(QString::fromUtf8(line))).dump()), 3 },
             { u"\"null\""_s, 0 } }) {
        const IncomeStatement s = readJson<IncomeStatement>(
            QStringLiteral(R"({"period": "month", "records": %1})").arg(records).toUtf8());
        ASSERT_EQ(s.records.size(), count) << records.toStdString();
        // The list is empty in the last shape, and first() needs an element.
        if (count) {
            EXPECT_EQ(s.records.first().value, u"1250");
        }
    }
    // Without records, profit or dates, the list is empty, the profit is the text "0" and the
    // start date falls back to today.
    const IncomeStatement empty = readText<IncomeStatement>(R"({"currency_code": "XAF"})");
    EXPECT_EQ(empty.netProfit, u"0");
    EXPECT_TRUE(empty.records.isEmpty());
    EXPECT_EQ(empty.startDate().dateTime.date(), QDate::currentDate());
    EXPECT_EQ(readText<Record>("{}").value, u"0");

    const IncomeStatement s = readText<IncomeStatement>(
        R"({"period": "month", "currency_code": "XAF", "net_profit": 1500.5, "period_start": "2024-05-01", "records": [{"title": "Sales"}]})");
    EXPECT_EQ(s.toJson().keys(), keysOf("period,period_start,period_end,net_profit,currency_code,records"));
    EXPECT_EQ(s.records.first().toJson().keys(), keysOf("to,type,title,value,title_color,value_color"));
    EXPECT_EQ(throughCache(s), s);
    EXPECT_EQ(s.startDate().dateTime.date(), QDate(2024, 5, 1));
    // The text "[1]" is parsed first and then fails on its element, so the path is records[0];
    // "{}" parses to something other than a list and fails on records itself.
    expectOutcomes<IncomeStatement>({ { R"({"records": "[1]"})", Outcome::TypeError, "records[0]" },
        { R"({"records": "{}"})", Outcome::TypeError, "records" },
        { R"({"period": 3})", Outcome::TypeError, "period" } });
}

} // namespace
