#pragma once

#include <QDateTime>
#include <QString>

// Number, price and date texts shown across the program, and a few small
// calculations. Pure: each result depends on its arguments and, for the
// texts, on the default QLocale (set from the chosen language at start).

// A price with the currency's short symbol ("XAF" shows as "FCFA"; an
// unknown code shows itself; the empty code shows no symbol) and no fraction
// digits; `compact` abbreviates thousands and millions (1.5K).
QString formatPrice(const QString &currencyCode, double amount, bool compact = false);
// A figure of a report as exact as it came: the price form, with two
// fraction digits when the amount is not whole (1234.5 as "1,234.50"), and
// its sign kept however small (-0.4 as "-0.40").
QString formatFigure(const QString &currencyCode, double amount);

// The amount rounded up to the next whole hundred; exact hundreds and values
// that are not numbers come back unchanged.
double calculateNumber(double amount);

// The compact form without symbol, with `decimals` fraction digits; the empty
// text for 0 when `hideIfZero`.
QString shortNumber(double number, int decimals = 0, bool hideIfZero = false);

// "December 15, 2026 3:30 PM" / "15 décembre 2026 15:30" (long date, then the
// time when `addJm`); without the time the numeric date alone. The date is
// shown in the time zone it is held in.
QString formatDateToLocale(const QDateTime &date, const QString &languageCode, bool addJm = true);
// The numeric date, then the time when `addJm`.
QString formatDateToShortLocale(const QDateTime &date, const QString &languageCode, bool addJm = true);

// A percentage as the current language writes it, with at least one fraction
// digit ("12.5%", "10.0%"; French "12,5 %"), or exactly `decimals` of them.
QString formatPercent(double percent, int decimals = -1);
// A reduction taken off a price: the minus sign against the percentage
// ("-10.0%", French "-10,0 %").
QString formatReduction(double percent);

// The language code of the current language ("en", "fr"): the one dates,
// numbers and texts are shown in.
QString currentLanguageCode();

// The day and short month a conversation groups its messages under: "Jan 5",
// French "5 janv.".
QString formatDayAndMonth(const QDate &day, const QString &languageCode);

// Monday of the same week, time of day kept.
QDateTime getWeekStart(const QDateTime &date);

// Great-circle distance in kilometres between two points given in degrees.
double calculateDistance(double lat1, double lon1, double lat2, double lon2);

// True for an optional minus sign followed by ASCII digits, nothing else.
bool isNumericUsingRegExp(const QString &text);

// The translation key naming a listing search's sort value ("" for unknown).
QString getOrderKey(const QString &sortValue);
// The same, translated.
QString getOrder(const QString &sortValue);

// The short symbol shown for a currency code.
QString currencySymbol(const QString &currencyCode);

// The compact text of a number ("999", "1.5K", "2.35M", "1B"): with
// `decimals` < 0 up to three significant digits, else exactly that many
// fraction digits of the abbreviated value.
QString compactNumber(double number, int decimals = -1);
