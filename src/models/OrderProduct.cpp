/*
 * Converts an order line between server JSON, a full JSON form, a server form and a row in the
 * local store, and gives its title, SKU and stocks. The type text says whether the line is for a
 * product, a collection or a variant, and the display methods follow it. Saving writes the line
 * first and then its tracked units, warehouse and sales channels; reading fetches those again by
 * id. Product, variant, collection and stock are not restored from the store, so the name and SKU
 * saved in the line stand in for them.
 */
#include "models/OrderProduct.h"
#include "models/support/NestedItem.h"

#include "database/objectbox/Campaign.h"
#include "database/objectbox/Medium.h"
#include "database/objectbox/OrderProduct.h"
#include "database/objectbox/SalesStore.h"
#include "database/objectbox/Source.h"
#include "database/objectbox/StaffStore.h"
#include "database/objectbox/Trackable.h"
#include "database/objectbox/Warehouse.h"
#include "models/Campaign.h"
#include "models/Collection.h"
#include "models/Medium.h"
#include "models/Photo.h"
#include "models/Product.h"
#include "models/Promotion.h"
#include "models/Sell.h"
#include "models/Shop.h"
#include "models/Source.h"
#include "models/Variant.h"
#include "models/support/Fields.h"
#include "models/support/SalesJson.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StoreFields.h"

#include <stdexcept>

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(OrderProduct);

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
        // A missing list and an empty one give the same output, so the difference is lost in the
        // full form.
        out.listText(k, v.value_or(QList<Trackable>()));
    }
};

using L = OrderProduct;
using E = objectbox::OrderProduct;
// In the full form's order. "buyable" is read last and written by hand; the offer is read only.
constexpr auto orderLineFields = FieldList {
    field<&L::id>(u"id", rd::WholeRequired {}, Read | Full),
    field<&L::uid>(u"uid", rd::Text {}, Read | Full).store<&E::uid>(),
    field<&L::price>(u"price", rd::DecimalRequired {}, Read | Full).store<&E::price>(),
    field<&L::totalPrice>(u"total_price", rd::DecimalRequired {}, Read | Full).store<&E::totalPrice>(),
    field<&L::status>(u"status", rd::Whole {}, Read | Full).store<&E::status>(),
    field<&L::quantity>(u"quantity", rd::Whole {}, Read | Full).store<&E::quantity>(),
    field<&L::deliveryProductsCount>(u"delivery_products_count", rd::Whole {}, Read | Full)
        .store<&E::deliveryProductsCount>(),
    field<&L::day>(u"day", rd::Whole {}, Read | Full).store<&E::day>(),
    field<&L::productId>(u"product_id", rd::Whole {}, Read | Full).store<&E::productId>(),
    field<&L::variantId>(u"variant_id", rd::Whole {}, Read | Full).store<&E::variantId>(),
    field<&L::cartProductId>(u"cart_product_id", rd::Whole {}, Read | Full).store<&E::cartProductId>(),
    field<&L::orderId>(u"order_id", rd::Whole {}, Read | Full).store<&E::orderId>(),
    field<&L::cartId>(u"cart_id", rd::Whole {}, Read | Full).store<&E::cartId>(),
    field<&L::userId>(u"user_id", rd::Whole {}, Read | Full).store<&E::userId>(),
    field<&L::warehouseId>(u"warehouse_id", rd::Whole {}, Read | Full),
    field<&L::totalWithoutReductionPrice>(u"total_without_reduction_price", rd::DecimalRequired {}, Read | Full)
        .writes(wr::Number {})
        .store<&E::totalWithoutReductionPrice>(),
    field<&L::reductionType>(u"reduction_type", rd::Text {}, Read | Full).store<&E::reductionType>(),
    field<&L::reduction>(u"reduction", rd::DecimalRequired {}, Read | Full).writes(wr::Number {}).store<&E::reduction>(),
    field<&L::reductionPrice>(u"reduction_price", rd::DecimalRequired {}, Read | Full)
        .writes(wr::Number {})
        .store<&E::reductionPrice>(),
    field<&L::product>(u"product", rd::Nested<Product> {}, Read | Full),
    field<&L::variant>(u"variant", rd::Nested<Variant> {}, Read | Full),
    field<&L::type>(u"type", rd::Text {}, Read | Full).store<&E::type>(),
    field<&L::typeId>(u"type_id", rd::Whole {}, Read | Full).store<&E::typeId>(),
    field<&L::collectionId>(u"collection_id", rd::Whole {}, Read | Full).store<&E::collectionId>(),
    field<&L::groupId>(u"group_id", rd::Whole {}, Read | Full).store<&E::groupId>(),
    field<&L::buy>(u"buy", rd::BoolOrFalse {}, Read | Full).store<&E::buy>(),
    field<&L::collection>(u"collection", rd::Nested<Collection> {}, Read | Full),
    field<&L::shopId>(u"shop_id", rd::Whole {}, Read | Full).store<&E::shopId>(),
    field<&L::stockId>(u"stock_id", rd::Whole {}, Read | Full).store<&E::stockId>(),
    field<&L::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, Read | Full),
    field<&L::stock>(u"stock", rd::Nested<Stock> {}, Read | Full),
    field<&L::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&L::promotionId>(u"promotion_id", rd::Whole {}, Read | Full).store<&E::promotionId>(),
    field<&L::promotion>(u"promotion", rd::Nested<Promotion> {}, Read | Full),
    field<&L::mediumId>(u"medium_id", rd::Whole {}, Read | Full).store<&E::mediumId>(),
    field<&L::medium>(u"medium", rd::Nested<Medium> {}, Read | Full),
    field<&L::sourceId>(u"source_id", rd::Whole {}, Read | Full).store<&E::sourceId>(),
    field<&L::source>(u"source", rd::Nested<Source> {}, Read | Full),
    field<&L::campaignId>(u"campaign_id", rd::Whole {}, Read | Full).store<&E::campaignId>(),
    field<&L::campaign>(u"campaign", rd::Nested<Campaign> {}, Read | Full),
    field<&L::sellId>(u"sell_id", rd::Whole {}, Read).store<&E::sellId>(),
    field<&L::sell>(u"sell", rd::Nested<Sell> {}, Read),
    field<&L::products>(u"products", rd::List<Product> {}, Read),
    field<&L::trackables>(u"trackables", rd::List<Trackable> {}, Read),
    field<&L::photo>(u"photo", rd::Nested<Photo> {}, Read),
    field<&L::productName>(u"product_name", rd::Text {}, Read).store<&E::productName>(),
    field<&L::productSku>(u"product_sku", rd::Text {}, Read).store<&E::productSku>(),
    field<&L::stockLevel>(u"stock_level", rd::Whole { 1 }, Read).store<&E::stockLevel>(),
};

