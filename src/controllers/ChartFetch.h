#pragma once

#include "core/format/Format.h"
#include "models/Ordinal.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// What a chart runs to get its points: one load gives a list of points, or
// nothing when there is nothing to show (a refused reply, offline). `key`
// names the request; two fetches with the same key ask the same thing, so a
// chart handed an equal fetch again does not load again.
struct ChartFetch
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)

public:
    using Run = std::function<QCoro::Task<std::optional<QList<Ordinal>>>()>;

    QString key;
    Run run;

    bool isValid() const { return bool(run); }
    bool operator==(const ChartFetch &other) const { return key == other.key; }
};
Q_DECLARE_METATYPE(ChartFetch)

// A chart of a statistics dashboard: its tab, title, what its points are
// grouped by and the date they count by.
struct ChartTab
{
    Q_GADGET
    Q_PROPERTY(QString tab MEMBER tab)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString groupBy MEMBER groupBy)
    Q_PROPERTY(QString dateType MEMBER dateType)

public:
    bool operator==(const ChartTab &) const = default;
    QString tab = {};
    QString title = {};
    QString groupBy = {};
    QString dateType = {};
};
Q_DECLARE_METATYPE(ChartTab)

// The chart of a chosen date range, titled by the range: its points by the
// hour up to a day, by weekday up to a week, by day up to a month, by month
// up to a year, else by year.
inline ChartTab dateRangeChart(const QDateTime &start, const QDateTime &end)
{
    const QString language = currentLanguageCode();
    const QString text = formatDateToLocale(start, language, false) + QStringLiteral(" - ")
        + formatDateToLocale(end, language, false);
    const qint64 days = qAbs(start.secsTo(end)) / 86400;
    QString groupBy = QStringLiteral("year");
    if (days <= 1)
        groupBy = QStringLiteral("hour");
    else if (days <= 7)
        groupBy = QStringLiteral("day_of_week");
    else if (days <= 31)
        groupBy = QStringLiteral("day_of_month");
    else if (days <= 365)
        groupBy = QStringLiteral("month");
    return { text, text, groupBy, QString() };
}

// A period of a statistics dashboard ("Today", "Week", …) and its charts
// (ChartTab values).
struct ChartPeriod
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString groupBy MEMBER groupBy)
    Q_PROPERTY(QString innerKey MEMBER innerKey)
    Q_PROPERTY(QVariantList charts MEMBER charts)

public:
    bool operator==(const ChartPeriod &) const = default;
    QString title = {};
    QString groupBy = {};
    QString innerKey = {};
    QVariantList charts = {};
};
Q_DECLARE_METATYPE(ChartPeriod)
