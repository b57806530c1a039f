/*
 * Chooses the notifier for the running desktop and implements the two that need no service, one
 * writing to the log and one recording for tests.
 */
#include "platform/notify/LocalNotifier.h"

#include <QDebug>

#ifdef QUORVEL_HAVE_DBUS
#include "platform/Log.h"
#include "platform/notify/DesktopNotifier.h"
#endif

LocalNotifier::~LocalNotifier() = default;

std::unique_ptr<LocalNotifier> LocalNotifier::createDefault(QObject *parent)
{
#ifdef QUORVEL_HAVE_DBUS
    // Asked only at creation: a service that appears later is not picked up by a notifier already
    // made.
    if (DesktopNotifier::serviceAvailable())
        return std::make_unique<DesktopNotifier>(parent);
    qCInfo(lcPlatform) << "No desktop notification service: notifications go to the console";
#endif
    return std::make_unique<ConsoleNotifier>(parent);
}

bool ConsoleNotifier::show(const LocalNotification &notification)
{
    qCInfo(lcPlatform).noquote() << "Notification" << notification.id << notification.channelId << ":"
                                 << notification.title << "-" << notification.body;
    return true;
}

bool RecordingNotifier::show(const LocalNotification &notification)
{
    // A refused notification is not added to `shown`, so the list holds only those accepted.
    if (failing)
        return false;
    shown.append(notification);
    return true;
}

#include "moc_LocalNotifier.cpp"
