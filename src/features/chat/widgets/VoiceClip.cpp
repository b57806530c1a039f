/*
 * Plays one voice message, either a recording on this machine or a server address fetched through
 * the file cache. The setters only store the source; prepare() then decides whether to load it,
 * download it or report failure, and play() loads the file for toggle() to start and pause. When
 * both sources are set, the address wins. Each change of state is announced through changed().
 */
#include "features/chat/widgets/VoiceClip.h"

#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "features/chat/controllers/ServiceMedia.h"
#include "platform/ProgramServices.h"
#include "platform/media/AudioRecorder.h"
#include "platform/media/FileCache.h"
#include "platform/media/LocalFiles.h"
#include "platform/media/MediaPlayer.h"

#include <QPointer>
#include <QUrl>

using namespace Qt::StringLiterals;

VoiceClip::VoiceClip(QObject *parent)
    : QObject(parent)
{
}

VoiceClip::~VoiceClip() = default;

void VoiceClip::setOwn(bool own)
{
    if (m_own != own) {
        m_own = own;
        Q_EMIT changed();
    }
}

void VoiceClip::setLocalPath(const QString &path)
{
    if (m_localPath != path) {
        m_localPath = path;
        Q_EMIT changed();
    }
}

void VoiceClip::setAddress(const QString &address)
{
    if (m_address != address) {
        m_address = address;
        Q_EMIT changed();
    }
}

QString VoiceClip::file() const
{
    // With an address set the local path is not consulted, so the result may be empty until the
    // cache has delivered a file.
    if (!m_address.isEmpty())
        return m_cached;
    // Only a recording made here: a path a reply names is nothing to open.
    return LocalFiles::mayRead(m_localPath) ? m_localPath : QString();
}

bool VoiceClip::fetchable() const
{
    return servicemedia::allowed(m_address);
}

bool VoiceClip::playing() const
{
    return m_player && m_player->isPlaying();
}

QString VoiceClip::cannotPlay() const
{
    // The player is made with the file; before that there is nothing to play.
    return !m_player || m_player->canPlaySound() ? QString()
                                                 : tr_("No sound output was found on this machine.");
}

void VoiceClip::prepare()
{
    if (m_localPath.isEmpty() && m_address.isEmpty())
        return;
    // An address is judged by whether it may be fetched, a local path by whether file() lets it
    // through.
    if (!m_address.isEmpty() ? !servicemedia::allowed(m_address) : file().isEmpty()) {
        m_ready = false;
        m_failed = true;
        Q_EMIT changed();
        return;
    }
    if (!m_address.isEmpty()) {
        const FileCache *cache = ProgramServices::of(this).find<FileCache>();
        // A cached file loads at once. Otherwise an own clip downloads by itself, while another's
        // stays not ready until download() is called.
        if (const std::optional<QString> kept = cache ? cache->lookup(QUrl(m_address)) : std::nullopt) {
            m_cached = *kept;
            play();
        } else if (m_own) {
            download();
        } else {
            m_ready = false;
            Q_EMIT changed();
        }
        return;
    }
    play();
}

void VoiceClip::download()
{
    // A second call during a running download does nothing.
    if (m_downloading || !servicemedia::allowed(m_address))
        return;
    m_downloading = true;
    Q_EMIT changed();
    // Everything is passed as a parameter and nothing captured: parameters live in the coroutine's
    // frame, whereas the lambda object is gone before the download ends.
    auto fetch = [](QPointer<VoiceClip> self, FileCache *cache, QUrl url) -> QCoro::Task<> {
        std::optional<QString> got;
        if (cache)
            got = (co_await cache->download(url)).file;
        // The clip may have been destroyed during the wait, so this test comes before any member
        // is touched.
        if (!self)
            co_return;
        self->m_downloading = false;
        if (got) {
            self->m_cached = *got;
            // Clears the mark of an earlier failed attempt, so a retry can succeed.
            self->m_failed = false;
            self->play();
        } else {
            self->m_ready = false;
            self->m_failed = true;
            Q_EMIT self->changed();
        }
    };
    startDetached(
        fetch(QPointer<VoiceClip>(this), ProgramServices::of(this).find<FileCache>(), QUrl(m_address)),
        u"Downloading a voice message"_s);
}

void VoiceClip::play()
{
    m_ready = true;
    m_peaks = AudioRecorder::wavePeaks(file(), 40);
    // The player is made once and reused for later files; connecting again on each load would
    // repeat every signal.
    if (!m_player) {
        m_player = MediaPlayer::create();
        connect(m_player.get(), &MediaPlayer::changed, this, &VoiceClip::changed);
        connect(m_player.get(), &MediaPlayer::readyChanged, this, &VoiceClip::changed);
    }
    // Only loads the file; sound starts in toggle().
    m_player->load(QUrl::fromLocalFile(file()));
    Q_EMIT changed();
}

void VoiceClip::toggle()
{
    if (!m_player || !m_ready || !cannotPlay().isEmpty())
        return;
    if (m_player->isPlaying())
        m_player->pause();
    else
        m_player->play();
    Q_EMIT changed();
}

#include "moc_VoiceClip.cpp"
