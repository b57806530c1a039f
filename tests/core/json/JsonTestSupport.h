#pragma once

#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

enum class Fails { No, Type, Format };

// The value under "k" in a small object, as JSON text; kAbsent leaves the
// key out.
inline const std::string kAbsent = "<absent>";

template<class T> struct Case
{
    std::string value;
    T expected {};
    Fails fails = Fails::No;
};

inline QByteArray objectWithK(const std::string &value)
{
    const std::string text = value == kAbsent ? R"({"a":1})" : R"({"a":1,"k":)" + value + "}";
    return QByteArray::fromStdString(text);
}

// Runs f and checks that it throws the error kind named, with that key.
template<class F> void expectFailure(F &&f, Fails kind, const QString &key)
{
    try {
        f();
        ADD_FAILURE() << "no error thrown";
    } catch (const JsonTypeError &e) {
        EXPECT_EQ(kind, Fails::Type) << "type error: " << e.what();
        EXPECT_EQ(e.key(), key);
    } catch (const JsonFormatError &e) {
        EXPECT_EQ(kind, Fails::Format) << "format error: " << e.what();
        EXPECT_EQ(e.key(), key);
    }
}

// Reads "k" of each case's object with read(root) and checks the outcome.
template<class T, class Read> void checkCases(const std::vector<Case<T>> &cases, Read read)
{
    for (const Case<T> &c : cases) {
        SCOPED_TRACE("value: " + c.value);
        const JsonDoc doc = JsonDoc::parse(objectWithK(c.value));
        const JsonIn root = doc.root();
        if (c.fails == Fails::No)
            EXPECT_EQ(read(root), c.expected);
        else
            expectFailure([&] { read(root); }, c.fails, QStringLiteral("k"));
    }
}
