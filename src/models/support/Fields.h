#pragma once

// One declaration per field of a record: its JSON key, its member, its reading rule, the forms it
// is written in (and how, when the member's type does not say it), and the store member it maps
// to. The reader, the full, server and reduced forms and both store conversions are folds over
// one constexpr FieldList of these declarations, so each expands to the same straight-line code as a
// hand-written list of calls.
//
//   constexpr auto productFields = FieldList {
//       field<&Product::id>(u"id", rd::Whole {}).store<&objectbox::Product::id>(),
//       field<&Product::price>(u"price", rd::DecimalRequired {}),
//       field<&Product::cod>(u"cod", rd::FlagEq1 {}).only(Read | Full),
//       ...};
//   Product p; readFields(p, in, productFields);
//   Json full = writeFields(p, productFields, Full);
//
// A field is read in declaration order and written in declaration order within each form. Where a
// form orders its keys differently, declare the key a second time for that form only (the second
// declaration without Read). Steps no rule covers stay hand-written around the fold.
//
// Only for source files: this header brings in the JSON reader and writer.

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/support/RecordForms.h"
#include "platform/FieldList.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <tuple>
#include <type_traits>

namespace record {

// Where a field appears. A field read but never written is Read alone.
enum Form : unsigned {
    Read = 1,
    Full = 2,
    Server = 4,
    Reduced = 8,
};
constexpr unsigned ReadFullServer = Read | Full | Server;
// Read and written in the full form only.
constexpr unsigned RF = Read | Full;

using Key = JsonIn::Key;

// Reading rules: each reads one member of the object under its key. A rule may carry the writing
// rule that naturally goes with it (a flag read as "1 only" is written 1/0).
namespace rd {

struct Whole
{
    qint64 def = 0;
    qint64 operator()(const JsonIn &in, Key k) const { return in.whole(k, def); }
};
struct WholeOpt
{
    std::optional<qint64> operator()(const JsonIn &in, Key k) const { return in.wholeOpt(k); }
};
struct WholeRequired
{
    qint64 operator()(const JsonIn &in, Key k) const { return in.wholeRequired(k); }
};
struct WholeParsed
{
    qint64 def = 0;
    qint64 operator()(const JsonIn &in, Key k) const { return in.wholeParsed(k, def); }
};
struct Decimal
{
    double operator()(const JsonIn &in, Key k) const { return in.decimal(k); }
};
struct DecimalRequired
{
    double operator()(const JsonIn &in, Key k) const { return in.decimalRequired(k); }
};
struct DecimalStat
{
    double operator()(const JsonIn &in, Key k) const { return in.decimalStat(k); }
};
struct CoordOpt
{
    std::optional<double> operator()(const JsonIn &in, Key k) const { return in.coordOpt(k); }
};
struct Text
{
    const char16_t *def = nullptr;
    QString operator()(const JsonIn &in, Key k) const
    {
        return def ? in.text(k, QString::fromUtf16(def)) : in.text(k);
    }
};
struct TextOpt
{
    std::optional<QString> operator()(const JsonIn &in, Key k) const { return in.textOpt(k); }
};
struct AnyText
{
    const char16_t *def = nullptr;
    QString operator()(const JsonIn &in, Key k) const
    {
        return def ? in.anyText(k, QString::fromUtf16(def)) : in.anyText(k);
    }
};
struct TextFormOrNull
{
    QString operator()(const JsonIn &in, Key k) const { return in.textFormOrNull(k); }
};
struct FlagEq1
{
    bool operator()(const JsonIn &in, Key k) const { return in.flagEq1(k); }
    static void write(JsonOut &out, Key k, bool v) { out.flag10(k, v); }
};
struct FlagNot0
{
    bool operator()(const JsonIn &in, Key k) const { return in.flagNot0(k); }
    static void write(JsonOut &out, Key k, bool v) { out.flag10(k, v); }
};
struct BoolOrFalse
{
    bool operator()(const JsonIn &in, Key k) const { return in.boolOrFalse(k); }
    static void write(JsonOut &out, Key k, bool v) { out.boolean(k, v); }
};
struct BoolRequired
{
    bool operator()(const JsonIn &in, Key k) const { return in.boolRequired(k); }
    static void write(JsonOut &out, Key k, bool v) { out.boolean(k, v); }
};
struct LangMap
{
    Key fallback;
    LangMapRule rule = LangMapRule::Strict;
    Json operator()(const JsonIn &in, Key k) const { return in.langMap(k, fallback, rule); }
    static void write(JsonOut &out, Key k, const Json &v) { out.langMapText(k, v); }
};
struct Raw
{
    Json operator()(const JsonIn &in, Key k) const { return in.raw(k); }
    static void write(JsonOut &out, Key k, const Json &v) { out.json(k, v); }
};
template<class T> struct List
{
    ListRule rule = ListRule::NullTextIsEmpty;
    QList<T> operator()(const JsonIn &in, Key k) const { return in.list<T>(k, rule); }
};
// A list that always reads as a list: empty when missing, null or of another kind.
template<class T> struct ListOrEmpty
{
    std::optional<QList<T>> operator()(const JsonIn &in, Key k) const { return in.list<T>(k); }
};
template<class T> struct Nested
{
    Nullable<T> operator()(const JsonIn &in, Key k) const { return in.nested<T>(k); }
};
struct TextList
{
    ListRule rule = ListRule::NullTextIsEmpty;
    QStringList operator()(const JsonIn &in, Key k) const { return in.textList(k, rule); }
};
struct WholeList
{
    ListRule rule = ListRule::NullTextIsEmpty;
    QList<qint64> operator()(const JsonIn &in, Key k) const { return in.wholeList(k, rule); }
};

} // namespace rd

// Writing rules that the member's type and the reading rule do not give.
namespace wr {

// Taken from the reading rule when it has one, else from the member's type.
struct Default
{
};
// A decimal as a JSON number, not as its text.
struct Number
{
    static void write(JsonOut &out, Key k, double v) { out.decimalNumber(k, v); }
};
// A decimal as a JSON number, or null when absent (coordinates as the server sends them).
struct NumberOrNull
{
    static void write(JsonOut &out, Key k, const std::optional<double> &v)
    {
        if (v)
            out.decimalNumber(k, *v);
        else
            out.null(k);
    }
};
// A decimal as its text, or the text "null" when absent.
struct DecimalOrNullText
{
    static void write(JsonOut &out, Key k, const std::optional<double> &v)
    {
        out.decimalTextOrNullText(k, v);
    }
};
// A whole number as its decimal text; an absent one as the text "null".
struct WholeText
{
    static void write(JsonOut &out, Key k, qint64 v) { out.text(k, QString::number(v)); }
    static void write(JsonOut &out, Key k, const std::optional<qint64> &v)
    {
        out.text(k, v ? QString::number(*v) : QStringLiteral("null"));
    }
};
struct Flag10
{
    static void write(JsonOut &out, Key k, bool v) { out.flag10(k, v); }
};
struct Boolean
{
    static void write(JsonOut &out, Key k, bool v) { out.boolean(k, v); }
};
// A list through its elements' server forms (T::toServerJson()), as one JSON text.
struct ServerForms
{
    template<class T> static void write(JsonOut &out, Key k, const QList<T> &v);
    template<class T> static void write(JsonOut &out, Key k, const std::optional<QList<T>> &v);
};
// A list as the JSON text of its elements' ids ("[3,7]"), an element without an id as null.
struct IdsText
{
    template<class T> static void write(JsonOut &out, Key k, const QList<T> &v)
    {
        Json ids = Json::array();
        for (const T &each : v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(each.id)>, qint64>)
                ids.append(Json(each.id));
            else
                ids.append(each.id ? Json(*each.id) : Json(nullptr));
        }
        out.text(k, ids.dumpText());
    }
};
// Always the decimal 0: a price the record keeps no value of its own for.
struct ZeroDecimal
{
    static void write(JsonOut &out, Key k, double) { out.decimal(k, 0); }
};
// Never written (a field only read).
struct Skip
{
    template<class V> static void write(JsonOut &, Key, const V &) { }
};

} // namespace wr

