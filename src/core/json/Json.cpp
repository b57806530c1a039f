/*
 * Holds, reads and writes JSON values. A Json with no Impl is null; otherwise its Impl holds
 * either a tree or, while `pending` is set, the encoded bytes the tree will be built from. Reads
 * go through JsonAccess::get(), which builds the tree on first need, and tree changes go through
 * edit(); dump(), kind(), copying and append() can work on pending bytes without parsing them.
 * parse() scans the text for depth, then CheckedDom builds the tree while RepeatedKeys watches for
 * a key named twice. appendJson() writes a tree back as compact text, members in their stored
 * order.
 */
#include "core/json/Json.h"

#include "core/Numbers.h"
#include "core/json/JsonError.h"
#include "core/json/JsonInternal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Stands in for a Json without an Impl, so get() can return a reference in that case too.
const OrderedJson &nullValue()
{
    static const OrderedJson value;
    return value;
}

// Signed and unsigned integers are one kind to callers. Whatever has no case of its own, binary
// values included, counts as Null.
Json::Kind kindOf(const OrderedJson &value)
{
    switch (value.type()) {
    case OrderedJson::value_t::boolean:
        return Json::Kind::Bool;
    case OrderedJson::value_t::number_integer:
    case OrderedJson::value_t::number_unsigned:
        return Json::Kind::Integer;
    case OrderedJson::value_t::number_float:
        return Json::Kind::Float;
    case OrderedJson::value_t::string:
        return Json::Kind::String;
    case OrderedJson::value_t::array:
        return Json::Kind::Array;
    case OrderedJson::value_t::object:
        return Json::Kind::Object;
    default:
        return Json::Kind::Null;
    }
}

// Kinds must match first, so the integer 1 and the float 1.0 differ. Member order counts as well:
// {"a":1,"b":2} is not the same as {"b":2,"a":1}.
bool sameValue(const OrderedJson &a, const OrderedJson &b)
{
    const Json::Kind kind = kindOf(a);
    if (kind != kindOf(b))
        return false;
    switch (kind) {
    case Json::Kind::Null:
        return true;
    case Json::Kind::Bool:
        return a.get<bool>() == b.get<bool>();
    case Json::Kind::Integer:
        // The parser stores 5 as unsigned while Json(5) stores it signed, so mixed pairs must be
        // able to match. The sign checks come before the unsigned comparison because -1 cast to
        // quint64 is 18446744073709551615 and would equal that number.
        if (a.is_number_unsigned() != b.is_number_unsigned())
            return a.get<qint64>() >= 0 && b.get<qint64>() >= 0 && a.get<quint64>() == b.get<quint64>();
        return a.is_number_unsigned() ? a.get<quint64>() == b.get<quint64>()
                                      : a.get<qint64>() == b.get<qint64>();
    case Json::Kind::Float:
        return a.get<double>() == b.get<double>();
    case Json::Kind::String:
        return a.get_ref<const std::string &>() == b.get_ref<const std::string &>();
    case Json::Kind::Array:
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!sameValue(a[i], b[i]))
                return false;
        }
        return true;
    case Json::Kind::Object: {
        if (a.size() != b.size())
            return false;
        // The sizes are equal here, so testing one iterator for the end covers both.
        auto ia = a.items().begin();
        auto ib = b.items().begin();
        for (; ia != a.items().end(); ++ia, ++ib) {
            if (ia.key() != ib.key() || !sameValue(ia.value(), ib.value()))
                return false;
        }
        return true;
    }
    }
    return false;
}

} // namespace

void appendJsonString(QByteArray &out, std::string_view text)
{
    out += '"';
    appendJsonStringBody(out, text);
    out += '"';
}

// Copies runs of ordinary bytes in one go and stops only at a byte that needs an escape. For a"b
// the quote at index 1 flushes "a", writes \" and sets `plain` to 2; the last append adds "b".
// UTF-8 sequences pass through unchanged.
void appendJsonStringBody(QByteArray &out, std::string_view text)
{
    static const char hex[] = "0123456789abcdef";
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative without this cast and would
        // be taken for control characters.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(text.data() + plain, qsizetype(i - plain));
        plain = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    // The run after the last escape, or the whole text when nothing was escaped.
    out.append(text.data() + plain, qsizetype(text.size() - plain));
}

