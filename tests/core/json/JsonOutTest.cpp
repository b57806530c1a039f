/*
 * Checks the bytes a JsonOut writes and the behaviour of the Json values it hands out, mostly by
 * comparing whole dumps, so key order and number form count as much as content. A small record is
 * written alone, nested and in lists, and its output is read back through Json or JsonDoc to show
 * that both directions agree. Several tests use a writer again after take(), or run two writers in
 * a row, because leftovers of an earlier record would show only then.
 */
#include "core/json/JsonOut.h"
#include "core/Nullable.h"
#include "core/json/Json.h"
#include "core/json/JsonDoc.h"

#include "JsonTestSupport.h"

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A record that goes both ways: the list and nested rules call toJson(), and the typed list reader
// builds it back with fromJson().
struct Photo
{
    qint64 id = 0;
    QString url;
    static Photo fromJson(const JsonIn &in) { return { in.wholeRequired("id"), in.text("url") }; }
    Json toJson() const
    {
        JsonOut out;
        out.whole("id", id).text("url", url);
        return out.take();
    }
};

} // namespace

TEST(JsonOutRules, EachRuleWritesItsShape)
{
    JsonOut out;
    // Whole doubles keep one decimal, quoted by decimal() (1500 gives "1500.0") and bare by
    // decimalNumber() (4 gives 4.0). A missing value is a bare null under the Opt rules but the
    // quoted text "null" under decimalTextOrNullText(), so the two are not interchangeable for a
    // reader.
    out.whole("id", 12)
        .wholeOpt("shop_id", std::nullopt)
        .wholeOpt("city_id", 4)
        .decimal("price", 1500)
        .decimal("zero", 0)
        .decimal("half", 12.5)
        .decimal("cents", 849.15)
        .decimalOpt("cost", std::nullopt)
        .decimalOpt("tax", 2)
        .decimalNumber("rating", 4)
        .decimalNumber("lat", 4.05)
        .decimalTextOrNullText("latitude", std::nullopt)
        .decimalTextOrNullText("longitude", 9.7)
        .text("name", u"Café"_s)
        .textOpt("phone", std::nullopt)
        .flag10("cod", true)
        .flag10("is_service", false)
        .boolean("home", false)
        .null("uid");
    EXPECT_EQ(out.dump(),
        QByteArray(R"({"id":12,"shop_id":null,"city_id":4,"price":"1500.0","zero":"0.0",)"
                   R"("half":"12.5","cents":"849.15","cost":null,"tax":"2.0","rating":4.0,)"
                   R"("lat":4.05,"latitude":"null","longitude":"9.7","name":"Café",)"
                   R"("phone":null,"cod":1,"is_service":0,"home":false,"uid":null})"));
}

