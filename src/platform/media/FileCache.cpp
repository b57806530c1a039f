#include "platform/media/FileCache.h"
#include "platform/Log.h"
#include "platform/media/ReplyBounds.h"

#include <QCoro/QCoroNetworkReply>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The address's extension when it is a short plain one, so that the file
// opens with the right application.
QString cacheSuffix(const QUrl &url)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    const QString suffix = QFileInfo(url.path()).suffix();
    return plain.match(suffix).hasMatch() ? QStringLiteral(".") + suffix.toLower() : QString();
}
} // namespace

DiskFileCache::DiskFileCache(QString folder, QNetworkAccessManager *network)
    : m_folder(std::move(folder))
    , m_network(network)
{
    if (m_folder.isEmpty())
        m_folder = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                       .filePath(QStringLiteral("files"));
}

DiskFileCache::~DiskFileCache()
{
    if (m_ownNetwork)
        delete m_network;
}

QNetworkAccessManager *DiskFileCache::network()
{
    if (!m_network) {
        m_network = new QNetworkAccessManager;
        m_ownNetwork = true;
    }
    return m_network;
}

QString DiskFileCache::fileFor(const QUrl &url) const
{
    const QByteArray hash = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex();
    return QDir(m_folder).filePath(QString::fromLatin1(hash.left(40)) + cacheSuffix(url));
}

std::optional<QString> DiskFileCache::lookup(const QUrl &url) const
{
    const QString file = fileFor(url);
    if (QFileInfo(file).isFile())
        return file;
    return std::nullopt;
}

QCoro::Task<FetchedFile> DiskFileCache::download(QUrl url, RequestHeaders headers)
{
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        // The address without its query, which may carry a token.
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("not a web address:")
            << url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
        co_return FetchedFile {};
    }
    if (!QDir().mkpath(m_folder))
        co_return FetchedFile {};
    const QString target = fileFor(url);
    QNetworkRequest request(url);
    bool carriesCredentials = false;
    for (const auto &[name, value] : headers) {
        request.setRawHeader(name, value);
        carriesCredentials = carriesCredentials || name.compare("Authorization", Qt::CaseInsensitive) == 0;
    }
    // A request with credentials follows no redirect to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
        carriesCredentials ? QNetworkRequest::SameOriginRedirectPolicy
                           : QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(int(timeout.count()));

    auto file = std::make_shared<QSaveFile>(target);
    if (!file->open(QIODevice::WriteOnly))
        co_return FetchedFile {};
    QNetworkReply *reply = network()->get(request);
    auto cut = std::make_shared<FetchedFile::Cut>(FetchedFile::Cut::No);
    const qint64 limit = maxBytes;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, file, cut, limit] {
        if (*cut != FetchedFile::Cut::No)
            return;
        const QByteArray chunk = reply->readAll();
        if (file->pos() + chunk.size() > limit) {
            *cut = FetchedFile::Cut::TooLarge;
            reply->abort();
            return;
        }
        file->write(chunk);
    });
    abortPast(reply, deadline, [cut] {
        if (*cut == FetchedFile::Cut::No)
            *cut = FetchedFile::Cut::TooLong;
    });
    co_await qCoro(reply).waitForFinished();
    const bool wasCut = *cut != FetchedFile::Cut::No;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    if (!wasCut && error == QNetworkReply::NoError)
        file->write(reply->readAll());
    reply->deleteLater();
    if (wasCut || error != QNetworkReply::NoError || status < 200 || status > 299) {
        file->cancelWriting();
        // The error's code, not its text: Qt's text repeats the whole address.
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("download failed:") << status
            << (*cut == FetchedFile::Cut::TooLarge ? QStringLiteral("too large")
                       : *cut == FetchedFile::Cut::TooLong
                       ? QStringLiteral("too long")
                       : QStringLiteral("network error %1").arg(int(error)))
            << url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
        co_return FetchedFile { .file = std::nullopt, .cut = *cut };
    }
    if (!file->commit())
        co_return FetchedFile {};
    co_return FetchedFile { .file = target };
}

std::optional<QString> FakeFileCache::lookup(const QUrl &url) const
{
    const auto found = files.constFind(url);
    if (found == files.constEnd())
        return std::nullopt;
    return *found;
}

QCoro::Task<FetchedFile> FakeFileCache::download(QUrl url, RequestHeaders headers)
{
    downloads.append({ .url = url, .headers = headers });
    std::optional<QString> file
        = onDownload ? onDownload(url) : std::optional<QString>(QStringLiteral("/cache/") + url.fileName());
    if (file)
        files.insert(url, *file);
    co_return FetchedFile { .file = file, .cut = file ? FetchedFile::Cut::No : cut };
}
