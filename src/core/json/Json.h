#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <utility>

class JsonOut;

// An owned JSON value: null, bool, integer, float, string, array or object.
// Objects keep their key order, and integers and floats stay apart (20 is not
// 20.0), both in reading and in equality. Copies are deep.
class Json
{
public:
    enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(qint64 value);
    Json(double value);
    Json(const QString &value);
    // Without these a literal would pick the bool constructor.
    Json(const char *utf8) = delete;
    Json(const char16_t *text)
        : Json(QString::fromUtf16(text))
    {
    }

    Json(const Json &other);
    Json(Json &&other) noexcept;
    Json &operator=(const Json &other);
    Json &operator=(Json &&other) noexcept;
    ~Json();

    static Json object();
    static Json array();
    // Throws JsonFormatError when the bytes are not one JSON value.
    static Json parse(QByteArrayView utf8);

    // Compact encoding, non-ASCII text left as UTF-8; floats by decimalText()
    // (nan and the infinities, which JSON lacks, as null).
    QByteArray dump() const;
    // The value as Qt's variant tree (maps, lists, numbers, texts) for the
    // views, and back. A variant that JSON cannot hold becomes null.
    QVariant toVariant() const;
    QVariantMap toVariantMap() const; // empty unless an object
    static Json fromVariant(const QVariant &value);
    QString dumpText() const;
    // null -> "null", true -> "true", 12 -> "12", 12.0 -> "12.0", a string ->
    // itself, arrays and objects -> their compact encoding.
    QString textForm() const;

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInteger() const { return kind() == Kind::Integer; }
    bool isFloat() const { return kind() == Kind::Float; }
    bool isNumber() const { return isInteger() || isFloat(); }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // The value when it has that kind; otherwise false, 0, 0.0 or "".
    // toDouble() also reads integers.
    bool toBool() const;
    qint64 toWhole() const;
    double toDouble() const;
    QString toText() const;

    // Objects. value() gives null when the key is absent or this is no object;
    // set() turns a null into an object, replaces a present key in place and
    // appends a new one; on any other kind it does nothing.
    bool contains(QAnyStringView key) const;
    Json value(QAnyStringView key) const;
    void set(QAnyStringView key, Json value);
    QStringList keys() const;

    // Arrays (size() also counts object members). at() gives null out of
    // range; append() turns a null into an array and does nothing on another
    // kind.
    qsizetype size() const;
    Json at(qsizetype index) const;
    void append(Json value);

    // Same kind and same value; objects compare in key order.
    friend bool operator==(const Json &a, const Json &b);
    friend bool operator!=(const Json &a, const Json &b) { return !(a == b); }

private:
    struct Impl;
    explicit Json(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;

    friend class JsonOut;
    friend struct JsonAccess;
};

// The text fields of a multipart form made from an object: one per member
// that is not null, in key order, each holding the value's text form.
QList<std::pair<QString, QString>> formFieldsOf(const Json &object);

// For test failure messages.
void PrintTo(const Json &value, std::ostream *os);
