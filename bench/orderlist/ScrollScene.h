#pragma once

// Pages scrolled offscreen, frame by frame, for the list benches: each page
// made from its address, its list found by name, the pages and their floor
// scrolled in turns, and the cost of each scroll step to the rendered frame
// (FrameCost.h).
#include "app/ProgramServiceList.h"
#include "common/FrameCheck.h"
#include "common/FrameCost.h"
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
#include <functional>
#include <iterator>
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

struct Scene
{
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // Goes first, before its window and engine: a round leaves nothing behind.
    std::unique_ptr<QObject> object;
    QQuickItem *root = nullptr;
    QQuickItem *list = nullptr;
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

// The steps a side scrolls in one turn before the next side's (FrameCost.h).
constexpr int kTurn = 50;

// One list a bench scrolls beside the others: `key` names it in the
// benchmark's counters and in QUORVEL_BENCH_SIDES, `make` makes its scene
// afresh each round, and `costs` ends as the cost of each step's frame, its
// least over the rounds.
struct ScrollSide
{
    std::string key;
    std::function<Scene()> make;
    std::vector<double> costs = {};
    // Each round's 95th percentile, for the spread of the rounds' ratios.
    std::vector<double> roundP95 = {};
};

// The page at `url` as its route opens it for shop 3, its list named
// `list`.
inline ScrollSide pageSide(const char *key, const char *url, const char *list)
{
    return { key, [url, list] {
                return load(QUrl(QString::fromLatin1(url)),
                    { { QStringLiteral("params"),
                        QVariantMap { { QStringLiteral("shop_id"), QStringLiteral("3") } } } },
                    QString::fromLatin1(list));
            } };
}

// QUORVEL_BENCH_SIDES=plain,orders: the sides a run scrolls (all unless
// told), so that a profiler can count one alone.
inline bool chosen(const std::string &key)
{
    if (!qEnvironmentVariableIsSet("QUORVEL_BENCH_SIDES"))
        return true;
    return qEnvironmentVariable("QUORVEL_BENCH_SIDES").split(u',').contains(QString::fromStdString(key));
}

// The frames of `kSteps` steps of every side, each scrolling down from its
// top, the sides in turns. Never inlined, so that a profiler can count this
// part alone (valgrind --tool=callgrind --toggle-collect='scrollscene::scroll*').
[[gnu::noinline]] inline std::vector<std::vector<double>> scroll(
    const std::vector<FrameSide> &sides, const Turns &turns)
{
    return frameCostsInTurns(sides, turns);
}

// QUORVEL_BENCH_FRAMES=1: a round's spread of one side's frame costs, and
// the steps of the frames above its 95th percentile, on stderr.
inline void reportFrames(const std::string &key, const std::vector<double> &costs)
{
    if (!qEnvironmentVariableIsSet("QUORVEL_BENCH_FRAMES") || costs.empty())
        return;
    const double high = percentile(costs, 0.95);
    std::fprintf(stderr, "%s frames: p50 %.3f p90 %.3f p95 %.3f p99 %.3f max %.3f ms\n", key.c_str(),
        percentile(costs, 0.5), percentile(costs, 0.9), high, percentile(costs, 0.99),
        percentile(costs, 1.0));
    for (size_t i = 0; i < costs.size(); ++i)
        if (costs[i] > high)
            std::fprintf(stderr, "  step %zu: %.3f ms\n", i + 1, costs[i]);
}

// Side `k`'s turn starts: the other sides' windows hidden, so that what
// they still animate (a scroll indicator fading once its list stops) is not
// rendered in this side's frames, and its own window shown again and
// rendered once, untimed.
inline void takeTurn(std::vector<Scene> &scenes, size_t k)
{
    for (size_t j = 0; j < scenes.size(); ++j)
        if (j != k)
            scenes[j].window->hide();
    QQuickWindow *window = scenes[k].window.get();
    window->show();
    QElapsedTimer waited;
    waited.start();
    while (!window->isExposed() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    window->grabWindow();
}

// `rounds` of the sides, each round every side's scene made afresh and
// scrolled `kSteps` frames, the sides in turns of `kTurn` steps that start
// at another step each round; each side's cost at a step is its least over
// the rounds (leastOfPasses). Only the first round keeps or compares its
// frames (QUORVEL_BENCH_GRAB, FrameCheck.h).
inline void scrollInTurns(const std::vector<ScrollSide *> &all, int rounds)
{
    std::vector<ScrollSide *> sides;
    std::copy_if(
        all.begin(), all.end(), std::back_inserter(sides), [](ScrollSide *s) { return chosen(s->key); });
    std::vector<std::vector<std::vector<double>>> passes(sides.size());
    for (int round = 0; round < rounds; ++round) {
        // A window rendered in another side's turn would charge that side
        // its frame: counted, and told.
        size_t stepping = sides.size();
        int stray = 0;
        std::vector<Scene> scenes;
        scenes.reserve(sides.size());
        for (ScrollSide *side : sides)
            scenes.push_back(side->make());
        std::vector<std::unique_ptr<FrameCheck>> checks;
        std::vector<FrameSide> frames;
        for (size_t k = 0; k < scenes.size(); ++k) {
            Scene &scene = scenes[k];
            QQuickItem *list = scene.list;
            const double top = list->property("contentY").toDouble();
            std::function<void(int, const QImage &)> grabbed;
            if (round == 0 && FrameCheck(QString()).on()) {
                FrameCheck *check
                    = checks.emplace_back(std::make_unique<FrameCheck>(list->objectName())).get();
                check->frame(0, scene.window->grabWindow());
                grabbed = [check](int i, const QImage &frame) { check->frame(i, frame); };
            }
            QObject::connect(
                scene.window.get(), &QQuickWindow::afterRendering, scene.window.get(),
                [k, count = sides.size(), &stepping, &stray] {
                    if (stepping != k && stepping < count)
                        ++stray;
                },
                Qt::DirectConnection);
            frames.push_back({ scene.window.get(),
                [list, top, k, &stepping](int i) {
                    stepping = k;
                    list->setProperty("contentY", top + i * kStep);
                },
                {}, grabbed,
                [&scenes, k, &stepping, count = sides.size()] {
                    // Untimed: what renders now is charged to nobody.
                    stepping = count;
                    takeTurn(scenes, k);
                } });
        }
        const auto costs = scroll(
            frames, { .steps = kSteps, .block = kTurn, .offset = round * kTurn / std::max(1, rounds) });
        stepping = sides.size();
        if (stray > 0)
            std::fprintf(stderr, "round %d: %d frames rendered in another side's turn\n", round + 1, stray);
        for (size_t k = 0; k < sides.size(); ++k) {
            reportFrames(sides[k]->key, costs[k]);
            if (!costs[k].empty())
                sides[k]->roundP95.push_back(percentile(costs[k], 0.95));
            passes[k].push_back(costs[k]);
        }
    }
    for (size_t k = 0; k < sides.size(); ++k)
        sides[k]->costs = leastOfPasses(passes[k]);
}

// The floor the lists are measured against: `count` one-line text rows
// ("<word> O2024<n>") of the plain list in `plainList` (a file name),
// scrolled as they are.
class PlainRows
{
public:
    PlainRows(const QString &plainList, const QString &word, int count)
        : m_url(QUrl::fromLocalFile(QFileInfo(plainList).absoluteFilePath()))
    {
        QStringList rows;
        rows.reserve(count);
        for (int i = 1; i <= count; ++i)
            rows.append(word + QStringLiteral(" O2024%1").arg(i));
        m_model.setStringList(rows);
    }

    Scene make()
    {
        return load(m_url,
            { { QStringLiteral("rows"), QVariant::fromValue(static_cast<QObject *>(&m_model)) } },
            QStringLiteral("plainList"));
    }

private:
    QUrl m_url;
    QStringListModel m_model;
};

// The software scene graph the benches render with, chosen before the
// application is made.
struct SoftwareSceneGraph
{
    SoftwareSceneGraph() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
};

// A list bench's process: the application in the program's style, the
// sides scrolled in turns as one benchmark (QUORVEL_BENCH_ROUNDS rounds, 5
// unless told), and the line "frame cost p95: <what> …, plain rows …,
// ratio …" of a side against the plain rows.
class ListBench : SoftwareSceneGraph
{
public:
    ListBench(int &argc, char **argv)
        : m_app(argc, argv)
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        benchmark::Initialize(&argc, argv);
    }

    static int rounds()
    {
        return qEnvironmentVariableIsSet("QUORVEL_BENCH_ROUNDS")
            ? qEnvironmentVariableIntValue("QUORVEL_BENCH_ROUNDS")
            : 5;
    }

    // The sides' scrolls, registered as the benchmark `name`, its counters
    // each side's p95 in milliseconds.
    static void registerScrolls(const std::string &name, std::vector<ScrollSide *> sides)
    {
        benchmark::RegisterBenchmark(name.c_str(),
            [sides](benchmark::State &state) {
                for (auto _ : state)
                    scrollInTurns(sides, rounds());
                for (ScrollSide *side : sides)
                    if (!side->costs.empty())
                        state.counters[side->key + "_p95_ms"] = percentile(side->costs, 0.95);
            })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }

    static void run()
    {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

    static void printRatio(const char *what, const ScrollSide &page, const ScrollSide &plain)
    {
        const double shown = page.costs.empty() ? 0.0 : percentile(page.costs, 0.95);
        const double floor = plain.costs.empty() ? 0.0 : percentile(plain.costs, 0.95);
        std::printf("frame cost p95: %s %.3f ms, plain rows %.3f ms, ratio %.2f (goal <= 2.00)\n", what,
            shown, floor, floor > 0 ? shown / floor : 0.0);
        printPasses(ratiosOfPasses(page.roundP95, plain.roundP95));
    }

private:
    QGuiApplication m_app;
};

} // namespace scrollscene
