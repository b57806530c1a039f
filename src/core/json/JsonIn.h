#pragma once

#include "core/Nullable.h"
#include "core/json/FunctionRef.h"
#include "core/json/Json.h"
#include "core/json/JsonDate.h"
#include "core/json/JsonError.h"

#include <QAnyStringView>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <limits>
#include <optional>

// How list() treats the shapes around the list itself. Combine with |.
//   NullTextIsEmpty    the default: a missing key, JSON null, the text "null",
//                      a number, a boolean or an object give an empty list;
//   NullTextFails      the text "null" is a type error instead;
//   EmptyTextFails     the empty text is a format error. Every rule does this,
//                      as "" is no JSON text; the name is there for readers
//                      that spell it out;
//   AnyFailureIsEmpty  any failure of the list or of an element gives an empty
//                      list;
//   LogFailureAsEmpty  as AnyFailureIsEmpty, and the failure is logged.
// In every case an array is read element by element (a non-object element is
// a type error), a text is JSON-decoded and the array inside read the same way
// (a text that decodes to null counts as "null"), a text that is not JSON is a
// format error, and a text that decodes to anything but an array is a type
// error. Errors inside a decoded text name their place as if the array had
// been sent as is: "photos[2].id".
enum class ListRule : unsigned {
    NullTextIsEmpty = 0,
    NullTextFails = 1,
    EmptyTextFails = 2,
    AnyFailureIsEmpty = 4,
    LogFailureAsEmpty = 8,
};
constexpr ListRule operator|(ListRule a, ListRule b)
{
    return ListRule(unsigned(a) | unsigned(b));
}
constexpr bool operator&(ListRule a, ListRule b)
{
    return (unsigned(a) & unsigned(b)) != 0;
}

// A decimal written as text, read by the rule every record's decimal follows
// ("1500", " -12.5 ", "1e3"); none for anything else.
std::optional<double> decimalFromText(QStringView text);

// How langMap() treats a value that is neither an object, a text nor missing.
enum class LangMapRule {
    Strict, // a type error
    AnyValueFallsBack, // the fallback map, as for a text
};

// A read-only view of one JSON value inside a JsonDoc (or a JSON text decoded
// while reading). Cheap to copy; valid while its JsonDoc lives.
//
// Every keyed reader reads a member of this object; "missing" means absent or
// JSON null. A reader that fails throws JsonTypeError (wrong kind, or a
// required value missing) or JsonFormatError (a text that does not parse) with
// the key path of the value from the top of the document.
//
// An object that gives a key twice is read by no copy: the first lookup in
// it (and any walk over its members) throws JsonFormatError with its path.
//
// Reading a member of a value that is not an object sees every key missing.
// A view is not safe to read from two threads at once (it keeps a lookup
// position); copies are independent.
class JsonIn
{
public:
    using Key = QAnyStringView;

    JsonIn() = default; // a null value

    Json::Kind kind() const;
    bool isNull() const { return kind() == Json::Kind::Null; }
    bool isObject() const { return kind() == Json::Kind::Object; }
    bool isArray() const { return kind() == Json::Kind::Array; }
    bool isString() const { return kind() == Json::Kind::String; }

    // Arrays: the element count and the element at i (null out of range).
    // Objects: size() is the member count.
    qsizetype size() const;
    JsonIn at(qsizetype index) const;
    void forEach(FunctionRef<void(const JsonIn &)> f) const; // array elements
    void forEachMember(FunctionRef<void(QAnyStringView, const JsonIn &)> f) const; // object members
    QStringList keys() const;

    // The member itself (a null view when absent).
    JsonIn member(Key key) const;
    bool has(Key key) const; // present and not null
    bool contains(Key key) const; // present, null or not

    // Integers. whole(): a JSON integer, missing gives def; a float, a text
    // (even "12") or another kind is a type error.
    qint64 whole(Key key, qint64 def = 0) const;
    std::optional<qint64> wholeOpt(Key key) const;
    qint64 wholeRequired(Key key) const;
    // The text form read as a whole number: 3 and "3" read, "x" and 20.0 are
    // format errors; missing gives def.
    qint64 wholeParsed(Key key, qint64 def = 0) const;

    // Decimals, read from the text form: 1500, 12.5, "1500" and "12.5" read.
    double decimal(Key key) const; // missing gives 0; a non-number is a format error
    double decimalRequired(Key key) const; // missing is a format error
    double decimalStat(Key key) const; // as decimal(), and the text "null" gives 0
    std::optional<double> coordOpt(Key key) const; // missing or "null" gives none
    std::optional<double> floatStrictOpt(Key key) const; // a JSON float; an integer is a type error

