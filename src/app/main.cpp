#include "app/StartUp.h"
#include "screens/HomeActions.h"
#include "utils/Permissions.h"

#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>

Q_IMPORT_QML_PLUGIN(QuorvelPlugin)

int main(int argc, char *argv[])
{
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
