/*
 * Checks the JsonIn readers for single values, the views over keys and elements, and the life of a
 * JsonDoc. The value tests are tables: each row gives the JSON for a key, the expected result, and
 * the kind of failure if one is due, so the differences between similar readers show in their
 * rows. The last tests cover documents that share reused memory and objects that repeat a key,
 * which both the JsonDoc reader and Json::parse must refuse.
 */
#include "core/json/JsonIn.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonText.h"

#include "JsonTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

using Opt = std::optional<qint64>;
using OptD = std::optional<double>;
using OptS = std::optional<QString>;

} // namespace

TEST(JsonInWhole, StrictIntegers)
{
    // Nothing is converted: 20.0 and 1e2 fail although their values are whole, and so does "12" in
    // quotes. The largest qint64 reads exactly; 18446744073709551615 is beyond it and fails
    // instead of wrapping. The fallback 7 serves only a missing key and null.
    checkCases<qint64>(
        { { "12", 12 }, { "-3", -3 }, { "9223372036854775807", 9223372036854775807 }, { kAbsent, 7 },
            { "null", 7 }, { "20.0", 0, Fails::Type }, { "1e2", 0, Fails::Type },
            { "\"12\"", 0, Fails::Type }, { "true", 0, Fails::Type }, { "[]", 0, Fails::Type },
            { "{}", 0, Fails::Type }, { "18446744073709551615", 0, Fails::Type } },
        [](const JsonIn &in) { return in.whole("k", 7); });
}

TEST(JsonInWhole, OptionalAndRequired)
{
    // Missing and null are treated alike by both readers: no value for the optional one, a type
    // failure for the required one.
    checkCases<Opt>(
        { { "5", 5 }, { kAbsent, std::nullopt }, { "null", std::nullopt }, { "\"5\"", {}, Fails::Type } },
        [](const JsonIn &in) { return in.wholeOpt("k"); });
    checkCases<qint64>(
        { { "5", 5 }, { kAbsent, 0, Fails::Type }, { "null", 0, Fails::Type }, { "5.5", 0, Fails::Type } },
        [](const JsonIn &in) { return in.wholeRequired("k"); });
}

TEST(JsonInWhole, ParsedFromTheTextForm)
{
    // The value is first taken as text, so 3 and "3" read alike and blanks around the digits are
    // allowed. What does not parse is therefore a format failure, not a type failure, even for
    // true. The quoted "null" is a text like any other and does not bring in the fallback 9.
    checkCases<qint64>(
        { { "3", 3 }, { "\"3\"", 3 }, { "\"-12\"", -12 }, { "\" 4 \"", 4 }, { kAbsent, 9 }, { "null", 9 },
            { "\"x\"", 0, Fails::Format }, { "\"\"", 0, Fails::Format }, { "\"3.5\"", 0, Fails::Format },
            { "\"null\"", 0, Fails::Format }, { "20.0", 0, Fails::Format }, { "true", 0, Fails::Format },
            { "\"99999999999999999999\"", 0, Fails::Format } },
        [](const JsonIn &in) { return in.wholeParsed("k", 9); });
}

TEST(JsonInDecimal, ReadFromTheTextForm)
{
    // The whole text has to be a number, so "12abc" fails instead of giving 12, while "1e3" gives
    // 1000. "1e400" is well formed but too large for a double and is refused instead of becoming
    // infinity.
    checkCases<double>(
        { { "1500", 1500 }, { "12.5", 12.5 }, { "\"1500\"", 1500 }, { "\"12.5\"", 12.5 },
            { "\"-0.5\"", -0.5 }, { "\"1e3\"", 1000 }, { "-7", -7 }, { kAbsent, 0 }, { "null", 0 },
            { "\"abc\"", 0, Fails::Format }, { "\"\"", 0, Fails::Format }, { "\"12abc\"", 0, Fails::Format },
            { "\"null\"", 0, Fails::Format }, { "\"inf\"", 0, Fails::Format }, { "true", 0, Fails::Format },
            { "[1]", 0, Fails::Format }, { "{}", 0, Fails::Format },
            // No amount: shown, they read "nan" and carry into every total.
            { "\"NaN\"", 0, Fails::Format }, { "\"Infinity\"", 0, Fails::Format },
            { "\"-Infinity\"", 0, Fails::Format }, { "\"1e400\"", 0, Fails::Format } },
        [](const JsonIn &in) { return in.decimal("k"); });
}

