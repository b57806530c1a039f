// The data import's pull of a generated shop (orders with two lines each,
// stocks, customers) from the fake server on loopback, beside its floor: the
// same reply bytes decoded by the same readers and the decoded records' own
// store writes, one write transaction per page. Then the pull over a store that already holds the shop, whose
// clearing steps remove only what the server no longer has, beside the same
// pull after every row of the shop was removed first.
//
// QUORVEL_BENCH_AT_SCALE makes the shop ten times as large (100,000 orders,
// 200,000 stocks, 50,000 customers), and then the bench also runs itself
// twice more, once over that shop and once over a tenth of it, each making
// one pull from this process's server and telling the pull's peak resident
// memory.
// QUORVEL_BENCH_SCALE divides the shop's sizes (1 by default: 10,000 orders,
// 20,000 stocks, 5,000 customers). Process CPU time: the pages are written on
// a worker and the fake server answers on the main thread.

#include "common/RatioBench.h"
#include "common/Scale.h"
#include "common/Spread.h"
#include "core/json/JsonDoc.h"
#include "database/objectbox/ObjectBox.h"
#include "features/import/controllers/DataImport.h"
#include "models/delivery/Customer.h"
#include "models/sales/Order.h"
#include "models/stocks/Stock.h"
#include "platform/cloud/CredentialStore.h"
#include "platform/cloud/SignInProvider.h"
#include "platform/kvstore/KvStore.h"
#include "services/ApiResult.h"
#include "services/BaseService.h"
#include "support/FakeServer.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 shopId = 3;
const QString created = u"2024-03-05T09:07:02.000Z"_s;

class NoSignIn : public SignInProvider
{
public:
    std::optional<ProviderUser> currentUser() const override { return std::nullopt; }
    QCoro::Task<std::optional<QString>> idToken() override { co_return std::nullopt; }
    QCoro::Task<> signOut() override { co_return; }
    QCoro::Task<bool> signInWithPhoneCode(QString, QString) override { co_return false; }
};

int scaled(int count)
{
    return qEnvironmentVariableIsSet("QUORVEL_BENCH_AT_SCALE") ? benchscale::atScale(count)
                                                               : benchscale::scaled(count);
}

QJsonObject orderRow(int i)
{
    QJsonArray lines;
    for (int l = 0; l < 2; ++l)
        lines.append(QJsonObject { { u"id"_s, i * 2 + l + 1 }, { u"product_name"_s, u"Tea %1"_s.arg(l) },
            { u"quantity"_s, 2 }, { u"price"_s, 2100 }, { u"total_price"_s, 4200 },
            { u"total_without_reduction_price"_s, 4200 }, { u"reduction"_s, 0 },
            { u"reduction_price"_s, 0 } });
    return { { u"id"_s, 100000 + i }, { u"reference"_s, u"R%1"_s.arg(i) }, { u"shop_id"_s, shopId },
        { u"total"_s, 8400 }, { u"currency_code"_s, u"XAF"_s }, { u"created_at"_s, created },
        { u"products"_s, lines } };
}
QJsonObject stockRow(int i)
{
    return { { u"id"_s, 200000 + i }, { u"shop_id"_s, shopId }, { u"stockable_type"_s, u"product"_s },
        { u"stockable_id"_s, i + 1 }, { u"level"_s, i % 40 }, { u"sku"_s, u"SKU-%1"_s.arg(i) },
        { u"created_at"_s, created } };
}
QJsonObject customerRow(int i)
{
    return { { u"id"_s, 300000 + i }, { u"shop_id"_s, shopId }, { u"name"_s, u"Customer %1"_s.arg(i) },
        { u"phone"_s, u"+2376%1"_s.arg(10000000 + i) }, { u"created_at"_s, created },
        { u"updated_at"_s, created } };
}

// The pages a sound service answers for `count` rows, `perPage` a page,
// with the empty page after the last, whose "to" ends the step.
QList<QByteArray> pagesOf(int count, int perPage, QJsonObject (*row)(int))
{
    QList<QByteArray> pages;
    const int last = std::max(1, (count + perPage - 1) / perPage);
    for (int page = 1; page <= last + 1; ++page) {
        const int from = (page - 1) * perPage;
        QJsonArray data;
        for (int i = from; i < std::min(count, from + perPage); ++i)
            data.append(row(i));
        const QJsonObject meta { { u"current_page"_s, page }, { u"per_page"_s, perPage },
            { u"total"_s, count }, { u"last_page"_s, last },
            { u"to"_s, data.isEmpty() ? QJsonValue() : QJsonValue(from + data.size()) } };
        pages.append(QJsonDocument(QJsonObject { { u"data"_s, data }, { u"meta"_s, meta } })
                         .toJson(QJsonDocument::Compact));
    }
    return pages;
}

