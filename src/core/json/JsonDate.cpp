#include "core/json/JsonDate.h"

#include <QRegularExpression>
#include <QTimeZone>

std::optional<MicroDateTime> parseDateTime(QStringView text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d))" // date
                       R"((?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)" // time
                       R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)")); // zone
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;

    const auto number
        = [&](int group) { return m.capturedView(group).isEmpty() ? 0 : m.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    // Up to six digits of fraction: milliseconds and the microseconds below.
    const QString fraction = (m.captured(7) + QStringLiteral("000000")).left(6);
    const int micros = fraction.toInt();
    const QTime time(number(4), number(5), number(6), micros / 1000);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    if (m.capturedView(8).isEmpty())
        return MicroDateTime(QDateTime(date, time, Qt::LocalTime), micros % 1000);
    QDateTime utc(date, time, Qt::UTC);
    if (!m.capturedView(9).isEmpty()) {
        const int hours = number(10);
        const int minutes = number(11);
        if (minutes > 59)
            return std::nullopt;
        const int offset = (hours * 3600 + minutes * 60) * (m.capturedView(9) == u"-" ? -1 : 1);
        utc = utc.addSecs(-offset);
    }
    return MicroDateTime(utc, micros % 1000);
}

QString dateTimeText(const MicroDateTime &value)
{
    if (!value.isValid())
        return QStringLiteral("null");
    QString text = value.dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (value.microsecond != 0)
        text += QStringLiteral("%1").arg(value.microsecond, 3, 10, QLatin1Char('0'));
    if (value.isUtc())
        text += u'Z';
    return text;
}