// Writes without spaces and calls itself for nested values, so the stack grows with the nesting of
// the tree.
void appendJson(QByteArray &out, const OrderedJson &value)
{
    switch (value.type()) {
    case OrderedJson::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        break;
    case OrderedJson::value_t::number_integer: {
        // Room for the longest 64-bit number, 20 characters with its sign. to_chars() writes no
        // terminator; the length comes from the pointer it returns.
        char buf[24];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, value.get<qint64>()).ptr - buf);
        break;
    }
    case OrderedJson::value_t::number_unsigned: {
        char buf[24];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, value.get<quint64>()).ptr - buf);
        break;
    }
    case OrderedJson::value_t::number_float: {
        // JSON has no nan or infinity.
        const double d = value.get<double>();
        if (std::isfinite(d))
            appendDecimalText(out, d);
        else
            out += "null";
        break;
    }
    case OrderedJson::value_t::string:
        appendJsonString(out, value.get_ref<const std::string &>());
        break;
    case OrderedJson::value_t::array: {
        out += '[';
        bool first = true;
        for (const OrderedJson &element : value) {
            if (!first)
                out += ',';
            first = false;
            appendJson(out, element);
        }
        out += ']';
        break;
    }
    case OrderedJson::value_t::object: {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            appendJsonString(out, it.key());
            out += ':';
            appendJson(out, it.value());
        }
        out += '}';
        break;
    }
    default:
        out += "null";
    }
}

// Copies whichever form is current. Pending bytes are copied as they are, so copying an unread
// value neither parses it nor takes the lock in build(). The acquire load pairs with the release
// store there: once the flag reads false, the finished tree is visible.
Json::Impl::Impl(const Impl &other)
{
    if (other.pending.load(std::memory_order_acquire)) {
        encoded = other.encoded;
        pending.store(true, std::memory_order_relaxed);
    } else {
        value = other.value;
    }
}

// Written out because an atomic flag cannot be moved. The relaxed load relies on no other thread
// using `other` during the move.
Json::Impl::Impl(Impl &&other) noexcept
    : value(std::move(other.value))
    , encoded(std::move(other.encoded))
    , pending(other.pending.load(std::memory_order_relaxed))
{
}

// Turns pending bytes into the tree, once, even when several threads read the same value. The flag
// is tested without the lock first, so a built value costs one atomic load.
void JsonAccess::build(Json::Impl &impl)
{
    if (!impl.pending.load(std::memory_order_acquire))
        return;
    // One mutex serves every value, so first reads of different values wait for one another.
    static std::mutex building;
    const std::lock_guard lock(building);
    // Another thread may have built the tree while this one waited. The mutex already orders the
    // two, so a relaxed load is enough.
    if (!impl.pending.load(std::memory_order_relaxed))
        return;
    // The bytes come from our own writer, so they always parse.
    impl.value = OrderedJson::parse(impl.encoded.cbegin(), impl.encoded.cend(), nullptr, false);
    // Stored last, so that a thread seeing false finds the tree complete. `encoded` is left in
    // place on purpose of safety for readers: one that saw the flag still set may be copying those
    // bytes now.
    impl.pending.store(false, std::memory_order_release);
}

// Works on a const Json because the constness of the pointer does not reach the Impl. The
// reference holds until the Json is changed, assigned to or destroyed.
const OrderedJson &JsonAccess::get(const Json &json)
{
    if (!json.m_impl)
        return nullValue();
    build(*json.m_impl);
    return json.m_impl->value;
}

// Gives a null value an Impl to change and builds pending bytes first, so the change applies to
// the real content. The bytes are then dropped, as they will no longer match. Unlike get(), this
// needs the Json to itself: clearing the bytes is not locked.
OrderedJson &JsonAccess::edit(Json &json)
{
    if (!json.m_impl)
        json.m_impl = std::make_unique<Json::Impl>();
    build(*json.m_impl);
    json.m_impl->encoded.clear();
    return json.m_impl->value;
}

// Takes the bytes on trust and does not look at them. They must be one complete array or object
// with no space around it: kind() judges by the first byte, and append() cuts off the last byte to
// add an element.
Json JsonAccess::fromEncoded(QByteArray &&encoding)
{
    auto impl = std::make_unique<Json::Impl>();
    impl->encoded = std::move(encoding);
    impl->pending.store(true, std::memory_order_relaxed);
    return Json(std::move(impl));
}

