#pragma once

#include "core/json/JsonDate.h"

#include <QDateTime>
#include <QString>

// Dates as the order queries send them: local time, "2024-03-05 00:00:00.000",
// three more digits when there are microseconds, no zone mark.
namespace DateText {
QString of(const MicroDateTime &at);
QString of(const QDateTime &at);
// Midnight of the day of `now`, of its week's Monday, of its month's first
// day and of its year's first of January.
QDateTime startOfDay(const QDateTime &now);
QDateTime startOfWeek(const QDateTime &now);
QDateTime startOfMonth(const QDateTime &now);
QDateTime startOfYear(const QDateTime &now);
// Where a chart of `group` starts when no date range is chosen: today for
// "hour" and "day", this week's Monday for "day_of_week", the month's first
// for "day_of_month" and "week", 1 January for "month"; invalid (all time)
// for any other group.
QDateTime windowStart(const QString &group, const QDateTime &now);
} // namespace DateText
