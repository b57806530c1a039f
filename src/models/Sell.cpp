/*
 * Models an offer that wraps one of four kinds of record: a product, a variant, a collection or an
 * ad. The text in type decides which member fromJson fills from the "sellable" key, and toJson and
 * the getters that look into the record branch on that same text instead of testing which member
 * is set. The record may still be missing, so those getters give a fallback value rather than
 * fail. Price and reduction belong to the offer itself, not to the wrapped record.
 */
#include "models/Sell.h"

#include "core/Numbers.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Category.h"
#include "models/Collection.h"
#include "models/Photo.h"
#include "models/Product.h"
#include "models/Promotion.h"
#include "models/Shop.h"
#include "models/User.h"
#include "models/Variant.h"
#include "models/support/Reduction.h"

using namespace Qt::StringLiterals;

RECORD_VALUE_MEMBERS_DEFAULT(Sell);

// The branches on type exclude one another, so at most one of the four records is filled. With any
// other type, "sellable" is ignored and all four stay unset.
Sell Sell::fromJson(const JsonIn &in)
{
    Sell s;
    s.id = in.whole(u"id");
    s.status = in.whole(u"status");
    s.currencyCode = in.text(u"currency_code");
    s.type = in.text(u"type");
    s.typeId = in.whole(u"type_id");
    s.userId = in.whole(u"user_id");
    s.shopId = in.whole(u"shop_id");
    s.stock = in.whole(u"stock");
    s.unsaved = in.whole(u"unsaved");
    s.description = in.text(u"description");
    s.reductionType = in.text(u"reduction_type");
    s.price = in.decimal(u"price");
    s.costPrice = in.decimal(u"cost_price");
    s.reduction = in.decimal(u"reduction");
    s.user = in.nested<User>(u"user");
    s.shop = in.nested<Shop>(u"shop");
    s.promotion = in.nested<Promotion>(u"promotion");
    // The offered record is read last, by the kind already read.
    if (s.type == u"product")
        s.product = in.nested<Product>(u"sellable");
    else if (s.type == u"variant")
        s.variant = in.nested<Variant>(u"sellable");
    else if (s.type == u"collection")
        s.collection = in.nested<Collection>(u"sellable");
    else if (s.type == u"ad")
        s.ad = in.nested<Ad>(u"sellable");
    return s;
}

// Because type picks the branch, a record held under a different kind is not written: with type
// "variant" and only product set, "sellable" is null.
Json Sell::toJson() const
{
    JsonOut out;
    out.whole(u"id", id).whole(u"status", status).text(u"currency_code", currencyCode).text(u"type", type);
    out.whole(u"type_id", typeId);
    // A known kind whose record is not held writes null rather than an empty
    // map: an empty map would not read back as a product, variant or collection.
    if (type == u"product")
        out.nested(u"sellable", product);
    else if (type == u"variant")
        out.nested(u"sellable", variant);
    else if (type == u"collection")
        out.nested(u"sellable", collection);
    else if (type == u"ad")
        out.nested(u"sellable", ad);
    else
        out.json(u"sellable", Json::object());
    out.whole(u"user_id", userId)
        .whole(u"shop_id", shopId)
        .whole(u"stock", stock)
        .whole(u"unsaved", unsaved)
        .text(u"description", description)
        .text(u"reduction_type", reductionType)
        .decimal(u"price", price)
        .decimal(u"cost_price", costPrice)
        .decimal(u"reduction", reduction)
        .nested(u"user", user)
        .nested(u"shop", shop);
    return out.take();
}

// A variant is titled from two records, with the word "null" standing in for a missing part: a
// variant named "Red" without its product gives "null - Red". A missing product or collection
// gives an empty text instead.
QString Sell::getTitle() const
{
    if (type == u"product")
        return product ? product->title : QString();
    if (type == u"variant") {
        const QString productTitle = variant && variant->product ? variant->product->title : u"null"_s;
        const QString variantName = variant ? variant->name : u"null"_s;
        return productTitle + u" - "_s + variantName;
    }
    if (type == u"collection")
        return collection ? collection->title : QString();
    return QString();
}

// A variant gives its photo's thumbnail, while a product or collection chooses through its own
// getPhotoUrl.
QString Sell::getPhoto() const
{
    if (type == u"product")
        return product ? product->getPhotoUrl() : QString();
    if (type == u"variant")
        return variant && variant->photo ? variant->photo->thumbnail.value_or(QString()) : QString();
    if (type == u"collection")
        return collection ? collection->getPhotoUrl() : QString();
    return QString();
}

QString Sell::getPhoto150() const
{
    if (type == u"product")
        return product ? product->getPhotoUrl150() : QString();
    if (type == u"variant") {
        if (!variant || !variant->photo)
            return QString();
        // An empty url150 is still chosen; only an unset one falls back.
        const Photo &photo = *variant->photo;
        // With url150 unset and url "a.png" the result is "a.png"; with both unset it is empty.
        return photo.url150 ? *photo.url150 : photo.url.value_or(QString());
    }
    if (type == u"collection")
        return collection ? collection->getPhotoUrl150() : QString();
    return QString();
}

// Takes the wrapped record's description, not the one the offer itself reads from "description".
QString Sell::getDescription() const
{
    if (type == u"product")
        return product ? product->description : QString();
    if (type == u"variant")
        return variant ? variant->description : QString();
    if (type == u"collection")
        return collection ? collection->description : QString();
    return QString();
}

QString Sell::getSku() const
{
    if (type == u"product")
        return product ? product->sku : QString();
    if (type == u"variant")
        return variant ? variant->sku : QString();
    if (type == u"collection")
        return collection ? collection->sku : QString();
    return QString();
}

// A variant takes the categories of its product, so both records have to be held for it to return
// any.
QList<Category> Sell::getCategories() const
{
    if (type == u"product")
        return product ? product->categories : QList<Category>();
    if (type == u"variant")
        return variant && variant->product ? variant->product->categories : QList<Category>();
    if (type == u"collection")
        return collection ? collection->categories : QList<Category>();
    return {};
}

QList<qint64> Sell::getCategoriesIds() const
{
    // A category without an id adds 0, so the ids line up by position with getCategories().
    QList<qint64> ids;
    for (const Category &category : getCategories())
        ids.append(category.id.value_or(0));
    return ids;
}

QString Sell::getCurrency() const
{
    if (type == u"product")
        return product ? product->currencyCode : QString();
    if (type == u"collection")
        return collection ? collection->currencyCode : QString();
    return QString();
}

// Variants, ads and records that are not held give 0, which cannot be told apart from a real
// rating of 0.
double Sell::getRating() const
{
    if (type == u"product")
        return product ? product->rating : 0;
    if (type == u"collection")
        return collection ? collection->rating : 0;
    return 0;
}

// Works on the same three members as getReductionPercentage, so the two results describe one
// discount.
double Sell::getPriceWithReduction() const
{
    return priceAfterReduction(price, reduction, reductionType);
}

double Sell::getReductionPercentage() const
{
    return reductionPercentage(price, reduction, reductionType);
}

// Joins title, description, reduced price and reduction with single spaces. An empty part keeps
// its space, so the title "Cup" without a description is followed by two spaces before the price.
QString Sell::getIndexes() const
{
    return getTitle() + u' ' + getDescription() + u' ' + decimalText(getPriceWithReduction()) + u' '
        + decimalText(reduction);
}
