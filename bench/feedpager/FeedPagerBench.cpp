// Swiping the feed pager over 1,000 feed items offscreen: the pager with its
// real cards beside the same pager with a floor page (one picture, two
// texts), side by side in one run. A frame's cost is the time from a swipe
// step to the rendered frame; the run reports the 95th percentile of each
// and their ratio.
#include "app/ProgramServiceList.h"
#include "core/RecordListModel.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/people/Feed.h"
#include "models/people/User.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"

#include "common/FrameCheck.h"
#include "common/FrameCost.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlDebuggingEnabler>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

constexpr int kFeeds = 1000;
const int kSteps = qEnvironmentVariableIsSet("QUORVEL_BENCH_STEPS")
    ? qEnvironmentVariableIntValue("QUORVEL_BENCH_STEPS")
    : kFeeds - 1;
// The steps of a pass left untimed: four pages of each kind.
constexpr int kWarmUp = 20;
// A pager's steps in one turn (FrameCost.h).
constexpr int kTurn = 100;
// QUORVEL_BENCH_PASSES=N: the passes over the steps (5; the instruction
// counts take one).
const int kPasses = std::max(1,
    qEnvironmentVariableIsSet("QUORVEL_BENCH_PASSES") ? qEnvironmentVariableIntValue("QUORVEL_BENCH_PASSES")
                                                      : 5);

// QUORVEL_BENCH_PICTURES=1: every record has a picture, a 400 x 400 JPEG of
// one of eight colours written to a folder of the run's own, so the cards
// show their photos and the record cards their strips of listings, as in a
// real feed; the floor page shows its one picture. Without it (or with 0),
// no record has a picture, and the floor page is its two texts alone.
QStringList pictures()
{
    static QTemporaryDir folder;
    QStringList out;
    if (qEnvironmentVariableIntValue("QUORVEL_BENCH_PICTURES") == 0 || !folder.isValid())
        return out;
    for (int i = 0; i < 8; ++i) {
        QImage picture(400, 400, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 45, 160, 200));
        const QString file = folder.filePath(QStringLiteral("picture%1.jpg").arg(i));
        if (!picture.save(file, "JPG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            std::exit(1);
        }
        out.append(QUrl::fromLocalFile(file).toString());
    }
    return out;
}

Photo photoAt(const QString &url)
{
    Photo photo;
    photo.url = url;
    photo.thumbnail = url;
    photo.url100 = url;
    photo.url150 = url;
    photo.url200 = url;
    photo.url300 = url;
    return photo;
}

// Listings, shops, people, categories and promotions in turn.
QList<Feed> feeds()
{
    const QStringList pictured = pictures();
    const auto picture
        = [&pictured](int i) { return pictured.isEmpty() ? QString() : pictured.at(i % pictured.size()); };
    Shop shop;
    shop.id = 4;
    shop.title = QStringLiteral("Chez Ama");
    shop.currencyCode = QStringLiteral("XAF");
    shop.image = picture(7);
    QList<Feed> out;
    out.reserve(kFeeds);
    for (int i = 1; i <= kFeeds; ++i) {
        Feed f;
        f.id = i;
        f.typeId = i;
        f.price = 1000 + (i % 37) * 150;
        f.description = QStringLiteral("Pagne wax motif hirondelles, six yards, coton %1").arg(i);
        Product p;
        p.id = i;
        p.title = QStringLiteral("Pagne %1").arg(i);
        p.price = f.price;
        p.shopId = 4;
        p.shop = shop;
        if (!pictured.isEmpty())
            p.photos = QList<Photo> { photoAt(picture(i)) };
        switch (i % 5) {
        case 0: {
            f.type = QStringLiteral("shop");
            Shop s = shop;
            s.description = f.description;
            s.image = picture(i + 1);
            s.products = { p, p, p };
            f.shop = s;
            break;
        }
        case 1: {
            f.type = QStringLiteral("user");
            User u(i, QStringLiteral("Ama %1").arg(i));
            u.username = QStringLiteral("ama%1").arg(i);
            u.avatar = picture(i + 2);
            f.user = u;
            break;
        }
        case 2: {
            f.type = QStringLiteral("category");
            Category c;
            c.id = i;
            c.name = QStringLiteral("Pagnes %1").arg(i);
            c.photo = picture(i + 3);
            c.products = { p, p };
            f.category = c;
            break;
        }
        case 3: {
            f.type = QStringLiteral("promotion");
            Promotion promo;
            promo.id = i;
            promo.name = QStringLiteral("Soldes %1").arg(i);
            promo.shopId = 4;
            promo.photoUrl = picture(i + 4);
            f.promotion = promo;
            break;
        }
        default: {
            f.type = QStringLiteral("sell");
            Sell s;
            s.id = i;
            s.type = QStringLiteral("product");
            s.typeId = i;
            s.price = f.price;
            s.product = p;
            s.shop = shop;
            f.sell = s;
        }
        }
        out.append(f);
    }
    return out;
}

