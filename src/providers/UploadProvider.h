#pragma once

#include "models/catalogue/Photo.h"
#include "providers/Provider.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

// Lets the caller stop an upload: the chunk in flight is abandoned and no
// further chunk is sent.
class UploadCancel
{
public:
    void cancel();
    bool cancelled() const { return m_cancelled; }

private:
    friend class UploadProvider;
    bool m_cancelled = false;
    QPointer<QNetworkReply> m_current;
};

// Content held in memory instead of a file on disk.
struct UploadFile
{
    QString name; // the file's name (a path is reduced to its last segment)
    QByteArray bytes;
};

// Sends files to the server: in chunks with progress ("/fileuploadchunk"),
// or one image in one form ("/fileupload"). Uploads use their own requests
// with only the bearer and the upload's headers, under the client's rules
// (BaseService::sendForm: the server's origin only, its deadline and reply
// limit); the bearer is the stored one when the upload starts. A file is read
// from a path only when it was picked or made here (LocalFiles).
class UploadProvider : public Provider
{
public:
    static constexpr qint64 chunkLimit = 500000;
    static constexpr qint64 maxUploadBytes = 10 * 1048576;

    static UploadProvider &instance() { return taken<UploadProvider>(); }

    using Progress = std::function<void(double)>;

    // The message that refuses a file of `size` bytes, none when it may go.
    static std::optional<QString> refusal(qint64 size);

    // Gives the server's record of the file, or the empty photo (no id, no
    // address) on any failure; a file over 10 MB is refused with a message
    // before any request.
    QCoro::Task<Photo> upload(QString path, QString folder, Progress onProgress, QString fileType,
        std::optional<UploadFile> file = std::nullopt, std::optional<qint64> fileId = std::nullopt,
        std::shared_ptr<UploadCancel> cancel = {});
    // A picked import file, sent with "for_upload" = "1".
    QCoro::Task<Photo> uploadBytes(QString path, Progress onProgress);
    // One image in one request while the loader shows; none on failure.
    QCoro::Task<std::optional<Photo>> imageUpload(QString path, QString folder, QString description = {},
        qint64 fileableId = 0, QString fileableType = {}, QString type = QStringLiteral("image"));
    // A picture held in memory (one edited here) sent as imageUpload sends a
    // file: its bytes go into the program's own folder first, and leave it
    // once sent. None when it holds no bytes or they cannot be kept.
    QCoro::Task<std::optional<Photo>> heldImageUpload(Photo photo, QString folder, QString description = {},
        qint64 fileableId = 0, QString fileableType = {}, QString type = QStringLiteral("image"));

private:
    friend class Provider;
    UploadProvider()
        : Provider("upload provider init")
    {
    }

    struct Source
    {
        QString path; // read from disk when `bytes` is none
        std::optional<QByteArray> bytes;
        qint64 size = 0;
        QString fileName;
    };
    QCoro::Task<Photo> sendChunks(Source source, QList<QPair<QByteArray, QByteArray>> headers,
        QList<QPair<QString, QString>> extraFields, Progress onProgress,
        std::shared_ptr<UploadCancel> cancel);
};
