/*
 * Sends files to the server along two paths. The chunked one starts in upload or uploadBytes,
 * which check the source and build the headers, and runs in sendChunks, which sends one chunk
 * after another and reads the photo from the last reply. The other sends one whole image in a
 * single form; a picture held in memory is first written to a file and then takes that path. A
 * shared UploadCancel links the caller to the chunk in flight. Failures are logged and end in an
 * empty or absent photo.
 */
#include "providers/UploadProvider.h"

#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "platform/media/LocalFiles.h"

#include "providers/ProviderLog.h"
#include <QCoro/QCoroNetworkReply>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// A name for the form: the last segment only, never a local path, and nothing
// that could end the header it sits in.
QString bareName(const QString &name)
{
    // A path such as "/home/pics/a.png" becomes "a.png"; quotes and line breaks are then dropped,
    // because the name ends up inside a quoted header value.
    QString out = QFileInfo(name).fileName();
    out.remove(QLatin1Char('"'));
    out.remove(QLatin1Char('\r'));
    out.remove(QLatin1Char('\n'));
    return out;
}

QString extensionOf(const QString &path)
{
    // Only the last segment is searched, so a dot in a folder name does not count. The dot is
    // kept: "a.tar.gz" gives ".gz", and a name without a dot gives an empty string.
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

// Reads a reply body as a photo. JSON that is not an object gives none without a log line; a
// JsonError from parsing or reading is logged and also gives none, so it does not escape into the
// upload coroutines.
std::optional<Photo> photoOf(const QByteArray &bytes)
{
    try {
        const JsonDoc doc = JsonDoc::parse(bytes);
        if (!doc.root().isObject())
            return std::nullopt;
        return Photo::fromJson(doc.root());
    } catch (const JsonError &error) {
        qCWarning(lcProviders).noquote() << QStringLiteral("The upload failed:") << error.what();
        return std::nullopt;
    }
}

} // namespace

void UploadCancel::cancel()
{
    // The flag is set before the abort because the abort can finish the reply at once, and
    // sendChunks must find the flag set when it resumes. The pointer is null when no reply is
    // alive; then the flag alone stops the next chunk.
    m_cancelled = true;
    if (m_current)
        m_current->abort();
}

std::optional<QString> UploadProvider::refusal(qint64 size)
{
    // The limit itself is allowed: 10485760 bytes pass, 10485761 are refused.
    if (size > maxUploadBytes)
        return tr_("Sorry files bigger than 10MB can't be uploaded.");
    return std::nullopt;
}

QCoro::Task<Photo> UploadProvider::upload(QString path, QString folder, Progress onProgress, QString fileType,
    std::optional<UploadFile> file, std::optional<qint64> fileId, std::shared_ptr<UploadCancel> cancel)
{
    Source source;
    // Content in memory takes precedence: the path is then neither checked nor read.
    if (file) {
        source.bytes = file->bytes;
        source.size = file->bytes.size();
        source.fileName = bareName(file->name);
    } else {
        source.path = path;
        source.size = QFileInfo(path).size();
        // The name sent is made from the clock, not taken from the path: at 1234 ms, "cat.jpg"
        // goes out as "1234000.jpg".
        source.fileName = QString::number(QDateTime::currentMSecsSinceEpoch() * 1000) + extensionOf(path);
        // This must come before sendChunks, which opens the path without asking again.
        if (!LocalFiles::mayRead(path)) {
            qCWarning(lcProviders).noquote() << QStringLiteral("The upload failed:")
                                             << QStringLiteral("the file was neither picked nor made here");
            co_return Photo {};
        }
    }
    if (const auto message = refusal(source.size)) {
        MessageService::instance()->showError(*message);
        co_return Photo {};
    }
    QList<QPair<QByteArray, QByteArray>> headers;
    headers.append(qMakePair(QByteArrayLiteral("folder"), folder.toUtf8()));
    headers.append(qMakePair(QByteArrayLiteral("file_type"), fileType.toUtf8()));
    // The header is left out entirely when there is no file id, rather than sent empty.
    if (fileId)
        headers.append(qMakePair(QByteArrayLiteral("file_id"), QByteArray::number(*fileId)));
    auto task
        = sendChunks(std::move(source), std::move(headers), {}, std::move(onProgress), std::move(cancel));
    co_return co_await task;
}