TEST(JsonOutRules, NestedListsAndMaps)
{
    const QList<Photo> photos = { { 1, u"a.jpg"_s }, { 2, u"b/c.jpg"_s } };
    Json map = Json::object();
    map.set(u"en", Json(u"Chair"_s));
    map.set(u"fr", Json(u"Chaise élégante"_s));

    JsonOut out;
    // listText() writes the array as a JSON string, so the quotes inside it are escaped while the
    // slash in b/c.jpg stays bare; listArray() writes the same records as a real array. An empty
    // list gives the text "[]" but a missing one the text "null", as langMapText() does for a null
    // value. An empty holder given to nested() becomes a bare null instead.
    out.listText("photos", photos)
        .listText("empty", QList<Photo>())
        .listTextOrNull("none", std::optional<QList<Photo>>())
        .listTextOrNull("some", std::optional<QList<Photo>>(QList<Photo> { { 3, u"d"_s } }))
        .listArray("orders", photos)
        .nested("main", Nullable<Photo>(Photo { 9, u"m"_s }))
        .nested("other", Nullable<Photo>())
        .langMapText("name", map)
        .langMapText("info", Json())
        .json("raw", Json::parse(R"({"z":1,"a":[2.0,"x"]})"));
    // The raw member keeps z before a and 2.0 with its decimal: a value passed through is neither
    // sorted nor turned into another kind of number.
    EXPECT_EQ(out.dump(),
        QByteArray(R"({"photos":"[{\"id\":1,\"url\":\"a.jpg\"},{\"id\":2,\"url\":\"b/c.jpg\"}]",)"
                   R"("empty":"[]","none":"null","some":"[{\"id\":3,\"url\":\"d\"}]",)"
                   R"("orders":[{"id":1,"url":"a.jpg"},{"id":2,"url":"b/c.jpg"}],)"
                   R"("main":{"id":9,"url":"m"},"other":null,)"
                   R"("name":"{\"en\":\"Chair\",\"fr\":\"Chaise élégante\"}","info":"null",)"
                   R"("raw":{"z":1,"a":[2.0,"x"]}})"));
}

TEST(JsonOutRules, KeyWrittenTwiceKeepsItsPlace)
{
    JsonOut out;
    // The second "b" replaces the value in the slot of the first, so 3 stands before 2 although it
    // was written last.
    out.whole("b", 1).whole("a", 2).whole("b", 3);
    EXPECT_EQ(out.dump(), QByteArray(R"({"b":3,"a":2})"));
    const Json taken = out.take();
    EXPECT_EQ(taken.keys(), QStringList({ u"b"_s, u"a"_s }));
    // take() leaves an empty object behind, not null, so the writer can start another record.
    EXPECT_EQ(out.dump(), QByteArray("{}"));
}

TEST(JsonOutRules, WrittenFormReadsBack)
{
    JsonOut out;
    out.decimal("price", 849.15)
        .decimalNumber("reduction", 12.5)
        .listText("photos", QList<Photo> { { 7, u"x"_s } });
    const JsonDoc doc = JsonDoc::parse(out.dump());
    const JsonIn in = doc.root();
    EXPECT_EQ(in.decimalRequired("price"), 849.15);
    EXPECT_EQ(in.decimal("reduction"), 12.5);
    // The member is a string in the document, yet the typed list below finds one record in it: the
    // reader has to parse that text as JSON in its turn.
    EXPECT_EQ(in.member("photos").isString(), true);
    EXPECT_EQ(in.list<Photo>("photos", ListRule::NullTextFails).size(), 1);
}

TEST(JsonValue, KindsStayApart)
{
    // The written form decides the kind, not the value: 20 is Integer, 20.0 is Float, and they are
    // unequal although the numbers are the same. That is why dump() must keep the ".0", or a value
    // would change kind when read back.
    EXPECT_EQ(Json::parse("20").kind(), Json::Kind::Integer);
    EXPECT_EQ(Json::parse("20.0").kind(), Json::Kind::Float);
    EXPECT_NE(Json::parse("20"), Json::parse("20.0"));
    EXPECT_EQ(Json::parse("20"), Json(20));
    EXPECT_EQ(Json::parse("-20"), Json(qint64(-20)));
    EXPECT_EQ(Json::parse("20.0"), Json(20.0));
    EXPECT_EQ(Json(20.0).dump(), "20.0");
    // Key order is part of equality; white space in the parsed text is not.
    EXPECT_NE(Json::parse(R"({"a":1,"b":2})"), Json::parse(R"({"b":2,"a":1})"));
    EXPECT_EQ(Json::parse(R"({"a":[1,{"b":null}]})"), Json::parse(R"({ "a" : [ 1 , { "b" : null } ] })"));
    EXPECT_NE(Json(true), Json(1));
    EXPECT_NE(Json(u"1"_s), Json(1));
}

TEST(JsonValue, Encoding)
{
    Json o = Json::object();
    // The quote, the backslash and the control characters are escaped, while the slash and the
    // letters outside ASCII go out as they are.
    o.set(u"z", Json(u"é ü 中 \"q\" \\ /\n\t\u0001"_s));
    o.set(u"a", Json(1.5e21));
    o.set(u"m", Json(1e-7));
    // JSON has no NaN, so this member is written as null.
    o.set(u"n", Json(std::numeric_limits<double>::quiet_NaN()));
    o.set(u"list", Json::array());
    EXPECT_EQ(o.dump(),
        QByteArray(R"({"z":"é ü 中 \"q\" \\ /\n\t\u0001","a":1.5e+21,"m":1e-7,"n":null,"list":[]})"));
    // Only the text member is compared after the round trip, since the NaN cannot come back from
    // the null written for it.
    EXPECT_EQ(Json::parse(o.dump()).value(u"z"), o.value(u"z"));
    EXPECT_EQ(Json().dump(), "null");
}

TEST(JsonValue, TextForms)
{
    // A text comes out bare, without the quotes that dump() adds; the other rows give their JSON,
    // so 12 and 12.0 stay different here too.
    const std::vector<std::pair<Json, QString>> rows = {
        { Json(), u"null"_s },
        { Json(true), u"true"_s },
        { Json(12), u"12"_s },
        { Json(12.0), u"12.0"_s },
        { Json(u"abc"_s), u"abc"_s },
        { Json::parse(R"([1,"é",{"a":null}])"), uR"([1,"é",{"a":null}])"_s },
    };
    for (const auto &[value, text] : rows)
        EXPECT_EQ(value.textForm(), text);
}

TEST(JsonValue, ObjectsArraysAndCopies)
{
    // A default Json is null, and the first set() makes it an object, just as the first append()
    // further down makes one a list.
    Json o;
    o.set(u"b", Json(1));
    o.set(u"a", Json(u"x"_s));
    o.set(u"b", Json(2));
    EXPECT_TRUE(o.isObject());
    EXPECT_EQ(o.keys(), QStringList({ u"b"_s, u"a"_s }));
    EXPECT_EQ(o.value(u"b").toWhole(), 2);
    EXPECT_TRUE(o.contains("a"));
    EXPECT_FALSE(o.contains("c"));
    // A missing key reads as null, and so does an index past the end below, so contains() is what
    // tells a missing key from a null that is there.
    EXPECT_TRUE(o.value("c").isNull());

    Json copy = o;
    copy.set(u"a", Json(u"changed"_s));
    EXPECT_EQ(o.value(u"a").toText(), u"x");

    Json list;
    list.append(Json(1));
    list.append(o);
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(1), o);
    EXPECT_TRUE(list.at(2).isNull());
    EXPECT_EQ(list.at(0).toDouble(), 1.0);
    // A whole number is readable as a double (1 gives 1.0) but is not turned into text: the result
    // is empty, not "1".
    EXPECT_EQ(list.at(0).toText(), QString());
    expectFailure([] { Json::parse("{,}"); }, Fails::Format, QString());
}

TEST(NullableHolder, DeepCopiesAndCompares)
{
    Nullable<QString> a;
    EXPECT_FALSE(a);
    EXPECT_EQ(a, Nullable<QString>());
    a.emplace(u"x"_s);
    // The copy must own its text. If both holders shared one, the append to b would show in a, and
    // the reset() at the end would take a's text with it.
    Nullable<QString> b = a;
    *b += u"y"_s;
    EXPECT_EQ(*a, u"x");
    EXPECT_EQ(*b, u"xy");
    EXPECT_NE(a, b);
    b = a;
    EXPECT_EQ(a, b);
    EXPECT_NE(a, Nullable<QString>());
    b.reset();
    EXPECT_FALSE(b.has_value());
    EXPECT_EQ(a->size(), 1);
}

// The views get records as variant trees and hand edited values back (a
// variant map keeps its keys sorted, so objects come back in key order).
TEST(JsonValue, VariantTreeRoundTrip)
{
    // The keys of the first sample are already in sorted order. The variant map gives them back
    // sorted and Json compares order, so a sample with unsorted keys would fail here.
    for (const char *text : { R"({"id":12,"name":"Ama","nested":{"x":1.5},"tags":["a",1,null]})", "12",
             R"("text")", "null", "true", "[]" }) {
        SCOPED_TRACE(text);
        const Json value = Json::parse(text);
        EXPECT_EQ(Json::fromVariant(value.toVariant()), value);
    }
    EXPECT_EQ(Json::parse(R"({"id":12})").toVariantMap().value(QStringLiteral("id")).toLongLong(), 12);
    // An array has no map form and gives an empty map, not an error.
    EXPECT_TRUE(Json::parse("[1]").toVariantMap().isEmpty());
    QVariantMap edited;
    edited.insert(QStringLiteral("country_id"), 7);
    EXPECT_EQ(Json::fromVariant(edited), Json::parse(R"({"country_id":7})"));
}

// A record's written form is read, copied, edited and collected like any
// other value, and every path gives the same bytes as the written ones.
TEST(JsonOutRules, WrittenFormBehavesAsAValue)
{
    const Photo photo { 5, u"é \"q\"\n"_s };
    const QByteArray bytes = R"({"id":5,"url":"é \"q\"\n"})";
    EXPECT_EQ(photo.toJson().dump(), bytes);
    EXPECT_EQ(photo.toJson(), Json::parse(bytes));
    EXPECT_TRUE(photo.toJson().isObject());
    EXPECT_EQ(photo.toJson().value(u"url").toText(), photo.url);
    EXPECT_EQ(photo.toJson().toVariantMap().value(u"id"_s).toLongLong(), 5);

    const Json written = photo.toJson();
    Json copy = written;
    // The id keeps its first place with the new value, and the value the copy came from keeps its
    // bytes.
    copy.set(u"id", Json(6));
    EXPECT_EQ(copy.dump(), QByteArray(R"({"id":6,"url":"é \"q\"\n"})"));
    EXPECT_EQ(written.dump(), bytes);

    // Lists of written records, as the cached lists are built.
    Json list = Json::array();
    // The list mixes a written record with plain values and is read with size() and at() before
    // one more append, so an element added after a read has to show in the next dump as well.
    list.append(photo.toJson());
    list.append(Json(7));
    list.append(Json());
    EXPECT_EQ(list.dump(), QByteArray("[" + bytes + ",7,null]"));
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(0), written);
    list.append(written);
    EXPECT_EQ(list.dump(), QByteArray("[" + bytes + ",7,null," + bytes + "]"));
    Json notAList = photo.toJson();
    // append() on an object changes nothing; it neither throws nor turns the record into a list.
    notAList.append(Json(1));
    EXPECT_EQ(notAList.dump(), bytes);

    // Read from several threads at once, each reader sees the whole value.
    const Json shared = photo.toJson();
    // Nothing has read the shared value before the threads start, so any of them may be the first
    // to look inside it. Each adds 1 only if it sees the right id and both keys, and the joins
    // must come before the sum is read.
    std::vector<std::thread> readers;
    std::atomic<int> good { 0 };
    for (int i = 0; i < 4; ++i)
        readers.emplace_back(
            [&] { good += shared.value(u"id").toWhole() == 5 && shared.keys().size() == 2; });
    for (std::thread &t : readers)
        t.join();
    EXPECT_EQ(good, 4);
}

