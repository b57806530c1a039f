/*
 * Carries an order line between JSON and its row in the local store, and answers what a screen
 * shows for it. One field table drives the reading, the full JSON and the copy to and from the
 * row, with the fields it leaves unmarked done by hand; the server's JSON is spelled out without
 * it. Rebuilding from a row fills the plain fields first, because their ids and type decide which
 * records to fetch. Storing puts the row first and the linked records after it. The title and the
 * SKU branch on the type text and on whether a stock item is held.
 */
#include "models/sales/OrderProduct.h"
#include "models/support/NestedItem.h"

#include "database/objectbox/Campaign.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/Medium.h"
#include "database/objectbox/OrderProduct.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/Promotion.h"
#include "database/objectbox/SalesStore.h"
#include "database/objectbox/Sell.h"
#include "database/objectbox/Source.h"
#include "database/objectbox/StaffStore.h"
#include "database/objectbox/Stock.h"
#include "database/objectbox/Trackable.h"
#include "database/objectbox/Variant.h"
#include "database/objectbox/Warehouse.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/shop/Campaign.h"
#include "models/shop/Medium.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/shop/Source.h"
#include "models/support/Fields.h"
#include "models/support/SalesJson.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoredItem.h"

#include <stdexcept>

using namespace record;

// Placed here because the header only forward-declares Product, Variant, Shop and other linked
// records, while this file includes their full definitions.
RECORD_VALUE_MEMBERS_DEFAULT(OrderProduct);

// The total is taken as given and not worked out from the other two, so a caller passes all three
// in step, as (2, 500, 1000). The other members keep their header defaults, among them status 1,
// stock level 1 and the "percentage" reduction type.
OrderProduct::OrderProduct(qint64 quantity, double price, double totalPrice)
    : quantity(quantity)
    , price(price)
    , totalPrice(totalPrice)
{
}

