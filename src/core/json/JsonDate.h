#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

// A date-time to the microsecond. QDateTime stops at the millisecond, so the
// microseconds below it are kept beside it; dates written and read back keep
// them.
struct MicroDateTime
{
    QDateTime dateTime; // local time or UTC
    int microsecond = 0; // 0..999, below dateTime's millisecond

    MicroDateTime() = default;
    MicroDateTime(const QDateTime &at, int micro = 0)
        : dateTime(at)
        , microsecond(micro)
    {
    }

    bool isValid() const { return dateTime.isValid(); }
    bool isUtc() const { return dateTime.timeSpec() == Qt::UTC; }
    MicroDateTime toLocalTime() const { return { dateTime.toLocalTime(), microsecond }; }
    static MicroDateTime currentLocal() { return { QDateTime::currentDateTime(), 0 }; }

    // The same instant; a local time and a UTC time can be equal.
    friend bool operator==(const MicroDateTime &a, const MicroDateTime &b)
    {
        return a.dateTime == b.dateTime && a.microsecond == b.microsecond;
    }
};

// ISO 8601 as the server and our writers send it: a date ("2024-05-01",
// "20240501"), optionally a blank or "T" and a time ("10:00", "10:00:00",
// "10:00:00.123456", with "," also taken for the point; digits past the
// microsecond are dropped), optionally "Z" or an offset ("+01:00", "-0130",
// "+01"). A time with no zone is local time. None when the text does not
// parse or names a day or time that does not exist.
std::optional<MicroDateTime> parseDateTime(QStringView text);

// "2024-05-01 10:00:00.000": milliseconds always, three more digits when the
// microseconds are not zero, and "Z" for a UTC time. An invalid date gives
// the text "null".
QString dateTimeText(const MicroDateTime &value);
