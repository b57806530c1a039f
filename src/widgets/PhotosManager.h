#pragma once

#include "models/catalogue/Photo.h"
#include "platform/media/MediaPicker.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class VideoCompressor;

// A tile of the photo manager: the photo's description, what the tile
// draws (`source`: the kept content through the photo picture provider, a
// server address or a local file), where that comes from (`sourceKind`:
// "bytes", "network", "local" or "none"), and whether it is a video.
struct PhotoTile
{
    Q_GADGET
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(QString sourceKind MEMBER sourceKind)
    Q_PROPERTY(bool isVideo MEMBER isVideo)

public:
    bool operator==(const PhotoTile &) const = default;
    QString description = {};
    QString source = {};
    QString sourceKind = {};
    bool isVideo = false;
};
Q_DECLARE_METATYPE(PhotoTile)

// The state of the photo and video manager: the list of a record's pictures
// and videos, one row per tile. Pictures stay here as compressed bytes until
// the caller saves its record; videos are uploaded at once (with their
// thumbnails) and come back as the server's records. Every change of the
// list is told through `listChanged`.
class PhotosManager : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY listChanged)
    // One PhotoTile per photo.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY listChanged)
    // The list as `photo` values, content included (it stays in C++).
    Q_PROPERTY(QVariantList photos READ photoValues NOTIFY listChanged)

public:
    // What the manager works with; tests hand their doubles. Made by QML,
    // what is not handed comes from the engine that made it.
    struct Services
    {
        MediaPicker *picker = nullptr;
        VideoCompressor *compressor = nullptr;
        // Sends one file: (path, folder, file type, file id) to the server's record.
        std::function<QCoro::Task<Photo>(QString, QString, QString, std::optional<qint64>)> upload = {};
        // The picture's bytes as they are kept: compressed when large; none
        // when the file is not a picture.
        std::function<QCoro::Task<std::optional<QByteArray>>(QString)> compressImage = {};
        // The configured compression quality of videos.
        std::function<QString()> videoQuality = {};
    };

    explicit PhotosManager(QObject *parent = nullptr);
    ~PhotosManager() override;

    void setServices(Services services);

    void classBegin() override;
    void componentComplete() override { }

    // The caller's list (of `photo` values), taken once: a later list is not
    // taken over.
    Q_INVOKABLE void setInitialPhotos(const QVariantList &photos);
    void setInitialPhotos(QList<Photo> photos);
    const QList<Photo> &photos() const { return m_photos; }
    QVariantList photoValues() const { return valuesOf(m_photos); }
    int count() const { return int(m_photos.size()); }

    // The buttons.
    Q_INVOKABLE void camera();
    Q_INVOKABLE void gallery();
    Q_INVOKABLE void record();
    Q_INVOKABLE void video();

    // The tile's buttons and the reordering.
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void move(int from, int to);
    Q_INVOKABLE void setCaption(int index, const QString &text);
    // A caption is the record's name and its description.
    static void setCaptionOf(Photo &photo, const QString &text);
    // The photo editor's list (of `photo` values), each time it hands one back.
    Q_INVOKABLE void takeEditorList(const QVariantList &photos);
    void takeEditorList(QList<Photo> photos);

    // The flows, awaitable for tests.
    QCoro::Task<> takeCameraPicture();
    QCoro::Task<> pickGalleryPictures();
    QCoro::Task<> pickVideo(MediaPicker::Source source);
    // Appends a picture record made of the picked file and its kept bytes.
    QList<Photo> addFile(const PickedFile &file, const QByteArray &bytes);
    // Checks, compresses and uploads the videos; each upload runs on its
    // own, and this returns once all have been started.
    QCoro::Task<> onVideo(QList<PickedFile> files);
    // Uploads that have started and not finished.
    int uploadsRunning() const { return m_uploadsRunning; }

    static void uploadProgress(double fraction);

    // The record of a picture added on this machine.
    static Photo localPicture(const PickedFile &file, const QByteArray &bytes);

    QVariantList tiles() const;
    static PhotoTile tileOf(const Photo &photo);

    // Photo records as the views hold them, and back. An entry that is no
    // `photo` value is left out, with a console line.
    static QVariantList valuesOf(const QList<Photo> &photos);
    static QList<Photo> photosOf(const QVariantList &values);

Q_SIGNALS:
    void listChanged();
    // The photo editor should open on the list at `start`; `onCopy` when the
    // editor works on a copy (opened from a tile).
    void editorRequested(int start, bool onCopy);
    // An upload ended (with the video added or not).
    void uploadFinished();

private:
    void announce();
    QCoro::Task<> uploadVideo(QString path);

    Services m_services;
    QList<Photo> m_photos;
    bool m_taken = false;
    int m_uploadsRunning = 0;
};
