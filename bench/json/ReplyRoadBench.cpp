// The whole road of a reply of 10,000 products, beside the decode alone, in
// one run: from the bytes as they arrive to the records on the calling
// thread. The road parses the reply once where it arrives and reads the
// records on a worker from that one document; the decode alone parses and
// reads on one thread. Both are timed by the wall clock, as the worker's time
// is part of the road, and in turns, one of each after the other, so that
// both meet the machine as it is at the same moments: timed one for two
// seconds and then the other, the second met another load than the first,
// and the ratio moved from 0.73 to 1.40 from run to run with nothing on
// either road changed. Each side's time is its median over the turns.

#include "common/Spread.h"
#include "core/json/JsonDoc.h"
#include "models/catalogue/Product.h"
#include "providers/Provider.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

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

constexpr int kTurns = 15;

// The rows a page may hold when its query asked for all of them, as the
// provider bounds a page by the "per_page" it sent.
qsizetype mostRows()
{
    static const qsizetype most = [] {
        Json query = Json::object();
        query.set(u"per_page", Json(productCount));
        return pageBounds::mostFor(query);
    }();
    return most;
}

void decodeAlone()
{
    const JsonDoc doc = JsonDoc::parse(productReply());
    Page<Product> page = ReplyReader<Page<Product>>::read(doc.root(), mostRows());
    benchmark::DoNotOptimize(page.data.data());
}

QCoro::Task<qsizetype> road()
{
    ApiReply reply = ApiReply::received(200, "application/json", productReply());
    auto decoding = decodeReply<Page<Product>>(std::move(reply), QStringLiteral("bench"), mostRows());
    const ApiResult<Page<Product>> page = co_await decoding;
    co_return page.ok() ? page->data.size() : -1;
}

bool wholeRoad()
{
    const qsizetype n = QCoro::waitFor(road());
    benchmark::DoNotOptimize(n);
    return n == productCount;
}

double g_decode = 0;
double g_whole = 0;
std::vector<double> g_turns; // each turn's whole road over its decode

// `kTurns` turns of one decode alone and one whole road, the side that goes
// first alternating, after one untimed turn.
void InTurns(benchmark::State &state)
{
    const auto timed = [](auto &&work) {
        QElapsedTimer clock;
        clock.start();
        work();
        return double(clock.nsecsElapsed()) / 1e6;
    };
    for (auto _ : state) {
        decodeAlone();
        if (!wholeRoad()) {
            state.SkipWithError("the reply did not read");
            return;
        }
        std::vector<double> decode, whole;
        for (int turn = 0; turn < kTurns; ++turn) {
            const bool decodeFirst = turn % 2 == 0;
            if (decodeFirst)
                decode.push_back(timed(decodeAlone));
            whole.push_back(timed(wholeRoad));
            if (!decodeFirst)
                decode.push_back(timed(decodeAlone));
        }
        g_decode = median(decode);
        g_whole = median(whole);
        g_turns = ratiosOfPasses(whole, decode);
        state.SetIterationTime((g_decode + g_whole) / 1000.0);
    }
    state.counters["decode_alone_ms"] = g_decode;
    state.counters["whole_road_ms"] = g_whole;
}

BENCHMARK(InTurns)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nreply: %d products, %.1f MB\n", productCount, double(productReply().size()) / 1e6);
    std::printf(
        "decode alone %.1f ms, whole road %.1f ms (medians of %d turns)\n", g_decode, g_whole, kTurns);
    if (g_decode > 0 && g_whole > 0) {
        std::printf("whole road / decode alone: %.2f (goal at most 1.20)\n", g_whole / g_decode);
        printPasses(g_turns);
    }
    return 0;
}
