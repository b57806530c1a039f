// The order list's default query on the real order kind, through the store
// service, beside the same query written by hand on LMDB over the same
// records and a shop index: 100,000 orders of 20 shops; shop, date range and
// status filter, latest first, a page of 20, and the count of all matches.
// Both sides read the page's 20 orders with the same entity reader, so the
// ratio is that of the query itself (the service's page also crosses to a
// worker thread and back, as it does in the program). Prints the ratios.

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

constexpr int orderCount = 100'000;
constexpr int shopCount = 20;
constexpr std::int64_t queriedShop = 7;
constexpr qint64 firstDay = 1'700'000'000'000;
constexpr qint64 dayMs = 86'400'000;
constexpr std::int64_t pageSize = 20;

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
        o.warehouseId = 100 + o.shopId * 10 + static_cast<std::int64_t>(random() % 3);
        o.customerId = static_cast<std::int64_t>(random() % 5000);
        o.products = { 1, 2, 3 };
        o.indexes = (o.reference + QLatin1Char(' ') + o.customerName).toLower();
        orders.push_back(std::move(o));
    }
    return orders;
}

objectbox::OrderFilter defaultFilter()
{
    objectbox::OrderFilter f;
    f.shopId = queriedShop;
    f.startDate = QDateTime::fromMSecsSinceEpoch(firstDay + 90 * dayMs, Qt::UTC);
    f.endDate = QDateTime::fromMSecsSinceEpoch(firstDay + 270 * dayMs, Qt::UTC);
    f.statuses = { 1, 2 };
    return f;
}

template<typename T> T settleTask(QCoro::Task<T> task)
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

// --- by hand: LMDB, the records as the service writes them, a shop index ----

void ok(int rc)
{
    if (rc != MDB_SUCCESS) {
        std::fprintf(stderr, "lmdb: %s\n", mdb_strerror(rc));
        std::abort();
    }
}

void bigEndian(std::uint8_t *to, std::uint64_t v)
{
    for (int i = 7; i >= 0; --i, v >>= 8)
        to[i] = static_cast<std::uint8_t>(v);
}

std::uint64_t fromBigEndian(const void *from)
{
    const auto *b = static_cast<const std::uint8_t *>(from);
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | b[i];
    return v;
}

constexpr flatbuffers::voffset_t slotOffset(int propertyId)
{
    return static_cast<flatbuffers::voffset_t>(4 + 2 * (propertyId - 1));
}

struct HandWritten
{
    MDB_env *env = nullptr;
    MDB_dbi objects = 0, byShop = 0;

    explicit HandWritten(const QString &dir, const std::vector<SaleOrder> &orders)
    {
        QDir().mkpath(dir);
        ok(mdb_env_create(&env));
        ok(mdb_env_set_maxdbs(env, 2));
        ok(mdb_env_set_mapsize(env, std::size_t(1) << 30));
        ok(mdb_env_open(env, QFile::encodeName(dir).constData(), MDB_NOTLS | MDB_NOSYNC, 0644));
        MDB_txn *txn;
        ok(mdb_txn_begin(env, nullptr, 0, &txn));
        ok(mdb_dbi_open(txn, "objects", MDB_CREATE, &objects));
        ok(mdb_dbi_open(txn, "shop", MDB_CREATE | MDB_DUPSORT | MDB_DUPFIXED, &byShop));
        objectstore::RecordBuilder builder;
        for (std::size_t i = 0; i < orders.size(); ++i) {
            SaleOrder o = orders[i];
            o.id = static_cast<std::int64_t>(i + 1);
            builder.clear();
            objectstore::writeRecord(o, builder);
            std::uint8_t id[8], shop[8];
            bigEndian(id, i + 1);
            bigEndian(shop, static_cast<std::uint64_t>(o.shopId));
            const auto bytes = builder.data();
            MDB_val k { 8, id }, v { bytes.size(), const_cast<std::uint8_t *>(bytes.data()) };
            ok(mdb_put(txn, objects, &k, &v, MDB_APPEND));
            MDB_val sk { 8, shop }, sv { 8, id };
            ok(mdb_put(txn, byShop, &sk, &sv, 0));
        }
        ok(mdb_txn_commit(txn));
    }
    ~HandWritten() { mdb_env_close(env); }

