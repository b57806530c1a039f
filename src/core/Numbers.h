#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

// The shortest text that reads back to the same double, with ".0" added to
// whole values: 1500 -> "1500.0", 12.5 -> "12.5". Magnitudes from 1e21 up and
// below 1e-6 use an exponent ("1e+21", "1e-7"); nan and the infinities give
// "NaN", "Infinity" and "-Infinity". Every decimal shown, sent or used in a key
// goes through this one function.
QString decimalText(double value);

// The same text appended to bytes, for writers that build byte strings, or
// written at `to` (decimalTextRoom bytes are enough), returning its end.
void appendDecimalText(std::string &out, double value);
void appendDecimalText(QByteArray &out, double value);
inline constexpr int decimalTextRoom = 32;
char *writeDecimalText(char *to, double value);

// x rounded to `digits` decimals, halves away from zero.
double roundTo(double x, int digits);

// A whole number as plain decimal digits.
QString wholeText(qint64 value);

// A whole number written as decimal text: an optional sign and digits, blanks
// around them allowed ("12", " -3 "); none for anything else ("1.5", "12a",
// "") or a value out of range. Ids that come as text (routes, links) are read
// through this.
std::optional<qint64> wholeFromText(const QString &text);
