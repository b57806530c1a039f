/*
 * Every reading prefers the date-time and turns to the received value only when none is set.
 */
#include "models/support/HeldDate.h"

std::optional<MicroDateTime> HeldDate::parsed() const
{
    if (date)
        return date;
    if (received.isString())
        return parseDateTime(received.toText());
    return std::nullopt;
}

QString HeldDate::localText() const
{
    if (date)
        return dateTimeText(date->toLocalTime());
    if (received.isNull())
        return QStringLiteral("null");
    return received.textForm();
}

QString HeldDate::text() const
{
    if (date)
        return dateTimeText(*date);
    // Without a date-time this yields the received text, or "null".
    return localText();
}
