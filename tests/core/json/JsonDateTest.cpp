/*
 * Checks dates as JSON text, reading and writing, then the list of form fields made from a JSON
 * object. Reading is tested at three levels that must agree: parseDateTime on bare text,
 * parseSecsSinceEpoch on the same text with a given zone, and the JsonIn date calls on a document.
 * Writing is tested through dateTimeText and JsonOut. Expected local times depend on the process
 * time zone, which one test switches.
 */
#include "core/json/JsonDate.h"
#include "core/json/JsonDateKey.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonOut.h"

#include "JsonTestSupport.h"

#include <QTimeZone>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

QDateTime local(int y, int mo, int d, int h, int mi, int s, int ms)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
}

QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

} // namespace

TEST(JsonDate, ParsesTheIsoForms)
{
    // Text with no offset is local time; Z or an offset gives UTC with the offset taken off:
    // 10:20:30+01:30 is 08:50:30, and 23:20:30.25-01:00 rolls into the next day. Fraction digits
    // four to six go to microsecond and later ones are dropped, so ,1234567 gives 123 ms and 456.
    const std::vector<std::pair<QString, MicroDateTime>> rows = {
        { u"2024-05-01"_s, { local(2024, 5, 1, 0, 0, 0, 0) } },
        { u"20240501"_s, { local(2024, 5, 1, 0, 0, 0, 0) } },
        { u"2024-05-01 10:20"_s, { local(2024, 5, 1, 10, 20, 0, 0) } },
        { u"2024-05-01T10:20:30"_s, { local(2024, 5, 1, 10, 20, 30, 0) } },
        { u"2024-05-01 10:20:30.5"_s, { local(2024, 5, 1, 10, 20, 30, 500) } },
        { u"2024-05-01 10:20:30.123456"_s, { local(2024, 5, 1, 10, 20, 30, 123), 456 } },
        { u"2024-05-01 10:20:30,1234567"_s, { local(2024, 5, 1, 10, 20, 30, 123), 456 } },
        { u"2024-05-01 10:20:30.000Z"_s, { utc(2024, 5, 1, 10, 20, 30, 0) } },
        { u"2024-05-01T10:20:30z"_s, { utc(2024, 5, 1, 10, 20, 30, 0) } },
        { u"2024-05-01T10:20:30+01:30"_s, { utc(2024, 5, 1, 8, 50, 30, 0) } },
        { u"2024-05-01T00:20:30-0100"_s, { utc(2024, 5, 1, 1, 20, 30, 0) } },
        { u"2024-05-01T10:20:30 +02"_s, { utc(2024, 5, 1, 8, 20, 30, 0) } },
        { u"2024-05-01 23:20:30.25-01:00"_s, { utc(2024, 5, 2, 0, 20, 30, 250) } },
        { u"+2024-05-01"_s, { local(2024, 5, 1, 0, 0, 0, 0) } },
    };
    for (const auto &[text, expected] : rows) {
        const std::optional<MicroDateTime> at = parseDateTime(text);
        ASSERT_TRUE(at.has_value()) << text.toStdString();
        EXPECT_EQ(at->dateTime, expected.dateTime) << text.toStdString();
        // QDateTime equality compares instants, so a local result could equal a UTC one; the time
        // spec needs its own check.
        EXPECT_EQ(at->dateTime.timeSpec(), expected.dateTime.timeSpec()) << text.toStdString();
        EXPECT_EQ(at->microsecond, expected.microsecond) << text.toStdString();
    }
    // A text fails whole, even when its start would read: 2024-02-30 has the right shape but names
    // no day, and +01:3 is half an offset.
    for (const QString &bad : { u""_s, u"yesterday"_s, u"2024-13-01"_s, u"2024-02-30"_s,
             u"2024-05-01 25:00"_s, u"2024-05-01 10:00:00Q"_s, u"2024-5-1"_s, u"2024-05-01 10:20:30."_s,
             u"2024-05-01 10:20:30+01:60"_s, u"2024-05-01 10:20:30Zz"_s, u"2024-05-01 1a:20:30"_s,
             u"2024-05-01 10:20:30+01:3"_s, u"2024-05-01x"_s }) {
        EXPECT_FALSE(parseDateTime(bad).has_value()) << bad.toStdString();
    }
}