    // Walks the shop's ids in the index and hands each matching record's
    // date, id and bytes to `f`.
    template<typename F> void matches(MDB_txn *txn, const objectbox::OrderFilter &filter, F &&f) const
    {
        const qint64 low = filter.startDate->toMSecsSinceEpoch(), high = filter.endDate->toMSecsSinceEpoch();
        MDB_cursor *cursor;
        ok(mdb_cursor_open(txn, byShop, &cursor));
        std::uint8_t shop[8];
        bigEndian(shop, static_cast<std::uint64_t>(filter.shopId));
        MDB_val key { 8, shop }, value;
        int rc = mdb_cursor_get(cursor, &key, &value, MDB_SET_KEY);
        while (rc == MDB_SUCCESS) {
            MDB_val record;
            ok(mdb_get(txn, objects, &value, &record));
            const auto *t = flatbuffers::GetRoot<flatbuffers::Table>(record.mv_data);
            if (t->CheckField(slotOffset(29)) && t->CheckField(slotOffset(4))) {
                const std::int64_t status = t->GetField<std::int64_t>(slotOffset(4), 0);
                const std::int64_t created = t->GetField<std::int64_t>(slotOffset(29), 0);
                if ((status == 1 || status == 2) && created >= low && created <= high)
                    f(created, fromBigEndian(value.mv_data), record);
            }
            rc = mdb_cursor_get(cursor, &key, &value, MDB_NEXT_DUP);
        }
        mdb_cursor_close(cursor);
    }

    std::vector<SaleOrder> page(const objectbox::OrderFilter &filter) const
    {
        MDB_txn *txn;
        ok(mdb_txn_begin(env, nullptr, MDB_RDONLY, &txn));
        struct Hit
        {
            std::int64_t created;
            std::uint64_t id;
            MDB_val record;
        };
        std::vector<Hit> hits;
        matches(txn, filter, [&](std::int64_t created, std::uint64_t id, MDB_val record) {
            hits.push_back({ created, id, record });
        });
        const std::size_t n = std::min<std::size_t>(hits.size(), pageSize);
        std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(n), hits.end(),
            [](const Hit &a, const Hit &b) { return a.created != b.created ? a.created > b.created : a.id < b.id; });
        std::vector<SaleOrder> out;
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const auto *bytes = static_cast<const std::uint8_t *>(hits[i].record.mv_data);
            out.push_back(objectstore::readRecord<SaleOrder>(
                objectstore::RecordView(std::span<const std::uint8_t>(bytes, hits[i].record.mv_size))));
        }
        mdb_txn_abort(txn);
        return out;
    }

    std::int64_t count(const objectbox::OrderFilter &filter) const
    {
        MDB_txn *txn;
        ok(mdb_txn_begin(env, nullptr, MDB_RDONLY, &txn));
        std::int64_t n = 0;
        matches(txn, filter, [&](std::int64_t, std::uint64_t, MDB_val) { ++n; });
        mdb_txn_abort(txn);
        return n;
    }
};

struct DataSet
{
    QTemporaryDir dir;
    std::shared_ptr<objectbox::ObjectBox> service;
    std::unique_ptr<HandWritten> raw;

    DataSet()
    {
        std::vector<SaleOrder> orders = makeOrders();
        objectstore::StoreOptions options;
        options.durability = objectstore::StoreOptions::Durability::NoSync;
        options.initialMapSize = std::size_t(1) << 30;
        service = settleTask(objectbox::ObjectBox::create(dir.filePath(QStringLiteral("ours")), options));
        std::vector<SaleOrder> copy = orders;
        service->orderBox.putMany(copy);
        raw = std::make_unique<HandWritten>(dir.filePath(QStringLiteral("raw")), orders);
        // Both sides answer the same.
        const auto filter = defaultFilter();
        const auto ours = settleTask(service->getOrdersPaginated(filter, 1, pageSize, QStringLiteral("updated_at")));
        const auto theirs = raw->page(filter);
        const auto count = settleTask(service->getOrdersCount(filter));
        if (ours != theirs || count != raw->count(filter) || ours.size() != std::size_t(pageSize)) {
            std::fprintf(stderr, "the two queries disagree: %zu/%zu rows, %lld/%lld counted\n", ours.size(),
                theirs.size(), static_cast<long long>(count), static_cast<long long>(raw->count(filter)));
            std::abort();
        }
    }
};

DataSet &data()
{
    static DataSet d;
    return d;
}

void OrderPage_ours(benchmark::State &state)
{
    const auto filter = defaultFilter();
    for (auto _ : state) {
        auto rows = settleTask(data().service->getOrdersPaginated(filter, 1, pageSize, QStringLiteral("updated_at")));
        benchmark::DoNotOptimize(rows.data());
    }
}

void OrderPage_raw(benchmark::State &state)
{
    const auto filter = defaultFilter();
    for (auto _ : state) {
        auto rows = data().raw->page(filter);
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

BENCHMARK(OrderPage_ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(OrderPage_raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(OrderCount_ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(OrderCount_raw)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    data(); // built and checked before anything is timed
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\norder list, default query over %d orders, service / by hand on LMDB:\n", orderCount);
    std::printf("  page of 20: %.2f\n  count:      %.2f\n", reporter.ratio("OrderPage_ours", "OrderPage_raw"),
        reporter.ratio("OrderCount_ours", "OrderCount_raw"));
    std::printf("(below 1 means the service is faster)\n");
    benchmark::Shutdown();
    return 0;
}
