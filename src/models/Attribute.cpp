#include "models/Attribute.h"

#include "models/Photo.h"
#include "models/Product.h"
#include "models/Shop.h"
#include "models/Variant.h"
#include "models/support/Fields.h"
#include "models/support/Reduction.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Attribute);

namespace {

using A = Attribute;
constexpr auto fields = std::tuple {
    field<&A::id>(u"id", rd::Whole { 1 }),
    field<&A::currencyCode>(u"currency_code", rd::Text {}),
    field<&A::name>(u"name", rd::AnyText {}),
    field<&A::code>(u"code", rd::AnyText {}),
    field<&A::description>(u"description", rd::AnyText {}),
    field<&A::type>(u"type", rd::Text {}),
    // A "values" text must decode to an array: the text "null" is refused.
    field<&A::values>(u"values", rd::List<AttributeValue> { ListRule::NullTextFails }, Read | Full),
    field<&A::price>(u"price", rd::Decimal {}).writes(wr::Number {}),
    field<&A::costPrice>(u"cost_price", rd::Decimal {}),
    // No original price of its own: both forms send 0.
    field<&A::originalPrice>(u"original_price", rd::Decimal {}, Full | Server).writes(wr::ZeroDecimal {}),
    field<&A::reduction>(u"reduction", rd::Decimal {}),
    field<&A::reductionType>(u"reduction_type", rd::TextFormOrNull {}),
    field<&A::quantity>(u"quantity", rd::Whole {}),
    field<&A::productId>(u"product_id", rd::Whole {}),
    field<&A::productAttributeId>(u"product_attribute_id", rd::Whole {}),
    field<&A::variantId>(u"variant_id", rd::Whole {}),
    field<&A::shopId>(u"shop_id", rd::Whole {}),
    field<&A::valueId>(u"value_id", rd::Whole {}),
    field<&A::fileId>(u"file_id", rd::Whole {}),
    field<&A::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&A::product>(u"product", rd::Nested<Product> {}, Read | Full),
    field<&A::variant>(u"variant", rd::Nested<Variant> {}, Read | Full),
    field<&A::value>(u"value", rd::Nested<AttributeValue> {}, Read | Full),
    field<&A::photo>(u"photo", rd::Nested<Photo> {}, Read | Full),
    field<&A::label>(u"label", rd::LangMap { u"name" }),
    field<&A::info>(u"info", rd::LangMap { u"description" }),
    field<&A::attribute>(u"attribute", rd::Nested<Attribute> {}).readOnly(),
};

} // namespace

Attribute Attribute::fromJson(const JsonIn &in)
{
    Attribute attribute;
    readFields(attribute, in, fields);
    // A product-attribute row names its definition: the definition's name, description and type
    // win, while the maps built from the row's own keys stay.
    if (attribute.attribute) {
        attribute.name = attribute.attribute->name;
        attribute.description = attribute.attribute->description;
        attribute.type = attribute.attribute->type;
    }
    attribute.profit = attribute.price - attribute.costPrice;
    return attribute;
}

Json Attribute::toJson() const
{
    return writeFields(*this, fields, Full);
}

Json Attribute::toServerJson() const
{
    return writeFields(*this, fields, Server);
}

double Attribute::getPriceWithReduction() const
{
    return priceAfterReduction(price, reduction, reductionType);
}
