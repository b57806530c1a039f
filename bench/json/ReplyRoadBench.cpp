// The whole road of a reply of 10,000 products, beside the decode alone, in
// one run: from the bytes as they arrive to the records on the calling
// thread. The road parses the reply once where it arrives and reads the
// records on a worker from that one document; the decode alone parses and
// reads on one thread. Both are timed by the wall clock, as the worker's time
// is part of the road.

#include "core/json/JsonDoc.h"
#include "models/Product.h"
#include "providers/Provider.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int productCount = 10000;

const QByteArray &productReply()
{
    static const QByteArray bytes = [] {
        QByteArray out = R"({"data":[)";
        for (int i = 1; i <= productCount; ++i) {
            if (i > 1)
                out += ',';
            out += QStringLiteral(
                R"({"id":%1,"uid":"p-%1","name":"Product %1","title":"Product %1","description":"A product )"
                R"(that a shop sells, number %1","price":%2,"cost_price":%3,"reduction":10,)"
                R"("reduction_type":"percentage","quantity":%4,"status":1,"shop_id":7,"sku":"SKU%1",)"
                R"("currency_code":"XAF","cod":1,"rating":4.5,"views_count":%5,"photos":[{"id":%1,)"
                R"("url":"https://example.test/p/%1.jpg"}],"categories":[{"id":3,"name":"Shoes"}]})")
                       .arg(i)
                       .arg(1000 + i % 500)
                       .arg(800 + i % 300)
                       .arg(i % 40)
                       .arg(i * 3)
                       .toUtf8();
        }
        out += R"(],"meta":{"per_page":10000,"current_page":1,"to":10000,"total":10000},)"
               R"("extra":{"products_total":10000}})";
        return out;
    }();
    return bytes;
}

void DecodeAlone(benchmark::State &state)
{
    for (auto _ : state) {
        const JsonDoc doc = JsonDoc::parse(productReply());
        Page<Product> page = ReplyReader<Page<Product>>::read(doc.root());
        benchmark::DoNotOptimize(page.data.data());
    }
}

QCoro::Task<qsizetype> road()
{
    ApiReply reply = ApiReply::received(200, "application/json", productReply());
    auto decoding = decodeReply<Page<Product>>(std::move(reply), QStringLiteral("bench"));
    const ApiResult<Page<Product>> page = co_await decoding;
    co_return page.ok() ? page->data.size() : -1;
}

void WholeRoad(benchmark::State &state)
{
    for (auto _ : state) {
        const qsizetype n = QCoro::waitFor(road());
        if (n != productCount)
            state.SkipWithError("the reply did not read");
        benchmark::DoNotOptimize(n);
    }
}

BENCHMARK(DecodeAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(WholeRoad)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The console table, then the ratio of the two wall-clock times.
class RoadReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration) {
                const std::string name = run.benchmark_name();
                m_times[name.substr(0, name.find('/'))] = run.GetAdjustedRealTime();
            }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double decode = m_times["DecodeAlone"];
        const double whole = m_times["WholeRoad"];
        std::printf("\nreply: %d products, %.1f MB\n", productCount, double(productReply().size()) / 1e6);
        if (decode > 0 && whole > 0)
            std::printf("whole road / decode alone: %.2f (goal at most 1.20)\n", whole / decode);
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
    RoadReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
