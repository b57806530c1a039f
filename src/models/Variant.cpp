#include "models/Variant.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Attribute.h"
#include "models/Collection.h"
#include "models/Feature.h"
#include "models/Photo.h"
#include "models/Product.h"
#include "models/PromotionProduct.h"
#include "models/Shop.h"
#include "models/support/Commission.h"
#include "models/support/RecordForms.h"
#include "models/support/Reduction.h"

RECORD_VALUE_MEMBERS_DEFAULT(Variant);

Variant Variant::fromJson(const JsonIn &in)
{
    Variant variant;
    variant.id = in.whole(u"id", 1);
    variant.uid = in.text(u"uid");
    variant.sku = in.text(u"sku");
    variant.currencyCode = in.text(u"currency_code");
    variant.name = in.anyText(u"name");
    variant.description = in.anyText(u"description");
    variant.stock = in.whole(u"stock");
    variant.price = in.decimal(u"price");
    variant.costPrice = in.decimal(u"cost_price");
    variant.reduction = in.decimal(u"reduction");
    variant.reductionType = in.textFormOrNull(u"reduction_type");
    variant.productId = in.whole(u"product_id");
    variant.shopId = in.whole(u"shop_id");
    variant.fileId = in.whole(u"file_id");
    variant.shop = in.nested<Shop>(u"shop");
    variant.product = in.nested<Product>(u"product");
    variant.photo = in.nested<Photo>(u"photo");
    variant.label = in.langMap(u"label", u"name");
    variant.info = in.langMap(u"info", u"description");
    variant.stocks = in.list<Stock>(u"stocks");
    variant.attributes = in.list<Attribute>(u"attributes");
    variant.features = in.list<Feature>(u"features");
    variant.promotionProduct = in.nested<PromotionProduct>(u"promotable");
    variant.profit = variant.price - variant.costPrice;
    return variant;
}

Json Variant::toJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .text(u"uid", uid)
        .text(u"sku", sku)
        .text(u"currency_code", currencyCode)
        .text(u"name", name)
        .text(u"description", description)
        .whole(u"stock", stock)
        .decimalNumber(u"price", price)
        .decimal(u"cost_price", costPrice)
        .decimal(u"original_price", 0)
        .decimal(u"reduction", reduction)
        .text(u"reduction_type", reductionType)
        .whole(u"product_id", productId)
        .whole(u"shop_id", shopId)
        .whole(u"file_id", fileId)
        .nested(u"shop", shop)
        .nested(u"product", product)
        .nested(u"photo", photo)
        .langMapText(u"label", label)
        .langMapText(u"info", info)
        .listText(u"stocks", stocks)
        .listTextOrNull(u"attributes", attributes)
        .listTextOrNull(u"features", features);
    return out.take();
}

Json Variant::toServerJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .text(u"currency_code", currencyCode)
        .text(u"sku", sku)
        .text(u"name", name)
        .text(u"description", description)
        .decimalNumber(u"price", price)
        .whole(u"stock", stock)
        .decimal(u"cost_price", costPrice)
        .decimal(u"original_price", 0)
        .decimal(u"reduction", reduction)
        .text(u"reduction_type", reductionType)
        .whole(u"product_id", productId)
        .whole(u"shop_id", shopId)
        .whole(u"file_id", fileId)
        .langMapText(u"label", label)
        .langMapText(u"info", info)
        .listTextOrNull(u"attributes", serverForms(attributes))
        .listTextOrNull(u"features", serverForms(features));
    return out.take();
}

QString Variant::getName() const
{
    return name.isEmpty() ? generateNameFromAttributes() : name;
}

QString Variant::generateNameFromAttributes() const
{
    // Not trimmed: a generated name starts with a space, as the pages expect.
    QString generated;
    if (!attributes)
        return generated;
    for (const Attribute &attribute : *attributes) {
        if (attribute.value)
            generated += u' ' + attribute.value->name;
    }
    return generated;
}

double Variant::getPriceWithReduction() const
{
    return priceAfterReduction(price, reduction, reductionType);
}

double Variant::getReductionPercentage() const
{
    return reductionPercentage(price, reduction, reductionType);
}

double Variant::getCommission() const
{
    return priceAfterCommission(getPriceWithReduction());
}

double Variant::getProfit() const
{
    return getCommission() - costPrice;
}
