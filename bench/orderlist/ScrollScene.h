#pragma once

// A page scrolled offscreen, frame by frame, for the list benches: the page
// made from its address, its list found by name, and the cost of each
// scroll step to the rendered frame.
#include "app/ProgramServiceList.h"
#include "common/FrameCheck.h"
#include "platform/ProgramServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStringListModel>
#include <QUrl>
#include <QVariantMap>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace scrollscene {

const int kSteps = qEnvironmentVariableIsSet("QUORVEL_BENCH_STEPS")
    ? qEnvironmentVariableIntValue("QUORVEL_BENCH_STEPS")
    : 200;
constexpr double kStep = 211; // pixels per frame, not a multiple of a row
// Steps a scene scrolls once made, untimed, and back to the top: a
// list makes its first rows anew and a page finishes its own loading in its
// first frames, which cost the orders page up to twice its other frames and
// were a third of a scroll's frames above its 95th percentile.
const int kWarmSteps = qEnvironmentVariableIsSet("QUORVEL_BENCH_WARM_STEPS")
    ? qEnvironmentVariableIntValue("QUORVEL_BENCH_WARM_STEPS")
    : 20;

// The calling thread's processor time in milliseconds.
inline double threadMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Scene
{
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // Goes first, before its window and engine: a round leaves nothing behind.
    std::unique_ptr<QObject> object;
    QQuickItem *root = nullptr;
    QQuickItem *list = nullptr;
    // The processor time of each frame of the last scroll, beside its cost.
    std::vector<double> cpu;
};

inline QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

inline Scene load(const QUrl &url, const QVariantMap &properties, const QString &listName)
{
    Scene s;
    s.engine = std::make_unique<QQmlEngine>();
    // The page's own objects find the services the bench set, as start-up's.
    ProgramServices::handTo(s.engine.get(), programServices());
    s.engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(s.engine.get(), url);
    QObject *made = component.createWithInitialProperties(properties);
    if (!made) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    s.window = std::make_unique<QQuickWindow>();
    s.window->resize(390, 844);
    s.object.reset(made);
    s.root = qobject_cast<QQuickItem *>(made);
    s.root->setParentItem(s.window->contentItem());
    s.root->setSize(QSizeF(390, 844));
    s.window->show();
    // The page makes its list on the first frames.
    for (int i = 0; i < 20 && !s.list; ++i) {
        QCoreApplication::processEvents();
        s.window->grabWindow();
        s.list = findItem(s.root, listName);
    }
    if (!s.list) {
        std::fprintf(stderr, "no list %s\n", qPrintable(listName));
        std::exit(1);
    }
    // Its first rows made, it scrolls on from the top untimed (kWarmSteps).
    const double top = s.list->property("contentY").toDouble();
    for (int i = 1; i <= kWarmSteps; ++i) {
        s.list->setProperty("contentY", top + i * kStep);
        QCoreApplication::processEvents();
        s.window->grabWindow();
    }
    s.list->setProperty("contentY", top);
    QCoreApplication::processEvents();
    s.window->grabWindow();
    return s;
}

// The cost of each of `kSteps` frames, scrolling down from the top (and,
// with QUORVEL_BENCH_GRAB, the frames kept or compared: FrameCheck.h). Never
// inlined, so that a profiler can count this part alone
// (valgrind --tool=callgrind --toggle-collect='scrollscene::scroll*').
[[gnu::noinline]] inline std::vector<double> scroll(Scene &scene)
{
    const double top = scene.list->property("contentY").toDouble();
    std::vector<double> costs;
    costs.reserve(kSteps);
    scene.cpu.clear();
    scene.cpu.reserve(kSteps);
    FrameCheck check(scene.list->objectName());
    check.frame(0, scene.window->grabWindow());
    double y = top;
    for (int i = 1; i <= kSteps; ++i) {
        y += kStep;
        const double cpu = threadMs();
        QElapsedTimer clock;
        clock.start();
        scene.list->setProperty("contentY", y);
        QCoreApplication::processEvents();
        QImage frame = scene.window->grabWindow();
        if (!check.on())
            frame = QImage(); // let go inside the frame's time, as ever
        costs.push_back(double(clock.nsecsElapsed()) / 1e6);
        scene.cpu.push_back(threadMs() - cpu);
        check.frame(i, frame);
    }
    return costs;
}

