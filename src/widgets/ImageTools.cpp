/*
 * Re-encodes large pictures as JPEG and cuts crops out of picture files. For an upload, the byte
 * count chooses a quality, and only a count that gets one leads to decoding and encoding on a
 * worker; a crop goes from CropJob to a worker and comes back as the new file's path. The
 * functions run on workers are static and use nothing but their arguments, while loader, busy flag
 * and signals stay with the coroutines that wait. Failure comes back as nullopt or an empty path.
 */
#include "widgets/ImageTools.h"

#include "core/Worker.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "platform/Log.h"
#include "platform/media/LocalFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>

using namespace Qt::StringLiterals;

ImageTools::ImageTools(QObject *parent)
    : QObject(parent)
{
}

// Each bound belongs to the step below it, in units of 1024 bytes: 307200 bytes are exactly 300
// and give nullopt, one byte more gives 100, a full megabyte (1024) gives 95 and two (2048) give
// 80.
std::optional<int> ImageTools::compressQuality(qint64 byteCount)
{
    const double kb = double(byteCount) / 1024.0;
    qCDebug(lcViews).noquote() << "megabytes size" << kb / 1024.0;
    if (kb <= 300)
        return std::nullopt;
    const int quality = kb <= 500 ? 100 : kb <= 1500 ? 95 : kb <= 2000 ? 90 : 80;
    qCDebug(lcViews).noquote() << "comppress" << quality;
    return quality;
}

std::optional<QByteArray> ImageTools::encodeJpeg(const QByteArray &bytes, int quality)
{
    QBuffer in;
    in.setData(bytes);
    QImageReader reader(&in);
    // Photos from phones carry their orientation in the metadata; keep it.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image))
        return std::nullopt;
    return out;
}

QCoro::Task<std::optional<QByteArray>> ImageTools::compressImageFromBytes(QByteArray bytes)
{
    std::optional<QByteArray> result;
    const std::optional<int> quality = compressQuality(bytes.size());
    if (!quality) {
        // Returned undecoded: bytes this few are not checked to be a picture, so nullopt can only
        // come from a larger input.
        result = bytes;
        co_return result;
    }
    LoaderHandle loader = MessageService::instance()->showLoader(true);
    // On the program's workers: Qt's own pool stays free for the pictures a
    // page converts while it is built.
    auto encoding = onWorker([bytes, q = *quality] { return encodeJpeg(bytes, q); });
    result = co_await encoding;
    loader.close();
    if (!result)
        qCWarning(lcViews) << "compress: the picture could not be decoded";
    co_return result;
}

QCoro::Task<std::optional<QByteArray>> ImageTools::compressImage(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcViews) << "compress: cannot read" << path;
        co_return std::nullopt;
    }
    std::optional<QByteArray> result = co_await compressImageFromBytes(file.readAll());
    co_return result;
}

QString ImageTools::cropToFile(const QString &path, const QRectF &normalizedRect, int quality)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    const QRectF unit(0, 0, 1, 1);
    const QRectF r = normalizedRect.intersected(unit);
    // Rounds outwards, so a pixel the crop touches in part is kept: the left half of a picture 101
    // wide ends at 50.5 and takes 51 columns. The second cut holds a rounded-up edge inside the
    // picture.
    const QRect pixels = QRectF(
        r.x() * image.width(), r.y() * image.height(), r.width() * image.width(), r.height() * image.height())
                             .toAlignedRect()
                             .intersected(image.rect());
    if (pixels.isEmpty())
        return {};
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    QDir().mkpath(dir);
    // A name of its own, made with the file (owner-only): a person's photo in
    // a shared temporary folder is not for the other users of the machine,
    // and two crops never write over each other.
    QTemporaryFile file(dir + u"/crop-XXXXXX.jpg"_s);
    if (!file.open())
        return {};
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(std::clamp(quality, 0, 100));
    if (!writer.write(image.copy(pixels)) || !file.flush())
        return {}; // the file goes with `file`
    // Only a fully written and flushed JPEG outlives `file`; the returns above leave auto-removal
    // on, which deletes a partial one.
    file.setAutoRemove(false);
    const QString out = file.fileName();
    LocalFiles::noteOwn(out);
    return out;
}

CropJob::CropJob(QObject *parent)
    : QObject(parent)
{
}

void CropJob::start(const QString &path, const QRectF &normalizedRect, int quality)
{
    if (m_busy)
        return;
    m_busy = true;
    Q_EMIT busyChanged();
    startDetached(run(path, normalizedRect, quality), u"Cropping a picture"_s);
}

QCoro::Task<> CropJob::run(QString path, QRectF normalizedRect, int quality)
{
    QPointer<CropJob> self(this);
    // The worker gets copies and calls a static function, so it never touches the job, which may
    // be destroyed meanwhile.
    auto cropping = onWorker(
        [path, normalizedRect, quality] { return ImageTools::cropToFile(path, normalizedRect, quality); });
    const QString out = co_await cropping;
    if (!self)
        co_return;
    // Cleared before `finished` goes out, so a handler of it can start the next crop without being
    // turned away.
    m_busy = false;
    Q_EMIT busyChanged();
    Q_EMIT finished(out);
}

QString ImageTools::localPath(const QUrl &url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

#include "moc_ImageTools.cpp"
