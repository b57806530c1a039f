/*
 * Pins the texts and numbers that the formatting helpers give for fixed inputs, from prices, dates
 * and percentages to week starts, distances and sort names. The helpers are free functions, and
 * the price and percent ones follow QLocale's default, so the Format fixture sets US English
 * before each test and the C locale after it. A test that needs French changes the default midway
 * and may leave it so. The date helpers take a language code instead, which currentLanguageCode
 * reads from that same default.
 */
#include "core/format/Format.h"

#include <QLocale>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {
class Format : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};
// The space that does not break, between a currency sign and its figure. It looks like a plain
// space in a failure message but does not compare equal to one.
const QString nbsp(QChar(0x00A0));
QString withNbsp(const char *a, const char *b)
{
    return QString::fromUtf8(a) + nbsp + QString::fromUtf8(b);
}
} // namespace

TEST_F(Format, CalculateNumberRoundsUpToTheNextHundred)
{
    // Whole hundreds stay as they are, anything above moves up: 1201 becomes 1300 and 0.5 becomes
    // 100.
    const std::pair<double, double> cases[] = { { 0, 0 }, { 1200, 1200 }, { 1201, 1300 }, { 0.5, 100 },
        { 99.99, 100 }, { 1250.5, 1300 }, { -200, -200 } };
    for (const auto &[in, out] : cases)
        EXPECT_DOUBLE_EQ(calculateNumber(in), out) << in;
    // NaN equals nothing, itself included, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(calculateNumber(std::nan(""))));
}

