#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace waits {

// Runs the event loop until `condition` holds, false once `timeoutMs` have
// passed without it. Unlike QTest::qWaitFor, which sleeps 10 ms between two
// looks, it looks again as soon as an event was handled (a reply read, a
// worker's result delivered, a timer fired): a condition reached through a
// chain of such hops took 10 ms a hop. A 10 ms timer still wakes the loop, for
// a condition another thread changes without posting anything; objects
// deleted later are deleted on the way, as qWaitFor does.
// A program with windows keeps qWaitFor's pace: its views lay out, load
// their delegates and animate by frames and timers, and a condition looked at
// after every event (a frame drawn in it) held the window's own work back.
template<class Condition> bool until(Condition condition, int timeoutMs = 5000)
{
    if (condition())
        return true;
    if (!QCoreApplication::instance() || QCoreApplication::instance()->inherits("QGuiApplication"))
        return QTest::qWaitFor(condition, timeoutMs);
    const QDeadlineTimer deadline(timeoutMs);
    QTimer tick;
    tick.start(10);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return true;
    }
    return condition();
}

// How long the checks below wait for what a test expects to happen. A
// passing wait ends as soon as its condition holds, so this is only the time a
// failing one takes; a reply decoded on a worker took over 5 s on a machine
// running a dozen test programs beside builds.
inline constexpr int patienceMs = 15000;

} // namespace waits

// Waiting for a condition in a test, reported to GoogleTest. Qt's own QTRY_
// macros report to Qt Test, which this runner does not read: a condition that
// never came true ended the test early and it passed.
#define WAIT_FOR(condition)                                                                                  \
    ASSERT_TRUE(waits::until([&] { return bool(condition); }, waits::patienceMs)) << #condition

// Waits until `actual` equals `expected`, then compares them, so that a
// time-out shows both values.
#define WAIT_EQ(actual, expected)                                                                            \
    do {                                                                                                     \
        static_cast<void>(waits::until([&] { return bool((actual) == (expected)); }, waits::patienceMs));    \
        ASSERT_EQ(actual, expected);                                                                         \
    } while (false)