namespace {

// "[]" for a list that is none.
struct TrackablesText
{
    static void write(JsonOut &out, Key k, const std::optional<QList<Trackable>> &v)
    {
        out.listText(k, v.value_or(QList<Trackable>()));
    }
};

using OrderProductEntity = objectbox::OrderProduct;
// In the full form's order. "buyable" is read last and written by hand; the offer is read only.
constexpr auto orderLineFields = FieldList {
    field<&OrderProduct::id>(u"id", rd::WholeRequired {}, Read | Full),
    field<&OrderProduct::uid>(u"uid", rd::Text {}, Read | Full).store<&OrderProductEntity::uid>(),
    field<&OrderProduct::price>(u"price", rd::DecimalRequired {}, Read | Full)
        .store<&OrderProductEntity::price>(),
    field<&OrderProduct::totalPrice>(u"total_price", rd::DecimalRequired {}, Read | Full)
        .store<&OrderProductEntity::totalPrice>(),
    field<&OrderProduct::status>(u"status", rd::Whole {}, Read | Full).store<&OrderProductEntity::status>(),
    field<&OrderProduct::quantity>(u"quantity", rd::Whole {}, Read | Full)
        .store<&OrderProductEntity::quantity>(),
    field<&OrderProduct::deliveryProductsCount>(u"delivery_products_count", rd::Whole {}, Read | Full)
        .store<&OrderProductEntity::deliveryProductsCount>(),
    field<&OrderProduct::day>(u"day", rd::Whole {}, Read | Full).store<&OrderProductEntity::day>(),
    field<&OrderProduct::productId>(u"product_id", rd::Whole {}, Read | Full)
        .store<&OrderProductEntity::productId>(),
    field<&OrderProduct::variantId>(u"variant_id", rd::Whole {}, Read | Full)
        .store<&OrderProductEntity::variantId>(),
    field<&OrderProduct::cartProductId>(u"cart_product_id", rd::Whole {}, Read | Full)
        .store<&OrderProductEntity::cartProductId>(),
    field<&OrderProduct::orderId>(u"order_id", rd::Whole {}, Read | Full)
        .store<&OrderProductEntity::orderId>(),
    field<&OrderProduct::cartId>(u"cart_id", rd::Whole {}, Read | Full).store<&OrderProductEntity::cartId>(),
    field<&OrderProduct::userId>(u"user_id", rd::Whole {}, Read | Full).store<&OrderProductEntity::userId>(),
    field<&OrderProduct::warehouseId>(u"warehouse_id", rd::Whole {}, Read | Full),
    field<&OrderProduct::totalWithoutReductionPrice>(
        u"total_without_reduction_price", rd::DecimalRequired {}, Read | Full)
        .writes(wr::Number {})
        .store<&OrderProductEntity::totalWithoutReductionPrice>(),
    field<&OrderProduct::reductionType>(u"reduction_type", rd::Text {}, Read | Full)
        .store<&OrderProductEntity::reductionType>(),
    field<&OrderProduct::reduction>(u"reduction", rd::DecimalRequired {}, Read | Full)
        .writes(wr::Number {})
        .store<&OrderProductEntity::reduction>(),
    field<&OrderProduct::reductionPrice>(u"reduction_price", rd::DecimalRequired {}, Read | Full)
        .writes(wr::Number {})
        .store<&OrderProductEntity::reductionPrice>(),
    field<&OrderProduct::product>(u"product", rd::Nested<Product> {}, Read | Full),
    field<&OrderProduct::variant>(u"variant", rd::Nested<Variant> {}, Read | Full),
    field<&OrderProduct::type>(u"type", rd::Text {}, Read | Full).store<&OrderProductEntity::type>(),
    field<&OrderProduct::typeId>(u"type_id", rd::Whole {}, Read | Full).store<&OrderProductEntity::typeId>(),
    field<&OrderProduct::collectionId>(u"collection_id", rd::Whole {}, Read | Full)
        .store<&OrderProductEntity::collectionId>(),
    field<&OrderProduct::groupId>(u"group_id", rd::Whole {}, Read | Full)
        .store<&OrderProductEntity::groupId>(),
    field<&OrderProduct::buy>(u"buy", rd::BoolOrFalse {}, Read | Full).store<&OrderProductEntity::buy>(),
    field<&OrderProduct::collection>(u"collection", rd::Nested<Collection> {}, Read | Full),
    field<&OrderProduct::shopId>(u"shop_id", rd::Whole {}, Read | Full).store<&OrderProductEntity::shopId>(),
    field<&OrderProduct::stockId>(u"stock_id", rd::Whole {}, Read | Full)
        .store<&OrderProductEntity::stockId>(),
    field<&OrderProduct::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, Read | Full),
    field<&OrderProduct::stock>(u"stock", rd::Nested<Stock> {}, Read | Full),
    field<&OrderProduct::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&OrderProduct::promotionId>(u"promotion_id", rd::Whole {}, Read | Full)
        .store<&OrderProductEntity::promotionId>(),
    field<&OrderProduct::promotion>(u"promotion", rd::Nested<Promotion> {}, Read | Full),
    field<&OrderProduct::mediumId>(u"medium_id", rd::Whole {}, Read | Full)
        .store<&OrderProductEntity::mediumId>(),
    field<&OrderProduct::medium>(u"medium", rd::Nested<Medium> {}, Read | Full),
    field<&OrderProduct::sourceId>(u"source_id", rd::Whole {}, Read | Full)
        .store<&OrderProductEntity::sourceId>(),
    field<&OrderProduct::source>(u"source", rd::Nested<Source> {}, Read | Full),
    field<&OrderProduct::campaignId>(u"campaign_id", rd::Whole {}, Read | Full)
        .store<&OrderProductEntity::campaignId>(),
    field<&OrderProduct::campaign>(u"campaign", rd::Nested<Campaign> {}, Read | Full),
    field<&OrderProduct::sellId>(u"sell_id", rd::Whole {}, Read).store<&OrderProductEntity::sellId>(),
    field<&OrderProduct::sell>(u"sell", rd::Nested<Sell> {}, Read),
    field<&OrderProduct::products>(u"products", rd::List<Product> {}, Read),
    field<&OrderProduct::trackables>(u"trackables", rd::List<Trackable> {}, Read),
    field<&OrderProduct::photo>(u"photo", rd::Nested<Photo> {}, Read),
    field<&OrderProduct::productName>(u"product_name", rd::Text {}, Read)
        .store<&OrderProductEntity::productName>(),
    field<&OrderProduct::productSku>(u"product_sku", rd::Text {}, Read)
        .store<&OrderProductEntity::productSku>(),
    field<&OrderProduct::stockLevel>(u"stock_level", rd::Whole { 1 }, Read)
        .store<&OrderProductEntity::stockLevel>(),
};

