/*
 * Checks how Ordinal turns a raw bucket value from JSON into the label of a chart point. Each case
 * goes through labelOf(), which wraps the value in a small document and hands it to one of the
 * label functions by pointer, so one table covers every record kind. Separate tests cover values
 * that must throw and the JSON written back.
 */
#include "models/Ordinal.h"

#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "core/json/JsonIn.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using LabelFn = QString (*)(const QString &, const JsonIn &);

QString labelOf(LabelFn fn, const QString &groupBy, const char *valueJson)
{
    // The value is raw JSON text, so quotes matter: 7 gives {"v":7}, a number, while "\"-1\""
    // gives {"v":"-1"}, a string.
    const JsonDoc doc = JsonDoc::parse(QByteArray(R"({"v":)") + valueJson + "}");
    return fn(groupBy, doc.root().member(u"v"));
}

struct LabelCase
{
    LabelFn fn;
    const char *groupBy;
    const char *value;
    const char *expected;
};

TEST(Ordinal, LabelsBucketsByGroupingAndRecordKind)
{
    // Numbers outside a name table fall back to their digits: week 4 is "Week 4" but week 5 is
    // "5", and month 13 is "13". An unknown status becomes "-". The same status 2 reads
    // differently for deliveries, batches and purchases, so the choice of function matters.
    const LabelCase cases[] = {
        { &Ordinal::getLabel, "day_of_week", "7", "Sun" },
        { &Ordinal::getLabel, "day_of_week", "0", "0" },
        { &Ordinal::getLabel, "week", "4", "Week 4" },
        { &Ordinal::getLabel, "week", "5", "5" },
        { &Ordinal::getLabel, "month", "12", "DEC" },
        { &Ordinal::getLabel, "month", "13", "13" },
        { &Ordinal::getLabel, "month", "0", "0" },
        { &Ordinal::getLabel, "hour", "14", "14" },
        { &Ordinal::getLabel, "day_of_month", "3", "3" },
        { &Ordinal::getLabel, "product", "\"Red shoes\"", "Red shoes" },
        { &Ordinal::getLabel, "status", "-1", "Canceled" },
        { &Ordinal::getLabel, "status", "\"-1\"", "Canceled" },
        { &Ordinal::getLabel, "status", "9", "-" },
        { &Ordinal::getLabel, "status", "1", "Payment confirmation" },
        { &Ordinal::getDeliveryLabel, "status", "2", "Shipped" },
        { &Ordinal::getDeliveryLabel, "status", "-11", "Upcoming" },
        { &Ordinal::getBatchLabel, "status", "2", "Processed" },
        { &Ordinal::getReturnLabel, "status", "2", "Processed" },
        { &Ordinal::getReturnLabel, "status", "4", "-" },
        { &Ordinal::getPurchaseLabel, "status", "2", "Delivered" },
        { &Ordinal::getExpenseLabel, "status", "2", "-" },
        { &Ordinal::getExpenseLabel, "day_of_week", "1", "Mon" },
    };
    for (const LabelCase &c : cases)
        EXPECT_EQ(labelOf(c.fn, QString::fromLatin1(c.groupBy), c.value), QString::fromLatin1(c.expected))
            << c.groupBy << " " << c.value;
}

TEST(Ordinal, BucketsThatAreNoWholeNumberFailTheLoad)
{
    // A quoted number is refused for a day, although the table above accepts the quoted "-1" for a
    // status.
    EXPECT_THROW(labelOf(&Ordinal::getLabel, u"day_of_week"_s, "\"3\""), JsonError);
    EXPECT_THROW(labelOf(&Ordinal::getLabel, u"month"_s, "2.5"), JsonError);
    EXPECT_THROW(labelOf(&Ordinal::getLabel, u"week"_s, "null"), JsonError);
    EXPECT_THROW(labelOf(&Ordinal::getLabel, u"status"_s, "\"paid\""), JsonError);
}

TEST(Ordinal, NameTablesAndJsonForm)
{
    EXPECT_EQ(Ordinal::getLongDayName(1), u"Monday");
    EXPECT_EQ(Ordinal::getLongDayName(8), u"8");
    EXPECT_EQ(Ordinal::weekNames().size(), 4);

    Ordinal p;
    p.label = u"Mon"_s;
    p.title = u"Mon"_s;
    p.formattedLabel = u"Mon - 3"_s;
    p.total = 12;
    p.count = 3;
    // The total is written as a string with a decimal, "12.0", but the count as a plain number,
    // and the owner that was not set becomes an empty string.
    EXPECT_EQ(p.toJson().dump(),
        R"({"label":"Mon","title":"Mon","formatted_label":"Mon - 3","total":"12.0","count":3,"owner":""})");
}

} // namespace
