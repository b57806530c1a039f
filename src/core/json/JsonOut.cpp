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

quint32 hashOf(const char *bytes, qsizetype size)
{
    quint32 h = 2166136261u;
    for (qsizetype i = 0; i < size; ++i)
        h = (h ^ quint8(bytes[i])) * 16777619u;
    return h;
}

} // namespace

JsonOut::JsonOut()
{
    start();
}

void JsonOut::start()
{
    // Most records take a few hundred bytes: fewer regrowths.
    m_bytes.reserve(512);
    m_bytes += '{';
}
JsonOut::JsonOut(JsonOut &&) noexcept = default;
JsonOut &JsonOut::operator=(JsonOut &&) noexcept = default;
JsonOut::~JsonOut() = default;

qsizetype JsonOut::beginMember(Key key)
{
    const qsizetype start = m_bytes.size();
    if (!m_members.isEmpty())
        m_bytes += ',';
    m_open.keyStart = m_bytes.size();
    appendKey(m_bytes, key);
    m_open.keyEnd = m_bytes.size();
    m_bytes += ':';
    m_open.valueStart = m_bytes.size();
    return start;
}

JsonOut &JsonOut::endMember(qsizetype start)
{
    Member m = m_open;
    m.valueEnd = m_bytes.size();
    m.hash = hashOf(m_bytes.constData() + m.keyStart, m.keyEnd - m.keyStart);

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
    appendJsonString(m_bytes, std::string_view(utf8.data(), std::size_t(utf8.size())));
    return endMember(start);
}

void JsonOut::appendElement(QByteArray &out, const Json &element)
{
    JsonAccess::appendTo(out, element);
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
    JsonAccess::appendTo(m_bytes, value);
    return endMember(start);
}

JsonOut &JsonOut::null(Key key)
{
    return literal(key, "null");
}

Json JsonOut::take()
{
    m_bytes += '}';
    Json out = JsonAccess::fromEncoded(std::move(m_bytes));
    m_bytes = QByteArray();
    start();
    m_members.clear();
    m_seen = {};
    return out;
}

QByteArray JsonOut::dump() const
{
    return m_bytes + '}';
}
