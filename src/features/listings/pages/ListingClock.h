#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class DelayedCall;

// The time the listing pages go by: the system's, or one a test installs
// and moves on by hand (advance), which then fires what came due.
class ListingClock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ListingClock() override;

    // The clock in use; none installed: the system's.
    static ListingClock *current() { return s_installed; }
    static void install(ListingClock *clock) { s_installed = clock; }

    QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now) { m_now = now; }
    // Moves the time on and fires every call that came due, in order.
    void advance(qint64 ms);
    void add(DelayedCall *call, qint64 ms);
    qsizetype pending() const;

private:
    struct Due
    {
        QDateTime at;
        QPointer<DelayedCall> call;
    };
    QDateTime m_now = QDateTime::currentDateTime();
    QList<Due> m_due;
    static inline ListingClock *s_installed = nullptr;
};

// A page's delayed action: each start() fires `fired` once after its delay
// (its own, never merged with another's); nothing fires once the page, and
// with it this object, is gone.
class DelayedCall : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE void start(int ms);
    // The current time of the clock in use.
    Q_INVOKABLE QDateTime now() const;

Q_SIGNALS:
    void fired();
};
