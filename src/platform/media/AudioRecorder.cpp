/*
 * Records microphone input into WAV files and reads peaks back from such files for drawing a
 * waveform. In QtAudioRecorder, start() writes a header with zero sizes and connects the audio
 * source to a WavSink, which appends samples to the file and emits level(). stop() halts the
 * source and rewrites the header with the real byte count. create() returns that recorder unless a
 * factory is set, and FakeAudioRecorder produces a small fixed file through the same writeWav()
 * helper.
 */
#include "platform/media/AudioRecorder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A function-local static is built on first use, so setFactory() works even during the start-up of
// other static objects.
AudioRecorder::Factory &factory()
{
    static AudioRecorder::Factory f;
    return f;
}

constexpr int kHeaderBytes = 44;

// Builds the 44 bytes that precede mono 16-bit samples, all numbers little-endian. The first size
// leaves out the 8 bytes up to and including itself, hence 36 plus the data. One second at 44100
// Hz has 88200 data bytes, so the fields hold 88236, a byte rate of 88200 and a data size of
// 88200.
QByteArray wavHeader(qint64 dataBytes, int rate)
{
    QByteArray h;
    h.reserve(kHeaderBytes);
    auto put32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        h.append(b, 4);
    };
    auto put16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        h.append(b, 2);
    };
    h.append("RIFF", 4);
    put32(quint32(36 + dataBytes));
    h.append("WAVEfmt ", 8);
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(quint32(rate));
    put32(quint32(rate * 2));
    put16(2);
    put16(16);
    h.append("data", 4);
    put32(quint32(dataBytes));
    return h;
}

// Takes the input's bytes into the file and tells each block's peak.
class WavSink : public QIODevice
{
public:
    WavSink(QFile *file, AudioRecorder *owner)
        : m_file(file)
        , m_owner(owner)
    {
    }
    // Bytes the file accepted, without the header; stop() puts this number into the final header.
    qint64 written = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override
    {
        const qint64 out = m_file->write(data, len);
        if (out > 0)
            written += out;
        // Widened to int before abs(), because 32768 does not fit in qint16. A lone byte at the
        // end of a block is left out of the peak. A block whose loudest sample is -16384 gives
        // 0.5, and an empty one gives 0.
        int peak = 0;
        for (qint64 i = 0; i + 1 < len; i += 2)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(data + i))));
        Q_EMIT m_owner->level(qreal(peak) / 32768.0);
        return len;
    }

private:
    QFile *m_file;
    AudioRecorder *m_owner;
};

} // namespace

std::unique_ptr<AudioRecorder> AudioRecorder::create()
{
    // The first pair of parentheses fetches the stored function, the second calls it. Setting an
    // empty factory brings the Qt recorder back.
    if (factory())
        return factory()();
    return std::make_unique<QtAudioRecorder>();
}

void AudioRecorder::setFactory(Factory f)
{
    factory() = std::move(f);
}

QString AudioRecorder::folder()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/recordings"_s;
    QDir().mkpath(dir);
    return dir;
}

bool AudioRecorder::writeWav(const QString &path, const QList<qint16> &samples, int rate)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray data(samples.size() * 2, Qt::Uninitialized);
    // Converted sample by sample, so the file is little-endian whatever the machine's byte order.
    for (qsizetype i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples.at(i), data.data() + i * 2);
    return file.write(wavHeader(data.size(), rate)) == kHeaderBytes && file.write(data) == data.size();
}

// Expects the layout wavHeader() writes: bits per sample at offset 34 and samples from byte 44 on.
// A file with other chunks before its data would have them read as sound.
QList<qreal> AudioRecorder::wavePeaks(const QString &path, int buckets)
{
    QList<qreal> out;
    QFile file(path);
    if (buckets <= 0 || !file.open(QIODevice::ReadOnly))
        return out;
    const QByteArray head = file.read(kHeaderBytes);
    if (head.size() < kHeaderBytes || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE"
        || qFromLittleEndian<quint16>(head.constData() + 34) != 16)
        return out;
    const QByteArray pcm = file.readAll();
    const qsizetype samples = pcm.size() / 2;
    if (samples == 0)
        return out;
    out.reserve(buckets);
    for (int b = 0; b < buckets; ++b) {
        // Integer bounds spread the remainder and leave no gaps: 10 samples in 4 buckets give 0-2,
        // 2-5, 5-7 and 7-10, ends excluded. With fewer samples than buckets, the max() keeps each
        // bucket at one sample, so neighbours repeat: 2 samples in 4 buckets use samples 0, 0, 1,
        // 1.
        const qsizetype from = samples * b / buckets;
        const qsizetype to = std::max(from + 1, samples * (b + 1) / buckets);
        int peak = 0;
        for (qsizetype i = from; i < to && i < samples; ++i)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(pcm.constData() + i * 2))));
        out.append(qreal(peak) / 32768.0);
    }
    return out;
}

