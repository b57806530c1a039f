#include "core/json/JsonDate.h"
#include "core/json/JsonDateKey.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace {

// What a date-time text names, as read off it.
struct Fields
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    QStringView fraction; // the digits after the point
    bool zoned = false; // "Z" or an offset
    int offsetSign = 0; // 1 or -1 with an offset
    int offsetHours = 0;
    int offsetMinutes = 0;
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number the `n` digits at `from` write, or -1 where one is not a digit.
int digitsAt(QStringView text, qsizetype from, qsizetype n)
{
    int value = 0;
    for (qsizetype i = from; i < from + n; ++i) {
        if (!isDigit(text[i]))
            return -1;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

// The form the server and our writers send, "2024-05-01" or "2024-05-01
// 10:20:30" with a fraction, "Z" or "+01:00" if any, read by hand: a
// conversation list sorts on these, and the expression below costs several
// times the reading. None for any other text, which the expression reads.
std::optional<Fields> usualForm(QStringView text)
{
    const qsizetype n = text.size();
    if ((n != 10 && n < 19) || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    Fields f;
    f.year = digitsAt(text, 0, 4);
    f.month = digitsAt(text, 5, 2);
    f.day = digitsAt(text, 8, 2);
    if (f.year < 0 || f.month < 0 || f.day < 0)
        return std::nullopt;
    if (n == 10)
        return f;
    if ((text[10] != u' ' && text[10] != u'T') || text[13] != u':' || text[16] != u':')
        return std::nullopt;
    f.hour = digitsAt(text, 11, 2);
    f.minute = digitsAt(text, 14, 2);
    f.second = digitsAt(text, 17, 2);
    if (f.hour < 0 || f.minute < 0 || f.second < 0)
        return std::nullopt;
    qsizetype at = 19;
    if (at < n && (text[at] == u'.' || text[at] == u',')) {
        const qsizetype from = ++at;
        while (at < n && isDigit(text[at]))
            ++at;
        if (at == from)
            return std::nullopt;
        f.fraction = text.sliced(from, at - from);
    }
    if (at == n)
        return f;
    if ((text[at] == u'Z' || text[at] == u'z') && at + 1 == n) {
        f.zoned = true;
        return f;
    }
    if ((text[at] == u'+' || text[at] == u'-') && at + 6 == n && text[at + 3] == u':') {
        f.offsetHours = digitsAt(text, at + 1, 2);
        f.offsetMinutes = digitsAt(text, at + 4, 2);
        if (f.offsetHours < 0 || f.offsetMinutes < 0)
            return std::nullopt;
        f.zoned = true;
        f.offsetSign = text[at] == u'-' ? -1 : 1;
        return f;
    }
    return std::nullopt;
}

// Every form the description in the header gives.
std::optional<Fields> anyForm(QStringView text, QRegularExpressionMatch &m)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d))" // date
                       R"((?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)" // time
                       R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)")); // zone
    m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const auto number
        = [&](int group) { return m.capturedView(group).isEmpty() ? 0 : m.capturedView(group).toInt(); };
    Fields f;
    f.year = number(1);
    f.month = number(2);
    f.day = number(3);
    f.hour = number(4);
    f.minute = number(5);
    f.second = number(6);
    f.fraction = m.capturedView(7);
    f.zoned = !m.capturedView(8).isEmpty();
    if (!m.capturedView(9).isEmpty())
        f.offsetSign = m.capturedView(9) == u"-" ? -1 : 1;
    f.offsetHours = number(10);
    f.offsetMinutes = number(11);
    return f;
}

// The day, the time to the millisecond and the microseconds below it, when
// they exist; a fraction not in plain digits reads as none.
struct Wall
{
    QDate date;
    QTime time;
    int micros = 0;
};

std::optional<Wall> wallOf(const Fields &f)
{
    int micros = 0;
    for (qsizetype i = 0; i < 6; ++i) {
        const QChar c = i < f.fraction.size() ? f.fraction[i] : QChar(u'0');
        if (!isDigit(c)) {
            micros = 0;
            break;
        }
        micros = micros * 10 + (c.unicode() - u'0');
    }
    Wall wall { QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second, micros / 1000), micros };
    if (!wall.date.isValid() || !wall.time.isValid() || (f.offsetSign != 0 && f.offsetMinutes > 59))
        return std::nullopt;
    return wall;
}

// The offset a zoned text gives, in seconds east of UTC.
int offsetOf(const Fields &f)
{
    return (f.offsetHours * 3600 + f.offsetMinutes * 60) * f.offsetSign;
}

std::optional<MicroDateTime> dateTimeOf(const Fields &f)
{
    const std::optional<Wall> wall = wallOf(f);
    if (!wall)
        return std::nullopt;
    if (!f.zoned)
        return MicroDateTime(QDateTime(wall->date, wall->time, Qt::LocalTime), wall->micros % 1000);
    return MicroDateTime(
        QDateTime(wall->date, wall->time, Qt::UTC).addSecs(-offsetOf(f)), wall->micros % 1000);
}

std::optional<qint64> secsOf(const Fields &f, const QTimeZone &localZone)
{
    const std::optional<Wall> wall = wallOf(f);
    if (!wall)
        return std::nullopt;
    if (f.zoned)
        return QDateTime(wall->date, wall->time, Qt::UTC).toSecsSinceEpoch() - offsetOf(f);
    const QDateTime at(wall->date, wall->time, localZone);
    qint64 secs = at.toSecsSinceEpoch();
    // Where the clocks went back, the hour they repeat names two instants:
    // the earlier, as a local time reads it.
    const QTimeZone::OffsetData change = localZone.previousTransition(at.addSecs(1)); // at or before
    if (change.atUtc.isValid()) {
        const qint64 changed = change.atUtc.toSecsSinceEpoch();
        const int back = localZone.offsetFromUtc(change.atUtc.addSecs(-1)) - change.offsetFromUtc;
        if (back > 0 && secs - changed < back)
            secs -= back;
    }
    return secs;
}

std::optional<Fields> fieldsOf(QStringView text, QRegularExpressionMatch &m)
{
    if (std::optional<Fields> usual = usualForm(text))
        return usual;
    return anyForm(text, m);
}

} // namespace

std::optional<MicroDateTime> parseDateTime(QStringView text)
{
    QRegularExpressionMatch m; // the views in the fields may be into it
    const std::optional<Fields> fields = fieldsOf(text, m);
    return fields ? dateTimeOf(*fields) : std::nullopt;
}

std::optional<qint64> parseSecsSinceEpoch(QStringView text, const QTimeZone &localZone)
{
    QRegularExpressionMatch m;
    const std::optional<Fields> fields = fieldsOf(text, m);
    return fields ? secsOf(*fields, localZone) : std::nullopt;
}

std::optional<qint64> parseSecsSinceEpoch(QStringView text)
{
    // Asked once: the system's zone is read from its files each time.
    static const QTimeZone system = QTimeZone::systemTimeZone();
    return parseSecsSinceEpoch(text, system);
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