// Ties a type name to the member holding that kind of record. Both tuples below reuse it, so
// reading and writing agree on the pair.
constexpr ItemKind<L, Product> productItem { u"product", &L::product };
constexpr ItemKind<L, Collection> collectionItem { u"collection", &L::collection };
// The records an order line reads under "buyable"; its full form keeps a product or a collection.
constexpr auto orderItemKinds = std::tuple { productItem, collectionItem, ItemKind<L, Variant> { u"variant", &L::variant } };
// A variant is left out of "buyable" when writing, but the field table still writes it under its
// own "variant" key.
constexpr auto keptItemKinds = std::tuple { productItem, collectionItem };

} // namespace

OrderProduct OrderProduct::fromJson(const JsonIn &in)
{
    OrderProduct line;
    readFields(line, in, orderLineFields);
    // Its value is not kept, but it must be a text.
    (void)in.textOpt(u"product_photo");
    // Comes after the table so that the line already has its type, and any record sent under its
    // own key, when the item is read.
    readItemOfKind(line, in, u"buyable", orderItemKinds);
    return line;
}

// Writes the full form in three steps that fix the order of the keys: the table, then "buyable",
// then the fields marked Read only in the table, which have to be added by hand. The sell and its
// id are read but not written here; the server form carries the id.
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

