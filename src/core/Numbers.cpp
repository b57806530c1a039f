#include "core/Numbers.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Most decimals written are amounts with at most two decimals. When the whole
// number of hundredths gives back exactly the same double, the shortest text
// that reads back to it has those digits and no others (below 1e12 two doubles
// lie far closer together than 0.01), so it is laid out from that number
// without the general shortest-digits search. Returns false, writing nothing,
// for any other value.
bool writeHundredths(char *&out, double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e12))
        return false;
    const auto hundredths = static_cast<std::int64_t>(magnitude * 100.0 + 0.5);
    if (static_cast<double>(hundredths) / 100.0 != magnitude)
        return false;
    if (std::signbit(value))
        *out++ = '-';
    out = std::to_chars(out, out + 20, hundredths / 100).ptr;
    *out++ = '.';
    const int cents = static_cast<int>(hundredths % 100);
    *out++ = static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0)
        *out++ = static_cast<char>('0' + cents % 10);
    return true;
}

// Writes the text into buf (decimalTextRoom chars are enough) and returns its length.
std::size_t decimalTextInto(char *buf, double value)
{
    char *out = buf;
    if (writeHundredths(out, value))
        return std::size_t(out - buf);
    const auto put = [&](const char *text, std::size_t n) {
        std::memcpy(out, text, n);
        out += n;
    };
    if (std::isnan(value)) {
        put("NaN", 3);
        return 3;
    }
    if (std::isinf(value)) {
        if (value < 0)
            put("-Infinity", 9);
        else
            put("Infinity", 8);
        return std::size_t(out - buf);
    }
    // The shortest round-trip digits, taken from the scientific form and laid
    // out again: plain notation from 1e-6 up to below 1e21, an exponent
    // outside that range.
    char sci[32];
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    const char *p = sci;
    const char *end = res.ptr;
    if (*p == '-') {
        *out++ = '-';
        ++p;
    }
    char digits[32];
    int count = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.')
            digits[count++] = *p;
    }
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);

    if (exponent >= 21 || exponent < -6) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            put(digits + 1, std::size_t(count - 1));
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        out = std::to_chars(out, buf + decimalTextRoom, std::abs(exponent)).ptr;
        return std::size_t(out - buf);
    }
    if (exponent < 0) {
        put("0.", 2);
        for (int i = 0; i < -exponent - 1; ++i)
            *out++ = '0';
        put(digits, std::size_t(count));
        return std::size_t(out - buf);
    }
    const int whole = exponent + 1;
    if (count <= whole) {
        put(digits, std::size_t(count));
        for (int i = 0; i < whole - count; ++i)
            *out++ = '0';
        put(".0", 2);
    } else {
        put(digits, std::size_t(whole));
        *out++ = '.';
        put(digits + whole, std::size_t(count - whole));
    }
    return std::size_t(out - buf);
}

} // namespace

char *writeDecimalText(char *to, double value)
{
    return to + decimalTextInto(to, value);
}

void appendDecimalText(std::string &out, double value)
{
    char buf[decimalTextRoom];
    out.append(buf, decimalTextInto(buf, value));
}

void appendDecimalText(QByteArray &out, double value)
{
    char buf[decimalTextRoom];
    out.append(buf, qsizetype(decimalTextInto(buf, value)));
}

QString decimalText(double value)
{
    char buf[decimalTextRoom];
    return QString::fromLatin1(buf, qsizetype(decimalTextInto(buf, value)));
}

double roundTo(double x, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::round(x * scale) / scale;
}

QString wholeText(qint64 value)
{
    return QString::number(value);
}

std::optional<qint64> wholeFromText(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}
