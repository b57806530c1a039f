// Start-up to first frame: the program (its containers holding the cached
// product lists of a shop with 10,000 products) beside two floors, each in a
// fresh process, in turn in one run; with each process's memory at that
// frame (all resident, and its own):
// - the Qt window: what the program takes from Qt before its first frame
//   (Qt Quick, the Controls in the Material style and its own items, the
//   Layouts, a page stack, the TLS backends loaded on a worker), showing one
//   page of one text;
// - the bare window: Qt Quick's application window and one label.
// A second case starts the program again after a run that found a 5 MB
// shop list stored for the user. With QUORVEL_BENCH_AT_SCALE the shop has 100,000
// cached products and its object store 1,000,000 orders of two lines each
// (QUORVEL_BENCH_SCALE divides both).
//
//   quorvel_startup_bench                          the runs and their ratios
//   quorvel_startup_bench --fill products|shops D  one case's data folder, in D
//   quorvel_startup_bench --child program D        one start of the program on D, to its first frame
//   quorvel_startup_bench --child qt|floor         one start of the Qt window or the bare one
// QUORVEL_BENCH_LOADED=FILE: each child also appends there the libraries it
// has loaded by its first frame, to compare what the program loads with what
// the Qt window loads (QML_IMPORT_TRACE=1 on a child lists the QML modules
// it imports). QUORVEL_BENCH_PROFILE=1: a child ends at its first frame at
// once, so that a profiler sees its start alone (valgrind --tool=callgrind
// quorvel_startup_bench --child program D). QUORVEL_BENCH_SHOT=FILE: a child
// also keeps its first frame there as a PNG, and QUORVEL_BENCH_WIDTH=W starts
// the program's window W px wide, to compare what the first frame shows at
// a phone's or a desktop's width before and after a change.
#include "app/StartUp.h"
#include "common/Scale.h"
#include "common/Spread.h"
#include "common/StoredOrders.h"
#include "database/objectbox/ObjectBox.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrentRun>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

QString g_self;
QString g_dataFolder;
QString g_shopsFolder;
std::vector<double> g_program;
std::vector<double> g_programShops;
std::vector<double> g_floor;
std::vector<double> g_qtFloor;
// Memory at the first frame, in MB: all that is resident, and the part of
// it that is the process's own (heap, stacks). The pages of the program's
// file count in the first as the page cache happens to hold them (the same
// binary copied elsewhere has read a few MB more), and not in the second.
struct Memory
{
    std::vector<double> resident;
    std::vector<double> anonymous;
};
Memory g_programMemory;
Memory g_floorMemory;
Memory g_qtFloorMemory;
Memory g_programShopsMemory;
// Per case and step of the program's start, the times it ended in each run.
struct StepLog
{
    std::map<std::string, std::vector<double>> times;
    std::vector<std::string> order;
};
StepLog g_steps;
StepLog g_shopsSteps;
StepLog g_qtSteps;
// The size of "user.json" once the first run stored the shop list back.
qint64 g_storedUserBytes = 0;

double sinceStart()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return double(clock.nsecsElapsed()) / 1e6;
}

QByteArray productList(int count, int shopId)
{
    QByteArray out = "[";
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            out += ',';
        out += QStringLiteral(
            R"({"id":%1,"uid":"P-7-%2-%1","title":"Product %1","description":"A product of the shop, )"
            R"(number %1, with a description of realistic length for a catalogue.","price":"%3.0",)"
            R"("reduction":"0.0","reduction_type":"percentage","currency_code":"XAF","shop_id":%2,)"
            R"("quantity":%4,"photos":[{"id":%1,"url":"https://shop.example/p/%1.jpg",)"
            R"("thumbnail":"https://shop.example/p/%1_t.jpg"}],"status":1,)"
            R"("created_at":"2026-11-02T10:00:00.000000Z","updated_at":"2026-12-01T09:30:00.000000Z"})")
                   .arg(i)
                   .arg(shopId)
                   .arg(500 + i % 9000)
                   .arg(i % 50)
                   .toUtf8();
    }
    out += ']';
    return out;
}

