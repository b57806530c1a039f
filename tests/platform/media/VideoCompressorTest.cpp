/*
 * Runs the real ffmpeg on small files to check that FfmpegVideoCompressor gives a smaller-quality
 * copy and a still picture, and gives nothing when the input or the program is unusable. The
 * fixture makes its own clip with ffmpeg, so the case that needs one is skipped where the program
 * is not installed. Quality names are checked apart, without any process.
 */
#include "platform/media/VideoCompressor.h"
#include "support/TempDir.h"

#include <QCoro/QCoroTask>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class VideoCompressorTest : public TempDir
{
protected:
    // A one-second test picture, made by the same program.
    QString makeVideo(const QString &name)
    {
        const QString out = filePath(name);
        QProcess ffmpeg;
        // The arguments go to the program as a list, with no shell in between. The file: prefix
        // makes ffmpeg take the rest as a path even if it holds a colon. One second at 10 frames a
        // second gives 10 frames of 64x48.
        ffmpeg.start(u"ffmpeg"_s,
            { u"-nostdin"_s, u"-y"_s, u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                u"testsrc=duration=1:size=64x48:rate=10"_s, u"-pix_fmt"_s, u"yuv420p"_s, u"file:"_s + out });
        EXPECT_TRUE(ffmpeg.waitForFinished(30000));
        EXPECT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
        return out;
    }
};

TEST(VideoQualityText, IsComparedExactly)
{
    EXPECT_EQ(videoQualityFromText(u"low"_s), VideoQuality::Low);
    EXPECT_EQ(videoQualityFromText(u"medium"_s), VideoQuality::Medium);
    EXPECT_EQ(videoQualityFromText(u"high"_s), VideoQuality::High);
    // Case counts, and an unknown word falls back to the default instead of failing.
    EXPECT_EQ(videoQualityFromText(u"LOW"_s), VideoQuality::Default);
    EXPECT_EQ(videoQualityFromText(u"best"_s), VideoQuality::Default);
}

TEST_F(VideoCompressorTest, CompressesAndTakesAStillOfAFileWhateverItsName)
{
    if (QStandardPaths::findExecutable(u"ffmpeg"_s).isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    // A name that a shell or the program's option parser would misread.
    const QString input = makeVideo(u"-i $(touch pwned); clip.mp4"_s);
    FfmpegVideoCompressor compressor({}, path());

    const auto compressed = QCoro::waitFor(compressor.compress(input, VideoQuality::Low));
    ASSERT_TRUE(compressed);
    // The result and the path inside it can each be absent, so both are checked before use.
    ASSERT_TRUE(compressed->path);
    EXPECT_TRUE(QFileInfo(*compressed->path).isFile());
    EXPECT_EQ(compressed->size, QFileInfo(*compressed->path).size());

    const auto still = QCoro::waitFor(compressor.thumbnail(input));
    ASSERT_TRUE(still);
    // The still keeps the clip's own size.
    EXPECT_EQ(QImage(*still).size(), QSize(64, 48));
    EXPECT_FALSE(QFileInfo::exists(filePath(u"pwned"_s)));
}

TEST_F(VideoCompressorTest, AFileThatIsNoVideoGivesNothing)
{
    QFile bad(filePath(u"bad.mp4"_s));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a video");
    bad.close();
    FfmpegVideoCompressor compressor({}, path());
    // This holds without ffmpeg too, so the case needs no skip.
    EXPECT_FALSE(QCoro::waitFor(compressor.compress(bad.fileName(), VideoQuality::Default)));
    EXPECT_FALSE(QCoro::waitFor(compressor.thumbnail(bad.fileName())));
    FfmpegVideoCompressor missing(filePath(u"no-such-program"_s), path());
    EXPECT_FALSE(QCoro::waitFor(missing.thumbnail(bad.fileName())));
}

} // namespace