// The shop's replies, made once for each size: the import asks 30 orders,
// 25 stocks and 50 customers a page. `by` divides the shop's sizes.
int sizeOf(int count, int by)
{
    return std::max(1, scaled(count) / by);
}
struct Shop
{
    explicit Shop(int by)
        : orders(pagesOf(sizeOf(10000, by), 30, orderRow))
        , stocks(pagesOf(sizeOf(20000, by), 25, stockRow))
        , customers(pagesOf(sizeOf(5000, by), 50, customerRow))
    {
    }
    QList<QByteArray> orders;
    QList<QByteArray> stocks;
    QList<QByteArray> customers;
};
const Shop &shop(int by = 1)
{
    static std::map<int, Shop> made;
    auto found = made.find(by);
    if (found == made.end())
        found = made.emplace(by, Shop(by)).first;
    return found->second;
}

// The paths of the steps with nothing to pull, after "/api".
const QStringList emptySteps { u"/attributes"_s, u"/features"_s, u"/types"_s, u"/countries"_s, u"/cities"_s,
    u"/suppliers"_s, u"/v1/sells"_s, u"/purchases"_s, u"/batches"_s, u"/expense_categories"_s, u"/expenses"_s,
    u"/administrators"_s, u"/warehouses"_s, u"/promotions"_s, u"/deliveries"_s };

// The fake server, the providers' environment and a store of its own.
class World
{
public:
    World()
    {
        kv = std::make_unique<KvStore>(dir.filePath(u"kv"_s));
        kv->openAll({ u"language"_s, u"user"_s, u"account"_s });
        SignInProvider::setInstance(&signIn);
        CredentialStore::setInstance(&secrets);
        BaseService::Environment e;
        e.network = &network;
        e.store = kv.get();
        e.secrets = &secrets;
        e.signIn = &signIn;
        // A pull whose memory is measured asks the server of the process that started it.
        e.baseUrl = qEnvironmentVariableIsSet("QUORVEL_BENCH_SERVER")
            ? QUrl(qEnvironmentVariable("QUORVEL_BENCH_SERVER"))
            : apiUrl();
        e.allowPlainHttp = true; // the fake server speaks plain http on loopback
        BaseService::setEnvironment(e);
    }

    QUrl apiUrl() const { return server.url(u"/api"_s); }

    // The store files and the folder of the settings, taken away: the world
    // itself is never freed, so its temporary folders would stay behind.
    void removeFiles()
    {
        objects.reset();
        stores.reset();
        kv.reset();
        dir.remove();
    }

    // The script again, and no requests remembered from the last run.
    void serve(int by = 1)
    {
        server.reset();
        server.on("GET", u"/api/v1/shops/3"_s,
            FakeReply::json(R"({"id":3,"title":"Boutique","currency_code":"XAF"})"));
        server.on("GET", u"/api/categories"_s,
            FakeReply::json(R"({"data":[],"per_page":50,"current_page":1,"to":null,"total":0})"));
        for (const QString &path : emptySteps)
            server.on("GET", u"/api"_s + path, FakeReply::json(R"({"data":[]})"));
        paged(u"/api/orders"_s, shop(by).orders);
        paged(u"/api/shop/stocks"_s, shop(by).stocks);
        paged(u"/api/customers"_s, shop(by).customers);
    }

    // A fresh, empty store.
    void freshStore()
    {
        objects.reset();
        stores = std::make_unique<QTemporaryDir>();
        objects
            = QCoro::waitFor(objectbox::ObjectBox::create(QDir(stores->path()).filePath(u"quorvel.db"_s)));
    }

    // The program's own import of the shop, run to its end.
    void import()
    {
        DataImport::Dependencies uses;
        uses.store = objects->store;
        DataImport importer(std::move(uses));
        QEventLoop loop;
        QObject::connect(&importer, &DataImport::finished, &loop, &QEventLoop::quit);
        importer.open(int(shopId));
        loop.exec();
    }