TEST(JsonInDecimal, RequiredStatAndCoordinates)
{
    // A missing key is a format failure here, where wholeRequired reports a type failure; callers
    // that tell the two apart must mind this.
    checkCases<double>({ { "2", 2 }, { "\"2.25\"", 2.25 }, { kAbsent, 0, Fails::Format },
                           { "null", 0, Fails::Format }, { "\"null\"", 0, Fails::Format } },
        [](const JsonIn &in) { return in.decimalRequired("k"); });
    // Here the quoted "null" counts as 0, which plain decimal refuses; other texts that are no
    // number still fail.
    checkCases<double>(
        { { "\"null\"", 0 }, { kAbsent, 0 }, { "\"3.5\"", 3.5 }, { "\"x\"", 0, Fails::Format } },
        [](const JsonIn &in) { return in.decimalStat("k"); });
    // Missing, null and the quoted "null" all mean no coordinate, so an absent one is not mistaken
    // for 0.
    checkCases<OptD>(
        { { "4.05", 4.05 }, { "\"9.7\"", 9.7 }, { "3", 3.0 }, { kAbsent, std::nullopt },
            { "null", std::nullopt }, { "\"null\"", std::nullopt }, { "\"north\"", {}, Fails::Format } },
        [](const JsonIn &in) { return in.coordOpt("k"); });
    // Only a number written with a fraction or exponent passes: 4.0 reads, while 9 and "4.0" in
    // quotes are type failures.
    checkCases<OptD>({ { "4.0", 4.0 }, { "-1.5e1", -15.0 }, { kAbsent, std::nullopt },
                         { "null", std::nullopt }, { "9", {}, Fails::Type }, { "\"4.0\"", {}, Fails::Type } },
        [](const JsonIn &in) { return in.floatStrictOpt("k"); });
}

TEST(JsonInText, StrictTexts)
{
    // An empty text is a value and stays empty; the default is for a missing key or null.
    checkCases<QString>(
        { { "\"abc\"", u"abc"_s }, { "\"caf\\u00e9 \\\"q\\\"\"", u"café \"q\""_s }, { "\"\"", u""_s },
            { kAbsent, u"def"_s }, { "null", u"def"_s }, { "12", {}, Fails::Type },
            { "true", {}, Fails::Type }, { "{}", {}, Fails::Type } },
        [](const JsonIn &in) { return in.text("k", u"def"_s); });
    checkCases<OptS>({ { "\"x\"", u"x"_s }, { kAbsent, std::nullopt }, { "null", std::nullopt },
                         { "1", {}, Fails::Type } },
        [](const JsonIn &in) { return in.textOpt("k"); });
}

TEST(JsonInText, TextForms)
{
    // Numbers are written anew from their value and not copied: 1500.50 becomes 1500.5, yet 12.0
    // stays apart from 12. Arrays and objects come out compact, with keys in their received order
    // (b before a).
    checkCases<QString>(
        { { "\"abc\"", u"abc"_s }, { "12", u"12"_s }, { "12.0", u"12.0"_s }, { "1500.50", u"1500.5"_s },
            { "true", u"true"_s }, { "false", u"false"_s }, { "[1, \"é\"]", u"[1,\"é\"]"_s },
            { "{\"b\": 1, \"a\": null}", u"{\"b\":1,\"a\":null}"_s }, { kAbsent, u"dflt"_s },
            { "null", u"dflt"_s } },
        [](const JsonIn &in) { return in.anyText("k", u"dflt"_s); });
    // With no default to give, a missing key and null both read as the four letters "null", not as
    // an empty text.
    checkCases<QString>(
        { { "\"abc\"", u"abc"_s }, { "7", u"7"_s }, { kAbsent, u"null"_s }, { "null", u"null"_s } },
        [](const JsonIn &in) { return in.textFormOrNull("k"); });
    checkCases<QString>(
        { { kAbsent, u"null"_s }, { "2.5", u"2.5"_s } }, [](const JsonIn &in) { return in.textForm("k"); });
}