// Unlike upload, this keeps the file's own name, uses a fixed folder, takes the file type from the
// extension and offers no cancelling.
QCoro::Task<Photo> UploadProvider::uploadBytes(QString path, Progress onProgress)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The dot is skipped here, unlike in extensionOf: "list.csv" gives "csv".
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    qCDebug(lcProviders).noquote() << QStringLiteral("extension ") + extension;
    // A missing file has size 0, which passes the size limit but is turned away by sendChunks as
    // nothing to send.
    Source source { path, std::nullopt, QFileInfo(path).size(), bareName(name) };
    if (!LocalFiles::mayRead(path)) {
        qCWarning(lcProviders).noquote() << QStringLiteral("The upload failed:")
                                         << QStringLiteral("the file was neither picked nor made here");
        co_return Photo {};
    }
    if (const auto message = refusal(source.size)) {
        MessageService::instance()->showError(*message);
        co_return Photo {};
    }
    QList<QPair<QByteArray, QByteArray>> headers;
    headers.append(qMakePair(QByteArrayLiteral("folder"), QByteArrayLiteral("import/products/")));
    headers.append(qMakePair(QByteArrayLiteral("file_type"), extension.toUtf8()));
    QList<QPair<QString, QString>> extra;
    extra.append(qMakePair(QStringLiteral("for_upload"), QStringLiteral("1")));
    auto task
        = sendChunks(std::move(source), std::move(headers), std::move(extra), std::move(onProgress), {});
    co_return co_await task;
}

// Sends the chunks strictly in order, each awaited before the next starts. The first failure ends
// the upload; chunks already accepted are not sent again or withdrawn here.
QCoro::Task<Photo> UploadProvider::sendChunks(Source source, QList<QPair<QByteArray, QByteArray>> headers,
    QList<QPair<QString, QString>> extraFields, Progress onProgress, std::shared_ptr<UploadCancel> cancel)
{
    QNetworkAccessManager *network = BaseService::environment().network;
    const QUrl url(BaseService::currentBaseUrl().toString() + QStringLiteral("/fileuploadchunk"));
    // Taken once before the loop, so all chunks carry the same token even if the stored one
    // changes meanwhile.
    const QByteArray bearer = QByteArrayLiteral("Bearer ") + BaseService::capture().accessToken.toUtf8();
    const qint64 size = source.size;
    // An empty source must stop here: with size 0 the chunk size would be 0 too, and the chunk
    // count below would divide by zero.
    if (size <= 0 || !network) {
        qCWarning(lcProviders).noquote()
            << QStringLiteral("The upload failed:") << QStringLiteral("nothing to send");
        co_return Photo {};
    }
    QFile disk(source.path);
    // The file is opened only when there are no bytes in memory.
    if (!source.bytes && !disk.open(QIODevice::ReadOnly)) {
        qCWarning(lcProviders).noquote() << QStringLiteral("The upload failed:") << disk.errorString();
        co_return Photo {};
    }
    const qint64 chunkSize = size <= chunkLimit ? size : chunkLimit;
    // Rounds up so that a remainder gets its own chunk: 1200000 bytes in chunks of 500000 make 3,
    // the last with 200000. A file within the limit is one chunk of its full size.
    const qint64 chunks = (size + chunkSize - 1) / chunkSize;
    QByteArray last;
    for (qint64 i = 0; i < chunks; ++i) {
        // Catches a cancel that came before the first chunk or between two, when there may be no
        // reply to abort.
        if (cancel && cancel->cancelled()) {
            qCWarning(lcProviders).noquote()
                << QStringLiteral("The upload failed:") << QStringLiteral("cancelled");
            co_return Photo {};
        }
        const qint64 start = i * chunkSize;
        // `end` is exclusive, while Content-Range names the last byte sent, hence the `end - 1`
        // below: the third chunk of 1200000 bytes is "bytes 1000000-1199999/1200000".
        const qint64 end = std::min(start + chunkSize, size);
        // The disk read has no seek: it relies on the loop going forward from the start of the
        // file, one chunk per turn.
        const QByteArray bytes
            = source.bytes ? source.bytes->mid(start, end - start) : disk.read(end - start);
        ApiForm form;
        form.file({ QStringLiteral("file"), source.fileName, "application/octet-stream", bytes });
        // Copied, not moved, because the next chunk needs the same fields.
        form.fields = extraFields;
        QNetworkRequest request(url);
        request.setRawHeader("Authorization", bearer);
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);
        request.setRawHeader(
            "Content-Range", QStringLiteral("bytes %1-%2/%3").arg(start).arg(end - 1).arg(size).toLatin1());
        // Links the new reply to the cancel object, so cancel() aborts this chunk, and to the
        // progress callback. The reply is also the connection's context, so the connection ends
        // with it.
        const auto started = [cancel, onProgress, start, end, size](QNetworkReply *reply) {
            if (cancel)
                cancel->m_current = reply;
            if (!onProgress)
                return;
            QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [=](qint64 sent, qint64 total) {
                // The form's own bytes count too: scale what was sent to the chunk.
                if (total <= 0)
                    return;
                // For the second chunk of 1200000 bytes, half sent counts as 250000; with the
                // 500000 before it, progress is 0.625.
                const double part = std::min(1.0, double(sent) / double(total)) * double(end - start);
                onProgress((part + double(start)) / double(size));
            });
        };
        auto sending = BaseService::sendForm(request, std::move(form), started);
        const ApiReply reply = co_await sending;
        // Each reply overwrites the one before, so only the final chunk's body is read as the
        // photo.
        last = reply.bytes;
        // A refused reply counts as having no status; its code becomes 0, which fails the 2xx
        // test, and the log shows the status text instead of a number.
        const std::optional<int> status = reply.refused ? std::nullopt : reply.status;
        const int code = status.value_or(0);
        if (code < 200 || code > 299 || (cancel && cancel->cancelled())) {
            qCWarning(lcProviders).noquote() << QStringLiteral("The upload failed:")
                                             << (status ? QString::number(code) : reply.statusText);
            co_return Photo {};
        }
    }
    // Reaching 1.0 means that all chunks were accepted; the photo can still come back empty if the
    // last body is no record.
    if (onProgress)
        onProgress(1.0);
    qCDebug(lcProviders).noquote() << QStringLiteral("success?");
    if (const auto photo = photoOf(last))
        co_return *photo;
    qCWarning(lcProviders).noquote() << QStringLiteral("The upload failed:")
                                     << QStringLiteral("the reply is no record");
    co_return Photo {};
}

