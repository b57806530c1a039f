/*
 * Converts a delivery line between its JSON forms, its store record and the text shown for it. Two
 * field tables, head and tail, drive reading, both written forms and the plain store columns, so a
 * new simple field is one more row. What a row can't express is done by hand around them: the
 * catalogue item, chosen by the line's type, the expiration date and the record's keys. In the
 * store a line holds ids, and loading looks up the shop, warehouse, stock, item and order line
 * again.
 */
#include "models/delivery/DeliveryProduct.h"

#include "database/objectbox/DeliveryProduct.h"
#include "database/objectbox/PlacesStore.h"
#include "database/objectbox/Stock.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/sales/OrderProduct.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/HeldTimes.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoredItem.h"

using namespace record;

// Expanded here because the header only declares Product, Variant, Collection and others held by
// the line, and the includes above make them complete.
RECORD_VALUE_MEMBERS_DEFAULT(DeliveryProduct);

namespace {

using DeliveryProductEntity = objectbox::DeliveryProduct;
// Row order is the order of the written keys, so a field that sits elsewhere in the server form
// has two rows: user_id is read, stored and written in full by the first, and sent after type_id
// by the second. Only one row of such a pair carries the store column. The id and expiration_date
// have no column here, since toObjectBox and fromObjectBox convert them themselves.
constexpr auto head = FieldList {
    field<&DeliveryProduct::id>(u"id", rd::WholeRequired {}),
    field<&DeliveryProduct::unitPrice>(u"unit_price", rd::Decimal {})
        .store<&DeliveryProductEntity::unitPrice>(),
    field<&DeliveryProduct::totalAmount>(u"total_amount", rd::Decimal {})
        .store<&DeliveryProductEntity::totalAmount>(),
    field<&DeliveryProduct::status>(u"status", rd::Whole {}).store<&DeliveryProductEntity::status>(),
    field<&DeliveryProduct::quantity>(u"quantity", rd::Whole {}).store<&DeliveryProductEntity::quantity>(),
    field<&DeliveryProduct::quantityLeft>(u"quantity_left", rd::Whole {})
        .store<&DeliveryProductEntity::quantityLeft>(),
    field<&DeliveryProduct::orderId>(u"order_id", rd::Whole {}).store<&DeliveryProductEntity::orderId>(),
    field<&DeliveryProduct::deliveryId>(u"delivery_id", rd::Whole {})
        .store<&DeliveryProductEntity::deliveryId>(),
    field<&DeliveryProduct::userId>(u"user_id", rd::Whole {}, Read | Full)
        .store<&DeliveryProductEntity::userId>(),
    field<&DeliveryProduct::warehouseId>(u"warehouse_id", rd::Whole {}, Read | Server)
        .store<&DeliveryProductEntity::warehouseId>(),
    field<&DeliveryProduct::currencyCode>(u"currency_code", rd::Text {}, Read | Full)
        .store<&DeliveryProductEntity::currencyCode>(),
    field<&DeliveryProduct::type>(u"type", rd::Text {}).store<&DeliveryProductEntity::type>(),
    field<&DeliveryProduct::typeId>(u"type_id", rd::Whole {}).store<&DeliveryProductEntity::typeId>(),
    field<&DeliveryProduct::userId>(u"user_id", rd::Whole {}, Server),
    field<&DeliveryProduct::shopId>(u"shop_id", rd::Whole {}, Read | Full)
        .store<&DeliveryProductEntity::shopId>(),
    field<&DeliveryProduct::stockId>(u"stock_id", rd::Whole {}).store<&DeliveryProductEntity::stockId>(),
    field<&DeliveryProduct::orderProductId>(u"order_product_id", rd::Whole {})
        .store<&DeliveryProductEntity::orderProductId>(),
    field<&DeliveryProduct::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&DeliveryProduct::stock>(u"stock", rd::Nested<Stock> {}, Read | Full),
    field<&DeliveryProduct::orderItem>(u"order_item", rd::Nested<OrderProduct> {}, Read | Full),
    field<&DeliveryProduct::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, Read),
    field<&DeliveryProduct::expirationDate>(u"expiration_date", rd::Raw {}, Read | Full),
    field<&DeliveryProduct::expirationDate>(u"expiration_date", rd::Raw {}, Server)
        .writes(wr::HeldTimeText {}),
};
// After "deliverable" in the full form.
constexpr auto tail = FieldList {
    field<&DeliveryProduct::shopId>(u"shop_id", rd::Whole {}, Server),
    field<&DeliveryProduct::productName>(u"product_name", rd::Text {})
        .store<&DeliveryProductEntity::productName>(),
    field<&DeliveryProduct::productSku>(u"product_sku", rd::Text {})
        .store<&DeliveryProductEntity::productSku>(),
};

// Gives the full form's "deliverable". Both the type and the matching member must be set: a line
// of type "variant" that holds only a product gives an empty Json, not the product.
Json deliverableOf(const DeliveryProduct &line)
{
    if (line.type == u"product" && line.product)
        return line.product->toJson();
    if (line.type == u"collection" && line.collection)
        return line.collection->toJson();
    if (line.type == u"variant" && line.variant)
        return line.variant->toJson();
    if (line.type == u"product_attribute" && line.attribute)
        return line.attribute->toJson();
    return Json();
}

// "#type-typeId": the title and picture of a line of another kind.
QString otherKindText(const DeliveryProduct &line)
{
    return u'#' + line.type + u'-' + QString::number(line.typeId);
}

} // namespace

