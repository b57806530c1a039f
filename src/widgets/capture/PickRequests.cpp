#include "widgets/capture/PickRequests.h"

#include "platform/media/LocalFiles.h"
#include "platform/media/MediaPicker.h"

PickRequests::PickRequests(QObject *parent)
    : QObject(parent)
{
    // Only the view-backed picker asks a view; a test double answers itself.
    if (auto *picker = qobject_cast<ViewMediaPicker *>(MediaPicker::instance())) {
        connect(picker, &ViewMediaPicker::requested, this,
            [this](QObject *owner, int id, int kind, bool camera, int maxSeconds) {
                if (owner && owner == m_owner)
                    Q_EMIT pick(id, kind, camera, maxSeconds);
            });
        connect(picker, &ViewMediaPicker::cropRequested, this,
            [this](QObject *owner, int id, const QString &path, int quality) {
                if (owner && owner == m_owner)
                    Q_EMIT crop(id, path, quality);
            });
    }
}

void PickRequests::setOwner(QObject *owner)
{
    if (m_owner == owner)
        return;
    m_owner = owner;
    Q_EMIT ownerChanged();
}

void PickRequests::answer(int id, const QStringList &paths)
{
    // What the person picked may be read into an upload.
    for (const QString &path : paths)
        LocalFiles::noteOwn(path);
    if (auto *picker = qobject_cast<ViewMediaPicker *>(MediaPicker::instance()))
        picker->answer(id, paths);
}
