#include "models/Attribute.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Photo.h"
#include "models/Product.h"
#include "models/Shop.h"
#include "models/Variant.h"
#include "models/support/Reduction.h"

RECORD_VALUE_MEMBERS_DEFAULT(Attribute);

Attribute Attribute::fromJson(const JsonIn &in)
{
    Attribute attribute;
    attribute.id = in.whole(u"id", 1);
    attribute.currencyCode = in.text(u"currency_code");
    attribute.name = in.anyText(u"name");
    attribute.code = in.anyText(u"code");
    attribute.description = in.anyText(u"description");
    attribute.type = in.text(u"type");
    // A "values" text must decode to an array: the text "null" is refused.
    attribute.values = in.list<AttributeValue>(u"values", ListRule::NullTextFails);
    attribute.price = in.decimal(u"price");
    attribute.costPrice = in.decimal(u"cost_price");
    attribute.reduction = in.decimal(u"reduction");
    attribute.reductionType = in.textFormOrNull(u"reduction_type");
    attribute.quantity = in.whole(u"quantity");
    attribute.productId = in.whole(u"product_id");
    attribute.productAttributeId = in.whole(u"product_attribute_id");
    attribute.variantId = in.whole(u"variant_id");
    attribute.shopId = in.whole(u"shop_id");
    attribute.valueId = in.whole(u"value_id");
    attribute.fileId = in.whole(u"file_id");
    attribute.shop = in.nested<Shop>(u"shop");
    attribute.product = in.nested<Product>(u"product");
    attribute.variant = in.nested<Variant>(u"variant");
    attribute.value = in.nested<AttributeValue>(u"value");
    attribute.photo = in.nested<Photo>(u"photo");
    attribute.label = in.langMap(u"label", u"name");
    attribute.info = in.langMap(u"info", u"description");
    // A product-attribute row names its definition: the definition's name, description and type
    // win, while the maps built above from the row's own keys stay.
    attribute.attribute = in.nested<Attribute>(u"attribute");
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
    JsonOut out;
    out.whole(u"id", id)
        .text(u"currency_code", currencyCode)
        .text(u"name", name)
        .text(u"code", code)
        .text(u"description", description)
        .text(u"type", type)
        .listText(u"values", values)
        .decimalNumber(u"price", price)
        .decimal(u"cost_price", costPrice)
        .decimal(u"original_price", 0)
        .decimal(u"reduction", reduction)
        .text(u"reduction_type", reductionType)
        .whole(u"quantity", quantity)
        .whole(u"product_id", productId)
        .whole(u"product_attribute_id", productAttributeId)
        .whole(u"variant_id", variantId)
        .whole(u"shop_id", shopId)
        .whole(u"value_id", valueId)
        .whole(u"file_id", fileId)
        .nested(u"shop", shop)
        .nested(u"product", product)
        .nested(u"variant", variant)
        .nested(u"value", value)
        .nested(u"photo", photo)
        .langMapText(u"label", label)
        .langMapText(u"info", info);
    return out.take();
}

Json Attribute::toServerJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .text(u"currency_code", currencyCode)
        .text(u"name", name)
        .text(u"code", code)
        .text(u"description", description)
        .text(u"type", type)
        .decimalNumber(u"price", price)
        .decimal(u"cost_price", costPrice)
        .decimal(u"original_price", 0)
        .decimal(u"reduction", reduction)
        .text(u"reduction_type", reductionType)
        .whole(u"quantity", quantity)
        .whole(u"product_id", productId)
        .whole(u"product_attribute_id", productAttributeId)
        .whole(u"variant_id", variantId)
        .whole(u"shop_id", shopId)
        .whole(u"value_id", valueId)
        .whole(u"file_id", fileId)
        .langMapText(u"label", label)
        .langMapText(u"info", info);
    return out.take();
}

double Attribute::getPriceWithReduction() const
{
    return priceAfterReduction(price, reduction, reductionType);
}
