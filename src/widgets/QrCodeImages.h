#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

// QR codes as pictures for views: source(text) names the picture of the
// text's code (level L, black square modules on white, no quiet zone) under
// "image://qrcode/". Making the singleton installs the picture provider on
// its engine, so every view that asks for a source gets a picture.
class QrCodeImages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static QrCodeImages *create(QQmlEngine *qml, QJSEngine *js);

    Q_INVOKABLE static QString source(const QString &text);

    // The provider's name; install() is what create() does.
    static constexpr const char *kProvider = "qrcode";
    static void install(QQmlEngine &engine);

private:
    explicit QrCodeImages(QObject *parent);
};
