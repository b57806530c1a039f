#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Records one voice message at a time into a file of the program's cache
// folder, telling the input's level as it goes (for the live waveform).
class AudioRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr int sampleRate = 44100;

    using QObject::QObject;

    // "" when there is an input to record from; else why not, in words
    // the composer shows.
    virtual QString unavailableReason() const = 0;
    // Starts a new recording; false with `error` set when it cannot.
    virtual bool start(QString *error) = 0;
    // Ends the recording: the file written, none when nothing was.
    virtual std::optional<QString> stop() = 0;
    virtual bool isRecording() const = 0;

    using Factory = std::function<std::unique_ptr<AudioRecorder>()>;
    // A new recorder from the program's factory (Qt Multimedia unless a test
    // set one).
    static std::unique_ptr<AudioRecorder> create();
    static void setFactory(Factory factory);

    // The peaks of a 16-bit PCM WAV file, `buckets` of them between 0 and 1;
    // empty for a file that is not one.
    static QList<qreal> wavePeaks(const QString &path, int buckets);
    // Writes `samples` as a mono 16-bit WAV file at `rate`.
    static bool writeWav(const QString &path, const QList<qint16> &samples, int rate = sampleRate);
    // The folder recordings go to, made when missing.
    static QString folder();

Q_SIGNALS:
    // The input's level now, between 0 and 1.
    void level(qreal value);
};

// Qt Multimedia's default input, read as 16-bit mono at 44100 Hz into a WAV
// file.
class QtAudioRecorder : public AudioRecorder
{
    Q_OBJECT

public:
    explicit QtAudioRecorder(QObject *parent = nullptr);
    ~QtAudioRecorder() override;

    QString unavailableReason() const override;
    bool start(QString *error) override;
    std::optional<QString> stop() override;
    bool isRecording() const override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The test double: records nothing; a stop writes a short WAV into
// `folderPath` as the recording. Refuses to start when told.
class FakeAudioRecorder : public AudioRecorder
{
    Q_OBJECT

public:
    using AudioRecorder::AudioRecorder;

    QString folderPath;
    bool refuse = false;

    QString unavailableReason() const override { return {}; }
    bool start(QString *error) override;
    std::optional<QString> stop() override;
    bool isRecording() const override { return m_running; }

private:
    bool m_running = false;
};
