#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

// The chat entries placed next to a record (tiles, the product stage, the
// contact blocks) open the conversation about it through this one call,
// which the chat installs at start-up: it posts the "chat_open_" view and
// opens the conversation.
class ChatWidgetOpener : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `viewId`: the id the "chat_open_" view is counted under.
    // `context`: the opener the view asked, whose engine holds the chat.
    using Hook = std::function<void(
        const QObject *context, const QVariant &record, double id, const QString &type, double viewId)>;
    static void install(Hook hook);
    static bool installed();

    // Opens the conversation about `record` of kind `type` and id `id`.
    Q_INVOKABLE void open(const QVariant &record, double id, const QString &type) const;
    // The same, the view counted under another id (the shopping list's
    // "Negotiate Delivery Fee" counts the basket's and opens its cart's).
    Q_INVOKABLE void openCountedAs(
        const QVariant &record, double id, const QString &type, double viewId) const;
};