struct Scene
{
    std::unique_ptr<QQmlEngine> engine;
    // Set into the window's scene, which does not own it; it goes before
    // the engine that made it.
    std::unique_ptr<QObject> root;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *pager = nullptr;
};

Scene load(const char *file, RecordListModelBase *model)
{
    Scene s;
    s.engine = std::make_unique<QQmlEngine>();
    // The cards' own objects find the services the bench set, as start-up's.
    ProgramServices::handTo(s.engine.get(), programServices());
    s.engine->addImportPath(QStringLiteral("qrc:/"));
    const QUrl url = QUrl::fromLocalFile(
        QFileInfo(QStringLiteral(QUORVEL_BENCH_DIR "/") + QString::fromLatin1(file)).absoluteFilePath());
    QQmlComponent component(s.engine.get(), url);
    QObject *made
        = component.createWithInitialProperties({ { QStringLiteral("feeds"), QVariant::fromValue(model) } });
    if (!made) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    s.root.reset(made);
    // QUORVEL_BENCH_FLOOR_AT_SIZE=1: the floor page reads its picture at the
    // size it shows it and draws it as it is, as the cards do theirs.
    if (made->metaObject()->indexOfProperty("pictureAtSize") >= 0)
        made->setProperty("pictureAtSize", qEnvironmentVariableIntValue("QUORVEL_BENCH_FLOOR_AT_SIZE") != 0);
    s.window = std::make_unique<QQuickWindow>();
    s.window->resize(390, 844);
    auto *root = qobject_cast<QQuickItem *>(made);
    root->setParentItem(s.window->contentItem());
    s.pager = root->property("pager").value<QQuickItem *>();
    s.window->show();
    return s;
}

// The items under `item`, itself included.
int itemsUnder(const QQuickItem *item)
{
    int n = 1;
    for (const QQuickItem *child : item->childItems())
        n += itemsUnder(child);
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_DUMP"))
        qInfo().noquote() << "  item" << item->metaObject()->className() << item->objectName();
    return n;
}

// The kind of the last page in the view (the one a step made), its object
// count and the items of its tree, and the pages under the view's content:
// the shown one, those beside it, and those its pools keep for the next
// page of their kind. The renderer walks them all as the content moves.
QString madePage(const Scene &scene, int step)
{
    const auto pages = scene.pager->property("contentItem").value<QQuickItem *>()->childItems();
    const auto cards = std::count_if(pages.begin(), pages.end(),
        [](const QQuickItem *page) { return page->property("record").value<Feed>().id > 0; });
    for (QQuickItem *page : pages) {
        const Feed feed = page->property("record").value<Feed>();
        if (feed.id == step + 2)
            return QStringLiteral("%1 (%2 objects, %3 items); %4 pages under the view's content")
                .arg(feed.type)
                .arg(page->findChildren<QObject *>().size())
                .arg(itemsUnder(page))
                .arg(cards);
    }
    return QStringLiteral("nothing");
}

// QUORVEL_BENCH_FRAMES=1: where each frame goes. The step makes the page
// entering the view's cache (the one after the shown page); the window's
// signals time the synchronising and the rendering of the shown one.
struct FrameSplit
{
    bool on = qEnvironmentVariableIsSet("QUORVEL_BENCH_FRAMES");
    QElapsedTimer clock;
    double mark = 0, sync = 0, render = 0;
    int renders = 0;
    std::vector<double> making, syncs, renderTimes;
    std::vector<QString> made;

