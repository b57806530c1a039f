/*
 * Runs VideoPlayback against fakes: the fixture hands it a cache, a factory for the player and a
 * callback that collects view ids. A test sets the properties through startWith, which ends by
 * calling start, then reads what reached the fakes. Tests call makeReady themselves, so the source
 * is checked before it, and playing and looping after it.
 */
#include "widgets/VideoPlayback.h"

#include "platform/media/FileCache.h"
#include "platform/media/MediaPlayer.h"
#include "support/Waits.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class VideoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        video.setServices({ .cache = &cache,
            .makePlayer =
                [this] {
                    // The player is given away as a unique_ptr, so its raw pointer is noted first;
                    // fake is usable only while video keeps that player.
                    auto player = std::make_unique<FakeMediaPlayer>();
                    fake = player.get();
                    return player;
                },
            .postView = [this](qint64 id) { views.append(id); } });
    }
    void startWith(const QString &videoUrl, const QString &path, bool autoPlay, bool looping)
    {
        video.setProperty("videoUrl", videoUrl);
        video.setProperty("path", path);
        video.setProperty("photoId", 9);
        video.setProperty("autoPlay", autoPlay);
        video.setProperty("looping", looping);
        video.start();
        ASSERT_NE(fake, nullptr);
    }

    FakeFileCache cache;
    FakeMediaPlayer *fake = nullptr;
    QList<qint64> views;
    // Declared after cache, fake and views because members are destroyed in reverse order: video
    // goes first, while what its services point to still exists.
    VideoPlayback video;
    const QString address = u"https://files.example/v9.mp4"_s;
};

TEST_F(VideoTest, AServerVideoSeenBeforePlaysFromTheCacheWithoutADownload)
{
    // Keyed by the same address the video is given, so the lookup hits and the source becomes the
    // local file.
    cache.files.insert(QUrl(address), u"/cache/v9.mp4"_s);
    startWith(address, QString(), true, true);
    EXPECT_EQ(fake->source(), QUrl::fromLocalFile(u"/cache/v9.mp4"_s));
    EXPECT_TRUE(cache.downloads.isEmpty());
    fake->makeReady();
    EXPECT_TRUE(fake->isPlaying());
    EXPECT_TRUE(fake->isLooping());
    EXPECT_TRUE(video.hideTimerActive());
}

TEST_F(VideoTest, ANewServerVideoPlaysFromTheNetworkWhileItIsKept)
{
    startWith(address, QString(), false, false);
    EXPECT_EQ(fake->source(), QUrl(address));
    ASSERT_TRUE(waits::until([&] { return cache.downloads.size() == 1; }, 2000));
    fake->makeReady();
    EXPECT_FALSE(fake->isPlaying());
}

TEST_F(VideoTest, ALocalVideoNeverLoops)
{
    startWith(QString(), u"/videos/clip.mp4"_s, true, true);
    EXPECT_EQ(fake->source(), QUrl::fromLocalFile(u"/videos/clip.mp4"_s));
    fake->makeReady();
    EXPECT_TRUE(fake->isPlaying());
    EXPECT_FALSE(fake->isLooping());
}

TEST_F(VideoTest, EachPauseByATapCountsOneViewAndPlayingCountsNone)
{
    startWith(address, QString(), false, false);
    fake->makeReady();
    video.tapped();
    EXPECT_TRUE(fake->isPlaying());
    EXPECT_EQ(fake->seeks(), 1) << "still within its first second: from the start";
    EXPECT_TRUE(views.isEmpty());
    video.tapped();
    EXPECT_FALSE(fake->isPlaying());
    // The id is the photoId of 9 set in startWith.
    EXPECT_EQ(views, QList<qint64> { 9 });
    fake->setPosition(5000);
    video.tapped();
    EXPECT_EQ(fake->seeks(), 1) << "later on it goes on where it was";
    video.tapped();
    // Taps two and four are the pauses, so the same id is listed twice. The extra parentheses keep
    // the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(views, (QList<qint64> { 9, 9 }));
    EXPECT_TRUE(video.controlsVisible());
    EXPECT_TRUE(video.hideTimerActive());
}

} // namespace
