#include "platform/media/PictureCache.h"
#include "platform/Log.h"
#include "platform/media/ReplyBounds.h"

#include <QAbstractNetworkCache>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QQmlError>
#include <QStandardPaths>

#include <algorithm>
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
        abortPast(reply, m_limits.deadline, [reply] {
            qCWarning(lcPlatform).noquote()
                << QStringLiteral("A picture from %1 took too long; it is not shown")
                       .arg(reply->url().host());
        });
    }

    PictureLimits m_limits;
};

// Whether the engine's warning says only that a picture's download was
// given up: its page or popup went, or its bound above stopped it (which
// says why itself). Neither is a fault to print.
bool cancelledPicture(const QQmlError &error)
{
    const QString text = error.description();
    const qsizetype colon = text.indexOf(u": ");
    if (!text.startsWith(u"QML ") || colon < 0 || !text.left(colon).endsWith(u"Image"))
        return false;
    const QStringView reason = QStringView(text).mid(colon + 2);
    static constexpr const char *kinds[] = { "QNetworkReplyHttpImpl", "QNetworkReplyImpl", "QNetworkReply" };
    if (reason == u"Operation canceled")
        return true;
    for (const char *kind : kinds) {
        if (reason == QCoreApplication::translate(kind, "Operation canceled"))
            return true;
    }
    return false;
}

// The warning as the engine prints its own.
void print(const QQmlError &error)
{
    const QByteArray file = error.url().toString().toLatin1();
    const QMessageLogger log(file.constData(), error.line(), nullptr);
    switch (error.messageType()) {
    case QtDebugMsg:
        log.debug().noquote().nospace() << error.toString();
        break;
    case QtInfoMsg:
        log.info().noquote().nospace() << error.toString();
        break;
    case QtCriticalMsg:
        log.critical().noquote().nospace() << error.toString();
        break;
    case QtWarningMsg:
    case QtFatalMsg:
        log.warning().noquote().nospace() << error.toString();
        break;
    }
}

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
    // A picture still loading when its page closes, or stopped by its
    // bound, would print "Operation canceled". The engine prints each batch
    // of warnings once its receivers had it, unless told not to: on a batch
    // with such a warning the engine is told not to until the event loop
    // turns, and the rest of that batch and of those that come meanwhile
    // are printed here as the engine prints them. One who told it not to
    // print themselves (to read a warning quietly) is left so.
    auto holding = std::make_shared<bool>(false);
    QQmlEngine *owner = &engine;
    QObject::connect(
        owner, &QQmlEngine::warnings, owner,
        [owner, holding](const QList<QQmlError> &errors) {
            if (!*holding) {
                if (!owner->outputWarningsToStandardError()
                    || std::none_of(errors.cbegin(), errors.cend(), cancelledPicture))
                    return;
                *holding = true;
                owner->setOutputWarningsToStandardError(false);
                QMetaObject::invokeMethod(
                    owner,
                    [owner, holding] {
                        *holding = false;
                        owner->setOutputWarningsToStandardError(true);
                    },
                    Qt::QueuedConnection);
            }
            for (const QQmlError &error : errors) {
                if (!cancelledPicture(error))
                    print(error);
            }
        },
        Qt::DirectConnection);
}