// The shop's stored orders, as the program keeps them in "quorvel.db":
// `count` orders of shop 12 over a year, each with two lines.
void fillOrders(const QString &folder, int count)
{
    benchstore::putOrders(*benchstore::open(folder), count, 12);
}

void fillContainers(const QString &folder)
{
    KvStore store(folder);
    KvContainer *products = store.open(QStringLiteral("products"));
    const QByteArray list = productList(benchscale::atScale(10000), 12);
    products->write(QStringLiteral("products"), list);
    products->write(QStringLiteral("myProducts"), list);
    products->write(QStringLiteral("popular_products"), productList(200, 12));
    store.open(QStringLiteral("routes"))
        ->write(QStringLiteral("current"), QByteArrayLiteral("\"/businesses/12\""));
    store.flush();
}

// The user's shops as an older run stored them: 50,000 shops, each with a
// sub-shop and its own, about 5 MB.
QByteArray shopList(int count)
{
    QByteArray out = "[";
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            out += ',';
        out += QStringLiteral(
            R"({"id":%1,"title":"Shop %1","slug":"shop-%1","shops":[{"id":%2,"title":"Sub",)"
            R"("shops":[{"id":%3,"title":"Deep"}]}]})")
                   .arg(i)
                   .arg(i + 1000000)
                   .arg(i + 2000000)
                   .toUtf8();
    }
    out += ']';
    return out;
}

void fillShops(const QString &folder)
{
    KvStore store(folder);
    store.open(QStringLiteral("user"))->write(QStringLiteral("shops"), shopList(50000));
    store.open(QStringLiteral("routes"))
        ->write(QStringLiteral("current"), QByteArrayLiteral("\"/businesses/12\""));
    store.flush();
}

// One figure of this process's "/proc/self/status" ("VmRSS:", "RssAnon:"),
// in kB; 0 where the system tells none.
long statusKb(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

enum class Start { Bare, QtWindow, Program };

// Prints a step when the first window is shown: for the program, its
// window made, before its first page.
class WindowShown : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWindowType() && !std::exchange(m_seen, true))
            std::printf("STEP windowShown %.1f\n", sinceStart());
        return false;
    }

private:
    bool m_seen = false;
};

// What the program's window takes from Qt before its first frame, and one
// page of one text: Main.qml's imports and its page stack, the Layouts its
// pages are laid out with, and the Material style's own items, which its
// controls draw with (QML_IMPORT_TRACE=1 on a program's start lists what
// it imports before its first frame).
QByteArray qtFloorWindow()
{
    return QByteArrayLiteral(R"(import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
ApplicationWindow {
    visible: true
    width: 1024
    height: 720
    title: "Quorvel"
    Material.theme: Material.Light
    Material.primary: Material.Blue
    Material.accent: Material.Orange
    StackView {
        anchors.fill: parent
        initialItem: Page {
            ColumnLayout {
                anchors.centerIn: parent
                Label { text: "Quorvel" }
            }
        }
    }
}
)");
}

// The plugins the program loads from Qt before its first frame beside its
// window's: the TLS backends, which it loads on a worker while the window
// loads (the server is reached over HTTPS).
QFuture<void> loadPlugins()
{
    return QtConcurrent::run([] { QSslConfiguration::defaultConfiguration(); });
}

// QUORVEL_BENCH_LOADED: the libraries loaded by now, appended to that file
// under `kind`.
void writeLoaded(const char *kind)
{
    const QString to = qEnvironmentVariable("QUORVEL_BENCH_LOADED");
    if (to.isEmpty())
        return;
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList libraries;
    if (maps.open(QIODevice::ReadOnly))
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const int at = line.indexOf('/');
            if (at >= 0 && line.contains(".so"))
                libraries << QString::fromUtf8(line.mid(at));
        }
    libraries.removeDuplicates();
    libraries.sort();
    QFile out(to);
    if (!out.open(QIODevice::Append))
        return;
    out.write(QByteArray("== ") + kind + " libraries\n");
    for (const QString &library : std::as_const(libraries))
        out.write(library.toUtf8() + '\n');
}

