#pragma once

#include <QByteArray>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoro/QCoroTask>

#include <optional>

// Preparing pictures before upload: shrinking large ones to a lower JPEG
// quality and writing a cropped copy. Picking happens in the view
// (ImagePicker), cropping with CropScreen, both of which end up here.
class ImageTools : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ImageTools(QObject *parent = nullptr);

    // The JPEG quality a picture of this many bytes is compressed at, or
    // nullopt when it is small enough (300 KB and less) to be sent as it is.
    static std::optional<int> compressQuality(qint64 byteCount);

    // Re-encodes `bytes` as JPEG at `quality`; nullopt when they are not a picture.
    static std::optional<QByteArray> encodeJpeg(const QByteArray &bytes, int quality);

    // The bytes, compressed when large. A large picture is encoded on a
    // worker while a dismissible loader shows; the loader is closed on every
    // outcome. nullopt when the bytes could not be decoded as a picture.
    static QCoro::Task<std::optional<QByteArray>> compressImageFromBytes(QByteArray bytes);
    // The same for a file on disk; nullopt when it cannot be read either.
    static QCoro::Task<std::optional<QByteArray>> compressImage(QString path);

    // Writes the part `normalizedRect` (fractions 0..1 of the width and
    // height) of the picture at `path` as a JPEG of the given quality into a
    // file of its own in the temporary folder, readable by this user only,
    // and returns its path; empty when the picture cannot be read or written.
    // It decodes and encodes the whole picture: views crop through CropJob,
    // which runs it on a worker.
    static QString cropToFile(const QString &path, const QRectF &normalizedRect, int quality);

    // A local file's path from a picker's address ("file:///a/b.jpg" -> "/a/b.jpg").
    Q_INVOKABLE static QString localPath(const QUrl &url);
};

// One crop of a cropping screen, run on a worker so that a large photo does
// not stop the window: `start` returns at once, `finished` brings the
// cropped copy's path (empty when it could not be made). A crop that ends
// after its screen is gone reports nothing.
class CropJob : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit CropJob(QObject *parent = nullptr);

    bool busy() const { return m_busy; }
    // Ignored while a crop runs.
    Q_INVOKABLE void start(const QString &path, const QRectF &normalizedRect, int quality);

Q_SIGNALS:
    void busyChanged();
    void finished(const QString &path);

private:
    QCoro::Task<> run(QString path, QRectF normalizedRect, int quality);

    bool m_busy = false;
};
