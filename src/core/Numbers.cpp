#include "core/Numbers.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Writes the text into buf (32 chars are enough) and returns its length.
std::size_t writeDecimalText(char *buf, double value)
{
    char *out = buf;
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
        out = std::to_chars(out, buf + 32, std::abs(exponent)).ptr;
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

void appendDecimalText(std::string &out, double value)
{
    char buf[32];
    out.append(buf, writeDecimalText(buf, value));
}

void appendDecimalText(QByteArray &out, double value)
{
    char buf[32];
    out.append(buf, qsizetype(writeDecimalText(buf, value)));
}

QString decimalText(double value)
{
    char buf[32];
    return QString::fromLatin1(buf, qsizetype(writeDecimalText(buf, value)));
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
