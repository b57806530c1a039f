/*
 * Plays media through Qt Multimedia behind a common interface, with a hand-driven double for
 * tests. create() asks the installed factory for a player and falls back to the Qt one. The Qt
 * player passes commands straight to QMediaPlayer and merges its status, state and position
 * signals into changed(), so listeners query the getters for what moved. Readiness is the one
 * piece of playback state it keeps itself.
 */
#include "platform/media/MediaPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace {
MediaPlayer::Factory &playerFactory()
{
    static MediaPlayer::Factory factory;
    return factory;
}
} // namespace

std::unique_ptr<MediaPlayer> MediaPlayer::create()
{
    // An empty std::function tests false, so setting an empty factory brings the Qt player back.
    if (playerFactory())
        return playerFactory()();
    return std::make_unique<QtMediaPlayer>();
}

void MediaPlayer::setFactory(Factory factory)
{
    playerFactory() = std::move(factory);
}

QtMediaPlayer::QtMediaPlayer(QObject *parent)
    : MediaPlayer(parent)
    , m_player(new QMediaPlayer(this))
    , m_audio(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_audio);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        const bool ready = status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia
            || status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::EndOfMedia;
        // Readiness latches: loading to loaded to buffering to buffered emits readyChanged() once,
        // and a later stall does not take it back. Only load() clears it.
        if (ready && !m_ready) {
            m_ready = true;
            Q_EMIT readyChanged();
        }
        Q_EMIT changed();
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &MediaPlayer::changed);
    connect(m_player, &QMediaPlayer::positionChanged, this, &MediaPlayer::changed);
}

QtMediaPlayer::~QtMediaPlayer()
{
    // Runs while this object is still whole; the child player is deleted only later, by the
    // QObject destructor.
    m_player->stop();
}

void QtMediaPlayer::load(const QUrl &source)
{
    // Cleared before the source is set, as status changes raised by setSource() may already mark
    // the new media ready. Clearing it emits no signal.
    m_ready = false;
    m_player->setSource(source);
}

void QtMediaPlayer::play()
{
    m_player->play();
}

void QtMediaPlayer::pause()
{
    m_player->pause();
}

void QtMediaPlayer::seek(qint64 positionMs)
{
    m_player->setPosition(positionMs);
}

void QtMediaPlayer::setLooping(bool looping)
{
    m_player->setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

void QtMediaPlayer::setVideoOutput(QObject *output)
{
    m_player->setVideoOutput(output);
}

bool QtMediaPlayer::isReady() const
{
    return m_ready;
}

bool QtMediaPlayer::canPlaySound() const
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool QtMediaPlayer::isPlaying() const
{
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

bool QtMediaPlayer::isBuffering() const
{
    // Initial loading counts too. With BufferingMedia the player can be ready and buffering at
    // once.
    return m_player->mediaStatus() == QMediaPlayer::BufferingMedia
        || m_player->mediaStatus() == QMediaPlayer::LoadingMedia;
}

bool QtMediaPlayer::isLooping() const
{
    return m_player->loops() == QMediaPlayer::Infinite;
}

qint64 QtMediaPlayer::position() const
{
    return m_player->position();
}

void FakeMediaPlayer::play()
{
    m_playing = true;
    Q_EMIT changed();
}

void FakeMediaPlayer::pause()
{
    m_playing = false;
    Q_EMIT changed();
}

void FakeMediaPlayer::seek(qint64 positionMs)
{
    m_position = positionMs;
    // Only seek() is counted; setPosition() moves the position as playback would and leaves the
    // count alone.
    ++m_seeks;
    Q_EMIT changed();
}

void FakeMediaPlayer::makeReady()
{
    m_ready = true;
    Q_EMIT readyChanged();
}

void FakeMediaPlayer::setBuffering(bool buffering)
{
    m_buffering = buffering;
    Q_EMIT changed();
}

void FakeMediaPlayer::setPosition(qint64 positionMs)
{
    m_position = positionMs;
    Q_EMIT changed();
}

#include "moc_MediaPlayer.cpp"
