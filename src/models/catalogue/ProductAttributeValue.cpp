#include "models/catalogue/ProductAttributeValue.h"

#include "models/catalogue/Attribute.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/support/Fields.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(ProductAttributeValue);

namespace {

constexpr auto productAttributeValueFields = FieldList {
    field<&ProductAttributeValue::id>(u"id", rd::Whole { 1 }),
    field<&ProductAttributeValue::price>(u"price", rd::Decimal {}).writes(wr::Number {}),
    field<&ProductAttributeValue::costPrice>(u"cost_price", rd::Decimal {}),
    // No original price of its own: always 0.
    field<&ProductAttributeValue::originalPrice>(u"original_price", rd::Decimal {}, Full)
        .writes(wr::ZeroDecimal {}),
    field<&ProductAttributeValue::reduction>(u"reduction", rd::Decimal {}),
    field<&ProductAttributeValue::reductionType>(u"reduction_type", rd::TextFormOrNull {}),
    field<&ProductAttributeValue::currencyCode>(u"currency_code", rd::Text {}),
    field<&ProductAttributeValue::quantity>(u"quantity", rd::Whole {}),
    field<&ProductAttributeValue::shopId>(u"shop_id", rd::Whole {}),
    field<&ProductAttributeValue::productId>(u"product_id", rd::Whole {}),
    field<&ProductAttributeValue::attributeId>(u"attribute_id", rd::Whole {}),
    field<&ProductAttributeValue::valueId>(u"value_id", rd::Whole {}),
    field<&ProductAttributeValue::fileId>(u"file_id", rd::Whole {}),
    field<&ProductAttributeValue::attribute>(u"attribute", rd::Nested<Attribute> {}),
    field<&ProductAttributeValue::product>(u"product", rd::Nested<Product> {}),
    field<&ProductAttributeValue::value>(u"value", rd::Nested<AttributeValue> {}),
    field<&ProductAttributeValue::photo>(u"photo", rd::Nested<Photo> {}),
};

} // namespace

ProductAttributeValue ProductAttributeValue::fromJson(const JsonIn &in)
{
    ProductAttributeValue row;
    readFields(row, in, productAttributeValueFields);
    return row;
}

Json ProductAttributeValue::toJson() const
{
    return writeFields(*this, productAttributeValueFields, Full);
}
