/*
 * Turns the gap between two times into a phrase by climbing from seconds to years and stopping at
 * the first unit whose limit is not reached. Minutes and hours are rounded to the nearest, while
 * days, months and years are cut down to whole ones.
 */
#include "features/reviews/widgets/RelativeTime.h"

using namespace Qt::StringLiterals;

namespace {

struct AgoTexts
{
    const char *moment;
    const char *minute;
    const char *minutes; // %1 = the count
    const char *hour;
    const char *hours;
    const char *day;
    const char *days;
    const char *month;
    const char *months;
    const char *year;
    const char *years;
};

// Filled by position, so the texts must keep the order of the fields.
constexpr AgoTexts english { "a moment ago", "a minute ago", "%1 minutes ago", "about an hour ago",
    "%1 hours ago", "a day ago", "%1 days ago", "about a month ago", "%1 months ago", "about a year ago",
    "%1 years ago" };
constexpr AgoTexts french { "il y a un instant", "il y a une minute", "il y a %1 minutes",
    "il y a environ une heure", "il y a %1 heures", "il y a un jour", "il y a %1 jours",
    "il y a environ un mois", "il y a %1 mois", "il y a environ un an", "il y a %1 ans" };

// Zero reads as one: 360 to 364 days make 12 months but 0 years, and give "about a year ago".
QString counted(const char *one, const char *many, qint64 n)
{
    return n <= 1 ? QString::fromUtf8(one) : QString::fromUtf8(many).arg(n);
}

} // namespace

QString timeAgo(const QDateTime &then, const QDateTime &now, const QString &language)
{
    const AgoTexts &t = language.startsWith(u"fr"_s) ? french : english;
    const qint64 seconds = then.secsTo(now);
    if (seconds < 45)
        return QString::fromUtf8(t.moment);
    const qint64 minutes = (seconds + 30) / 60;
    if (minutes < 45)
        return counted(t.minute, t.minutes, minutes);
    const qint64 hours = (minutes + 30) / 60;
    if (minutes < 90)
        return QString::fromUtf8(t.hour);
    if (hours < 24)
        return counted(t.hour, t.hours, hours);
    const qint64 days = seconds / 86400;
    // Hours round up to 24 from 23 and a half, when `days` is still 0; hence the floor of 1.
    if (days < 30)
        return counted(t.day, t.days, std::max<qint64>(days, 1));
    const qint64 months = days / 30;
    if (months < 12)
        return counted(t.month, t.months, months);
    return counted(t.year, t.years, days / 365);
}
