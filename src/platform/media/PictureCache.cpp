#include "platform/media/PictureCache.h"

#include <QAbstractNetworkCache>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QStandardPaths>

namespace {

// A picture the cache holds is read from it, whatever its age or the
// server's caching headers said (a picture at an address does not change);
// any other read goes out and is kept. Anything else goes out as asked.
class CachedPictureAccess : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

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
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

} // namespace

PictureCache::PictureCache(QString folder, qint64 maxBytes)
    : m_folder(std::move(folder))
    , m_maxBytes(maxBytes)
{
}

QNetworkAccessManager *PictureCache::create(QObject *parent)
{
    auto *access = new CachedPictureAccess(parent);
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

void PictureCache::install(QQmlEngine &engine)
{
    engine.setNetworkAccessManagerFactory(this);
}
