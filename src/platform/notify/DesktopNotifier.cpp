/*
 * Sends notifications over the session bus and turns the service's signals back into taps. The
 * constructor subscribes to those signals and asks for the service's capabilities; show() sends a
 * Notify call, and its reply brings the id under which remember() files the payload.
 * onActionInvoked() finds the payload by that id and onNotificationClosed() drops it. Replies and
 * signals arrive through the event loop, so without one running no tap is ever reported.
 */
#include "platform/notify/DesktopNotifier.h"
#include "platform/Log.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QPointer>

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// The service's name for a click on the notification itself.
const QString bodyAction = QStringLiteral("default");
} // namespace

DesktopNotifier::DesktopNotifier(QObject *parent)
    : LocalNotifier(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // SLOT() signatures are matched as text at run time: renaming or retyping a slot breaks the
    // connection without a compile error.
    bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
        SLOT(onActionInvoked(uint, QString)));
    bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
        SLOT(onNotificationClosed(uint, uint)));
    // Asked once: a service that reads no markup shows an escaped body as
    // the entities themselves.
    if (!bus.isConnected())
        return;
    const QDBusMessage ask
        = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    // As a child of the notifier, the watcher goes with it if the reply is still outstanding.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<QStringList> reply = *w;
        // After an error m_bodyMarkup stays true, so bodies continue to be escaped.
        if (!reply.isError())
            m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
        w->deleteLater();
    });
}

DesktopNotifier::~DesktopNotifier() = default;

bool DesktopNotifier::serviceAvailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    // This call waits for the bus to answer. A failed call yields false, and so does a service
    // that could be started on demand but is not running.
    return bus.interface()->isServiceRegistered(service).value();
}

QVariantList DesktopNotifier::notifyArguments(const LocalNotification &notification, bool bodyMarkup)
{
    // The list is flat, key then label: one action "view" labelled "View" gives "default", "",
    // "view", "View". The first pair makes a click on the body come back as an action.
    QStringList actions { bodyAction, QString() };
    for (const NotificationAction &action : notification.actions)
        actions << action.id << action.label;
    QVariantMap hints;
    hints.insert(QStringLiteral("category"), notification.category);
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("quorvel"));
    // "default" leaves the choice to the desktop; other names are sound-theme names.
    if (!notification.sound.isEmpty() && notification.sound != u"default")
        hints.insert(QStringLiteral("sound-name"), notification.sound);
    // The summary is plain text to every service; the body only to those
    // without markup.
    const QString body = bodyMarkup ? notification.body.toHtmlEscaped() : notification.body;
    // Order and types must match the signature of Notify, and the variant types decide what goes
    // on the wire, hence uint(0) and int(-1). The 0 replaces no earlier notification; the -1
    // leaves the display time to the service.
    return { QStringLiteral("Quorvel"), uint(0), QString(), notification.title, body, actions, hints,
        int(-1) };
}

bool DesktopNotifier::show(const LocalNotification &notification)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    call.setArguments(notifyArguments(notification, m_bodyMarkup));
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // Copied for the lambda, since the reply may arrive after the caller's notification is gone.
    const QString payload = notification.payload;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, payload](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError())
            qCWarning(lcPlatform).noquote()
                << "The notification service refused a notification:" << reply.error().message();
        else
            remember(reply.value(), payload);
        w->deleteLater();
    });
    // True means only that the call was sent; a refusal comes later and is just logged.
    return true;
}

void DesktopNotifier::remember(uint serviceId, const QString &payload)
{
    m_payloads.insert(serviceId, payload);
}

void DesktopNotifier::onActionInvoked(uint serviceId, const QString &actionKey)
{
    // Other programs' notifications come on the same signal.
    const auto it = m_payloads.constFind(serviceId);
    if (it == m_payloads.constEnd())
        return;
    // Copied before the signal, because a connected slot could change m_payloads and invalidate
    // the iterator. The entry stays until the notification closes.
    const QString payload = *it;
    Q_EMIT tapped(actionKey == bodyAction ? QString() : actionKey, payload);
}

void DesktopNotifier::onNotificationClosed(uint serviceId, uint)
{
    // Ids of other programs' notifications arrive here too; removing an unknown one does nothing.
    m_payloads.remove(serviceId);
}

#include "moc_DesktopNotifier.cpp"
