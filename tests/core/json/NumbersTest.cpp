/*
 * Pins down how numbers become text and come back: the shortest decimal text that still reads as
 * the same double, the rounding of halves, and 64-bit whole numbers. Tables fix the exact forms,
 * and random values from fixed seeds search between them, so a failure can be repeated. Amounts
 * are also compared with std::to_chars, a reference that does not depend on the code under test.
 */
#include "core/Numbers.h"

#include "JsonTestSupport.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

TEST(Numbers, DecimalTextIsShortestWithOneDecimalForWholeValues)
{
    // Plain digits are used from 0.000001 up to just below 1e21; at 1e21 and at 1e-7 an exponent
    // takes over, without an added ".0". The sign of -0.0 is kept, and 0.1 + 0.2 needs all its 17
    // digits to read back as the same double.
    const std::vector<std::pair<double, const char *>> rows = {
        { 1500, "1500.0" },
        { 0, "0.0" },
        { -0.0, "-0.0" },
        { 12.5, "12.5" },
        { 849.15, "849.15" },
        { 1.3, "1.3" },
        { -2.5, "-2.5" },
        { 0.1 + 0.2, "0.30000000000000004" },
        { 1e20, "100000000000000000000.0" },
        { 123456789012345680000.0, "123456789012345680000.0" },
        { 1e21, "1e+21" },
        { 1.5e21, "1.5e+21" },
        { -2e300, "-2e+300" },
        { 0.000001, "0.000001" },
        { 0.0000015, "0.0000015" },
        { 1e-7, "1e-7" },
        { 1.25e-7, "1.25e-7" },
        { 5e-324, "5e-324" },
        { std::numeric_limits<double>::quiet_NaN(), "NaN" },
        { std::numeric_limits<double>::infinity(), "Infinity" },
        { -std::numeric_limits<double>::infinity(), "-Infinity" },
    };
    for (const auto &[value, text] : rows)
        EXPECT_EQ(decimalText(value), QString::fromLatin1(text)) << value;
}

TEST(Numbers, DecimalTextReadsBackToTheSameDouble)
{
    std::mt19937_64 random(7);
    std::uniform_int_distribution<quint64> bits;
    int checked = 0;
    while (checked < 2000) {
        const quint64 b = bits(random);
        double d;
        // Random bits copied into a double reach every size of exponent, which random amounts
        // would not. NaN and the infinities are skipped before the count, so 2000 finite values
        // are really checked.
        std::memcpy(&d, &b, sizeof d);
        if (!std::isfinite(d))
            continue;
        ++checked;
        bool ok = false;
        const double back = decimalText(d).toDouble(&ok);
        ASSERT_TRUE(ok) << decimalText(d).toStdString();
        ASSERT_EQ(back, d) << decimalText(d).toStdString();
    }
}

// Amounts of a few decimals, and values near them that are not, against the
// shortest plain text the standard library gives.
TEST(Numbers, DecimalTextOfAmountsIsTheShortestPlainText)
{
    const auto shortestPlain = [](double value) {
        char buf[64];
        // Without a precision, the fixed format gives the shortest digits that read back and no
        // exponent, so the comparison holds only for values decimalText() writes plainly. Whole
        // values come without a point and get their ".0" below.
        const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed).ptr;
        QString text = QString::fromLatin1(buf, end - buf);
        if (!text.contains(u'.'))
            text += u".0";
        return text;
    };
    std::mt19937_64 random(11);
    std::vector<double> values
        = { 0.01, 0.05, 0.1, 0.15, 0.5, 0.99, 1.01, 9.99, 10.1, 100.05, 849.15, 1234567.89, 999999999999.99,
              999999999999.995, 1e12 - 1, 0.1 + 0.2, 0.1 * 3, 2.675, 1.005, 0.001, 0.125, 1.0 / 3 };
    for (int i = 0; i < 3000; ++i) {
        // At most 99,999,999,999,999, so the amounts stay below 1e12. Dividing by 1000 instead of
        // 100 gives values with a third decimal.
        const auto cents = static_cast<std::int64_t>(random() % 100'000'000'000'000ull);
        values.push_back(static_cast<double>(cents) / 100.0);
        values.push_back(static_cast<double>(cents % 100'000) / 100.0);
        values.push_back(static_cast<double>(cents) / 1000.0);
    }
    for (const double value : values) {
        for (const double v : { value, -value }) {
            ASSERT_EQ(decimalText(v), shortestPlain(v)) << v;
            ASSERT_EQ(decimalText(v).toDouble(), v);
        }
    }
}

TEST(Numbers, RoundToRoundsHalvesAwayFromZero)
{
    // 2.5 and 0.125 are exact in binary, so these are true halves: rounding to even would give 2
    // and 0.12.
    EXPECT_EQ(roundTo(2.5, 0), 3.0);
    EXPECT_EQ(roundTo(-2.5, 0), -3.0);
    EXPECT_EQ(roundTo(0.125, 2), 0.13);
    EXPECT_EQ(roundTo(-0.125, 2), -0.13);
    EXPECT_EQ(roundTo(33.333333, 1), 33.3);
    EXPECT_EQ(roundTo(66.66666, 2), 66.67);
    EXPECT_EQ(roundTo(10, 2), 10.0);
}

TEST(Numbers, WholeTextIsPlainDigits)
{
    EXPECT_EQ(wholeText(0), u"0");
    EXPECT_EQ(wholeText(-42), u"-42");
    EXPECT_EQ(wholeText(std::numeric_limits<qint64>::max()), u"9223372036854775807");
}

TEST(Numbers, WholeFromTextTakesSignedDigitsOnly)
{
    // Spaces around the number and a plus sign are accepted. One past the largest qint64 gives no
    // value instead of wrapping round or stopping at the limit.
    const std::pair<const char16_t *, std::optional<qint64>> cases[] = {
        { u"12", 12 },
        { u" -3 ", -3 },
        { u"+7", 7 },
        { u"9223372036854775807", std::numeric_limits<qint64>::max() },
        { u"9223372036854775808", std::nullopt },
        { u"1.5", std::nullopt },
        { u"12a", std::nullopt },
        { u"", std::nullopt },
        { u"-", std::nullopt },
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(wholeFromText(QString::fromUtf16(text)), expected)
            << QString::fromUtf16(text).toStdString();
}