namespace detail {

template<class M> struct MemberOf;
template<class C, class V> struct MemberOf<V C::*>
{
    using Class = C;
    using Value = V;
};

template<class R, class V>
concept RuleWrites = requires(JsonOut &out, Key k, const V &v)
{
    R::write(out, k, v);
};

template<class V> struct IsList : std::false_type
{
};
template<class T> struct IsList<QList<T>> : std::true_type
{
};

template<class T> void writeByTypeMore(JsonOut &out, Key k, const Nullable<T> &v)
{
    out.nested(k, v);
}
template<class T> void writeByTypeMore(JsonOut &out, Key k, const std::optional<QList<T>> &v)
{
    out.listTextOrNull(k, v);
}

// The writing rule of a member's type.
template<class V> void writeByType(JsonOut &out, Key k, const V &v)
{
    if constexpr (std::is_same_v<V, qint64>)
        out.whole(k, v);
    else if constexpr (std::is_same_v<V, std::optional<qint64>>)
        out.wholeOpt(k, v);
    else if constexpr (std::is_same_v<V, double>)
        out.decimal(k, v);
    else if constexpr (std::is_same_v<V, std::optional<double>>)
        out.decimalOpt(k, v);
    else if constexpr (std::is_same_v<V, QString>)
        out.text(k, v);
    else if constexpr (std::is_same_v<V, std::optional<QString>>)
        out.textOpt(k, v);
    else if constexpr (std::is_same_v<V, Json>)
        out.json(k, v);
    else if constexpr (IsList<V>::value)
        out.listText(k, v);
    else
        writeByTypeMore(out, k, v);
}

} // namespace detail

