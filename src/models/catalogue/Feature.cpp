/*
 * Moves a feature between JSON, the local store and memory through one field list. Saving writes
 * the values, then the feature row, then, for a feature attached to a record, a link row with the
 * chosen value and file. Reading finds the values by query and the link row by a key rebuilt from
 * the same feature, type and record. The shop, chosen value and picture stay unset when their rows
 * are not found.
 */
#include "models/catalogue/Feature.h"

#include "database/objectbox/Feature.h"
#include "database/objectbox/FeatureValue.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/ProductFeatureValue.h"
#include "database/objectbox/StaffStore.h"
#include "models/catalogue/Photo.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Feature);

namespace {

using FeatureEntity = objectbox::Feature;
// Only the name, description and shop id have a store counterpart here; toObjectBox and
// fromObjectBox handle the id, label, info and values themselves.
constexpr auto featureFields = FieldList {
    // Read first; a "values" text must decode to an array: the text "null" is refused.
    field<&Feature::values>(u"values", rd::List<FeatureValue> { ListRule::NullTextFails }).readOnly(),
    field<&Feature::id>(u"id", rd::Whole { 1 }),
    field<&Feature::name>(u"name", rd::AnyText {}).store<&FeatureEntity::name>(),
    field<&Feature::code>(u"code", rd::AnyText {}),
    field<&Feature::description>(u"description", rd::AnyText {}).store<&FeatureEntity::description>(),
    field<&Feature::type>(u"type", rd::Text { u"product" }),
    field<&Feature::values>(u"values", rd::List<FeatureValue> {}, Full),
    field<&Feature::shopId>(u"shop_id", rd::Whole {}).store<&FeatureEntity::shopId>(),
    field<&Feature::typeId>(u"type_id", rd::Whole {}),
    field<&Feature::valueId>(u"value_id", rd::Whole {}),
    field<&Feature::fileId>(u"file_id", rd::Whole {}),
    field<&Feature::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&Feature::value>(u"value", rd::Nested<FeatureValue> {}, Read | Full),
    field<&Feature::photo>(u"photo", rd::Nested<Photo> {}, Read | Full),
    field<&Feature::label>(u"label", rd::LangMap { u"name" }),
    field<&Feature::info>(u"info", rd::LangMap { u"description" }),
};

} // namespace

Feature Feature::fromJson(const JsonIn &in)
{
    Feature feature;
    readFields(feature, in, featureFields);
    return feature;
}

Json Feature::toJson() const
{
    return writeFields(*this, featureFields, Full);
}

Json Feature::toServerJson() const
{
    // Entries limited to Full or Read | Full stay out of this form: values, shop, value and photo.
    return writeFields(*this, featureFields, Server);
}

namespace {

// A link row is keyed by what it links: the feature and the record it is attached to. One row per
// pair, found again by its key when saved again or read.
QString featureLinkKey(qint64 featureId, const QString &type, qint64 typeId)
{
    // Feature 7 on product 42 gives local:feature:7:product:42.
    return QStringLiteral("local:feature:%1:%2:%3").arg(featureId).arg(type).arg(typeId);
}

} // namespace

objectbox::Feature Feature::toObjectBox(objectstore::Store &store) const
{
    FeatureEntity e;
    toStore(*this, e, featureFields);
    e.uid = storeKeyOf(id);
    e.label = langMapStoreText(label, name);
    e.info = langMapStoreText(info, description);
    e.values = idsOf(values);
    for (const FeatureValue &each : values)
        each.toObjectBox(store);
    e = putByKey(store, std::move(e));
    // Both ids are needed: with typeId 42 and valueId 0 nothing is chosen, so no link row is
    // written.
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

Feature Feature::fromObjectBox(objectstore::Store &store, const objectbox::Feature &e, qint64 featureableId,
    const QString &featureableType)
{
    Feature f;
    f.id = idOfStoreKey(e.uid);
    // Found by their featureId, not through the ids kept in e.values, so f.id has to be set first.
    f.values = readEach<FeatureValue>(
        store.box<objectbox::FeatureValue>().query(objectbox::FeatureValue_::featureId.equals(f.id)).find(),
        &FeatureValue::fromObjectBox);
    // Must run before the language maps and the shop lookup, which use the name, description and
    // shop id it fills.
    fromStore(e, f, featureFields);
    // Neither is kept in the feature row; the type comes back only from the caller's argument,
    // once a link row is found.
    f.type.clear();
    f.code.clear();
    f.label = langMapFromStore(u"label", e.label, f.name);
    f.info = langMapFromStore(u"info", e.info, f.description);
    if (const std::optional<objectbox::Shop> shop = objectbox::getShop(store, QString::number(f.shopId)))
        f.shop = Shop::fromObjectBoxSimple(store, *shop);
    if (featureableId <= 0)
        return f;
    const auto link = storedByKey<objectbox::ProductFeatureValue>(
        store, featureLinkKey(f.id, featureableType, featureableId));
    if (!link)
        return f;
    if (const auto stored = storedById<objectbox::Photo>(store, link->fileId))
        f.photo = Photo::fromObjectBox(*stored);
    if (const auto stored = storedById<objectbox::FeatureValue>(store, link->valueId))
        f.value = FeatureValue::fromObjectBox(*stored);
    // Set from the link even when the rows it points to are not found: valueId can be 5 while
    // value is unset.
    f.typeId = featureableId;
    f.type = featureableType;
    f.fileId = link->fileId;
    f.valueId = link->valueId;
    return f;
}

#include "moc_Feature.cpp"
