/*
 * Drives one MediaPlayer from the properties QML has set: start() makes the player and picks the
 * source, and the player's signals then run through whenReady() and updatePlayer() into
 * stateChanged. The player is null until start(), so what touches it earlier has to check.
 * Controls visibility is shared between tapped() and the single-shot hide timer.
 */
#include "widgets/VideoPlayback.h"

#include "core/json/Json.h"
#include "core/messages/Detached.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/media/FileCache.h"
#include "providers/ViewProvider.h"

#include <QDebug>
#include <QUrl>

namespace {
QCoro::Task<> postVideoView(ViewProvider *views, qint64 id)
{
    Json body = Json::object();
    body.set(u"type", Json(QStringLiteral("video")));
    // The id goes out as a string: id 42 gives the type "video" and the id "42".
    body.set(u"id", Json(QString::number(id)));
    auto post = views->postView(std::move(body));
    co_await post;
}
} // namespace

VideoPlayback::VideoPlayback(QObject *parent)
    : QObject(parent)
{
    m_hide.setSingleShot(true);
    m_hide.setInterval(hideAfterMs);
    connect(&m_hide, &QTimer::timeout, this, [this] {
        m_controlsVisible = false;
        Q_EMIT stateChanged();
    });
}

VideoPlayback::~VideoPlayback()
{
    m_hide.stop();
    if (m_player) {
        // Disconnected before the pause, so a signal the pause raises cannot reach an object that
        // is being torn down.
        disconnect(m_player.get(), nullptr, this, nullptr);
        m_player->pause();
    }
}

void VideoPlayback::setServices(Services services)
{
    m_services = std::move(services);
}

void VideoPlayback::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    // Only gaps are filled here, so a service handed over before this call is kept.
    if (!m_services.cache)
        m_services.cache = services.find<FileCache>();
    if (ViewProvider *views = services.find<ViewProvider>(); views && !m_services.postView)
        m_services.postView
            = [views](qint64 id) { startDetached(postVideoView(views, id), QStringLiteral("video view")); };
}

void VideoPlayback::setVideoOutput(QObject *output)
{
    if (m_output == output)
        return;
    m_output = output;
    // An output set before start() is only stored; start() passes it to the new player.
    if (m_player)
        m_player->setVideoOutput(output);
    Q_EMIT settingsChanged();
}

void VideoPlayback::start()
{
    if (m_started)
        return;
    // Set for good: later calls return early, and an address changed after this point is not
    // loaded.
    m_started = true;
    m_player = m_services.makePlayer ? m_services.makePlayer() : MediaPlayer::create();
    m_player->setVideoOutput(m_output);
    if (!m_videoUrl.isEmpty()) {
        loadFromCache();
        return;
    }
    // A video not uploaded yet plays from its file, never in a loop. A
    // record with neither address plays an empty source, which never
    // becomes ready.
    const bool local = !m_path.isEmpty();
    connect(m_player.get(), &MediaPlayer::readyChanged, this, [this, local] { whenReady(!local); });
    m_player->load(local ? QUrl::fromLocalFile(m_path) : QUrl());
}

void VideoPlayback::loadFromCache()
{
    const QUrl address(m_videoUrl);
    QUrl source = address;
    // Without a cache this showing plays from the network and keeps nothing.
    if (FileCache *cache = m_services.cache) {
        if (const auto kept = cache->lookup(address)) {
            source = QUrl::fromLocalFile(*kept);
        } else {
            // Kept for next time; this showing plays from the network meanwhile.
            startDetached(cache->download(address), QStringLiteral("video download"));
        }
    }
    connect(m_player.get(), &MediaPlayer::changed, this, &VideoPlayback::updatePlayer);
    // Connected before load(), so readiness reported during the load itself is not missed.
    connect(m_player.get(), &MediaPlayer::readyChanged, this, [this] { whenReady(true); });
    m_player->load(source);
}

void VideoPlayback::whenReady(bool serverVideo)
{
    // The signal tells of a change in either direction; only a change to ready goes on.
    if (!m_player->isReady())
        return;
    if (m_autoPlay) {
        m_player->play();
        // Controls start out visible, so playback that starts by itself needs the timer to hide
        // them after 5000 ms.
        m_hide.start();
    }
    if (serverVideo)
        m_player->setLooping(m_looping);
    Q_EMIT stateChanged();
}

void VideoPlayback::updatePlayer()
{
    if (m_player->isBuffering())
        qCDebug(lcViews).noquote() << QStringLiteral("buffer");
    Q_EMIT stateChanged();
}

void VideoPlayback::tapped()
{
    if (!m_player)
        return;
    m_controlsVisible = true;
    m_hide.stop();
    if (m_player->isPlaying()) {
        m_player->pause();
        const qint64 id = qint64(m_photoId);
        // An id of 0 or less names no record, so the video pauses without a view being counted.
        if (id > 0 && m_services.postView)
            m_services.postView(id);
    } else {
        // A position of 999 goes back to 0 before playing; 1000 resumes where it stands.
        if (m_player->position() < 1000)
            m_player->seek(0);
        m_player->play();
    }
    // Runs anew after each handled tap, so the controls stay for the full interval counted from
    // the last one.
    m_hide.start();
    Q_EMIT stateChanged();
}

#include "moc_VideoPlayback.cpp"
