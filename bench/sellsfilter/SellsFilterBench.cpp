// The listings page holding 10,000 listings, side by side with a plain loop
// over the same rows in one run: one keystroke (the display filter, and the
// shown rows made again), and a page of 100 new listings merged in by id
// (then the shown rows made again); the plain loop copies the rows that hold
// the text out. The ratios are printed at the end; the
// goal is 2 or less.
#include "core/json/Json.h"
#include "models/Product.h"
#include "pages/sell/SellsPageModel.h"

#include "common/RatioBench.h"

#include <string>

namespace {

constexpr int kHeld = 10000;
constexpr int kPage = 100;

Sell listing(int id)
{
    static const QStringList names { QStringLiteral("Chocolate cake"), QStringLiteral("Rye bread"), QStringLiteral("Green tea"),
        QStringLiteral("Leather shoe"), QStringLiteral("Cotton shirt"), QStringLiteral("Ceramic cup") };
    Sell s;
    s.id = id;
    s.type = QStringLiteral("product");
    s.typeId = id;
    s.shopId = 5;
    s.price = 100 + id % 900;
    Product p;
    p.id = id;
    p.title = names.at(id % names.size()) + QStringLiteral(" ") + QString::number(id);
    p.description = QStringLiteral("Fresh from the shop, number ") + QString::number(id);
    p.sku = QStringLiteral("SKU-") + QString::number(id);
    s.product = p;
    return s;
}

QList<Sell> rows(int from, int count)
{
    QList<Sell> out;
    out.reserve(count);
    for (int i = from; i < from + count; ++i)
        out.append(listing(i));
    return out;
}

const QList<Sell> &held()
{
    static const QList<Sell> list = rows(1, kHeld);
    return list;
}

// What a person types, one keystroke at a time.
const QStringList kTyped { QStringLiteral("c"), QStringLiteral("ch"), QStringLiteral("cho"), QStringLiteral("choc"),
    QStringLiteral("t"), QStringLiteral("te"), QStringLiteral("tea") };

// The plain loop: every row's title and description read and lower-cased,
// the rows holding the text copied out.
void plainShown(const QList<Sell> &records, const QString &typed, QList<Sell> &shown)
{
    shown.clear();
    const QString term = typed.toLower();
    for (const Sell &s : records)
        if (s.getTitle().toLower().contains(term) || s.getDescription().toLower().contains(term))
            shown.append(s);
}

void KeystrokePage(benchmark::State &state)
{
    SellsPageModel model;
    model.handleSearchResult(held(), std::nullopt, Json(), false);
    int k = 0;
    for (auto _ : state) {
        // The page's keystroke: the term, then the shown rows made again.
        model.setTerm(kTyped.at(k++ % kTyped.size()));
        benchmark::DoNotOptimize(model.rowsModel()->count());
    }
}

void KeystrokeLoop(benchmark::State &state)
{
    const QList<Sell> records = held();
    QList<Sell> shown;
    int k = 0;
    for (auto _ : state) {
        plainShown(records, kTyped.at(k++ % kTyped.size()), shown);
        benchmark::DoNotOptimize(shown.size());
    }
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
BENCHMARK(PageMergedPage)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(PageMergedLoop)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    return ratiobench::run(argc, argv, "ratios of CPU times, " + std::to_string(kHeld) + " listings held",
        { { "keystroke: filterSells:", "KeystrokePage", "KeystrokeLoop" },
            { "page of 100 merged, shown rows:", "PageMergedPage", "PageMergedLoop" } });
}
