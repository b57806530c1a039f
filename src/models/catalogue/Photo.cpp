/*
 * Moves a photo or other attached file between JSON, the local store and memory, and converts
 * photo lists to and from the variant lists used by views. One field list serves JSON and the
 * store; the content and the store key are handled outside it. The plain JSON form only tells
 * whether there is content, while the clone form carries it as base64, which fromJson decodes
 * again.
 */
#include "models/catalogue/Photo.h"
#include "models/PhotoValues.h"

#include "database/objectbox/LocalKey.h"
#include "database/objectbox/Photo.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreLinks.h"
#include "platform/Log.h"

#include <QDebug>
#include <QVariant>

#include <algorithm>

using namespace record;

namespace {

// Options are texts, as an array or the JSON text of one; a number or a map is no list at all.
struct OptionsRule
{
    QStringList operator()(const JsonIn &in, Key key) const
    {
        // The kind is checked before textList so that a number or a map is reported as a type
        // error under this key.
        const Json::Kind kind = in.member(key).kind();
        if (kind == Json::Kind::Integer || kind == Json::Kind::Float || kind == Json::Kind::Object)
            in.typeError(key, QStringLiteral("not a list of texts"));
        return in.textList(key);
    }
};

using PhotoEntity = objectbox::Photo;
// The id has no store counterpart because it becomes the row's key; options are read from JSON but
// neither written nor stored.
constexpr auto photoFields = FieldList {
    field<&Photo::id>(u"id", rd::WholeOpt {}),
    field<&Photo::name>(u"name", rd::Text {}).store<&PhotoEntity::name>(),
    field<&Photo::url>(u"url", rd::Text {}).store<&PhotoEntity::url>(),
    field<&Photo::url100>(u"url100", rd::Text {}).store<&PhotoEntity::url100>(),
    field<&Photo::url150>(u"url150", rd::Text {}).store<&PhotoEntity::url150>(),
    field<&Photo::url200>(u"url200", rd::Text {}).store<&PhotoEntity::url200>(),
    field<&Photo::url300>(u"url300", rd::Text {}).store<&PhotoEntity::url300>(),
    field<&Photo::path>(u"path", rd::Text {}).store<&PhotoEntity::path>(),
    field<&Photo::originalPath>(u"original_path", rd::Text {}).store<&PhotoEntity::originalPath>(),
    field<&Photo::to>(u"to", rd::Text {}).store<&PhotoEntity::to>(),
    field<&Photo::thumbnail>(u"thumbnail", rd::Text {}).store<&PhotoEntity::thumbnail>(),
    field<&Photo::description>(u"description", rd::Text {}).store<&PhotoEntity::description>(),
    field<&Photo::videoUrl>(u"video_url", rd::Text {}).store<&PhotoEntity::videoUrl>(),
    field<&Photo::type>(u"type", rd::Text { u"photo" }).store<&PhotoEntity::type>(),
    field<&Photo::fileType>(u"file_type", rd::Text {}).store<&PhotoEntity::fileType>(),
    field<&Photo::size>(u"size", rd::Decimal {}).store<&PhotoEntity::size>(),
    field<&Photo::options>(u"options", OptionsRule {}).readOnly(),
};

void writeFields(const Photo &photo, JsonOut &out)
{
    record::writeFields(out, photo, photoFields, Full);
    // True whenever content is held in memory, so a reader of the plain form can tell that it was
    // left out.
    out.boolean(u"edited", photo.bytes.has_value());
}

} // namespace

Photo Photo::fromJson(const JsonIn &in)
{
    Photo photo;
    readFields(photo, in, photoFields);
    // JSON has no byte strings: the clone form carries the content as base64 text.
    if (const std::optional<QString> encoded = in.textOpt(u"bytes")) {
        // Aborting on errors matters: by default Qt skips characters that are not base64 and would
        // return altered content instead of a failure.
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
    std::optional<QString> encoded;
    if (bytes)
        encoded = QString::fromLatin1(bytes->toBase64());
    out.textOpt(u"bytes", encoded);
    return out.take();
}

objectbox::Photo Photo::toObjectBox(objectstore::Store &store) const
{
    PhotoEntity e;
    toStore(*this, e, photoFields);
    // The server id wins over the path: id 15 gives the key 15 even when a path is set. With no
    // id, /tmp/a.jpg gives local:path:/tmp/a.jpg. The empty check matters because records read
    // from JSON can have an empty path; without it, all such files would share one key.
    if (id)
        e.uid = QString::number(*id);
    else if (path && !path->isEmpty())
        e.uid = QStringLiteral("local:path:") + *path;
    else
        e.uid = objectbox::newLocalKey();
    return putByKey(store, std::move(e));
}

Photo Photo::fromObjectBox(const objectbox::Photo &e)
{
    Photo photo;
    fromStore(e, photo, photoFields);
    // The empty check is needed because all_of is true for an empty key. A key of 15 gives id 15;
    // one starting with local: leaves the id unset.
    const bool digits = !e.uid.isEmpty()
        && std::all_of(e.uid.begin(), e.uid.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digits)
        photo.id = e.uid.toLongLong();
    return photo;
}

QVariantList photoValuesOf(const QList<Photo> &photos)
{
    QVariantList out;
    out.reserve(photos.size());
    for (const Photo &photo : photos)
        out.append(QVariant::fromValue(photo));
    return out;
}

QList<Photo> photoListOf(const QVariantList &values)
{
    QList<Photo> out;
    out.reserve(values.size());
    for (const QVariant &value : values) {
        // The exact type is required, as value<Photo>() on an unrelated type would give a blank
        // photo. Other values are logged and skipped, so the result can be shorter: three values
        // with a text in the middle give two photos, in their original order.
        if (value.metaType() != QMetaType::fromType<Photo>()) {
            qCWarning(lcModels).noquote()
                << QStringLiteral("photos: not a photo record:") << value.metaType().name();
            continue;
        }
        out.append(value.value<Photo>());
    }
    return out;
}

#include "moc_Photo.cpp"
