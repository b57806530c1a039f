/*
 * Reads one promoted item from JSON, writes it in a full and a server form, and answers with its
 * title, photo and price. The type text decides everything: it selects which member "promotable"
 * fills, and the getters later look at that same member. Its values are "product", "variant",
 * "collection" and "type", the last meaning a category. A new kind needs a branch in fromJson and
 * in each getter.
 */
#include "models/PromotionProduct.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Category.h"
#include "models/Collection.h"
#include "models/Photo.h"
#include "models/Product.h"
#include "models/Shop.h"
#include "models/Variant.h"

using namespace Qt::StringLiterals;

RECORD_VALUE_MEMBERS_DEFAULT(PromotionProduct);

namespace {

// The promoted record of the item's kind comes from "promotable"; a missing,
// null or empty one leaves none, whatever the named key held.
template<class T> Nullable<T> promotable(const JsonIn &in)
{
    const JsonIn value = in.member(u"promotable");
    // An object without keys counts as no record; one with at least one key is read in full by
    // nested.
    if (value.isObject() && value.size() == 0)
        return {};
    return in.nested<T>(u"promotable");
}

} // namespace

PromotionProduct PromotionProduct::fromJson(const JsonIn &in)
{
    PromotionProduct item;
    item.id = in.whole(u"id");
    item.promotionId = in.whole(u"promotion_id");
    item.shopId = in.wholeOpt(u"shop_id");
    item.reductionType = in.text(u"reduction_type");
    // The only required reader of this record; the other numbers have a fallback or, like shop_id,
    // may stay unset.
    item.reduction = in.decimalRequired(u"reduction");
    // An item without a type counts as a product, so its "promotable" is read as a Product below.
    item.type = in.text(u"type", u"product"_s);
    item.typeId = in.whole(u"type_id");
    item.quantity = in.whole(u"quantity");
    item.quantityLeft = in.whole(u"quantity_left");
    item.shop = in.nested<Shop>(u"shop");
    item.product = in.nested<Product>(u"product");
    item.variant = in.nested<Variant>(u"variant");
    item.collection = in.nested<Collection>(u"collection");
    item.category = in.nested<Category>(u"category");
    // Has to follow the four named reads, because it overwrites one of them, even with none. For
    // type "variant" the variant comes from "promotable", while product, collection and category
    // keep what their own keys held.
    if (item.type == u"product")
        item.product = promotable<Product>(in);
    else if (item.type == u"collection")
        item.collection = promotable<Collection>(in);
    else if (item.type == u"type")
        item.category = promotable<Category>(in);
    else if (item.type == u"variant")
        item.variant = promotable<Variant>(in);
    return item;
}

Json PromotionProduct::toJson() const
{
    // Of the nested records only the shop is written, so the promoted record and quantityLeft do
    // not come back when this output is read again.
    JsonOut out;
    out.whole(u"id", id)
        .text(u"reduction_type", reductionType)
        .decimalNumber(u"reduction", reduction)
        .text(u"type", type)
        .whole(u"type_id", typeId)
        .whole(u"quantity", quantity)
        .nested(u"shop", shop)
        .whole(u"promotion_id", promotionId)
        .wholeOpt(u"shop_id", shopId);
    return out.take();
}

Json PromotionProduct::toServerJson() const
{
    // The same keys as the full form, less the nested shop.
    JsonOut out;
    out.whole(u"id", id)
        .text(u"reduction_type", reductionType)
        .decimalNumber(u"reduction", reduction)
        .text(u"type", type)
        .whole(u"type_id", typeId)
        .whole(u"quantity", quantity)
        .whole(u"promotion_id", promotionId)
        .wholeOpt(u"shop_id", shopId);
    return out.take();
}

QString PromotionProduct::getTitle() const
{
    if (type == u"product")
        return (product ? product->title : u"null"_s) + u' ' + (variant ? variant->getName() : QString());
    if (type == u"variant") {
        // The title is built from the variant's own product, not from this item's product member:
        // "Shirt" and "Red" give "Shirt - Red".
        if (!variant)
            return QString();
        return (variant->product ? variant->product->title : u"null"_s) + u" - "_s + variant->getName();
    }
    if (type == u"collection")
        return collection ? collection->title : QString();
    if (type == u"type")
        return category ? category->name : QString();
    return QString();
}

QString PromotionProduct::getPhoto() const
{
    if (type == u"product")
        return product ? product->getPhotoUrl() : QString();
    // The url is optional too, so a missing variant, photo or url all end in an empty text.
    if (type == u"variant")
        return variant && variant->photo ? variant->photo->url.value_or(QString()) : QString();
    if (type == u"collection")
        return collection ? collection->getPhotoUrl() : u"null"_s;
    if (type == u"type")
        return category ? category->photo : QString();
    return QString();
}

// The price comes from the promoted record with the reduction that record knows of; this item's
// own reduction is not applied here. Categories and unknown types give 0.
double PromotionProduct::getPrice() const
{
    if (type == u"product")
        return product ? product->getPriceWithReduction() : 0;
    if (type == u"variant")
        return variant ? variant->getPriceWithReduction() : 0;
    if (type == u"collection")
        return collection ? collection->getPriceWithReduction() : 0;
    return 0;
}
