/*
 * Converts a feature, such as a property attached to a product, between JSON in a full and a
 * server form and rows in the local store. Saving spreads it over several rows: the feature, each
 * of its values, and a link row naming the value chosen for one attached record. Reading starts
 * from the feature row and its values, then uses the link to fill in the photo, the chosen value
 * and the attachment. The link is found through a key built from the same three parts on both
 * sides, so saving and reading must agree on it.
 */
#include "models/Feature.h"

#include "models/Photo.h"
#include "models/Shop.h"
#include "database/objectbox/Feature.h"
#include "database/objectbox/FeatureValue.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/ProductFeatureValue.h"
#include "database/objectbox/StaffStore.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Feature);

namespace {

using F = Feature;
using E = objectbox::Feature;
// The values appear twice on purpose: the first entry only reads, the second only writes the full
// form. That lets them be read before everything else while keeping their later place in the
// output.
constexpr auto fields = FieldList {
    // Read first; a "values" text must decode to an array: the text "null" is refused.
    field<&F::values>(u"values", rd::List<FeatureValue> { ListRule::NullTextFails }).readOnly(),
    field<&F::id>(u"id", rd::Whole { 1 }),
    field<&F::name>(u"name", rd::AnyText {}).store<&E::name>(),
    field<&F::code>(u"code", rd::AnyText {}),
    field<&F::description>(u"description", rd::AnyText {}).store<&E::description>(),
    field<&F::type>(u"type", rd::Text { u"product" }),
    field<&F::values>(u"values", rd::List<FeatureValue> {}, Full),
    field<&F::shopId>(u"shop_id", rd::Whole {}).store<&E::shopId>(),
    field<&F::typeId>(u"type_id", rd::Whole {}),
    field<&F::valueId>(u"value_id", rd::Whole {}),
    field<&F::fileId>(u"file_id", rd::Whole {}),
    field<&F::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&F::value>(u"value", rd::Nested<FeatureValue> {}, Read | Full),
    field<&F::photo>(u"photo", rd::Nested<Photo> {}, Read | Full),
    field<&F::label>(u"label", rd::LangMap { u"name" }),
    field<&F::info>(u"info", rd::LangMap { u"description" }),
};

} // namespace

Feature Feature::fromJson(const JsonIn &in)
{
    Feature feature;
    readFields(feature, in, fields);
    return feature;
}

Json Feature::toJson() const
{
    return writeFields(*this, fields, Full);
}

Json Feature::toServerJson() const
{
    return writeFields(*this, fields, Server);
}

namespace {

// A link row is keyed by what it links: the feature and the record it is attached to. One row per
// pair, found again by its key when saved again or read.
QString featureLinkKey(qint64 featureId, const QString &type, qint64 typeId)
{
    // Feature 7 attached to "product" 42 gives "local:feature:7:product:42". The chosen value is
    // not part of the key, so picking another value for the same pair updates the one row.
    return QStringLiteral("local:feature:%1:%2:%3").arg(featureId).arg(type).arg(typeId);
}

} // namespace

objectbox::Feature Feature::toObjectBox(objectstore::Store &store) const
{
    E e;
    toStore(*this, e, fields);
    e.uid = storeKeyOf(id);
    e.label = langMapStoreText(label, name);
    e.info = langMapStoreText(info, description);
    // The feature row keeps only the ids of its values; the loop below stores the values
    // themselves as rows of their own.
    e.values = idsOf(values);
    for (const FeatureValue &each : values)
        each.toObjectBox(store);
    e = putByKey(store, std::move(e));
    // A link is written only when both the attached record and the chosen value are known. A
    // feature saved on its own leaves existing links untouched.
    if (typeId > 0 && valueId > 0) {
        objectbox::ProductFeatureValue link;
        link.uid = featureLinkKey(id, type, typeId);
        link.type = type;
        link.typeId = typeId;
        link.fileId = fileId;
        link.featureId = id;
        link.valueId = valueId;
        putByKey(store, std::move(link));
    }
    return e;
}

Feature Feature::fromObjectBox(
    objectstore::Store &store, const objectbox::Feature &e, qint64 featureableId, const QString &featureableType)
{
    Feature f;
    f.id = idOfStoreKey(e.uid);
    // Values are found by the feature id they carry, not by the id list saved in the feature row,
    // so f.id must be set first.
    f.values = readEach<FeatureValue>(
        store.box<objectbox::FeatureValue>().query(objectbox::FeatureValue_::featureId.equals(f.id)).find(),
        &FeatureValue::fromObjectBox);
    fromStore(e, f, fields);
    // Type and code have no store column, so they are emptied here. The type is set again below,
    // and only when a link is found.
    f.type.clear();
    f.code.clear();
    f.label = langMapFromStore(u"label", e.label, f.name);
    f.info = langMapFromStore(u"info", e.info, f.description);
    if (const std::optional<objectbox::Shop> shop = objectbox::getShop(store, QString::number(f.shopId)))
        f.shop = Shop::fromObjectBoxSimple(store, *shop);
    // Without a record to look up, the feature is returned with its values and shop but no
    // attachment.
    if (featureableId <= 0)
        return f;
    const auto link
        = storedByKey<objectbox::ProductFeatureValue>(store, featureLinkKey(f.id, featureableType, featureableId));
    if (!link)
        return f;
    if (const auto stored = storedById<objectbox::Photo>(store, link->fileId))
        f.photo = Photo::fromObjectBox(*stored);
    if (const auto stored = storedById<objectbox::FeatureValue>(store, link->valueId))
        f.value = FeatureValue::fromObjectBox(*stored);
    // The attachment comes from the caller's arguments, which already matched the link's key; only
    // the file and value ids come from the link row.
    f.typeId = featureableId;
    f.type = featureableType;
    f.fileId = link->fileId;
    f.valueId = link->valueId;
    return f;
}
