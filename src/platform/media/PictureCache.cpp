#include "platform/media/PictureCache.h"
#include "platform/Log.h"

#include <QAbstractNetworkCache>
#include <QDebug>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

// A picture the cache holds is read from it, whatever its age or the
// server's caching headers said (a picture at an address does not change);
// any other read goes out and is kept. Anything else goes out as asked.
class CachedPictureAccess : public QNetworkAccessManager
{
public:
    CachedPictureAccess(PictureLimits limits, QObject *parent)
        : QNetworkAccessManager(parent)
        , m_limits(limits)
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        QNetworkRequest request(original);
        if (op == GetOperation) {
            const bool held = cache() && cache()->metaData(request.url()).isValid();
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                held ? QNetworkRequest::AlwaysCache : QNetworkRequest::PreferCache);
            request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, true);
        }
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, data);
        bound(reply);
        return reply;
    }

private:
    // Gives the download up once it is announced or grown past the size
    // limit, or runs past the deadline; the reply then ends with an error.
    void bound(QNetworkReply *reply) const
    {
        const qint64 limit = m_limits.maxBytes;
        const auto tooLarge = [reply, limit](qint64 bytes) {
            if (bytes > limit && reply->isRunning()) {
                qCWarning(lcPlatform).noquote()
                    << QStringLiteral("A picture from %1 is larger than %2 bytes; it is not shown")
                           .arg(reply->url().host())
                           .arg(limit);
                reply->abort();
            }
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooLarge] {
            bool known = false;
            const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (known)
                tooLarge(length);
        });
        // The network thread reads no further than this ahead of the reader
        // (which reads a picture once it is whole): a reply past the limit
        // stops there and is given up, however fast the server sends. The
        // room above the limit lets a whole piece of the reply in (the
        // network thread hands over no part of one).
        reply->setReadBufferSize(2 * limit);
        // What has come so far: the progress, which Qt reports at intervals,
        // and the bytes waiting to be read, which grow with each arrival.
        auto received = std::make_shared<qint64>(0);
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
            [tooLarge, received](qint64 bytes, qint64) { tooLarge(*received = std::max(*received, bytes)); });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, tooLarge, received] {
            tooLarge(*received = std::max(*received, reply->bytesAvailable()));
        });
        auto *deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, reply, [reply] {
            if (reply->isRunning()) {
                qCWarning(lcPlatform).noquote()
                    << QStringLiteral("A picture from %1 took too long; it is not shown")
                           .arg(reply->url().host());
                reply->abort();
            }
        });
        deadline->start(m_limits.deadline);
    }

    PictureLimits m_limits;
};

} // namespace

PictureCache::PictureCache(QString folder, qint64 maxBytes, PictureLimits limits)
    : m_folder(std::move(folder))
    , m_maxBytes(maxBytes)
    , m_limits(limits)
{
}

QNetworkAccessManager *PictureCache::create(QObject *parent)
{
    auto *access = new CachedPictureAccess(m_limits, parent);
    auto *cache = new QNetworkDiskCache(access);
    QDir().mkpath(m_folder);
    cache->setCacheDirectory(m_folder);
    cache->setMaximumCacheSize(m_maxBytes);
    access->setCache(cache);
    return access;
}

QString PictureCache::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures");
}

std::optional<QByteArray> PictureCache::cachedCopy(const QString &folder, const QUrl &url)
{
    QNetworkDiskCache cache;
    cache.setCacheDirectory(folder);
    std::unique_ptr<QIODevice> held(cache.data(url));
    if (!held)
        return std::nullopt;
    return held->readAll();
}

void PictureCache::install(QQmlEngine &engine)
{
    engine.setNetworkAccessManagerFactory(this);
}