// QUORVEL_BENCH_SHOT: the first window's first frame, kept as a PNG.
void keepShot()
{
    const QString to = qEnvironmentVariable("QUORVEL_BENCH_SHOT");
    if (to.isEmpty())
        return;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (auto *quick = qobject_cast<QQuickWindow *>(w); quick && quick->isVisible()) {
            quick->grabWindow().save(to);
            return;
        }
}

// QUORVEL_BENCH_WIDTH: the program's window made that wide as it shows, before
// its first page is made.
class WidthAtShow : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const int width = qEnvironmentVariableIntValue("QUORVEL_BENCH_WIDTH");
        if (width > 0 && event->type() == QEvent::Show && watched->isWindowType()
            && !std::exchange(m_done, true))
            static_cast<QWindow *>(watched)->setWidth(width);
        return false;
    }

private:
    bool m_done = false;
};

// Child: runs one kind of start and prints when the first frame is on screen,
// and how much memory it holds then.
int child(int argc, char **argv, Start kind)
{
    sinceStart();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    std::printf("STEP application %.1f\n", sinceStart());
    WindowShown shown;
    app.installEventFilter(&shown);
    WidthAtShow widthAtShow;
    app.installEventFilter(&widthAtShow);
    // "settle": the run goes on a while after its first frame, so that what
    // it stores back once the window is up reaches the disk.
    const bool settle = argc >= 5 && qstrcmp(argv[4], "settle") == 0;
    auto done = [settle, kind] {
        keepShot();
        writeLoaded(kind == Start::Program ? "program" : kind == Start::QtWindow ? "qt" : "bare");
        std::printf("RSS %ld\nANON %ld\n", statusKb("VmRSS:"), statusKb("RssAnon:"));
        std::puts("FRAME");
        std::fflush(stdout);
        if (qEnvironmentVariableIsSet("QUORVEL_BENCH_PROFILE"))
            std::_Exit(0);
        QTimer::singleShot(settle ? 3000 : 0, [] { QCoreApplication::exit(0); });
    };
    if (kind == Start::Program) {
        StartUp::Options options;
        options.dataFolder = QString::fromLocal8Bit(argv[3]);
        options.settings = CloudSettings {};
        StartUp startUp(options);
        // The split: when each step ended, in ms since the process began.
        QObject::connect(&startUp, &StartUp::stepDone, &app,
            [](const QString &name) { std::printf("STEP %s %.1f\n", qPrintable(name), sinceStart()); });
        QObject::connect(&startUp, &StartUp::firstFrame, &app, [done] {
            std::printf("STEP firstFrame %.1f\n", sinceStart());
            done();
        });
        auto task = [&startUp]() -> QCoro::Task<> {
            if (!co_await startUp.run())
                QCoreApplication::exit(1);
        }();
        return QGuiApplication::exec();
    }
    const QFuture<void> plugins = kind == Start::QtWindow ? loadPlugins() : QFuture<void>();
    QQmlApplicationEngine engine;
    engine.loadData(kind == Start::QtWindow
            ? qtFloorWindow()
            : QByteArray("import QtQuick\nimport QtQuick.Controls\nApplicationWindow { visible: "
                         "true; width: 1024; height: 720; Label { anchors.centerIn: parent; "
                         "text: \"Quorvel\" } }"));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [done] {
            std::printf("STEP firstFrame %.1f\n", sinceStart());
            done();
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}

double runChild(Start kind, Memory &memory, const QString &folder = g_dataFolder, StepLog *log = nullptr,
    bool settle = false)
{
    QProcess p;
    QStringList args { QStringLiteral("--child"),
        kind == Start::Program        ? QStringLiteral("program")
            : kind == Start::QtWindow ? QStringLiteral("qt")
                                      : QStringLiteral("floor") };
    const bool program = kind == Start::Program;
    if (program)
        args << folder;
    if (settle)
        args << QStringLiteral("settle");
    QElapsedTimer timer;
    timer.start();
    p.start(g_self, args);
    QByteArray out;
    while (p.waitForReadyRead(30000)) {
        out += p.readAllStandardOutput();
        if (out.contains("FRAME"))
            break;
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    p.waitForFinished(10000);
    for (const QByteArray &line : out.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2 && parts[0] == "RSS")
            memory.resident.push_back(parts[1].toDouble() / 1024);
        if (parts.size() == 2 && parts[0] == "ANON")
            memory.anonymous.push_back(parts[1].toDouble() / 1024);
        if (parts.size() != 3 || parts[0] != "STEP" || !log)
            continue;
        const std::string name = parts[1].toStdString();
        if (!log->times.count(name))
            log->order.push_back(name);
        log->times[name].push_back(parts[2].toDouble());
    }
    // The start seen from here: its process made, its libraries loaded and
    // what runs before main, then the steps above.
    if (log) {
        static const std::string seen = "seenFromTheBench";
        if (!log->times.count(seen))
            log->order.push_back(seen);
        log->times[seen].push_back(ms);
    }
    return ms;
}

// The four kinds of start run in turn, each round in another order, so that
// a load that comes and goes on the machine falls on all of them alike.
void BM_StartsInTurn(benchmark::State &state)
{
    // The run that finds the 5 MB list stores it back bounded; the restarts are timed.
    Memory unused;
    runChild(Start::Program, unused, g_shopsFolder, nullptr, true);
    g_storedUserBytes = QFileInfo(QDir(g_shopsFolder).filePath(QStringLiteral("user.json"))).size();
    const std::function<double()> starts[] = {
        [] {
            const double ms = runChild(Start::Bare, g_floorMemory);
            g_floor.push_back(ms);
            return ms;
        },
        [] {
            const double ms = runChild(Start::QtWindow, g_qtFloorMemory, g_dataFolder, &g_qtSteps);
            g_qtFloor.push_back(ms);
            return ms;
        },
        [] {
            const double ms = runChild(Start::Program, g_programMemory, g_dataFolder, &g_steps);
            g_program.push_back(ms);
            return ms;
        },
        [] {
            const double ms = runChild(Start::Program, g_programShopsMemory, g_shopsFolder, &g_shopsSteps);
            g_programShops.push_back(ms);
            return ms;
        },
    };
    int round = 0;
    for (auto _ : state) {
        double ms = 0;
        for (int i = 0; i < 4; ++i)
            ms += starts[(round + i) % 4]();
        ++round;
        state.SetIterationTime(ms / 1000);
    }
}

} // namespace

