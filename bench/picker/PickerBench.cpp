// A customer picker holding 10,000 records, side by side with a plain loop
// over the same records in one run: a keystroke (the local match and the
// shown list rebuilt), and a page of 100 new rows merged in (each compared
// with every record held, then the shown list rebuilt). The ratios are
// printed at the end; the goal is 2 or less. Then a listing picker over
// 100,000 listings, its keystroke beside the plain loop.
#include "models/delivery/Customer.h"
#include "widgets/paging/PagingModel.h"
#include "widgets/paging/PagingRecords.h"

#include "common/Listings.h"
#include "common/RatioBench.h"
#include "common/Scale.h"

#include <string>

namespace {

// Ids of the held records run from 1 to kHeld, and newPage() starts at kHeld + 1, so the two sets
// never share an id.
constexpr int kHeld = 10000;
constexpr int kPage = 100;

const QList<Customer> &held()
{
    // Built on the first call and kept for the whole run. The benchmarks make that call before
    // their loop or while timing is paused, so building the records is not measured.
    static const QList<Customer> list = [] {
        QList<Customer> out;
        const QStringList first { QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Chantal"),
            QStringLiteral("Didier"), QStringLiteral("Esther"), QStringLiteral("Fabrice") };
        // The names go round the six first names: i = 1 gives "Bob Customer 1", i = 6 gives "Ann
        // Customer 6". The phone of i = 1 is "670000001".
        for (int i = 1; i <= kHeld; ++i) {
            Customer c;
            c.id = i;
            c.name = first.at(i % first.size()) + QStringLiteral(" Customer ") + QString::number(i);
            c.phone = QStringLiteral("6") + QString::number(70000000 + i);
            c.email = QStringLiteral("c") + QString::number(i) + QStringLiteral("@mail.cm");
            out.append(c);
        }
        return out;
    }();
    return list;
}

QVariantList heldValues()
{
    QVariantList out;
    for (const Customer &c : held())
        out.append(QVariant::fromValue(c));
    return out;
}

// A page of rows the picker does not hold yet.
QList<Customer> newPage()
{
    // Ids 10001 to 10100. Each name contains "new", which no held record has in its name, phone or
    // email.
    QList<Customer> out;
    for (int i = 0; i < kPage; ++i) {
        Customer c;
        c.id = kHeld + 1 + i;
        c.name = QStringLiteral("New customer ") + QString::number(i);
        c.phone = QStringLiteral("699") + QString::number(i);
        out.append(c);
    }
    return out;
}

// These differ widely in how much they match: "a" is in every email, through "@mail.cm"; "an"
// finds the Anns and Chantals, 3,333 of 10,000; "67000" finds all but the last record, whose phone
// is "670010000".
const QStringList kTyped { QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("ann"),
    QStringLiteral("ann c"), QStringLiteral("67000") };

// The customer's match, written out as a caller would.
bool plainMatch(const Customer &c, const QStringList &words)
{
    // Text that is empty or only spaces leaves no words, and then every record is shown.
    if (words.isEmpty())
        return true;
    // One word found in one field is enough. So "ann c" shows every held record, not just the
    // Anns, because "c" is in "Customer".
    for (const QString &w : words)
        if (c.name.contains(w, Qt::CaseInsensitive) || c.phone.contains(w, Qt::CaseInsensitive)
            || c.email.contains(w, Qt::CaseInsensitive))
            return true;
    return false;
}

// Fills `shown` with row numbers, not records, so they hold only for the list passed in. The text
// is split once per call, not once per record.
void plainShown(const QList<Customer> &records, const QString &text, QList<qsizetype> &shown)
{
    const QStringList words = text.toLower().split(u' ', Qt::SkipEmptyParts);
    shown.clear();
    for (qsizetype i = 0; i < records.size(); ++i)
        if (plainMatch(records.at(i), words))
            shown.append(i);
}

void KeystrokePicker(benchmark::State &state)
{
    PagingModel model;
    model.setKind(QStringLiteral("customer"));
    // Loaded before the loop, so that only the search and the count are timed.
    model.setItems(heldValues());
    int k = 0;
    for (auto _ : state) {
        model.search(kTyped.at(k++ % kTyped.size()));
        benchmark::DoNotOptimize(model.count());
    }
}

void KeystrokeLoop(benchmark::State &state)
{
    const QList<Customer> records = held();
    // Kept across iterations, so its memory can be used again from one keystroke to the next.
    QList<qsizetype> shown;
    int k = 0;
    for (auto _ : state) {
        plainShown(records, kTyped.at(k++ % kTyped.size()), shown);
        benchmark::DoNotOptimize(shown.size());
    }
}

void PagePicker(benchmark::State &state)
{
    PagingModel model;
    model.setKind(QStringLiteral("customer"));
    // The search text is set once, before the loop; it matches the page's rows and none of the
    // held ones.
    model.search(QStringLiteral("new"));
    const QVariantList values = heldValues();
    FetchedRows page;
    page.ok = true;
    page.meta = Pagination();
    page.rows = newPage();
    for (auto _ : state) {
        state.PauseTiming();
        // The held records are set again before each merge, untimed. Otherwise, from the second
        // iteration on, the page's rows would no longer be new.
        model.setItems(values);
        state.ResumeTiming();
        model.acceptPage(page);
        benchmark::DoNotOptimize(model.count());
    }
}

void PageLoop(benchmark::State &state)
{
    const QList<Customer> incoming = newPage();
    QList<qsizetype> shown;
    for (auto _ : state) {
        state.PauseTiming();
        QList<Customer> records = held();
        // The copy above still shares its data with held(). Reserving here makes it a list of its
        // own while timing is paused, with room for the page, so the timed merge pays neither for
        // that copy nor for growing.
        records.reserve(kHeld + kPage);
        state.ResumeTiming();
        ratiobench::mergeById(records, incoming);
        plainShown(records, QStringLiteral("new"), shown);
        benchmark::DoNotOptimize(shown.size());
    }
}

// A listing picker over 100,000 listings (fewer with QUORVEL_BENCH_SCALE):
// a keystroke, beside the plain loop over the same listings.
constexpr int kScaleListings = 100000;

const QList<Sell> &scaleListings()
{
    // Shared by both listing benchmarks and built once, at the scale set for the run.
    static const QList<Sell> list = benchlistings::rows(1, benchscale::scaled(kScaleListings));
    return list;
}

void KeystrokeListingPicker(benchmark::State &state)
{
    PagingModel model;
    model.setKind(QStringLiteral("sell"));
    QVariantList values;
    values.reserve(scaleListings().size());
    for (const Sell &s : scaleListings())
        values.append(QVariant::fromValue(s));
    model.setItems(values);
    const QStringList &typed = benchlistings::typed();
    int k = 0;
    for (auto _ : state) {
        model.search(typed.at(k++ % typed.size()));
        benchmark::DoNotOptimize(model.count());
    }
}

void KeystrokeListingLoop(benchmark::State &state)
{
    const QList<Sell> records = scaleListings();
    const QStringList &typed = benchlistings::typed();
    // Holds the listings themselves, where the customers' loop holds row numbers.
    QList<Sell> shown;
    int k = 0;
    for (auto _ : state) {
        benchlistings::plainShown(records, typed.at(k++ % typed.size()), shown);
        benchmark::DoNotOptimize(shown.size());
    }
}

BENCHMARK(KeystrokePicker)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(KeystrokeLoop)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(KeystrokeListingPicker)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(KeystrokeListingLoop)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(PagePicker)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(PageLoop)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    // Shows the scaled count, so a smaller run is labelled as such. It is a named variable because
    // its c_str() is handed on below and must stay valid during the run.
    const std::string listingKeystroke = "keystroke over "
        + std::to_string(benchscale::scaled(kScaleListings)) + " listings: listing picker:";
    // Each row has a label, the picker's benchmark and its plain loop. The names are plain strings
    // that repeat the functions registered above, so renaming a function means changing it here
    // too.
    return ratiobench::run(argc, argv, "ratios of CPU times, " + std::to_string(kHeld) + " records held",
        { { "keystroke: match and shown list:", "KeystrokePicker", "KeystrokeLoop" },
            { "page of 100 merged, shown list:", "PagePicker", "PageLoop" },
            { listingKeystroke.c_str(), "KeystrokeListingPicker", "KeystrokeListingLoop" } });
}
