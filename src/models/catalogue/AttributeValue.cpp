/*
 * Converts one attribute value between JSON, its stored row and memory with a single field table.
 * The shared helpers storeNamed and readNamed do the store work, while the id travels apart from
 * the table as the row's key.
 */
#include "models/catalogue/AttributeValue.h"

#include "database/objectbox/AttributeValue.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace record;

namespace {

using AttributeValueEntity = objectbox::AttributeValue;
// The id names no store column because it is held in the row's uid.
constexpr auto attributeValueFields = FieldList {
    field<&AttributeValue::id>(u"id", rd::Whole { 1 }),
    field<&AttributeValue::name>(u"name", rd::AnyText {}).store<&AttributeValueEntity::name>(),
    field<&AttributeValue::value>(u"value", rd::AnyText {}).store<&AttributeValueEntity::value>(),
    field<&AttributeValue::attributeId>(u"attribute_id", rd::Whole {})
        .store<&AttributeValueEntity::attributeId>(),
    field<&AttributeValue::shopId>(u"shop_id", rd::WholeOpt {}).store<&AttributeValueEntity::shopId>(),
    field<&AttributeValue::label>(u"label", rd::LangMap { u"name" }),
};

} // namespace

AttributeValue AttributeValue::fromJson(const JsonIn &in)
{
    AttributeValue value;
    readFields(value, in, attributeValueFields);
    return value;
}

Json AttributeValue::toJson() const
{
    return writeFields(*this, attributeValueFields, Full);
}

objectbox::AttributeValue AttributeValue::toObjectBox(objectstore::Store &store) const
{
    // Every id below 1 is turned into 0 before the key is made: 12 stays 12, while 0 and -5 both
    // count as having no id.
    return storeNamed<AttributeValueEntity>(store, *this, attributeValueFields, storeKeyOf(id >= 1 ? id : 0));
}

AttributeValue AttributeValue::fromObjectBox(const objectbox::AttributeValue &e)
{
    AttributeValue value = readNamed<AttributeValue>(e, attributeValueFields);
    // The table cannot restore the id, so it is taken from the key; without this line the value
    // would keep the default of 0.
    value.id = idOfStoreKey(e.uid);
    return value;
}

#include "moc_AttributeValue.cpp"
