/*
 * Reads typed values straight off a parsed document's tape, where a view is just the document
 * pointer and the index of one value. The keyed readers go through member(), which finds the
 * value, then switch on its kind and convert it, give a default, or throw. An object is checked
 * for repeated keys before its members are read or copied. Paths for errors are not stored: they
 * are found by walking down from the top value when an error is thrown. List readers share
 * readListOf(), which also takes a list encoded as JSON inside a text.
 */
#include "core/json/JsonIn.h"
#include "core/json/JsonText.h"

#include "core/Numbers.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonInternal.h"
#include "core/json/JsonTape.h"
#include "platform/Log.h"

#include <QDebug>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using tape::Document;

// A real tape index never reaches this value, so scans can return it for a miss.
constexpr std::size_t notFound = std::numeric_limits<std::size_t>::max();

// These words complete the error details, as in "expected an integer, found a text".
QString kindName(Json::Kind kind)
{
    switch (kind) {
    case Json::Kind::Null:
        return QStringLiteral("null");
    case Json::Kind::Bool:
        return QStringLiteral("a boolean");
    case Json::Kind::Integer:
        return QStringLiteral("an integer");
    case Json::Kind::Float:
        return QStringLiteral("a float");
    case Json::Kind::String:
        return QStringLiteral("a text");
    case Json::Kind::Array:
        return QStringLiteral("an array");
    case Json::Kind::Object:
        return QStringLiteral("an object");
    }
    return {};
}

// A 'u' slot holds an unsigned 64-bit number: 9223372036854775807 still counts as Integer,
// 9223372036854775808 as Float. Code that sees Integer may therefore cast the unsigned value to
// qint64 without changing it.
Json::Kind kindAt(const Document *doc, std::size_t i)
{
    switch (tape::type(doc, i)) {
    case 't':
    case 'f':
        return Json::Kind::Bool;
    case 'l':
        return Json::Kind::Integer;
    case 'u':
        // Above the range of a whole number: only a float can hold it.
        return tape::uint64(doc, i) > quint64(std::numeric_limits<qint64>::max()) ? Json::Kind::Float
                                                                                  : Json::Kind::Integer;
    case 'd':
        return Json::Kind::Float;
    case '"':
        return Json::Kind::String;
    case '[':
        return Json::Kind::Array;
    case '{':
        return Json::Kind::Object;
    default:
        return Json::Kind::Null;
    }
}

// Callers must have seen kind Integer or Float first: any tag other than 'l' and 'u' is read as a
// double. Whole numbers beyond 2^53 may be rounded to the nearest double.
double numberAt(const Document *doc, std::size_t i)
{
    switch (tape::type(doc, i)) {
    case 'l':
        return double(tape::int64(doc, i));
    case 'u':
        return double(tape::uint64(doc, i));
    default:
        return tape::float64(doc, i);
    }
}

// Declared ahead because the check for repeated keys names the object's path in its error.
bool appendPath(const Document *doc, std::size_t node, std::size_t target, QString &out);

