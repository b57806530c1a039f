#pragma once

#include "platform/notify/LocalNotifier.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// Local notifications through the freedesktop notification service on the
// session bus (org.freedesktop.Notifications). The call is asynchronous, so
// a slow or absent service never holds up the caller; the service's id of
// each notification is remembered until the notification closes, to hand its
// payload back with a tap.
class DesktopNotifier : public LocalNotifier
{
    Q_OBJECT

public:
    explicit DesktopNotifier(QObject *parent = nullptr);
    ~DesktopNotifier() override;

    // True when a notification service is registered on the session bus.
    static bool serviceAvailable();

    bool show(const LocalNotification &notification) override;

    // The arguments of the service's Notify call for one notification. A
    // service that reads markup in the body (`bodyMarkup`) gets the body
    // escaped: a message or a name from the server is shown as its text,
    // never as bold, a link or a picture fetched from a host of its choice.
    static QVariantList notifyArguments(const LocalNotification &notification, bool bodyMarkup);
    // Whether the service said it reads markup in the body; until it says,
    // it is taken to.
    bool bodyMarkup() const { return m_bodyMarkup; }

    // Called with the service's id once the service has taken a notification.
    void remember(uint serviceId, const QString &payload);
    int pendingTaps() const { return int(m_payloads.size()); }

public Q_SLOTS:
    // The service's ActionInvoked and NotificationClosed signals.
    void onActionInvoked(uint serviceId, const QString &actionKey);
    void onNotificationClosed(uint serviceId, uint reason);

private:
    QHash<uint, QString> m_payloads;
    bool m_bodyMarkup = true;
};
