#include "platform/media/SoundPlayer.h"

#include <QFile>
#include <QMediaPlayer>
#include <gtest/gtest.h>

TEST(SoundPlayerTest, theOrderSoundsAreBuiltIn)
{
    Q_INIT_RESOURCE(sound_assets);
    for (const QString &asset :
        { SoundPlayer::addSound(), SoundPlayer::removeSound(), SoundPlayer::errorSound() }) {
        QFile file(QStringLiteral(":/Quorvel/") + asset);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << asset.toStdString();
        // An MPEG audio frame or an ID3 tag starts each file.
        const QByteArray head = file.read(3);
        EXPECT_TRUE(head == "ID3" || (quint8(head[0]) == 0xFF && (quint8(head[1]) & 0xE0) == 0xE0));
    }
}

TEST(SoundPlayerTest, aSoundNotLoadedIsSkipped)
{
    RecordingSoundPlayer recorder;
    recorder.play(SoundPlayer::addSound());
    EXPECT_TRUE(recorder.played().isEmpty());
    recorder.load({ SoundPlayer::addSound(), SoundPlayer::errorSound() });
    recorder.playAdd();
    recorder.playRemove();
    recorder.playError();
    EXPECT_EQ(recorder.played(), (QStringList { SoundPlayer::addSound(), SoundPlayer::errorSound() }));

    // The real player skips too: a sound never loaded has no player, and one
    // whose media is still loading is not started.
    QtSoundPlayer player;
    player.play(SoundPlayer::addSound());
    EXPECT_TRUE(player.findChildren<QMediaPlayer *>().isEmpty());
    player.load({ SoundPlayer::addSound() });
    const QList<QMediaPlayer *> players = player.findChildren<QMediaPlayer *>();
    ASSERT_EQ(players.size(), 1);
    ASSERT_FALSE(player.isLoaded(SoundPlayer::addSound())) << "the media loads in the background";
    player.play(SoundPlayer::addSound());
    EXPECT_EQ(players.first()->playbackState(), QMediaPlayer::StoppedState);
}
