// Renders QML components of the Quorvel module at phone, tablet and desktop
// sizes to PNG files, so that anyone can look at what a person would see.
//
//   quorvel_screens --out DIR [--settle MS] [--scene FILE] [ROUTE | COMPONENT...]
//   quorvel_screens --out DIR [--settle MS] --sign-in USER:PASSWORD [--scene FILE] [ROUTE...]
//
// ROUTE is an in-app path ("/onboarding"): the program starts as usual, on a
// fresh data folder, and opens that route. With --scene, the program starts
// over a fake server that answers as the scene file says, the scene's person
// signed in, and renders the routes given or else the scene's own
// (tools/scene/Scene.h describes the file). With --sign-in, the program runs
// against the service QUORVEL_API_URL names and signs in at the login
// screen; a --scene then gives only its routes and taps. COMPONENT is
// "qrc:/Quorvel/<Module>/<File>.qml" or a .qml file on disk. Without either,
// the main screens. Each gives DIR/<Name>-phone.png, DIR/<Name>-tablet.png and
// DIR/<Name>-desktop.png, <Name> being the route ("login") or the file's name.
// The pages of the widget gallery render with its records and pictures:
//   quorvel_screens --out DIR tests/widgets/gallery/*Section.qml

#include "app/StartUp.h"
#include "core/i18n/Translator.h"
#include "scene/Scene.h"
#include "services/BaseService.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/InFlight.h"
#include "support/ProgramOptions.h"
#include "utils/Router.h"
#include "widgets/gallery/GalleryFixtures.h"

#include <QCommandLineParser>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct Size
{
    const char *name;
    QSize size;
};

constexpr Size defaultSizes[] = {
    { "phone", { 390, 844 } },
    { "tablet", { 820, 1180 } },
    { "desktop", { 1440, 900 } },
};

// The sizes to render: the three above, or those QUORVEL_SCREEN_SIZES names
// ("tablet-landscape=1024x768,phone=390x844"), for a window class in another
// orientation.
QList<Size> screenSizes()
{
    static QList<QByteArray> names;
    QList<Size> out;
    const QByteArray asked = qgetenv("QUORVEL_SCREEN_SIZES");
    for (const QByteArray &entry : asked.split(',')) {
        const qsizetype eq = entry.indexOf('=');
        const QList<QByteArray> wh = entry.mid(eq + 1).split('x');
        if (eq <= 0 || wh.size() != 2 || wh[0].toInt() <= 0 || wh[1].toInt() <= 0)
            continue;
        names.append(entry.left(eq));
        out.append(Size { names.constLast().constData(), QSize(wh[0].toInt(), wh[1].toInt()) });
    }
    if (out.isEmpty())
        out = QList<Size>(std::begin(defaultSizes), std::end(defaultSizes));
    return out;
}
const QList<Size> sizes = screenSizes();

void fail(const QString &message)
{
    std::fprintf(stderr, "quorvel_screens: %s\n", qPrintable(message));
}

QUrl componentUrl(const QString &arg)
{
    if (arg.startsWith(QStringLiteral("qrc:")))
        return QUrl(arg);
    return QUrl::fromLocalFile(QFileInfo(arg).absoluteFilePath());
}

// One turn of the event loop as the program's own loop would run it. No
// loop runs here, so objects given to deleteLater() (a page left, a view's
// old rows) would never go: they are deleted here as the loop would.
void pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The frames a window swaps from now on, each asking for the next. The count
// is shared with the handler, which may still be called for a frame swapped
// on the render thread after the wait that reads it has ended.
struct FrameCount
{
    std::shared_ptr<int> swapped = std::make_shared<int>(0);
    QMetaObject::Connection connection = {};
};

FrameCount countFrames(QQuickWindow *window)
{
    FrameCount count;
    count.connection
        = QObject::connect(window, &QQuickWindow::frameSwapped, window, [swapped = count.swapped, window] {
              ++*swapped;
              window->requestUpdate();
          });
    window->requestUpdate();
    return count;
}