// Each round's time is that of its four starts together; the ratios below
// come from each kind's median.
BENCHMARK(BM_StartsInTurn)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv,
            qstrcmp(argv[2], "program") == 0  ? Start::Program
                : qstrcmp(argv[2], "qt") == 0 ? Start::QtWindow
                                              : Start::Bare);
    QCoreApplication app(argc, argv);
    // "--fill products|shops <folder>": leaves one case's data folder there, for a profiler
    // to start "--child program <folder>" on.
    if (argc == 4 && qstrcmp(argv[1], "--fill") == 0) {
        const QString folder = QString::fromLocal8Bit(argv[3]);
        if (qstrcmp(argv[2], "shops") == 0)
            fillShops(folder);
        else
            fillContainers(folder);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    g_self = QCoreApplication::applicationFilePath();
    QTemporaryDir dir;
    g_dataFolder = dir.path();
    fillContainers(g_dataFolder);
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_AT_SCALE")) {
        fillOrders(g_dataFolder, benchscale::atScale(100'000));
        std::printf("the program's data: %d cached products, %d stored orders of two lines each\n",
            benchscale::atScale(10000), benchscale::atScale(100'000));
    }
    QTemporaryDir shopsDir;
    g_shopsFolder = shopsDir.path();
    fillShops(g_shopsFolder);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double floor = median(g_floor);
    const double qtFloor = median(g_qtFloor);
    const double program = median(g_program);
    const double withShops = median(g_programShops);
    // Each ratio to the Qt window, then to the bare window; each with the
    // spread of its rounds.
    const auto ratioLine
        = [](const char *what, double measured, const std::vector<double> &measuredRuns,
              const char *floorName, double floorMs, const std::vector<double> &floorRuns, const char *goal) {
              if (floorMs <= 0 || measured <= 0)
                  return;
              std::printf("%s: program %.1f ms, %s %.1f ms, ratio %.2fx%s\n", what, measured, floorName,
                  floorMs, measured / floorMs, goal);
              printPasses(ratiosOfPasses(measuredRuns, floorRuns));
          };
    ratioLine("start-up to first frame / Qt window", program, g_program, "Qt window", qtFloor, g_qtFloor,
        " (goal <= 1.3x)");
    ratioLine("start-up to first frame / bare window", program, g_program, "bare window", floor, g_floor, "");
    ratioLine("start-up after a 5 MB stored shop list / Qt window", withShops, g_programShops, "Qt window",
        qtFloor, g_qtFloor, " (goal <= 2x)");
    ratioLine("start-up after a 5 MB stored shop list / bare window", withShops, g_programShops,
        "bare window", floor, g_floor, "");
    if (qtFloor > 0 && floor > 0)
        std::printf("the Qt window / the bare window: %.2fx\n", qtFloor / floor);
    if (g_storedUserBytes > 0)
        std::printf(
            "user.json after the first run with the 5 MB shop list: %.1f KB\n", g_storedUserBytes / 1024.0);
    const double programRss = median(g_programMemory.resident);
    const auto memoryLine = [&](const char *floorName, const Memory &floorMemory, const char *goal) {
        const double floorRss = median(floorMemory.resident);
        if (floorRss <= 0)
            return;
        std::printf("resident memory at the first frame / %s: program %.1f MB, %s %.1f MB, ratio %.2fx%s\n",
            floorName, programRss, floorName, floorRss, programRss / floorRss, goal);
        printPasses(ratiosOfPasses(g_programMemory.resident, floorMemory.resident));
    };
    memoryLine("Qt window", g_qtFloorMemory, " (goal <= 1.3x)");
    memoryLine("bare window", g_floorMemory, "");
    const double programAnon = median(g_programMemory.anonymous);
    if (median(g_qtFloorMemory.anonymous) > 0)
        std::printf("  of which the process's own: program %.1f MB, Qt window %.1f MB, bare window %.1f MB\n",
            programAnon, median(g_qtFloorMemory.anonymous), median(g_floorMemory.anonymous));
    const auto spread = [](const char *what, std::vector<double> v) {
        std::sort(v.begin(), v.end());
        std::printf("  %-34s", what);
        for (double ms : v)
            std::printf(" %6.1f", ms);
        std::printf("\n");
    };
    std::printf("each start's time to its first frame, ms, sorted:\n");
    spread("bare window", g_floor);
    spread("Qt window", g_qtFloor);
    spread("program", g_program);
    spread("program after the stored shop list", g_programShops);
    const auto printSteps = [](const char *what, StepLog &log) {
        std::printf(
            "the steps %s, median ms since main began (the last since the bench started it):\n", what);
        for (const std::string &name : log.order)
            std::printf("  %-20s %7.1f\n", name.c_str(), median(log.times[name]));
    };
    printSteps("of the program with the cached product lists", g_steps);
    printSteps("of the program after the stored shop list", g_shopsSteps);
    printSteps("of the Qt window", g_qtSteps);
    return 0;
}
