#pragma once

// Where a bench's samples stand: a percentile of them, and their median
// (the upper of the two middle samples when there is an even number).

#include <algorithm>
#include <cstdio>
#include <vector>

inline double percentile(std::vector<double> v, double share)
{
    std::sort(v.begin(), v.end());
    return v[size_t(double(v.size() - 1) * share)];
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The ratio of each pass's measured side to its floor's, when each pass (a
// turn, a round, a repetition) timed both; pairs with a floor of 0 are left
// out.
inline std::vector<double> ratiosOfPasses(
    const std::vector<double> &measured, const std::vector<double> &floor)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < measured.size() && i < floor.size(); ++i)
        if (floor[i] > 0)
            ratios.push_back(measured[i] / floor[i]);
    return ratios;
}

// The line after a ratio's that tells how its passes spread: bench/run
// reads "passes: least L, median M, most H" on the line that follows a
// row's, and prints it beside the row.
inline void printPasses(const std::vector<double> &ratios)
{
    if (ratios.empty())
        return;
    std::printf("  passes: least %.2f, median %.2f, most %.2f (%zu)\n", percentile(ratios, 0.0),
        median(ratios), percentile(ratios, 1.0), ratios.size());
}
