/*
 * Downloads web files into a folder and finds them again by a hash of their address. lookup() and
 * download() share one naming scheme: the hash plus the suffix of a shown kind, or the bare hash
 * when no kind is known. A download streams chunks from the reply's readyRead handler into a
 * QSaveFile, waits for the reply to finish, then commits and removes copies kept under another
 * suffix. Flags shared by the handlers and the coroutine tell why a transfer stopped. The
 * coroutine still reads m_folder after the wait, so the cache must outlive its downloads.
 */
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

#include <algorithm>

namespace {

// The kinds opened, by suffix, with the content type a server names each by.
struct ShownKind
{
    const char *suffix;
    const char *type;
};
constexpr ShownKind kShownKinds[] = {
    { "csv", "text/csv" },
    { "txt", "text/plain" },
    { "pdf", "application/pdf" },
    { "xls", "application/vnd.ms-excel" },
    { "xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet" },
    { "ods", "application/vnd.oasis.opendocument.spreadsheet" },
    { "png", "image/png" },
    { "jpg", "image/jpeg" },
    { "jpeg", "" },
    { "gif", "image/gif" },
    { "webp", "image/webp" },
    { "mp3", "audio/mpeg" },
    { "m4a", "audio/mp4" },
    { "aac", "audio/aac" },
    { "ogg", "audio/ogg" },
    { "opus", "audio/opus" },
    { "wav", "audio/wav" },
    { "mp4", "video/mp4" },
    { "webm", "video/webm" },
    { "mov", "video/quicktime" },
    { "3gp", "video/3gpp" },
};

// The suffix of the kind a reply names when its address names none: the
// file name it gives ("Content-Disposition"), else its content type.
QString replySuffix(const QNetworkReply &reply)
{
    // Takes both forms of the parameter: filename="report.PDF" gives report.PDF, and
    // filename*=UTF-8''report.csv skips the charset part and gives report.csv. Only the suffix is
    // used afterwards.
    static const QRegularExpression fileName(
        QStringLiteral(R"(filename\*?\s*=\s*(?:[\w-]*'[\w-]*')?"?([^";]*))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch named
        = fileName.match(QString::fromLatin1(reply.rawHeader("Content-Disposition")));
    if (named.hasMatch()) {
        if (QString suffix = shownKindSuffix(named.captured(1).trimmed()); !suffix.isEmpty())
            return suffix;
    }
    // Drops parameters: "text/csv; charset=utf-8" becomes "text/csv". A missing header still gives
    // one empty part, so constFirst() has something to return.
    const QByteArray type = reply.header(QNetworkRequest::ContentTypeHeader)
                                .toByteArray()
                                .split(';')
                                .constFirst()
                                .trimmed()
                                .toLower();
    for (const ShownKind &kind : kShownKinds) {
        // Rows with an empty type are skipped, or a reply without a content type would match
        // "jpeg".
        if (*kind.type && type == kind.type)
            return QStringLiteral(".") + QLatin1String(kind.suffix);
    }
    return {};
}

// The files kept in `folder` for the address hashed `key`: the key alone or
// with the suffix of a shown kind (a save still being written, or a file
// of a kind never opened, is none of them).
QStringList keptFiles(const QString &folder, const QString &key)
{
    QStringList out;
    const QDir dir(folder);
    const QStringList names
        = dir.entryList({ key, key + QStringLiteral(".*") }, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        // What follows the key must be exactly one shown suffix. With key "ab", "ab.pdf" passes;
        // "ab.pdf.Xy12Zq" has no shown suffix, and "ab.csv.pdf" yields ".pdf" against ".csv.pdf".
        if (name == key || shownKindSuffix(name) == QStringView(name).mid(key.size()))
            out.append(dir.filePath(name));
    }
    return out;
}

// Hashes the whole encoded address, so two addresses that differ only in their query get separate
// files. The 40 hex digits are 160 of the 256 bits; another length would leave files already kept
// unfound.
QString hashOf(const QUrl &url)
{
    const QByteArray hash = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(hash.left(40));
}
} // namespace

// Looks only at the last path segment, after either kind of slash: "/x/Report.PDF" gives ".pdf",
// while "/a.pdf/readme" has no dot in its name and gives nothing.
QString shownKindSuffix(QStringView path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const QStringView name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    const QString suffix = name.mid(dot + 1).toString().toLower();
    for (const ShownKind &kind : kShownKinds) {
        if (suffix == QLatin1String(kind.suffix))
            return QStringLiteral(".") + suffix;
    }
    return {};
}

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

// Creates the manager on first need. m_network is a QPointer, so a passed manager that has since
// been destroyed reads as null and is replaced by an owned one.
QNetworkAccessManager *DiskFileCache::network()
{
    if (!m_network) {
        m_network = new QNetworkAccessManager;
        m_ownNetwork = true;
    }
    return m_network;
}

QString DiskFileCache::fileFor(const QUrl &url, const QString &suffix) const
{
    return QDir(m_folder).filePath(hashOf(url) + suffix);
}

QString DiskFileCache::fileFor(const QUrl &url) const
{
    return fileFor(url, shownKindSuffix(url.path()));
}

// Searches the folder instead of asking fileFor(), since the suffix may have come from the reply
// and not from the address.
std::optional<QString> DiskFileCache::lookup(const QUrl &url) const
{
    const QStringList kept = keptFiles(m_folder, hashOf(url));
    if (kept.isEmpty())
        return std::nullopt;
    return kept.constFirst();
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

    // The file is named once the reply has said what it holds: by the
    // address's suffix, else by the reply's, and without one when neither
    // names a kind that is shown.
    const QString addressSuffix = shownKindSuffix(url.path());
    const QString unnamed = fileFor(url, QString());
    auto file = std::make_shared<std::unique_ptr<QSaveFile>>();
    QNetworkReply *reply = network()->get(request);
    // Creates the file at the first call, when the headers are in, and returns that same file
    // afterwards. A failed open is remembered: the object exists but is not open, so later calls
    // give null too.
    const auto openFile = [file, reply, addressSuffix, unnamed](const QByteArray &head) -> QSaveFile * {
        if (!*file) {
            QString suffix = addressSuffix.isEmpty() ? replySuffix(*reply) : addressSuffix;
            // A server that names no kind: a PDF says what it is in its
            // first bytes (the exports come as CSV, named by their type, or PDF).
            if (suffix.isEmpty() && head.startsWith("%PDF-"))
                suffix = QStringLiteral(".pdf");
            *file = std::make_unique<QSaveFile>(unnamed + suffix);
            if (!(*file)->open(QIODevice::WriteOnly))
                return nullptr;
        }
        return (*file)->isOpen() ? file->get() : nullptr;
    };
    auto cut = std::make_shared<FetchedFile::Cut>(FetchedFile::Cut::No);
    auto unwritable = std::make_shared<bool>(false);
    const qint64 limit = maxBytes;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, openFile, cut, unwritable, limit] {
        if (*cut != FetchedFile::Cut::No || *unwritable)
            return;
        const QByteArray chunk = reply->readAll();
        QSaveFile *out = openFile(chunk);
        // The flag is set before abort(), since abort() emits finished(), which can resume the
        // waiting coroutine at once.
        if (!out) {
            *unwritable = true;
            reply->abort();
            return;
        }
        // Checked before writing, and reaching the limit exactly is allowed: with a limit of 100
        // and 60 bytes written, a chunk of 40 passes and one of 41 aborts.
        if (out->pos() + chunk.size() > limit) {
            *cut = FetchedFile::Cut::TooLarge;
            reply->abort();
            return;
        }
        out->write(chunk);
    });
    // The first reason stays: a transfer already cut for its size is not relabelled.
    abortPast(reply, deadline, [cut] {
        if (*cut == FetchedFile::Cut::No)
            *cut = FetchedFile::Cut::TooLong;
    });
    co_await qCoro(reply).waitForFinished();
    const bool wasCut = *cut != FetchedFile::Cut::No;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    QSaveFile *out = nullptr;
    if (!wasCut && !*unwritable && error == QNetworkReply::NoError) {
        // Bytes that came after the last readyRead. openFile() is called even when there are none,
        // so an empty answer still makes a file.
        const QByteArray rest = reply->readAll();
        if ((out = openFile(rest)))
            out->write(rest);
    }
    // Not a plain delete, as the coroutine may be running inside one of the reply's own signals.
    reply->deleteLater();
    if (wasCut || error != QNetworkReply::NoError || status < 200 || status > 299) {
        if (*file)
            (*file)->cancelWriting();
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
    // QSaveFile remembers a failed write and commit() then returns false, so this one test covers
    // the writes above. Until the commit the older copy stays untouched.
    if (!out || !out->commit())
        co_return FetchedFile {};
    const QString target = out->fileName();
    // The copy kept before under another kind's name goes: one file an
    // address.
    for (const QString &older : keptFiles(m_folder, hashOf(url))) {
        // A copy of the same name was replaced by the commit. An address first kept as ".csv" and
        // now answered as ".pdf" loses its ".csv" here.
        if (older != target)
            QFile::remove(older);
    }
    co_return FetchedFile { .file = target };
}

std::optional<QString> FakeFileCache::lookup(const QUrl &url) const
{
    const auto found = files.constFind(url);
    if (found == files.constEnd())
        return std::nullopt;
    return *found;
}

// Records the call before answering, so failed ones are listed too. Nothing is written to disk: a
// success adds an entry for lookup(), a failure leaves any earlier entry in place.
QCoro::Task<FetchedFile> FakeFileCache::download(QUrl url, RequestHeaders headers)
{
    downloads.append({ .url = url, .headers = headers });
    std::optional<QString> file
        = onDownload ? onDownload(url) : std::optional<QString>(QStringLiteral("/cache/") + url.fileName());
    if (file)
        files.insert(url, *file);
    co_return FetchedFile { .file = file, .cut = file ? FetchedFile::Cut::No : cut };
}
