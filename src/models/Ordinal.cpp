/*
 * Turns rows of server statistics into chart points with readable axis texts, and writes a single
 * point as JSON. pointsOf and countsOf walk the rows, drop those with nothing to draw and ask a
 * label function for the axis text. The label functions share labelOf, which picks a name table or
 * a status text by the grouping. The name tables are built once, on first use, and then shared by
 * every later call.
 */
#include "models/Ordinal.h"

#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/delivery/Delivery.h"
#include "models/procurement/Batch.h"
#include "models/procurement/Expense.h"
#include "models/procurement/Purchase.h"
#include "models/sales/Order.h"

using namespace Qt::StringLiterals;

namespace {

// Numbers the keys from 1 in the order given, so the order of each list carries its meaning: in
// the day tables the first key, Monday, becomes 1 and Sunday 7. Inserting a key in the middle
// would shift every name after it.
QMap<int, QString> translatedTable(std::initializer_list<const char *> keys)
{
    QMap<int, QString> table;
    int n = 1;
    for (const char *key : keys)
        table.insert(n++, tr_(key));
    return table;
}

// The table is keyed by int while n has 64 bits, so the key found is compared with n again. With a
// 32-bit int, 4294967297 narrows to 1 and finds the first entry, but the comparison fails and the
// number's own digits are returned.
QString nameIn(const QMap<int, QString> &table, qint64 n)
{
    const auto it = table.constFind(int(n));
    return (it != table.constEnd() && it.key() == n) ? *it : QString::number(n);
}

// Strict about the JSON kind: the number 3 passes, the text "3" is refused. Status buckets are
// read more loosely, by statusBucket.
qint64 wholeBucket(const JsonIn &value)
{
    if (value.kind() != Json::Kind::Integer)
        value.typeError(u"", u"expected a whole number, got "_s + value.textForm());
    return value.toJson().toWhole();
}

// Goes by the value's text, so a status may arrive as a number or as its text. An empty text, or a
// number too big for 64 bits, clears ok and is refused.
qint64 statusBucket(const JsonIn &value)
{
    bool ok = false;
    const qint64 n = value.textForm().toLongLong(&ok);
    if (!ok)
        value.formatError(u"", u"not a whole number: "_s + value.textForm());
    return n;
}

// The status function is passed in because status numbers mean different things for different
// kinds of record; it is called only when the grouping is "status". An unknown grouping is no
// error and shows the value as it came.
QString labelOf(const QString &groupBy, const JsonIn &value, QString (*statusText)(qint64))
{
    if (groupBy == u"day_of_week")
        return Ordinal::getDayName(wholeBucket(value));
    if (groupBy == u"week")
        return Ordinal::getWeekName(wholeBucket(value));
    if (groupBy == u"month")
        return Ordinal::getMonthName(wholeBucket(value));
    if (groupBy == u"status")
        return statusText(statusBucket(value));
    return value.textForm();
}

} // namespace

Json Ordinal::toJson() const
{
    JsonOut out;
    out.textOpt("label", label);
    out.text("title", title);
    out.text("formatted_label", formattedLabel);
    out.decimal("total", total);
    out.whole("count", count);
    out.text("owner", owner);
    return out.take();
}

const QMap<int, QString> &Ordinal::dayNames()
{
    static const QMap<int, QString> table
        = translatedTable({ "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" });
    return table;
}

const QMap<int, QString> &Ordinal::longDayNames()
{
    static const QMap<int, QString> table
        = translatedTable({ "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" });
    return table;
}

const QMap<int, QString> &Ordinal::weekNames()
{
    // There are four names only, so a fifth week is shown as plain "5".
    static const QMap<int, QString> table = translatedTable({ "Week 1", "Week 2", "Week 3", "Week 4" });
    return table;
}

const QMap<int, QString> &Ordinal::monthNames()
{
    static const QMap<int, QString> table = translatedTable(
        { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" });
    return table;
}

QString Ordinal::getDayName(qint64 n)
{
    return nameIn(dayNames(), n);
}

QString Ordinal::getLongDayName(qint64 n)
{
    return nameIn(longDayNames(), n);
}

QString Ordinal::getWeekName(qint64 n)
{
    return nameIn(weekNames(), n);
}

QString Ordinal::getMonthName(qint64 n)
{
    return nameIn(monthNames(), n);
}

QString Ordinal::getLabel(const QString &groupBy, const JsonIn &value)
{
    return labelOf(groupBy, value, &Order::getStatusTextByStatus);
}

QString Ordinal::getReturnLabel(const QString &groupBy, const JsonIn &value)
{
    return labelOf(groupBy, value, &Batch::getStatusTextByStatus);
}

QString Ordinal::getBatchLabel(const QString &groupBy, const JsonIn &value)
{
    return labelOf(groupBy, value, &Batch::getStatusTextByStatus);
}

QString Ordinal::getPurchaseLabel(const QString &groupBy, const JsonIn &value)
{
    return labelOf(groupBy, value, &Purchase::getStatusTextByStatus);
}

QString Ordinal::getDeliveryLabel(const QString &groupBy, const JsonIn &value)
{
    return labelOf(groupBy, value, &Delivery::getStatusTextByStatus);
}

QString Ordinal::getExpenseLabel(const QString &groupBy, const JsonIn &value)
{
    return labelOf(groupBy, value, &Expense::getStatusTextByStatus);
}

QList<Ordinal> Ordinal::pointsOf(
    const JsonIn &rows, const QString &groupBy, const QString &currencyCode, const LabelOf &label)
{
    QList<Ordinal> points;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const JsonIn row = rows.at(i);
        const double total = row.decimal("total");
        // Written as a negated test so that a NaN total is dropped too; "total <= 0" would let it
        // through.
        if (!(total > 0))
            continue;
        Ordinal point;
        point.label = label(groupBy, row.member("label"));
        // The title goes through getLabel whichever label function the caller passed; that
        // function shapes only the label.
        point.title = getLabel(groupBy, row.member("title"));
        point.total = total;
        point.formattedLabel = point.title + QStringLiteral(" - ") + formatPrice(currencyCode, total);
        // Read only for rows that are kept, so a bad count in a skipped row raises no error.
        point.count = row.whole("count");
        points.append(point);
    }
    return points;
}

QList<Ordinal> Ordinal::countsOf(const JsonIn &rows, const QString &groupBy, const LabelOf &label)
{
    QList<Ordinal> points;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const JsonIn row = rows.at(i);
        const qint64 count = row.wholeParsed("count");
        if (count <= 0)
            continue;
        Ordinal point;
        point.label = label(groupBy, row.member("label"));
        point.title = getLabel(groupBy, row.member("title"));
        // The count doubles as the bar's height: a "count" of "7" under the title "Mon" gives
        // total 7.0, count 7 and the text "Mon - 7".
        point.total = double(count);
        point.count = count;
        point.formattedLabel = point.title + QStringLiteral(" - ") + QString::number(count);
        points.append(point);
    }
    return points;
}

#include "moc_Ordinal.cpp"
