/*
 * Relays a ViewMediaPicker's requests to QML as pick and crop signals and returns the answer under
 * the request's id. The picker is found and connected once in classBegin(), while the owner is
 * compared at each request, so it may be set or changed later.
 */
#include "widgets/capture/PickRequests.h"

#include "platform/ProgramServices.h"
#include "platform/media/LocalFiles.h"
#include "platform/media/MediaPicker.h"

PickRequests::PickRequests(QObject *parent)
    : QObject(parent)
{
}

void PickRequests::classBegin()
{
    // Only the view-backed picker asks a view; a test double answers itself.
    m_picker = qobject_cast<ViewMediaPicker *>(ProgramServices::of(this).find<MediaPicker>());
    if (ViewMediaPicker *picker = m_picker) {
        connect(picker, &ViewMediaPicker::requested, this,
            [this](QObject *owner, int id, int kind, bool camera, int maxSeconds) {
                // Without the null check a request with no owner would match an object whose own
                // owner is unset or already destroyed.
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
    // The picker is held weakly; once it is gone the answer goes nowhere.
    if (m_picker)
        m_picker->answer(id, paths);
}

#include "moc_PickRequests.cpp"