constexpr ItemKind<OrderProduct, Product> productItem { u"product", &OrderProduct::product };
constexpr ItemKind<OrderProduct, Collection> collectionItem { u"collection", &OrderProduct::collection };
// The records an order line reads under "buyable"; its full form keeps a product or a collection.
constexpr auto orderItemKinds = std::tuple { productItem, collectionItem,
    ItemKind<OrderProduct, Variant> { u"variant", &OrderProduct::variant } };
constexpr auto keptItemKinds = std::tuple { productItem, collectionItem };

} // namespace

OrderProduct OrderProduct::fromJson(const JsonIn &in)
{
    OrderProduct line;
    readFields(line, in, orderLineFields);
    // Its value is not kept, but it must be a text.
    (void)in.textOpt(u"product_photo");
    // Must follow readFields: the table's "product", "collection" and "variant" entries target the
    // same three members, so the order of the two calls matters.
    readItemOfKind(line, in, u"buyable", orderItemKinds);
    return line;
}

// The table writes the fields marked Full; those marked Read alone are added by hand below or left
// out. The sell and its id are left out, so a line taken through this form and back through
// fromJson comes out without them.
Json OrderProduct::toJson() const
{
    JsonOut out;
    writeFields(out, *this, orderLineFields, Full);
    writeItemOfKind(out, *this, u"buyable", keptItemKinds);
    out.listText(u"products", products);
    TrackablesText::write(out, u"trackables", trackables);
    out.nested(u"photo", photo);
    out.text(u"product_name", productName).text(u"product_sku", productSku).whole(u"stock_level", stockLevel);
    return out.take();
}

// Linked records go as ids and not as nested objects, and day and cart_product_id are not part of
// this form. A field added to the table does not appear here by itself; it needs its own call.
Json OrderProduct::toServerJson() const
{
    // Units 7 and 9 give an array of those two numbers, which is dumped and sent as a text, not as
    // a nested array; a line with no list sends the text of an empty array. A unit without an id
    // counts as 0 here, where toObjectBox refuses it.
    Json trackableIds = Json::array();
    for (const Trackable &unit : trackables.value_or(QList<Trackable>()))
        trackableIds.append(Json(unit.id.value_or(0)));
    return JsonOut()
        .whole(u"id", id)
        .text(u"uid", uid)
        .decimal(u"price", price)
        .decimal(u"total_price", totalPrice)
        .whole(u"status", status)
        .whole(u"quantity", quantity)
        .whole(u"delivery_products_count", deliveryProductsCount)
        .whole(u"product_id", productId)
        .whole(u"collection_id", collectionId)
        .whole(u"cart_id", cartId)
        .wholeOpt(u"order_id", orderId)
        .wholeOpt(u"group_id", groupId)
        .whole(u"user_id", userId)
        .whole(u"stock_id", stockId)
        .whole(u"sell_id", sellId)
        .wholeOpt(u"warehouse_id", warehouseId)
        .whole(u"variant_id", variantId)
        .whole(u"type_id", typeId)
        .text(u"type", type)
        .boolean(u"buy", buy)
        .text(u"reduction_type", reductionType)
        .decimalNumber(u"total_without_reduction_price", totalWithoutReductionPrice)
        .decimalNumber(u"reduction", reduction)
        .decimalNumber(u"reduction_price", reductionPrice)
        .whole(u"shop_id", shopId)
        .whole(u"promotion_id", promotionId)
        .whole(u"medium_id", mediumId)
        .whole(u"source_id", sourceId)
        .whole(u"campaign_id", campaignId)
        .text(u"trackables", QString::fromUtf8(trackableIds.dump()))
        .text(u"product_name", productName)
        .text(u"product_sku", productSku)
        .whole(u"stock_level", stockLevel)
        .take();
}

