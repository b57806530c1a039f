#pragma once

#include <gtest/gtest.h>

#include <memory>

class ProgramServices;

// What outlives a case in the test process and would reach the next one,
// put back after each case: the message bars and loaders (the process's own,
// expired only by a window that may be gone), the navigation hooks.
class CaseReset : public testing::EmptyTestEventListener
{
public:
    void OnTestEnd(const testing::TestInfo &) override;
};

// What the test mains hand the application: the harness's message bars,
// language and translator, each the one its `instance()` answers then (the
// process's, or a fixture's own in its place), found by an object that no
// set of its own holds.
std::shared_ptr<ProgramServices> harnessServices();
