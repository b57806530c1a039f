#include "core/json/JsonOut.h"

#include "core/Numbers.h"
#include "core/json/JsonInternal.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Plain characters go into a JSON string as they are.
constexpr bool plain(char16_t c)
{
    return c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\';
}

// Copies plain characters to `dst` as bytes and returns the end, or nullptr
// at the first character that is not plain. Eight at a time while they are.
char *copyPlain(char *dst, const char16_t *src, qsizetype size)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i below = _mm_set1_epi16(0x20);
    const __m128i span = _mm_set1_epi16(0x80 - 0x20 - 1);
    const __m128i quote = _mm_set1_epi16('"');
    const __m128i backslash = _mm_set1_epi16('\\');
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= size; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        // Past the plain range (below 0x20 wraps around) when c - 0x20 > 0x5f.
        const __m128i past = _mm_subs_epu16(_mm_sub_epi16(units, below), span);
        const __m128i inRange = _mm_cmpeq_epi16(past, zero);
        const __m128i special
            = _mm_or_si128(_mm_cmpeq_epi16(units, quote), _mm_cmpeq_epi16(units, backslash));
        if (_mm_movemask_epi8(_mm_andnot_si128(special, inRange)) != 0xFFFF)
            break; // the loop below stops at the character that is not plain
        _mm_storel_epi64(reinterpret_cast<__m128i *>(dst), _mm_packus_epi16(units, units));
        dst += 8;
    }
#endif
    for (; i < size; ++i) {
        const char16_t c = src[i];
        if (!plain(c))
            return nullptr;
        *dst++ = char(c);
    }
    return dst;
}

char *copyPlain(char *dst, const QChar *src, qsizetype size)
{
    return copyPlain(dst, reinterpret_cast<const char16_t *>(src), size);
}

char *copyPlain(char *dst, const char *src, qsizetype size)
{
    constexpr quint64 ones = 0x0101010101010101ull;
    constexpr quint64 highs = 0x8080808080808080ull;
    // Whether a byte of the word is zero, and whether one is below 0x20: both
    // exact as a whole (which byte they flag may not be).
    const auto hasZero = [](quint64 w) { return (w - ones) & ~w & highs; };
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 w;
        std::memcpy(&w, src + i, 8);
        const quint64 special = (w & highs) | ((w - ones * 0x20) & ~w & highs) | hasZero(w ^ (ones * '"'))
            | hasZero(w ^ (ones * '\\'));
        if (special)
            break; // the loop below stops at the byte that is not plain
        std::memcpy(dst, &w, 8);
        dst += 8;
    }
    for (; i < size; ++i) {
        const auto c = static_cast<unsigned char>(src[i]);
        if (!plain(c))
            return nullptr;
        *dst++ = char(c);
    }
    return dst;
}

// Appends UTF-16 text as a JSON string: the common all-ASCII text is narrowed
// in place; anything else goes through Qt's UTF-8 conversion so that every
// text is encoded exactly as QString::toUtf8() does.
void appendUtf16String(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size() + 2);
    char *const first = out.data() + start;
    *first = '"';
    if (char *end = copyPlain(first + 1, text.utf16(), text.size())) {
        *end = '"';
        return;
    }
    out.truncate(start);
    const QByteArray utf8 = text.toUtf8();
    appendJsonString(out, std::string_view(utf8.constData(), std::size_t(utf8.size())));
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

// Buffers of records written on this thread whose bytes have gone into an
// enclosing record or list, emptied, for the next records: a list of records
// then allocates no buffer per record, and each one starts with the room the
// one before it grew to.
constexpr qsizetype recordBuffer = 512;
constexpr qsizetype largestKeptRecord = qsizetype(64) << 10;
constexpr std::size_t keptRecordBuffers = 8;

std::vector<QByteArray> &recordBuffers()
{
    thread_local std::vector<QByteArray> buffers;
    return buffers;
}

void keepRecordBuffer(QByteArray &&bytes)
{
    std::vector<QByteArray> &buffers = recordBuffers();
    if (buffers.size() >= keptRecordBuffers || !bytes.isDetached() || bytes.capacity() < recordBuffer
        || bytes.capacity() > largestKeptRecord)
        return;
    bytes.resize(0); // keeps the capacity
    buffers.push_back(std::move(bytes));
}

// A quoted key's bytes hashed eight at a time: keys are hashed once per
// member written, and a hash per byte would cost more than copying them.
quint32 hashOf(const char *bytes, qsizetype size)
{
    constexpr quint64 factor = 0x9E3779B97F4A7C15ull;
    quint64 h = factor ^ quint64(size);
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * factor;
        h ^= h >> 29;
    }
    if (i < size) {
        quint64 word = 0;
        std::memcpy(&word, bytes + i, std::size_t(size - i));
        h = (h ^ word) * factor;
        h ^= h >> 29;
    }
    return quint32(h ^ (h >> 32));
}

} // namespace