// Keys past the first few dozen, keys in each of the key types, and a
// rewritten key that changes its value's length in the middle of the object.
TEST(JsonOutRules, RewrittenKeyAmongManyKeepsEveryOther)
{
    JsonOut out;
    QByteArray expected = "{";
    // Key 7 is first written as 7 and becomes 70000 after the loop: one digit grows to five, so
    // everything behind it has to move. The expected text holds the final value in the original
    // place from the start.
    for (int i = 0; i < 200; ++i) {
        const QString key = u"key_"_s + QString::number(i);
        out.whole(key, i);
        expected += (i ? ",\"" : "\"") + key.toUtf8() + "\":" + QByteArray::number(i == 7 ? 70000 : i);
    }
    out.whole(u"key_7"_s, 70000);
    // The byte e9 is é in Latin-1, so the first and last keys here are the same: x replaces v and
    // stays ahead of the key written between them. With the 200 keys above that makes 202.
    out.text(QLatin1StringView("cl\xe9"), u"v"_s).text("ключ", u"w"_s).text(u"clé", u"x"_s);
    expected += R"(,"clé":"x","ключ":"w"})";
    EXPECT_EQ(out.dump(), expected);
    const Json taken = out.take();
    EXPECT_EQ(taken.size(), 202);
    EXPECT_EQ(taken.value(u"key_199").toWhole(), 199);
    EXPECT_EQ(taken.value(u"clé").toText(), u"x");
}

