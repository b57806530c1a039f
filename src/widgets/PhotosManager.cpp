/*
 * Holds one list of photo records and runs the coroutines that fill it. The button calls start a
 * flow and return at once. Pictures are compressed and appended with their bytes, then the editor
 * is asked for; videos pass through onVideo() to uploadVideo() and are appended as the server's
 * answer. Any wait may outlast the manager, so the flows hold a QPointer to it and test that
 * before they touch members again.
 */
#include "widgets/PhotosManager.h"

#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "models/PhotoValues.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/media/LocalFiles.h"
#include "platform/media/VideoCompressor.h"
#include "providers/UploadProvider.h"
#include "widgets/ImageTools.h"
#include "widgets/PhotoImages.h"
#include "widgets/VideoUpload.h"

#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

#include <chrono>

namespace {
// A picker to ask; a missing one is told on the console and nothing is picked.
bool canPick(const MediaPicker *picker)
{
    if (!picker)
        qCWarning(lcViews).noquote() << QStringLiteral("no media picker");
    return picker != nullptr;
}

// The texts are taken by value because they live in the coroutine's frame, which may go on after
// the caller has returned.
QCoro::Task<Photo> uploadThrough(
    UploadProvider *uploads, QString path, QString folder, QString fileType, std::optional<qint64> fileId)
{
    // Without the provider nothing is uploaded: the upload fails as a
    // refused one does.
    if (!uploads)
        co_return Photo();
    auto sending = uploads->upload(std::move(path), std::move(folder), &PhotosManager::uploadProgress,
        std::move(fileType), std::nullopt, fileId);
    co_return co_await sending;
}
} // namespace

// Compressing pictures needs nothing from the engine, so it is set here; the other services come
// from classBegin() or setServices().
PhotosManager::PhotosManager(QObject *parent)
    : QObject(parent)
    , m_services { .compressImage = [](QString path) { return ImageTools::compressImage(std::move(path)); } }
{
}

// Called by the QML engine on objects it makes, before their properties are set. Only empty places
// are filled, so services handed over earlier stay.
void PhotosManager::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    if (!m_services.picker)
        m_services.picker = services.find<MediaPicker>();
    if (!m_services.compressor)
        m_services.compressor = services.find<VideoCompressor>();
    if (!m_services.upload)
        m_services.upload = [uploads = services.find<UploadProvider>()](QString path, QString folder,
                                QString fileType, std::optional<qint64> fileId) {
            return uploadThrough(uploads, std::move(path), std::move(folder), std::move(fileType), fileId);
        };
    // Asked anew for each onVideo() call, so a changed setting counts from the next pick on. A
    // missing or deleted config gives an empty text.
    if (!m_services.videoQuality)
        m_services.videoQuality = [config = QPointer<const RemoteConfig>(services.find<RemoteConfig>())] {
            return config ? config->getString(QStringLiteral("quorvel_video_compression_quality"))
                          : QString();
        };
}

PhotosManager::~PhotosManager() = default;

void PhotosManager::setServices(Services services)
{
    // Replaces the whole set, the constructor's compressImage included; the picture flows call
    // that one without a test, so the new set has to bring its own.
    m_services = std::move(services);
}

void PhotosManager::setInitialPhotos(const QVariantList &photos)
{
    setInitialPhotos(photosOf(photos));
}

void PhotosManager::setInitialPhotos(QList<Photo> photos)
{
    // announce() sets the flag too: once the list has changed in another way, a late first list is
    // ignored rather than written over it.
    if (m_taken)
        return;
    m_taken = true;
    m_photos = std::move(photos);
    Q_EMIT listChanged();
}

void PhotosManager::announce()
{
    m_taken = true;
    Q_EMIT listChanged();
}

Photo PhotosManager::localPicture(const PickedFile &file, const QByteArray &bytes)
{
    Photo photo;
    const QString base = QFileInfo(file.path).fileName();
    photo.name = base;
    photo.description = base;
    photo.path = file.path;
    photo.originalPath = file.path;
    photo.thumbnail = file.path;
    photo.type = QStringLiteral("image");
    // The size of the kept, possibly compressed bytes, not of the file on disk.
    photo.size = double(bytes.size());
    photo.bytes = bytes;
    return photo;
}

QList<Photo> PhotosManager::addFile(const PickedFile &file, const QByteArray &bytes)
{
    m_photos.append(localPicture(file, bytes));
    announce();
    return m_photos;
}

void PhotosManager::camera()
{
    startDetached(takeCameraPicture(), QStringLiteral("camera picture"), TellUser::Yes);
}

