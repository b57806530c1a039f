/*
 * Turns files from the media picker into photo records, one from the camera or several from the
 * gallery. The QML calls start detached coroutines, which pass each picked file to add(); that
 * runs the compressor held in m_services and emits added() with the resulting record. The object
 * can be destroyed while a coroutine waits, so each one keeps a QPointer to it and checks that
 * before using a member again.
 */
#include "media/PhotosEditing.h"

#include "core/messages/Detached.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "widgets/ImageTools.h"
#include "widgets/PhotoImages.h"
#include "widgets/PhotosManager.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>

PhotosEditing::PhotosEditing(QObject *parent)
    : QObject(parent)
    , m_services { .picker = nullptr,
        .compressImage = [](QString path) { return ImageTools::compressImage(std::move(path)); } }
{
}

void PhotosEditing::setServices(Services services)
{
    // Replaces the whole set, the default compressor included, so `services` must bring its own
    // compressImage: add() calls it without a check.
    m_services = std::move(services);
}

void PhotosEditing::classBegin()
{
    // A picker handed in through setServices() before this point wins over the engine's.
    if (!m_services.picker)
        m_services.picker = ProgramServices::of(this).find<MediaPicker>();
}

void PhotosEditing::camera()
{
    startDetached(takePicture(), QStringLiteral("photos editor camera"));
}

void PhotosEditing::gallery()
{
    startDetached(choosePictures(), QStringLiteral("photos editor gallery"));
}

QString PhotosEditing::thumbnailOf(const Photo &photo) const
{
    if (photo.bytes) {
        PhotoImages::installFor(this);
        return PhotoImages::address(*photo.bytes);
    }
    if (!photo.id)
        return photo.path && !photo.path->isEmpty() ? QUrl::fromLocalFile(*photo.path).toString() : QString();
    return photo.thumbnailText();
}

// False means only that this object is gone and the caller must stop; a file that is no picture
// gives true, so the rest of a batch goes on.
QCoro::Task<bool> PhotosEditing::add(PickedFile file)
{
    QPointer<PhotosEditing> self(this);
    auto keeping = m_services.compressImage(file.path);
    const std::optional<QByteArray> bytes = co_await keeping;
    if (!self)
        co_return false;
    if (!bytes) {
        qCWarning(lcViews).noquote() << QStringLiteral("not a picture:") << file.name;
        co_return true;
    }
    const Photo photo = PhotosManager::localPicture(file, *bytes);
    Q_EMIT added(photo);
    co_return true;
}

QCoro::Task<> PhotosEditing::takePicture()
{
    QPointer<PhotosEditing> self(this);
    if (!m_services.picker) {
        qCWarning(lcViews).noquote() << QStringLiteral("no media picker");
        co_return;
    }
    auto taking = m_services.picker->pickPicture(this, MediaPicker::Source::Camera);
    const std::optional<PickedFile> picked = co_await taking;
    if (!self || !picked)
        co_return;
    auto adding = add(*picked);
    co_await adding;
}

QCoro::Task<> PhotosEditing::choosePictures()
{
    QPointer<PhotosEditing> self(this);
    if (!m_services.picker) {
        qCWarning(lcViews).noquote() << QStringLiteral("no media picker");
        co_return;
    }
    auto choosing = m_services.picker->pickPictures(this);
    const QList<PickedFile> files = co_await choosing;
    // One after another, in the order chosen.
    for (const PickedFile &file : files) {
        // add() is called on this object, which may have gone during the picker's wait.
        if (!self)
            co_return;
        auto adding = add(file);
        const bool alive = co_await adding;
        if (!alive)
            co_return;
    }
}

#include "moc_PhotosEditing.cpp"
