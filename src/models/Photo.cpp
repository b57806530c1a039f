/*
 * Reads an attached file from JSON and writes it in two forms, which differ only in the content:
 * the clone form adds it as base64 under "bytes". Both forms start from the local writeFields, and
 * fromJson accepts either. The options are only read, never written.
 */
#include "models/Photo.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

// Options are texts, as an array or the JSON text of one; a number or a map is no list at all.
struct OptionsRule
{
    // The kind is checked before textList is asked, so a number or a map is reported as a type
    // error here and never reaches the list reader.
    QStringList operator()(const JsonIn &in, Key key) const
    {
        const Json::Kind kind = in.member(key).kind();
        if (kind == Json::Kind::Integer || kind == Json::Kind::Float || kind == Json::Kind::Object)
            in.typeError(key, QStringLiteral("not a list of texts"));
        return in.textList(key);
    }
};

using P = Photo;
constexpr auto fields = std::tuple {
    field<&P::id>(u"id", rd::WholeOpt {}),
    field<&P::name>(u"name", rd::Text {}),
    field<&P::url>(u"url", rd::Text {}),
    field<&P::url100>(u"url100", rd::Text {}),
    field<&P::url150>(u"url150", rd::Text {}),
    field<&P::url200>(u"url200", rd::Text {}),
    field<&P::url300>(u"url300", rd::Text {}),
    field<&P::path>(u"path", rd::Text {}),
    field<&P::originalPath>(u"original_path", rd::Text {}),
    field<&P::to>(u"to", rd::Text {}),
    field<&P::thumbnail>(u"thumbnail", rd::Text {}),
    field<&P::description>(u"description", rd::Text {}),
    field<&P::videoUrl>(u"video_url", rd::Text {}),
    field<&P::type>(u"type", rd::Text { u"photo" }),
    field<&P::fileType>(u"file_type", rd::Text {}),
    field<&P::size>(u"size", rd::Decimal {}),
    field<&P::options>(u"options", OptionsRule {}).readOnly(),
};

// The call inside names its namespace because the plain name would find this function first.
// "edited" tells whether content is held, even in the form that leaves the content out.
void writeFields(const Photo &photo, JsonOut &out)
{
    record::writeFields(out, photo, fields, Full);
    out.boolean(u"edited", photo.bytes.has_value());
}

} // namespace

Photo Photo::fromJson(const JsonIn &in)
{
    Photo photo;
    readFields(photo, in, fields);
    // JSON has no byte strings: the clone form carries the content as base64 text.
    if (const std::optional<QString> encoded = in.textOpt(u"bytes")) {
        // Without the abort option Qt skips characters that are not base64, and damaged content
        // would be taken as good bytes.
        const auto decoded
            = QByteArray::fromBase64Encoding(encoded->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            in.formatError(u"bytes", QStringLiteral("not base64 content"));
        photo.bytes = *decoded;
    }
    return photo;
}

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
    // Stays unset when there is no content; content of zero length is still content and becomes an
    // empty text.
    std::optional<QString> encoded;
    if (bytes)
        encoded = QString::fromLatin1(bytes->toBase64());
    out.textOpt(u"bytes", encoded);
    return out.take();
}
