/*
 * Settles which file of a picked video is uploaded: a small one passes straight through, a larger
 * one waits for the compressor, and nullopt tells the caller to upload nothing.
 */
#include "widgets/VideoUpload.h"

#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "platform/media/LocalFiles.h"

bool overUploadLimit(double bytes)
{
    constexpr double bytesPerMiB = 1048576.0;
    // The limit itself still passes: 10485760 bytes is exactly 10 and not over, one byte more is.
    return bytes / bytesPerMiB > 10;
}

QCoro::Task<std::optional<QString>> videoForUpload(
    QString path, qint64 size, VideoCompressor *compressor, VideoQuality quality, MessageService *messages)
{
    if (!overUploadLimit(double(size)) || !compressor)
        co_return path;
    if (!messages)
        messages = MessageService::instance();
    LoaderHandle loader = messages->showLoader(true);
    auto compressing = compressor->compress(path, quality);
    const std::optional<CompressedVideo> compressed = co_await compressing;
    // Closed as soon as the compressor is done, so the loader is no longer up when the size
    // message shows.
    loader.close();
    if (!compressed)
        co_return path;
    // A size the compressor does not report counts as small.
    if (overUploadLimit(compressed->size ? double(*compressed->size) : 1.0)) {
        messages->showError(tr_("Sorry files bigger than 10MB can't be uploaded."));
        co_return std::nullopt;
    }
    if (!compressed->path || compressed->path->isEmpty())
        co_return path;
    LocalFiles::noteOwn(*compressed->path); // made here from the picked video
    co_return *compressed->path;
}