    double now() const { return double(clock.nsecsElapsed()) / 1e6; }
    void attach(QQuickWindow *window)
    {
        if (!on)
            return;
        clock.start();
        QObject::connect(
            window, &QQuickWindow::beforeSynchronizing, window, [this] { mark = now(); },
            Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window, [this] { sync += now() - mark; },
            Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::beforeRendering, window, [this] { mark = now(); }, Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::afterRendering, window,
            [this] {
                render += now() - mark;
                ++renders;
            },
            Qt::DirectConnection);
    }
    // Around one step: the previous frame's drawing is complete by then.
    void step(const Scene &scene, int i)
    {
        if (!on) {
            scene.pager->setProperty("contentY", double(i) * 844);
            return;
        }
        if (i > 1) {
            syncs.push_back(sync);
            renderTimes.push_back(render);
        }
        sync = render = 0;
        const double start = now();
        scene.pager->setProperty("contentY", double(i) * 844);
        making.push_back(now() - start);
        made.push_back(madePage(scene, i));
    }
    void report(const char *file, const std::vector<double> &costs)
    {
        if (!on)
            return;
        syncs.push_back(sync);
        renderTimes.push_back(render);
        // The costs are those of the timed steps, after the warm-up.
        const size_t untimed = made.size() - costs.size();
        for (size_t i = 0; i < made.size(); ++i)
            std::fprintf(stderr, "%s frame %zu: %s (making %.3f) sync %.3f render %.3f, made %s\n", file,
                i + 1,
                i < untimed ? "untimed"
                            : qPrintable(QStringLiteral("%1 ms").arg(costs[i - untimed], 0, 'f', 3)),
                making[i], syncs[i], renderTimes[i], qPrintable(made[i]));
        std::fprintf(stderr,
            "%s: making p50 %.3f p95 %.3f ms; render p50 %.3f p95 %.3f ms; %d renders in %zu steps\n", file,
            percentile(making, 0.5), percentile(making, 0.95), percentile(renderTimes, 0.5),
            percentile(renderTimes, 0.95), renders, made.size());
    }
};

// Whether a shown picture under `item` is still being read.
bool picturesPending(const QQuickItem *item)
{
    // QQuickImageBase::Loading.
    constexpr int loading = 2;
    if (!item->isVisible())
        return false;
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == loading)
        return true;
    const auto children = item->childItems();
    return std::any_of(
        children.begin(), children.end(), [](const QQuickItem *child) { return picturesPending(child); });
}

// Waits until the pictures of the page the last step shows are read. Each
// step shows the next page, whose pictures are read on another thread; a
// frame drawn before the reads are done draws none of them, and the page is
// gone at the next step. The wait is neither timed nor, under callgrind,
// collected: a frame's cost is its making and drawing, not the reading,
// which no frame waits for.
void waitForShownPictures(const Scene &scene)
{
    CALLGRIND_TOGGLE_COLLECT;
    QQuickItem *shown = nullptr;
    QMetaObject::invokeMethod(scene.pager, "itemAt", Q_RETURN_ARG(QQuickItem *, shown), Q_ARG(qreal, 1.0),
        Q_ARG(qreal, scene.pager->property("contentY").toDouble() + 1));
    QElapsedTimer waited;
    waited.start();
    while (shown && picturesPending(shown) && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(100);
    }
    CALLGRIND_TOGGLE_COLLECT;
}

// The pagers a run swipes, by the names that pick them: the floor page and
// the real cards, with QUORVEL_BENCH_BOUNDS the bounds as well, or those
// QUORVEL_BENCH_PAGERS names (floor,real,...; the instruction counts swipe
// one at a time).
struct Pager
{
    const char *name;
    const char *file;
    bool bound;
    std::vector<double> costs = {};
};

std::vector<Pager> g_pagers = {
    { "floor", "FloorPager.qml", false },
    { "real", "RealPager.qml", false },
    // The bounds of the real cards: the floor page over the record cards'
    // full-page gradient, the real cards each kept on the record it was
    // made for (never handed another), and what a person's card and a
    // shop's card show with nothing to hold it (the lean cards).
    { "gradient", "GradientPager.qml", true },
    { "cards_kept", "OncePager.qml", true },
    { "lean_card", "LeanPager.qml", true },
    { "lean_shop_card", "LeanShopPager.qml", true },
};

bool swiped(const Pager &pager)
{
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_PAGERS"))
        return qEnvironmentVariable("QUORVEL_BENCH_PAGERS")
            .split(u',')
            .contains(QString::fromLatin1(pager.name));
    return !pager.bound || qEnvironmentVariableIsSet("QUORVEL_BENCH_BOUNDS");
}

Pager &pagerNamed(const char *name)
{
    return *std::find_if(
        g_pagers.begin(), g_pagers.end(), [name](const Pager &p) { return qstrcmp(p.name, name) == 0; });
}

// Each pass's 95th percentile of the real pager over the floor's.
std::vector<double> g_passRatios;

