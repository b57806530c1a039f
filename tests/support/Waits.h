#pragma once

#include <QTest>

#include <gtest/gtest.h>

// Waiting for a condition in a test, reported to GoogleTest. Qt's own QTRY_
// macros report to Qt Test, which this runner does not read: a condition that
// never came true ended the test early and it passed.
#define WAIT_FOR(condition) ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, 5000)) << #condition

// Waits until `actual` equals `expected`, then compares them, so that a
// time-out shows both values.
#define WAIT_EQ(actual, expected)                                                                            \
    do {                                                                                                     \
        static_cast<void>(QTest::qWaitFor([&] { return bool((actual) == (expected)); }, 5000));              \
        ASSERT_EQ(actual, expected);                                                                         \
    } while (false)
