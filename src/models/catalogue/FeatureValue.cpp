/*
 * Moves a feature's possible value between JSON, the local store and memory, using one field list
 * for all of them. The feature id is stored with each value because Feature::fromObjectBox finds a
 * feature's values by it.
 */
#include "models/catalogue/FeatureValue.h"

#include "database/objectbox/FeatureValue.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace record;

namespace {

using FeatureValueEntity = objectbox::FeatureValue;
constexpr auto featureValueFields = FieldList {
    field<&FeatureValue::id>(u"id", rd::Whole { 1 }),
    field<&FeatureValue::name>(u"name", rd::AnyText {}).store<&FeatureValueEntity::name>(),
    field<&FeatureValue::value>(u"value", rd::AnyText {}).store<&FeatureValueEntity::value>(),
    field<&FeatureValue::featureId>(u"feature_id", rd::Whole {}).store<&FeatureValueEntity::featureId>(),
    field<&FeatureValue::shopId>(u"shop_id", rd::WholeOpt {}).store<&FeatureValueEntity::shopId>(),
    field<&FeatureValue::label>(u"label", rd::LangMap { u"name" }),
};

} // namespace

FeatureValue FeatureValue::fromJson(const JsonIn &in)
{
    FeatureValue value;
    readFields(value, in, featureValueFields);
    return value;
}

Json FeatureValue::toJson() const
{
    return writeFields(*this, featureValueFields, Full);
}

objectbox::FeatureValue FeatureValue::toObjectBox(objectstore::Store &store) const
{
    // Ids below 1 all count as no id: -3 is passed on as 0, while 12 stays 12.
    return storeNamed<FeatureValueEntity>(store, *this, featureValueFields, storeKeyOf(id >= 1 ? id : 0));
}

FeatureValue FeatureValue::fromObjectBox(const objectbox::FeatureValue &e)
{
    FeatureValue value = readNamed<FeatureValue>(e, featureValueFields);
    // The field list gives the id no store counterpart, so it is taken from the row's key.
    value.id = idOfStoreKey(e.uid);
    return value;
}

#include "moc_FeatureValue.cpp"