// One pager's scene in a pass, with what the first pass reports of it.
struct Swiped
{
    Pager *pager;
    Scene scene;
    FrameSplit split;
    FrameCheck check;
};

// Every pager the run swipes, over the same records, each in a scene of its
// own, the scenes in turns (FrameCost.h), a fresh scene each pass. The first
// steps of a pass, which make the first card of each kind, are rendered but
// not timed. A pager's cost at a step is its least over the passes, whose
// turns start at different steps: the first frames of a turn run in caches
// the other pagers' turn filled.
void runSwipes(benchmark::State &state)
{
    RecordListModel<Feed> model([](const Feed &f) { return f.id; });
    model.assign(feeds());
    for (auto _ : state) {
        std::map<Pager *, std::vector<std::vector<double>>> costs;
        for (int pass = 0; pass < kPasses; ++pass) {
            std::vector<std::unique_ptr<Swiped>> scenes;
            std::vector<FrameSide> sides;
            for (Pager &pager : g_pagers) {
                if (!swiped(pager))
                    continue;
                // Only the first pass splits its frames and keeps or
                // compares them (FrameCheck.h).
                const QString checked
                    = pass == 0 ? QFileInfo(QString::fromLatin1(pager.file)).baseName() : QString();
                auto *one = scenes
                                .emplace_back(
                                    new Swiped { &pager, load(pager.file, &model), {}, FrameCheck(checked) })
                                .get();
                one->scene.window->grabWindow();
                one->split.on = one->split.on && pass == 0;
                one->split.attach(one->scene.window.get());
                sides.push_back({ one->scene.window.get(), [one](int i) { one->split.step(one->scene, i); },
                    [one](int) { waitForShownPictures(one->scene); },
                    pass == 0 && one->check.on()
                        ? [one](int i, const QImage &frame) { one->check.frame(i, frame); }
                        : std::function<void(int, const QImage &)>() });
            }
            const auto passCosts = frameCostsInTurns(sides,
                { .steps = kSteps, .warmUp = kWarmUp, .block = kTurn, .offset = pass * kTurn / kPasses });
            std::map<std::string, double> p95;
            for (size_t k = 0; k < scenes.size(); ++k) {
                scenes[k]->split.report(scenes[k]->pager->file, passCosts[k]);
                costs[scenes[k]->pager].push_back(passCosts[k]);
                if (!passCosts[k].empty())
                    p95[scenes[k]->pager->name] = percentile(passCosts[k], 0.95);
            }
            if (p95["floor"] > 0 && p95["real"] > 0)
                g_passRatios.push_back(p95["real"] / p95["floor"]);
        }
        for (auto &[pager, passes] : costs) {
            pager->costs = leastOfPasses(passes);
            state.counters[std::string(pager->name) + "_p95_ms"] = percentile(pager->costs, 0.95);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each step's frame is rendered once, by the grab that ends it. The
    // platform's own update timer (5 ms) would otherwise fire inside the
    // step's events every few steps and render that frame a second time:
    // nothing to the floor page, a whole card's rendering to the real one.
    // (QT_QPA_UPDATE_IDLE_TIME=5 brings the timer back; QUORVEL_BENCH_FRAMES=1
    // counts the renders.)
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "3600000");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // QUORVEL_BENCH_PROFILE=1: the run takes qmlprofiler's -qmljsdebugger
    // argument, to see which bindings and creations a swipe step spends in.
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_PROFILE"))
        QQmlDebuggingEnabler::enableDebugging(true);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("FeedPager/swipes_in_turns", runSwipes)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const std::vector<double> &real = pagerNamed("real").costs;
    const std::vector<double> &floor = pagerNamed("floor").costs;
    if (!real.empty() && !floor.empty()) {
        const double realP95 = percentile(real, 0.95);
        const double floorP95 = percentile(floor, 0.95);
        std::printf("frame cost p95: real %.3f ms, floor %.3f ms, ratio %.2f (goal <= 3.00)\n", realP95,
            floorP95, floorP95 > 0 ? realP95 / floorP95 : 0.0);
        printPasses(g_passRatios);
        std::printf(
            "frame cost p50: real %.3f ms, floor %.3f ms\n", percentile(real, 0.5), percentile(floor, 0.5));
        for (const Pager &bound : g_pagers)
            if (bound.bound && !bound.costs.empty() && floorP95 > 0)
                std::printf("bound p95: %s %.3f ms (ratio %.2f)\n", bound.name, percentile(bound.costs, 0.95),
                    percentile(bound.costs, 0.95) / floorP95);
    }
    return 0;
}