    // Rows of the shop the server no longer has: the clearing removes them.
    void addGone()
    {
        for (int i = 0; i < 50; ++i) {
            Order order
                = Order::fromJson(JsonDoc::parse(QJsonDocument(orderRow(900000 + i)).toJson()).root());
            order.toObjectBox(*objects->store);
            Stock::fromJson(JsonDoc::parse(QJsonDocument(stockRow(900000 + i)).toJson()).root())
                .toObjectBox(*objects->store);
        }
    }
    // Every row of the shop came in, and none that is gone stayed.
    bool holdsTheShop() const
    {
        objectstore::Store &store = *objects->store;
        return store.box<objectbox::SaleOrder>().query(objectbox::SaleOrder_::shopId.equals(shopId)).count()
            == std::uint64_t(scaled(10000))
            && store.box<objectbox::Stock>().query(objectbox::Stock_::shopId.equals(shopId)).count()
            == std::uint64_t(scaled(20000))
            && store.box<objectbox::Customer>().query(objectbox::Customer_::shopId.equals(shopId)).count()
            == std::uint64_t(scaled(5000))
            && store.box<objectbox::OrderProduct>().count() == 2 * std::uint64_t(scaled(10000));
    }
    void removeShopRows()
    {
        objects->store->box<objectbox::SaleOrder>()
            .query(objectbox::SaleOrder_::shopId.equals(shopId))
            .remove();
        objects->store->box<objectbox::OrderProduct>().removeAll();
        objects->store->box<objectbox::Stock>().query(objectbox::Stock_::shopId.equals(shopId)).remove();
        objects->store->box<objectbox::Customer>()
            .query(objectbox::Customer_::shopId.equals(shopId))
            .remove();
    }

    std::shared_ptr<objectbox::ObjectBox> objects;

private:
    void paged(const QString &path, const QList<QByteArray> &pages)
    {
        server.handle("GET", path, [&pages](const FakeRequest &r) {
            const int page = std::clamp(r.queryValue(u"page"_s).toInt(), 1, int(pages.size()));
            return FakeReply::json(pages.at(page - 1));
        });
    }

    QTemporaryDir dir;
    std::unique_ptr<QTemporaryDir> stores;
    std::unique_ptr<KvStore> kv;
    QNetworkAccessManager network;
    CredentialStore secrets;
    NoSignIn signIn;
    FakeServer server;
};

// Made once and kept to the end: its server and network outlive no application.
World *g_world = nullptr;
World &world()
{
    if (!g_world)
        g_world = new World;
    return *g_world;
}
// What a run leaves on the disk, taken away before the process ends.
int leavingNoFiles(int status)
{
    if (g_world)
        g_world->removeFiles();
    return status;
}

// The floor's write: the page's bytes decoded by the reader the import uses,
// then each record's own store write (an order's with its lines), in one
// transaction; no rows waiting to be sent are looked for, no outbox is read.
template<class R> void writePage(objectstore::Store &store, const QByteArray &bytes)
{
    Page<R> page = ReplyReader<Page<R>>::read(JsonDoc::parse(bytes).root());
    store.inOneTransaction([&] {
        for (R &record : page.data)
            record.toObjectBox(store);
    });
}

// A run that lost rows measures nothing: it is reported as failed.
void checkTheShop(benchmark::State &state, const World &w)
{
    state.PauseTiming();
    if (!w.holdsTheShop())
        state.SkipWithError("the store does not hold the shop's rows");
    state.ResumeTiming();
}

void PullFloor(benchmark::State &state)
{
    World &w = world();
    for (auto _ : state) {
        state.PauseTiming();
        w.freshStore();
        state.ResumeTiming();
        objectstore::Store &store = *w.objects->store;
        for (const QByteArray &page : shop().customers)
            writePage<Customer>(store, page);
        for (const QByteArray &page : shop().stocks)
            writePage<Stock>(store, page);
        for (const QByteArray &page : shop().orders)
            writePage<Order>(store, page);
        checkTheShop(state, w);
    }
}

void Pull(benchmark::State &state)
{
    World &w = world();
    for (auto _ : state) {
        state.PauseTiming();
        w.freshStore();
        w.serve();
        state.ResumeTiming();
        w.import();
        checkTheShop(state, w);
    }
}

// The process's processor time, in milliseconds.
double processMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Five turns; three at ten times the shop, whose clearing row has no goal
// and whose pulls take most of the scale rows' time.
const int kClearingTurns = qEnvironmentVariableIsSet("QUORVEL_BENCH_AT_SCALE") ? 3 : 5;
std::vector<double> g_clearing, g_clearThenWrite;

// The store holds the shop and some rows gone from the server; the pull
// clears them itself, or after the shop's rows were all removed first. The
// two ways in turns, the way that goes first alternating, each pull's
// process time its own: timed three pulls one way and then three the
// other, the second way met another machine than the first, and the ratio
// moved from 1.02 to 1.24 between two quiet runs of one build.
void ClearingInTurns(benchmark::State &state)
{
    World &w = world();
    w.freshStore();
    w.serve();
    w.import();
    int turn = 0;
    for (auto _ : state) {
        for (const bool removeFirst : { turn % 2 == 0, turn % 2 != 0 }) {
            state.PauseTiming();
            w.addGone();
            w.serve();
            state.ResumeTiming();
            const double start = processMs();
            if (removeFirst)
                w.removeShopRows();
            w.import();
            (removeFirst ? g_clearThenWrite : g_clearing).push_back(processMs() - start);
            checkTheShop(state, w);
        }
        ++turn;
    }
}

