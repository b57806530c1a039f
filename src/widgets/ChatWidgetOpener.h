#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration>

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

    using Hook = std::function<void(const QVariant &record, double id, const QString &type)>;
    static void install(Hook hook);
    static bool installed();

    // Opens the conversation about `record` of kind `type` and id `id`.
    Q_INVOKABLE static void open(const QVariant &record, double id, const QString &type);
};
