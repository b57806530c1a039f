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

} // namespace DateText