// A field of /proc/self/status, in kB (0 when there is none).
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// One pull over a fresh store, from the server of the process that started
// this one, its anonymous resident memory sampled every millisecond: the
// peak above what the process held before the pull (the store open). The
// server's replies and its record of the requests stay in the other process.
// The store's mapped file is left out:
// its pages are the file's, held by the system's cache, and grow with what
// is stored whatever the import does. Prints
// "import peak: <peak above the start> kB anonymous, <start> kB at the start, <VmHWM> kB high-water mark".
int importPeak()
{
    World &w = world();
    w.freshStore();
    const qint64 start = statusKb("RssAnon");
    std::atomic<bool> done { false };
    std::atomic<qint64> peak { start };
    std::thread sampler([&] {
        while (!done.load()) {
            const qint64 now = statusKb("RssAnon");
            if (now > peak.load())
                peak.store(now);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    w.import();
    done.store(true);
    sampler.join();
    if (!w.holdsTheShop()) {
        std::fprintf(stderr, "the store does not hold the shop's rows\n");
        return 1;
    }
    std::printf("import peak: %lld kB anonymous, %lld kB at the start, %lld kB high-water mark\n",
        static_cast<long long>(peak.load() - start), static_cast<long long>(start),
        static_cast<long long>(statusKb("VmHWM")));
    return 0;
}

// The peak of one pull in a process of its own, served from this one, the
// shop's sizes divided by `by` beyond what this run divides them by.
qint64 peakOfAPull(int by)
{
    World &w = world();
    w.serve(by);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const int scale = std::max(1, qEnvironmentVariableIntValue("QUORVEL_BENCH_SCALE"));
    env.insert(QStringLiteral("QUORVEL_BENCH_SCALE"), QString::number(scale * by));
    env.insert(QStringLiteral("QUORVEL_BENCH_SERVER"), w.apiUrl().toString());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--import-peak") });
    if (!child.waitForStarted())
        return 0;
    loop.exec(); // the server answers the child on this thread
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return 0;
    const QByteArray out = child.readAllStandardOutput();
    std::printf("%s", out.constData());
    const int at = out.indexOf("import peak: ");
    return at < 0 ? 0 : out.mid(at + 13).split(' ').value(0).toLongLong();
}

qint64 g_wholePeak = 0, g_tenthPeak = 0;

// Both peaks, once, while the application that runs the server lives.
void PeakOfAPull(benchmark::State &state)
{
    for (auto _ : state) {
        g_wholePeak = peakOfAPull(1);
        g_tenthPeak = peakOfAPull(10);
        if (g_wholePeak <= 0 || g_tenthPeak <= 0)
            state.SkipWithError("a pull measured for its memory did not finish");
    }
}

} // namespace

BENCHMARK(PullFloor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(Pull)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(ClearingInTurns)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(kClearingTurns);

int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--import-peak") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        qInstallMessageHandler(ratiobench::quiet);
        return leavingNoFiles(importPeak());
    }
    std::printf("the shop: %d orders, %d stocks, %d customers\n", scaled(10000), scaled(20000), scaled(5000));
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_AT_SCALE"))
        benchmark::RegisterBenchmark("PeakOfAPull", PeakOfAPull)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    const int ran = ratiobench::run(argc, argv, "The import against its floor (process CPU time):",
        { { "pull of the shop", "Pull", "PullFloor", 2 } });
    const double clearing = median(g_clearing), clearThenWrite = median(g_clearThenWrite);
    if (ran == 0 && clearing > 0 && clearThenWrite > 0)
        std::printf("%-40s %5.2f x the plain loop (goal 1.2 or less; medians of %d pulls in turns, %.0f and "
                    "%.0f ms)\n",
            "non-destructive clearing", clearing / clearThenWrite, kClearingTurns, clearing, clearThenWrite);
    if (ran == 0 && clearing > 0 && clearThenWrite > 0)
        printPasses(ratiosOfPasses(g_clearing, g_clearThenWrite));
    if (ran == 0 && g_wholePeak > 0 && g_tenthPeak > 0)
        std::printf("peak resident memory of the pull / of a tenth of it: %.2f x (%lld kB and %lld kB above "
                    "the start)\n",
            double(g_wholePeak) / double(g_tenthPeak), static_cast<long long>(g_wholePeak),
            static_cast<long long>(g_tenthPeak));
    return leavingNoFiles(ran);
}
