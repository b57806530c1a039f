// Decoding a large reply through JsonIn, against a hand-written simdjson
// On-Demand decode of the same bytes into the same structs (the reference)
// and a deep copy of the decoded structs (the floor); and writing the same
// records through JsonOut. The ratios are printed at the end of the run.

#include "OrderRecords.h"

#include "common/Spread.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonOut.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int orderCount = 20000;

const QByteArray &reply()
{
    static const QByteArray bytes = makeOrdersReply(orderCount, 2026);
    return bytes;
}

QList<BenchOrder> decodeThroughJsonIn(const QByteArray &bytes)
{
    const JsonDoc doc = JsonDoc::parse(bytes);
    return doc.root().list<BenchOrder>("data", ListRule::NullTextFails);
}

const QList<BenchOrder> &decoded()
{
    static const QList<BenchOrder> orders = decodeThroughJsonIn(reply());
    return orders;
}

void DecodeReference(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeOrdersOnDemand(reply()));
    state.SetBytesProcessed(state.iterations() * reply().size());
}

void DecodeJsonIn(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeThroughJsonIn(reply()));
    state.SetBytesProcessed(state.iterations() * reply().size());
}

void DeepCopyFloor(benchmark::State &state)
{
    const QList<BenchOrder> &orders = decoded();
    for (auto _ : state)
        benchmark::DoNotOptimize(deepCopy(orders));
}

void WriteJsonOut(benchmark::State &state)
{
    const QList<BenchOrder> &orders = decoded();
    qsizetype written = 0;
    for (auto _ : state) {
        JsonOut out;
        out.listArray("data", orders);
        const QByteArray bytes = out.dump();
        written = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["bytes_written"] = double(written);
}

BENCHMARK(DecodeReference)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(DecodeJsonIn)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(DeepCopyFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(WriteJsonOut)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps the time of each benchmark to print the ratios once all have run. CPU
// time, not wall time: the machine is often shared with builds. Run with
// --benchmark_repetitions=N, a benchmark's time is the median of its
// repetitions and the decode's ratio to On-Demand gives their spread.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            // "DecodeJsonIn/min_time:2.000" -> "DecodeJsonIn"
            const std::string name = run.benchmark_name();
            m_times[name.substr(0, name.find('/'))].push_back(run.GetAdjustedCPUTime());
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto time = [&](const char *name) {
            const auto it = m_times.find(name);
            return it == m_times.end() ? 0.0 : median(it->second);
        };
        const double reference = time("DecodeReference");
        const double jsonIn = time("DecodeJsonIn");
        const double floor = time("DeepCopyFloor");
        const double write = time("WriteJsonOut");
        std::printf(
            "\nreply: %d orders, %.1f MB; ratios of CPU times\n", orderCount, double(reply().size()) / 1e6);
        if (reference > 0 && jsonIn > 0) {
            std::printf(
                "JsonIn decode / On-Demand reference: %.2f (goal at most 1.30)\n", jsonIn / reference);
            passes("DecodeJsonIn", "DecodeReference");
        }
        if (floor > 0 && jsonIn > 0) {
            std::printf("JsonIn decode / deep copy floor:     %.2f\n", jsonIn / floor);
            passes("DecodeJsonIn", "DeepCopyFloor");
        }
        if (jsonIn > 0 && write > 0) {
            std::printf("JsonOut write / JsonIn decode:       %.2f\n", write / jsonIn);
            passes("WriteJsonOut", "DecodeJsonIn");
        }
    }

private:
    // The spread of the repetitions' own ratios, when there were repetitions.
    void passes(const char *measured, const char *floor)
    {
        if (m_times[measured].size() > 1)
            printPasses(ratiosOfPasses(m_times[measured], m_times[floor]));
    }

    std::map<std::string, std::vector<double>> m_times; // each repetition's
};

// The two decodes must agree, or the comparison means nothing.
bool decodesAgree()
{
    const QList<BenchOrder> a = decodeOrdersOnDemand(reply());
    const QList<BenchOrder> &b = decoded();
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const BenchOrder &x = a[i];
        const BenchOrder &y = b[i];
        if (x.id != y.id || x.note != y.note || x.total != y.total || x.latitude != y.latitude
            || x.contactPhone != y.contactPhone || x.advanced != y.advanced
            || x.customer.name != y.customer.name || x.lines.size() != y.lines.size()
            || x.payments.size() != y.payments.size()
            || x.lines.last().totalPrice != y.lines.last().totalPrice
            || x.payments.last().createdAt != y.payments.last().createdAt)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!decodesAgree()) {
        std::fprintf(stderr, "the JsonIn and On-Demand decodes differ\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
