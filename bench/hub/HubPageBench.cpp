// The order list in the "Offline" data mode: the data hub's first page (the
// store's page, each order rebuilt from its entity on a worker and merged
// into the hub's list) and its count, beside the store service's own query
// of the same page and the same count, and beside the same query written by
// hand on LMDB with a shop index, over 100,000 stored orders of 20 shops
// (1,000,000 with QUORVEL_BENCH_AT_SCALE), latest first, 15 rows. Prints the
// ratios.

#include "../store/HandWrittenOrders.h"
#include "../store/RatioReporter.h"
#include "common/Scale.h"
#include "common/Spread.h"
#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "database/objectbox/ObjectBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

namespace {

const int orderCount = benchscale::atScale(100'000);
constexpr int shopCount = 20;
constexpr qint64 queriedShop = 7;
constexpr qint64 firstDay = 1'700'000'000'000;
constexpr qint64 dayMs = 86'400'000;
constexpr qint64 rows = 15;

std::vector<objectbox::SaleOrder> makeOrders()
{
    std::mt19937 random(42);
    std::uniform_int_distribution<qint64> instant(0, 365 * dayMs);
    std::vector<objectbox::SaleOrder> orders;
    orders.reserve(orderCount);
    for (int i = 0; i < orderCount; ++i) {
        objectbox::SaleOrder o;
        o.reference = QStringLiteral("ORD-%1").arg(i, 7, 10, QLatin1Char('0'));
        o.uid = i + 1;
        o.shopId = 1 + static_cast<std::int64_t>(random() % shopCount);
        o.status = static_cast<std::int64_t>(random() % 6);
        o.createdAt = QDateTime::fromMSecsSinceEpoch(firstDay + instant(random), Qt::UTC);
        o.total = static_cast<double>(random() % 1'000'000) / 100.0;
        o.orderTotal = o.total;
        o.customerName = QStringLiteral("Customer %1 Nguema").arg(random() % 5000);
        o.address = QStringLiteral("%1 rue de la Réunification, Douala").arg(random() % 300);
        o.description = QStringLiteral("Commande de %1 articles").arg(random() % 20);
        o.paymentMethod = random() % 2 ? QStringLiteral("cash") : QStringLiteral("momo");
        o.warehouseId = 100 + o.shopId * 10 + static_cast<std::int64_t>(random() % 3);
        o.customerId = static_cast<std::int64_t>(random() % 5000);
        o.indexes = (o.reference + QLatin1Char(' ') + o.customerName).toLower();
        orders.push_back(std::move(o));
    }
    return orders;
}

template<typename T> T settle(QCoro::Task<T> task)
{
    std::optional<T> result;
    bool done = false;
    auto run = [&]() -> QCoro::Task<> {
        result = co_await std::move(task);
        done = true;
    };
    auto outer = run();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return std::move(*result);
}

Pagination firstPage()
{
    Pagination p;
    p.perPage = rows;
    p.orderBy = QStringLiteral("updated_at");
    p.direction = QStringLiteral("DESC");
    return p;
}

struct DataSet
{
    QTemporaryDir dir;
    std::shared_ptr<objectbox::ObjectBox> service;
    std::unique_ptr<DataController> hub;
    std::unique_ptr<handwritten::HandWritten> raw;

    DataSet()
    {
        objectstore::StoreOptions options;
        options.durability = objectstore::StoreOptions::Durability::NoSync;
        options.initialMapSize = std::size_t(1) << (orderCount > 200'000 ? 33 : 30);
        service = settle(objectbox::ObjectBox::create(dir.filePath(QStringLiteral("quorvel.db")), options));
        std::vector<objectbox::SaleOrder> orders = makeOrders();
        raw = std::make_unique<handwritten::HandWritten>(dir.filePath(QStringLiteral("raw")), orders);
        service->orderBox.putMany(orders);
        hub = std::make_unique<DataController>(
            DataController::Dependencies { .objects = service, .servers = programHubServers() });
        // Both sides answer the same.
        const std::optional<Pagination> next = settle(hub->loadOrders(queriedShop, firstPage()));
        const qint64 counted = settle(hub->loadOrdersCount(queriedShop, firstPage()));
        objectbox::OrderFilter filter;
        filter.shopId = queriedShop;
        const auto page = settle(service->getOrdersPaginated(filter, 1, rows, QStringLiteral("updated_at")));
        const auto count = settle(service->getOrdersCount(filter));
        bool same
            = next && next->to == 2 && hub->orders().size() == qsizetype(page.size()) && counted == count;
        for (std::size_t i = 0; same && i < page.size(); ++i)
            same = hub->orders().at(qsizetype(i)).reference == page[i].reference;
        same = same && raw->page(filter, rows) == page && raw->count(filter) == count;
        if (!same || page.size() != std::size_t(rows)) {
            std::fprintf(stderr, "the hub and the store disagree\n");
            std::abort();
        }
    }
};

DataSet &data()
{
    static DataSet d;
    return d;
}

void hubPageAndCount()
{
    const std::optional<Pagination> next = settle(data().hub->loadOrders(queriedShop, firstPage()));
    const qint64 total = settle(data().hub->loadOrdersCount(queriedShop, firstPage()));
    benchmark::DoNotOptimize(next);
    benchmark::DoNotOptimize(total);
}

void storePageAndCount()
{
    objectbox::OrderFilter filter;
    filter.shopId = queriedShop;
    auto page = settle(data().service->getOrdersPaginated(filter, 1, rows, QStringLiteral("updated_at")));
    const std::int64_t total = settle(data().service->getOrdersCount(filter));
    benchmark::DoNotOptimize(page.data());
    benchmark::DoNotOptimize(total);
}

void rawPageAndCount()
{
    objectbox::OrderFilter filter;
    filter.shopId = queriedShop;
    auto page = data().raw->page(filter, rows);
    const std::int64_t total = data().raw->count(filter);
    benchmark::DoNotOptimize(page.data());
    benchmark::DoNotOptimize(total);
}

// The three ways in turns: each turn times `kPerTurn` of each way, one way
// after the other, the way that goes first moving on by one each turn; a
// way's time is the median of its turns. Timed one benchmark after the
// other, each way met the machine at other moments, and the hub's ratio to
// the store moved from 1.06 to 2.67 between two runs of one build (its
// page alone 5.6 ms in one of them, page and count together 2.3).
constexpr int kTurns = 30;
constexpr int kPerTurn = 5;
std::vector<double> g_hub, g_store, g_raw;

void FirstPageAndCountInTurns(benchmark::State &state)
{
    const std::vector<std::pair<void (*)(), std::vector<double> *>> ways
        = { { hubPageAndCount, &g_hub }, { storePageAndCount, &g_store }, { rawPageAndCount, &g_raw } };
    for (auto _ : state) {
        for (const auto &way : ways)
            way.first(); // untimed, once each
        for (int turn = 0; turn < kTurns; ++turn)
            for (size_t k = 0; k < ways.size(); ++k) {
                const auto &[run, times] = ways[(k + size_t(turn)) % ways.size()];
                QElapsedTimer clock;
                clock.start();
                for (int i = 0; i < kPerTurn; ++i)
                    run();
                times->push_back(double(clock.nsecsElapsed()) / 1e3 / kPerTurn);
            }
        state.SetIterationTime((median(g_hub) + median(g_store) + median(g_raw)) / 1e6);
    }
    state.counters["hub_us"] = median(g_hub);
    state.counters["store_us"] = median(g_store);
    state.counters["raw_us"] = median(g_raw);
}

double ratioOfMedians(const std::vector<double> &a, const std::vector<double> &b)
{
    return a.empty() || b.empty() || median(b) <= 0 ? 0.0 : median(a) / median(b);
}

// The two halves apart, to tell where a difference comes from.
void Page_hub(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(settle(data().hub->loadOrders(queriedShop, firstPage())));
}

void Page_store(benchmark::State &state)
{
    objectbox::OrderFilter filter;
    filter.shopId = queriedShop;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            settle(data().service->getOrdersPaginated(filter, 1, rows, QStringLiteral("updated_at"))).data());
}

void Count_hub(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(settle(data().hub->loadOrdersCount(queriedShop, firstPage())));
}

void Count_store(benchmark::State &state)
{
    objectbox::OrderFilter filter;
    filter.shopId = queriedShop;
    for (auto _ : state)
        benchmark::DoNotOptimize(settle(data().service->getOrdersCount(filter)));
}

} // namespace

BENCHMARK(Page_hub)->Unit(benchmark::kMicrosecond);
BENCHMARK(Page_store)->Unit(benchmark::kMicrosecond);
BENCHMARK(Count_hub)->Unit(benchmark::kMicrosecond);
BENCHMARK(Count_store)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstPageAndCountInTurns)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The hub's console lines would be timed too.
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    benchmark::Initialize(&argc, argv);
    data(); // built and checked before anything is timed
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\norder list, first page of %lld and count over %d stored orders, hub / store query:\n",
        static_cast<long long>(rows), orderCount);
    std::printf("  %.2f (goal: at most 1.3; medians of %d turns of %d, %.0f and %.0f us)\n",
        ratioOfMedians(g_hub, g_store), kTurns, kPerTurn, median(g_hub), median(g_store));
    printPasses(ratiosOfPasses(g_hub, g_store));
    std::printf("  page alone %.2f, count alone %.2f\n", reporter.ratio("Page_hub", "Page_store"),
        reporter.ratio("Count_hub", "Count_store"));
    std::printf("order list, first page of %lld and count over %d stored orders, hub / by hand on LMDB:\n",
        static_cast<long long>(rows), orderCount);
    std::printf("  %.2f (%.0f us by hand)\n", ratioOfMedians(g_hub, g_raw), median(g_raw));
    printPasses(ratiosOfPasses(g_hub, g_raw));
    benchmark::Shutdown();
    return 0;
}
