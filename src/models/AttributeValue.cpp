/*
 * Converts one attribute value between JSON, the struct and its ObjectBox entity. A single field
 * table drives all four conversions, so a new field needs one entry here and no change in the
 * methods. The id and the label have no store column in that table; the id travels apart from it,
 * as a key in the entity's uid.
 */
#include "models/AttributeValue.h"

#include "database/objectbox/AttributeValue.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace record;

namespace {

using C = AttributeValue;
using E = objectbox::AttributeValue;
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::Whole { 1 }),
    field<&C::name>(u"name", rd::AnyText {}).store<&E::name>(),
    field<&C::value>(u"value", rd::AnyText {}).store<&E::value>(),
    field<&C::attributeId>(u"attribute_id", rd::Whole {}).store<&E::attributeId>(),
    field<&C::shopId>(u"shop_id", rd::WholeOpt {}).store<&E::shopId>(),
    field<&C::label>(u"label", rd::LangMap { u"name" }),
};

} // namespace

AttributeValue AttributeValue::fromJson(const JsonIn &in)
{
    AttributeValue value;
    readFields(value, in, fields);
    return value;
}

Json AttributeValue::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::AttributeValue AttributeValue::toObjectBox(objectstore::Store &store) const
{
    // An id below 1 is stored under the key made from 0, so -5 and 0 end up with the same key.
    return storeNamed<E>(store, *this, fields, storeKeyOf(id >= 1 ? id : 0));
}

AttributeValue AttributeValue::fromObjectBox(const objectbox::AttributeValue &e)
{
    AttributeValue value = readNamed<AttributeValue>(e, fields);
    value.id = idOfStoreKey(e.uid);
    return value;
}
