/*
 * Reads codes from a video sink's frames or from a picture file. onFrame() admits a frame only
 * while scanning is active, no read is running and the interval has passed; decode() then reads it
 * on a worker and reports the result. A code found in a frame turns `active` off, so scanning
 * resumes only when that is set again.
 */
#include "widgets/capture/ScanFrames.h"

#include "core/Worker.h"
#include "core/messages/Detached.h"
#include "platform/ProgramServices.h"
#include "platform/media/CodeScanner.h"

#include <QImage>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

ScanFrames::ScanFrames(QObject *parent)
    : QObject(parent)
{
}

void ScanFrames::classBegin()
{
    if (!m_reader)
        m_reader = ProgramServices::of(this).find<CodeReader>();
}

QObject *ScanFrames::videoSink() const
{
    return m_sink;
}

void ScanFrames::setVideoSink(QObject *sink)
{
    auto *videoSink = qobject_cast<QVideoSink *>(sink);
    if (videoSink == m_sink)
        return;
    if (m_sink)
        disconnect(m_sink, nullptr, this, nullptr);
    m_sink = videoSink;
    if (m_sink)
        connect(m_sink, &QVideoSink::videoFrameChanged, this, &ScanFrames::onFrame);
    Q_EMIT videoSinkChanged();
}

void ScanFrames::onFrame(const QVideoFrame &frame)
{
    if (!m_active || !frame.isValid())
        return;
    // Checked before the interval, so the counter holds only frames that came during a read, not
    // those that came too soon.
    if (m_decoding) {
        ++m_dropped;
        return;
    }
    if (!intervalPassed())
        return;
    m_sinceLast.restart();
    // Raised before the read starts and lowered only in decode(), which keeps it to one read at a
    // time.
    m_decoding = true;
    startDetached(decode(frame), QStringLiteral("Reading a camera frame"));
}

QCoro::Task<> ScanFrames::decode(QVideoFrame frame)
{
    QPointer<ScanFrames> self(this);
    // The worker gets copies of what it needs, so it never reads this object's members from
    // another thread.
    const bool qrOnly = m_qrOnly;
    CodeReader *reader = m_reader;
    auto reading = onWorker([frame, qrOnly, reader]() mutable {
        return reader ? reader->read(frame.toImage(), qrOnly) : std::optional<QString>();
    });
    std::optional<QString> code;
    try {
        code = co_await reading;
    } catch (...) {
        // A read that throws counts as no code, so the flag below is still lowered and later
        // frames get their turn.
        code.reset();
    }
    // The object may have been destroyed during the wait; no member may be touched before this
    // check.
    if (!self)
        co_return;
    m_decoding = false;
    // A code is discarded when scanning was switched off while its frame was being read.
    if (code && m_active) {
        m_active = false;
        Q_EMIT activeChanged();
        Q_EMIT found(*code);
    }
}

QString ScanFrames::readFile(const QString &path)
{
    const QUrl url(path);
    const QString local = url.isLocalFile() ? url.toLocalFile() : path;
    const auto code = m_reader ? m_reader->read(QImage(local), m_qrOnly) : std::optional<QString>();
    if (!code)
        return {};
    Q_EMIT found(*code);
    return *code;
}

#include "moc_ScanFrames.cpp"