// Told from the bytes where they are ASCII, by Qt's rule beyond (a no-break space is blank).
TEST(JsonInText, BlankTexts)
{
    checkCases<bool>(
        { { R"("")", true }, { R"(" \t\r\n")", true }, { R"("\u00a0 ")", true }, { R"(" x ")", false },
            { R"("\u2003x")", false }, { R"("é")", false }, { "0", false }, { "false", false },
            { "[]", false }, { "{}", false }, { "null", false } },
        [](const JsonIn &in) { return isBlankText(in.member("k")); });
}

TEST(JsonInFlags, FourRules)
{
    // True only for a number equal to 1, so 1.0 counts but the boolean true and the text "1" do
    // not.
    checkCases<bool>({ { "1", true }, { "1.0", true }, { "true", false }, { "\"1\"", false }, { "2", false },
                         { "0", false }, { kAbsent, false }, { "null", false } },
        [](const JsonIn &in) { return in.flagEq1("k"); });
    // Turned the other way round: all but a missing key, null and a numeric zero counts as set.
    // Even false and the text "0" give true, so this reader must not be swapped for a boolean one.
    checkCases<bool>({ { "0", false }, { "0.0", false }, { kAbsent, false }, { "null", false }, { "1", true },
                         { "5", true }, { "false", true }, { "\"0\"", true }, { "\"\"", true } },
        [](const JsonIn &in) { return in.flagNot0("k"); });
    // Takes real booleans only; 1 and "true" in quotes fail instead of being read as true.
    checkCases<bool>({ { "true", true }, { "false", false }, { kAbsent, false }, { "null", false },
                         { "1", false, Fails::Type }, { "\"true\"", false, Fails::Type } },
        [](const JsonIn &in) { return in.boolOrFalse("k"); });
    checkCases<bool>({ { "true", true }, { "false", false }, { kAbsent, false, Fails::Type },
                         { "0", false, Fails::Type } },
        [](const JsonIn &in) { return in.boolRequired("k"); });
    // Matches the text "true" letter for letter, so the boolean true gives false, as does "True".
    // No row fails: what does not match is simply false.
    checkCases<bool>({ { "\"true\"", true }, { "true", false }, { "\"True\"", false }, { kAbsent, false } },
        [](const JsonIn &in) { return in.exactTrueText("k"); });
}

TEST(JsonInKeys, HasContainsAndLookupOrder)
{
    const JsonDoc doc = JsonDoc::parse(R"({"a":1,"b":null,"c":"x","d":[1],"e":{"f":2}})");
    const JsonIn in = doc.root();
    // has asks for a value that is not null; contains asks only whether the key is there. The null
    // under "b" tells them apart.
    EXPECT_TRUE(in.has("a"));
    EXPECT_FALSE(in.has("b"));
    EXPECT_TRUE(in.contains("b"));
    EXPECT_FALSE(in.contains("z"));
    // Lookups in any order, repeated, after a miss, and with keys of every
    // string kind.
    EXPECT_EQ(in.text("c"), u"x");
    EXPECT_EQ(in.whole("a"), 1);
    EXPECT_EQ(in.whole("z", 4), 4);
    EXPECT_EQ(in.text("c"), u"x");
    EXPECT_EQ(in.whole(u"a"_s), 1);
    EXPECT_EQ(in.whole(QLatin1StringView("a")), 1);
    EXPECT_EQ(in.object("e")->whole("f"), 2);
    // Keys come back in the order of the document.
    EXPECT_EQ(in.keys(), QStringList({ u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s }));
    // A value that is no object has no members.
    EXPECT_FALSE(in.member("d").has("a"));
    // Asking an array for a key gives the fallback and does not fail.
    EXPECT_EQ(in.member("d").whole("a", 3), 3);
}

TEST(JsonInKeys, NonAsciiKeys)
{
    // The accented key is several bytes in UTF-8, so a wide key and a narrow one must both be
    // matched to those bytes.
    const JsonDoc doc = JsonDoc::parse(R"({"prix":1,"clé":"v"})");
    EXPECT_EQ(doc.root().text(u"clé"_s), u"v");
    EXPECT_EQ(doc.root().text("clé"), u"v");
}

