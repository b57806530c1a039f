// Voice recordings: the WAV files and their waveform peaks, and Qt
// Multimedia's recorder on the machine's default input where there is one.

#include "platform/media/AudioRecorder.h"
#include "support/TempDir.h"
#include "support/Waits.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AudioRecorderTest : public TempDir
{
};

// Six samples cut into three stretches give pairs, and a peak is the larger magnitude as a share
// of 32768: 16384 gives 0.5, -8192 gives 0.25 and -32768 gives 1.0, so the sign is dropped.
TEST_F(AudioRecorderTest, PeaksAreEachStretchsLoudestSampleAndNoneForAFileThatIsNoWav)
{
    const QString wav = path() + u"/v.wav"_s;
    ASSERT_TRUE(AudioRecorder::writeWav(wav, { 0, 16384, -8192, 0, 0, -32768 }));
    QFile file(wav);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A plain WAV header is 44 bytes long and keeps its sample rate as a little-endian 32-bit
    // number at offset 24.
    const QByteArray head = file.read(44);
    EXPECT_EQ(qFromLittleEndian<quint32>(head.constData() + 24), 44100u)
        << "the rate voice messages are recorded at";
    EXPECT_EQ(AudioRecorder::wavePeaks(wav, 3), (QList<qreal> { 0.5, 0.25, 1.0 }));
    EXPECT_EQ(AudioRecorder::wavePeaks(wav, 1), (QList<qreal> { 1.0 }));

    const QString other = path() + u"/not.wav"_s;
    QFile text(other);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // A hundred bytes are more than a whole header, so the refusal has to come from the content
    // and not from a short read.
    text.write(QByteArray(100, 'x'));
    text.close();
    EXPECT_TRUE(AudioRecorder::wavePeaks(other, 3).isEmpty());
    EXPECT_TRUE(AudioRecorder::wavePeaks(path() + u"/missing.wav"_s, 3).isEmpty());
}

TEST_F(AudioRecorderTest, TheDefaultInputRecordsAWavWithItsLevelsElseTheRecorderSaysWhyNot)
{
    QtAudioRecorder recorder;
    if (QMediaDevices::defaultAudioInput().isNull()) {
        QString error;
        EXPECT_FALSE(recorder.start(&error));
        EXPECT_EQ(error, recorder.unavailableReason());
        EXPECT_FALSE(recorder.unavailableReason().isEmpty());
        EXPECT_FALSE(recorder.isRecording());
        GTEST_SKIP() << "No microphone on this machine: recording itself is not tried.";
    }
    EXPECT_TRUE(recorder.unavailableReason().isEmpty());
    // The spy is attached before the start so that no early level is missed.
    QSignalSpy levels(&recorder, &AudioRecorder::level);
    QString error;
    ASSERT_TRUE(recorder.start(&error)) << error.toStdString();
    EXPECT_TRUE(recorder.isRecording());
    // Stopping only after a level has arrived gives the input time to deliver sound, which the
    // peaks checked below depend on.
    ASSERT_TRUE(waits::until([&] { return levels.size() > 0; }, 5000))
        << "the input's level while it records";
    const std::optional<QString> file = recorder.stop();
    ASSERT_TRUE(file);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(AudioRecorder::wavePeaks(*file, 10).isEmpty()) << file->toStdString();
    // The recorder was never given the test's folder, so the recording is removed by hand.
    QFile::remove(*file);
}

} // namespace
