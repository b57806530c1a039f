#pragma once

#include <QByteArray>
#include <QString>

class QObject;
class QQmlEngine;

// Pictures held in memory (picked or edited here, not uploaded yet) shown
// through "image://photo/<key>" instead of as base64 text. address() keeps
// a reference to the bytes (no copy: they are shared) under a key that is
// never given again, so a cached picture never stands for other content.
// The most recent pictures are kept up to a budget; asking again for the
// address of evicted bytes keeps them anew.
//
// The provider has to be on the engine that draws: installFor() puts it on
// the engine of an object made by QML (nothing for other objects), and may
// be called any number of times.
class PhotoImages
{
public:
    static constexpr const char *kProvider = "photo";
    static constexpr qint64 kBudgetBytes = 64LL * 1024 * 1024;

    static QString address(const QByteArray &bytes);
    static void install(QQmlEngine &engine);
    static void installFor(const QObject *qmlObject);

    // The bytes kept under a key of address(); empty when unknown.
    static QByteArray bytesOf(const QString &key);
};
