/*
 * Turns amounts, percentages, dates and sort values into the texts shown to the user, next to a
 * few plain calculations. A price goes from its currency code to a symbol, its amount is rounded
 * or abbreviated, and withSymbol() then joins the two on the side the locale prefers. Number texts
 * follow the default QLocale, while date texts follow the language code passed in, which
 * isFrench() sorts into French or US English. Nothing is kept between calls but constant tables
 * and a compiled pattern.
 */
#include "core/format/Format.h"

#include "core/Numbers.h"
#include "core/i18n/Translator.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

QString currencySymbol(const QString &code)
{
    static const QHash<QString, QString> symbols {
        { QStringLiteral("XAF"), QStringLiteral("FCFA") },
        { QStringLiteral("XOF"), QStringLiteral("CFA") },
        { QStringLiteral("USD"), QStringLiteral("$") },
        { QStringLiteral("EUR"), QStringLiteral("€") },
        { QStringLiteral("GBP"), QStringLiteral("£") },
        { QStringLiteral("NGN"), QStringLiteral("₦") },
    };
    // The code doubles as the default, so an unknown code comes back as itself and the empty code
    // as an empty symbol, which withSymbol() reads as "number alone".
    return symbols.value(code, code);
}

namespace {

// Joins symbol and number as the locale places a currency symbol.
QString withSymbol(const QString &symbol, const QString &number)
{
    if (symbol.isEmpty())
        return number;
    // Languages that write the symbol after the number (as French does).
    const QString sample = QLocale().toCurrencyString(1.0, QStringLiteral("¤"), 0);
    // The sample is the number 1 with a placeholder symbol, so a leading digit means that the
    // symbol follows the number.
    if (sample.startsWith(QLatin1Char('1')))
        return number + QChar(0x00A0) + symbol;
    // A symbol made of letters ("FCFA") is kept apart from the digits.
    return symbol.back().isLetter() ? symbol + QChar(0x00A0) + number : symbol + number;
}

} // namespace

QString compactNumber(double number, int decimals)
{
    // An infinity would pass the first threshold below and gain a "T", so values without a finite
    // size leave here.
    if (!std::isfinite(number))
        return decimalText(number);
    // Largest first, because the loop stops at the first unit that fits: 2,350,000 has to meet M
    // before K.
    static const struct
    {
        double size;
        QChar letter;
    } units[] = { { 1e12, QLatin1Char('T') }, { 1e9, QLatin1Char('B') }, { 1e6, QLatin1Char('M') },
        { 1e3, QLatin1Char('K') } };
    const QLocale locale;
    // Thresholds compare the size without its sign, so -1500 is abbreviated as 1500 is; the sign
    // stays in `scaled`.
    const double magnitude = std::fabs(number);
    double scaled = number;
    QChar letter;
    for (const auto &unit : units) {
        if (magnitude >= unit.size) {
            scaled = number / unit.size;
            letter = unit.letter;
            break;
        }
    }
    QString text;
    if (decimals >= 0) {
        text = locale.toString(roundTo(scaled, decimals), 'f', decimals);
    } else {
        const double abs = std::fabs(scaled);
        // Fewer fraction digits as the whole part grows keeps three significant digits: 2.346
        // gives 2.35, 23.46 gives 23.5 and 234.6 gives 235.
        const int fraction = abs >= 100 ? 0 : abs >= 10 ? 1 : 2;
        QString plain = decimalText(roundTo(scaled, fraction));
        // A whole value drops its fraction, so a billion reads "1B" and not "1.0B".
        if (plain.endsWith(QLatin1String(".0")))
            plain.chop(2);
        text = plain.replace(QLatin1Char('.'), locale.decimalPoint());
    }
    return letter.isNull() ? text : text + letter;
}

QString formatPrice(const QString &currencyCode, double amount, bool compact)
{
    const QString symbol = currencySymbol(currencyCode);
    if (compact)
        return withSymbol(symbol, compactNumber(amount));
    QLocale locale;
    const QString number = locale.toString(roundTo(amount, 0), 'f', 0);
    return withSymbol(symbol, number);
}

QString formatFigure(const QString &currencyCode, double amount)
{
    // The finite test is needed for NaN, which never equals its own truncation and would otherwise
    // take the two-digit path. Whole amounts go to the price form; 1234.5 differs from 1234 and
    // keeps its fraction.
    if (!std::isfinite(amount) || amount == std::trunc(amount))
        return formatPrice(currencyCode, amount);
    return withSymbol(currencySymbol(currencyCode), QLocale().toString(amount, 'f', 2));
}

double calculateNumber(double amount)
{
    if (std::isnan(amount))
        return amount;
    // For 250 the remainder is 50, so the result is 2 * 100 + 100 = 300; for 300 it is 0 and the
    // amount is returned as it came. An infinity has a NaN remainder, which fails both
    // comparisons, so it also comes back unchanged.
    double r = std::fmod(amount, 100.0);
    if (r < 0)
        r += 100.0;
    if (r > 0)
        return std::trunc(amount / 100.0) * 100.0 + 100.0;
    return amount;
}

