#pragma once

#include <QByteArray>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

class QQmlEngine;

// What one picture download may take: past either bound it is given up, and
// the view shows its missing-picture state, as for any failed picture.
struct PictureLimits
{
    static constexpr qint64 kDefaultMaxBytes = 20LL * 1024 * 1024;
    qint64 maxBytes = kDefaultMaxBytes; // the largest picture read
    std::chrono::milliseconds deadline = std::chrono::seconds(60); // the whole download
};

// The network access of a QML engine's pictures: every GET goes through a
// disk cache in `folder` and prefers what the cache holds, so a picture is
// downloaded once and painted again from disk, also after a restart. A
// download is bounded (PictureLimits) as it arrives, so an address that
// never ends cannot fill the memory.
//
// The engine makes one access manager per thread that loads (its picture
// reader runs on a thread of its own); create() may run on any of them.
// The factory must outlive the engine, and be installed before the engine
// loads anything from the network.
class PictureCache : public QQmlNetworkAccessManagerFactory
{
public:
    static constexpr qint64 kDefaultMaxBytes = 200LL * 1024 * 1024;

    explicit PictureCache(QString folder, qint64 maxBytes = kDefaultMaxBytes, PictureLimits limits = {});

    QNetworkAccessManager *create(QObject *parent) override;

    // The usual folder: "pictures" below the user's cache location.
    static QString defaultFolder();

    // Also prints the engine's warnings itself, all but those that say only
    // that a picture's download was given up.
    void install(QQmlEngine &engine);

    // The copy of `url` a cache in `folder` holds, none when it holds none.
    // Reads only; safe on any thread.
    static std::optional<QByteArray> cachedCopy(const QString &folder, const QUrl &url);

    const QString &folder() const { return m_folder; }

private:
    QString m_folder;
    qint64 m_maxBytes = 0;
    PictureLimits m_limits;
};
