/*
 * Checks JSON text against the grammar and handles values as bytes, without building a tree.
 * Scanner walks the text; compactValue runs it without a sink to validate, and again with one only
 * where whitespace has to go. compact applies that to a whole text, parseObject to the members of
 * a top-level object, whose keys decodeString turns into QStrings. quote goes the other way and
 * writes a string as a literal. Failure shows as a null QByteArray or false. A Scanner borrows the
 * text's bytes, so the text must stay alive and unchanged while it runs.
 */
#include "platform/kvstore/KvJson.h"

#include <QHash>

#include <cstdint>
#include <cstring>

namespace {

// Nesting deeper than this is refused rather than risking the stack on a
// damaged file.
constexpr int maxDepth = 512;

bool isSpace(char c)
{
    // JSON allows just these four; the C library's isspace would also let vertical tab and form
    // feed through.
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Printable ASCII other than the quote and the backslash.
bool plainInString(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

// Whether none of the eight bytes at p ends a plain run: no quote, no
// backslash, no control byte and nothing beyond ASCII. A container's file is
// mostly long texts, so the scan checks a word at a time before going byte
// by byte.
bool eightPlain(const char *p)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    std::uint64_t w;
    // The caller must have eight readable bytes at p. memcpy is used because p may have any
    // alignment.
    std::memcpy(&w, p, sizeof w);
    const auto hasZero = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    // XOR turns a sought byte into zero, which hasZero marks with its high bit: a quote gives 0x22
    // ^ 0x22 = 0, while 'A' gives 0x63 and stays unmarked. The third term marks bytes below 0x20,
    // the last those from 0x80 up. A borrow can mark a byte next to a real hit, so the word tells
    // only whether there is one, not where. The test must refuse whatever plainInString refuses,
    // since string() skips all eight bytes unchecked.
    const std::uint64_t special = hasZero(w ^ (ones * '"')) | hasZero(w ^ (ones * '\\'))
        | ((w - ones * 0x20) & ~w & highs) | (w & highs);
    return special == 0;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A single forward pass that validates a value and, when given somewhere to
// put them, copies its significant bytes. Without a sink it only notes
// whether it met whitespace inside the value: a value without any (as every
// value this program saves) is already compact and is taken as one span.
class Scanner
{
public:
    Scanner(const char *begin, const char *end)
        : m_p(begin)
        , m_end(end)
    {
    }

    // Leaves the inner-space flag alone, so it suits the gaps around a value; innerSpace is the
    // one for gaps within.
    void skipSpace()
    {
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
    }

    // True once whitespace was skipped inside a value.
    bool sawInnerSpace() const { return m_innerSpace; }
    void clearInnerSpace() { m_innerSpace = false; }

    bool atEnd() const { return m_p == m_end; }
    const char *pos() const { return m_p; }
    bool peek(char c) const { return m_p < m_end && *m_p == c; }
    bool take(char c)
    {
        if (!peek(c))
            return false;
        ++m_p;
        return true;
    }

    bool value(QByteArray *out, int depth)
    {
        // Whitespace must already be skipped: a leading space would fall through to number and be
        // refused. After a failure m_p stays where the scan stopped and the sink may hold part of
        // the value, so neither may be used.
        if (depth > maxDepth || m_p >= m_end)
            return false;
        switch (*m_p) {
        case '{':
        case '[':
            return container(out, depth);
        case '"': {
            const char *start = m_p;
            if (!string())
                return false;
            put(out, start, m_p - start);
            return true;
        }
        case 't':
            return literal(out, "true", 4);
        case 'f':
            return literal(out, "false", 5);
        case 'n':
            return literal(out, "null", 4);
        default:
            return number(out);
        }
    }

    // Leaves m_p just past the closing quote; the literal is [start, m_p).
    bool string()
    {
        // Skipped unchecked: callers first make sure that m_p is at a quote.
        ++m_p; // opening quote
        while (m_p < m_end) {
            // Most of a string is plain ASCII: pass over it in a tight loop.
            while (m_end - m_p >= 8 && eightPlain(m_p))
                m_p += 8;
            // Takes the up to seven plain bytes left before the special byte, or before the end,
            // that stopped the word loop.
            while (m_p < m_end && plainInString(*m_p))
                ++m_p;
            if (m_p >= m_end)
                return false;
            // Unsigned, because where char is signed a UTF-8 byte would compare as negative and be
            // refused below as a control character.
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                ++m_p;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (++m_p >= m_end)
                    return false;
                switch (*m_p) {
                case '"':
                case '\\':
                case '/':
                case 'b':
                case 'f':
                case 'n':
                case 'r':
                case 't':
                    ++m_p;
                    break;
                case 'u':
                    // m_p is at the 'u', so five bytes are needed: it and four hex digits.
                    // Surrogates are not paired here; decodeString deals with them.
                    if (m_end - m_p < 5)
                        return false;
                    for (int i = 1; i <= 4; ++i) {
                        if (hexValue(m_p[i]) < 0)
                            return false;
                    }
                    m_p += 5;
                    break;
                default:
                    return false;
                }
                continue;
            }
            if (c < 0x80) {
                ++m_p;
                continue;
            }
            if (!utf8Sequence())
                return false;
        }
        return false;
    }

private:
    static void put(QByteArray *out, const char *bytes, qsizetype length)
    {
        if (out)
            out->append(bytes, length);
    }

    static void put(QByteArray *out, char c)
    {
        if (out)
            out->append(c);
    }

    void innerSpace()
    {
        const char *before = m_p;
        skipSpace();
        // Once set, the flag stays set through nested values until clearInnerSpace.
        m_innerSpace = m_innerSpace || m_p != before;
    }

    // An object or an array, by its opening bracket.
    bool container(QByteArray *out, int depth)
    {
        const bool isObject = *m_p == '{';
        const char close = isObject ? '}' : ']';
        put(out, *m_p++);
        innerSpace();
        if (take(close)) {
            put(out, close);
            return true;
        }
        while (true) {
            // Needed besides the call before the loop, for the space after a comma, as in "[1,
            // 2]". A comma always leads back here to another member, so "[1,]" fails when value
            // meets the bracket.
            innerSpace();
            if (isObject) {
                const char *start = m_p;
                if (!peek('"') || !string())
                    return false;
                // Keys of nested objects are copied as written: escapes stay escaped and repeated
                // keys are all kept.
                put(out, start, m_p - start);
                innerSpace();
                if (!take(':'))
                    return false;
                put(out, ':');
                innerSpace();
            }
            if (!value(out, depth + 1))
                return false;
            innerSpace();
            if (take(',')) {
                put(out, ',');
                continue;
            }
            if (take(close)) {
                put(out, close);
                return true;
            }
            return false;
        }
    }

    bool literal(QByteArray *out, const char *word, int length)
    {
        // The length is tested first so that the comparison stays within m_end.
        if (m_end - m_p < length || qstrncmp(m_p, word, length) != 0)
            return false;
        put(out, word, length);
        m_p += length;
        return true;
    }

    bool number(QByteArray *out)
    {
        const char *start = m_p;
        if (peek('-'))
            ++m_p;
        // A leading zero ends the integer part. For "01" the scan succeeds after the 0, and the
        // caller then refuses the 1, where it expects a comma, a closing bracket or the end.
        if (peek('0')) {
            ++m_p;
        } else if (m_p < m_end && *m_p >= '1' && *m_p <= '9') {
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        } else {
            return false;
        }
        if (peek('.')) {
            ++m_p;
            if (m_p >= m_end || !isDigit(*m_p))
                return false;
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        }
        if (peek('e') || peek('E')) {
            ++m_p;
            if (peek('+') || peek('-'))
                ++m_p;
            if (m_p >= m_end || !isDigit(*m_p))
                return false;
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        }
        // Copied as text and never converted, so "1500.0" keeps its form and long numbers lose no
        // digits.
        put(out, start, m_p - start);
        return true;
    }

    // One well-formed UTF-8 sequence of two to four bytes (no overlong
    // forms, no surrogates, nothing above U+10FFFF).
    bool utf8Sequence()
    {
        const auto *s = reinterpret_cast<const unsigned char *>(m_p);
        const auto left = m_end - m_p;
        const unsigned char c = s[0];
        int length = 0;
        // Bounds for the second byte alone; later ones take the full range. ED A0 80 would encode
        // the surrogate U+D800: the lead ED lowers high to 0x9F, and A0 is above it.
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (left < length)
            return false;
        if (s[1] < low || s[1] > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if (s[i] < 0x80 || s[i] > 0xBF)
                return false;
        }
        m_p += length;
        return true;
    }

    const char *m_p;
    const char *m_end;
    bool m_innerSpace = false;
};

void appendUtf16(QString &out, char32_t code)
{
    const char32_t units[] = { code };
    out.append(QString::fromUcs4(units, 1));
}

// Decodes a validated string literal (quotes included).
QString decodeString(const char *begin, const char *end)
{
    // Bounds inside escapes are not checked from here on, so the literal must have passed
    // Scanner::string().
    ++begin;
    --end;
    const char *slash = static_cast<const char *>(memchr(begin, '\\', end - begin));
    if (!slash)
        return QString::fromUtf8(begin, end - begin);

    QString out;
    out.reserve(end - begin);
    const char *p = begin;
    while (p < end) {
        const char *next = static_cast<const char *>(memchr(p, '\\', end - p));
        if (!next) {
            out.append(QString::fromUtf8(p, end - p));
            break;
        }
        out.append(QString::fromUtf8(p, next - p));
        p = next + 1;
        const char e = *p++;
        switch (e) {
        case 'b':
            out.append(QChar(u'\b'));
            break;
        case 'f':
            out.append(QChar(u'\f'));
            break;
        case 'n':
            out.append(QChar(u'\n'));
            break;
        case 'r':
            out.append(QChar(u'\r'));
            break;
        case 't':
            out.append(QChar(u'\t'));
            break;
        case 'u': {
            auto hex4 = [](const char *h) {
                return char32_t(
                    (hexValue(h[0]) << 12) | (hexValue(h[1]) << 8) | (hexValue(h[2]) << 4) | hexValue(h[3]));
            };
            char32_t code = hex4(p);
            p += 4;
            if (code >= 0xD800 && code <= 0xDBFF && end - p >= 6 && p[0] == '\\' && p[1] == 'u') {
                const char32_t low = hex4(p + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    p += 6;
                }
            }
            if (code >= 0xD800 && code <= 0xDFFF)
                code = 0xFFFD; // a lone surrogate
            appendUtf16(out, code);
            break;
        }
        default: // '"', '\\', '/'
            out.append(QLatin1Char(e));
            break;
        }
    }
    return out;
}

// The compact bytes of the value that the scanner is at, or a null array
// when it holds none. Checks first without copying; only a value with inner
// whitespace is scanned a second time to drop it.
QByteArray compactValue(Scanner &scanner, int depth)
{
    // One scanner serves all members of a file, so a space in an earlier value must not force a
    // second pass over this one.
    scanner.clearInnerSpace();
    const char *start = scanner.pos();
    if (!scanner.value(nullptr, depth))
        return {};
    // A valid value has at least one byte, so the result is never null here and null can stand for
    // failure.
    if (!scanner.sawInnerSpace())
        return QByteArray(start, scanner.pos() - start);
    // The span has just passed at the same depth, so this pass cannot fail and its result is not
    // tested. The original length is an upper bound for the output.
    Scanner again(start, scanner.pos());
    QByteArray out;
    out.reserve(scanner.pos() - start);
    again.value(&out, depth);
    return out;
}

} // namespace

namespace KvJson {

QByteArray compact(const QByteArray &text)
{
    Scanner scanner(text.constData(), text.constData() + text.size());
    scanner.skipSpace();
    const QByteArray out = compactValue(scanner, 0);
    if (out.isNull())
        return {};
    scanner.skipSpace();
    // Refuses text after the first value: " [1, 2] " gives "[1,2]", but "1 2" gives null.
    if (!scanner.atEnd())
        return {};
    return out;
}

// Members come out in file order with compact values. On false the list may hold those read before
// the error, so the caller must discard it, as readMembers does.
bool parseObject(const QByteArray &text, QList<QPair<QString, QByteArray>> &members)
{
    members.clear();
    QHash<QString, qsizetype> index;
    Scanner scanner(text.constData(), text.constData() + text.size());
    scanner.skipSpace();
    // Empty text fails here, so a container file of zero bytes counts as damaged, while "{}" is
    // valid and has no members.
    if (!scanner.take('{'))
        return false;
    scanner.skipSpace();
    if (!scanner.take('}')) {
        while (true) {
            scanner.skipSpace();
            const char *keyStart = scanner.pos();
            if (!scanner.peek('"') || !scanner.string())
                return false;
            const QString key = decodeString(keyStart, scanner.pos());
            scanner.skipSpace();
            if (!scanner.take(':'))
                return false;
            scanner.skipSpace();
            const QByteArray value = compactValue(scanner, 1);
            if (value.isNull())
                return false;
            const auto found = index.constFind(key);
            if (found != index.constEnd()) {
                // The last value wins but the first position stays: {"a":1,"b":2,"a":3} gives a =
                // 3, then b = 2.
                members[*found].second = value;
            } else {
                index.insert(key, members.size());
                members.append({ key, value });
            }
            scanner.skipSpace();
            if (scanner.take(','))
                continue;
            if (scanner.take('}'))
                break;
            return false;
        }
    }
    scanner.skipSpace();
    return scanner.atEnd();
}

QByteArray quote(const QString &text)
{
    static constexpr char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out.append('"');
    // Going byte by byte is sound because the bytes of a multi-byte UTF-8 character are all 0x80
    // or above and cannot look like a quote, a backslash or a control character. They are copied
    // unescaped.
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        default:
            if (c < 0x20) {
                out.append("\\u00");
                out.append(hex[c >> 4]);
                out.append(hex[c & 0xF]);
            } else {
                out.append(ch);
            }
        }
    }
    out.append('"');
    return out;
}

} // namespace KvJson
