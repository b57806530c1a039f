/*
 * Compresses videos and extracts stills by running ffmpeg as a child process inside coroutines.
 * compress() and thumbnail() both choose a fresh output name, build an argument list and await
 * run(), which logs the reason for a failure and reduces it to false. On success the output file
 * is left to the caller, as nothing here deletes it later. The fake at the end answers the same
 * interface from scripts, without a process.
 */
#include "platform/media/VideoCompressor.h"
#include "platform/Log.h"

#include <QCoro/QCoroProcess>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

namespace {

// A fork and an exec, however loaded the machine.
constexpr int kStartTimeoutMs = 5000;

// Constant-rate factors of the encoder: lower is better and larger.
int crfOf(VideoQuality quality)
{
    switch (quality) {
    case VideoQuality::Low:
        return 32;
    case VideoQuality::Medium:
        return 28;
    case VideoQuality::High:
        return 23;
    case VideoQuality::Default:
        break;
    }
    // Default lies between Medium (28) and High (23).
    return 26;
}

QString inputName(const QString &path)
{
    // A relative path is resolved against the working directory: "-i.mp4" in /tmp becomes
    // "file:/tmp/-i.mp4".
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}
} // namespace

VideoQuality videoQualityFromText(const QString &text)
{
    if (text == QLatin1String("low"))
        return VideoQuality::Low;
    if (text == QLatin1String("medium"))
        return VideoQuality::Medium;
    if (text == QLatin1String("high"))
        return VideoQuality::High;
    return VideoQuality::Default;
}

FfmpegVideoCompressor::FfmpegVideoCompressor(QString program, QString outputFolder)
    : m_program(std::move(program))
    , m_folder(std::move(outputFolder))
{
    if (m_folder.isEmpty())
        m_folder = QDir::tempPath();
}

QStringList FfmpegVideoCompressor::compressArguments(
    const QString &input, const QString &output, VideoQuality quality)
{
    // Order counts for ffmpeg: options after -i and before the output name apply to the output.
    // -nostdin and -y keep it from waiting for an answer nobody gives, and -loglevel error limits
    // what run() logs to the errors. yuv420p is the pixel format players widely decode, and
    // +faststart moves the index to the front so that playback can begin before the whole file has
    // arrived.
    return { QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-loglevel"),
        QStringLiteral("error"), QStringLiteral("-i"), inputName(input), QStringLiteral("-c:v"),
        QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryfast"),
        QStringLiteral("-crf"), QString::number(crfOf(quality)), QStringLiteral("-pix_fmt"),
        QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
        QStringLiteral("128k"), QStringLiteral("-movflags"), QStringLiteral("+faststart"),
        QStringLiteral("file:") + output };
}

QStringList FfmpegVideoCompressor::thumbnailArguments(const QString &input, const QString &output)
{
    // One video frame ends the run. For -q:v, as for -crf, lower is better.
    return { QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-loglevel"),
        QStringLiteral("error"), QStringLiteral("-i"), inputName(input), QStringLiteral("-frames:v"),
        QStringLiteral("1"), QStringLiteral("-q:v"), QStringLiteral("1"), QStringLiteral("file:") + output };
}

QString FfmpegVideoCompressor::outputPath(const QString &suffix) const
{
    // A new UUID each time keeps simultaneous runs apart, which matters because -y overwrites
    // without asking.
    return QDir(m_folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + suffix);
}

// The arguments are taken by value because the coroutine suspends, and a reference could outlive
// the caller's list.
QCoro::Task<bool> FfmpegVideoCompressor::run(QStringList arguments)
{
    // Looked up at each run, so an ffmpeg installed while the program runs is found.
    const QString program
        = m_program.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("ffmpeg")) : m_program;
    if (program.isEmpty()) {
        qCWarning(lcPlatform).noquote() << QStringLiteral("ffmpeg is not installed");
        co_return false;
    }
    QProcess process;
    // ffmpeg writes its errors to standard error; merging the channels lets readAll() below pick
    // them up.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Started straight from the argument list: no shell reads the paths.
    process.setProgram(program);
    process.setArguments(arguments);
    // Awaiting the "started" signal would sit out its whole timeout when the
    // program cannot be run. Waiting here takes only the time of the fork:
    // the answer comes as soon as the program runs or is refused.
    process.start();
    if (!process.waitForStarted(kStartTimeoutMs)) {
        qCWarning(lcPlatform).noquote() << QStringLiteral("ffmpeg did not start:") << process.errorString();
        co_return false;
    }
    auto coProcess = qCoro(process);
    // The calling thread is free during this wait, unlike during the start above. `timeout` is
    // read here, so a change to it counts from the next run.
    auto finishing = coProcess.waitForFinished(timeout);
    const bool finished = co_await finishing;
    if (!finished) {
        process.kill();
        // Gives the killed program up to a second to end, so that compress() does not remove the
        // partial file while it is still being written.
        process.waitForFinished(1000);
        qCWarning(lcPlatform).noquote() << QStringLiteral("ffmpeg took too long");
        co_return false;
    }
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("ffmpeg failed:") << QString::fromLocal8Bit(process.readAll());
        co_return false;
    }
    co_return true;
}

QCoro::Task<std::optional<CompressedVideo>> FfmpegVideoCompressor::compress(
    QString path, VideoQuality quality)
{
    const QString output = outputPath(QStringLiteral(".mp4"));
    const QStringList arguments = compressArguments(path, output, quality);
    const bool ok = co_await run(arguments);
    if (!ok) {
        // A failed or killed run can leave part of a file behind; removing one that was never
        // created does no harm.
        QFile::remove(output);
        co_return std::nullopt;
    }
    co_return CompressedVideo { .path = output, .size = QFileInfo(output).size() };
}

QCoro::Task<std::optional<QString>> FfmpegVideoCompressor::thumbnail(QString path)
{
    const QString output = outputPath(QStringLiteral(".jpg"));
    const QStringList arguments = thumbnailArguments(path, output);
    const bool ok = co_await run(arguments);
    // An exit code of 0 does not prove that a frame was written, so the file itself is checked.
    if (!ok || !QFileInfo::exists(output))
        co_return std::nullopt;
    co_return output;
}

QCoro::Task<std::optional<CompressedVideo>> FakeVideoCompressor::compress(QString path, VideoQuality quality)
{
    // Recorded before the script is consulted, so a call counts even when no onCompress is set and
    // the answer is none.
    compressions.append({ .path = path, .quality = quality });
    if (!onCompress)
        co_return std::nullopt;
    co_return onCompress(path);
}

QCoro::Task<std::optional<QString>> FakeVideoCompressor::thumbnail(QString path)
{
    thumbnails.append(path);
    if (onThumbnail)
        co_return onThumbnail(path);
    // "a.mp4" gives "a.mp4.jpg"; no such file is created.
    co_return path + QStringLiteral(".jpg");
}