TEST_F(Format, PricesCarryTheCallersCurrency)
{
    EXPECT_EQ(formatPrice(QString(), 1500), u"1,500");
    EXPECT_EQ(formatPrice(QStringLiteral("XAF"), 1500), withNbsp("FCFA", "1,500"));
    // Prices are rounded to whole units: 1499.5 gives 1,500 and 12.4 gives 12. An unknown code
    // such as ZZZ stands as its own sign.
    EXPECT_EQ(formatPrice(QStringLiteral("XAF"), 1499.5), withNbsp("FCFA", "1,500"));
    EXPECT_EQ(formatPrice(QStringLiteral("USD"), 12.4), u"$12");
    EXPECT_EQ(formatPrice(QStringLiteral("ZZZ"), 3), withNbsp("ZZZ", "3"));
    EXPECT_EQ(formatPrice(QStringLiteral("XAF"), 1500, true), withNbsp("FCFA", "1.5K"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString fr = formatPrice(QStringLiteral("XAF"), 1500);
    // Only the two ends are checked, since the space French puts between thousands differs among
    // releases of the locale data.
    EXPECT_TRUE(fr.endsWith(nbsp + QStringLiteral("FCFA"))) << fr.toStdString();
    EXPECT_TRUE(fr.startsWith(u"1")) << fr.toStdString();
}

// A report's figures as exact as they came: whole ones as prices, others
// with their cents, a small loss still signed.
TEST_F(Format, FiguresKeepTheirCentsAndTheirSign)
{
    const struct
    {
        double amount;
        QString text;
    } cases[] = { { 1234.5, withNbsp("FCFA", "1,234.50") }, { -0.4, withNbsp("FCFA", "-0.40") },
        { -20, withNbsp("FCFA", "-20") }, { 1500, withNbsp("FCFA", "1,500") } };
    // -0.4 is the telling case: rounded to a whole unit it would lose both its cents and its sign.
    for (const auto &c : cases)
        EXPECT_EQ(formatFigure(QStringLiteral("XAF"), c.amount), c.text) << c.amount;
}

TEST_F(Format, ShortNumbers)
{
    struct Case
    {
        double n;
        int decimals;
        bool hide;
        const char *text;
    };
    // The same 1500 reads 2K with no decimals, as 1.5 rounds up, and 1.5K with one. The sign is
    // kept in front of the shortened figure.
    const Case cases[] = {
        { 0, 0, true, "" },
        { 0, 0, false, "0" },
        { 999, 0, false, "999" },
        { 1500, 0, false, "2K" },
        { 1500, 1, false, "1.5K" },
        { 2350000, 2, false, "2.35M" },
        { -4200, 1, false, "-4.2K" },
        { 7e9, 0, false, "7B" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(shortNumber(c.n, c.decimals, c.hide), QString::fromLatin1(c.text)) << c.n;
    // Two decimals at most, with trailing zeros dropped: 1.234567 million gives 1.23M, while 1000
    // gives 1K and not 1.00K.
    EXPECT_EQ(compactNumber(1234567), u"1.23M");
    EXPECT_EQ(compactNumber(1000), u"1K");
    EXPECT_EQ(compactNumber(12.5), u"12.5");
}

TEST_F(Format, DatesInBothLanguages)
{
    // Held in UTC, so the expected hours do not depend on the zone of the machine.
    const QDateTime d(QDate(2026, 3, 5), QTime(15, 7), Qt::UTC);
    EXPECT_EQ(formatDateToLocale(d, QStringLiteral("en")), u"March 5, 2026 3:07 PM");
    EXPECT_EQ(formatDateToLocale(d, QStringLiteral("fr")), u"5 mars 2026 15:07");
    EXPECT_EQ(formatDateToLocale(d, QStringLiteral("en"), false), u"3/5/2026");
    EXPECT_EQ(formatDateToShortLocale(d, QStringLiteral("fr")), u"05/03/2026 15:07");
    EXPECT_EQ(formatDateToShortLocale(d, QStringLiteral("en"), false), u"3/5/2026");
    // no conversion: shown in the zone it is held in
    EXPECT_EQ(formatDateToShortLocale(d.toOffsetFromUtc(3600), QStringLiteral("fr")), u"05/03/2026 16:07");
    EXPECT_EQ(formatDayAndMonth(d.date(), QStringLiteral("en")), u"Mar 5");
    EXPECT_EQ(formatDayAndMonth(d.date(), QStringLiteral("fr")), u"5 mars");
}

// The language the pages show is the one the program chose (the default
// locale): a table's, a card's and a form's dates read alike.
TEST_F(Format, TheCurrentLanguageIsTheChosenOne)
{
    const QDateTime d(QDate(2026, 12, 31), QTime(16, 21));
    EXPECT_EQ(formatDateToShortLocale(d, currentLanguageCode()), u"12/31/2026 4:21 PM");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(currentLanguageCode(), u"fr");
    EXPECT_EQ(formatDateToShortLocale(d, currentLanguageCode()), u"31/12/2026 16:21");
}

// One sign form: the minus against the figure; French writes its decimal
// comma and sets "%" apart by a space that does not break.
TEST_F(Format, PercentagesAndReductionsInBothLanguages)
{
    struct Case
    {
        double percent;
        int decimals;
        const char *en;
        const char *fr;
    };
    const Case cases[] {
        { 10, -1, "10.0%", "10,0 %" },
        { 12.5, -1, "12.5%", "12,5 %" },
        { 100.0 / 3, -1, "33.33%", "33,33 %" },
        { 0.1 + 0.2, -1, "0.3%", "0,3 %" },
        { 12, 0, "12%", "12 %" },
    };
    // Gathers the mismatches instead of stopping, so one run shows every case that went wrong.
    QString failures;
    for (const Case &c : cases) {
        // Needed on each pass, because the pass before left French as the default.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString en = formatPercent(c.percent, c.decimals);
        const QString enOff = formatReduction(c.percent);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const QString fr = formatPercent(c.percent, c.decimals);
        const QString wantFr = QString::fromUtf8(c.fr).replace(u' ', nbsp);
        if (en != QLatin1String(c.en) || fr != wantFr)
            failures += en + QStringLiteral(" | ") + fr + u'\n';
        // formatReduction takes no number of decimals, so it is compared only with the cases that
        // leave them to the default.
        if (c.decimals < 0 && enOff != QStringLiteral("-") + QLatin1String(c.en))
            failures += enOff + u'\n';
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
    // Relies on the French locale left by the last pass of the loop.
    EXPECT_EQ(formatReduction(10), QStringLiteral("-10,0") + nbsp + u'%');
}

TEST_F(Format, WeekStartKeepsTheTimeOfDay)
{
    const QDateTime sunday(QDate(2026, 12, 13), QTime(18, 30));
    // The week starts on Monday, so a Sunday goes back six days, from the 13th to the 7th.
    EXPECT_EQ(getWeekStart(sunday), QDateTime(QDate(2026, 12, 7), QTime(18, 30)));
    const QDateTime monday(QDate(2026, 12, 14), QTime(9, 0));
    EXPECT_EQ(getWeekStart(monday), monday);
}

TEST_F(Format, GreatCircleDistance)
{
    EXPECT_DOUBLE_EQ(calculateDistance(4.05, 9.7, 4.05, 9.7), 0);
    // One degree of a great circle on a sphere of radius 6371 km: pi * 6371 / 180 = 111.19. Half
    // the circle, pi * 6371, gives the 20015.09 below.
    EXPECT_NEAR(calculateDistance(0, 0, 0, 1), 111.19, 0.01);
    EXPECT_NEAR(calculateDistance(0, 0, 0, 180), 20015.09, 0.01);
}

TEST_F(Format, WholeNumberTexts)
{
    // The thirty-digit text fits no built-in integer, so the answer must come from the characters
    // and not from a conversion.
    for (const char *yes : { "007", "-7", "0", "123456789012345678901234567890" })
        EXPECT_TRUE(isNumericUsingRegExp(QString::fromLatin1(yes))) << yes;
    // "7\n" is here because "$" in a regular expression also matches just before a final line
    // break.
    for (const char *no : { "", "+7", "7 ", " 7", "12.5", "-", "7\n", "1e3" })
        EXPECT_FALSE(isNumericUsingRegExp(QString::fromLatin1(no))) << no;
    EXPECT_FALSE(isNumericUsingRegExp(QStringLiteral("٣"))); // digits of another script
}

TEST_F(Format, SortOrderNames)
{
    EXPECT_EQ(getOrderKey(QString()), u"Latest");
    EXPECT_EQ(getOrderKey(QStringLiteral("created_at:asc")), u"Oldest");
    EXPECT_EQ(getOrderKey(QStringLiteral("price:asc")), u"Sort by Price (Low to High)");
    EXPECT_EQ(getOrderKey(QStringLiteral("price:desc")), u"Sort by Price (High to Low)");
    // Sort keys are compared with their case, so "Price:desc" is not taken for "price:desc".
    EXPECT_EQ(getOrderKey(QStringLiteral("Price:desc")), u"");
    EXPECT_EQ(getOrder(QStringLiteral("nope")), u"");
}
