// Hostile sizes beside ordinary ones, side by side in one run: a 20 KB route
// against a usual one, and a refused reply with a 5 MB text body against one
// with a line of text, from the reply's bytes to the bar the user sees. The
// ratios and the time of each hostile case against a 16 ms frame are
// printed at the end.
#include "utils/RouteTable.h"
#include "core/messages/MessageService.h"
#include "services/ApiReply.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

const QString &usualRoute()
{
    static const QString r = QStringLiteral("/businesses/12/orders/7?status=1");
    return r;
}
const QString &longRoute()
{
    // 20 KB of segments under an order: what a hostile link or a damaged
    // stored route holds.
    static const QString r
        = QStringLiteral("/businesses/12/orders/7/") + QStringLiteral("ab/").repeated(20 * 1024 / 3);
    return r;
}

void Route(benchmark::State &state, const QString &location)
{
    for (auto _ : state) {
        RouteMatch m = RouteTable::match(location);
        benchmark::DoNotOptimize(m);
    }
}
void RouteUsual(benchmark::State &state)
{
    Route(state, usualRoute());
}
void RouteLong(benchmark::State &state)
{
    Route(state, longRoute());
}

// What the program does with a refused reply whose body is text: the reply
// is taken in (a body that names no JSON is not parsed), its error message
// worked out, and the message shown as a bar.
void ErrorBar(benchmark::State &state, const QByteArray &body)
{
    MessageService messages;
    for (auto _ : state) {
        const ApiReply reply = ApiReply::received(422, QByteArrayLiteral("text/html"), body);
        messages.showError(reply.errorMessage());
        messages.expire(messages.data(messages.index(0), MessageService::IdRole).toInt());
    }
}
void ErrorBarUsual(benchmark::State &state)
{
    ErrorBar(state, QByteArrayLiteral("The promo code has expired."));
}
void ErrorBarHuge(benchmark::State &state)
{
    static const QByteArray body = QByteArray("<html>") + QByteArray(5 * 1024 * 1024, 'x') + "</html>";
    ErrorBar(state, body);
}

BENCHMARK(RouteUsual)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(RouteLong)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(ErrorBarUsual)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(ErrorBarHuge)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// CPU time, not wall time: the machine is often shared with builds.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.benchmark_name();
            // Seconds per iteration, whatever unit is shown.
            m_times[name.substr(0, name.find('/'))] = run.GetAdjustedCPUTime() / 1e6;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto time = [&](const char *name) {
            const auto it = m_times.find(name);
            return it == m_times.end() ? 0.0 : it->second;
        };
        const auto line = [&](const char *what, const char *hostile, const char *usual) {
            const double h = time(hostile), u = time(usual);
            if (h > 0 && u > 0)
                std::printf("%-28s %8.1f x the usual case, %6.3f of a 16 ms frame\n", what, h / u, h / 0.016);
        };
        std::printf("\nratios of CPU times\n");
        line("20 KB route / usual route:", "RouteLong", "RouteUsual");
        line("5 MB error body / one line:", "ErrorBarHuge", "ErrorBarUsual");
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
