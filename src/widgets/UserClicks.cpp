/*
 * Opens a tapped person as a view over the anchor's window or, failing that, as a profile route.
 * The member overload only chooses whose services to use and forwards to the static one with the
 * default tint of 0. That one hands the record to the UserController, when there is one, before
 * anything opens.
 */
#include "widgets/UserClicks.h"

#include "core/messages/Navigation.h"
#include "features/profiles/controllers/UserController.h"
#include "models/people/User.h"
#include "platform/ProgramServices.h"
#include "widgets/OverWindow.h"
#include "widgets/PageFiles.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

void UserClicks::userClick(QQuickItem *anchor, const User &record, bool grid) const
{
    userClick(anchor ? ProgramServices::of(anchor) : ProgramServices::of(this), anchor, record, grid);
}

void UserClicks::userClick(
    const ProgramServices &services, QQuickItem *anchor, const User &record, bool grid, double tint)
{
    if (UserController *users = services.find<UserController>())
        users->addUser(record);
    // Both views belong to the user pages, which build on the widgets.
    const QString view = grid ? QStringLiteral("qrc:/Quorvel/User/UserCollectionsDialog.qml")
                              : QStringLiteral("qrc:/Quorvel/User/UserQuickView.qml");
    // An item that no QML engine made falls through to the route, just as a null anchor does. The
    // route carries only the id, so `grid` and `tint` have no effect there.
    if (anchor && qmlEngine(anchor) && PageFiles::exists(QUrl(view))) {
        QVariantMap properties { { QStringLiteral("user"), QVariant::fromValue(record) } };
        if (grid)
            properties.insert(QStringLiteral("tintOpacity"), tint);
        openOverWindow(anchor, view, properties);
        return;
    }
    Navigation::to(QStringLiteral("/profile/") + QString::number(record.id));
}

#include "moc_UserClicks.cpp"
