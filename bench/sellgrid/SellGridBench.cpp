// Scrolling the listings grid over 10,000 listings offscreen: the grid with
// its real delegates beside the same grid with a floor delegate (one
// picture, two texts), side by side in one run. A frame's cost is the time
// the thread ran from a scroll step to the rendered frame (polish, sync and
// render of the software scene graph). Each side scrolls in passes, the two
// in turns (a pass of the floor, one of the real grid, then the real grid
// first), each pass with a fresh scene; a step's cost is its least over the
// side's passes, and the run reports the 95th percentile of each side and
// their ratio, and each pass's own ratio.
#include "app/ProgramServiceList.h"
#include "common/FrameCost.h"
#include "common/Spread.h"
#include "core/RecordListModel.h"
#include "features/listings/controllers/SellController.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlDebuggingEnabler>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int kListings = 10000;
const int kSteps = qEnvironmentVariableIsSet("QUORVEL_BENCH_STEPS")
    ? qEnvironmentVariableIntValue("QUORVEL_BENCH_STEPS")
    : 200;
constexpr double kStep = 211; // pixels per frame, not a multiple of a cell
// The passes of each side (QUORVEL_BENCH_PASSES).
const int kPasses = qEnvironmentVariableIsSet("QUORVEL_BENCH_PASSES")
    ? std::max(1, qEnvironmentVariableIntValue("QUORVEL_BENCH_PASSES"))
    : 3;

QList<Sell> listings()
{
    Shop shop;
    shop.id = 4;
    shop.title = QStringLiteral("Chez Ama");
    shop.currencyCode = QStringLiteral("XAF");
    // QUORVEL_BENCH_ONLY=product or collection: every listing of that kind,
    // to see what each kind of cell costs on its own.
    const QByteArray onlyKind = qgetenv("QUORVEL_BENCH_ONLY");
    // QUORVEL_BENCH_PHOTO=<picture file>: every product shows that picture,
    // to see what drawing photos costs (the measure itself has none).
    const QString photo = qEnvironmentVariableIsSet("QUORVEL_BENCH_PHOTO")
        ? QUrl::fromLocalFile(QFileInfo(qEnvironmentVariable("QUORVEL_BENCH_PHOTO")).absoluteFilePath())
              .toString()
        : QString();
    QList<Sell> out;
    out.reserve(kListings);
    for (int i = 1; i <= kListings; ++i) {
        Sell s;
        s.id = i;
        s.typeId = i;
        s.price = 1000 + (i % 37) * 150;
        s.reduction = i % 4 == 0 ? 10 : 0;
        s.reductionType = QStringLiteral("percentage");
        s.shop = shop;
        if (onlyKind == "collection" || (onlyKind != "product" && i % 5 == 0)) {
            s.type = QStringLiteral("collection");
            Collection c;
            c.id = i;
            c.title = QStringLiteral("Lot %1").arg(i);
            c.shop = shop;
            s.collection = c;
        } else {
            s.type = QStringLiteral("product");
            Product p;
            p.id = i;
            // Titles of one and two lines, so cells differ in height.
            p.title = i % 3 == 0 ? QStringLiteral("Pagne wax motif hirondelles, six yards, coton %1").arg(i)
                                 : QStringLiteral("Pagne %1").arg(i);
            p.price = s.price;
            p.shopId = 4;
            p.shop = shop;
            if (!photo.isEmpty()) {
                Photo picture;
                picture.url = photo;
                picture.thumbnail = photo;
                p.photos = QList<Photo> { picture };
            }
            s.product = p;
        }
        out.append(s);
    }
    SellController::fillCurrency(out);
    return out;
}

struct Scene
{
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *root = nullptr;
    QQuickItem *grid = nullptr;
    // Each frame's share spent before drawing: moving the lists, making and
    // binding the cells that come into view.
    std::vector<double> moving;
};

Scene load(const char *file, RecordListModelBase *model)
{
    Scene s;
    s.engine = std::make_unique<QQmlEngine>();
    // The grid's own objects find the services the bench set, as start-up's.
    ProgramServices::handTo(s.engine.get(), programServices());
    s.engine->addImportPath(QStringLiteral("qrc:/"));
    const QUrl url = QUrl::fromLocalFile(
        QFileInfo(QStringLiteral(QUORVEL_BENCH_DIR "/") + QString::fromLatin1(file)).absoluteFilePath());
    QQmlComponent component(s.engine.get(), url);
    QObject *made
        = component.createWithInitialProperties({ { QStringLiteral("sells"), QVariant::fromValue(model) } });
    if (!made) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    s.window = std::make_unique<QQuickWindow>();
    s.window->resize(390, 844);
    s.root = qobject_cast<QQuickItem *>(made);
    s.root->setParentItem(s.window->contentItem());
    s.grid = s.root->property("grid").value<QQuickItem *>();
    s.window->show();
    return s;
}