// Lists past a megabyte continue in the thread's spare buffer; two writes in
// a row (the second fills the buffer the first left) give the same bytes,
// and a record written after them starts clean.
TEST(JsonOutRules, LargeListsWriteTheSameBytesEachTime)
{
    QList<Photo> photos;
    QByteArray elements;
    for (int i = 0; i < 16000; ++i) {
        photos.append({ i, u"photos/é \"%1\".jpg"_s.arg(i) });
        // Each element comes from a record written on its own, so the large lists are checked
        // against single writes.
        elements += (i ? "," : "") + photos.last().toJson().dump();
    }
    QByteArray asText = elements;
    // Backslashes have to be doubled before quotes are escaped; the other way round, the
    // backslashes just added for the quotes would be doubled too.
    asText.replace("\\", "\\\\").replace("\"", "\\\"");
    const QByteArray expected
        = R"({"id":1,"photos":[)" + elements + R"(],"text":"[)" + asText + R"(]","last":true})";
    // Guards the test itself: with shorter lists the large-buffer path might not be taken and the
    // rounds would prove little.
    ASSERT_GT(expected.size(), 1 << 20);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        JsonOut out;
        out.whole("id", 1).listArray("photos", photos).listText("text", photos).boolean("last", true);
        EXPECT_EQ(out.dump(), expected);
        const Json taken = out.take();
        EXPECT_EQ(taken.dump(), expected);
        // A short record right after the large one: bytes left over in the writer would show here.
        out.whole("id", 2);
        EXPECT_EQ(out.dump(), QByteArray(R"({"id":2})"));
    }
}