// ---- Qt Multimedia --------------------------------------------------------------------------

struct QtAudioRecorder::State
{
    // Also the recording flag: isRecording() and stop() look only at whether this is set.
    std::unique_ptr<QAudioSource> source;
    std::unique_ptr<QFile> file;
    std::unique_ptr<WavSink> sink;
};

QtAudioRecorder::QtAudioRecorder(QObject *parent)
    : AudioRecorder(parent)
    , m_state(std::make_unique<State>())
{
}

QtAudioRecorder::~QtAudioRecorder()
{
    // Finishes a running recording, so its file gets a valid header even though nobody receives
    // the path. Without a recording it does nothing.
    stop();
}

QString QtAudioRecorder::unavailableReason() const
{
    if (QMediaDevices::defaultAudioInput().isNull())
        return u"No microphone was found on this machine."_s;
    return {};
}

bool QtAudioRecorder::isRecording() const
{
    return m_state->source != nullptr;
}

bool QtAudioRecorder::start(QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        m_state->sink.reset();
        m_state->file.reset();
        m_state->source.reset();
        return false;
    };
    if (isRecording())
        return fail(u"A recording is running already."_s);
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    if (input.isNull())
        return fail(unavailableReason());
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // Nothing here resamples, and the header states this exact format, so an input that cannot
    // deliver it is refused.
    if (!input.isFormatSupported(format))
        return fail(u"The microphone cannot record at 44100 Hz."_s);
    const QString path
        = folder() + u"/voice-"_s + QString::number(QDateTime::currentMSecsSinceEpoch()) + u".wav"_s;
    m_state->file = std::make_unique<QFile>(path);
    // The sizes are not known yet. This header holds their place, so the samples start at byte 44
    // and stop() can overwrite it without moving them.
    if (!m_state->file->open(QIODevice::WriteOnly)
        || m_state->file->write(wavHeader(0, sampleRate)) != kHeaderBytes)
        return fail(u"The recording could not be written."_s);
    m_state->sink = std::make_unique<WavSink>(m_state->file.get(), this);
    // The source delivers through QIODevice::write(), which refuses a device that is not open.
    m_state->sink->open(QIODevice::WriteOnly);
    m_state->source = std::make_unique<QAudioSource>(input, format);
    m_state->source->start(m_state->sink.get());
    if (m_state->source->error() != QAudio::NoError)
        return fail(u"The microphone could not be opened."_s);
    return true;
}

std::optional<QString> QtAudioRecorder::stop()
{
    if (!m_state->source)
        return std::nullopt;
    // The source goes first, so that nothing writes to the sink while it and the file are being
    // closed.
    m_state->source->stop();
    m_state->source.reset();
    const qint64 written = m_state->sink ? m_state->sink->written : 0;
    m_state->sink.reset();
    const QString path = m_state->file->fileName();
    m_state->file->seek(0);
    m_state->file->write(wavHeader(written, sampleRate));
    m_state->file->close();
    m_state->file.reset();
    // A recording without a single sample is no recording: its file, just a header, is removed.
    if (written == 0) {
        QFile::remove(path);
        return std::nullopt;
    }
    return path;
}

bool FakeAudioRecorder::start(QString *error)
{
    if (refuse) {
        if (error)
            *error = u"The microphone could not be opened."_s;
        return false;
    }
    m_running = true;
    return true;
}

// `folderPath` must already exist, since writeWav() creates no folders. The recorder counts as
// stopped even when the write fails. wavePeaks() with 5 buckets reads the result as 0, about 0.24,
// 0.49, 0.98 and 0.
std::optional<QString> FakeAudioRecorder::stop()
{
    if (!m_running)
        return std::nullopt;
    m_running = false;
    const QString path = folderPath + u"/voice.wav"_s;
    if (!writeWav(path, { 0, 8000, -16000, 32000, 0 }))
        return std::nullopt;
    return path;
}

#include "moc_AudioRecorder.cpp"
