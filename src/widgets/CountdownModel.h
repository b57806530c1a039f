#pragma once

#include "models/shop/Promotion.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

// The time a countdown reads. By default the machine's; a `fixed` time
// stops it there (tests, the widget gallery), and moving `fixed` moves it.
class CountdownClock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime fixed READ fixed WRITE setFixed NOTIFY fixedChanged)

public:
    using QObject::QObject;

    QDateTime now() const { return m_fixed.isValid() ? m_fixed : QDateTime::currentDateTime(); }
    QDateTime fixed() const { return m_fixed; }
    void setFixed(const QDateTime &fixed);

Q_SIGNALS:
    void fixedChanged();

private:
    QDateTime m_fixed;
};

// What a promotion's countdown shows: the time left until the promotion
// starts, or, once it has started, until it ends; zero once it is over. It
// recounts once a second while `running` and at least a whole second is
// left, and goes on from the start to the end when the start passes.
class CountdownModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Promotion promotion READ promotion WRITE setPromotion NOTIFY promotionChanged)
    Q_PROPERTY(CountdownClock *clock READ clock WRITE setClock NOTIFY clockChanged)
    // The widget is on screen; off screen it does not tick.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool ticking READ ticking NOTIFY timeLeftChanged)
    Q_PROPERTY(bool countsToStart READ countsToStart NOTIFY timeLeftChanged)
    // Milliseconds, never below zero.
    Q_PROPERTY(double timeLeft READ timeLeft NOTIFY timeLeftChanged)
    Q_PROPERTY(QString days READ days NOTIFY timeLeftChanged)
    Q_PROPERTY(QString hours READ hours NOTIFY timeLeftChanged)
    Q_PROPERTY(QString minutes READ minutes NOTIFY timeLeftChanged)
    Q_PROPERTY(QString seconds READ seconds NOTIFY timeLeftChanged)

public:
    explicit CountdownModel(QObject *parent = nullptr);

    const Promotion &promotion() const { return m_promotion; }
    void setPromotion(const Promotion &promotion);
    CountdownClock *clock() const { return m_clock; }
    void setClock(CountdownClock *clock);
    bool running() const { return m_running; }
    void setRunning(bool running);

    bool ticking() const { return m_timer.isActive(); }
    bool countsToStart() const { return m_toStart; }
    double timeLeft() const { return double(m_left); }
    QString days() const;
    QString hours() const;
    QString minutes() const;
    QString seconds() const;

    void classBegin() override;
    void componentComplete() override;

    // One recount, as the timer's tick does it.
    Q_INVOKABLE void tick();

    // A whole number padded with "0" to at least two digits.
    static QString twoDigits(qint64 value);
    // The countdown's moments carry no milliseconds; the calendar fields of
    // the promotion's date are read as local wall-clock time.
    static QDateTime wholeSecondsLocal(const QDateTime &date);

Q_SIGNALS:
    void promotionChanged();
    void clockChanged();
    void runningChanged();
    void timeLeftChanged();

private:
    QDateTime now() const;
    void start();
    void recount();

    Promotion m_promotion;
    QPointer<CountdownClock> m_clock;
    bool m_running = true;
    bool m_started = false;
    bool m_complete = true;
    bool m_toStart = false;
    QDateTime m_end; // the moment counted to
    qint64 m_left = 0;
    QTimer m_timer;
};
