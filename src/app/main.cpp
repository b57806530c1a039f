#include "app/StartUp.h"
#include "screens/HomeActions.h"
#include "utils/Permissions.h"

#include <QGuiApplication>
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
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quorvel"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    // The home screen's action sheet asks the shared permission check.
    HomeActions::setPermissionCheck(
        [](const QString &action, const QString &model) { return can(action, model); });

    StartUp startUp(StartUp::Options {});
    // The sequence finishes on the event loop; a failed step ends the program.
    auto started = [&startUp]() -> QCoro::Task<> {
        if (!co_await startUp.run())
            QCoreApplication::exit(1);
    }();
    return QGuiApplication::exec();
}
