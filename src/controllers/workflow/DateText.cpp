/*
 * Formats dates for the order queries and finds the local midnight at which a period begins. The
 * period functions convert to local time before taking the date, since near midnight the UTC day
 * can differ.
 */
#include "controllers/workflow/DateText.h"

namespace DateText {

QString of(const MicroDateTime &at)
{
    return dateTimeText(at.toLocalTime());
}

QString of(const QDateTime &at)
{
    return of(MicroDateTime(at));
}

QDateTime startOfDay(const QDateTime &now)
{
    return now.toLocalTime().date().startOfDay();
}

QDateTime startOfWeek(const QDateTime &now)
{
    const QDate day = now.toLocalTime().date();
    // Qt counts Monday as 1 and Sunday as 7: Wednesday 6 March 2024 moves back 2 days and Sunday
    // 10 March 6, both to Monday 4 March.
    return day.addDays(1 - day.dayOfWeek()).startOfDay();
}

QDateTime startOfMonth(const QDateTime &now)
{
    const QDate day = now.toLocalTime().date();
    return QDate(day.year(), day.month(), 1).startOfDay();
}

QDateTime startOfYear(const QDateTime &now)
{
    return QDate(now.toLocalTime().date().year(), 1, 1).startOfDay();
}

QDateTime windowStart(const QString &group, const QDateTime &now)
{
    if (group == u"hour" || group == u"day")
        return startOfDay(now);
    if (group == u"day_of_week")
        return startOfWeek(now);
    if (group == u"day_of_month" || group == u"week")
        return startOfMonth(now);
    if (group == u"month")
        return startOfYear(now);
    return {};
}

} // namespace DateText