// Runs the event loop until the window has shown `frames` new frames and at
// least `settleMs` have passed, so that layouts and entry animations are done.
bool waitForFrames(QQuickWindow *window, int frames, int settleMs)
{
    const FrameCount counting = countFrames(window);
    const int &swapped = *counting.swapped;
    QElapsedTimer timer;
    timer.start();
    while ((swapped < frames || timer.elapsed() < settleMs) && timer.elapsed() < settleMs + 15000)
        pumpEvents();
    QObject::disconnect(counting.connection);
    return swapped >= frames;
}

bool grabSizes(QQuickWindow *window, QQuickItem *item, const QString &name, const QDir &out, int settleMs);

// Writes what the window shows to DIR/<name>-<size>.png and names the file.
bool saveShot(QQuickWindow *window, const QString &name, const Size &size, const QDir &out)
{
    const QImage image = window->grabWindow();
    const QString file = out.filePath(QStringLiteral("%1-%2.png").arg(name, QLatin1String(size.name)));
    if (image.isNull() || !image.save(file)) {
        fail(QStringLiteral("cannot write %1").arg(file));
        return false;
    }
    std::printf("%s (%dx%d)\n", qPrintable(file), image.width(), image.height());
    std::fflush(stdout);
    return true;
}

bool render(QQmlEngine &engine, const QString &arg, const QDir &out, int settleMs)
{
    const QUrl url = componentUrl(arg);
    QQmlComponent component(&engine, url);
    std::unique_ptr<QObject> object(component.isError() ? nullptr : component.create());
    if (!object) {
        fail(QStringLiteral("cannot load %1:\n%2").arg(url.toString(), component.errorString()));
        return false;
    }
    QQuickWindow *window = qobject_cast<QQuickWindow *>(object.get());
    std::unique_ptr<QQuickWindow> ownWindow;
    QQuickItem *item = nullptr;
    if (!window) {
        item = qobject_cast<QQuickItem *>(object.get());
        if (!item) {
            fail(QStringLiteral("%1 is neither a window nor an item").arg(url.toString()));
            return false;
        }
        ownWindow = std::make_unique<QQuickWindow>();
        window = ownWindow.get();
        item->setParentItem(window->contentItem());
    }
    const QString name = QFileInfo(url.path()).completeBaseName();
    const bool ok = grabSizes(window, item, name, out, settleMs);
    window->hide();
    ownWindow.reset();
    object.reset();
    return ok;
}

bool grabSizes(QQuickWindow *window, QQuickItem *item, const QString &name, const QDir &out, int settleMs)
{
    bool ok = true;
    for (const Size &s : sizes) {
        window->setGeometry(QRect(QPoint(0, 0), s.size));
        if (item)
            item->setSize(s.size);
        window->show();
        if (!waitForFrames(window, 3, settleMs)) {
            fail(QStringLiteral("%1 at %2: no frame was drawn").arg(name, QLatin1String(s.name)));
            ok = false;
            continue;
        }
        ok = saveShot(window, name, s, out) && ok;
    }
    return ok;
}

// Runs the event loop until the window has drawn `frames` frames in a row
// on a still page: the page stack at rest, no server request in flight and
// none new to `server` (when given), and at least `settleMs` have passed.
bool waitUntilStill(QQuickWindow *window, const FakeServer *server, int settleMs)
{
    constexpr int frames = 10;
    const QObject *stack = window->findChild<QObject *>(QStringLiteral("pageStack"));
    const QNetworkAccessManager *network = BaseService::environment().network;
    const FrameCount counting = countFrames(window);
    const int &swapped = *counting.swapped;
    int still = 0;
    int counted = 0;
    qsizetype asked = -1;
    QElapsedTimer timer;
    timer.start();
    while ((still < frames || timer.elapsed() < settleMs) && timer.elapsed() < settleMs + 20000) {
        pumpEvents();
        if (swapped == counted)
            continue;
        counted = swapped;
        const qsizetype now = server ? server->requestCount() : 0;
        const bool quiet = (!stack || !stack->property("busy").toBool())
            && (!network || nothingInFlight(*network)) && now == asked;
        asked = now;
        still = quiet ? still + 1 : 0;
    }
    QObject::disconnect(counting.connection);
    return still >= frames;
}

