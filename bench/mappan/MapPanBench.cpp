// Panning the map over tiles held in its disk cache beside panning one
// picture of the map's size (the floor), side by side in one run, offscreen
// on the software scene graph. A frame's cost is the time from a pan step to
// the rendered frame; the run reports the 95th percentile of each and their
// ratio.
#include "features/location/pages/MapView.h"
#include "features/location/pages/TileCache.h"

#include "common/FrameCost.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int kSteps = qEnvironmentVariableIsSet("QUORVEL_BENCH_STEPS")
    ? qEnvironmentVariableIntValue("QUORVEL_BENCH_STEPS")
    : 150;
constexpr int kWidth = 390;
constexpr int kHeight = 844;
constexpr double kLat = 4.0511;
constexpr double kLon = 9.7679;

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A tile with a little drawing, so that it is no flat colour.
QImage tileImage(int x, int y)
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(0xE8 - (x % 4) * 8, 0xE4 - (y % 4) * 8, 0xDC));
    for (int i = 0; i < 256; i += 32)
        for (int j = 0; j < 256; ++j) {
            image.setPixel(i, j, qRgb(0x90, 0x90, 0x90));
            image.setPixel(j, i, qRgb(0x90, 0x90, 0x90));
        }
    return image;
}

// Until the map has no tile on its way, at most ten seconds.
void settle(MapView *map)
{
    QElapsedTimer waited;
    waited.start();
    while (map->pendingTiles() > 0 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

std::vector<double> g_map;
std::vector<double> g_floor;
QTemporaryDir *g_folder = nullptr;

struct Scene
{
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root;
};

Scene window()
{
    Scene s;
    s.window = std::make_unique<QQuickWindow>();
    s.window->resize(kWidth, kHeight);
    s.window->show();
    return s;
}

void runMap(benchmark::State &state)
{
    for (auto _ : state) {
        Scene scene = window();
        auto *map = new MapView;
        scene.root.reset(map);
        map->setParentItem(scene.window->contentItem());
        map->setSize(QSizeF(kWidth, kHeight));
        // Made in C++, so finished as a QML engine would finish it.
        QQmlParserStatus *status = map;
        status->componentComplete();
        map->moveTo(kLat, kLon);
        // Every tile the pan shows is decoded once before the frames are timed.
        for (int i = 0; i <= kSteps; i += 10) {
            map->panBy(-30, -20);
            settle(map);
        }
        map->moveTo(kLat, kLon);
        settle(map);
        scene.window->grabWindow();
        const std::vector<double> costs
            = frameCosts(*scene.window, kSteps, [map](int) { map->panBy(-3, -2); });
        std::printf("tiles drawn %d, given up %d\n", map->loadedTiles(), map->failedTiles());
        keepCosts(state, costs, g_map);
    }
}

void runFloor(benchmark::State &state, QQmlEngine *engine)
{
    const QString picture = g_folder->filePath(QStringLiteral("floor.png"));
    for (auto _ : state) {
        Scene scene = window();
        QQmlComponent component(engine);
        component.setData(QByteArrayLiteral("import QtQuick\nImage { smooth: false }"), QUrl());
        auto *image = qobject_cast<QQuickItem *>(component.create());
        if (!image) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        scene.root.reset(image);
        image->setProperty("source", QUrl::fromLocalFile(picture));
        image->setParentItem(scene.window->contentItem());
        scene.window->grabWindow();
        const std::vector<double> costs = frameCosts(
            *scene.window, kSteps, [image](int) { image->setPosition(image->position() + QPointF(-3, -2)); });
        keepCosts(state, costs, g_floor);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    g_folder = &folder;
    // The tiles around the centre, in the map's cache, and one picture of the
    // same area for the floor.
    const QString tiles = folder.filePath(QStringLiteral("tiles"));
    TileCache cache(tiles);
    const QPointF centre = MapView::project(kLat, kLon, 16);
    const int cx = int(centre.x() / 256);
    const int cy = int(centre.y() / 256);
    for (int x = cx - 4; x <= cx + 4; ++x)
        for (int y = cy - 4; y <= cy + 4; ++y)
            cache.write(16, x, y, png(tileImage(x, y)));
    QImage floor(kWidth + 3 * kSteps, kHeight + 2 * kSteps, QImage::Format_RGB32);
    floor.fill(QColor(0xE8, 0xE4, 0xDC));
    floor.save(folder.filePath(QStringLiteral("floor.png")));
    MapView::setDefaults({ .tileTemplate = QStringLiteral("http://127.0.0.1:1/{z}/{x}/{y}.png"),
        .cacheFolder = tiles,
        .cacheBytes = 0,
        .network = nullptr,
        .allowPlainHttp = false,
        .maxRequests = 4 });
    QQmlEngine engine;

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark(
        "MapPan/floor_p95_ms", [&engine](benchmark::State &s) { runFloor(s, &engine); })
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MapPan/map_p95_ms", [](benchmark::State &s) { runMap(s); })
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!g_map.empty() && !g_floor.empty()) {
        const double map = percentile(g_map, 0.95);
        const double flat = percentile(g_floor, 0.95);
        std::printf(
            "frame cost p95: map over cached tiles %.3f ms, one picture %.3f ms, ratio %.2f (goal <= 2.00)\n",
            map, flat, flat > 0 ? map / flat : 0.0);
    }
    return 0;
}
