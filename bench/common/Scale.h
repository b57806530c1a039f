#pragma once

// The sizes of the scale rows: a full size, divided by QUORVEL_BENCH_SCALE
// when it is set above 1, for a quick look.

#include <QtGlobal>

#include <algorithm>

namespace benchscale {

inline int scaled(int full)
{
    const int by = qEnvironmentVariableIntValue("QUORVEL_BENCH_SCALE");
    return by > 1 ? std::max(1, full / by) : full;
}

// The records of a bench: its usual count, or with QUORVEL_BENCH_AT_SCALE
// set, ten times it (divided by QUORVEL_BENCH_SCALE). bench/run runs such benches
// both ways.
inline int atScale(int usual)
{
    return qEnvironmentVariableIsSet("QUORVEL_BENCH_AT_SCALE") ? scaled(usual * 10) : usual;
}

} // namespace benchscale