void collect(QObject *o, std::set<QObject *> &seen)
{
    if (!seen.insert(o).second)
        return;
    for (QObject *child : o->children())
        collect(child, seen);
    if (auto *item = qobject_cast<QQuickItem *>(o))
        for (QQuickItem *child : item->childItems())
            collect(child, seen);
}

// The column lists of the grid.
std::vector<QQuickItem *> columnLists(const Scene &scene)
{
    std::vector<QQuickItem *> lists;
    std::vector<QQuickItem *> todo { scene.grid };
    while (!todo.empty()) {
        QQuickItem *item = todo.back();
        todo.pop_back();
        if (item != scene.grid && item->inherits("QQuickListView"))
            lists.push_back(item);
        else
            for (QQuickItem *child : item->childItems())
                todo.push_back(child);
    }
    return lists;
}

// The objects a shown cell is made of, on average: what each cell costs to
// make as it scrolls in.
double objectsPerCell(const Scene &scene)
{
    int cells = 0;
    std::set<QObject *> seen;
    std::set<const QMetaObject *> kindsDumped; // one dump per kind of cell
    for (QQuickItem *list : columnLists(scene)) {
        auto *content = list->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *cell : content->childItems()) {
            if (!cell->isVisible())
                continue;
            ++cells;
            if (qEnvironmentVariableIsSet("QUORVEL_BENCH_DUMP")
                && (cells <= 2 || !kindsDumped.count(cell->metaObject()))) {
                kindsDumped.insert(cell->metaObject());
                // What one cell is made of, by class and name, to see where its objects go.
                std::set<QObject *> one;
                collect(cell, one);
                std::map<QString, int> kinds;
                // Items that follow the view (an empty Text does) make every
                // step walk all the cells' items.
                for (QObject *o : one) {
                    auto *item = qobject_cast<QQuickItem *>(o);
                    const bool follows = item && item->flags().testFlag(QQuickItem::ItemObservesViewport);
                    ++kinds[QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ')
                        + o->objectName() + (follows ? QStringLiteral(" (follows the view)") : QString())];
                }
                std::fprintf(stderr, "cell of %zu objects\n", one.size());
                for (const auto &[kind, n] : kinds)
                    std::fprintf(stderr, "  %3d %s\n", n, qPrintable(kind));
            }
            collect(cell, seen);
        }
    }
    return cells ? double(seen.size()) / cells : 0;
}

// How often a listing scrolled into view got a cell the grid had already
// made (reused) rather than a new one: counted on the shown cells after
// each frame, by the listing each holds.
struct Reuse
{
    struct Seen
    {
        QPointer<QQuickItem> alive;
        qint64 listing = 0;
    };
    std::map<QQuickItem *, Seen> cells;
    int made = 0;
    int reused = 0;

    void look(const Scene &scene)
    {
        for (QQuickItem *list : columnLists(scene)) {
            auto *content = list->property("contentItem").value<QQuickItem *>();
            for (QQuickItem *cell : content->childItems()) {
                if (!cell->isVisible())
                    continue;
                const qint64 listing = cell->property("record").value<Sell>().id;
                auto found = cells.find(cell);
                if (found == cells.end() || found->second.alive.isNull()) {
                    ++made;
                    cells[cell] = { cell, listing };
                } else if (found->second.listing != listing) {
                    ++reused;
                    found->second.listing = listing;
                }
            }
        }
    }
    double rate() const { return made + reused > 0 ? double(reused) / (made + reused) : 0; }
};

// QUORVEL_BENCH_SPLIT=1: where each step's time goes inside the scene
// graph, from the window's own signals: syncing the items into nodes and
// rendering them (a step renders when its events are run and again when
// the window is grabbed), and how many card layers are drawn again.
struct Split
{
    bool on = qEnvironmentVariableIsSet("QUORVEL_BENCH_SPLIT");
    QElapsedTimer clock;
    qint64 mark = 0;
    double sync = 0;
    double render = 0;
    int renders = 0;
    std::vector<double> syncs, renderings, layers;
    std::vector<int> renderCounts;
    std::vector<QMetaObject::Connection> connections;
    static inline int layerDraws = 0;
    static inline QLoggingCategory::CategoryFilter previous = nullptr;