// A key the object at i names more than once, if any. Readers take one copy
// or another depending on how they look, so no copy is trusted.
std::optional<std::string_view> repeatedKey(const Document *doc, std::size_t object)
{
    const std::size_t end = tape::closing(doc, object);
    const std::size_t count = tape::count(doc, object);
    if (count < 2)
        return std::nullopt;
    // A key's first bytes and length in one word: keys whose words differ
    // differ, and the words of a record's keys hardly ever agree.
    const auto signature = [](std::string_view key) {
        // Starts at zero so that a key shorter than eight bytes leaves the rest of the word fixed;
        // equal keys then get equal words. Different keys may still share a word, so a match is
        // confirmed on the full text.
        std::uint64_t word = 0;
        std::memcpy(&word, key.data(), std::min<std::size_t>(key.size(), sizeof word));
        return word ^ (std::uint64_t(key.size()) * 0x9E3779B97F4A7C15ull);
    };
    constexpr std::size_t mostOnStack = 256;
    if (count <= mostOnStack) {
        // An open-addressed table on the stack, at least twice the keys in
        // size: a record's object costs no allocation and no sort.
        int bits = 2;
        // Five keys need at least 10 slots, so bits goes from 2 to 4 and the table has 16. With
        // 256 keys it has 512, exactly the arrays' size. At most half the slots fill, so a probe
        // meets a free one and ends.
        while ((std::size_t(1) << bits) < 2 * count)
            ++bits;
        const std::size_t slots = std::size_t(1) << bits;
        // Left unset on purpose: a word is read only where the slot beside it in keys is taken, so
        // clearing keys alone is enough.
        std::uint64_t words[2 * mostOnStack];
        std::uint32_t keys[2 * mostOnStack]; // tape indexes; 0 is a free slot
        std::fill_n(keys, slots, 0u);
        // A key takes one slot and its value starts in the next, so stepping past the value at k +
        // 1 lands on the next key, whatever the value's length.
        for (std::size_t k = object + 1; k < end; k = tape::after(doc, k + 1)) {
            const std::string_view key = tape::string(doc, k);
            const std::uint64_t word = signature(key);
            // The product's top bits choose the first slot; on a collision the probe moves one
            // slot on and wraps at the end, which the mask can do because slots is a power of two.
            for (std::size_t at = (word * 0x9E3779B97F4A7C15ull) >> (64 - bits);;
                 at = (at + 1) & (slots - 1)) {
                if (keys[at] == 0) {
                    keys[at] = std::uint32_t(k);
                    words[at] = word;
                    break;
                }
                if (words[at] == word && tape::string(doc, keys[at]) == key)
                    return key;
            }
        }
        return std::nullopt;
    }
    std::vector<std::pair<std::uint64_t, std::string_view>> sorted;
    // The count on the tape saturates, so it is only a hint here; the cap also bounds the memory
    // asked for up front, and the vector grows beyond it if needed.
    sorted.reserve(std::min<std::size_t>(count, std::size_t(1) << 20));
    for (std::size_t k = object + 1; k < end; k = tape::after(doc, k + 1)) {
        const std::string_view key = tape::string(doc, k);
        sorted.emplace_back(signature(key), key);
    }
    // Pairs sort by word and then by key, which puts equal keys side by side, so comparing
    // neighbours finds any repeat.
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t j = 1; j < sorted.size(); ++j)
        if (sorted[j] == sorted[j - 1])
            return sorted[j].second;
    return std::nullopt;
}

[[noreturn]] void refuseRepeatedKey(const Document *doc, std::size_t object, std::string_view key)
{
    QString path;
    // Index 1 is the document's top value, so the path starts from there, however deep the object
    // lies.
    appendPath(doc, 1, object, path);
    throw JsonFormatError(path, QStringLiteral("the key \"%1\" is given more than once").arg(fromUtf8(key)));
}

void requireUniqueKeys(const Document *doc, std::size_t object)
{
    if (const std::optional<std::string_view> key = repeatedKey(doc, object))
        refuseRepeatedKey(doc, object, *key);
}

// Makes a deep copy that no longer needs the document. It calls itself once per level, and the
// parser's limit of jsonMaxDepth bounds that. A repeated key in any object inside throws, so no
// partial copy is returned.
OrderedJson toOrdered(const Document *doc, std::size_t i)
{
    switch (tape::type(doc, i)) {
    case 't':
        return OrderedJson(true);
    case 'f':
        return OrderedJson(false);
    case 'l':
        return OrderedJson(tape::int64(doc, i));
    case 'u':
        return OrderedJson(tape::uint64(doc, i));
    case 'd':
        return OrderedJson(tape::float64(doc, i));
    case '"':
        return OrderedJson(std::string(tape::string(doc, i)));
    case '[': {
        OrderedJson out = OrderedJson::array();
        const std::size_t end = tape::closing(doc, i);
        for (std::size_t e = i + 1; e < end; e = tape::after(doc, e))
            out.push_back(toOrdered(doc, e));
        return out;
    }
    case '{': {
        // Checked once, then appended: looking each key up in the ordered
        // object first made an object of n keys cost n * n steps.
        requireUniqueKeys(doc, i);
        OrderedJson out = OrderedJson::object();
        // Members go straight into the underlying container, past the lookup its own insert would
        // do. That is valid only because the keys were found unique just above.
        auto &members = *out.get_ptr<OrderedJson::object_t *>();
        const std::size_t end = tape::closing(doc, i);
        for (std::size_t k = i + 1; k < end; k = tape::after(doc, k + 1))
            members.Container::emplace_back(std::string(tape::string(doc, k)), toOrdered(doc, k + 1));
        return out;
    }
    default:
        return OrderedJson();
    }
}

