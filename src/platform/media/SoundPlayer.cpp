/*
 * Plays sounds from players prepared in advance, one per asset, and holds the program-wide player
 * behind instance(). A sound has to go through load() and finish loading before play() does
 * anything with it. Only the name of the last sound started is kept, which is enough to stop it
 * when another begins.
 */
#include "platform/media/SoundPlayer.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QPointer>

namespace {
QPointer<SoundPlayer> g_soundPlayer;
}

QUrl SoundPlayer::assetUrl(const QString &asset)
{
    return QUrl(QStringLiteral("qrc:/Quorvel/") + asset);
}

SoundPlayer *SoundPlayer::instance()
{
    // The QPointer turns null when its player is destroyed, so the next call builds and loads a
    // new one, owned by the application object.
    if (!g_soundPlayer) {
        auto *player = new QtSoundPlayer(qApp);
        player->load({ addSound(), removeSound(), errorSound() });
        g_soundPlayer = player;
    }
    return g_soundPlayer;
}

void SoundPlayer::setInstance(SoundPlayer *player)
{
    // Takes no ownership and loads nothing: the caller keeps the player alive and calls load() on
    // it. Null brings the default player back at the next instance().
    g_soundPlayer = player;
}

QtSoundPlayer::QtSoundPlayer(QObject *parent)
    : SoundPlayer(parent)
{
}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::load(const QStringList &assets)
{
    for (const QString &asset : assets) {
        if (m_sounds.contains(asset))
            continue;
        Sound sound;
        sound.player = new QMediaPlayer(this);
        sound.output = new QAudioOutput(this);
        // In Qt 6 a media player without an audio output is silent.
        sound.player->setAudioOutput(sound.output);
        sound.player->setSource(assetUrl(asset));
        m_sounds.insert(asset, sound);
    }
}

bool QtSoundPlayer::isLoaded(const QString &asset) const
{
    const auto it = m_sounds.constFind(asset);
    if (it == m_sounds.constEnd())
        return false;
    const auto status = it->player->mediaStatus();
    // A sound that has played through rests at EndOfMedia; without that case it could be played
    // only once.
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia
        || status == QMediaPlayer::EndOfMedia;
}

void QtSoundPlayer::play(const QString &asset)
{
    if (!isLoaded(asset))
        return;
    if (!m_playing.isEmpty() && m_playing != asset)
        if (const auto it = m_sounds.constFind(m_playing); it != m_sounds.constEnd())
            it->player->stop();
    m_playing = asset;
    QMediaPlayer *player = m_sounds.value(asset).player;
    // The same sound asked for again is not stopped above but starts over from here.
    player->setPosition(0);
    player->play();
}

void RecordingSoundPlayer::play(const QString &asset)
{
    // Like the real player, a sound never loaded is skipped.
    if (m_loaded.contains(asset))
        m_played.append(asset);
}

#include "moc_SoundPlayer.cpp"
