#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

class QVideoFrame;
class QVideoSink;

// The scanner page's reader: looks for a code in the camera's frames (a few
// a second, not every frame) or in a picked picture, and tells the first
// one found.
class ScanFrames : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(bool qrOnly MEMBER m_qrOnly NOTIFY qrOnlyChanged)
    Q_PROPERTY(bool active MEMBER m_active NOTIFY activeChanged)

public:
    explicit ScanFrames(QObject *parent = nullptr);

    QObject *videoSink() const;
    void setVideoSink(QObject *sink);

    // The code in the picture at `path` (a local path or a file address);
    // also told through `found`. Empty when there is none.
    Q_INVOKABLE QString readFile(const QString &path);

    static constexpr int frameIntervalMs = 250;

Q_SIGNALS:
    void videoSinkChanged();
    void qrOnlyChanged();
    void activeChanged();
    void found(const QString &code);

private:
    void onFrame(const QVideoFrame &frame);

    QPointer<QVideoSink> m_sink;
    QElapsedTimer m_sinceLast;
    bool m_qrOnly = false;
    bool m_active = true;
};