    static void countLayers(QLoggingCategory *category)
    {
        if (previous)
            previous(category);
        // The software renderer says so each time it draws a layer.
        if (qstrcmp(category->categoryName(), "qt.scenegraph.softwarecontext.pixmapRenderer") == 0)
            category->setEnabled(QtDebugMsg, true);
    }
    static void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtDebugMsg
            && qstrcmp(context.category, "qt.scenegraph.softwarecontext.pixmapRenderer") == 0) {
            if (text.startsWith(QLatin1String("pixmapRender")))
                ++layerDraws;
            return;
        }
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }

    void attach(QQuickWindow *window)
    {
        if (!on)
            return;
        clock.start();
        previous = QLoggingCategory::installFilter(&Split::countLayers);
        qInstallMessageHandler(&Split::onMessage);
        connections = {
            QObject::connect(
                window, &QQuickWindow::beforeSynchronizing, window, [this] { mark = clock.nsecsElapsed(); },
                Qt::DirectConnection),
            QObject::connect(
                window, &QQuickWindow::afterSynchronizing, window,
                [this] { sync += double(clock.nsecsElapsed() - mark) / 1e6; }, Qt::DirectConnection),
            QObject::connect(
                window, &QQuickWindow::beforeRendering, window, [this] { mark = clock.nsecsElapsed(); },
                Qt::DirectConnection),
            QObject::connect(
                window, &QQuickWindow::afterRendering, window,
                [this] {
                    render += double(clock.nsecsElapsed() - mark) / 1e6;
                    ++renders;
                },
                Qt::DirectConnection),
        };
    }
    void begin()
    {
        sync = render = 0;
        renders = 0;
        layerDraws = 0;
    }
    void end()
    {
        if (!on)
            return;
        syncs.push_back(sync);
        renderings.push_back(render);
        renderCounts.push_back(renders);
        layers.push_back(layerDraws);
    }
    void report(const char *file, const std::vector<double> &costs)
    {
        if (!on || costs.empty())
            return;
        for (const QMetaObject::Connection &c : connections)
            QObject::disconnect(c);
        double renderSum = 0;
        for (int n : renderCounts)
            renderSum += n;
        std::fprintf(
            stderr,
            "%s: sync p50 %.3f ms, render p50 %.3f ms (%.1f renders a step), layers drawn %.1f a step (p50 "
            "%.0f)\n",
            file, percentile(syncs, 0.5), percentile(renderings, 0.5),
            renderSum / double(renderCounts.size()),
            [&] {
                double t = 0;
                for (double l : layers)
                    t += l;
                return t / double(layers.size());
            }(),
            percentile(layers, 0.5));
        QLoggingCategory::installFilter(previous);
        qInstallMessageHandler(nullptr);
    }
};

// The cost of each of `kSteps` frames, scrolling down from the top.
std::vector<double> scroll(Scene &scene, Reuse &reuse, Split &split)
{
    std::vector<double> costs;
    costs.reserve(kSteps);
    split.attach(scene.window.get());
    scene.window->grabWindow(); // the first frame builds the first screen
    double y = 0;
    for (int i = 0; i < kSteps; ++i) {
        y += kStep;
        split.begin();
        const double start = threadMilliseconds();
        scene.grid->setProperty("contentY", y);
        QCoreApplication::processEvents();
        const double moved = threadMilliseconds() - start;
        scene.window->grabWindow();
        costs.push_back(threadMilliseconds() - start);
        scene.moving.push_back(moved);
        split.end();
        const int madeBefore = reuse.made, reusedBefore = reuse.reused;
        reuse.look(scene);
        if (qEnvironmentVariableIsSet("QUORVEL_BENCH_FRAMES"))
            std::fprintf(stderr, "frame %d: %.3f ms (moving %.3f), made %d reused %d%s\n", i, costs.back(),
                moved, reuse.made - madeBefore, reuse.reused - reusedBefore,
                split.on ? qPrintable(QStringLiteral("; sync %1 render %2 (%3 renders), %4 layers drawn")
                                          .arg(split.sync, 0, 'f', 3)
                                          .arg(split.render, 0, 'f', 3)
                                          .arg(split.renders)
                                          .arg(Split::layerDraws))
                         : "");
    }
    return costs;
}

double p95(std::vector<double> v)
{
    return percentile(std::move(v), 0.95);
}

