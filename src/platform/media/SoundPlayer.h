#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QAudioOutput;
class QMediaPlayer;

// Short sounds of the application's assets, played by id one at a time: a
// sound asked for while another plays replaces it, and one asked for before
// it has loaded is skipped without a word.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The asset names of the order form's sounds.
    static QString addSound() { return QStringLiteral("assets/sounds/beep.mp3"); }
    static QString removeSound() { return QStringLiteral("assets/sounds/remove.mp3"); }
    static QString errorSound() { return QStringLiteral("assets/sounds/error.mp3"); }
    // Where an asset name is found: the resources built into the program.
    static QUrl assetUrl(const QString &asset);

    // Starts loading each asset, once.
    virtual void load(const QStringList &assets) = 0;
    Q_INVOKABLE virtual void play(const QString &asset) = 0;
    Q_INVOKABLE void playAdd() { play(addSound()); }
    Q_INVOKABLE void playRemove() { play(removeSound()); }
    Q_INVOKABLE void playError() { play(errorSound()); }

    // The program's player (Qt Multimedia unless a test installed another),
    // loaded with the three order sounds.
    static SoundPlayer *instance();
    static void setInstance(SoundPlayer *player);
};

// Plays through Qt Multimedia, one media player per loaded sound.
class QtSoundPlayer : public SoundPlayer
{
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject *parent = nullptr);
    ~QtSoundPlayer() override;

    void load(const QStringList &assets) override;
    void play(const QString &asset) override;
    bool isLoaded(const QString &asset) const;

private:
    struct Sound
    {
        QMediaPlayer *player = nullptr;
        QAudioOutput *output = nullptr;
    };
    QHash<QString, Sound> m_sounds;
    QString m_playing;
};

// Records what was asked, for tests: every asset loaded, each play in order.
class RecordingSoundPlayer : public SoundPlayer
{
    Q_OBJECT
public:
    using SoundPlayer::SoundPlayer;

    void load(const QStringList &assets) override { m_loaded += assets; }
    void play(const QString &asset) override;
    const QStringList &played() const { return m_played; }
    void clear() { m_played.clear(); }

private:
    QStringList m_loaded;
    QStringList m_played;
};
