/*
 * Reads and writes a product attribute value through one table, in which each row ties a JSON key
 * to a member and a reader. Reading fills a default-built record from that table and returns it by
 * value; writing goes through the same table for the Full form. A key is therefore renamed or
 * added in one place for both directions.
 */
#include "models/ProductAttributeValue.h"

#include "models/Attribute.h"
#include "models/Photo.h"
#include "models/Product.h"
#include "models/support/Fields.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(ProductAttributeValue);

namespace {

using C = ProductAttributeValue;
// A third argument limits a row to the forms it names: original_price is marked Full alone, so
// readFields leaves the member untouched. The id falls back to 1, not 0.
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::Whole { 1 }),
    field<&C::price>(u"price", rd::Decimal {}).writes(wr::Number {}),
    field<&C::costPrice>(u"cost_price", rd::Decimal {}),
    // No original price of its own: always 0.
    field<&C::originalPrice>(u"original_price", rd::Decimal {}, Full).writes(wr::ZeroDecimal {}),
    field<&C::reduction>(u"reduction", rd::Decimal {}),
    field<&C::reductionType>(u"reduction_type", rd::TextFormOrNull {}),
    field<&C::currencyCode>(u"currency_code", rd::Text {}),
    field<&C::quantity>(u"quantity", rd::Whole {}),
    field<&C::shopId>(u"shop_id", rd::Whole {}),
    field<&C::productId>(u"product_id", rd::Whole {}),
    field<&C::attributeId>(u"attribute_id", rd::Whole {}),
    field<&C::valueId>(u"value_id", rd::Whole {}),
    field<&C::fileId>(u"file_id", rd::Whole {}),
    field<&C::attribute>(u"attribute", rd::Nested<Attribute> {}),
    field<&C::product>(u"product", rd::Nested<Product> {}),
    field<&C::value>(u"value", rd::Nested<AttributeValue> {}),
    field<&C::photo>(u"photo", rd::Nested<Photo> {}),
};

} // namespace

ProductAttributeValue ProductAttributeValue::fromJson(const JsonIn &in)
{
    ProductAttributeValue row;
    readFields(row, in, fields);
    return row;
}

Json ProductAttributeValue::toJson() const
{
    return writeFields(*this, fields, Full);
}
