#pragma once

#include "core/json/Json.h"
#include "core/json/JsonDate.h"

#include <QString>

#include <optional>

// A creation time as a sales record holds it: the server's value as received (normally a date
// text), a date-time made on the machine or rebuilt from the store, or nothing.
struct HeldDate
{
    Json received;
    std::optional<MicroDateTime> date;

    HeldDate() = default;
    HeldDate(Json value)
        : received(std::move(value))
    {
    }
    HeldDate(const MicroDateTime &at)
        : date(at)
    {
    }

    bool isNone() const { return !date && received.isNull(); }
    // The date-time held, else the received text parsed as ISO 8601; none when neither gives one.
    std::optional<MicroDateTime> parsed() const;
    // parsed(), else the current local time.
    MicroDateTime orNow() const { return parsed().value_or(MicroDateTime::currentLocal()); }
    // The text as received; a date-time as "2024-05-01 10:00:00.000" in local time; "null" for none.
    QString localText() const;
    // As written with the zone kept: a UTC date-time ends in "Z".
    QString text() const;

    bool operator==(const HeldDate &) const = default;
};
