#include "models/Photo.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

Photo Photo::fromJson(const JsonIn &in)
{
    Photo photo;
    photo.id = in.wholeOpt(u"id");
    photo.name = in.text(u"name");
    photo.url = in.text(u"url");
    photo.url100 = in.text(u"url100");
    photo.url150 = in.text(u"url150");
    photo.url200 = in.text(u"url200");
    photo.url300 = in.text(u"url300");
    photo.thumbnail = in.text(u"thumbnail");
    photo.path = in.text(u"path");
    photo.originalPath = in.text(u"original_path");
    photo.to = in.text(u"to");
    photo.videoUrl = in.text(u"video_url");
    photo.description = in.text(u"description");
    photo.type = in.text(u"type", QStringLiteral("photo"));
    photo.fileType = in.text(u"file_type");
    photo.size = in.decimal(u"size");
    // JSON has no byte strings: the clone form carries the content as base64 text.
    if (const std::optional<QString> encoded = in.textOpt(u"bytes")) {
        const auto decoded
            = QByteArray::fromBase64Encoding(encoded->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            in.formatError(u"bytes", QStringLiteral("not base64 content"));
        photo.bytes = *decoded;
    }
    photo.options = in.textList(u"options");
    return photo;
}

namespace {

void writeFields(const Photo &photo, JsonOut &out)
{
    out.wholeOpt(u"id", photo.id)
        .textOpt(u"name", photo.name)
        .textOpt(u"url", photo.url)
        .textOpt(u"url100", photo.url100)
        .textOpt(u"url150", photo.url150)
        .textOpt(u"url200", photo.url200)
        .textOpt(u"url300", photo.url300)
        .textOpt(u"path", photo.path)
        .text(u"original_path", photo.originalPath)
        .text(u"to", photo.to)
        .textOpt(u"thumbnail", photo.thumbnail)
        .text(u"description", photo.description)
        .text(u"video_url", photo.videoUrl)
        .text(u"type", photo.type)
        .text(u"file_type", photo.fileType)
        .decimal(u"size", photo.size)
        .boolean(u"edited", photo.bytes.has_value());
}

} // namespace

Json Photo::toJson() const
{
    JsonOut out;
    writeFields(*this, out);
    return out.take();
}

Json Photo::toJsonClone() const
{
    JsonOut out;
    writeFields(*this, out);
    std::optional<QString> encoded;
    if (bytes)
        encoded = QString::fromLatin1(bytes->toBase64());
    out.textOpt(u"bytes", encoded);
    return out.take();
}
