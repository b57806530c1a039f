/*
 * Converts one value of a feature between JSON and its local store row through a single field
 * table. The row is keyed by the server id, which therefore is not a table column and is restored
 * separately when reading.
 */
#include "models/FeatureValue.h"

#include "database/objectbox/FeatureValue.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace record;

namespace {

using C = FeatureValue;
using E = objectbox::FeatureValue;
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::Whole { 1 }),
    field<&C::name>(u"name", rd::AnyText {}).store<&E::name>(),
    field<&C::value>(u"value", rd::AnyText {}).store<&E::value>(),
    field<&C::featureId>(u"feature_id", rd::Whole {}).store<&E::featureId>(),
    field<&C::shopId>(u"shop_id", rd::WholeOpt {}).store<&E::shopId>(),
    field<&C::label>(u"label", rd::LangMap { u"name" }),
};

} // namespace

FeatureValue FeatureValue::fromJson(const JsonIn &in)
{
    FeatureValue value;
    readFields(value, in, fields);
    return value;
}

Json FeatureValue::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::FeatureValue FeatureValue::toObjectBox(objectstore::Store &store) const
{
    // Ids below 1 are all passed on as 0, so -3 and 0 ask for the same key while 5 is kept as 5.
    return storeNamed<E>(store, *this, fields, storeKeyOf(id >= 1 ? id : 0));
}

FeatureValue FeatureValue::fromObjectBox(const objectbox::FeatureValue &e)
{
    FeatureValue value = readNamed<FeatureValue>(e, fields);
    // The table has no store mapping for the id, so it is taken from the row's key.
    value.id = idOfStoreKey(e.uid);
    return value;
}