objectbox::OrderProduct OrderProduct::toObjectBox(objectstore::Store &store, const QString &reference) const
{
    QList<qint64> trackableIds;
    for (const Trackable &unit : trackables.value_or(QList<Trackable>())) {
        // The row keeps bare ids, so a unit without one could not be found again. The throw comes
        // before the first write and leaves the store as it was.
        if (!unit.id)
            throw std::invalid_argument("a tracked unit without a server id cannot be stored with its line");
        trackableIds.append(*unit.id);
    }
    OrderProductEntity e;
    // Copies the fields that have a store entry in the table. The line's own id has none: the
    // row's id is the store's key, set below.
    toStore(*this, e, orderLineFields);
    e.reference = reference;
    // A line with no branch is stored as 0 and comes back holding 0, not as none.
    e.warehouseId = warehouseId.value_or(0);
    e.promotionItemId = 0;
    e.trackables = trackableIds;
    for (const Product &part : products)
        e.products.append(part.id);
    // Taking over the id of a row already stored makes the put replace it; without this the same
    // line would gain another row at each save. The search has to come before the put.
    if (const std::optional<OrderProductEntity> stored = storedOrderLine(store, reference, *this))
        e.id = stored->id;
    store.box<OrderProductEntity>().put(e);

    // The sub-products are someone else's records: one already stored is left as it is. The
    // line's own product, bought or sold here, is the freshest copy and replaces the stored one.
    for (const Product &part : products)
        part.toObjectBox(store, false);
    for (const Trackable &unit : trackables.value_or(QList<Trackable>()))
        unit.toObjectBox(store);
    // A stock item changed here and not yet accepted by the server is the person's: the line's copy
    // (the server's, in an order pulled or answered) does not write over it.
    if (stock) {
        const auto stored = storedByPositiveId<objectbox::Stock>(store, stock->id);
        // The line's copy is written in three cases: it carries the unsaved change itself, none is
        // stored yet, or the stored one has no change waiting. With 0 on the line and 1 in the
        // store the stored item stays; with 1 on both the line's copy wins.
        if (stock->unsaved == 1 || !stored || stored->unsaved != 1)
            stock->toObjectBox(store);
    }
    // The shop, the sell and the line's photo are not written by this method. The first two are
    // looked up by id in fromObjectBox, so they come back if other code has stored them; the photo
    // does not come back.
    if (product)
        product->toObjectBox(store);
    if (collection)
        collection->toObjectBox(store);
    if (variant)
        variant->toObjectBox(store);
    if (warehouse)
        putWarehouse(store, *warehouse);
    if (promotion)
        promotion->toObjectBox(store);
    if (medium)
        medium->toObjectBox(store);
    if (source)
        source->toObjectBox(store);
    if (campaign)
        campaign->toObjectBox(store);
    return e;
}

