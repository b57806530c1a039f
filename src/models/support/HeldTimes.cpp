#include "models/support/HeldTimes.h"

#include "core/json/JsonDate.h"
#include "core/json/JsonError.h"
#include "models/support/HeldDate.h"

std::optional<QDateTime> storedTimeOf(const Json &held, QStringView key)
{
    if (held.isNull())
        return std::nullopt;
    const QString text = held.textForm();
    // An empty text and the text "null" are how forms write a date left
    // open, and how a server may send one back: no date, not a damaged one,
    // else the whole record would stay out of the store.
    if (text.trimmed().isEmpty() || text == QLatin1String("null"))
        return std::nullopt;
    const std::optional<MicroDateTime> parsed = parseDateTime(text);
    if (!parsed)
        throw JsonFormatError(key.toString(), QStringLiteral("not a date-time: ") + text);
    return parsed->dateTime;
}

Json heldTimeOf(const std::optional<QDateTime> &stored)
{
    if (!stored || !stored->isValid())
        return Json();
    return Json(dateTimeText(MicroDateTime(stored->toLocalTime())));
}

QDateTime heldTimeOrNow(const Json &held)
{
    return HeldDate(held).orNow().dateTime.toLocalTime();
}

QString heldTimeText(const Json &held)
{
    return HeldDate(held).localText();
}

std::optional<QDateTime> storedTimeOrNone(const Json &held)
{
    if (held.isNull())
        return std::nullopt;
    if (const std::optional<MicroDateTime> parsed = parseDateTime(held.textForm()))
        return parsed->dateTime;
    return std::nullopt;
}
