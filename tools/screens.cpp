// Renders QML components of the Quorvel module at phone, tablet and desktop
// sizes to PNG files, so that anyone can look at what a person would see.
//
//   quorvel_screens --out DIR [--settle MS] [ROUTE | COMPONENT...]
//
// ROUTE is an in-app path ("/onboarding"): the program starts as usual, on a
// fresh data folder, and opens that route. COMPONENT is
// "qrc:/Quorvel/<Module>/<File>.qml" or a .qml file on disk. Without either,
// the main screens. Each gives DIR/<Name>-phone.png, DIR/<Name>-tablet.png and
// DIR/<Name>-desktop.png, <Name> being the route ("login") or the file's name.
// The pages of the widget gallery render with its records and pictures:
//   quorvel_screens --out DIR tests/widgets/gallery/*Section.qml

#include "utils/Router.h"
#include "app/StartUp.h"
#include "core/i18n/Translator.h"
#include "widgets/gallery/GalleryFixtures.h"

#include <QCommandLineParser>
#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <memory>


namespace {

struct Size
{
    const char *name;
    QSize size;
};

constexpr Size sizes[] = {
    { "phone", { 390, 844 } },
    { "tablet", { 820, 1180 } },
    { "desktop", { 1440, 900 } },
};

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

// Runs the event loop until the window has shown `frames` new frames and at
// least `settleMs` have passed, so that layouts and entry animations are done.
bool waitForFrames(QQuickWindow *window, int frames, int settleMs)
{
    int swapped = 0;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        ++swapped;
        window->requestUpdate();
    });
    window->requestUpdate();
    QElapsedTimer timer;
    timer.start();
    while ((swapped < frames || timer.elapsed() < settleMs) && timer.elapsed() < settleMs + 15000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QObject::disconnect(connection);
    return swapped >= frames;
}

bool grabSizes(QQuickWindow *window, QQuickItem *item, const QString &name, const QDir &out, int settleMs);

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
        const QImage image = window->grabWindow();
        const QString file = out.filePath(QStringLiteral("%1-%2.png").arg(name, QLatin1String(s.name)));
        if (image.isNull() || !image.save(file)) {
            fail(QStringLiteral("cannot write %1").arg(file));
            ok = false;
            continue;
        }
        std::printf("%s (%dx%d)\n", qPrintable(file), image.width(), image.height());
    }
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
    if (!QCoro::waitFor(startUp.run()) || !startUp.engine() || startUp.engine()->rootObjects().isEmpty()) {
        fail(QStringLiteral("%1: the program did not start").arg(route));
        return false;
    }
    auto *window = qobject_cast<QQuickWindow *>(startUp.engine()->rootObjects().constFirst());
    if (!window) {
        fail(QStringLiteral("the main component is not a window"));
        return false;
    }
    startUp.router()->offAll(route);
    waitForFrames(window, 3, settleMs);
    // Named after the route asked for: two routes may land on one page.
    QString name = route.mid(1).section(u'?', 0, 0);
    name.replace(u'/', u'_');
    if (name.isEmpty())
        name = QStringLiteral("root");
    const bool ok = grabSizes(window, nullptr, name, out, settleMs);
    window->hide();
    return ok;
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
    parser.addOption(outOption);
    parser.addOption(settleOption);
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
    if (components.isEmpty())
        components = { QStringLiteral("/splashscreen"), QStringLiteral("/onboarding"), QStringLiteral("/login"),
            QStringLiteral("qrc:/Quorvel/Screens/HomeScreen.qml") };
    for (const QString &c : std::as_const(components)) {
        if (!c.startsWith(u'/') && !c.startsWith(QStringLiteral("qrc:")) && !c.endsWith(QStringLiteral(".qml"))) {
            fail(QStringLiteral("%1: give a route (\"/login\") or a qrc:/Quorvel/...qml component").arg(c));
            return 2;
        }
    }
    const int settleMs = parser.value(settleOption).toInt();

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