JsonOut::JsonOut()
{
    openObject();
}

void JsonOut::openObject()
{
    std::vector<QByteArray> &buffers = recordBuffers();
    if (m_bytes.capacity() == 0 && !buffers.empty()) {
        m_bytes = std::move(buffers.back());
        buffers.pop_back();
    } else {
        // Most records take a few hundred bytes: fewer regrowths.
        m_bytes.reserve(recordBuffer);
    }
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

char *JsonOut::grow(qsizetype more)
{
    makeRoom(more);
    const qsizetype size = m_bytes.size();
    m_bytes.resize(size + more);
    return m_bytes.data() + size;
}

char *JsonOut::beginMember(Key key, qsizetype valueRoom, qsizetype &start)
{
    if (m_bytes.isEmpty())
        openObject();
    start = m_bytes.size();
    const bool comma = !m_members.isEmpty();
    // Keys are nearly always short ASCII names: copied straight into the
    // bytes, with room for the value after them.
    if (key.size() <= maxPlainKey) {
        char *const first = grow(key.size() + 4 + valueRoom);
        char *p = first;
        if (comma)
            *p++ = ',';
        char *const quoted = p;
        *p++ = '"';
        p = key.visit([&](auto view) { return copyPlain(p, view.data(), view.size()); });
        if (p) {
            *p++ = '"';
            m_open.hash = hashOf(quoted, p - quoted);
            *p++ = ':';
            m_open.keyStart = start + (quoted - first);
            m_open.keyEnd = start + (p - 1 - first);
            m_open.valueStart = start + (p - first);
            return p;
        }
        m_bytes.truncate(start);
    }
    if (comma)
        m_bytes += ',';
    m_open.keyStart = m_bytes.size();
    appendKey(m_bytes, key);
    m_open.keyEnd = m_bytes.size();
    m_open.hash = hashOf(m_bytes.constData() + m_open.keyStart, m_open.keyEnd - m_open.keyStart);
    m_bytes += ':';
    m_open.valueStart = m_bytes.size();
    return grow(valueRoom);
}

qsizetype JsonOut::beginMember(Key key)
{
    qsizetype start = 0;
    const char *valueStart = beginMember(key, 0, start);
    m_bytes.truncate(valueStart - m_bytes.constData());
    return start;
}

JsonOut &JsonOut::endMember(qsizetype start, const char *valueEnd)
{
    m_bytes.truncate(valueEnd - m_bytes.constData());
    return endMember(start);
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
    qsizetype start = 0;
    char *p = beginMember(key, bytes.size(), start);
    std::memcpy(p, bytes.data(), std::size_t(bytes.size()));
    return endMember(start, p + bytes.size());
}

JsonOut &JsonOut::whole(Key key, qint64 value)
{
    constexpr qsizetype room = 20; // "-9223372036854775808"
    qsizetype start = 0;
    char *p = beginMember(key, room, start);
    return endMember(start, std::to_chars(p, p + room, value).ptr);
}

JsonOut &JsonOut::wholeOpt(Key key, std::optional<qint64> value)
{
    return value ? whole(key, *value) : null(key);
}

JsonOut &JsonOut::decimal(Key key, double value)
{
    // Decimal texts hold no character that needs escaping.
    qsizetype start = 0;
    char *p = beginMember(key, decimalTextRoom + 2, start);
    *p++ = '"';
    p = writeDecimalText(p, value);
    *p++ = '"';
    return endMember(start, p);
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
    qsizetype start = 0;
    char *p = beginMember(key, decimalTextRoom, start);
    return endMember(start, writeDecimalText(p, value));
}

JsonOut &JsonOut::decimalTextOrNullText(Key key, std::optional<double> value)
{
    return value ? decimal(key, *value) : literal(key, "\"null\"");
}

JsonOut &JsonOut::text(Key key, const QString &value)
{
    qsizetype start = 0;
    char *p = beginMember(key, value.size() + 2, start);
    *p = '"';
    if (char *end = copyPlain(p + 1, value.constData(), value.size())) {
        *end++ = '"';
        return endMember(start, end);
    }
    m_bytes.truncate(p - m_bytes.constData());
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

void JsonOut::appendElement(Json &&element, bool first, ElementForm form)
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
    if (JsonAccess::isEncoded(element))
        keepRecordBuffer(JsonAccess::takeEncoding(element));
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

JsonOut &JsonOut::json(Key key, Json &&value)
{
    json(key, std::as_const(value));
    if (JsonAccess::isEncoded(value))
        keepRecordBuffer(JsonAccess::takeEncoding(value));
    return *this;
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
