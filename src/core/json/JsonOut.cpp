#include "core/json/JsonOut.h"

#include "core/Numbers.h"
#include "core/json/JsonInternal.h"

#include <charconv>
#include <cmath>

namespace {

// Plain characters go into a JSON string as they are.
constexpr bool plain(char16_t c)
{
    return c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\';
}

// Appends UTF-16 text as a JSON string: the common all-ASCII text is narrowed
// in place; anything else goes through Qt's UTF-8 conversion so that every
// text is encoded exactly as QString::toUtf8() does.
void appendUtf16String(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size() + 2);
    char *dst = out.data() + start;
    *dst++ = '"';
    for (const QChar c : text) {
        if (!plain(c.unicode())) {
            out.truncate(start);
            const QByteArray utf8 = text.toUtf8();
            appendJsonString(out, std::string_view(utf8.constData(), std::size_t(utf8.size())));
            return;
        }
        *dst++ = char(c.unicode());
    }
    *dst = '"';
}

void appendKey(QByteArray &out, QAnyStringView key)
{
    key.visit([&](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QStringView>) {
            appendUtf16String(out, view);
        } else {
            withUtf8Key(view, [&](std::string_view k) { appendJsonString(out, k); });
        }
    });
}

void appendWhole(QByteArray &out, qint64 value)
{
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr - buf);
}

// A buffer past this size is large: it grows into the thread's spare buffer
// and, once written, becomes the spare instead of going back to the system.
constexpr qsizetype largeBuffer = qsizetype(1) << 20;
// The largest spare a thread keeps, as the reader keeps its parse buffers.
constexpr qsizetype keptCapacity = qsizetype(64) << 20;

// The buffer of the last large write on this thread, empty, kept for the
// next: writing a large list then fills pages already mapped, which costs a
// fraction of faulting in fresh ones.
QByteArray &spareBuffer()
{
    thread_local QByteArray spare;
    return spare;
}

constexpr quint32 hashStart = 2166136261u;
constexpr quint32 hashStep(quint32 h, quint8 byte)
{
    return (h ^ byte) * 16777619u;
}

// FNV-1a over a quoted key's bytes.
quint32 hashOf(const char *bytes, qsizetype size)
{
    quint32 h = hashStart;
    for (qsizetype i = 0; i < size; ++i)
        h = hashStep(h, quint8(bytes[i]));
    return h;
}

} // namespace

JsonOut::JsonOut()
{
    openObject();
}

void JsonOut::openObject()
{
    // Most records take a few hundred bytes: fewer regrowths.
    m_bytes.reserve(512);
    m_bytes += '{';
}
JsonOut::JsonOut(JsonOut &&) noexcept = default;
JsonOut &JsonOut::operator=(JsonOut &&) noexcept = default;

JsonOut::~JsonOut()
{
    releaseBuffer();
}

void JsonOut::makeRoom(qsizetype more)
{
    const qsizetype needed = m_bytes.size() + more;
    if (needed <= m_bytes.capacity() || needed < largeBuffer)
        return;
    QByteArray &spare = spareBuffer();
    if (spare.capacity() >= needed) {
        spare.append(QByteArrayView(m_bytes));
        m_bytes.swap(spare);
        spare = QByteArray();
        return;
    }
    m_bytes.reserve(std::max(needed, 2 * m_bytes.capacity()));
}

void JsonOut::releaseBuffer()
{
    const qsizetype capacity = m_bytes.capacity();
    if (capacity < largeBuffer || capacity > keptCapacity || !m_bytes.isDetached())
        return;
    QByteArray &spare = spareBuffer();
    if (capacity <= spare.capacity())
        return;
    m_bytes.resize(0); // keeps the capacity
    spare = std::move(m_bytes);
    m_bytes = QByteArray();
}