void PhotosManager::gallery()
{
    startDetached(pickGalleryPictures(), QStringLiteral("gallery pictures"), TellUser::Yes);
}

void PhotosManager::record()
{
    startDetached(pickVideo(MediaPicker::Source::Camera), QStringLiteral("camera video"), TellUser::Yes);
}

void PhotosManager::video()
{
    startDetached(pickVideo(MediaPicker::Source::Gallery), QStringLiteral("gallery video"), TellUser::Yes);
}

QCoro::Task<> PhotosManager::takeCameraPicture()
{
    QPointer<PhotosManager> self(this);
    if (!canPick(m_services.picker))
        co_return;
    const auto picked = co_await m_services.picker->pickPicture(this, MediaPicker::Source::Camera);
    // A cancelled pick ends here without opening the editor, unlike the gallery flow.
    if (!self || !picked)
        co_return;
    const auto bytes = co_await m_services.compressImage(picked->path);
    if (!self)
        co_return;
    if (!bytes) {
        qCWarning(lcViews).noquote() << QStringLiteral("not a picture:") << picked->name;
        co_return;
    }
    addFile(*picked, *bytes);
    // Opens on the picture just appended, the last row.
    Q_EMIT editorRequested(int(m_photos.size()) - 1, false);
}

QCoro::Task<> PhotosManager::pickGalleryPictures()
{
    QPointer<PhotosManager> self(this);
    if (!canPick(m_services.picker))
        co_return;
    const QList<PickedFile> files = co_await m_services.picker->pickPictures(this);
    for (const PickedFile &file : files) {
        if (!self)
            co_return;
        // One file after another, so the rows keep the order of the pick and each appears as soon
        // as it is ready.
        const auto bytes = co_await m_services.compressImage(file.path);
        if (!self)
            co_return;
        if (!bytes) {
            qCWarning(lcViews).noquote() << QStringLiteral("not a picture:") << file.name;
            // One file that is no picture does not stop the rest.
            continue;
        }
        addFile(file, *bytes);
    }
    // An empty pick never enters the loop and its tests, so the manager is tested here again. The
    // start below is the last row, or -1 when the list is empty.
    if (!self)
        co_return;
    // Also after an empty pick: the editor opens on the list as it is.
    Q_EMIT editorRequested(int(m_photos.size()) - 1, false);
}

QCoro::Task<> PhotosManager::pickVideo(MediaPicker::Source source)
{
    using namespace std::chrono_literals;
    QPointer<PhotosManager> self(this);
    // The longest video asked for: 30 seconds when filmed now, 60 when taken from the gallery.
    const auto maxDuration = source == MediaPicker::Source::Camera ? 30s : 60s;
    if (!canPick(m_services.picker))
        co_return;
    auto pick = m_services.picker->pickVideo(this, source, maxDuration);
    const auto picked = co_await pick;
    if (!self || !picked)
        co_return;
    const QList<PickedFile> files { *picked };
    auto task = onVideo(files);
    co_await task;
}

QCoro::Task<> PhotosManager::onVideo(QList<PickedFile> files)
{
    QPointer<PhotosManager> self(this);
    const VideoQuality quality
        = videoQualityFromText(m_services.videoQuality ? m_services.videoQuality() : QString());
    for (const PickedFile &file : files) {
        if (!self)
            co_return;
        // The picker's own figure comes first; the disk is asked only when it gave none.
        const qint64 size = file.size ? *file.size : QFileInfo(file.path).size();
        auto preparing = videoForUpload(file.path, size, m_services.compressor, quality);
        const std::optional<QString> toUpload = co_await preparing;
        if (!self)
            co_return;
        // No path means this file is not to be uploaded; the next one still gets its turn.
        if (!toUpload)
            continue;
        // Not awaited: the next file is handled at once.
        startDetached(uploadVideo(*toUpload), QStringLiteral("video upload"));
    }
}

