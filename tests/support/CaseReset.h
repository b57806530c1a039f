#pragma once

#include <gtest/gtest.h>

// What outlives a case in the test process and would reach the next one,
// put back after each case: the message bars and loaders (the process's own,
// expired only by a window that may be gone), the navigation hooks.
class CaseReset : public testing::EmptyTestEventListener
{
public:
    void OnTestEnd(const testing::TestInfo &) override;
};
