#include "models/ProductAttributeValue.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Attribute.h"
#include "models/Photo.h"
#include "models/Product.h"

RECORD_VALUE_MEMBERS_DEFAULT(ProductAttributeValue);

ProductAttributeValue ProductAttributeValue::fromJson(const JsonIn &in)
{
    ProductAttributeValue row;
    row.id = in.whole(u"id", 1);
    row.price = in.decimal(u"price");
    row.costPrice = in.decimal(u"cost_price");
    row.reduction = in.decimal(u"reduction");
    row.reductionType = in.textFormOrNull(u"reduction_type");
    row.currencyCode = in.text(u"currency_code");
    row.quantity = in.whole(u"quantity");
    row.shopId = in.whole(u"shop_id");
    row.productId = in.whole(u"product_id");
    row.attributeId = in.whole(u"attribute_id");
    row.valueId = in.whole(u"value_id");
    row.fileId = in.whole(u"file_id");
    row.attribute = in.nested<Attribute>(u"attribute");
    row.product = in.nested<Product>(u"product");
    row.value = in.nested<AttributeValue>(u"value");
    row.photo = in.nested<Photo>(u"photo");
    return row;
}

Json ProductAttributeValue::toJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .decimalNumber(u"price", price)
        .decimal(u"cost_price", costPrice)
        .decimal(u"original_price", 0)
        .decimal(u"reduction", reduction)
        .text(u"reduction_type", reductionType)
        .text(u"currency_code", currencyCode)
        .whole(u"quantity", quantity)
        .whole(u"shop_id", shopId)
        .whole(u"product_id", productId)
        .whole(u"attribute_id", attributeId)
        .whole(u"value_id", valueId)
        .whole(u"file_id", fileId)
        .nested(u"attribute", attribute)
        .nested(u"product", product)
        .nested(u"value", value)
        .nested(u"photo", photo);
    return out.take();
}
