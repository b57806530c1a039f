#include "models/shop/Promotion.h"
#include "support/QmlHarness.h"
#include "widgets/CountdownModel.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QUrl countdownProbe()
{
    return QUrl::fromLocalFile(
        QFileInfo(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/qml/CountdownProbe.qml")).absoluteFilePath());
}

// The clock is held at a whole second a little ahead of the machine's time, so
// that a date the record cannot parse (read as the machine's time when it is
// read, a moment later) lies just behind it, however slowly the test runs.
QDateTime anchor()
{
    const QDateTime now = QDateTime::currentDateTime().addSecs(10);
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

QString local(const QDateTime &moment)
{
    return moment.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
}

Promotion promotionAround(
    const QDateTime &now, std::optional<qint64> startMs, std::optional<qint64> endMs, bool flash = false)
{
    Promotion p;
    p.id = 42;
    p.isFlash = flash;
    p.startDate = startMs ? Json(local(now.addMSecs(*startMs))) : Json(u"not a date"_s);
    p.endDate = endMs ? Json(local(now.addMSecs(*endMs))) : Json(u"not a date"_s);
    return p;
}

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

struct Countdown
{
    QmlHarness h;
    QObject *clock = nullptr;
    QDateTime now = anchor();

    bool load(const Promotion &promotion)
    {
        if (!h.load(countdownProbe(),
                { { u"promotion"_s, QVariant::fromValue(promotion) }, { u"fixedTime"_s, now } },
                QSize(390, 300)))
            return false;
        clock = h.root()->property("clock").value<QObject *>();
        return true;
    }
    CountdownModel *model(const char *widget = "strict") const
    {
        return h.find(QString::fromLatin1(widget))->property("model").value<CountdownModel *>();
    }
    QString shown(const char *widget = "strict") const
    {
        return h.find(QString::fromLatin1(widget))->property("text").toString();
    }
    // Moves the clock on: the countdowns read it at once, as at a tick.
    void advance(qint64 ms)
    {
        now = now.addMSecs(ms);
        clock->setProperty("fixed", now);
    }
};

} // namespace

TEST(CountdownWidget, ShowsTheTimeLeftInFourPairsOfDigits)
{
    const struct
    {
        const char *name;
        std::optional<qint64> start, end;
        const char *shown;
        bool ticking;
    } table[] = {
        { "starts in 1 day 2 h", 26 * kHour, 30 * kDay, "01:02:00:00", true },
        { "ends in 1 d 2 h 3 min 4.5 s", -kHour, kDay + 2 * kHour + 3 * kMinute + 4500, "01:02:03:04", true },
        { "123 days left", -kHour, 123 * kDay + kMinute, "123:00:01:00", true },
        { "ended 90 minutes ago", -kDay, -90 * kMinute, "00:00:00:00", false },
        { "started, end unreadable", -kHour, std::nullopt, "00:00:00:00", false },
        { "start unreadable counts as passed", std::nullopt, kHour, "00:01:00:00", true },
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.name);
        Countdown c;
        ASSERT_TRUE(c.load(promotionAround(c.now, row.start, row.end))) << qPrintable(c.h.errors());
        EXPECT_EQ(c.shown(), QString::fromLatin1(row.shown));
        EXPECT_EQ(c.model()->ticking(), row.ticking);
    }
}

TEST(CountdownWidget, TicksToTheStartThenOnToTheEndAndRestsAtZero)
{
    Countdown c;
    ASSERT_TRUE(c.load(promotionAround(c.now, 2 * kSecond, kHour))) << qPrintable(c.h.errors());
    EXPECT_EQ(c.shown(), u"00:00:00:02"_s);
    EXPECT_TRUE(c.model()->countsToStart());
    c.advance(kSecond);
    EXPECT_EQ(c.shown(), u"00:00:00:01"_s);
    // The start passes: the same badge goes on counting to the end.
    c.advance(kSecond);
    EXPECT_FALSE(c.model()->countsToStart());
    EXPECT_EQ(c.shown(), u"00:00:59:58"_s);
    EXPECT_TRUE(c.model()->ticking());
    // Past the end: zero, never a wrapped value, and no more ticking.
    c.advance(kHour);
    EXPECT_EQ(c.shown(), u"00:00:00:00"_s);
    EXPECT_FALSE(c.model()->ticking());
}

TEST(CountdownWidget, TicksOnItsOwnEverySecondWhileShown)
{
    Countdown c;
    c.now = QDateTime(); // the machine's clock
    QmlHarness &h = c.h;
    const QDateTime start = anchor();
    ASSERT_TRUE(h.load(countdownProbe(),
        { { u"promotion"_s, QVariant::fromValue(promotionAround(start, -kHour, kHour)) } }, QSize(390, 300)));
    CountdownModel *model = c.model();
    QSignalSpy ticks(model, &CountdownModel::timeLeftChanged);
    ASSERT_TRUE(ticks.wait(1500));
    const double before = model->timeLeft();
    ASSERT_TRUE(ticks.wait(1500));
    EXPECT_NEAR(before - model->timeLeft(), 1000, 300);

    // Off the screen it stops; a tick that still came would change nothing.
    h.root()->setProperty("shown", false);
    EXPECT_FALSE(model->ticking());
    ticks.clear();
    EXPECT_FALSE(ticks.wait(1300));
}

TEST(CountdownWidget, TapsLooksAndFlashFollowTheVariant)
{
    Countdown c;
    ASSERT_TRUE(c.load(promotionAround(c.now, kHour, 2 * kHour, true))) << qPrintable(c.h.errors());
    QmlHarness &h = c.h;
    QQmlComponent shellProbe(h.engine());
    shellProbe.setData(
        "import QtQml\nimport Quorvel.Widgets\nQtObject { property QtObject shell: Shell }", QUrl());
    std::unique_ptr<QObject> holder(shellProbe.create());
    QSignalSpy nav(holder->property("shell").value<QObject *>(), SIGNAL(navigationRequested(QString, int)));

    // The strict variant opens the page whatever `navigable` says; the
    // lenient one only when navigable.
    const struct
    {
        const char *widget;
        bool opens;
        double padding;
    } table[] = { { "strict", true, 0 }, { "lenient", false, 10 }, { "lenientNavigable", true, 10 } };
    for (const auto &row : table) {
        SCOPED_TRACE(row.widget);
        nav.clear();
        ASSERT_TRUE(h.click(QString::fromLatin1(row.widget)));
        ASSERT_EQ(nav.size(), row.opens ? 1 : 0);
        if (row.opens) {
            EXPECT_EQ(nav.at(0).at(0).toString(), u"/promotions/42"_s);
        }
        EXPECT_DOUBLE_EQ(
            h.find(QString::fromLatin1(row.widget))->property("padding").toDouble(), row.padding);
    }
    // The lenient default look: red, white bold 18.
    QObject *look = h.find(u"lenient"_s)->property("look").value<QObject *>();
    EXPECT_EQ(look->property("color").value<QColor>(), QColor(u"#F44336"_s));
    EXPECT_EQ(look->property("fontSize").toDouble(), 18);
    EXPECT_TRUE(h.item(u"countdownFlash"_s)->isVisible());
}

// The fields and their colons stand 5 apart in each look, as separate texts
// in a row of spacing 5 would: "123 : 04 : ..." with a space as wide as its
// font makes it would not.
TEST(CountdownWidget, KeepsItsFieldsAndColonsFiveApartInEachLook)
{
    Countdown c;
    ASSERT_TRUE(c.load(promotionAround(c.now, -kHour, 123 * kDay + 4 * kMinute))) << qPrintable(c.h.errors());
    for (const char *widget : { "strict", "lenient" }) {
        SCOPED_TRACE(widget);
        QObject *countdown = c.h.find(QString::fromLatin1(widget));
        ASSERT_NE(countdown, nullptr);
        auto *digits = countdown->findChild<QQuickItem *>(u"countdownDigits"_s);
        ASSERT_NE(digits, nullptr);
        const QFontMetricsF metrics(countdown->property("digitFont").value<QFont>());
        qreal row = 6 * 5;
        for (const QString &part : { u"123"_s, u":"_s, u"00"_s, u":"_s, u"04"_s, u":"_s, u"00"_s })
            row += metrics.horizontalAdvance(part);
        EXPECT_NEAR(digits->implicitWidth(), row, 1);
    }
}
