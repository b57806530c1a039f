// The order list's default query on the real order kind, through the store
// service, beside the same query written by hand on LMDB over the same
// records and a shop index: 100,000 orders of 20 shops; shop, date range and
// status filter, latest first, a page of 20, and the count of all matches.
// Both sides read the page's 20 orders with the same entity reader, so the
// ratio is that of the query itself (the service's page also crosses to a
// worker thread and back, as it does in the program). Prints the ratios.

#include "HandWrittenOrders.h"
#include "RatioReporter.h"
#include "database/objectbox/ObjectBox.h"
#include "platform/objectstore/Entity.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <flatbuffers/flatbuffers.h>
#include <lmdb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using objectbox::SaleOrder;

// The counts below shape the data: with 20 shops, one shop holds about 5,000 of the 100,000
// orders.
constexpr int orderCount = 100'000;
constexpr int shopCount = 20;
// Must lie in 1 to shopCount, the range makeOrders draws from, or both sides would answer with
// empty pages and the check in DataSet would abort.
constexpr std::int64_t queriedShop = 7;
constexpr qint64 firstDay = 1'700'000'000'000;
constexpr qint64 dayMs = 86'400'000;
constexpr std::int64_t pageSize = 20;

// The seed is fixed, so repeated runs of one build make the same records. The draws share one
// generator: adding, removing or reordering a draw changes the values of later fields and of the
// orders after them.
std::vector<SaleOrder> makeOrders()
{
    std::mt19937 random(42);
    std::uniform_int_distribution<qint64> instant(0, 365 * dayMs);
    std::vector<SaleOrder> orders;
    orders.reserve(orderCount);
    for (int i = 0; i < orderCount; ++i) {
        SaleOrder o;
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
        // Ties the warehouse to the shop: shop 7 gets 170, 171 or 172.
        o.warehouseId = 100 + o.shopId * 10 + static_cast<std::int64_t>(random() % 3);
        o.customerId = static_cast<std::int64_t>(random() % 5000);
        o.products = { 1, 2, 3 };
        o.indexes = (o.reference + QLatin1Char(' ') + o.customerName).toLower();
        orders.push_back(std::move(o));
    }
    return orders;
}

// Keeps 180 of the 365 days, 2 of the 6 statuses and one shop in 20, so about 100,000 / 20 * 180 /
// 365 * 2 / 6 = 820 orders match, far more than one page.
objectbox::OrderFilter defaultFilter()
{
    objectbox::OrderFilter f;
    f.shopId = queriedShop;
    f.startDate = QDateTime::fromMSecsSinceEpoch(firstDay + 90 * dayMs, Qt::UTC);
    f.endDate = QDateTime::fromMSecsSinceEpoch(firstDay + 270 * dayMs, Qt::UTC);
    f.statuses = { 1, 2 };
    return f;
}

// Turns an asynchronous call into a blocking one by running the event loop until the task has
// finished. It needs a live QCoreApplication. The coroutine holds references to the locals here,
// which stay valid because the function does not return before `done` is set.
template<typename T> T settleTask(QCoro::Task<T> task)
{
    std::optional<T> result;
    bool done = false;
    auto run = [&]() -> QCoro::Task<> {
        // The result is stored before the flag is raised, so the optional is filled when the loop
        // below ends.
        result = co_await std::move(task);
        done = true;
    };
    // QCoro tasks start eagerly: the awaiting begins with this call, and a task that finishes at
    // once leaves nothing to wait for.
    auto outer = run();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return std::move(*result);
}

struct DataSet
{
    // Declared first, so destroyed last: the service and the hand-written store go before the
    // directory holding their files is removed.
    QTemporaryDir dir;
    std::shared_ptr<objectbox::ObjectBox> service;
    std::unique_ptr<handwritten::HandWritten> raw;

    DataSet()
    {
        std::vector<SaleOrder> orders = makeOrders();
        objectstore::StoreOptions options;
        options.durability = objectstore::StoreOptions::Durability::NoSync;
        options.initialMapSize = std::size_t(1) << 30;
        service = settleTask(objectbox::ObjectBox::create(dir.filePath(QStringLiteral("ours")), options));
        // The service is handed a copy, so the hand-written side gets the orders as they were
        // made, whatever putMany does to its argument.
        std::vector<SaleOrder> copy = orders;
        service->orderBox.putMany(copy);
        raw = std::make_unique<handwritten::HandWritten>(dir.filePath(QStringLiteral("raw")), orders);
        // Both sides answer the same.
        const auto filter = defaultFilter();
        const auto ours
            = settleTask(service->getOrdersPaginated(filter, 1, pageSize, QStringLiteral("updated_at")));
        const auto theirs = raw->page(filter, pageSize);
        const auto count = settleTask(service->getOrdersCount(filter));
        // Rows are compared whole and in order. The size test is needed because two empty pages
        // would also be equal.
        if (ours != theirs || count != raw->count(filter) || ours.size() != std::size_t(pageSize)) {
            std::fprintf(stderr, "the two queries disagree: %zu/%zu rows, %lld/%lld counted\n", ours.size(),
                theirs.size(), static_cast<long long>(count), static_cast<long long>(raw->count(filter)));
            std::abort();
        }
    }
};

// Built on the first call and shared by the four benchmarks. They call it inside their timed
// loops, so the first call has to come earlier, from main.
DataSet &data()
{
    static DataSet d;
    return d;
}

void OrderPage_ours(benchmark::State &state)
{
    // The filter is made outside the loop; the timed part is the call, the wait for its task and
    // the release of the rows.
    const auto filter = defaultFilter();
    for (auto _ : state) {
        auto rows = settleTask(
            data().service->getOrdersPaginated(filter, 1, pageSize, QStringLiteral("updated_at")));
        benchmark::DoNotOptimize(rows.data());
    }
}

void OrderPage_raw(benchmark::State &state)
{
    const auto filter = defaultFilter();
    for (auto _ : state) {
        auto rows = data().raw->page(filter, pageSize);
        benchmark::DoNotOptimize(rows.data());
    }
}

void OrderCount_ours(benchmark::State &state)
{
    const auto filter = defaultFilter();
    for (auto _ : state)
        benchmark::DoNotOptimize(settleTask(data().service->getOrdersCount(filter)));
}

void OrderCount_raw(benchmark::State &state)
{
    const auto filter = defaultFilter();
    for (auto _ : state)
        benchmark::DoNotOptimize(data().raw->count(filter));
}

} // namespace

// The function names become the keys main asks the reporter for, so a rename here must be repeated
// there, or the ratio prints as 0.00. The unit is converted to nanoseconds by the reporter and
// does not affect the ratios.
BENCHMARK(OrderPage_ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(OrderPage_raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(OrderCount_ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(OrderCount_raw)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Comes before data(), whose constructor already waits on tasks through the event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    data(); // built and checked before anything is timed
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\norder list, default query over %d orders, service / by hand on LMDB:\n", orderCount);
    // Prints 0.00 when a command-line filter left out either of the two rows.
    std::printf("  page of 20: %.2f\n", reporter.ratio("OrderPage_ours", "OrderPage_raw"));
    printPasses(reporter.passes("OrderPage_ours", "OrderPage_raw"));
    std::printf("  count:      %.2f\n", reporter.ratio("OrderCount_ours", "OrderCount_raw"));
    printPasses(reporter.passes("OrderCount_ours", "OrderCount_raw"));
    std::printf("(below 1 means the service is faster)\n");
    benchmark::Shutdown();
    return 0;
}