// Opens each route at each size on the started program and grabs the window
// once the page is still.
bool grabRoutes(
    StartUp &startUp, const QList<SceneShot> &shots, const FakeServer *server, const QDir &out, int settleMs)
{
    auto *window = startUp.engine() && !startUp.engine()->rootObjects().isEmpty()
        ? qobject_cast<QQuickWindow *>(startUp.engine()->rootObjects().constFirst())
        : nullptr;
    if (!window) {
        fail(QStringLiteral("the main component is not a window"));
        return false;
    }
    bool ok = true;
    for (const SceneShot &shot : shots) {
        // Named after the route asked for: two routes may land on one page.
        const QString name = shot.name.isEmpty() ? shotName(shot.route) : shot.name;
        for (const Size &s : sizes) {
            // Opened afresh at each size, as a person would find it there.
            window->setGeometry(QRect(QPoint(0, 0), s.size));
            window->show();
            waitUntilStill(window, server, 0);
            startUp.router()->offAll(shot.route);
            const int settle = std::max(settleMs, shot.settleMs);
            // A shot grabbed on its way is taken that long after its last
            // tap, or after the route when it has none.
            bool still = true;
            if (shot.grabMs > 0 && shot.taps.isEmpty())
                waitForFrames(window, 3, shot.grabMs);
            else
                still = waitUntilStill(window, server, settle);
            for (const QString &tap : shot.taps) {
                // "a|b": the first of them shown (a phone tile, a table
                // row's button); "?a": a only when it shows (a question
                // asked once, after the sign-in).
                const bool optional = tap.startsWith(u'?');
                QQuickItem *target = nullptr;
                for (const QString &choice : tap.mid(optional ? 1 : 0).split(u'|'))
                    if (!target)
                        target = shownItem(window, choice);
                if (!target && optional)
                    continue;
                if (!target) {
                    fail(QStringLiteral("%1 at %2: no %3 to tap").arg(name, QLatin1String(s.name), tap));
                    break;
                }
                const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
                QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
                if (shot.grabMs > 0 && &tap == &shot.taps.constLast())
                    waitForFrames(window, 3, shot.grabMs);
                else
                    still = waitUntilStill(window, server, settle);
            }
            if (!still)
                fail(QStringLiteral("%1 at %2: the page did not come to rest; taken as it was")
                         .arg(name, QLatin1String(s.name)));
            ok = saveShot(window, name, s, out) && ok;
        }
    }
    window->hide();
    return ok;
}

// Starts the program as a person would (on a fresh data folder, so nobody is
// signed in) and opens the route.
bool renderRoute(const QString &route, const QDir &out, int settleMs)
{
    QTemporaryDir data;
    StartUp::Options options;
    options.dataFolder = data.path();
    StartUp startUp(options);
    if (!QCoro::waitFor(startUp.run())) {
        fail(QStringLiteral("%1: the program did not start").arg(route));
        return false;
    }
    return grabRoutes(startUp, { SceneShot { {}, route, {}, 0 } }, nullptr, out, settleMs);
}

