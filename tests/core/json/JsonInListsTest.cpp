/*
 * Checks how JsonIn reads lists, nested records and language maps, and which path a failure
 * carries. Lists may arrive as an array or as text holding one, and a ListRule decides which
 * faulty inputs count as empty; nested records must be real objects. Small record types with a
 * fromJson function stand in for real records, and failing cases check both the kind of failure
 * and its key.
 */
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"

#include "JsonTestSupport.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

struct Item
{
    qint64 id = 0;
    // The id is required, so an element such as {} or {"id":"x"} fails; the failure cases below
    // rely on this.
    static Item fromJson(const JsonIn &in) { return { in.wholeRequired("id") }; }
    friend bool operator==(const Item &, const Item &) = default;
};

// A record that nests its own type.
struct Node
{
    qint64 id = 0;
    // std::optional needs a complete type and could not hold a Node inside Node; Nullable can.
    Nullable<Node> child;
    // The child is read as a Node in turn, so reading goes as deep as the JSON does and stops at a
    // missing or null child.
    static Node fromJson(const JsonIn &in) { return { in.whole("id"), in.nested<Node>("child") }; }
    friend bool operator==(const Node &, const Node &) = default;
};

// Reduces items to their ids so the expected lists can be written as plain numbers.
QList<qint64> ids(const QList<Item> &items)
{
    QList<qint64> out;
    for (const Item &i : items)
        out.append(i.id);
    return out;
}

using Ids = QList<qint64>;

} // namespace

