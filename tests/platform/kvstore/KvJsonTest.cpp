/*
 * Checks the JSON reader behind the key-value store, which works on raw bytes and keeps each value
 * as text instead of turning it into numbers or maps. Compacting validates one value and strips
 * the whitespace around its tokens, and object parsing splits a file into decoded keys and
 * compacted values. Quoting is the way back: it turns a key into text that the parser must decode
 * to the same key. Refusal shows as a null array from compacting and as false from object parsing.
 */
#include "platform/kvstore/KvJson.h"

#include <gtest/gtest.h>

namespace {

TEST(KvJson, CompactKeepsTheValueAndDropsOnlyWhitespace)
{
    const struct
    {
        QByteArray in;
        QByteArray out;
    } cases[] = {
        { "1500.0", "1500.0" },
        { "1500", "1500" },
        { " -0.5e+10 ", "-0.5e+10" },
        { "true", "true" },
        { "null", "null" },
        { R"("a b \" \\ \n \u00e9")", R"("a b \" \\ \n \u00e9")" },
        { "\"caf\xC3\xA9 \xF0\x9F\x98\x80\"", "\"caf\xC3\xA9 \xF0\x9F\x98\x80\"" },
        { "{ \"z\" : 1 ,\n \"a\" : [ 1 , 2.0 , { } , [ ] ] }", R"({"z":1,"a":[1,2.0,{},[]]})" },
        { "[\"  spaces kept inside  \"]", "[\"  spaces kept inside  \"]" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(KvJson::compact(c.in), c.out);
    }
}

TEST(KvJson, CompactRefusesWhatIsNotOneJsonValue)
{
    // Empty and blank input count as refusals too, since neither holds a value. The last entry is
    // balanced, 2000 brackets each way, so its depth alone is the reason to refuse it.
    const QByteArray cases[] = {
        "", "   ", "{\"a\":1", "{\"a\":1}}", "[1,]", "{\"a\" 1}", "{a:1}", "'text'", "01", "1.", ".5", "1e",
        "-", "NaN", "tru", "\"unterminated", "\"bad escape \\x\"", "\"short \\u12\"",
        QByteArray("\"tab\tinside\""),
        "\"\xC3\"", // cut UTF-8 sequence
        "\"\xC0\xAF\"", // overlong form
        "\"\xED\xA0\x80\"", // surrogate
        "1 2", QByteArray(2000, '[') + QByteArray(2000, ']'), // too deep to trust
    };
    for (const QByteArray &c : cases) {
        SCOPED_TRACE(c.left(40).toStdString());
        // The test is for null, the mark of a refusal, and not merely for an empty array.
        EXPECT_TRUE(KvJson::compact(c).isNull());
    }
}

// Long plain runs are passed over a word at a time: what ends a run is seen
// at every place in and around a word.
TEST(KvJson, ATextIsCheckedWhereverItsSpecialBytesFall)
{
    const struct
    {
        QByteArray inner;
        bool valid;
    } specials[] = {
        { "\\n", true },
        { "\\\"", true },
        { "\xC3\xA9", true },
        { "\x7F", true },
        { "\x01", false },
        { "\x1F", false },
        { "\t", false },
        { "\xC0\xAF", false },
        { "\\x", false },
    };
    for (const auto &special : specials) {
        // The filler adds up to 20 bytes, so the special bytes move while the rest of the length
        // stays fixed. With at = 3 the text holds three a's, the special bytes and 17 b's.
        for (int at = 0; at <= 20; ++at) {
            const QByteArray text
                = '"' + QByteArray(at, 'a') + special.inner + QByteArray(20 - at, 'b') + '"';
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(!KvJson::compact(text).isNull(), special.valid);
        }
    }
    // 37 is no multiple of 4 or 8, so the run ends partway through a word and its last bytes need
    // a check of their own.
    EXPECT_EQ(KvJson::compact('"' + QByteArray(37, 'x') + '"'), '"' + QByteArray(37, 'x') + '"');
    EXPECT_TRUE(KvJson::compact('"' + QByteArray(37, 'x')).isNull()) << "no closing quote";
}

TEST(KvJson, ParseObjectReadsMembersInOrderAndDecodesKeys)
{
    QList<QPair<QString, QByteArray>> members;
    ASSERT_TRUE(KvJson::parseObject(
        R"( {"b": 1, "a\u00e9\n": {"x": [1, 2]}, "b": "again", "\ud83d\ude00": null} )", members));
    // Four pairs give three members: the second b replaces the value of the first but keeps its
    // place at the front.
    ASSERT_EQ(members.size(), 3);
    EXPECT_EQ(members[0].first, QStringLiteral("b"));
    EXPECT_EQ(members[0].second, QByteArrayLiteral(R"("again")"));
    EXPECT_EQ(members[1].first, QStringLiteral("aé\n"));
    EXPECT_EQ(members[1].second, QByteArrayLiteral(R"({"x":[1,2]})"));
    EXPECT_EQ(members[2].first, QString::fromUtf8("\xF0\x9F\x98\x80"));

    // The list still holds the three members from above, so a successful parse has to replace old
    // contents rather than add to them.
    ASSERT_TRUE(KvJson::parseObject("{}", members));
    EXPECT_TRUE(members.isEmpty());
    for (const QByteArray &bad : { QByteArray("[]"), QByteArray("{\"a\":1,}"), QByteArray("{\"a\":1} x"),
             QByteArray("{\"a\":"), QByteArray() }) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(KvJson::parseObject(bad, members));
    }
}

TEST(KvJson, ParseObjectCompactsEachValueOnItsOwn)
{
    // Whitespace only deep inside one value, values around it already
    // compact, and whitespace inside strings that must stay.
    QList<QPair<QString, QByteArray>> members;
    ASSERT_TRUE(KvJson::parseObject("{\"a\":[1,{\"b\":[2,{\"c\" :\t3}]}],\"d\":{\"e\":\" x \"},"
                                    "\"f\":[ \"y\" ],\"g\":[1,2]}",
        members));
    // The tab and spaces between tokens go, while the spaces in " x " belong to a string and stay.
    const QByteArray expected[] = { R"([1,{"b":[2,{"c":3}]}])", R"({"e":" x "})", R"(["y"])", "[1,2]" };
    ASSERT_EQ(members.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(members[i].second, expected[i]) << i;
}

TEST(KvJson, QuotedKeysReadBackUnchanged)
{
    for (const QString &key : { QStringLiteral("plain"), QStringLiteral("quote \" and \\ slash"),
             QStringLiteral("line\nbreak\ttab\x01"), QStringLiteral("café €") }) {
        QList<QPair<QString, QByteArray>> members;
        // Quoting supplies the surrounding quotation marks as well, so adding a colon, a value and
        // braces is enough to make a whole object.
        const QByteArray file = "{" + KvJson::quote(key) + ":0}";
        ASSERT_TRUE(KvJson::parseObject(file, members)) << file.toStdString();
        ASSERT_EQ(members.size(), 1);
        EXPECT_EQ(members[0].first, key);
    }
}

} // namespace
