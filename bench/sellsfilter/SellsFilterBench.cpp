// The listings page holding 10,000 listings (and, for the keystroke, 100,000), side by side with a plain loop
// over the same rows in one run: one keystroke (the display filter, and the
// shown rows made again), and a page of 100 new listings merged in by id
// (then the shown rows made again); the plain loop copies the rows that hold
// the text out. The ratios are printed at the end; the
// goal is 2 or less.
#include "core/json/Json.h"
#include "features/listings/pages/SellsPageModel.h"

#include "common/Listings.h"
#include "common/RatioBench.h"
#include "common/Scale.h"

#include <map>
#include <string>

namespace {

using namespace benchlistings;

constexpr int kHeld = 10000;
constexpr int kPage = 100;

constexpr int kScaleHeld = 100000;

// The listings held, 1 to `count`, made once for each count.
const QList<Sell> &held(int count = kHeld)
{
    static std::map<int, QList<Sell>> made;
    auto found = made.find(count);
    if (found == made.end())
        found = made.emplace(count, rows(1, count)).first;
    return found->second;
}

void keystrokePage(benchmark::State &state, int count)
{
    SellsPageModel model;
    model.handleSearchResult(held(count), std::nullopt, Json(), false);
    int k = 0;
    for (auto _ : state) {
        // The page's keystroke: the term, then the shown rows made again.
        model.setTerm(typed().at(k++ % typed().size()));
        benchmark::DoNotOptimize(model.rowsModel()->count());
    }
}

void keystrokeLoop(benchmark::State &state, int count)
{
    const QList<Sell> records = held(count);
    QList<Sell> shown;
    int k = 0;
    for (auto _ : state) {
        plainShown(records, typed().at(k++ % typed().size()), shown);
        benchmark::DoNotOptimize(shown.size());
    }
}

void KeystrokePage(benchmark::State &state)
{
    keystrokePage(state, kHeld);
}

void KeystrokeLoop(benchmark::State &state)
{
    keystrokeLoop(state, kHeld);
}

// The same keystroke at ten times the listings (fewer with QUORVEL_BENCH_SCALE).
void KeystrokeScalePage(benchmark::State &state)
{
    keystrokePage(state, benchscale::scaled(kScaleHeld));
}

void KeystrokeScaleLoop(benchmark::State &state)
{
    keystrokeLoop(state, benchscale::scaled(kScaleHeld));
}

void PageMergedPage(benchmark::State &state)
{
    const QList<Sell> incoming = rows(kHeld + 1, kPage);
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<SellsPageModel>();
        model->handleSearchResult(held(), std::nullopt, Json(), false);
        model->setTerm(QStringLiteral("cake"));
        state.ResumeTiming();
        model->handleSearchResult(incoming, std::nullopt, Json(), false);
        benchmark::DoNotOptimize(model->rowsModel()->count());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
}

void PageMergedLoop(benchmark::State &state)
{
    const QList<Sell> incoming = rows(kHeld + 1, kPage);
    QList<Sell> shown;
    for (auto _ : state) {
        state.PauseTiming();
        QList<Sell> records = held();
        records.reserve(kHeld + kPage);
        state.ResumeTiming();
        ratiobench::mergeById(records, incoming);
        plainShown(records, QStringLiteral("cake"), shown);
        benchmark::DoNotOptimize(shown.size());
    }
}

BENCHMARK(KeystrokePage)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(KeystrokeLoop)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(KeystrokeScalePage)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(KeystrokeScaleLoop)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(PageMergedPage)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(PageMergedLoop)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    const std::string keystrokeAtScale
        = "keystroke over " + std::to_string(benchscale::scaled(kScaleHeld)) + " listings: filterSells:";
    return ratiobench::run(argc, argv, "ratios of CPU times, " + std::to_string(kHeld) + " listings held",
        { { "keystroke: filterSells:", "KeystrokePage", "KeystrokeLoop" },
            { "page of 100 merged, shown rows:", "PageMergedPage", "PageMergedLoop" },
            { keystrokeAtScale.c_str(), "KeystrokeScalePage", "KeystrokeScaleLoop" } });
}
