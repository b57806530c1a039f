#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// What the sign-in screens read besides the session: remote switches and
// addresses, and the maker's web site. Without a remote configuration every
// switch reads as on and every address as empty. The configuration is the
// one of the engine's set.
class UserScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString makerSite READ makerSite CONSTANT)

public:
    using QObject::QObject;

    Q_INVOKABLE bool remoteFlag(const QString &key) const;
    Q_INVOKABLE QString remoteText(const QString &key) const;
    QString makerSite() const;
};
