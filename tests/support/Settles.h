#pragma once

#include <QElapsedTimer>
#include <QTest>

// Runs the event loop until `done` holds, false after `timeoutMs`. For
// gtest bodies, where a failing QTRY_VERIFY returns without failing the test:
// ASSERT_TRUE(settles([&] { return !model.loading(); })).
template<class Done> bool settles(Done done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}
