/*
 * Loads the video and link views into a QML harness, with fakes for the file cache, the player and
 * the preview fetcher, and checks what the views show. Each test installs its fakes before the
 * view is loaded. The harness lives in an inner block, so the view is gone before the fakes are
 * taken out again and before those locals end.
 */
#include "models/catalogue/Photo.h"
#include "platform/ProgramServices.h"
#include "platform/media/FileCache.h"
#include "platform/media/LinkPreview.h"
#include "platform/media/MediaPlayer.h"
#include "support/QmlHarness.h"
#include "support/ViewServices.h"
#include "support/Waits.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(VideoView, PlaysTheRecordsServerVideoThroughTheProgramsPlayer)
{
    FakeFileCache cache;
    // Borrowed: the factory gives ownership to whoever asks for the player, so this may be used
    // only while the view is alive.
    FakeMediaPlayer *player = nullptr;
    FileCache::setInstance(&cache);
    MediaPlayer::setFactory([&player] {
        auto made = std::make_unique<FakeMediaPlayer>();
        player = made.get();
        return made;
    });
    {
        QmlHarness qml;
        ProgramServices::handTo(qml.engine(), widgetServices());
        Photo photo;
        photo.id = 9;
        photo.videoUrl = u"https://files.example/v9.mp4"_s;
        ASSERT_TRUE(qml.load(QmlHarness::module(u"Widgets/Video.qml"_s),
            { { u"photo"_s, QVariant::fromValue(photo) }, { u"autoPlay"_s, true }, { u"looping"_s, true } }))
            << qml.errors().toStdString();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->source(), QUrl(u"https://files.example/v9.mp4"_s));
        EXPECT_EQ(qml.root()->property("playback").value<QObject *>()->property("photoId").toDouble(), 9)
            << "the record's id is the one its views are counted under";
        EXPECT_TRUE(qml.item(u"videoBuffering"_s)->isVisible()) << "until the player is ready";
        // Readiness is triggered by hand, so the buffering sign can be checked both before and
        // after it.
        player->makeReady();
        EXPECT_TRUE(player->isPlaying());
        EXPECT_TRUE(player->isLooping());
        EXPECT_FALSE(qml.item(u"videoBuffering"_s)->isVisible());
        EXPECT_TRUE(qml.item(u"videoSymbol"_s)->isVisible()) << "shown until five seconds after the start";
    }
    // The factory holds a reference to a local, so it must not outlast this test.
    MediaPlayer::setFactory({});
    FileCache::setInstance(nullptr);
}

TEST(LinkView, ShowsThePagesCardOnceFetched)
{
    FakeLinkPreviewFetcher fetcher;
    LinkPreview page;
    page.title = u"Red shoe"_s;
    // The answer is keyed by the bare address, so the card appears only if the view picks the link
    // out of the text around it.
    fetcher.answers.insert(QUrl(u"https://shop.example/p/1"_s), page);
    LinkPreviewFetcher::setInstance(&fetcher);
    {
        QmlHarness qml;
        ProgramServices::handTo(qml.engine(), widgetServices());
        ASSERT_TRUE(qml.load(QmlHarness::module(u"Widgets/LinkWidget.qml"_s),
            { { u"text"_s, u"look at https://shop.example/p/1"_s } }))
            << qml.errors().toStdString();
        QQuickItem *title = qml.item(u"linkTitle"_s);
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(waits::until([&] { return title->property("text").toString() == u"Red shoe"_s; }, 2000));
        EXPECT_TRUE(qml.item(u"linkCard"_s)->isVisible());
        EXPECT_EQ(qml.root()->property("implicitHeight").toDouble(), 150);
    }
    LinkPreviewFetcher::setInstance(nullptr);
}

} // namespace