// Starts the program against the service the environment names
// (QUORVEL_API_URL: the sandbox of "tools/run --demo", say), signs the person
// in through the login screen as they would, and opens each route.
bool renderSignedIn(const QList<SceneShot> &shots, const QString &credentials, const QDir &out, int settleMs)
{
    const qsizetype colon = credentials.indexOf(u':');
    if (colon < 1) {
        fail(QStringLiteral("--sign-in wants USER:PASSWORD"));
        return false;
    }
    QTemporaryDir data;
    StartUp::Options options;
    options.dataFolder = data.path();
    StartUp startUp(options);
    if (!QCoro::waitFor(startUp.run())) {
        fail(QStringLiteral("the program did not start"));
        return false;
    }
    auto *window = startUp.engine() && !startUp.engine()->rootObjects().isEmpty()
        ? qobject_cast<QQuickWindow *>(startUp.engine()->rootObjects().constFirst())
        : nullptr;
    if (!window) {
        fail(QStringLiteral("the main component is not a window"));
        return false;
    }
    window->setGeometry(QRect(QPoint(0, 0), sizes[0].size));
    window->show();
    startUp.router()->offAll(QStringLiteral("/login"));
    waitUntilStill(window, nullptr, settleMs);
    QQuickItem *name = shownItem(window, QStringLiteral("usernameField"));
    QQuickItem *password = shownItem(window, QStringLiteral("passwordField"));
    QQuickItem *button = shownItem(window, QStringLiteral("loginButton"));
    if (!name || !password || !button) {
        fail(QStringLiteral("the login screen shows no user name, password or login button"));
        return false;
    }
    name->setProperty("text", credentials.left(colon));
    password->setProperty("text", credentials.mid(colon + 1));
    QTest::mouseClick(window, Qt::LeftButton, {},
        button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QElapsedTimer timer;
    timer.start();
    while (startUp.router()->location() == QStringLiteral("/login") && timer.elapsed() < 20000)
        pumpEvents();
    if (startUp.router()->location() == QStringLiteral("/login")) {
        fail(QStringLiteral("the sign-in did not get past the login screen"));
        return false;
    }
    return grabRoutes(startUp, shots, nullptr, out, settleMs);
}

// Starts the program over a fake server playing the scene, signs the scene's
// person in and opens each route.
bool renderScene(const Scene &scene, const QList<SceneShot> &shots, const QDir &out, int settleMs)
{
    FakeServer server;
    if (!server.isListening()) {
        fail(QStringLiteral("the fake server did not start"));
        return false;
    }
    scene.script(server);
    QTemporaryDir data;
    StartUp startUp(programOptions(data.path(), server));
    if (!QCoro::waitFor(startUp.run())) {
        fail(QStringLiteral("the program did not start"));
        return false;
    }
    scene.signIn(server);
    return grabRoutes(startUp, shots, &server, out, settleMs);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quorvel"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quorvel"));
    // Asking QQuickStyle for its name would settle on the platform default.
    const QString style = qEnvironmentVariable("QT_QUICK_CONTROLS_STYLE");
    QQuickStyle::setStyle(style.isEmpty() ? QStringLiteral("Material") : style);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders QML pages to PNG at phone, tablet and desktop sizes."));
    parser.addHelpOption();
    const QCommandLineOption outOption(
        QStringLiteral("out"), QStringLiteral("Folder for the PNG files."), QStringLiteral("DIR"));
    const QCommandLineOption settleOption(QStringLiteral("settle"),
        QStringLiteral("Milliseconds to let each size settle (default 400)."), QStringLiteral("MS"),
        QStringLiteral("400"));
    const QCommandLineOption sceneOption(QStringLiteral("scene"),
        QStringLiteral("A scene file: the fake server's replies and the signed-in person."),
        QStringLiteral("FILE"));
    const QCommandLineOption signInOption(QStringLiteral("sign-in"),
        QStringLiteral("Sign in with USER:PASSWORD before the routes are opened."),
        QStringLiteral("USER:PASSWORD"));
    parser.addOption(outOption);
    parser.addOption(settleOption);
    parser.addOption(sceneOption);
    parser.addOption(signInOption);
    parser.addPositionalArgument(QStringLiteral("component"),
        QStringLiteral("qrc:/Quorvel/<Module>/<File>.qml or a .qml file; "
                       "default: the main window."),
        QStringLiteral("[COMPONENT...]"));
    parser.process(app);

    if (!parser.isSet(outOption)) {
        fail(QStringLiteral("--out DIR is required"));
        return 2;
    }
    QDir out(parser.value(outOption));
    if (!out.mkpath(QStringLiteral("."))) {
        fail(QStringLiteral("cannot create %1").arg(out.path()));
        return 2;
    }
    QStringList components = parser.positionalArguments();
    const int settleMs = parser.value(settleOption).toInt();
    if (parser.isSet(sceneOption) && parser.isSet(signInOption)) {
        // The scene's routes and taps over the service the environment
        // names: the person and the replies are that service's.
        QString error;
        const std::optional<Scene> scene = Scene::load(parser.value(sceneOption), &error);
        if (!scene) {
            fail(error);
            return 2;
        }
        if (scene->session != Scene::Session::SignedOut || !scene->replies.isEmpty()) {
            fail(QStringLiteral("%1: with --sign-in a scene gives its routes only, no session or replies")
                     .arg(parser.value(sceneOption)));
            return 2;
        }
        QList<SceneShot> shots = scene->shots;
        if (!components.isEmpty()) {
            shots.clear();
            for (const QString &route : std::as_const(components))
                shots.append(SceneShot { {}, route, {}, 0 });
        }
        if (shots.isEmpty()) {
            fail(QStringLiteral("the scene names no route, and none was given"));
            return 2;
        }
        return renderSignedIn(shots, parser.value(signInOption), out, settleMs) ? 0 : 1;
    }
    if (parser.isSet(sceneOption)) {
        QString error;
        const std::optional<Scene> scene = Scene::load(parser.value(sceneOption), &error);
        if (!scene) {
            fail(error);
            return 2;
        }
        QList<SceneShot> shots;
        for (const QString &route : std::as_const(components)) {
            if (!route.startsWith(u'/')) {
                fail(QStringLiteral("%1: a scene renders routes (\"/profile\")").arg(route));
                return 2;
            }
            shots.append(SceneShot { {}, route, {}, 0 });
        }
        if (shots.isEmpty())
            shots = scene->shots;
        if (shots.isEmpty()) {
            fail(QStringLiteral("the scene names no route, and none was given"));
            return 2;
        }
        return renderScene(*scene, shots, out, settleMs) ? 0 : 1;
    }
    if (parser.isSet(signInOption)) {
        for (const QString &route : std::as_const(components)) {
            if (!route.startsWith(u'/')) {
                fail(QStringLiteral("%1: a signed-in run renders routes (\"/profile\")").arg(route));
                return 2;
            }
        }
        if (components.isEmpty())
            components = { QStringLiteral("/") };
        QList<SceneShot> shots;
        for (const QString &route : std::as_const(components))
            shots.append(SceneShot { {}, route, {}, 0 });
        return renderSignedIn(shots, parser.value(signInOption), out, settleMs) ? 0 : 1;
    }
    if (components.isEmpty())
        // Each through the program's start-up: the home screen is what
        // "/splashscreen" shows on a phone, and on its own it has no
        // controllers to read.
        components = { QStringLiteral("/splashscreen"), QStringLiteral("/onboarding"),
            QStringLiteral("/login"), QStringLiteral("/market") };
    for (const QString &c : std::as_const(components)) {
        if (!c.startsWith(u'/') && !c.startsWith(QStringLiteral("qrc:"))
            && !c.endsWith(QStringLiteral(".qml"))) {
            fail(QStringLiteral("%1: give a route (\"/login\") or a qrc:/Quorvel/...qml component").arg(c));
            return 2;
        }
    }
    bool ok = true;
    for (const QString &c : std::as_const(components)) {
        if (c.startsWith(u'/')) {
            ok = renderRoute(c, out, settleMs) && ok;
            continue;
        }
        // A component on its own speaks the system's language ("--env LANG=fr_FR.UTF-8").
        Translator *translator = Translator::instance();
        if (translator->tableNames().isEmpty())
            translator->loadTables();
        translator->setLanguage(QLocale::system().name());
        QCoreApplication::installTranslator(translator);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        // A page of the widget gallery (a file beside "fixtures.json") gets
        // the gallery's records and pictures.
        if (const QString folder = GalleryFixtures::folderFor(c); !folder.isEmpty())
            GalleryFixtures::shared(folder).install(engine);
        ok = render(engine, c, out, settleMs) && ok;
    }
    return ok ? 0 : 1;
}