// Splices pending bytes straight into the output, so a record encoded once is neither parsed nor
// written again when it goes into a larger text.
void JsonAccess::appendTo(QByteArray &out, const Json &json)
{
    if (json.m_impl && json.m_impl->pending.load(std::memory_order_acquire))
        out += json.m_impl->encoded;
    else
        appendJson(out, get(json));
}

Json JsonAccess::wrap(OrderedJson &&value)
{
    return Json(std::make_unique<Json::Impl>(Json::Impl { std::move(value) }));
}

// Null needs no allocation: get() answers with the shared null, and edit() makes an Impl when one
// is needed.
Json::Json() = default;
Json::Json(std::nullptr_t) { }
Json::Json(bool value)
    : m_impl(std::make_unique<Impl>(Impl { OrderedJson(value) }))
{
}
Json::Json(int value)
    : m_impl(std::make_unique<Impl>(Impl { OrderedJson(qint64(value)) }))
{
}
Json::Json(qint64 value)
    : m_impl(std::make_unique<Impl>(Impl { OrderedJson(value) }))
{
}
// A nan or infinity is kept as given but written as null, so it does not survive dump() and
// parse().
Json::Json(double value)
    : m_impl(std::make_unique<Impl>(Impl { OrderedJson(value) }))
{
}
Json::Json(const QString &value)
    : m_impl(std::make_unique<Impl>(Impl { OrderedJson(value.toStdString()) }))
{
}
Json::Json(std::unique_ptr<Impl> impl)
    : m_impl(std::move(impl))
{
}

// Copies are independent, each with its own Impl. A built tree is copied in full.
Json::Json(const Json &other)
    : m_impl(other.m_impl ? std::make_unique<Impl>(*other.m_impl) : nullptr)
{
}
// The source is left without an Impl and so reads as null.
Json::Json(Json &&other) noexcept = default;
Json &Json::operator=(const Json &other)
{
    // Spares a needless copy. The new Impl is made before the old one is released.
    if (this != &other)
        m_impl = other.m_impl ? std::make_unique<Impl>(*other.m_impl) : nullptr;
    return *this;
}
Json &Json::operator=(Json &&other) noexcept = default;
Json::~Json() = default;

Json Json::object()
{
    return JsonAccess::wrap(OrderedJson::object());
}

Json Json::array()
{
    return JsonAccess::wrap(OrderedJson::array());
}

namespace {

// One pass over the bytes before any tree is built: false when arrays and
// objects nest deeper than jsonMaxDepth. Brackets inside strings do not count.
bool withinDepth(QByteArrayView utf8)
{
    // Closing brackets are not matched against opening ones; malformed text is left for the parser
    // to refuse. For parsed values the limit also bounds the recursion of appendJson() and
    // sameValue().
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > jsonMaxDepth)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// Follows the parser through the text: where it stands, as a path, and the
// first object found naming a key twice. Such an object is refused as the
// tape reader refuses it, so that no reader takes one copy and another the
// other.
class RepeatedKeys
{
public:
    // The enclosing array's index is not moved yet: it advances when this container closes, so
    // paths made inside it name the right element.
    void open(bool object) { m_frames.push_back({ object, {}, {}, 0 }); }

    void key(const std::string &key)
    {
        if (m_frames.empty())
            return;
        if (Frame &top = m_frames.back(); top.object) {
            top.last = key;
            // A failed insert means the object already had this key. The first repeat found is the
            // one reported; later ones leave the error and path alone.
            if (!top.keys.insert(key).second && m_error.isEmpty()) {
                m_error = QStringLiteral("the key \"%1\" is given more than once").arg(fromUtf8(key));
                m_path = pathToTop();
            }
        }
    }

    void close()
    {
        if (!m_frames.empty())
            m_frames.pop_back();
        // The closed container was itself an element if an array encloses it, so it is counted
        // after its own frame is gone.
        elementDone();
    }

    void value() { elementDone(); }

    // Throws when an object named a key twice.
    void check() const
    {
        if (!m_error.isEmpty())
            throw JsonFormatError(m_path, m_error);
    }

private:
    // One array or object still open. `keys` and `last` serve objects, `index` serves arrays.
    struct Frame
    {
        bool object = false;
        // Looked up at each key: an object of n keys costs n steps, not
        // n * n (a reply can name a million).
        std::unordered_set<std::string> keys = {};
        std::string last = {}; // the key being read
        qsizetype index = 0; // the element being read, in an array
    };

    void elementDone()
    {
        if (!m_frames.empty() && !m_frames.back().object)
            ++m_frames.back().index;
    }

