#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// One action button of a local notification.
struct NotificationAction
{
    QString id; // reported back on a tap ("close", "view")
    QString label; // shown, already translated

    bool operator==(const NotificationAction &) const = default;
};

// What the program asks the desktop to show.
struct LocalNotification
{
    int id = 0;
    QString title;
    QString body;
    QString channelId;
    QString channelName;
    QString sound; // a sound name; "default" is the desktop's own sound
    QString soundFile; // the sound as a file name, for desktops that play files
    QList<NotificationAction> actions;
    QString category;
    QString payload; // handed back untouched with a tap

    bool operator==(const LocalNotification &) const = default;
};

// The desktop's local-notification service. show() hands the notification
// over and returns at once; a tap comes back later through `tapped` with the
// action's id (empty for a tap on the notification itself) and the payload.
// Everything runs on the thread that owns the object.
class LocalNotifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~LocalNotifier() override;

    // False when the service could not take the notification.
    virtual bool show(const LocalNotification &notification) = 0;

    // The service that fits this desktop: the session bus's notification
    // service where the build has Qt DBus and the service answers, else one
    // that writes a console line per notification.
    static std::unique_ptr<LocalNotifier> createDefault(QObject *parent = nullptr);

Q_SIGNALS:
    void tapped(const QString &actionId, const QString &payload);
};

// Where no notification service exists: a console line, no tap ever.
class ConsoleNotifier : public LocalNotifier
{
    Q_OBJECT

public:
    using LocalNotifier::LocalNotifier;
    bool show(const LocalNotification &notification) override;
};

// For tests: keeps what was shown and lets the test tap.
class RecordingNotifier : public LocalNotifier
{
    Q_OBJECT

public:
    using LocalNotifier::LocalNotifier;
    bool show(const LocalNotification &notification) override;

    QList<LocalNotification> shown;
    // show() answers false while this is set, as a service that is down.
    bool failing = false;

    // A tap on a notification shown before; empty actionId taps its body.
    void tap(const LocalNotification &notification, const QString &actionId = {})
    {
        Q_EMIT tapped(actionId, notification.payload);
    }
};
