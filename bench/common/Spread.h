#pragma once

// Where a bench's samples stand: a percentile of them, and their median
// (the upper of the two middle samples when there is an even number).

#include <algorithm>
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
