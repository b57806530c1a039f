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
} // namespace DateText