namespace {

constexpr char16_t codeUnit(char c)
{
    return static_cast<unsigned char>(c);
}
constexpr char16_t codeUnit(QChar c)
{
    return c.unicode();
}

// The member's comma, quoted key and colon in one piece, hashing the quoted
// key as it goes; false, with nothing written, for a key that is long or has
// a character to escape or encode.
template<class View>
bool plainKeyInto(char (&buf)[128], qsizetype &size, quint32 &hash, View key, bool comma)
{
    if (key.size() > qsizetype(sizeof buf) - 4)
        return false;
    qsizetype n = 0;
    quint32 h = hashStart;
    if (comma)
        buf[n++] = ',';
    buf[n++] = '"';
    h = hashStep(h, '"');
    for (const auto c : key) {
        const char16_t u = codeUnit(c);
        if (!plain(u))
            return false;
        buf[n++] = char(u);
        h = hashStep(h, quint8(u));
    }
    buf[n++] = '"';
    h = hashStep(h, '"');
    buf[n++] = ':';
    size = n;
    hash = h;
    return true;
}

} // namespace

qsizetype JsonOut::beginMember(Key key)
{
    if (m_bytes.isEmpty())
        openObject();
    const qsizetype start = m_bytes.size();
    const bool comma = !m_members.isEmpty();
    // Keys are nearly always short ASCII names, written in one append.
    char buf[128];
    qsizetype size = 0;
    const bool plainKey
        = key.visit([&](auto view) { return plainKeyInto(buf, size, m_open.hash, view, comma); });
    if (plainKey) {
        m_bytes.append(buf, size);
        m_open.keyStart = start + (comma ? 1 : 0);
        m_open.keyEnd = start + size - 1;
        m_open.valueStart = start + size;
        return start;
    }
    if (comma)
        m_bytes += ',';
    m_open.keyStart = m_bytes.size();
    appendKey(m_bytes, key);
    m_open.keyEnd = m_bytes.size();
    m_open.hash = hashOf(m_bytes.constData() + m_open.keyStart, m_open.keyEnd - m_open.keyStart);
    m_bytes += ':';
    m_open.valueStart = m_bytes.size();
    return start;
}

JsonOut &JsonOut::endMember(qsizetype start)
{
    Member m = m_open;
    m.valueEnd = m_bytes.size();

    quint64 &word = m_seen[(m.hash / 64) % m_seen.size()];
    const quint64 bit = quint64(1) << (m.hash % 64);
    if (word & bit) {
        const QByteArrayView key(m_bytes.constData() + m.keyStart, m.keyEnd - m.keyStart);
        for (qsizetype i = 0; i < m_members.size(); ++i) {
            Member &old = m_members[i];
            if (old.hash != m.hash
                || key != QByteArrayView(m_bytes.constData() + old.keyStart, old.keyEnd - old.keyStart))
                continue;
            // The new value takes the old one's place.
            const QByteArray value = m_bytes.mid(m.valueStart, m.valueEnd - m.valueStart);
            m_bytes.truncate(start);
            m_bytes.replace(old.valueStart, old.valueEnd - old.valueStart, value);
            const qsizetype shift = value.size() - (old.valueEnd - old.valueStart);
            old.valueEnd += shift;
            for (qsizetype j = i + 1; j < m_members.size(); ++j) {
                Member &later = m_members[j];
                later.keyStart += shift;
                later.keyEnd += shift;
                later.valueStart += shift;
                later.valueEnd += shift;
            }
            return *this;
        }
    }
    word |= bit;
    m_members.append(m);
    return *this;
}

JsonOut &JsonOut::literal(Key key, QByteArrayView bytes)
{
    const qsizetype start = beginMember(key);
    m_bytes.append(bytes);
    return endMember(start);
}

JsonOut &JsonOut::whole(Key key, qint64 value)
{
    const qsizetype start = beginMember(key);
    appendWhole(m_bytes, value);
    return endMember(start);
}

JsonOut &JsonOut::wholeOpt(Key key, std::optional<qint64> value)
{
    return value ? whole(key, *value) : null(key);
}

JsonOut &JsonOut::decimal(Key key, double value)
{
    // Decimal texts hold no character that needs escaping.
    const qsizetype start = beginMember(key);
    m_bytes += '"';
    appendDecimalText(m_bytes, value);
    m_bytes += '"';
    return endMember(start);
}

JsonOut &JsonOut::decimalOpt(Key key, std::optional<double> value)
{
    return value ? decimal(key, *value) : null(key);
}

JsonOut &JsonOut::decimalNumber(Key key, double value)
{
    // JSON has no nan or infinity.
    if (!std::isfinite(value))
        return null(key);
    const qsizetype start = beginMember(key);
    appendDecimalText(m_bytes, value);
    return endMember(start);
}