// The sort key names the instant the parsed date does, in a zone with clock
// changes too: their repeated hour, their skipped hour and either side.
TEST(JsonDate, SecondsAreTheInstantOfTheParsedDate)
{
    const QByteArray zoneBefore = qgetenv("TZ");
    // parseDateTime takes no zone and works in the process's local time, so that has to be Paris
    // for its result to match the zone handed to parseSecsSinceEpoch.
    qputenv("TZ", "Europe/Paris");
    tzset();
    const QTimeZone paris("Europe/Paris");
    ASSERT_TRUE(paris.isValid());
    // Paris repeats 02:00 to 03:00 on 2024-10-27 and skips that hour on 2024-03-31. Both functions
    // must settle on the same instant for such times, whichever it is.
    for (const QString &text :
        { u"2024-07-01 12:00:00"_s, u"2024-01-15T08:30:00.250"_s, u"2024-10-27 01:59:59"_s,
            u"2024-10-27 02:00:00"_s, u"2024-10-27 02:30:00"_s, u"2024-10-27 03:00:00"_s,
            u"2024-03-31 01:59:00"_s, u"2024-03-31 02:30:00"_s, u"2024-03-31 03:00:00"_s, u"20240501 10:20"_s,
            u"2024-10-27 02:30:00Z"_s, u"2024-10-27 02:30:00+05:30"_s, u"2024-05-01T10:20:30 +02"_s }) {
        const std::optional<MicroDateTime> at = parseDateTime(text);
        ASSERT_TRUE(at.has_value()) << text.toStdString();
        EXPECT_EQ(parseSecsSinceEpoch(text, paris), at->dateTime.toSecsSinceEpoch()) << text.toStdString();
    }
    for (const QString &bad : { u"2024-02-30"_s, u"2024-05-01 10:20:30+01:60"_s, u"soon"_s })
        EXPECT_FALSE(parseSecsSinceEpoch(bad, paris).has_value()) << bad.toStdString();
    // qgetenv returns a null array for an unset variable and an empty one for a variable set to
    // nothing, so isNull tells which state to put back.
    if (zoneBefore.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zoneBefore);
    tzset();
}

TEST(JsonDate, WrittenTextReadsBackToTheMicrosecond)
{
    // Three fraction digits are written, or six when microsecond is not zero: 7 ms and 8 µs become
    // .007008. UTC values end in Z; local ones have no suffix.
    const std::vector<std::pair<MicroDateTime, QString>> rows = {
        { { local(2024, 5, 1, 10, 0, 0, 0) }, u"2024-05-01 10:00:00.000"_s },
        { { local(2024, 5, 1, 10, 0, 0, 7), 8 }, u"2024-05-01 10:00:00.007008"_s },
        { { utc(2024, 12, 31, 23, 59, 59, 999) }, u"2024-12-31 23:59:59.999Z"_s },
        { {}, u"null"_s },
    };
    for (const auto &[value, text] : rows) {
        EXPECT_EQ(dateTimeText(value), text);
        // The empty value is written as null, which stands for no date, so only valid values go
        // back through the parser.
        if (value.isValid()) {
            EXPECT_EQ(parseDateTime(text), value);
        }
    }
}

TEST(JsonDate, ReaderRules)
{
    const MicroDateTime at = { utc(2024, 5, 1, 10, 0, 0, 0) };
    const std::string text = "\"2024-05-01 10:00:00.000Z\"";
    // A missing key or a number is a type failure; a text that holds no date is a format failure.
    checkCases<MicroDateTime>({ { text, at }, { kAbsent, {}, Fails::Type }, { "\"soon\"", {}, Fails::Format },
                                  { "12", {}, Fails::Type } },
        [](const JsonIn &in) { return in.dateTimeRequired("k"); });
    // Only a missing key and null mean no date here; an empty text still fails.
    checkCases<std::optional<MicroDateTime>>(
        { { text, at }, { kAbsent, std::nullopt }, { "null", std::nullopt }, { "\"\"", {}, Fails::Format } },
        [](const JsonIn &in) { return in.dateTimeOpt("k"); });

    // Read dates are local time.
    const JsonDoc doc = JsonDoc::parse(QByteArray::fromStdString("{\"k\":" + text + "}"));
    // The text ends in Z, for which parseDateTime returns UTC, so this shows that JsonIn converts.
    EXPECT_EQ(doc.root().dateTimeRequired("k").dateTime.timeSpec(), Qt::LocalTime);
    // Taken before the read, so the fallback time cannot be earlier.
    const QDateTime before = QDateTime::currentDateTime();
    const MicroDateTime now = doc.root().dateTimeOrNow("missing");
    EXPECT_GE(now.dateTime, before);
}

TEST(JsonDate, WriterRules)
{
    // OrNullText writes the text "null" for no value, where OrNull writes a JSON null.
    JsonOut out;
    out.dateTime("a", { utc(2024, 5, 1, 10, 0, 0, 0), 5 })
        .dateTimeOrNullText("b", std::nullopt)
        .dateTimeOrNull("c", std::nullopt)
        .dateTimeOrNull("d", MicroDateTime(local(2024, 1, 2, 3, 4, 5, 6)));
    EXPECT_EQ(out.dump(),
        QByteArray(
            R"({"a":"2024-05-01 10:00:00.000005Z","b":"null","c":null,"d":"2024-01-02 03:04:05.006"})"));
}

TEST(JsonFormFields, OneTextPerNonNullValue)
{
    // The null id yields no pair. Texts lose their quotes, 2.0 keeps its fraction, and an object
    // becomes its compact JSON; pairs follow the order of the keys.
    const Json form
        = Json::parse(R"({"id":null,"name":"Chaise","price":"1500.0","qty":2,"rate":2.0,"cod":true,)"
                      R"("photos":"[]","meta":{"a":1}})");
    const QList<std::pair<QString, QString>> expected = { { u"name"_s, u"Chaise"_s },
        { u"price"_s, u"1500.0"_s }, { u"qty"_s, u"2"_s }, { u"rate"_s, u"2.0"_s }, { u"cod"_s, u"true"_s },
        { u"photos"_s, u"[]"_s }, { u"meta"_s, uR"({"a":1})"_s } };
    EXPECT_EQ(formFieldsOf(form), expected);
}
