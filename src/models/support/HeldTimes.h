#pragma once

#include "core/json/Json.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

// Times that records hold as the server sent them (a JSON value, normally an ISO 8601 text; null
// when none) and keep in the store as date-times. A time restored from the store is held as its
// local date-time text ("2024-05-01 10:00:00.000"), which every reader of times takes back.

// The held time as a date-time for the store: none for null, an empty text or the text "null"; a
// text form that is no date-time fails as a JsonFormatError of `key`.
std::optional<QDateTime> storedTimeOf(const Json &held, QStringView key);

// A stored date-time as a record holds it; null for none.
Json heldTimeOf(const std::optional<QDateTime> &stored);

// The held time for display: its date-time, or the current local time when it is null or does not
// parse.
QDateTime heldTimeOrNow(const Json &held);

// The held time in a form field or flat form: its text form, "null" when none.
QString heldTimeText(const Json &held);

namespace record::wr {
// A held time in a flat form: its text form, "null" when none.
struct HeldTimeText
{
    static void write(JsonOut &out, JsonIn::Key k, const Json &v) { out.text(k, heldTimeText(v)); }
};
} // namespace record::wr

// The held time as a date-time for the store, or none when it is null or does not parse: for
// records whose store writes nobody waits on.
std::optional<QDateTime> storedTimeOrNone(const Json &held);