// Builds the server form by hand, since no table entry is marked for it. Nested records are
// reduced to their ids, and "day" is not sent. A new field in the table does not show up here by
// itself.
Json OrderProduct::toServerJson() const
{
    // The ids are sent as a text holding a JSON array, not as an array. Units with ids 4 and 9
    // give a text with the array of 4 and 9; a unit without an id is sent as 0, and a missing list
    // as an empty array.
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

// Saves the line under the given order reference, replacing the row of the same line if there is
// one, and then saves the records it points to. Throws std::invalid_argument when a tracked unit
// has no server id. Product, variant, collection, stock and shop are not saved here; only their
// ids are.
objectbox::OrderProduct OrderProduct::toObjectBox(objectstore::Store &store, const QString &reference) const
{
    QList<qint64> trackableIds;
    // Checks all units before anything is written, so a line that is refused leaves the store as
    // it was.
    for (const Trackable &unit : trackables.value_or(QList<Trackable>())) {
        if (!unit.id)
            throw std::invalid_argument("a tracked unit without a server id cannot be stored with its line");
        trackableIds.append(*unit.id);
    }
    E e;
    toStore(*this, e, orderLineFields);
    e.reference = reference;
    // The row holds a plain number, so a line without a warehouse is stored with 0. The table has
    // no store mapping for this field, which is why it is copied by hand here and on reading.
    e.warehouseId = warehouseId.value_or(0);
    e.promotionItemId = 0;
    e.trackables = trackableIds;
    // Only the ids of the parts are kept; the products themselves are not stored with the line.
    for (const Product &part : products)
        e.products.append(part.id);
    // Taking over the id of the row found makes put overwrite it. Without this, saving the same
    // line twice would add a second row.
    if (const std::optional<E> stored = storedOrderLine(store, reference, *this))
        e.id = stored->id;
    store.box<E>().put(e);

    // The ids can be read without a test because the first loop has already thrown for a missing
    // one.
    for (const Trackable &unit : trackables.value_or(QList<Trackable>()))
        putTrackableKey(store, *unit.id);
    // Related records are saved only when the line carries them. With just an id present, whatever
    // the store already holds for that id stays as it is.
    if (warehouse)
        putWarehouse(store, *warehouse);
    if (medium)
        medium->toObjectBox(store);
    if (source)
        source->toObjectBox(store);
    if (campaign)
        campaign->toObjectBox(store);
    return e;
}

// Rebuilds a line from its row: the table copies the plain columns, then the related records are
// looked up by the ids just copied. fromStore therefore has to run first.
OrderProduct OrderProduct::fromObjectBox(objectstore::Store &store, const objectbox::OrderProduct &entity)
{
    OrderProduct line;
    fromStore(entity, line, orderLineFields);
    // The row's own id is local and is not the server's, so the line comes back with id 0. Its uid
    // is restored from the row.
    line.id = 0;
    line.warehouseId = entity.warehouseId;
    // Set to an empty list before the loop, which appends through it. A line saved without a list
    // therefore comes back with an empty one.
    line.trackables = QList<Trackable>();
    for (const objectbox::Trackable &unit : getTrackables(store, entity.trackables))
        line.trackables->append(Trackable::fromObjectBox(store, unit));
    // toObjectBox does not save the shop, so this finds one only if other code has stored it.
    line.shop = storedShopOf(store, line.shopId);
    line.warehouse = storedWarehouseOf(store, entity.warehouseId);
    line.medium = storedChannelOf<Medium, objectbox::Medium>(store, line.mediumId);
    line.source = storedChannelOf<Source, objectbox::Source>(store, line.sourceId);
    line.campaign = storedChannelOf<Campaign, objectbox::Campaign>(store, line.campaignId);
    return line;
}

// Builds the title to show from the record named by the type, with empty texts for missing parts.
// Product "Shirt" with variant "Red" gives "Shirt Red", while a line of type "variant" gives
// "Shirt - Red" with the title taken from the variant's own product. An unknown type gives an
// empty text.
QString OrderProduct::getTitle() const
{
    // Without a stock the name saved with the line is used, whatever the type is.
    if (!stock)
        return productName;
    if (type == u"product")
        return (product ? product->title : QString()) + u' ' + (variant ? variant->getName() : QString());
    if (type == u"collection")
        return collection ? collection->title : QString();
    if (type == u"variant") {
        // The product is reached through the variant, and both can be missing, so each is tested
        // before the next is read.
        const QString productTitle = variant && variant->product ? variant->product->title : QString();
        return productTitle + QStringLiteral(" - ") + (variant ? variant->getName() : QString());
    }
    return QString();
}

QString OrderProduct::getSku() const
{
    if (!stock)
        return productSku;
    // A stock always carries its SKU (the empty text when the server sent none).
    if (type == u"product" || type == u"collection" || type == u"variant")
        return stock->sku;
    // Other types have no SKU to show, so one is made from the type and its id: type "service"
    // with id 12 gives "service-12".
    return type + u'-' + QString::number(typeId);
}

// Picks the stocks of the record the type names. If that record is missing the list is empty, even
// when the line carries another kind of record or a stock of its own.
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
