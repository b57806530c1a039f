#pragma once

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class CodeReader;
class QVideoFrame;
class QVideoSink;

// The scanner page's reader: looks for a code in the camera's frames (a few
// a second, not every frame) or in a picked picture, and tells the first
// one found. A frame is converted and read on a worker thread; frames that
// arrive while one is read are dropped.
class ScanFrames : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QObject *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(bool qrOnly MEMBER m_qrOnly NOTIFY qrOnlyChanged)
    Q_PROPERTY(bool active MEMBER m_active NOTIFY activeChanged)

public:
    explicit ScanFrames(QObject *parent = nullptr);

    // What reads the codes; made by QML, the one of the engine that made it
    // unless handed. Without one no code is found.
    void setReader(CodeReader *reader) { m_reader = reader; }
    void classBegin() override;
    void componentComplete() override { }

    QObject *videoSink() const;
    void setVideoSink(QObject *sink);

    // The code in the picture at `path` (a local path or a file address);
    // also told through `found`. Empty when there is none.
    Q_INVOKABLE QString readFile(const QString &path);

    static constexpr int frameIntervalMs = 250;

    // A frame as the camera hands it; `frames` of a test feed it directly.
    void onFrame(const QVideoFrame &frame);
    bool decoding() const { return m_decoding; }
    int droppedFrames() const { return m_dropped; }
    // Whether a frame arriving now would be read, or dropped as too soon.
    bool intervalPassed() const { return !m_sinceLast.isValid() || m_sinceLast.elapsed() >= frameIntervalMs; }

Q_SIGNALS:
    void videoSinkChanged();
    void qrOnlyChanged();
    void activeChanged();
    void found(const QString &code);

private:
    QCoro::Task<> decode(QVideoFrame frame);

    CodeReader *m_reader = nullptr;
    QPointer<QVideoSink> m_sink;
    QElapsedTimer m_sinceLast;
    bool m_qrOnly = false;
    bool m_active = true;
    bool m_decoding = false;
    int m_dropped = 0;
};