TEST(JsonInList, TwoShapesWithTheDefaultRule)
{
    // A bare value that is no array, such as 5 or an object, reads as empty. Text is stricter: it
    // is decoded, and what it holds must be an array or null, so "5" in quotes is a type failure
    // and an empty text a format failure.
    checkCases<Ids>({ { R"([{"id":1},{"id":2}])", { 1, 2 } }, { R"("[{\"id\":3},{\"id\":4}]")", { 3, 4 } },
                        { R"("[]")", {} }, { R"("null")", {} }, { R"(" null ")", {} }, { kAbsent, {} },
                        { "null", {} }, { "5", {} }, { "true", {} }, { R"({"id":1})", {} },
                        { R"("")", {}, Fails::Format }, { R"("[{")", {}, Fails::Format },
                        { R"("{\"id\":1}")", {}, Fails::Type }, { R"("5")", {}, Fails::Type } },
        [](const JsonIn &in) { return ids(in.list<Item>("k")); });
}

TEST(JsonInList, RuleVariants)
{
    // Under this rule the text "null" fails, while a missing key still gives an empty list.
    checkCases<Ids>({ { R"("null")", {}, Fails::Type }, { kAbsent, {} }, { R"([{"id":1}])", { 1 } } },
        [](const JsonIn &in) { return ids(in.list<Item>("k", ListRule::NullTextFails)); });
    checkCases<Ids>({ { R"("")", {}, Fails::Format }, { R"("null")", {} } },
        [](const JsonIn &in) { return ids(in.list<Item>("k", ListRule::EmptyTextFails)); });
    // One bad element empties the whole list: [{"id":1},7] gives nothing, not the id 1 that was
    // read before the failure.
    checkCases<Ids>({ { R"("")", {} }, { R"("not json")", {} }, { R"([{"id":1},7])", {} },
                        { R"([{"id":1},{"id":"x"}])", {} }, { R"("[{\"id\":5}]")", { 5 } } },
        [](const JsonIn &in) { return ids(in.list<Item>("k", ListRule::AnyFailureIsEmpty)); });
}

TEST(JsonInList, AbsorbedFailureIsLoggedWhenAsked)
{
    const JsonDoc doc = JsonDoc::parse(R"({"types":"[{\"id\":\"x\"}]"})");
    // A message handler is a plain function pointer, so its lambda can capture nothing; a static
    // variable is reachable without capture. It outlives the test run, hence the clear.
    static QString logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &m) { logged += m; });
    const QList<Item> items = doc.root().list<Item>("types", ListRule::LogFailureAsEmpty);
    // The handler is shared by the whole process, so the former one goes back before the checks
    // run.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(items.isEmpty());
    // The list was held in text, yet the logged path runs on into the decoded elements.
    EXPECT_TRUE(logged.contains(u"types[0].id"_s)) << logged.toStdString();
}

TEST(JsonInList, NoneWhenADecodedNull)
{
    using OptIds = std::optional<Ids>;
    // Keeps "no list" apart from "empty list": missing, null and the text "null" give none, while
    // "[]" and a bare 5 give an empty list.
    const auto read = [](const JsonIn &in) -> OptIds {
        const std::optional<QList<Item>> list = in.listOrNone<Item>("k");
        return list ? OptIds(ids(*list)) : std::nullopt;
    };
    checkCases<OptIds>({ { kAbsent, std::nullopt }, { "null", std::nullopt }, { R"("null")", std::nullopt },
                           { R"("[]")", Ids {} }, { R"([{"id":2}])", Ids { 2 } }, { "5", Ids {} },
                           { R"("[1")", {}, Fails::Format } },
        read);
}

TEST(JsonInList, ElementFailuresNameTheirPlace)
{
    // Paths count elements from 0 and read the same for an array and for text holding one. An
    // element of the wrong kind is named itself, as types[1]; a bad or missing member adds its
    // key, as types[1].id.
    const std::vector<std::pair<const char *, QString>> rows = {
        { R"({"shop":{"types":[{"id":1},{"id":2},{"id":"x"}]}})", u"shop.types[2].id"_s },
        { R"({"shop":{"types":[{"id":1},7]}})", u"shop.types[1]"_s },
        { R"({"shop":{"types":"[{\"id\":1},{}]"}})", u"shop.types[1].id"_s },
        { R"({"shop":{"types":"[{\"id\":1},{\"sub\":\"[[]]\"}]"}})", u"shop.types[1].id"_s },
    };
    for (const auto &[text, key] : rows) {
        SCOPED_TRACE(text);
        const JsonDoc doc = JsonDoc::parse(QByteArray(text));
        expectFailure([&] { doc.root().object("shop")->list<Item>("types"); }, Fails::Type, key);
    }
}

TEST(JsonInList, PlainValues)
{
    checkCases<QStringList>(
        { { R"(["Africa/Douala","Europe/Paris"])", { u"Africa/Douala"_s, u"Europe/Paris"_s } },
            { R"("[\"UTC\"]")", { u"UTC"_s } }, { kAbsent, {} }, { "7", {} } },
        [](const JsonIn &in) { return in.textList("k"); });
    checkCases<Ids>({ { "[1,2,3]", { 1, 2, 3 } }, { R"("[4]")", { 4 } }, { R"("null")", {} } },
        [](const JsonIn &in) { return in.wholeList("k"); });
    // Elements are not converted: the text "2" and the number 2.5 both fail, and the path points
    // at k[1], not at the list.
    for (const char *text : { R"({"k":[1,"2"]})", R"({"k":[1,2.5]})", R"({"k":"[1,\"2\"]"})" }) {
        const JsonDoc doc = JsonDoc::parse(QByteArray(text));
        expectFailure([&] { doc.root().wholeList("k"); }, Fails::Type, u"k[1]"_s);
    }
    const JsonDoc doc = JsonDoc::parse(R"({"k":["a",1]})");
    expectFailure([&] { doc.root().textList("k"); }, Fails::Type, u"k[1]"_s);
}

TEST(JsonInNested, MissingNoneAndFailures)
{
    // Unlike a list, a nested record is not decoded from text: "{\"id\":3}" in quotes is a type
    // failure.
    checkCases<Nullable<Node>>(
        { { kAbsent, {} }, { "null", {} }, { R"({"id":3})", Node { 3, {} } },
            { R"({"id":3,"child":{"id":4}})", Node { 3, Node { 4, {} } } }, { "5", {}, Fails::Type },
            { R"("{\"id\":3}")", {}, Fails::Type }, { "[]", {}, Fails::Type } },
        [](const JsonIn &in) { return in.nested<Node>("k"); });
    const JsonDoc doc = JsonDoc::parse(R"({"k":{"id":1,"child":{"id":2,"child":{"id":true}}}})");
    // Each level adds its key, so the bad id two children down is named from the root.
    expectFailure([&] { doc.root().nested<Node>("k"); }, Fails::Type, u"k.child.child.id"_s);
}

TEST(JsonInNested, ObjectView)
{
    // An empty object still counts as present; only a missing key or null gives no view.
    checkCases<bool>({ { kAbsent, false }, { "null", false }, { "{}", true }, { "[]", false, Fails::Type } },
        [](const JsonIn &in) { return in.object("k").has_value(); });
}

TEST(JsonInLangMap, ObjectTakenAsItIsElseTheFallback)
{
    // An object is kept with whatever languages it has, "de" included. A text is never used or
    // decoded, even one that holds an object: both languages then take the fallback key's value.
    // Other kinds fail under the default rule.
    const auto map = [](const char *text) { return Json::parse(QByteArray(text)); };
    // The fallback here is "a", which holds 1 in every case's object.
    checkCases<Json>({ { R"({"fr":"B","en":"A","de":1})", map(R"({"fr":"B","en":"A","de":1})") },
                         { kAbsent, map(R"({"en":1,"fr":1})") }, { "null", map(R"({"en":1,"fr":1})") },
                         { R"("plain")", map(R"({"en":1,"fr":1})") },
                         { R"("{\"en\":\"x\",\"fr\":\"y\"}")", map(R"({"en":1,"fr":1})") },
                         { "12", {}, Fails::Type }, { "[]", {}, Fails::Type }, { "true", {}, Fails::Type } },
        [](const JsonIn &in) { return in.langMap("k", "a"); });

    // The fallback value is taken raw, and "" when missing.
    for (const auto &[text, expected] :
        std::vector<std::pair<const char *, const char *>> { { R"({"name":12})", R"({"en":12,"fr":12})" },
            { R"({"name":null})", R"({"en":"","fr":""})" }, { R"({})", R"({"en":"","fr":""})" },
            { R"({"name":"Chaise"})", R"({"en":"Chaise","fr":"Chaise"})" } }) {
        const JsonDoc doc = JsonDoc::parse(QByteArray(text));
        // Comparing the dumped text also shows that 12 stays a number and is not turned into "12".
        EXPECT_EQ(doc.root().langMap("label", "name").dump(), QByteArray(expected)) << text;
    }

    // Collection "info" falls back for any value.
    checkCases<Json>({ { "12", map(R"({"en":"","fr":""})") }, { "[1]", map(R"({"en":"","fr":""})") } },
        [](const JsonIn &in) { return in.langMap("k", "description", LangMapRule::AnyValueFallsBack); });
}

TEST(JsonInRecordErrors, OwnChecksNameThePath)
{
    const JsonDoc doc = JsonDoc::parse(R"({"lines":[{"a":1},{"a":2}]})");
    // The path grows with each step, member then index, so a record can report its own checks
    // without knowing where it sits.
    const JsonIn second = doc.root().member("lines").at(1);
    EXPECT_EQ(second.path(), u"lines[1]");
    expectFailure([&] { second.typeError("type", u"unknown type"_s); }, Fails::Type, u"lines[1].type"_s);
    // An empty key blames the record itself, so no dot or name follows its path.
    expectFailure([&] { second.formatError("", u"bad"_s); }, Fails::Format, u"lines[1]"_s);
}

TEST(JsonInReadJson, FromBytesAndFromJson)
{
    const Node n = readJson<Node>(QByteArray(R"({"id":1,"child":{"id":2}})"));
    EXPECT_EQ(n, (Node { 1, Node { 2, {} } }));
    Json j = Json::object();
    j.set(u"id", Json(5));
    // A Json tree built in memory goes through the same fromJson as parsed bytes.
    EXPECT_EQ(readJson<Node>(j).id, 5);
    // The root has an empty path, so a missing member is named by its key alone.
    expectFailure([] { readJson<Item>(QByteArray("{}")); }, Fails::Type, u"id"_s);
}
