#pragma once

// One fuzz target: a function that takes any bytes and must neither crash,
// hang nor corrupt memory, whatever they are. The readers' own errors
// (JsonError, StoreError, ...) are answers, not faults, and are caught
// inside the target.
//
// Targets have libFuzzer's entry point, so that the same file builds with
// `-fsanitize=fuzzer` under clang; in the ordinary build FuzzDriver.cpp
// supplies a seeded mutation driver as main().

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

#include <vector>

// Seeds built into the target (a null pointer ends the list), beside the
// files of its corpus folders.
extern const char *const quorvelFuzzSeeds[];
// Seeds that are not text; a target may define it.
std::vector<std::vector<std::uint8_t>> quorvelFuzzBinarySeeds() __attribute__((weak));