JsonOut &JsonOut::decimalTextOrNullText(Key key, std::optional<double> value)
{
    return value ? decimal(key, *value) : literal(key, "\"null\"");
}

JsonOut &JsonOut::text(Key key, const QString &value)
{
    const qsizetype start = beginMember(key);
    appendUtf16String(m_bytes, value);
    return endMember(start);
}

JsonOut &JsonOut::textOpt(Key key, const std::optional<QString> &value)
{
    return value ? text(key, *value) : null(key);
}

JsonOut &JsonOut::flag10(Key key, bool value)
{
    return literal(key, value ? "1" : "0");
}

JsonOut &JsonOut::boolean(Key key, bool value)
{
    return literal(key, value ? "true" : "false");
}

JsonOut &JsonOut::langMapText(Key key, const Json &map)
{
    return map.isNull() ? literal(key, "\"null\"") : encodedText(key, map.dump());
}

JsonOut &JsonOut::encodedText(Key key, QByteArrayView utf8)
{
    const qsizetype start = beginMember(key);
    makeRoom(utf8.size() + 2);
    appendJsonString(m_bytes, std::string_view(utf8.data(), std::size_t(utf8.size())));
    return endMember(start);
}

void JsonOut::openList(ElementForm form)
{
    m_bytes += form == ElementForm::Text ? QByteArrayView("\"[") : QByteArrayView("[");
}

void JsonOut::closeList(ElementForm form)
{
    m_bytes += form == ElementForm::Text ? QByteArrayView("]\"") : QByteArrayView("]");
}

void JsonOut::appendElement(const Json &element, bool first, ElementForm form)
{
    // A record's toJson() is normally still its encoding; anything else is
    // encoded here first.
    QByteArray encoded;
    QByteArrayView bytes;
    if (JsonAccess::isEncoded(element)) {
        bytes = JsonAccess::encoding(element);
    } else {
        JsonAccess::appendTo(encoded, element);
        bytes = encoded;
    }
    makeRoom(bytes.size() + 1);
    if (!first)
        m_bytes += ',';
    // Brackets and commas need no escaping, so the text of the array is the
    // elements' escaped texts between them.
    if (form == ElementForm::Text)
        appendJsonStringBody(m_bytes, std::string_view(bytes.data(), std::size_t(bytes.size())));
    else
        m_bytes.append(bytes);
}

JsonOut &JsonOut::dateTime(Key key, const MicroDateTime &value)
{
    return text(key, dateTimeText(value));
}

JsonOut &JsonOut::dateTimeOrNullText(Key key, const std::optional<MicroDateTime> &value)
{
    return value ? dateTime(key, *value) : literal(key, "\"null\"");
}

JsonOut &JsonOut::dateTimeOrNull(Key key, const std::optional<MicroDateTime> &value)
{
    return value ? dateTime(key, *value) : null(key);
}

JsonOut &JsonOut::json(Key key, const Json &value)
{
    const qsizetype start = beginMember(key);
    if (JsonAccess::isEncoded(value))
        makeRoom(JsonAccess::encoding(value).size());
    JsonAccess::appendTo(m_bytes, value);
    return endMember(start);
}

JsonOut &JsonOut::null(Key key)
{
    return literal(key, "null");
}

Json JsonOut::take()
{
    if (m_bytes.isEmpty())
        openObject();
    QByteArray bytes;
    if (m_bytes.capacity() >= largeBuffer) {
        // The written bytes in a buffer of their size; this one is kept.
        bytes.reserve(m_bytes.size() + 1);
        bytes.append(QByteArrayView(m_bytes));
        bytes += '}';
        releaseBuffer();
    } else {
        m_bytes += '}';
        bytes = std::move(m_bytes);
    }
    // The next member starts a new object.
    m_bytes = QByteArray();
    m_members.clear();
    m_seen = {};
    return JsonAccess::fromEncoded(std::move(bytes));
}

QByteArray JsonOut::dump() const
{
    if (m_bytes.isEmpty())
        return QByteArrayLiteral("{}");
    QByteArray bytes;
    bytes.reserve(m_bytes.size() + 1);
    bytes.append(QByteArrayView(m_bytes));
    bytes += '}';
    return bytes;
}