// Uploads the video, then a still of it under the id the video got, and appends the record that
// the second upload returns. If either step fails, an error is shown and the list stays as it was.
QCoro::Task<> PhotosManager::uploadVideo(QString path)
{
    QPointer<PhotosManager> self(this);
    // QCoro tasks run at once up to their first wait, so the upload is counted by the time the
    // call returns its task.
    ++m_uploadsRunning;
    // This upload's own dialog: several uploads may run at once, and each
    // closes only the one it opened.
    LoaderHandle loader = MessageService::instance()->showLoader(true);
    // A copy in the coroutine's frame: the upload goes on with it even if the manager is deleted
    // meanwhile.
    auto services = m_services;
    const Photo video
        = co_await services.upload(path, QStringLiteral("/products/"), QStringLiteral("video"), std::nullopt);
    // The common end of both outcomes, to be run once on each path. The dialog is closed even when
    // the manager is gone; the count and the signal need it alive. It runs before any error is
    // shown, and before the new row is appended, so uploadFinished arrives ahead of listChanged.
    auto finish = [&] {
        loader.close();
        if (self) {
            --m_uploadsRunning;
            Q_EMIT uploadFinished();
        }
    };
    if (!video.id) {
        finish();
        MessageService::instance()->showError(tr_("Couldn't upload media"));
        co_return;
    }
    // Without the compressor there is no still, and the upload fails.
    std::optional<QString> still;
    if (services.compressor)
        still = co_await services.compressor->thumbnail(path);
    Photo saved;
    if (still) {
        const QString stillPath = *still;
        LocalFiles::noteOwn(stillPath); // made here from the uploaded video
        // The video's id ties the still to the record made by the first upload.
        saved = co_await services.upload(
            stillPath, QStringLiteral("/products/"), QStringLiteral("video_thumbnail"), video.id);
    }
    finish();
    if (!saved.id) {
        MessageService::instance()->showError(tr_("Couldn't upload media"));
        co_return;
    }
    // Tested after finish(), as a slot on uploadFinished may also have deleted the manager.
    if (!self)
        co_return;
    m_photos.append(saved);
    announce();
}

// Static, so an upload can still report after the manager is gone.
void PhotosManager::uploadProgress(double fraction)
{
    qCDebug(lcViews).noquote() << QStringLiteral("upload progress") << fraction;
}

void PhotosManager::remove(int index)
{
    // An index outside the list changes nothing and sends no signal.
    if (index < 0 || index >= m_photos.size())
        return;
    m_photos.removeAt(index);
    announce();
}

void PhotosManager::move(int from, int to)
{
    if (from < 0 || from >= m_photos.size() || to < 0 || to >= m_photos.size() || from == to)
        return;
    // `to` is the place in the finished list: in A, B, C, move(0, 2) takes A out, leaving B, C,
    // and inserts it at 2 for B, C, A.
    Photo photo = m_photos.takeAt(from);
    m_photos.insert(to, std::move(photo));
    announce();
}

void PhotosManager::setCaption(int index, const QString &text)
{
    if (index < 0 || index >= m_photos.size())
        return;
    setCaptionOf(m_photos[index], text);
    announce();
}

void PhotosManager::setCaptionOf(Photo &photo, const QString &text)
{
    photo.name = text;
    photo.description = text;
}

void PhotosManager::takeEditorList(const QVariantList &photos)
{
    takeEditorList(photosOf(photos));
}

void PhotosManager::takeEditorList(QList<Photo> photos)
{
    // Replaces the whole list each time, unlike the initial one, which is taken once.
    m_photos = std::move(photos);
    announce();
}

PhotoTile PhotosManager::tileOf(const Photo &photo)
{
    // A record with an id but an address under four characters is neither from the server nor
    // local, and without bytes its tile stays "none".
    const bool fromServer = photo.id && photo.url && photo.url->size() >= 4;
    const bool local = !photo.id && photo.path;
    QString kind = QStringLiteral("none");
    QString source;
    // Kept bytes win over an address, so a picture that has both shows its local content.
    if (photo.bytes) {
        kind = QStringLiteral("bytes");
        source = PhotoImages::address(*photo.bytes);
    } else if (fromServer) {
        kind = QStringLiteral("network");
        source = *photo.url;
    } else if (local) {
        kind = QStringLiteral("local");
        // Without a thumbnail the kind stays "local" and the source is empty.
        source = photo.thumbnail ? QUrl::fromLocalFile(*photo.thumbnail).toString() : QString();
    }
    return { .description = photo.description,
        .source = source,
        .sourceKind = kind,
        .isVideo = photo.type == QLatin1String("video") };
}

QVariantList PhotosManager::tiles() const
{
    // The addresses made below can be drawn only with the provider on this object's engine. Each
    // reading also calls address() again for the kept pictures, which shelves evicted bytes anew.
    PhotoImages::installFor(this);
    QVariantList out;
    for (const Photo &photo : m_photos)
        out.append(QVariant::fromValue(tileOf(photo)));
    return out;
}

QVariantList PhotosManager::valuesOf(const QList<Photo> &photos)
{
    return photoValuesOf(photos);
}

QList<Photo> PhotosManager::photosOf(const QVariantList &values)
{
    return photoListOf(values);
}

#include "moc_PhotosManager.cpp"
