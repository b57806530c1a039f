#pragma once

#include "support/Waits.h"

// Runs the event loop until `done` holds, false after `timeoutMs`. For
// gtest bodies, where a failing QTRY_VERIFY returns without failing the test:
// ASSERT_TRUE(settles([&] { return !model.loading(); })).
template<class Done> bool settles(Done done, int timeoutMs = 5000)
{
    return waits::until(done, timeoutMs);
}
