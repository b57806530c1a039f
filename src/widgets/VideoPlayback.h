#pragma once

#include "platform/media/MediaPlayer.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

class FileCache;

// The video player's state: one player for one record's video, from the
// file cache when the server's video was fetched before, else from the
// network while it is fetched into the cache; a local video from its file.
// A pause by a tap counts one view of the video, told to the server.
class VideoPlayback : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString videoUrl MEMBER m_videoUrl NOTIFY settingsChanged)
    Q_PROPERTY(QString path MEMBER m_path NOTIFY settingsChanged)
    // The record's id; 0 or less when it has none.
    Q_PROPERTY(double photoId MEMBER m_photoId NOTIFY settingsChanged)
    Q_PROPERTY(bool autoPlay MEMBER m_autoPlay NOTIFY settingsChanged)
    Q_PROPERTY(bool looping MEMBER m_looping NOTIFY settingsChanged)
    Q_PROPERTY(QObject *videoOutput READ videoOutput WRITE setVideoOutput NOTIFY settingsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY stateChanged)
    Q_PROPERTY(bool buffering READ buffering NOTIFY stateChanged)
    Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY stateChanged)

public:
    static constexpr int hideAfterMs = 5000;

    explicit VideoPlayback(QObject *parent = nullptr);
    ~VideoPlayback() override;

    struct Services
    {
        FileCache *cache = nullptr;
        MediaPlayer::Factory makePlayer;
        // Tells the server of one view.
        std::function<void(qint64 id)> postView;
    };
    // Made by QML, what is not handed comes from the engine that made it.
    void setServices(Services services);

    void classBegin() override;
    void componentComplete() override { }

    // When the view is first shown: the record is read now, once.
    Q_INVOKABLE void start();
    Q_INVOKABLE void tapped();

    QObject *videoOutput() const { return m_output; }
    void setVideoOutput(QObject *output);
    bool ready() const { return m_player && m_player->isReady(); }
    bool playing() const { return m_player && m_player->isPlaying(); }
    bool buffering() const { return m_player && m_player->isBuffering(); }
    bool controlsVisible() const { return m_controlsVisible; }
    MediaPlayer *player() const { return m_player.get(); }
    bool hideTimerActive() const { return m_hide.isActive(); }

Q_SIGNALS:
    void settingsChanged();
    void stateChanged();

private:
    void loadFromCache();
    void whenReady(bool serverVideo);
    void updatePlayer();

    Services m_services;
    QString m_videoUrl;
    QString m_path;
    double m_photoId = 0;
    bool m_autoPlay = false;
    bool m_looping = false;
    bool m_started = false;
    bool m_controlsVisible = true;
    QPointer<QObject> m_output;
    std::unique_ptr<MediaPlayer> m_player;
    QTimer m_hide;
};