DeliveryProduct DeliveryProduct::fromJson(const JsonIn &in)
{
    // The type comes from the head table, so that table has to be read before the item is.
    DeliveryProduct line;
    readFields(line, in, head);
    readFields(line, in, tail);
    // Read last: its reader depends on the type just read. An empty object names nothing.
    if (const std::optional<JsonIn> item = in.object(u"deliverable"); item && item->size() > 0) {
        // With a type outside these four the item is dropped and all four members stay null.
        if (line.type == u"product")
            line.product = Product::fromJson(*item);
        else if (line.type == u"variant")
            line.variant = Variant::fromJson(*item);
        else if (line.type == u"collection")
            line.collection = Collection::fromJson(*item);
        else if (line.type == u"product_attribute")
            line.attribute = Attribute::fromJson(*item);
    }
    return line;
}

Json DeliveryProduct::toJson() const
{
    JsonOut out;
    // Writing the tables on either side of the item puts "deliverable" after expiration_date and
    // before product_name.
    writeFields(out, *this, head, Full);
    out.json(u"deliverable", deliverableOf(*this));
    writeFields(out, *this, tail, Full);
    return out.take();
}

Json DeliveryProduct::toServerJson() const
{
    // The nested objects and "deliverable" are left out of this form: the item is named by type
    // and type_id alone, and the expiration date goes through its own writer.
    JsonOut out;
    writeFields(out, *this, head, Server);
    writeFields(out, *this, tail, Server);
    return out.take();
}

objectbox::DeliveryProduct DeliveryProduct::toObjectBox(
    objectstore::Store &store, const QString &reference) const
{
    objectbox::DeliveryProduct e;
    // Converted first because this is the step that can fail; after the put, a bad date would
    // leave a half-handled line in the store.
    e.expirationDate = storedTimeOf(expirationDate, u"expiration_date");
    e.uid = QString::number(id);
    e.reference = reference;
    // A free line names no catalogue item: matched by type and item, every free line of the
    // delivery would overwrite the one stored before it.
    std::optional<objectbox::DeliveryProduct> stored;
    // For reference "R1", type "product" and typeId 7, the line already stored for that item lends
    // its record id, so saving twice leaves one line. A free line with id 0 is not looked up at
    // all and is added as new.
    if (typeId != 0) {
        stored = objectbox::getDeliveryProduct(store, reference, type, typeId);
    } else if (id != 0) {
        for (const objectbox::DeliveryProduct &line : objectbox::getDeliveryProducts(store, reference)) {
            // The typeId test keeps a free line from replacing a catalogue line that has the same
            // server id.
            if (line.uid == e.uid && line.typeId == 0) {
                stored = line;
                break;
            }
        }
    }
    // Taking over the record id is what turns the put below into a replacement; without a match
    // the id keeps its initial value and the put adds a record.
    if (stored)
        e.id = stored->id;
    toStore(*this, e, head);
    toStore(*this, e, tail);
    store.box<objectbox::DeliveryProduct>().put(e);
    // The line's own record holds just the warehouse id, so the warehouse is saved separately for
    // fromObjectBox to find by that id.
    if (warehouse)
        putWarehouse(store, *warehouse);
    return e;
}

DeliveryProduct DeliveryProduct::fromObjectBox(
    objectstore::Store &store, const objectbox::DeliveryProduct &entity)
{
    DeliveryProduct line;
    line.id = idOfStoreKey(entity.uid);
    // The columns must be copied before the lookups below, which use the shop, warehouse, stock,
    // type and order ids they fill in.
    fromStore(entity, line, head);
    fromStore(entity, line, tail);
    line.expirationDate = heldTimeOf(entity.expirationDate);
    line.shop = storedShopOf(store, line.shopId);
    line.warehouse = storedWarehouseOf(store, line.warehouseId);
    if (const auto s = storedByPositiveId<objectbox::Stock>(store, line.stockId))
        line.stock = Stock::fromObjectBox(store, *s);
    readStoredItem(store, line.type, line.typeId, line.product, line.collection, line.variant);
    // The order line it ships, under the reference of its order (known here by its server id).
    if (line.orderId && *line.orderId >= 1) {
        if (const auto order = storedOrderOfServerId(store, *line.orderId))
            line.orderItem
                = storedOrderLineOfItem(store, order->reference, line.stockId, line.type, line.typeId);
    }
    return line;
}

// A free line is titled by its product name whatever its type. Otherwise the type decides: a
// product "Shirt" with variant "Red" gives "Shirt Red", the same pair as a variant line gives
// "Shirt - Red", and an attribute line with typeId 12 gives "#product_attribute-12".
QString DeliveryProduct::getTitle() const
{
    if (typeId == 0)
        return productName;
    if (type == u"product")
        return (product ? product->title : QString()) + u' ' + (variant ? variant->getName() : QString());
    if (type == u"collection")
        return collection ? collection->title : QString();
    if (type == u"variant") {
        // The title comes from the variant's own product, not from the line's product member,
        // which fromJson leaves null for a variant line.
        const QString productTitle = variant && variant->product ? variant->product->title : QString();
        return productTitle + QStringLiteral(" - ") + (variant ? variant->getName() : QString());
    }
    return otherKindText(*this);
}

// The source differs by type: a variant uses its photo's thumbnail, an attribute its photo's url.
// A missing item, photo or value gives an empty string, so callers get no null.
QString DeliveryProduct::getPhoto() const
{
    if (type == u"product")
        return product ? product->getPhotoUrl() : QString();
    if (type == u"variant")
        return variant && variant->photo ? variant->photo->thumbnail.value_or(QString()) : QString();
    if (type == u"collection")
        return collection ? collection->photo : QString();
    if (type == u"product_attribute")
        return attribute && attribute->photo ? attribute->photo->url.value_or(QString()) : QString();
    return otherKindText(*this);
}

#include "moc_DeliveryProduct.cpp"