inline double p95(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[size_t(double(v.size() - 1) * 0.95)];
}

// QUORVEL_BENCH_FRAMES=1: a scroll's spread of frame costs, and of the
// thread's processor time in them (about the cost when nothing else takes
// the core), and the frames above its 95th percentile, step by step, on
// stderr.
inline void reportFrames(const Scene &scene, const std::vector<double> &costs)
{
    if (!qEnvironmentVariableIsSet("QUORVEL_BENCH_FRAMES"))
        return;
    const QString list = scene.list->objectName();
    const auto spread = [&list](const char *what, std::vector<double> sorted) {
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&sorted](double share) { return sorted[size_t(double(sorted.size() - 1) * share)]; };
        std::fprintf(stderr, "%s %s: p50 %.3f p90 %.3f p95 %.3f p99 %.3f max %.3f ms\n", qPrintable(list),
            what, at(0.5), at(0.9), at(0.95), at(0.99), sorted.back());
        return at(0.95);
    };
    const double high = spread("frames", costs);
    spread("processor time", scene.cpu);
    for (size_t i = 0; i < costs.size(); ++i)
        if (costs[i] > high)
            std::fprintf(stderr, "  step %zu: %.3f ms\n", i + 1, costs[i]);
}

// The page at `url` made with `properties`, its list `listName` scrolled
// once an iteration; every frame's cost joins `into`.
inline void scrollPage(benchmark::State &state, const QUrl &url, const QVariantMap &properties,
    const QString &listName, std::vector<double> &into)
{
    for (auto _ : state) {
        Scene scene = load(url, properties, listName);
        const std::vector<double> costs = scroll(scene);
        reportFrames(scene, costs);
        into.insert(into.end(), costs.begin(), costs.end());
        state.SetIterationTime(p95(costs) / 1000.0);
    }
}

// The floor the lists are measured against: `count` one-line text rows
// ("<word> O2024<n>") of the plain list in `plainList` (a file name),
// scrolled as they are; every frame's cost joins `into`.
inline void scrollPlainRows(benchmark::State &state, const QString &plainList, const QString &word, int count,
    std::vector<double> &into)
{
    QStringList rows;
    rows.reserve(count);
    for (int i = 1; i <= count; ++i)
        rows.append(word + QStringLiteral(" O2024%1").arg(i));
    QStringListModel model(rows);
    const QUrl url = QUrl::fromLocalFile(QFileInfo(plainList).absoluteFilePath());
    for (auto _ : state) {
        Scene scene
            = load(url, { { QStringLiteral("rows"), QVariant::fromValue(static_cast<QObject *>(&model)) } },
                QStringLiteral("plainList"));
        const std::vector<double> costs = scroll(scene);
        reportFrames(scene, costs);
        into.insert(into.end(), costs.begin(), costs.end());
        state.SetIterationTime(p95(costs) / 1000.0);
    }
}

// A bench's whole run: rounds of the plain rows and of the page, alternated
// so that both meet the same machine load (QUORVEL_BENCH_ROUNDS, 5 unless
// told), then the line "frame cost p95: <what> …, plain rows …, ratio …".
// `name` heads the benchmarks' names, `key` names the page's.
inline int sideBySide(int argc, char **argv, const std::string &name, const std::string &key,
    const char *what, void (*page)(benchmark::State &), void (*plain)(benchmark::State &),
    const std::vector<double> &pageCosts, const std::vector<double> &plainCosts)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    benchmark::Initialize(&argc, argv);
    const int rounds = qEnvironmentVariableIsSet("QUORVEL_BENCH_ROUNDS")
        ? qEnvironmentVariableIntValue("QUORVEL_BENCH_ROUNDS")
        : 5;
    for (int round = 1; round <= rounds; ++round) {
        const std::string suffix = "/round" + std::to_string(round);
        benchmark::RegisterBenchmark((name + "/plain_p95_ms" + suffix).c_str(), plain)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/" + key + "_p95_ms" + suffix).c_str(), page)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!pageCosts.empty() && !plainCosts.empty()) {
        const double shown = p95(pageCosts);
        const double floor = p95(plainCosts);
        std::printf("frame cost p95: %s %.3f ms, plain rows %.3f ms, ratio %.2f (goal <= 2.00)\n", what,
            shown, floor, floor > 0 ? shown / floor : 0.0);
    }
    return 0;
}

} // namespace scrollscene