template<class T> void wr::ServerForms::write(JsonOut &out, Key k, const QList<T> &v)
{
    out.listText(k, serverForms(v));
}
template<class T> void wr::ServerForms::write(JsonOut &out, Key k, const std::optional<QList<T>> &v)
{
    if (v)
        out.listText(k, serverForms(*v));
    else
        out.text(k, QStringLiteral("null"));
}

// No store member.
struct NoStore
{
};

template<auto Member, class R, class W = wr::Default, auto StoreMember = NoStore {}> struct Field
{
    using Value = typename detail::MemberOf<decltype(Member)>::Value;
    static constexpr auto member = Member;
    static constexpr auto storeMember = StoreMember;
    static constexpr bool stored = !std::is_same_v<std::decay_t<decltype(StoreMember)>, NoStore>;

    Key key;
    R read;
    W write;
    unsigned forms = ReadFullServer;

    // The same field in other forms only.
    constexpr Field only(unsigned f) const
    {
        Field copy = *this;
        copy.forms = f;
        return copy;
    }
    // Read and never written.
    constexpr Field<Member, R, wr::Skip, StoreMember> readOnly() const { return { key, read, {}, Read }; }
    template<class W2> constexpr Field<Member, R, W2, StoreMember> writes(W2 w) const
    {
        return { key, read, w, forms };
    }
    // The entity member this field is stored in.
    template<auto S> constexpr Field<Member, R, W, S> store() const { return { key, read, write, forms }; }

    void writeTo(JsonOut &out, const Value &v) const
    {
        if constexpr (!std::is_same_v<W, wr::Default>)
            W::write(out, key, v);
        else if constexpr (detail::RuleWrites<R, Value>)
            R::write(out, key, v);
        else
            detail::writeByType(out, key, v);
    }
};

template<auto Member, class R>
constexpr Field<Member, R> field(Key key, R read, unsigned forms = ReadFullServer)
{
    return { key, read, {}, forms };
}

template<class Fields, class F> inline void forEachField(const Fields &fields, F &&f)
{
    fields.forEach(f);
}

// Reads every field marked Read, in declaration order.
template<class T, class Fields> void readFields(T &record, const JsonIn &in, const Fields &fields)
{
    forEachField(fields, [&](const auto &f) {
        if (f.forms & Read)
            record.*(std::decay_t<decltype(f)>::member) = f.read(in, f.key);
    });
}

// Writes every field of `form` into `out`, in declaration order.
template<class T, class Fields>
void writeFields(JsonOut &out, const T &record, const Fields &fields, Form form)
{
    forEachField(fields, [&](const auto &f) {
        if (f.forms & form)
            f.writeTo(out, record.*(std::decay_t<decltype(f)>::member));
    });
}

template<class T, class Fields> Json writeFields(const T &record, const Fields &fields, Form form)
{
    JsonOut out;
    writeFields(out, record, fields, form);
    return out.take();
}

} // namespace record
