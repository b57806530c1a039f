/*
 * Reads stock and trackable records from JSON, rebuilds a trackable from its store entity, and
 * takes a stock's price and title from the nested record its type names. Both records keep a JSON
 * object in held beside their parsed fields.
 */
#include "models/support/Stock.h"
#include "models/support/Trackable.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "database/objectbox/Trackable.h"
#include "models/Collection.h"
#include "models/Product.h"
#include "models/Variant.h"
#include "models/support/StoreKeys.h"

RECORD_VALUE_MEMBERS_DEFAULT(Stock);

Stock Stock::fromJson(const JsonIn &in)
{
    Stock s;
    s.id = in.whole(u"id");
    s.stockableType = in.anyText(u"stockable_type");
    s.stockableId = in.whole(u"stockable_id");
    s.level = in.whole(u"level");
    s.warehouseId = in.whole(u"warehouse_id");
    s.code = in.anyText(u"code");
    s.sku = in.anyText(u"sku");
    s.product = in.nested<Product>(u"product");
    s.collection = in.nested<Collection>(u"collection");
    s.variant = in.nested<Variant>(u"variant");
    // Keeps the whole object, so keys not read above stay available.
    s.held = in.toJson();
    return s;
}

double Stock::getPrice() const
{
    // A type whose nested record is absent gives 0, as an unknown type does, so 0 does not prove a
    // free item.
    if (stockableType == u"product")
        return product ? product->getPriceWithReduction() : 0;
    if (stockableType == u"collection")
        return collection ? collection->getPriceWithReduction() : 0;
    if (stockableType == u"variant")
        return variant ? variant->getPriceWithReduction() : 0;
    return 0;
}

QString Stock::getTitle() const
{
    if (stockableType == u"product" && product)
        return product->title;
    if (stockableType == u"collection" && collection)
        return collection->title;
    // Product "Shirt" with variant name "Red" gives "Shirt - Red"; without the product the text
    // starts at the separator.
    if (stockableType == u"variant" && variant)
        return (variant->product ? variant->product->title : QString()) + QStringLiteral(" - ") + variant->getName();
    return QString();
}

Trackable Trackable::fromJson(const JsonIn &in)
{
    return Trackable { .id = in.wholeOpt(u"id"), .held = in.toJson() };
}

Trackable Trackable::fromObjectBox(const objectbox::Trackable &entity)
{
    Trackable t;
    t.id = idOfStoreKey(entity.uid);
    // Here held is built from three entity fields, so it carries fewer keys than one read from a
    // fuller JSON object.
    JsonOut out;
    out.wholeOpt(u"id", t.id).text(u"code", entity.code).text(u"identifier", entity.identifier);
    t.held = out.take();
    return t;
}
