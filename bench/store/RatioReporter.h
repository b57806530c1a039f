#pragma once

// A console reporter that also keeps each benchmark's time per iteration, in
// nanoseconds, so that a benchmark's main can print ratios measured side by
// side in one run. Run with --benchmark_repetitions=N, a benchmark's time is
// the median of its repetitions, and passes() the repetitions' own ratios.

#include "common/Spread.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> nanos;
    std::map<std::string, double> cpuNanos; // the thread's own time, for rows timed that way
    std::map<std::string, std::vector<double>> repetitions; // each repetition's real time

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const auto &r : runs) {
            if (r.run_type != Run::RT_Iteration)
                continue;
            const double unit = r.time_unit == benchmark::kMillisecond ? 1e6
                : r.time_unit == benchmark::kMicrosecond               ? 1e3
                                                                       : 1;
            const std::string &name = r.run_name.function_name;
            repetitions[name].push_back(r.GetAdjustedRealTime() * unit);
            nanos[name] = median(repetitions[name]);
            cpuNanos[name] = r.GetAdjustedCPUTime() * unit;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // a's time over b's; 0 when either did not run.
    double ratio(const std::string &a, const std::string &b)
    {
        return nanos.contains(a) && nanos.contains(b) && nanos[b] > 0 ? nanos[a] / nanos[b] : 0.0;
    }

    // Each repetition's a over its b.
    std::vector<double> passes(const std::string &a, const std::string &b)
    {
        return ratiosOfPasses(repetitions[a], repetitions[b]);
    }
};