// A key is the same key whichever string type names it, and keys that are
// long or need escaping are written whole.
TEST(JsonOutRules, KeysOfEveryShape)
{
    const QString longKey = QString(200, u'k');
    JsonOut out;
    // The first three calls name one key in three string types, so only the 3 remains. The
    // 200-character key is found again in the same way, and its 6 takes the place of the 4, ahead
    // of the key that needs escaping.
    out.whole("a", 1)
        .whole(u"a", 2)
        .whole(QLatin1StringView("a"), 3)
        .whole(longKey, 4)
        .whole(u"q\"\\\n", 5)
        .whole(longKey, 6);
    EXPECT_EQ(out.dump(), R"({"a":3,")" + longKey.toUtf8() + R"(":6,"q\"\\\n":5})");
}

// Texts and keys are written several characters at a time while they are
// plain: a character to escape or encode anywhere in a text or key of any
// length is written as the general encoder writes it.
TEST(JsonOutRules, TextsAndKeysWithOneSpecialCharacterAnywhere)
{
    // The picks sit on the edges: U+001F is the last control character JSON requires to be
    // escaped, U+007F the last that UTF-8 writes in one byte, U+0080 the first that takes two. The
    // emoji is two UTF-16 units and four bytes.
    const QString specials[] = { u"\""_s, u"\\"_s, u"\n"_s, u"\u0001"_s, u"\u001f"_s, u"\u007f"_s,
        u"\u0080"_s, u"é"_s, u"中"_s, u"😀"_s };
    for (int length = 0; length <= 24; ++length) {
        for (const QString &special : specials) {
            // For length 2 the special character goes before, between and after the plain letters.
            // The letters differ on its two sides, so characters lost or swapped around it show.
            for (int at = 0; at <= length; ++at) {
                const QString text = QString(at, u'a') + special + QString(length - at, u'b');
                const QByteArray encoded = Json(text).dump();
                JsonOut out;
                out.text("t", text);
                ASSERT_EQ(out.dump(), "{\"t\":" + encoded + "}") << text.toStdString();
                const QByteArray utf8 = text.toUtf8();
                JsonOut keys;
                // One key named in UTF-16 and then in UTF-8: the second call must match the
                // escaped or encoded first one and leave a single entry with 2.
                keys.whole(text, 1).whole(QUtf8StringView(utf8), 2);
                ASSERT_EQ(keys.dump(), "{" + encoded + ":2}") << text.toStdString();
            }
        }
        const QString plainText = QString(length, u'~');
        JsonOut out;
        out.text(u"t", plainText);
        ASSERT_EQ(out.dump(), "{\"t\":\"" + plainText.toUtf8() + "\"}");
    }
}

namespace {
// A record whose written form is a value held elsewhere.
struct Held
{
    Json form;
    Json toJson() const { return form; }
};
} // namespace

// Written records hand their buffers on to the next ones: a value shared with
// a written list stays whole, and nothing of one record shows in the next.
TEST(JsonOutRules, RecordBuffersPassedOnLeaveOtherValuesAlone)
{
    const Json kept = Photo { 1, u"kept"_s }.toJson();
    const QByteArray keptBytes = R"({"id":1,"url":"kept"})";
    JsonOut out;
    // The kept value is shared by this scope and both list entries while the list is written, so
    // its bytes must not be handed on as a spare buffer.
    out.listArray("held", QList<Held> { { kept }, { kept } })
        .nested("photo", Nullable<Photo>(Photo { 2, u"a longer url than the next one"_s }))
        .listText("photos", QList<Photo> { { 3, u"b"_s } });
    JsonOut next;
    // This url is much shorter than the nested one before it, so characters left from the longer
    // record would show behind it.
    next.nested("photo", Nullable<Photo>(Photo { 4, u"c"_s })).whole("z", 1);
    // The dumps are compared only after both writers have written, so a buffer wrongly taken over
    // by the second would show as damage in the earlier values.
    EXPECT_EQ(kept.dump(), keptBytes);
    EXPECT_EQ(out.dump(),
        R"({"held":[)" + keptBytes + "," + keptBytes
            + R"(],"photo":{"id":2,"url":"a longer url than the next one"},"photos":"[{\"id\":3,\"url\":\"b\"}]"})");
    EXPECT_EQ(next.dump(), QByteArray(R"({"photo":{"id":4,"url":"c"},"z":1})"));
}