// Where a lookup finds nothing, the linked member stays empty while its id is still set, so
// callers have to test the record and not the id.
OrderProduct OrderProduct::fromObjectBox(objectstore::Store &store, const objectbox::OrderProduct &entity)
{
    OrderProduct line;
    fromStore(entity, line, orderLineFields);
    // The server's id is not in the row, so the line comes back as one without an id; its uid and
    // stock id do come back.
    line.id = 0;
    line.warehouseId = entity.warehouseId;
    line.products = readEach<Product>(storedByIds<objectbox::Product>(store, entity.products),
        [&](const objectbox::Product &p) { return Product::fromObjectBox(store, p); });
    // Set to a list even when the row holds no units: a line stored with none comes back with an
    // empty list.
    line.trackables = QList<Trackable>();
    for (const objectbox::Trackable &unit : getTrackables(store, entity.trackables))
        line.trackables->append(Trackable::fromObjectBox(store, unit));
    line.shop = storedShopOf(store, line.shopId);
    if (const auto s = storedByPositiveId<objectbox::Stock>(store, line.stockId))
        line.stock = Stock::fromObjectBox(store, *s);
    if (const auto s = storedByPositiveId<objectbox::Sell>(store, line.sellId))
        line.sell = Sell::fromObjectBox(store, *s);
    line.warehouse = storedWarehouseOf(store, entity.warehouseId);
    if (const auto p = storedByPositiveId<objectbox::Promotion>(store, line.promotionId))
        line.promotion = Promotion::fromObjectBox(store, *p);
    line.medium = storedChannelOf<Medium, objectbox::Medium>(store, line.mediumId);
    line.source = storedChannelOf<Source, objectbox::Source>(store, line.sourceId);
    line.campaign = storedChannelOf<Campaign, objectbox::Campaign>(store, line.campaignId);
    if (const auto v = storedByPositiveId<objectbox::Variant>(store, line.variantId))
        line.variant = Variant::fromObjectBox(store, *v);
    // A variant line has its variant above and no product.
    if (line.type != u"variant") {
        // readStoredItem wants a place for a variant too. This local takes it, so that the variant
        // fetched above by variantId is not overwritten.
        Nullable<Variant> byVariantId;
        readStoredItem(
            store, line.type, line.typeId, line.product, line.collection, byVariantId, ItemReader::Simple);
    }
    return line;
}

// Without a stock item productName is the title, also for a catalogue line whose stock was not
// found. With one, a product line joins two names: "Shirt" with variant "Red" gives "Shirt Red",
// and with no variant "Shirt" is followed by a space. A variant line gives "Shirt - Red".
QString OrderProduct::getTitle() const
{
    if (!stock)
        return productName;
    if (type == u"product")
        return (product ? product->title : QString()) + u' ' + (variant ? variant->getName() : QString());
    if (type == u"collection")
        return collection ? collection->title : QString();
    if (type == u"variant") {
        // The title comes from the variant's own product, since fromObjectBox leaves the line's
        // product empty for this type.
        const QString productTitle = variant && variant->product ? variant->product->title : QString();
        return productTitle + QStringLiteral(" - ") + (variant ? variant->getName() : QString());
    }
    return QString();
}

QString OrderProduct::branchCode() const
{
    // A branch record with an empty code does not end the search: the stock item's code is tried
    // next.
    if (warehouse && !warehouse->code.isEmpty())
        return warehouse->code;
    return stock ? stock->warehouseCode : QString();
}

QString OrderProduct::getSku() const
{
    if (!stock)
        return productSku;
    // A stock always carries its SKU (the empty text when the server sent none).
    if (type == u"product" || type == u"collection" || type == u"variant")
        return stock->sku;
    // Reached with a stock item held and a type that is none of the three; type "pack" with typeId
    // 7 gives "pack-7".
    return type + u'-' + QString::number(typeId);
}

// Goes by the type and needs the matching record as well: a collection line whose collection was
// not loaded gives an empty list, even if a product is held. The line's own stock item is not
// added.
QList<Stock> OrderProduct::getStocks() const
{
    if (type == u"product" && product)
        return product->stocks;
    if (type == u"collection" && collection)
        return collection->stocks;
    if (type == u"variant" && variant)
        return variant->stocks;
    return {};
}

#include "moc_OrderProduct.cpp"