TEST(JsonInViews, ArraysAndObjects)
{
    const JsonDoc doc = JsonDoc::parse(R"([{"id":1},{"id":2},3])");
    const JsonIn in = doc.root();
    ASSERT_TRUE(in.isArray());
    EXPECT_EQ(in.size(), 3);
    EXPECT_EQ(in.at(1).whole("id"), 2);
    // An index past the end gives a null view, not a failure, so callers cannot tell it from a
    // null element.
    EXPECT_TRUE(in.at(5).isNull());
    QList<Json::Kind> kinds;
    in.forEach([&](const JsonIn &e) { kinds.append(e.kind()); });
    EXPECT_EQ(kinds, QList<Json::Kind>({ Json::Kind::Object, Json::Kind::Object, Json::Kind::Integer }));
    // On an object, size counts the members.
    EXPECT_EQ(in.at(0).size(), 1);
}

TEST(JsonDocParse, BadTextIsAFormatError)
{
    // The texts are empty, cut short, missing a value, ending in a comma, misspelt, or followed by
    // more text. The failure has an empty path, since it concerns the document and not a member.
    for (const char *text : { "", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1} x" }) {
        SCOPED_TRACE(text);
        expectFailure([&] { JsonDoc::parse(QByteArray(text)); }, Fails::Format, QString());
    }
    // A document made without parsing can still be read: its root is null.
    EXPECT_TRUE(JsonDoc().root().isNull());
}

TEST(JsonInRaw, HeldExactlyAsReceived)
{
    const JsonDoc doc
        = JsonDoc::parse(R"({"created_at":"2024-03-01 10:00:00","period":{"to":20,"from":20.0},"n":null})");
    const JsonIn in = doc.root();
    EXPECT_EQ(in.raw("created_at"), Json(u"2024-03-01 10:00:00"_s));
    // Neither the order of the keys nor the form of the numbers changes: "to" stays first and 20.0
    // does not become 20.
    EXPECT_EQ(in.raw("period").dump(), R"({"to":20,"from":20.0})");
    EXPECT_EQ(in.raw("period").value("from").kind(), Json::Kind::Float);
    // raw gives null for a null member and for a missing one alike; the keys of the full copy
    // still list "n".
    EXPECT_TRUE(in.raw("n").isNull());
    EXPECT_TRUE(in.raw("missing").isNull());
    EXPECT_EQ(in.toJson().keys(), QStringList({ u"created_at"_s, u"period"_s, u"n"_s }));
}

TEST(JsonDocParse, DocumentsStayApartWhileTheirMemoryIsReused)
{
    // A dropped document's memory serves the next parse; the ones alive must
    // keep their own trees.
    std::optional<JsonDoc> first = JsonDoc::parse(R"({"n":1,"s":"first"})");
    {
        // 100000 ones and a final 2 make 100001 elements. The document ends with this block, so
        // its memory is free for the next parse while first is still alive.
        const JsonDoc large = JsonDoc::parse(QByteArray("[") + QByteArray("1,").repeated(100000) + "2]");
        EXPECT_EQ(large.root().size(), 100001);
    }
    const JsonDoc second = JsonDoc::parse(R"({"n":2,"s":"second"})");
    EXPECT_EQ(first->root().text("s"), u"first");
    // Frees the oldest document between two parses; second must still read its own values after
    // third has been parsed.
    first.reset();
    const JsonDoc third = JsonDoc::parse(R"({"n":3})");
    EXPECT_EQ(second.root().whole("n"), 2);
    EXPECT_EQ(second.root().text("s"), u"second");
    EXPECT_EQ(third.root().whole("n"), 3);
    JsonDoc moved = JsonDoc::parse(R"([7])");
    // A move must carry the tree along, so target can be read after the source has given it up.
    JsonDoc target = std::move(moved);
    EXPECT_EQ(target.root().at(0).toJson(), Json(7));
}