// Appends the path from node down to target; false when target is not inside.
bool appendPath(const Document *doc, std::size_t node, std::size_t target, QString &out)
{
    // The target itself adds nothing, so the path of the top value is the empty text.
    if (node == target)
        return true;
    const char t = tape::type(doc, node);
    if (t != '{' && t != '[')
        return false;
    const std::size_t end = tape::closing(doc, node);
    // All that a container holds lies between its own index and its closing one, so a target
    // outside that range is ruled out without a walk.
    if (target <= node || target >= end)
        return false;
    if (t == '{') {
        for (std::size_t k = node + 1; k < end;) {
            const std::size_t v = k + 1;
            const std::size_t next = tape::after(doc, v);
            // Only the child whose range holds the target is entered; the others are stepped over
            // whole. For the id in {"shop":{"types":[{"id":1}]}} the text grows as "shop",
            // "shop.types", "shop.types[0]", "shop.types[0].id".
            if (target >= v && target < next) {
                if (!out.isEmpty())
                    out += u'.';
                out += fromUtf8(tape::string(doc, k));
                return appendPath(doc, v, target, out);
            }
            k = next;
        }
        return false;
    }
    qsizetype index = 0;
    for (std::size_t e = node + 1; e < end; ++index) {
        const std::size_t next = tape::after(doc, e);
        if (target >= e && target < next) {
            // No point goes before a bracket, which gives "types[2]" and, for a list at the top,
            // "[2]". JsonError::prependKey() relies on that form when it joins paths.
            out += u'[' + QString::number(index) + u']';
            return appendPath(doc, e, target, out);
        }
        e = next;
    }
    return false;
}

// An empty key means the value at path itself, so nothing is added, not even a point.
QString joinKey(const QString &path, QAnyStringView key)
{
    if (key.empty())
        return path;
    if (path.isEmpty())
        return key.toString();
    return path + u'.' + key.toString();
}

// Whitespace around a number is allowed, as the server's texts sometimes
// carry it.
std::string_view trimmed(std::string_view s)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

