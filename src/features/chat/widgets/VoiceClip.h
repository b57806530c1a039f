#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class MediaPlayer;

// One voice message in a bubble or the composer: its file (the local one,
// else the one kept for its address, downloaded on demand or at once for
// one's own), the waveform read from it, and its playback.
class VoiceClip : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool own READ own WRITE setOwn NOTIFY changed)
    Q_PROPERTY(QString localPath READ localPath WRITE setLocalPath NOTIFY changed)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool downloading READ downloading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY changed)
    // Whether the address is one of the service's media, to be fetched.
    Q_PROPERTY(bool fetchable READ fetchable NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(QList<qreal> peaks READ peaks NOTIFY changed)
    // Why it cannot play here ("" when it can).
    Q_PROPERTY(QString cannotPlay READ cannotPlay NOTIFY changed)

public:
    explicit VoiceClip(QObject *parent = nullptr);
    ~VoiceClip() override;

    bool own() const { return m_own; }
    void setOwn(bool own);
    QString localPath() const { return m_localPath; }
    void setLocalPath(const QString &path);
    QString address() const { return m_address; }
    void setAddress(const QString &address);
    bool ready() const { return m_ready; }
    bool downloading() const { return m_downloading; }
    bool failed() const { return m_failed; }
    bool hasFile() const { return !file().isEmpty(); }
    bool fetchable() const;
    bool playing() const;
    QList<qreal> peaks() const { return m_peaks; }
    QString cannotPlay() const;
    QString file() const;

    // Takes the file kept for the address, or downloads it for one's own
    // message; another's waits for download().
    Q_INVOKABLE void prepare();
    Q_INVOKABLE void download();
    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void changed();

private:
    void play();

    bool m_own = false;
    QString m_localPath;
    QString m_address;
    QString m_cached;
    bool m_ready = false;
    bool m_downloading = false;
    bool m_failed = false;
    QList<qreal> m_peaks;
    std::unique_ptr<MediaPlayer> m_player;
};
