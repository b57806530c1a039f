#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// Turns a text into the modules of a QR code (error correction level L, the
// smallest symbol version that holds the text as UTF-8), for views to paint.
class QrCodeEncoder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The symbol's side in modules and its modules row after row, one
    // character each, '1' for a dark module. Size 0 and no modules when the
    // text does not fit in any symbol.
    struct Symbol
    {
        int size = 0;
        QString modules;
    };
    static Symbol symbol(const QString &text);

    // The same as a map: "size" and "modules".
    Q_INVOKABLE static QVariantMap encode(const QString &text);
};