// Reads a whole text as one finite number: " +12.50 " gives 12.5 and ".5" gives 0.5, while "", "12
// kg", "1,5" and "+-5" give none.
std::optional<double> parseDecimal(std::string_view text)
{
    std::string_view s = trimmed(text);
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a leading plus; a minus is
    // put back at the end.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // "NaN", "Infinity" and a number past the largest double are no amount:
    // read, they would show as "nan" and carry into every total. from_chars
    // would also take "inf" and "nan" and a second sign.
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '.'))
        return std::nullopt;
    double value = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // from_chars leaves value unchanged when the number is out of range, so the result has to come
    // from another reader: "1e400" becomes infinity and is refused, "1e-400" becomes zero.
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: read like any other number
        // reader would, to infinity (refused below) or zero.
        value = std::strtod(std::string(s).c_str(), nullptr);
    } else if (res.ec != std::errc() || res.ptr != s.data() + s.size()) {
        return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

// Applies the rules of the decimal readers to a text that is not in a document, so both accept the
// same spellings.
std::optional<double> decimalFromText(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    return parseDecimal(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

namespace {

// Takes base 10 digits only, with a sign if any. "12.0" and "1e3" leave characters over and give
// none, as does 9223372036854775808, which overflows; nothing is rounded or clipped.
std::optional<qint64> parseWhole(std::string_view text)
{
    std::string_view s = trimmed(text);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty() || s.front() == '+')
        return std::nullopt;
    qint64 value = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size())
        return std::nullopt;
    return value;
}

} // namespace

// Gives the .cpp files of this layer access to the view's place.
struct JsonInAccess
{
    static JsonIn make(const Document *doc, std::size_t index) { return JsonIn(doc, index); }
    static const Document *doc(const JsonIn &in) { return static_cast<const Document *>(in.m_doc); }
    static std::size_t index(const JsonIn &in) { return in.m_index; }
};

// Needs a non-null m_doc. The readers below also use it with the index of a value that member()
// returned: such a value lies in the same document, and a kind other than Null shows that the
// document is there.
#define DOC static_cast<const Document *>(m_doc)

Json::Kind JsonIn::kind() const
{
    return m_doc ? kindAt(DOC, m_index) : Json::Kind::Null;
}

qsizetype JsonIn::size() const
{
    if (!m_doc)
        return 0;
    const char t = tape::type(DOC, m_index);
    if (t != '[' && t != '{')
        return 0;
    const std::uint32_t n = tape::count(DOC, m_index);
    // Below 0xFFFFFF the stored count is exact. That value itself can mean "this many or more", so
    // it is not trusted.
    if (n < 0xFFFFFF)
        return n;
    // The count saturates: count by walking.
    qsizetype counted = 0;
    const std::size_t end = tape::closing(DOC, m_index);
    // In an array each step passes one element; in an object e stands on a key, so the step passes
    // the value after it and counts the pair once.
    for (std::size_t e = m_index + 1; e < end; ++counted)
        e = t == '[' ? tape::after(DOC, e) : tape::after(DOC, e + 1);
    return counted;
}

// Elements differ in length on the tape, so reaching index n means stepping over the n before it.
// Walk a whole list with forEach(), since calling at() for each index costs quadratic time.
JsonIn JsonIn::at(qsizetype index) const
{
    if (!m_doc || tape::type(DOC, m_index) != '[' || index < 0)
        return {};
    const std::size_t end = tape::closing(DOC, m_index);
    std::size_t e = m_index + 1;
    for (qsizetype i = 0; i < index && e < end; ++i)
        e = tape::after(DOC, e);
    return e < end ? JsonIn(m_doc, e) : JsonIn();
}

void JsonIn::forEach(FunctionRef<void(const JsonIn &)> f) const
{
    if (!m_doc || tape::type(DOC, m_index) != '[')
        return;
    const std::size_t end = tape::closing(DOC, m_index);
    for (std::size_t e = m_index + 1; e < end; e = tape::after(DOC, e))
        f(JsonIn(m_doc, e));
}

void JsonIn::forEachMember(FunctionRef<void(QAnyStringView, const JsonIn &)> f) const
{
    if (!m_doc || tape::type(DOC, m_index) != '{')
        return;
    // Checked before the first call, so f sees no member at all of an object that is refused.
    requireUniqueKeys(DOC, m_index);
    const std::size_t end = tape::closing(DOC, m_index);
    for (std::size_t k = m_index + 1; k < end; k = tape::after(DOC, k + 1)) {
        const std::string_view key = tape::string(DOC, k);
        // The key is a view into the document's own text, not a copy: a callback that keeps it
        // must copy it, as keys() does.
        f(QAnyStringView(QUtf8StringView(key.data(), qsizetype(key.size()))), JsonIn(m_doc, k + 1));
    }
}

QStringList JsonIn::keys() const
{
    QStringList out;
    forEachMember([&](QAnyStringView key, const JsonIn &) { out.append(key.toString()); });
    return out;
}

// Finds a value by scanning from where the last lookup stopped, so reading keys in the order they
// are stored stays cheap. Absent keys and views that are no object give a null view. The cursor
// changes although the method is const, so one view must not be read from two threads at once.
JsonIn JsonIn::member(Key key) const
{
    if (!m_doc || tape::type(DOC, m_index) != '{')
        return {};
    return withUtf8Key(key, [&](std::string_view k) -> JsonIn {
        const Document *doc = DOC;
        const std::size_t first = m_index + 1;
        const std::size_t end = tape::closing(doc, m_index);
        // The first lookup in a view checks its object once: a later one
        // then reads the only copy of each key there is.
        if (m_cursor == 0) {
            // The cursor is set only after the check passes: if it throws, the next lookup checks
            // again and throws too. Zero can mean "not checked" because a key's index is always
            // above zero.
            requireUniqueKeys(doc, m_index);
            m_cursor = first;
        }
        const std::size_t start = m_cursor > m_index && m_cursor < end ? m_cursor : first;
        const auto scan = [&](std::size_t from, std::size_t to) -> std::size_t {
            for (std::size_t i = from; i < to;) {
                const std::size_t next = tape::after(doc, i + 1);
                if (tape::string(doc, i) == k) {
                    // The next lookup starts at this key: readers that ask
                    // for a key twice (its kind, then its value) find it at
                    // once, and the key after it is one comparison further.
                    m_cursor = i;
                    return i + 1;
                }
                i = next;
            }
            return notFound;
        };
        // Take {"id":7,"name":"a"} at index 1, with "id" at 2, "name" at 5 and the end at 7.
        // Asking for "name" leaves the cursor at 5. Asking for "id" then scans 5 to 7 in vain,
        // wraps to 2 to 5 and returns the value at 3. An absent key is compared with each key once
        // and leaves the cursor alone.
        std::size_t found = scan(start, end);
        if (found == notFound && start != first)
            found = scan(first, start);
        return found == notFound ? JsonIn() : JsonIn(m_doc, found);
    });
}

// False for an absent key and for a JSON null alike; contains() tells the two apart.
bool JsonIn::has(Key key) const
{
    return !member(key).isNull();
}

bool JsonIn::contains(Key key) const
{
    // member() gives a null view for an absent key; tell it from a JSON null.
    const JsonIn v = member(key);
    return v.m_doc != nullptr;
}

// The default stands in only for an absent or null value; a value of the wrong kind still throws.
qint64 JsonIn::whole(Key key, qint64 def) const
{
    return wholeOpt(key).value_or(def);
}

std::optional<qint64> JsonIn::wholeOpt(Key key) const
{
    const JsonIn v = member(key);
    switch (v.kind()) {
    case Json::Kind::Null:
        return std::nullopt;
    case Json::Kind::Integer:
        return tape::type(DOC, v.m_index) == 'l' ? tape::int64(DOC, v.m_index)
                                                 : qint64(tape::uint64(DOC, v.m_index));
    default:
        // This call throws, so no path leaves the function without a value. A float such as 20.0
        // ends here too, even though its value is whole.
        typeError(key, QStringLiteral("expected an integer, found ") + kindName(v.kind()));
    }
}

qint64 JsonIn::wholeRequired(Key key) const
{
    const std::optional<qint64> v = wholeOpt(key);
    if (!v)
        typeError(key, QStringLiteral("expected an integer, found nothing"));
    return *v;
}

qint64 JsonIn::wholeParsed(Key key, qint64 def) const
{
    const JsonIn v = member(key);
    switch (v.kind()) {
    case Json::Kind::Null:
        return def;
    case Json::Kind::Integer:
        return tape::type(DOC, v.m_index) == 'l' ? tape::int64(DOC, v.m_index)
                                                 : qint64(tape::uint64(DOC, v.m_index));
    case Json::Kind::String:
        if (const std::optional<qint64> n = parseWhole(tape::string(DOC, v.m_index)))
            return *n;
        break;
    default:
        break;
    }
    formatError(key, QStringLiteral("not a whole number: ") + v.textForm());
}

// Shared by the decimal readers, which differ in whether the text "null" counts as missing and in
// what they give for a missing value. Errors are raised on self, the object that was asked, so the
// path ends in the key.
static std::optional<double> readDecimal(
    const JsonIn &self, const JsonIn &v, QAnyStringView key, bool nullTextIsMissing, bool *missing)
{
    *missing = false;
    // Null when v is a null view; it is used only in the cases where v has a value.
    const Document *doc = JsonInAccess::doc(v);
    switch (v.kind()) {
    case Json::Kind::Null:
        *missing = true;
        return std::nullopt;
    case Json::Kind::Integer:
    case Json::Kind::Float:
        return numberAt(doc, JsonInAccess::index(v));
    case Json::Kind::String: {
        const std::string_view s = tape::string(doc, JsonInAccess::index(v));
        if (nullTextIsMissing && s == "null") {
            *missing = true;
            return std::nullopt;
        }
        if (const std::optional<double> d = parseDecimal(s))
            return d;
        break;
    }
    default:
        break;
    }
    self.formatError(key, QStringLiteral("not a number: ") + v.textForm());
}

// An absent or null value reads as 0.0, but the text "null" throws; decimalStat() takes that text
// as 0.0 as well.
double JsonIn::decimal(Key key) const
{
    bool missing;
    return readDecimal(*this, member(key), key, false, &missing).value_or(0.0);
}

double JsonIn::decimalRequired(Key key) const
{
    bool missing;
    const std::optional<double> d = readDecimal(*this, member(key), key, false, &missing);
    // Only a JSON null or an absent key gets this far. The text "null" has already failed in
    // readDecimal(), with the same message.
    if (!d)
        formatError(key, QStringLiteral("not a number: null"));
    return *d;
}

double JsonIn::decimalStat(Key key) const
{
    bool missing;
    return readDecimal(*this, member(key), key, true, &missing).value_or(0.0);
}

// Keeps a missing value apart from a real 0, which is a valid result here; null, an absent key and
// the text "null" all give none.
std::optional<double> JsonIn::coordOpt(Key key) const
{
    bool missing;
    return readDecimal(*this, member(key), key, true, &missing);
}

// Tells 20.0 from 20: the first is read, the second throws, as does a number in a text. Whole
// numbers too large for qint64 count as floats and pass.
std::optional<double> JsonIn::floatStrictOpt(Key key) const
{
    const JsonIn v = member(key);
    switch (v.kind()) {
    case Json::Kind::Null:
        return std::nullopt;
    case Json::Kind::Float:
        return numberAt(DOC, v.m_index);
    default:
        typeError(key, QStringLiteral("expected a float, found ") + kindName(v.kind()));
    }
}

QString JsonIn::text(Key key, const QString &def) const
{
    return textOpt(key).value_or(def);
}

// Does not convert: a number or a boolean throws. Use anyText() where those should be read as
// their text. The empty text is a value, not a missing one.
std::optional<QString> JsonIn::textOpt(Key key) const
{
    const JsonIn v = member(key);
    switch (v.kind()) {
    case Json::Kind::Null:
        return std::nullopt;
    case Json::Kind::String:
        return fromUtf8(tape::string(DOC, v.m_index));
    default:
        typeError(key, QStringLiteral("expected a text, found ") + kindName(v.kind()));
    }
}

QString JsonIn::anyText(Key key, const QString &def) const
{
    const JsonIn v = member(key);
    return v.isNull() ? def : v.textForm();
}

// An absent key gives the text "null", the same as a JSON null, where anyText() would give its
// default.
QString JsonIn::textFormOrNull(Key key) const
{
    return member(key).textForm();
}

QString JsonIn::textForm() const
{
    switch (kind()) {
    case Json::Kind::Null:
        return QStringLiteral("null");
    case Json::Kind::Bool:
        return tape::type(DOC, m_index) == 't' ? QStringLiteral("true") : QStringLiteral("false");
    case Json::Kind::Integer:
        return tape::type(DOC, m_index) == 'l' ? QString::number(tape::int64(DOC, m_index))
                                               : QString::number(tape::uint64(DOC, m_index));
    case Json::Kind::Float:
        return decimalText(numberAt(DOC, m_index));
    case Json::Kind::String:
        return fromUtf8(tape::string(DOC, m_index));
    case Json::Kind::Array:
    case Json::Kind::Object:
        // Encodes a full copy of the value, which costs time in proportion to its size and throws
        // if an object inside repeats a key.
        return toJson().dumpText();
    }
    return {};
}

// True for the empty text and for one made of white space only. Plain ASCII is decided on the raw
// bytes, without making a QString.
bool isBlankText(const JsonIn &value)
{
    if (value.kind() != Json::Kind::String)
        return false; // null, numbers, flags, lists and objects all have a text form
    for (const char c : tape::string(JsonInAccess::doc(value), JsonInAccess::index(value))) {
        // Unicode has spaces outside ASCII, such as the no-break space U+00A0, so from the first
        // such byte on the decoded text must decide.
        if (static_cast<unsigned char>(c) >= 0x80)
            return value.textForm().trimmed().isEmpty();
        // The range from tab to carriage return covers codes 9 to 13, which include line feed,
        // vertical tab and form feed.
        if (c != ' ' && (c < '\t' || c > '\r'))
            return false;
    }
    return true;
}

// True for 1 and 1.0 only. A JSON true, the text "1" and a missing value give false, and no kind
// of value throws.
bool JsonIn::flagEq1(Key key) const
{
    const JsonIn v = member(key);
    const Json::Kind k = v.kind();
    return (k == Json::Kind::Integer || k == Json::Kind::Float) && numberAt(DOC, v.m_index) == 1.0;
}

// Null, an absent key, 0 and 0.0 give false. Whatever is not a number counts as set, including a
// JSON false and the texts "" and "0".
bool JsonIn::flagNot0(Key key) const
{
    const JsonIn v = member(key);
    const Json::Kind k = v.kind();
    if (k == Json::Kind::Null)
        return false;
    if (k == Json::Kind::Integer || k == Json::Kind::Float)
        return numberAt(DOC, v.m_index) != 0.0;
    return true;
}

bool JsonIn::boolOrFalse(Key key) const
{
    const JsonIn v = member(key);
    switch (v.kind()) {
    case Json::Kind::Null:
        return false;
    case Json::Kind::Bool:
        return tape::type(DOC, v.m_index) == 't';
    default:
        typeError(key, QStringLiteral("expected a boolean, found ") + kindName(v.kind()));
    }
}

bool JsonIn::boolRequired(Key key) const
{
    const JsonIn v = member(key);
    if (v.kind() != Json::Kind::Bool)
        typeError(key, QStringLiteral("expected a boolean, found ") + kindName(v.kind()));
    return tape::type(DOC, v.m_index) == 't';
}

// Compares the exact bytes: "True", " true" and the JSON boolean true all give false.
bool JsonIn::exactTrueText(Key key) const
{
    const JsonIn v = member(key);
    return v.kind() == Json::Kind::String && tape::string(DOC, v.m_index) == "true";
}

namespace {

// Reads the elements of an array view, each checked for the element kind.
void readElements(const JsonIn &array, Json::Kind elementKind, FunctionRef<void(qsizetype)> reserve,
    FunctionRef<void(const JsonIn &)> each)
{
    // Elements are handed over one by one as they pass the check, so when a later one fails,
    // each() has already seen those before it. Callers that carry on after a failure must drop
    // them.
    reserve(array.size());
    array.forEach([&](const JsonIn &element) {
        if (element.kind() != elementKind)
            throw JsonTypeError(element.path(),
                QStringLiteral("expected %1, found %2").arg(kindName(elementKind), kindName(element.kind())));
        each(element);
    });
}

} // namespace

// Returns false when there is no list: an absent key, null, or a text holding null. True means a
// list was read or an empty one stands in for it. The caller chooses the element kind and says how
// to reserve, store and clear.
static bool readListOf(const JsonIn &self, QAnyStringView key, ListRule rule, Json::Kind elementKind,
    FunctionRef<void(qsizetype)> reserve, FunctionRef<void(const JsonIn &)> each, FunctionRef<void()> clear)
{
    const auto body = [&]() -> bool {
        const JsonIn v = self.member(key);
        switch (v.kind()) {
        case Json::Kind::Null:
            return false;
        case Json::Kind::Array:
            readElements(v, elementKind, reserve, each);
            return true;
        case Json::Kind::String:
            break;
        default:
            return true; // a number, a boolean or an object: no list
        }
        const std::string_view text = tape::string(JsonInAccess::doc(v), JsonInAccess::index(v));
        if (text == "null") {
            // Whether the text "null" is an error or a missing list depends on the rule; a JSON
            // null is always a missing list.
            if (rule & ListRule::NullTextFails)
                self.typeError(key, QStringLiteral("expected a list, found the text null"));
            return false;
        }
        // The elements come from a text of their own: their errors name their
        // place in it, so put this key in front.
        JsonDoc inner;
        try {
            // A text nested too deep is caught below too, since JsonLimitError derives from
            // JsonFormatError. The inner document lives only until this lambda returns, so each()
            // must copy what it keeps and not hold on to its views.
            inner = JsonDoc::parse(QByteArray(text.data(), qsizetype(text.size())));
        } catch (JsonFormatError &) {
            self.formatError(key,
                text.empty() ? QStringLiteral("expected a list, found the empty text")
                             : QStringLiteral("not a JSON text"));
        }
        const JsonIn root = inner.root();
        if (root.isNull())
            return false;
        if (!root.isArray())
            self.typeError(
                key, QStringLiteral("expected a list, found a text holding ") + kindName(root.kind()));
        // Only this call is wrapped: the errors raised on self above already carry the full path
        // and would get it twice. An error at "[2].id" in the text under "products" goes up as
        // "products[2].id", and the bare throw keeps its type.
        try {
            readElements(root, elementKind, reserve, each);
        } catch (JsonError &e) {
            e.prependKey(joinKey(self.path(), key));
            throw;
        }
        return true;
    };

    // Without one of the two tolerant rules, errors go to the caller as they are.
    if (!(rule & (ListRule::AnyFailureIsEmpty | ListRule::LogFailureAsEmpty)))
        return body();
    try {
        return body();
    } catch (const JsonError &e) {
        if (rule & ListRule::LogFailureAsEmpty)
            qCWarning(lcCore).noquote() << "JSON list left empty:" << e.what();
        // Elements stored before the failure are dropped, so the caller gets an empty list and
        // never the first part of one. Only JSON errors are absorbed; others, such as running out
        // of memory, still go up.
        clear();
        return true;
    }
}

bool JsonIn::readList(Key key, ListRule rule, FunctionRef<void(qsizetype)> reserve,
    FunctionRef<void(const JsonIn &)> each, FunctionRef<void()> clear) const
{
    return readListOf(*this, key, rule, Json::Kind::Object, reserve, each, clear);
}

// Nothing is stored here, so there is nothing to reserve or clear. If an element fails, each() has
// already run for those before it.
bool JsonIn::forEachListed(Key key, FunctionRef<void(const JsonIn &)> each) const
{
    return readList(
        key, ListRule::NullTextIsEmpty, [](qsizetype) {}, each, [] {});
}

// The result does not tell a missing list from an empty one; both come back empty.
QStringList JsonIn::textList(Key key, ListRule rule) const
{
    QStringList out;
    readListOf(
        *this, key, rule, Json::Kind::String, [&](qsizetype n) { out.reserve(n); },
        [&](const JsonIn &e) {
            // The element may belong to the inner document of a list held in a text, so its own
            // document is used and not this view's.
            out.append(fromUtf8(tape::string(JsonInAccess::doc(e), JsonInAccess::index(e))));
        },
        [&] { out.clear(); });
    return out;
}

// Each element must be an integer: 20.0 or "20" is a failure, handled as the rule says.
QList<qint64> JsonIn::wholeList(Key key, ListRule rule) const
{
    QList<qint64> out;
    readListOf(
        *this, key, rule, Json::Kind::Integer, [&](qsizetype n) { out.reserve(n); },
        [&](const JsonIn &e) {
            const Document *doc = JsonInAccess::doc(e);
            const std::size_t i = JsonInAccess::index(e);
            out.append(tape::type(doc, i) == 'l' ? tape::int64(doc, i) : qint64(tape::uint64(doc, i)));
        },
        [&] { out.clear(); });
    return out;
}

// The result is a view into the same document, not a copy, so it must not outlive that document.
std::optional<JsonIn> JsonIn::object(Key key) const
{
    JsonIn v = member(key);
    switch (v.kind()) {
    case Json::Kind::Null:
        return std::nullopt;
    case Json::Kind::Object:
        return v;
    default:
        typeError(key, QStringLiteral("expected an object, found ") + kindName(v.kind()));
    }
}

// Gives a map from language to text even where only a single value exists. An object is copied as
// it is, whatever its keys; otherwise both languages get the value under fallbackKey. With the key
// absent and "Tea" there, the result is {"en":"Tea","fr":"Tea"}.
Json JsonIn::langMap(Key key, Key fallbackKey, LangMapRule rule) const
{
    const JsonIn v = member(key);
    switch (v.kind()) {
    case Json::Kind::Object:
        return v.toJson();
    case Json::Kind::Null:
    case Json::Kind::String:
        break;
    default:
        // Under any other rule, a number, boolean or array here falls back just as a missing value
        // does.
        if (rule == LangMapRule::Strict)
            typeError(key, QStringLiteral("expected an object, found ") + kindName(v.kind()));
    }
    const JsonIn source = member(fallbackKey);
    // With no fallback either, the entries are empty texts, not nulls. A fallback of another kind
    // keeps it: the number 5 stays a number.
    const Json fallback = source.isNull() ? Json(QString()) : source.toJson();
    Json map = Json::object();
    map.set(u"en", fallback);
    map.set(u"fr", fallback);
    return map;
}

std::optional<MicroDateTime> JsonIn::dateTimeOpt(Key key) const
{
    const JsonIn v = member(key);
    switch (v.kind()) {
    case Json::Kind::Null:
        return std::nullopt;
    case Json::Kind::String: {
        const QString text = fromUtf8(tape::string(DOC, v.m_index));
        // Times with a zone are turned into local time, so callers get one kind: on a machine two
        // hours ahead of UTC, "2024-05-01T10:00:00Z" becomes 12:00. The microseconds are kept.
        if (const std::optional<MicroDateTime> at = parseDateTime(text))
            return at->toLocalTime();
        formatError(key, QStringLiteral("not a date: ") + text);
    }
    default:
        typeError(key, QStringLiteral("expected a date text, found ") + kindName(v.kind()));
    }
}

MicroDateTime JsonIn::dateTimeRequired(Key key) const
{
    const std::optional<MicroDateTime> at = dateTimeOpt(key);
    if (!at)
        typeError(key, QStringLiteral("expected a date text, found nothing"));
    return *at;
}

// The current time replaces only a missing value; a text that is no date still throws. Two calls
// on a missing key can give different times.
MicroDateTime JsonIn::dateTimeOrNow(Key key) const
{
    const std::optional<MicroDateTime> at = dateTimeOpt(key);
    return at ? *at : MicroDateTime::currentLocal();
}

// A deep copy, usable after the document is gone; an absent key gives a JSON null.
Json JsonIn::raw(Key key) const
{
    return member(key).toJson();
}

Json JsonIn::toJson() const
{
    if (!m_doc)
        return {};
    return JsonAccess::wrap(toOrdered(DOC, m_index));
}

// The path is worked out here, by a walk from the top of the document, so reads that succeed pay
// nothing for it.
void JsonIn::typeError(Key key, const QString &detail) const
{
    throw JsonTypeError(joinKey(path(), key), detail);
}

void JsonIn::formatError(Key key, const QString &detail) const
{
    throw JsonFormatError(joinKey(path(), key), detail);
}

// Throws whatever the numbers are: comparing count with most is up to the caller. As a
// JsonLimitError it is also caught wherever a JsonFormatError is.
void JsonIn::tooMany(Key key, qsizetype count, qsizetype most) const
{
    throw JsonLimitError(
        joinKey(path(), key), QStringLiteral("%1 elements, more than the %2 expected").arg(count).arg(most));
}

// Empty both for the top value and for a null view. In a list read from a text, the path starts at
// that text's own top.
QString JsonIn::path() const
{
    QString out;
    if (m_doc)
        appendPath(DOC, 1, m_index, out);
    return out;
}
