#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray nested(int depth, const QByteArray &inner = "1")
{
    return QByteArray("[").repeated(depth) + inner + QByteArray("]").repeated(depth);
}

// Both readers of the program: the owned tree and the read-only view.
const std::function<void(const QByteArray &)> readers[] = {
    [](const QByteArray &text) { Json::parse(text); },
    [](const QByteArray &text) { JsonDoc::parse(text); },
};

} // namespace

TEST(JsonLimits, ANulByteIsNeverPartOfAText)
{
    const QByteArray texts[] = {
        QByteArray("123\0", 4),
        QByteArray("123\0 456", 8),
        QByteArray("{\"a\":1}\0", 8),
        QByteArray("[\"a\0b\"]", 7),
        QByteArray(" \0 1", 4),
    };
    for (const auto &read : readers)
        for (const QByteArray &text : texts) {
            SCOPED_TRACE(text.toHex().toStdString());
            EXPECT_THROW(read(text), JsonFormatError);
        }
    // An escaped NUL inside a string is a character like any other.
    EXPECT_EQ(Json::parse(R"(["a\u0000b"])").at(0).toText(), QString(QChar(0)).prepend(u'a').append(u'b'));
}

TEST(JsonLimits, NestingBeyondTheLimitIsRefusedBeforeAnyTreeIsBuilt)
{
    for (const auto &read : readers) {
        EXPECT_NO_THROW(read(nested(jsonMaxDepth)));
        EXPECT_NO_THROW(read("{\"a\":" + nested(jsonMaxDepth - 1) + "}"));
        EXPECT_THROW(read(nested(jsonMaxDepth + 1)), JsonLimitError);
        // A hostile reply: the depth hides under a key nobody reads.
        EXPECT_THROW(read("{\"data\":[],\"x\":" + nested(100000) + "}"), JsonLimitError);
        EXPECT_THROW(read(QByteArray("[").repeated(100000)), JsonFormatError);
        // Brackets inside strings are text.
        EXPECT_NO_THROW(read("[\"" + QByteArray("[{").repeated(100000) + "\\\"[\"]"));
    }
    // A tree at the limit copies and compares like any other.
    const Json deep = Json::parse(nested(jsonMaxDepth));
    const Json copy = deep;
    EXPECT_EQ(copy, deep);
}

TEST(JsonLimits, AnObjectOfManyKeysIsReadInLinearTime)
{
    // A reply of a megabyte can name 60,000 keys in one object: read key by
    // key into an ordered object, each looked up first, it took a minute.
    QByteArray text = "{";
    for (int i = 0; i < 60000; ++i)
        text += "\"k" + QByteArray::number(i) + "\":[" + QByteArray::number(i) + "],";
    const QByteArray distinct = text.left(text.size() - 1) + '}';
    QElapsedTimer clock;
    clock.start();
    const Json tree = Json::parse(distinct);
    const Json viewed = JsonDoc::parse(distinct).root().toJson();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(tree.size(), 60000);
    EXPECT_EQ(tree.keys().last(), u"k59999");
    EXPECT_EQ(tree.value(u"k59999").at(0).toWhole(), 59999);
    EXPECT_EQ(viewed, tree);
    // The first key named again at the end is still refused, by both.
    const QByteArray repeated = "[" + text + "\"k0\":0}]";
    EXPECT_THROW(Json::parse(repeated), JsonFormatError);
    EXPECT_THROW(JsonDoc::parse(repeated).root().at(0).toJson(), JsonFormatError);
}
