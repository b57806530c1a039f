#pragma once

// A console reporter that also keeps each benchmark's time per iteration, in
// nanoseconds, so that a benchmark's main can print ratios measured side by
// side in one run.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> nanos;
    std::map<std::string, double> cpuNanos; // the thread's own time, for rows timed that way

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const auto &r : runs) {
            const double unit = r.time_unit == benchmark::kMillisecond ? 1e6
                : r.time_unit == benchmark::kMicrosecond               ? 1e3
                                                                       : 1;
            nanos[r.run_name.function_name] = r.GetAdjustedRealTime() * unit;
            cpuNanos[r.run_name.function_name] = r.GetAdjustedCPUTime() * unit;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // a's time over b's; 0 when either did not run.
    double ratio(const std::string &a, const std::string &b)
    {
        return nanos.contains(a) && nanos.contains(b) && nanos[b] > 0 ? nanos[a] / nanos[b] : 0.0;
    }
};