QCoro::Task<std::optional<Photo>> UploadProvider::imageUpload(
    QString path, QString folder, QString description, qint64 fileableId, QString fileableType, QString type)
{
    QNetworkAccessManager *network = BaseService::environment().network;
    qCDebug(lcProviders).noquote() << QStringLiteral("about to send image");
    // The whole file is read before the loader is shown, so leaving early here has no loader to
    // close.
    const std::optional<QByteArray> content = LocalFiles::read(path);
    if (!network || !content)
        co_return std::nullopt;
    LoaderHandle loader = MessageService::instance()->showLoader(true);
    ApiForm form;
    form.field(QStringLiteral("folder"), folder)
        .field(QStringLiteral("description"), description)
        .field(QStringLiteral("bytes"), QStringLiteral("from_bytes"))
        .field(QStringLiteral("type"), type)
        .field(QStringLiteral("fileable_id"), QString::number(fileableId))
        .field(QStringLiteral("fileable_type"), fileableType);
    // The file's own name: its local path stays on this machine.
    form.file({ QStringLiteral("file"), bareName(path), "application/octet-stream", *content });
    QNetworkRequest request(QUrl(BaseService::currentBaseUrl().toString() + QStringLiteral("/fileupload")));
    request.setRawHeader(
        "Authorization", QByteArrayLiteral("Bearer ") + BaseService::capture().accessToken.toUtf8());
    qCDebug(lcProviders).noquote() << QStringLiteral("sending image");
    auto sending = BaseService::sendForm(request, std::move(form));
    const ApiReply reply = co_await sending;
    // Closed before the reply is judged, so none of the returns below leaves it showing.
    loader.close();
    qCDebug(lcProviders).noquote() << QStringLiteral("done uploading");
    const std::optional<int> status = reply.refused ? std::nullopt : reply.status;
    const QByteArray &body = reply.bytes;
    if (!status) {
        qCWarning(lcProviders).noquote() << QStringLiteral("The upload got no answer:") << reply.statusText;
        co_return std::nullopt;
    }
    // Narrower than the chunked path, which takes any 2xx: here a 204 is handled as a failure with
    // a message to the user, while no answer at all is only logged.
    if (*status == 200 || *status == 201) {
        if (auto photo = photoOf(body))
            co_return photo;
        co_return std::nullopt;
    }
    qCWarning(lcProviders).noquote() << ApiRefusal::of(reply).bodyExcerpt()
                                     << QStringLiteral("image not sent");
    MessageService::instance()->showError(tr_("image not sent uploaded"));
    co_return std::nullopt;
}

QCoro::Task<std::optional<Photo>> UploadProvider::heldImageUpload(
    Photo photo, QString folder, QString description, qint64 fileableId, QString fileableType, QString type)
{
    if (!photo.bytes)
        co_return std::nullopt;
    const QString name = photo.name.value_or(QString());
    const qsizetype dot = name.lastIndexOf(u'.');
    // The suffix comes from the photo's name, "cut.png" giving ".png"; without a name or a dot it
    // is ".jpg".
    const std::optional<QString> kept
        = LocalFiles::keep(*photo.bytes, dot >= 0 ? name.mid(dot) : QStringLiteral(".jpg"));
    if (!kept)
        co_return std::nullopt;
    auto sending = imageUpload(*kept, folder, description, fileableId, fileableType, type);
    std::optional<Photo> stored = co_await std::move(sending);
    // Removed only after the send has ended, since imageUpload reads the bytes from this path, and
    // removed whether or not a photo came back.
    QFile::remove(*kept);
    co_return stored;
}
