#include "app/StartUp.h"
#include "screens/HomeActions.h"
#include "utils/Permissions.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickStyle>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

int main(int argc, char *argv[])
{
#ifdef Q_OS_UNIX
    // The data folder holds tokens, the store staff password hashes: every
    // file and folder the program makes is the user's alone.
    ::umask(077);
#endif
    // The pages' own console lines (QML's "qml" category) are debug lines too:
    // off unless asked for (QT_LOGGING_RULES="qml.debug=true", which wins over this).
    QLoggingCategory::setFilterRules(QStringLiteral("qml.debug=false"));
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quorvel"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    // The home screen's action sheet asks the shared permission check.
    HomeActions::setPermissionCheck(
        [](const QString &action, const QString &model) { return can(action, model); });

    StartUp startUp(StartUp::Options {});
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