QString shortNumber(double number, int decimals, bool hideIfZero)
{
    if (hideIfZero && number == 0)
        return {};
    // With the default of 0 decimals 1600 reads "2K", where compactNumber() on its own default
    // gives "1.6K".
    return compactNumber(number, decimals);
}

namespace {

bool isFrench(const QString &code)
{
    // A prefix test, so "fr", "fr_CM" and "fr-FR" all count; it is case-sensitive, so "FR" does
    // not.
    return code.startsWith(QLatin1String("fr"));
}

QString timeText(const QDateTime &date, const QString &code)
{
    // The locale is named outright, not taken from the default, so the text follows `code` even
    // when the program runs in another language.
    if (isFrench(code))
        return QLocale(QLocale::French, QLocale::France).toString(date.time(), QStringLiteral("HH:mm"));
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date.time(), QStringLiteral("h:mm AP"));
}

QString numericDate(const QDateTime &date, const QString &code)
{
    // 5 January 2026 is "05/01/2026" in French and "1/5/2026" otherwise.
    if (isFrench(code))
        return date.date().toString(QStringLiteral("dd/MM/yyyy"));
    return date.date().toString(QStringLiteral("M/d/yyyy"));
}

} // namespace

QString formatDateToLocale(const QDateTime &date, const QString &code, bool addJm)
{
    if (!addJm)
        return numericDate(date, code);
    const QString day = isFrench(code)
        ? QLocale(QLocale::French, QLocale::France).toString(date.date(), QStringLiteral("d MMMM yyyy"))
        : QLocale(QLocale::English, QLocale::UnitedStates)
              .toString(date.date(), QStringLiteral("MMMM d, yyyy"));
    return day + QLatin1Char(' ') + timeText(date, code);
}

QString formatDateToShortLocale(const QDateTime &date, const QString &code, bool addJm)
{
    const QString day = numericDate(date, code);
    return addJm ? day + QLatin1Char(' ') + timeText(date, code) : day;
}

QString formatDayAndMonth(const QDate &day, const QString &code)
{
    return isFrench(code)
        ? QLocale(QLocale::French, QLocale::France).toString(day, QStringLiteral("d MMM"))
        : QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QStringLiteral("MMM d"));
}

QString formatPercent(double percent, int decimals)
{
    const QLocale locale;
    QString number;
    if (decimals >= 0) {
        number = locale.toString(roundTo(percent, decimals), 'f', decimals);
    } else {
        // Up to two fraction digits, at least one: 10 as "10.0", 1/3 of 100
        // as "33.33".
        number = locale.toString(roundTo(percent, 2), 'f', 2);
        // At most one zero goes: "10.00" becomes "10.0", "12.50" becomes "12.5" and "33.33" stays.
        if (std::isfinite(percent) && number.endsWith(u'0'))
            number.chop(1);
    }
    // French sets the sign apart by a space that never breaks the figure.
    return isFrench(QLocale::languageToCode(locale.language())) ? number + QChar(0x00A0) + u'%'
                                                                : number + u'%';
}

QString formatReduction(double percent)
{
    // The sign is added here, so `percent` is the size of the reduction, given as a positive
    // number.
    return u'-' + formatPercent(percent);
}

QString currentLanguageCode()
{
    return QLocale::languageToCode(QLocale().language());
}

QDateTime getWeekStart(const QDateTime &date)
{
    // Qt counts days from Monday = 1 to Sunday = 7, so a Wednesday goes back two days, a Sunday
    // six and a Monday none.
    return date.addDays(-(date.date().dayOfWeek() - 1));
}

double calculateDistance(double lat1, double lon1, double lat2, double lon2)
{
    const double p = 0.017453292519943295;
    // The haversine formula, with `p` turning degrees into radians: 0.5 - cos(x) / 2 equals the
    // squared sine of x / 2. Equal points give 0.
    const double a = 0.5 - std::cos((lat2 - lat1) * p) / 2
        + std::cos(lat1 * p) * std::cos(lat2 * p) * (1 - std::cos((lon2 - lon1) * p)) / 2;
    // 12742 is the Earth's mean diameter in kilometres. One degree of latitude gives a root of
    // about 0.00873, so about 111 km.
    return 12742 * std::asin(std::sqrt(a));
}

bool isNumericUsingRegExp(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+$"));
    // $ also matches before a final newline; the whole text must be the number.
    return !text.endsWith(QLatin1Char('\n')) && pattern.match(text).hasMatch();
}

QString getOrderKey(const QString &sortValue)
{
    // No sort value stands for the default order, so it has a name of its own, unlike an unknown
    // value, which gets the empty key.
    if (sortValue.isEmpty())
        return QStringLiteral("Latest");
    if (sortValue == u"created_at:asc")
        return QStringLiteral("Oldest");
    if (sortValue == u"price:asc")
        return QStringLiteral("Sort by Price (Low to High)");
    if (sortValue == u"price:desc")
        return QStringLiteral("Sort by Price (High to Low)");
    return {};
}

QString getOrder(const QString &sortValue)
{
    const QString key = getOrderKey(sortValue);
    // An empty key is returned as it is, without a lookup.
    return key.isEmpty() ? key : tr_(key);
}
