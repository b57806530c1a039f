#pragma once

// What the side-by-side benches share: the reporter that prints, at the end
// of a run, each measured case's CPU time as a ratio of its plain loop's;
// the plain merge by id the loops use; and the program's main. CPU time,
// not wall time: the machine is often shared with builds. Run with
// --benchmark_repetitions=N, a case's time is the median of its
// repetitions, and the spread of the repetitions' own ratios follows each
// ratio's line (Spread.h).

#include "common/Spread.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace ratiobench {

// One printed ratio: the case's benchmark beside its plain loop's.
struct Ratio
{
    const char *what;
    const char *measured;
    const char *loop;
    // The most the case may take, in plain loops.
    double goal = 2;
};

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter(std::string heading, std::vector<Ratio> ratios)
        : m_heading(std::move(heading))
        , m_ratios(std::move(ratios))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration) {
                const std::string name = run.benchmark_name();
                m_times[name.substr(0, name.find('/'))].push_back(run.GetAdjustedCPUTime());
            }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%s\n", m_heading.c_str());
        for (const Ratio &r : m_ratios) {
            const double measured = median(m_times[r.measured]), loop = median(m_times[r.loop]);
            if (measured > 0 && loop > 0) {
                std::printf(
                    "%-40s %5.2f x the plain loop (goal %g or less)\n", r.what, measured / loop, r.goal);
                if (m_times[r.measured].size() > 1)
                    printPasses(ratiosOfPasses(m_times[r.measured], m_times[r.loop]));
            }
        }
    }

private:
    std::string m_heading;
    std::vector<Ratio> m_ratios;
    std::map<std::string, std::vector<double>> m_times; // each repetition's
};

// The plain loop's merge: each incoming record compared with every record
// held, appended when its id is new.
template<class T> void mergeById(QList<T> &records, const QList<T> &incoming)
{
    for (const T &r : incoming) {
        bool known = false;
        for (const T &h : std::as_const(records))
            if (h.id == r.id) {
                known = true;
                break;
            }
        if (!known)
            records.append(r);
    }
}

// What the code under test writes to the console goes nowhere.
inline void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

// Runs the benchmarks registered, offscreen, then prints the ratios.
inline int run(int argc, char **argv, const std::string &heading, std::vector<Ratio> ratios)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(heading, std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace ratiobench
