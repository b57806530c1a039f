#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class ProgramServices;
class QQuickItem;
struct User;

// A tap on a person shown in a list, a card or a head: the person joins the user cache, then
// opens over the window. The tiles' own taps come here too.
class UserClicks : public QObject
{
    Q_OBJECT
    // The meta-object needs the whole record for userClick().
    Q_MOC_INCLUDE("models/people/User.h")
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `grid` opens the person's wish lists over the window of `anchor`, else their details card
    // in a sheet whose "View profile" opens "/profile/<id>"; without an anchor, or without the
    // user pages, the profile itself.
    Q_INVOKABLE void userClick(QQuickItem *anchor, const User &record, bool grid) const;
    // The same with the services of the caller (those of the anchor when there is one); the wish
    // lists' backdrop tinted black at `tint`.
    static void userClick(
        const ProgramServices &services, QQuickItem *anchor, const User &record, bool grid, double tint = 0);
};
