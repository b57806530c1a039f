#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

// Playback of one video from a network address or a local file. `ready`
// once the media is loaded and can play; the player's changes (playing,
// buffering, position) are told through `changed`.
class MediaPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void load(const QUrl &source) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(qint64 positionMs) = 0;
    virtual void setLooping(bool looping) = 0;
    // Where the pictures go: a QML VideoOutput's sink, or null.
    virtual void setVideoOutput(QObject *output) = 0;

    virtual bool isReady() const = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isBuffering() const = 0;
    virtual bool isLooping() const = 0;
    virtual qint64 position() const = 0;
    // Whether there is a sound output to play on (a voice message needs one).
    virtual bool canPlaySound() const = 0;

    using Factory = std::function<std::unique_ptr<MediaPlayer>()>;
    // A new player from the program's factory (Qt Multimedia unless a test set one).
    static std::unique_ptr<MediaPlayer> create();
    static void setFactory(Factory factory);

Q_SIGNALS:
    void readyChanged();
    void changed();
};

// Qt Multimedia's player; mixes with other sound and stops with the program.
class QtMediaPlayer : public MediaPlayer
{
    Q_OBJECT

public:
    explicit QtMediaPlayer(QObject *parent = nullptr);
    ~QtMediaPlayer() override;

    void load(const QUrl &source) override;
    void play() override;
    void pause() override;
    void seek(qint64 positionMs) override;
    void setLooping(bool looping) override;
    void setVideoOutput(QObject *output) override;

    bool isReady() const override;
    bool isPlaying() const override;
    bool isBuffering() const override;
    bool isLooping() const override;
    qint64 position() const override;
    bool canPlaySound() const override;

private:
    QMediaPlayer *m_player;
    QAudioOutput *m_audio;
    bool m_ready = false;
};

// The test double: the test says when it is ready and how it moves.
class FakeMediaPlayer : public MediaPlayer
{
    Q_OBJECT

public:
    using MediaPlayer::MediaPlayer;

    void load(const QUrl &source) override { m_source = source; }
    void play() override;
    void pause() override;
    void seek(qint64 positionMs) override;
    void setLooping(bool looping) override { m_looping = looping; }
    void setVideoOutput(QObject *output) override { m_output = output; }

    bool isReady() const override { return m_ready; }
    bool isPlaying() const override { return m_playing; }
    bool isBuffering() const override { return m_buffering; }
    bool isLooping() const override { return m_looping; }
    qint64 position() const override { return m_position; }
    bool canPlaySound() const override { return m_canPlaySound; }

    QUrl source() const { return m_source; }
    void setCanPlaySound(bool can) { m_canPlaySound = can; }
    int seeks() const { return m_seeks; }
    void makeReady();
    void setBuffering(bool buffering);
    void setPosition(qint64 positionMs);

private:
    QUrl m_source;
    QPointer<QObject> m_output;
    bool m_ready = false;
    bool m_playing = false;
    bool m_buffering = false;
    bool m_looping = false;
    bool m_canPlaySound = true;
    qint64 m_position = 0;
    int m_seeks = 0;
};