// Each side's passes, each pass's costs in step order.
std::vector<std::vector<double>> g_real;
std::vector<std::vector<double>> g_floor;
double g_realObjects = 0;
double g_floorObjects = 0;
double g_realReuse = 0;
double g_floorReuse = 0;

void runScroll(benchmark::State &state, const char *file, std::vector<std::vector<double>> &passes,
    double &objects, double &reused)
{
    RecordListModel<Sell> model([](const Sell &s) { return s.id; });
    model.assign(listings());
    for (auto _ : state) {
        Scene scene = load(file, &model);
        Reuse reuse;
        Split split;
        const std::vector<double> costs = scroll(scene, reuse, split);
        split.report(file, costs);
        // The last frame, to see by eye that reused cells show their new listings.
        if (const QByteArray shot = qgetenv("QUORVEL_BENCH_SHOT"); !shot.isEmpty())
            scene.window->grabWindow().save(QString::fromLocal8Bit(shot) + QLatin1Char('-')
                + QString::fromLatin1(file) + QStringLiteral(".png"));
        objects = objectsPerCell(scene);
        reused = reuse.rate();
        std::fprintf(
            stderr, "%s: %d cells made, %d reused over %d frames\n", file, reuse.made, reuse.reused, kSteps);
        // Where a frame's cost goes: before drawing (the lists move, cells
        // are made or rebound) and drawing (polish, sync, render).
        std::vector<double> drawing;
        for (size_t i = 0; i < costs.size(); ++i)
            drawing.push_back(costs[i] - scene.moving[i]);
        std::fprintf(stderr, "%s: moving p50 %.3f p95 %.3f ms, drawing p50 %.3f p95 %.3f ms\n", file,
            percentile(scene.moving, 0.5), percentile(scene.moving, 0.95), percentile(drawing, 0.5),
            percentile(drawing, 0.95));
        passes.push_back(costs);
        state.SetIterationTime(p95(costs) / 1000.0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // QUORVEL_BENCH_PROFILE=1: the run takes qmlprofiler's -qmljsdebugger
    // argument, to see which bindings a scroll step spends its time in.
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_PROFILE"))
        QQmlDebuggingEnabler::enableDebugging(true);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    benchmark::Initialize(&argc, argv);
    // In turns in one run, the side that goes first changing each round, so
    // that both meet the same machine load.
    const auto floorPass
        = [](benchmark::State &s) { runScroll(s, "FloorGrid.qml", g_floor, g_floorObjects, g_floorReuse); };
    const auto realPass
        = [](benchmark::State &s) { runScroll(s, "RealGrid.qml", g_real, g_realObjects, g_realReuse); };
    for (int pass = 1; pass <= kPasses; ++pass) {
        const bool floorFirst = pass % 2 == 1;
        for (const bool floor : { floorFirst, !floorFirst })
            benchmark::RegisterBenchmark(
                (std::string(floor ? "SellGrid/floor_p95_ms" : "SellGrid/real_p95_ms")
                    + "/pass:" + std::to_string(pass))
                    .c_str(),
                floor ? floorPass : realPass)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!g_real.empty() && !g_floor.empty()) {
        const std::vector<double> realSteps = leastOfPasses(g_real);
        const std::vector<double> floorSteps = leastOfPasses(g_floor);
        const double real = p95(realSteps);
        const double floor = p95(floorSteps);
        std::printf("frame cost p95: real %.3f ms, floor %.3f ms, ratio %.2f (goal <= 1.50)\n", real, floor,
            floor > 0 ? real / floor : 0.0);
        std::vector<double> realPasses, floorPasses;
        for (size_t i = 0; i < g_real.size() && i < g_floor.size(); ++i) {
            realPasses.push_back(p95(g_real[i]));
            floorPasses.push_back(p95(g_floor[i]));
        }
        printPasses(ratiosOfPasses(realPasses, floorPasses));
        std::printf("objects per shown cell: real %.1f, floor %.1f\n", g_realObjects, g_floorObjects);
        std::printf("cells reused as listings scroll in: real %.0f %%, floor %.0f %%\n", g_realReuse * 100,
            g_floorReuse * 100);
        // The quiet frames (few cells made) show what drawing the shown cells costs.
        std::printf("frame cost p10: real %.3f ms, floor %.3f ms; p50: real %.3f ms, floor %.3f ms\n",
            percentile(realSteps, 0.10), percentile(floorSteps, 0.10), percentile(realSteps, 0.50),
            percentile(floorSteps, 0.50));
    }
    return 0;
}
