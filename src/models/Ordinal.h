#pragma once

#include "core/json/Json.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class JsonIn;

// One bar of a chart: its category, a readable name, the measure that sets
// its height and the text shown when the bar is selected. Also home of the
// label helpers that turn the server's statistics buckets into axis texts.
struct Ordinal
{
    Q_GADGET
    Q_PROPERTY(QString label READ labelText)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString formattedLabel MEMBER formattedLabel)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(qint64 count MEMBER count)

public:
    std::optional<QString> label;
    QString title;
    QString formattedLabel;
    double total = 0;
    qint64 count = 0;
    QString owner;

    // The label, "" when absent.
    QString labelText() const { return label.value_or(QString()); }

    // "label", "title", "formatted_label", "total" ("12.0"), "count",
    // "owner", in this order.
    Json toJson() const;

    // The name tables, built in the language current at their first use.
    static const QMap<int, QString> &dayNames();
    static const QMap<int, QString> &longDayNames();
    static const QMap<int, QString> &weekNames();
    static const QMap<int, QString> &monthNames();

    // The number's name, or its decimal text outside the table.
    static QString getDayName(qint64 n);
    static QString getLongDayName(qint64 n);
    static QString getWeekName(qint64 n);
    static QString getMonthName(qint64 n);

    // The axis text of a bucket. "day_of_week", "week" and "month" want a
    // whole number and "status" a value whose text is one; otherwise the
    // value's own text. A bucket that breaks this throws a JsonError. The
    // variants differ only in the status texts of their kind of record.
    static QString getLabel(const QString &groupBy, const JsonIn &value);
    static QString getReturnLabel(const QString &groupBy, const JsonIn &value);
    static QString getBatchLabel(const QString &groupBy, const JsonIn &value);
    static QString getPurchaseLabel(const QString &groupBy, const JsonIn &value);
    static QString getDeliveryLabel(const QString &groupBy, const JsonIn &value);
    static QString getExpenseLabel(const QString &groupBy, const JsonIn &value);

    // The points of a statistics reply (an array of rows with "label",
    // "title", "total" and "count"): each row with a total above 0, its axis
    // text from `label` (getLabel or a kind's variant), its title and its
    // total in `currencyCode`. Throws a JsonError as the labels do.
    using LabelOf = std::function<QString(const QString &groupBy, const JsonIn &value)>;
    static QList<Ordinal> pointsOf(const JsonIn &rows, const QString &groupBy, const QString &currencyCode,
        const LabelOf &label = &getLabel);
    // The same rows counted: each row whose "count" (a number or its text)
    // is above 0, its count as its total, titled with the count.
    static QList<Ordinal> countsOf(
        const JsonIn &rows, const QString &groupBy, const LabelOf &label = &getLabel);

    bool operator==(const Ordinal &) const = default;
};
