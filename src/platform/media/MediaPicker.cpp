/*
 * Turns picture, video and crop requests into signals for a view and suspends each caller until
 * the matching answer comes back. The view-backed picker numbers its requests, emits them and
 * waits in awaitAnswer(), which answer() feeds through the answered signal. A scripted picker
 * serves the same interface from queues and records what it was asked. One process-wide pointer
 * selects the picker in use.
 */
#include "platform/media/MediaPicker.h"

#include "platform/NextSignal.h"

#include <QFileInfo>

namespace {
// A QPointer turns null when the picker is destroyed, so instance() then makes a new one instead
// of returning a dangling pointer.
QPointer<MediaPicker> g_picker;

// Only the first path counts: an empty first entry is a cancel even if others follow.
std::optional<PickedFile> firstOf(const QStringList &paths)
{
    if (paths.isEmpty() || paths.first().isEmpty())
        return std::nullopt;
    return PickedFile::fromPath(paths.first());
}
} // namespace

PickedFile PickedFile::fromPath(const QString &path)
{
    const QFileInfo info(path);
    PickedFile file { .path = path, .name = info.fileName(), .size = std::nullopt };
    // A missing file leaves the size unset, which differs from an existing empty file with size 0.
    if (info.exists())
        file.size = info.size();
    return file;
}

MediaPicker *MediaPicker::instance()
{
    if (!g_picker)
        g_picker = new ViewMediaPicker(nullptr);
    return g_picker;
}

// Takes no ownership and does not delete the picker set before. After null, the next instance()
// call creates a view-backed one.
void MediaPicker::setInstance(MediaPicker *picker)
{
    g_picker = picker;
}

QCoro::Task<QStringList> ViewMediaPicker::ask(QObject *owner, Kind kind, bool camera, int maxSeconds)
{
    // Picks and crops draw from the same counter, because their answers share one signal and are
    // told apart by id alone. The first request gets 1.
    const int id = ++m_nextId;
    Q_EMIT requested(owner, id, int(kind), camera, maxSeconds);
    const QStringList paths = co_await awaitAnswer(id);
    co_return paths;
}

QCoro::Task<std::optional<QString>> ViewMediaPicker::cropPicture(QObject *owner, QString path, int quality)
{
    const int id = ++m_nextId;
    Q_EMIT cropRequested(owner, id, path, quality);
    const QStringList paths = co_await awaitAnswer(id);
    if (paths.isEmpty() || paths.first().isEmpty())
        co_return std::nullopt;
    co_return paths.first();
}

// Every waiting request sees every answer, so one with another id is skipped and the wait goes on.
// If requests 1 and 2 are open and 2 is answered first, request 1 loops once more.
QCoro::Task<QStringList> ViewMediaPicker::awaitAnswer(int id)
{
    QPointer<ViewMediaPicker> self(this);
    // Answers to other requests may come first, in the same turn as this one.
    auto answers = signalQueue(this, &ViewMediaPicker::answered);
    // The queue listens to this object, so the loop goes on only while it lives; otherwise the
    // caller gets an empty list, the same as a cancel.
    while (self) {
        auto answering = answers.next();
        auto answer = co_await answering;
        if (std::get<0>(answer) == id) {
            const QStringList paths = std::get<1>(answer);
            co_return paths;
        }
    }
    co_return QStringList {};
}

void ViewMediaPicker::answer(int id, const QStringList &paths)
{
    Q_EMIT answered(id, paths);
}

QCoro::Task<std::optional<PickedFile>> ViewMediaPicker::pickPicture(QObject *owner, Source source)
{
    const QStringList paths = co_await ask(owner, Kind::Picture, source == Source::Camera, 0);
    co_return firstOf(paths);
}

QCoro::Task<QList<PickedFile>> ViewMediaPicker::pickPictures(QObject *owner)
{
    const QStringList paths = co_await ask(owner, Kind::Pictures, false, 0);
    QList<PickedFile> files;
    for (const QString &path : paths)
        if (!path.isEmpty())
            files.append(PickedFile::fromPath(path));
    co_return files;
}

QCoro::Task<std::optional<PickedFile>> ViewMediaPicker::pickVideo(
    QObject *owner, Source source, std::chrono::seconds maxDuration)
{
    const QStringList paths
        = co_await ask(owner, Kind::Video, source == Source::Camera, int(maxDuration.count()));
    co_return firstOf(paths);
}

QList<PickedFile> FakeMediaPicker::next(Ask ask)
{
    // Recorded before the queue is checked, so a call without a scripted answer still shows up in
    // asks().
    m_asks.append(ask);
    if (m_answers.empty())
        return {};
    QList<PickedFile> files = std::move(m_answers.front());
    m_answers.pop_front();
    return files;
}

QCoro::Task<std::optional<PickedFile>> FakeMediaPicker::pickPicture(QObject *, Source source)
{
    const QList<PickedFile> files = next({ .kind = Kind::Picture, .source = source, .maxSeconds = 0 });
    if (files.isEmpty())
        co_return std::nullopt;
    co_return files.first();
}

QCoro::Task<QList<PickedFile>> FakeMediaPicker::pickPictures(QObject *)
{
    const QList<PickedFile> files
        = next({ .kind = Kind::Pictures, .source = Source::Gallery, .maxSeconds = 0 });
    co_return files;
}

QCoro::Task<std::optional<PickedFile>> FakeMediaPicker::pickVideo(
    QObject *, Source source, std::chrono::seconds maxDuration)
{
    const QList<PickedFile> files
        = next({ .kind = Kind::Video, .source = source, .maxSeconds = int(maxDuration.count()) });
    if (files.isEmpty())
        co_return std::nullopt;
    co_return files.first();
}

QCoro::Task<std::optional<QString>> FakeMediaPicker::cropPicture(QObject *, QString path, int quality)
{
    m_cropsAsked.append({ path, quality });
    // Stays empty both for a scripted cancel and when the queue has run out.
    std::optional<QString> cropped;
    if (!m_crops.empty()) {
        cropped = std::move(m_crops.front());
        m_crops.pop_front();
    }
    co_return cropped;
}

int cameraCropQuality(qint64 byteCount)
{
    // Dividing as double keeps fractions, so the limits are exact: 102400 bytes is 100 KB and
    // gives 100, while 102401 gives 80. The first limit is inclusive and the later ones are not:
    // 512000 bytes is 500 KB and gives 70.
    const double kilobytes = double(byteCount) / 1024.0;
    if (kilobytes <= 100)
        return 100;
    if (kilobytes < 500)
        return 80;
    if (kilobytes < 1000)
        return 70;
    if (kilobytes < 1500)
        return 50;
    return 10;
}

#include "moc_MediaPicker.cpp"
