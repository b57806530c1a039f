#pragma once

#include <QString>

#include <stdexcept>
#include <string>

// A JSON value that could not be read. key() is the path of the value from the
// top of the text that was read, e.g. "shop.types[2].id" ("" for the top
// itself). Readers that decode a JSON text found inside another value put the
// outer path in front as the error goes up.
class JsonError : public std::runtime_error
{
public:
    JsonError(const QString &key, const QString &detail);

    QString key() const { return m_key; }
    QString detail() const { return m_detail; }
    const char *what() const noexcept override { return m_what.c_str(); }

    // Puts `outer` in front of the path: "products" + "[2].id" gives
    // "products[2].id", "shop" + "id" gives "shop.id".
    void prependKey(const QString &outer);

private:
    void compose();

    QString m_key;
    QString m_detail;
    std::string m_what;
};

// The value has the wrong JSON kind (a text where a number is read, ...), or a
// required value is missing.
class JsonTypeError : public JsonError
{
public:
    using JsonError::JsonError;
};

// A text that should hold a number or JSON does not parse.
class JsonFormatError : public JsonError
{
public:
    using JsonError::JsonError;
};

// A text beyond what the readers take: nested deeper than jsonMaxDepth. A
// reply like that is refused whole, not read as far as it goes.
class JsonLimitError : public JsonFormatError
{
public:
    using JsonFormatError::JsonFormatError;
};

// How deep arrays and objects may nest in a text that is read. Real replies
// stay within a dozen levels; the limit keeps every walk over a tree (copies,
// comparisons, conversions) far from the end of a thread's stack.
constexpr int jsonMaxDepth = 128;
