#pragma once

#include "platform/media/VideoCompressor.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class MessageService;

// True above 10 MiB, the largest file the server takes.
bool overUploadLimit(double bytes);

// The file to upload for a picked video of `size` bytes: the video itself up
// to the limit; above it, its compressed copy, made while the loading dialog
// shows. When even the copy is above the limit the size message shows and
// there is nothing to upload; when the compressor reports nothing, or names
// no file, the picked video goes as it is. The dialog and the message go to
// `messages` (the program's own when none).
QCoro::Task<std::optional<QString>> videoForUpload(QString path, qint64 size, VideoCompressor *compressor,
    VideoQuality quality, MessageService *messages = nullptr);
