// Precompiled once for every test: the shared headers and the test libraries.
#pragma once

#include "Core.h"

// No Qt Test header: what they declare depends on each test's own settings
// (the Qt modules it links, its folders), which would void the shared header.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