    // The path of the innermost object, as the tape reader writes paths.
    QString pathToTop() const
    {
        QString out;
        // Stops before the last frame, which is the object at fault. In
        // {"a":[{"x":1},{"b":1,"b":2}]} the outer object gives "a" and the array, one element
        // done, gives "[1]": the path is "a[1]". A repeat in the top object gives an empty path.
        for (std::size_t i = 0; i + 1 < m_frames.size(); ++i) {
            const Frame &frame = m_frames[i];
            if (frame.object) {
                if (!out.isEmpty())
                    out += u'.';
                out += fromUtf8(frame.last);
            } else {
                out += u'[' + QString::number(frame.index) + u']';
            }
        }
        return out;
    }

    std::vector<Frame> m_frames;
    QString m_error;
    QString m_path;
};

// Builds the value as nlohmann's tree builder does and tells RepeatedKeys
// what it reads. An ordered object is a list searched from the front, and
// that builder looks each key up before it adds it: an object of n keys took
// n * n steps (20,000 keys, six seconds). Keys are appended here without a
// search; an object naming one twice is refused by RepeatedKeys, so its
// second copy is never read. nlohmann's parser with a callback was worse
// still: it looked through the whole enclosing array at the end of each
// object in it.
class CheckedDom
{
public:
    // Both arguments are held by reference and must outlive the builder.
    CheckedDom(OrderedJson &into, RepeatedKeys &keys)
        : m_root(into)
        , m_keys(keys)
    {
    }

