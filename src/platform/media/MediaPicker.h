#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <deque>
#include <optional>

// One picture or video handed over by the picker: its local path and name,
// and its size when the picker knows it.
struct PickedFile
{
    QString path;
    QString name;
    std::optional<qint64> size;

    static PickedFile fromPath(const QString &path);
    bool operator==(const PickedFile &) const = default;
};

// Where pictures and videos come from: the camera or the machine's files.
// Each call names the object that asked (a view's model), so that the view
// showing that object is the one that answers. A cancelled pick gives none
// (or an empty list).
class MediaPicker : public QObject
{
    Q_OBJECT

public:
    enum class Source { Camera, Gallery };
    enum class Kind { Picture = 0, Pictures = 1, Video = 2 };

    using QObject::QObject;

    virtual QCoro::Task<std::optional<PickedFile>> pickPicture(QObject *owner, Source source) = 0;
    // Several pictures from the gallery.
    virtual QCoro::Task<QList<PickedFile>> pickPictures(QObject *owner) = 0;
    virtual QCoro::Task<std::optional<PickedFile>> pickVideo(
        QObject *owner, Source source, std::chrono::seconds maxDuration)
        = 0;
    // The photo cropper on the picture at `path`: the path of the cropped
    // copy, a JPEG of `quality` (1 to 100); none when the person cancels.
    virtual QCoro::Task<std::optional<QString>> cropPicture(QObject *owner, QString path, int quality) = 0;

    // The program's picker: the one set, else the view-backed one.
    static MediaPicker *instance();
    static void setInstance(MediaPicker *picker);
};

// The real picker: asks the view that shows the owner (MediaPickerHost, with
// the file dialog and the camera page) and waits for its answer.
class ViewMediaPicker : public MediaPicker
{
    Q_OBJECT

public:
    using MediaPicker::MediaPicker;

    QCoro::Task<std::optional<PickedFile>> pickPicture(QObject *owner, Source source) override;
    QCoro::Task<QList<PickedFile>> pickPictures(QObject *owner) override;
    QCoro::Task<std::optional<PickedFile>> pickVideo(
        QObject *owner, Source source, std::chrono::seconds maxDuration) override;
    QCoro::Task<std::optional<QString>> cropPicture(QObject *owner, QString path, int quality) override;

    // The view's answer to request `id`: the picked (or cropped) local
    // paths, none when cancelled.
    void answer(int id, const QStringList &paths);

Q_SIGNALS:
    // `kind` is a Kind, `camera` tells the camera from the gallery.
    void requested(QObject *owner, int id, int kind, bool camera, int maxSeconds);
    void cropRequested(QObject *owner, int id, const QString &path, int quality);
    void answered(int id, const QStringList &paths);

private:
    QCoro::Task<QStringList> ask(QObject *owner, Kind kind, bool camera, int maxSeconds);
    QCoro::Task<QStringList> awaitAnswer(int id);
    int m_nextId = 0;
};

// The test double: hands out scripted answers in order and records what was asked.
class FakeMediaPicker : public MediaPicker
{
    Q_OBJECT

public:
    using MediaPicker::MediaPicker;

    struct Ask
    {
        Kind kind;
        Source source;
        int maxSeconds = 0;
    };

    struct Crop
    {
        QString path;
        int quality = 0;
    };

    // One answer per call, in order; an empty list is a cancel. Without a
    // scripted answer a call cancels.
    void script(QList<PickedFile> files) { m_answers.push_back(std::move(files)); }
    const QList<Ask> &asks() const { return m_asks; }
    // The crops, answered apart from the picks: the cropped copy's path,
    // none for a cancel (as is every crop without a scripted answer).
    void scriptCrop(std::optional<QString> cropped) { m_crops.push_back(std::move(cropped)); }
    const QList<Crop> &crops() const { return m_cropsAsked; }

    QCoro::Task<std::optional<PickedFile>> pickPicture(QObject *owner, Source source) override;
    QCoro::Task<QList<PickedFile>> pickPictures(QObject *owner) override;
    QCoro::Task<std::optional<PickedFile>> pickVideo(
        QObject *owner, Source source, std::chrono::seconds maxDuration) override;
    QCoro::Task<std::optional<QString>> cropPicture(QObject *owner, QString path, int quality) override;

private:
    QList<PickedFile> next(Ask ask);
    std::deque<QList<PickedFile>> m_answers;
    QList<Ask> m_asks;
    std::deque<std::optional<QString>> m_crops;
    QList<Crop> m_cropsAsked;
};

// The JPEG quality a photo taken with the camera is cropped at, by its size:
// 100 up to 100 KB, 80 below 500 KB, 70 below 1000 KB, 50 below 1500 KB and
// 10 from there on.
int cameraCropQuality(qint64 byteCount);
