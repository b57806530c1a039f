#include "app/BuildInfo.h"
#include "app/CommandLine.h"
#include "app/ProgramServiceList.h"
#include "app/StartUp.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/CloudSettings.h"
#include "screens/HomeActions.h"
#include "utils/Permissions.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QQuickStyle>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

CommandLine::Context commandLineContext()
{
    return { QStringLiteral("%1 (commit %2)")
                 .arg(QLatin1String(BuildInfo::version), QLatin1String(BuildInfo::commit)),
        [] { return CloudSettings::load().allowPlainHttp; } };
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_UNIX
    // The data folder holds tokens, the store staff password hashes: every
    // file and folder the program makes is the user's alone.
    ::umask(077);
#endif
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationVersion(QLatin1String(BuildInfo::version));
    // --help, --version and a bad option answer before any window system is
    // reached: they work without a display.
    const CommandLine::Context context = commandLineContext();
    if (CommandLine::parse(argumentsOf(argc, argv), CommandLine::Stage::QtOptionsLeft, context).action
        != CommandLine::Action::Run) {
        const QCoreApplication console(argc, argv);
        return CommandLine::parse(QCoreApplication::arguments(), CommandLine::Stage::QtOptionsLeft, context)
            .report();
    }
    // The pages' own console lines (QML's "qml" category) are debug lines too:
    // off unless asked for (QT_LOGGING_RULES="qml.debug=true", which wins over this).
    QLoggingCategory::setFilterRules(QStringLiteral("qml.debug=false"));
    // The installed menu entry's name: the window system ties the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quorvel.Quorvel"));
    QGuiApplication app(argc, argv);
    // What an object outside the window's engine finds when it asks for
    // the message bars, the language or the translator.
    ProgramServices::handTo(&app, programServices());
    // What is left once Qt has taken its own options out must all be ours.
    const CommandLine line
        = CommandLine::parse(QCoreApplication::arguments(), CommandLine::Stage::QtOptionsTaken, context);
    if (line.action != CommandLine::Action::Run)
        return line.report();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/com.quorvel.Quorvel.svg")));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    // The home screen's action sheet asks the shared permission check.
    HomeActions::setPermissionCheck(
        [](const QString &action, const QString &model) { return can(action, model); });

    StartUp::Options options;
    options.dataFolder = line.dataFolder;
    if (!line.apiUrl.isEmpty()) {
        CloudSettings settings = CloudSettings::load();
        settings.apiUrl = line.apiUrl;
        options.settings = settings;
    }
    StartUp startUp(std::move(options));
    if (line.exitOnFirstFrame)
        QObject::connect(&startUp, &StartUp::firstFrame, &app, [] {
            std::fputs("first frame shown\n", stdout);
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        });
    // The sequence finishes on the event loop; a failed step ends the program.
    // The exit is queued: a step that fails before the first wait (the data
    // folder held by another start, a full disk) fails before exec() runs,
    // and an exit asked for then would be forgotten by the loop exec() starts.
    auto started = [&startUp]() -> QCoro::Task<> {
        if (!co_await startUp.run())
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    }();
    return QGuiApplication::exec();
}