    // In these handlers RepeatedKeys is told first, then the value is placed. The true that put()
    // returns tells the parser to go on.
    bool null() { return m_keys.value(), put(OrderedJson()); }
    bool boolean(bool v) { return m_keys.value(), put(OrderedJson(v)); }
    bool number_integer(OrderedJson::number_integer_t v) { return m_keys.value(), put(OrderedJson(v)); }
    bool number_unsigned(OrderedJson::number_unsigned_t v) { return m_keys.value(), put(OrderedJson(v)); }
    bool number_float(OrderedJson::number_float_t v, const OrderedJson::string_t &)
    {
        return m_keys.value(), put(OrderedJson(v));
    }
    bool string(OrderedJson::string_t &v) { return m_keys.value(), put(OrderedJson(std::move(v))); }
    bool binary(OrderedJson::binary_t &v) { return m_keys.value(), put(OrderedJson(std::move(v))); }
    bool start_object(std::size_t)
    {
        m_keys.open(true);
        return open(OrderedJson::object());
    }
    bool key(OrderedJson::string_t &k)
    {
        m_keys.key(k);
        auto &members = *m_open.back()->get_ptr<OrderedJson::object_t *>();
        // Calls the underlying vector's emplace_back, which skips the key search of the ordered
        // map's own insert. The null holds the place until the value arrives.
        members.Container::emplace_back(std::move(k), OrderedJson());
        // Good until the next key. If the value is an object, its own keys move this pointer, but
        // by then the outer value is placed and open() has its address.
        m_member = &members.back().second;
        return true;
    }
    bool end_object() { return m_keys.close(), close(); }
    bool start_array(std::size_t)
    {
        m_keys.open(false);
        return open(OrderedJson::array());
    }
    bool end_array() { return m_keys.close(), close(); }
    // Returning false stops the parser at the first error; no exception is thrown from here.
    template<class Exception> bool parse_error(std::size_t, const std::string &, const Exception &)
    {
        m_errored = true;
        return false;
    }
    bool is_errored() const { return m_errored; }

private:
    // Places a value where the text stands: the top, the next element of the
    // open array or the value of the key just read.
    OrderedJson *place(OrderedJson &&value)
    {
        // Nothing is open, so this is the top value itself.
        if (m_open.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        if (OrderedJson *top = m_open.back(); top->is_array()) {
            auto &elements = *top->get_ptr<OrderedJson::array_t *>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        *m_member = std::move(value);
        return m_member;
    }
    bool put(OrderedJson &&value) { return place(std::move(value)), true; }
    // An open array or object is the last of its parent's, which grows no
    // further until it closes: the pointer stays good.
    bool open(OrderedJson &&value)
    {
        // Keeps the address of the value inside its parent, not of the argument, so that children
        // land in the final tree.
        m_open.push_back(place(std::move(value)));
        return true;
    }
    bool close()
    {
        m_open.pop_back();
        return true;
    }

    OrderedJson &m_root;
    RepeatedKeys &m_keys;
    // The open containers from the top down; the last one receives the next value.
    std::vector<OrderedJson *> m_open;
    OrderedJson *m_member = nullptr;
    bool m_errored = false;
};

} // namespace

// Throws JsonLimitError for text nested too deep and JsonFormatError for anything else it refuses,
// empty text included.
Json Json::parse(QByteArrayView utf8)
{
    // The parser takes a NUL byte for the end of the text: "123" and a NUL
    // would read as 123. No JSON text holds one, in a string or outside.
    if (utf8.contains('\0'))
        throw JsonFormatError(QString(), QStringLiteral("not a JSON text (a NUL byte)"));
    // Done before parsing, so text that is too deep is refused without building any of its tree.
    if (!withinDepth(utf8))
        throw JsonLimitError(QString(), QStringLiteral("nested deeper than %1 levels").arg(jsonMaxDepth));
    RepeatedKeys repeated;
    OrderedJson value;
    CheckedDom dom(value, repeated);
    // A number beyond the range of a double, such as 1e999, fails here too.
    if (!OrderedJson::sax_parse(utf8.begin(), utf8.end(), &dom) || dom.is_errored())
        throw JsonFormatError(QString(), QStringLiteral("not a JSON text"));
    // Reached only with well-formed text, so a syntax error is reported ahead of a repeated key.
    repeated.check();
    return JsonAccess::wrap(std::move(value));
}

QByteArray Json::dump() const
{
    if (m_impl && m_impl->pending.load(std::memory_order_acquire))
        return m_impl->encoded;
    QByteArray out;
    appendJson(out, JsonAccess::get(*this));
    return out;
}

QString Json::dumpText() const
{
    return QString::fromUtf8(dump());
}

// A string comes out bare, without quotes or escapes. Integers, true, false, null, arrays and
// objects read as in dump().
QString Json::textForm() const
{
    const OrderedJson &v = JsonAccess::get(*this);
    switch (kind()) {
    case Kind::Float:
        return decimalText(v.get<double>());
    case Kind::String:
        return fromUtf8(v.get_ref<const std::string &>());
    default:
        return dumpText();
    }
}

// Pending bytes hold an array or an object, so the first byte settles the kind without parsing.
Json::Kind Json::kind() const
{
    if (m_impl && m_impl->pending.load(std::memory_order_acquire))
        return m_impl->encoded.startsWith('{') ? Kind::Object : Kind::Array;
    return kindOf(JsonAccess::get(*this));
}

bool Json::toBool() const
{
    return isBool() && JsonAccess::get(*this).get<bool>();
}

// Gives 0 instead of an error for what is not an integer; a caller who must tell that from a real
// 0 asks isInteger() first.
qint64 Json::toWhole() const
{
    return isInteger() ? JsonAccess::get(*this).get<qint64>() : 0;
}

double Json::toDouble() const
{
    return isNumber() ? JsonAccess::get(*this).get<double>() : 0.0;
}

QString Json::toText() const
{
    return isString() ? fromUtf8(JsonAccess::get(*this).get_ref<const std::string &>()) : QString();
}

bool Json::contains(QAnyStringView key) const
{
    const OrderedJson &v = JsonAccess::get(*this);
    return v.is_object() && v.contains(utf8Key(key));
}

// An absent key and a key holding null both give null; contains() tells them apart. The result is
// a copy, so changing it leaves this object as it was until it is passed back to set().
Json Json::value(QAnyStringView key) const
{
    const OrderedJson &v = JsonAccess::get(*this);
    if (!v.is_object())
        return {};
    const auto it = v.find(utf8Key(key));
    if (it == v.end())
        return {};
    return JsonAccess::wrap(OrderedJson(*it));
}

// A null becomes an object first; any other non-object is left unchanged, without an error. An
// existing key keeps its position and gets the new value, a new key goes to the end. The key is
// searched for from the front, so filling an object of n keys this way takes about n * n steps.
void Json::set(QAnyStringView key, Json value)
{
    OrderedJson &v = JsonAccess::edit(*this);
    if (v.is_null())
        v = OrderedJson::object();
    if (!v.is_object())
        return;
    // `value` is this function's own copy, so its tree can be moved out. A null is handled apart
    // to avoid making an Impl for it.
    OrderedJson taken = value.m_impl ? std::move(JsonAccess::edit(value)) : OrderedJson();
    v[utf8Key(key)] = std::move(taken);
}

QStringList Json::keys() const
{
    QStringList out;
    const OrderedJson &v = JsonAccess::get(*this);
    if (!v.is_object())
        return out;
    out.reserve(qsizetype(v.size()));
    for (auto it = v.begin(); it != v.end(); ++it)
        out.append(fromUtf8(it.key()));
    return out;
}

// Counts elements or members; a string gives 0, not its length.
qsizetype Json::size() const
{
    const OrderedJson &v = JsonAccess::get(*this);
    return v.is_array() || v.is_object() ? qsizetype(v.size()) : 0;
}

// An index out of range gives null, as does an element that is null. The element is copied with
// everything below it.
Json Json::at(qsizetype index) const
{
    const OrderedJson &v = JsonAccess::get(*this);
    if (!v.is_array() || index < 0 || std::size_t(index) >= v.size())
        return {};
    return JsonAccess::wrap(OrderedJson(v[std::size_t(index)]));
}

void Json::append(Json value)
{
    // A list of written records stays bytes: an empty array takes an encoded
    // element as bytes, and an encoded array takes any element as bytes.
    const bool valueEncoded = value.m_impl && value.m_impl->pending.load(std::memory_order_relaxed);
    const bool selfEncoded = m_impl && m_impl->pending.load(std::memory_order_relaxed);
    // An array that already has elements in its tree stays a tree, and so does one made from null:
    // neither takes the byte route.
    if (selfEncoded || (valueEncoded && m_impl && m_impl->value.is_array() && m_impl->value.empty())) {
        if (!selfEncoded) {
            // From here the bytes are the content, and the empty tree is replaced when build()
            // next runs.
            m_impl->encoded = QByteArrayLiteral("[]");
            m_impl->pending.store(true, std::memory_order_relaxed);
        }
        QByteArray &bytes = m_impl->encoded;
        if (!bytes.startsWith('['))
            return;
        // Reopens the array. "[]" becomes "[", one byte, so no comma is added; [{"a":1}] becomes
        // [{"a":1}, which is longer, so a comma goes before the new element. The closing bracket
        // is put back last.
        bytes.chop(1);
        if (bytes.size() > 1)
            bytes += ',';
        JsonAccess::appendTo(bytes, value);
        bytes += ']';
        return;
    }
    // The tree route follows the rules of set(): null becomes an array, any other non-array is
    // left unchanged.
    OrderedJson &v = JsonAccess::edit(*this);
    if (v.is_null())
        v = OrderedJson::array();
    if (!v.is_array())
        return;
    v.push_back(value.m_impl ? std::move(JsonAccess::edit(value)) : OrderedJson());
}

// Builds both trees, even when both sides are still pending bytes.
bool operator==(const Json &a, const Json &b)
{
    return sameValue(JsonAccess::get(a), JsonAccess::get(b));
}

// Null members are left out and nested values become JSON text: {"a":null,"b":7,"c":"x","d":[1]}
// gives b=7, c=x and d=[1], in that order. A value that is not an object gives no fields.
QList<std::pair<QString, QString>> formFieldsOf(const Json &object)
{
    QList<std::pair<QString, QString>> fields;
    const OrderedJson &v = JsonAccess::get(object);
    if (!v.is_object())
        return fields;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.value().is_null())
            continue;
        fields.append({ fromUtf8(it.key()), JsonAccess::wrap(OrderedJson(it.value())).textForm() });
    }
    return fields;
}

void PrintTo(const Json &value, std::ostream *os)
{
    *os << value.dump().toStdString();
}

// Converts by way of text and Qt's own parser. Objects become maps sorted by key, so the member
// order kept here is lost.
QVariant Json::toVariant() const
{
    // Wrapped in a list: a document must be an object or an array.
    const QByteArray text = '[' + dump() + ']';
    return QJsonDocument::fromJson(text).array().at(0).toVariant();
}

QVariantMap Json::toVariantMap() const
{
    return isObject() ? toVariant().toMap() : QVariantMap();
}

// The reverse trip, with the same wrapping in a list and at(0) to take it off again. The list
// counts as one level for parse(), which throws if the value nests too deep. Members come in the
// order Qt writes them.
Json Json::fromVariant(const QVariant &value)
{
    const QJsonArray wrapped { QJsonValue::fromVariant(value) };
    return parse(QJsonDocument(wrapped).toJson(QJsonDocument::Compact)).at(0);
}