// An object naming a key twice is read by neither reader: which copy a
// lookup met depended on the keys asked before it. Both refuse it alike,
// with the object's path; objects that only look alike still read.
TEST(JsonRepeatedKeys, BothReadersRefuseTheObjectWithItsPath)
{
    struct Text
    {
        const char *json;
        // The path of the object that repeats a key, not of the key itself; an empty path is the
        // root.
        const char *path; // nullptr: reads
    };
    // The rows that must fail put the repeat at the root, in a member, in an array element and on
    // an empty key. The rows that must read have the same key at different depths, or keys that
    // differ only in length, letter order or last letter.
    const Text texts[] = {
        { R"({"id":7,"status":1,"id":8})", "" },
        { R"({"payable":{"id":7,"status":1,"total":10,"id":7,"status":2,"total":-10}})", "payable" },
        { R"({"data":[{"a":1},{"b":1,"c":2,"b":1}]})", "data[1]" },
        { R"({"x":{"":1,"":2}})", "x" },
        { R"({"a":{"k":1},"b":{"k":1},"k":{"k":{"k":1}}})", nullptr },
        { R"({"ab":1,"a":1,"b":1,"ba":1})", nullptr },
        { R"({"reduction_type":1,"reduction_typo":2})", nullptr },
        { R"({"reduction_type":1,"x":1,"reduction_type":2})", "" },
    };
    // Wider objects are checked too: a record's widest, and wider still.
    const auto wide = [](int keys, bool repeated) {
        // Builds {"w":{...}} with keys k0 up to k(n-1) and one more member, which is either the
        // last key again or "last". For 40 keys that makes 41 members, and the repeat of k39 sits
        // at the very end, where a check that stopped early would miss it.
        QByteArray out = "{\"w\":{";
        for (int i = 0; i < keys; ++i)
            out += "\"k" + QByteArray::number(i) + "\":" + QByteArray::number(i) + ',';
        out += repeated ? "\"k" + QByteArray::number(keys - 1) + "\":0}}" : "\"last\":0}}";
        return out;
    };

    // Mismatches are gathered as text and checked once at the end, so a single run shows all of
    // them.
    QString failures;
    const auto check = [&](const QByteArray &json, const char *path) {
        // Turns a read into a sentence, so success and refusal can be compared as plain texts.
        // Only a JsonFormatError counts as a refusal; another exception is not caught here.
        const auto outcome = [&](auto &&read) -> QString {
            try {
                read();
                return u"reads"_s;
            } catch (const JsonFormatError &e) {
                return u"refused at '"_s + e.key() + u'\'';
            }
        };
        const QString expected = path ? u"refused at '"_s + QString::fromUtf8(path) + u'\'' : u"reads"_s;
        // Parsed outside outcome: JsonDoc::parse itself accepts repeated keys, and the refusal
        // comes only when the object is read.
        const JsonDoc doc = JsonDoc::parse(json);
        // The tape reader: the record readers' lookups (each view checks its
        // object at its first lookup, whatever the key) and a whole copy.
        const QString looked = outcome([&] {
            // The walk calls itself by name, which a lambda held in auto could not do, hence the
            // std::function.
            const std::function<void(const JsonIn &)> walk = [&](const JsonIn &in) {
                if (in.isArray())
                    in.forEach(walk);
                // Numbers, texts and the like have no members, so the walk ends there.
                if (!in.isObject())
                    return;
                (void)in.has("status");
                // Goes down into every member, so a repeat is met at any depth and not only at the
                // root.
                for (const QString &key : in.keys())
                    walk(in.member(key));
            };
            walk(doc.root());
        });
        const QString copied = outcome([&] { (void)doc.root().toJson(); });
        // Json::parse refuses while it parses, so no lookup is needed to bring the failure out.
        const QString held = outcome([&] { (void)Json::parse(json); });
        for (const auto &[reader, got] :
            { std::pair { "lookups", looked }, std::pair { "copy", copied }, std::pair { "held", held } })
            if (got != expected)
                failures += u"%1 by %2: %3, expected %4\n"_s.arg(
                    QString::fromUtf8(json.left(60)), QString::fromLatin1(reader), got, expected);
    };
    for (const Text &t : texts)
        check(QByteArray(t.json), t.path);
    // Each width runs with and without the repeat, so neither a missed repeat nor a false alarm in
    // a wide object goes unseen.
    for (const int keys : { 40, 300 }) {
        check(wide(keys, true), "w");
        check(wide(keys, false), nullptr);
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();

    // The first lookup refuses whatever key it asks, also one found first.
    const JsonDoc doc = JsonDoc::parse(R"({"id":7,"total":1,"total":-1})");
    // "id" stands first and only once, yet asking for it fails, because "total" is repeated
    // further on in the same object.
    expectFailure([&] { (void)doc.root().whole("id"); }, Fails::Format, QString());
}
