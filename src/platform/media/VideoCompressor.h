#pragma once

#include "platform/Installable.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

// The quality a video is compressed at.
enum class VideoQuality { Default, Low, Medium, High };

// "low", "medium" and "high" exactly (letter case included); anything else
// is the default quality.
VideoQuality videoQualityFromText(const QString &text);

// What a compression reports: the compressed file and its size, each when known.
struct CompressedVideo
{
    std::optional<QString> path;
    std::optional<qint64> size;
};

// Makes videos smaller and takes a still picture out of them.
class FfmpegVideoCompressor;

class VideoCompressor : public Installable<VideoCompressor, FfmpegVideoCompressor>
{
public:
    virtual ~VideoCompressor() = default;

    // None when the compressor reports nothing (it failed or was stopped).
    virtual QCoro::Task<std::optional<CompressedVideo>> compress(QString path, VideoQuality quality) = 0;
    // A full-quality picture of the video's first frame; none on failure.
    virtual QCoro::Task<std::optional<QString>> thumbnail(QString path) = 0;
};

// Runs the ffmpeg program of the machine, with an argument list (never a
// shell), writing into the temporary folder. Inputs are named with the
// "file:" prefix, so that a path is never read as an option or as another
// protocol.
class FfmpegVideoCompressor : public VideoCompressor
{
public:
    // `program` empty: "ffmpeg" looked up on the search path.
    explicit FfmpegVideoCompressor(QString program = {}, QString outputFolder = {});

    QCoro::Task<std::optional<CompressedVideo>> compress(QString path, VideoQuality quality) override;
    QCoro::Task<std::optional<QString>> thumbnail(QString path) override;

    // The arguments of one run, for the given input and output.
    static QStringList compressArguments(const QString &input, const QString &output, VideoQuality quality);
    static QStringList thumbnailArguments(const QString &input, const QString &output);

    std::chrono::milliseconds timeout { std::chrono::minutes(10) };

private:
    QCoro::Task<bool> run(QStringList arguments);
    QString outputPath(const QString &suffix) const;

    QString m_program;
    QString m_folder;
};

// The test double: answers from scripts and records its calls.
class FakeVideoCompressor : public VideoCompressor
{
public:
    struct Call
    {
        QString path;
        VideoQuality quality = VideoQuality::Default;
    };

    // The answer to every compression: given the input path.
    std::function<std::optional<CompressedVideo>(const QString &)> onCompress;
    // The answer to every thumbnail: none makes "<path>.jpg".
    std::function<std::optional<QString>(const QString &)> onThumbnail;

    QList<Call> compressions;
    QStringList thumbnails;

    QCoro::Task<std::optional<CompressedVideo>> compress(QString path, VideoQuality quality) override;
    QCoro::Task<std::optional<QString>> thumbnail(QString path) override;
};