    // Texts.
    QString text(Key key, const QString &def = {}) const; // a JSON string; other kinds are type errors
    std::optional<QString> textOpt(Key key) const;
    QString anyText(Key key, const QString &def = {}) const; // text form; missing gives def
    QString textFormOrNull(Key key) const; // text form; missing gives "null"
    QString textForm(Key key) const { return textFormOrNull(key); }
    QString textForm() const; // of this value itself

    // Flags.
    bool flagEq1(Key key) const; // true only for the number 1
    bool flagNot0(Key key) const; // false only when missing or the number 0
    bool boolOrFalse(Key key) const; // a JSON boolean, missing gives false
    bool boolRequired(Key key) const; // a JSON boolean, required
    bool exactTrueText(Key key) const; // true only for the text "true"

    // Lists of records: T has `static T fromJson(const JsonIn &)`.
    template<class T> QList<T> list(Key key, ListRule rule = ListRule::NullTextIsEmpty) const
    {
        return listOrNone<T>(key, rule).value_or(QList<T>());
    }
    // As list(), but a null (missing, JSON null, or the text "null" decoded)
    // leaves none. NullTextFails still fails on the text "null". A list of
    // more than `most` elements is a JsonLimitError, raised before any
    // element is read.
    template<class T>
    std::optional<QList<T>> listOrNone(Key key, ListRule rule = ListRule::NullTextIsEmpty,
        qsizetype most = std::numeric_limits<qsizetype>::max()) const
    {
        QList<T> out;
        const bool found = readList(
            key, rule,
            [&](qsizetype n) {
                if (n > most)
                    this->tooMany(key, n, most);
                out.reserve(n);
            },
            [&](const JsonIn &element) { out.append(T::fromJson(element)); }, [&] { out.clear(); });
        if (!found)
            return std::nullopt;
        return out;
    }
    // Each element of list(key) in turn, as a view valid during the call
    // only: for readers that keep less than a record of every element. False
    // when the list is none.
    bool forEachListed(Key key, FunctionRef<void(const JsonIn &)> each) const;
    // Lists of plain values, in the same two shapes; elements must be texts
    // (textList) or integers (wholeList).
    QStringList textList(Key key, ListRule rule = ListRule::NullTextIsEmpty) const;
    QList<qint64> wholeList(Key key, ListRule rule = ListRule::NullTextIsEmpty) const;

    // A nested record: missing gives none, a non-object is a type error.
    template<class T> Nullable<T> nested(Key key) const
    {
        const std::optional<JsonIn> in = object(key);
        if (!in)
            return {};
        return Nullable<T>(T::fromJson(*in));
    }
    // The member as an object view: missing gives none, a non-object is a
    // type error.
    std::optional<JsonIn> object(Key key) const;

    // A two-language map: an object is taken as it is; missing, null or a text
    // gives {"en": X, "fr": X}, X the raw value of fallbackKey ("" when that is
    // missing); another kind is a type error unless rule says otherwise.
    Json langMap(Key key, Key fallbackKey, LangMapRule rule = LangMapRule::Strict) const;

    // Date-times: a text parsed by parseDateTime() and turned to local time. A
    // text that does not parse is a format error, another kind a type error.
    MicroDateTime dateTimeRequired(Key key) const; // missing is a type error
    MicroDateTime dateTimeOrNow(Key key) const; // missing gives the current time
    std::optional<MicroDateTime> dateTimeOpt(Key key) const;

    // The member exactly as received (null when missing), and this value.
    Json raw(Key key) const;
    Json toJson() const;

    // For record readers with checks of their own: throws with the path of key.
    [[noreturn]] void typeError(Key key, const QString &detail) const;
    [[noreturn]] void formatError(Key key, const QString &detail) const;
    // A list of `count` elements where at most `most` may be: a JsonLimitError.
    [[noreturn]] void tooMany(Key key, qsizetype count, qsizetype most) const;

    // The path of this value from the top of its document ("" for the top).
    QString path() const;

private:
    friend class JsonDoc;
    friend struct JsonInAccess;
    JsonIn(const void *doc, std::size_t index)
        : m_doc(doc)
        , m_index(index)
    {
    }

    // Returns false when the list is none; calls reserve, then each per
    // element, and clear when a failure is absorbed.
    bool readList(Key key, ListRule rule, FunctionRef<void(qsizetype)> reserve,
        FunctionRef<void(const JsonIn &)> each, FunctionRef<void()> clear) const;

    // The place of the value in its parsed document (a null value when m_doc
    // is null), and where the next key lookup starts: readers mostly ask for
    // keys in the order the server sends them, so a lookup resumes after the
    // last key found and wraps around. 0 until the first lookup, which checks
    // that the object names each key once.
    const void *m_doc = nullptr;
    std::size_t m_index = 0;
    mutable std::size_t m_cursor = 0;
};
