/*
 * Converts one line of a return between JSON and the object store, and supplies the title, photo
 * and expiry shown for it. A single field table drives reading, the full JSON form and the stored
 * copy, while the form sent to the server is written out by hand. The text in type decides which
 * of product, variant, collection or attribute holds the item, so it must be known before the item
 * is read, written or named. The store keeps ids rather than nested records, and reading a line
 * back looks those records up again.
 */
#include "models/sales/ReturnProduct.h"

#include "database/objectbox/ReturnProduct.h"
#include "database/objectbox/SalesStore.h"
#include "database/objectbox/Stock.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/sales/OrderProduct.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoredItem.h"

using namespace record;

// Defined here and not in the header, because the header only forward-declares Shop, Product,
// Variant and the other nested records; the includes above complete them.
RECORD_VALUE_MEMBERS_DEFAULT(ReturnProduct);

namespace {

using ReturnProductEntity = objectbox::ReturnProduct;
// In the full form's order; "returnable" is read last and written by hand.
constexpr auto returnLineFields = FieldList {
    field<&ReturnProduct::id>(u"id", rd::WholeRequired {}, Read | Full),
    field<&ReturnProduct::totalAmount>(u"total_amount", rd::DecimalRequired {}, Read | Full)
        .store<&ReturnProductEntity::totalAmount>(),
    field<&ReturnProduct::status>(u"status", rd::Whole {}, Read | Full).store<&ReturnProductEntity::status>(),
    field<&ReturnProduct::quantity>(u"quantity", rd::Whole {}, Read | Full)
        .store<&ReturnProductEntity::quantity>(),
    field<&ReturnProduct::quantityLeft>(u"quantity_left", rd::Whole {}, Read | Full)
        .store<&ReturnProductEntity::quantityLeft>(),
    field<&ReturnProduct::orderId>(u"order_id", rd::Whole {}, Read | Full)
        .store<&ReturnProductEntity::orderId>(),
    field<&ReturnProduct::returnId>(u"return_id", rd::Whole {}, Read | Full)
        .store<&ReturnProductEntity::returnId>(),
    field<&ReturnProduct::userId>(u"user_id", rd::Whole {}, Read | Full)
        .store<&ReturnProductEntity::userId>(),
    field<&ReturnProduct::currencyCode>(u"currency_code", rd::Text {}, Read | Full)
        .store<&ReturnProductEntity::currencyCode>(),
    field<&ReturnProduct::type>(u"type", rd::Text {}, Read | Full).store<&ReturnProductEntity::type>(),
    field<&ReturnProduct::typeId>(u"type_id", rd::Whole {}, Read | Full)
        .store<&ReturnProductEntity::typeId>(),
    field<&ReturnProduct::shopId>(u"shop_id", rd::Whole {}, Read | Full)
        .store<&ReturnProductEntity::shopId>(),
    field<&ReturnProduct::stockId>(u"stock_id", rd::Whole {}, Read | Full)
        .store<&ReturnProductEntity::stockId>(),
    field<&ReturnProduct::orderItemId>(u"order_item_id", rd::Whole {}, Read | Full)
        .store<&ReturnProductEntity::orderItemId>(),
    field<&ReturnProduct::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&ReturnProduct::stock>(u"stock", rd::Nested<Stock> {}, Read | Full),
    field<&ReturnProduct::orderItem>(u"order_item", rd::Nested<OrderProduct> {}, Read | Full),
    field<&ReturnProduct::expirationDate>(u"expiration_date", rd::Raw {}, Read | Full),
    field<&ReturnProduct::warehouseId>(u"warehouse_id", rd::Whole {}, Read)
        .store<&ReturnProductEntity::warehouseId>(),
    field<&ReturnProduct::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, Read),
};

// Gives JSON null for a record that was not loaded, so callers need no check of their own before
// writing it.
template<class T> Json referenced(const Nullable<T> &record)
{
    return record ? record->toJson() : Json();
}

} // namespace

// The table is read first because the type it fills in selects the reader for "returnable". At
// most one of the four item members gets set; with an unknown type all four stay null and the rest
// of the line is still returned.
ReturnProduct ReturnProduct::fromJson(const JsonIn &in)
{
    ReturnProduct line;
    readFields(line, in, returnLineFields);
    const JsonIn returnable = in.member(u"returnable");
    // An empty object counts as no item, just like null. Without this test, {} would be passed to
    // an item reader as if it were a real record.
    if (returnable.isNull() || (returnable.isObject() && returnable.size() == 0))
        return line;
    if (line.type == u"product")
        line.product = in.nested<Product>(u"returnable");
    else if (line.type == u"variant")
        line.variant = in.nested<Variant>(u"returnable");
    else if (line.type == u"collection")
        line.collection = in.nested<Collection>(u"returnable");
    else if (line.type == u"product_attribute")
        line.attribute = in.nested<Attribute>(u"returnable");
    return line;
}

// Writes the table's Full fields, then the item that matches the type. The branch and its id are
// marked Read alone in the table, so they are absent from this form. An item that is not loaded,
// or an unknown type, leaves "returnable" null.
Json ReturnProduct::toJson() const
{
    JsonOut out;
    writeFields(out, *this, returnLineFields, Full);
    Json item;
    if (type == u"product")
        item = referenced(product);
    else if (type == u"collection")
        item = referenced(collection);
    else if (type == u"variant")
        item = referenced(variant);
    else if (type == u"product_attribute")
        item = referenced(attribute);
    out.json(u"returnable", item);
    return out.take();
}

// Lists its keys by hand because they differ from the full form: warehouse_id is sent, while the
// nested records, the item and the currency code are left out. A field added to the table does not
// appear here unless it is added to this chain too.
Json ReturnProduct::toServerJson() const
{
    // An expiry that is not a string goes out as the four-letter text "null", not as a JSON null.
    return JsonOut()
        .whole(u"id", id)
        .decimal(u"total_amount", totalAmount)
        .whole(u"status", status)
        .whole(u"quantity", quantity)
        .whole(u"quantity_left", quantityLeft)
        .wholeOpt(u"order_id", orderId)
        .wholeOpt(u"return_id", returnId)
        .whole(u"warehouse_id", warehouseId)
        .text(u"type", type)
        .whole(u"type_id", typeId)
        .whole(u"user_id", userId)
        .whole(u"stock_id", stockId)
        .whole(u"order_item_id", orderItemId)
        .text(
            u"expiration_date", expirationDate.isString() ? expirationDate.toText() : QStringLiteral("null"))
        .whole(u"shop_id", shopId)
        .take();
}

// Copies the fields that have a store mapping, then sets by hand what the table cannot. The expiry
// has no mapping, so a line read back from the store carries none. Shop, stock and item records
// are not written here; only their ids are kept.
objectbox::ReturnProduct ReturnProduct::toObjectBox(
    objectstore::Store &store, const std::optional<QString> &reference) const
{
    const QString key = reference.value_or(QString());
    ReturnProductEntity e;
    toStore(*this, e, returnLineFields);
    // The server id is kept as text in uid, since the entity's own id belongs to the local box.
    // fromObjectBox turns it back into a number.
    e.uid = QString::number(id);
    e.reference = key;
    e.condition = QString();
    // Taking over the id of the row already held for this reference, type and typeId makes the put
    // below replace that row; without it, saving the same line twice would add a second one.
    if (const std::optional<ReturnProductEntity> stored
        = objectbox::getReturnProduct(store, key, type, typeId))
        e.id = stored->id;
    store.box<ReturnProductEntity>().put(e);
    if (warehouse)
        putWarehouse(store, *warehouse);
    return e;
}

// The plain fields come first, because each lookup after them uses an id or the type they fill in.
// The order line depends on the reference saved by toObjectBox, so it can be found only if the
// order's lines were stored under the same one.
ReturnProduct ReturnProduct::fromObjectBox(objectstore::Store &store, const objectbox::ReturnProduct &entity)
{
    ReturnProduct line;
    fromStore(entity, line, returnLineFields);
    line.id = idOfStoreKey(entity.uid);
    line.shop = storedShopOf(store, line.shopId);
    line.warehouse = storedWarehouseOf(store, line.warehouseId);
    if (const auto s = storedByPositiveId<objectbox::Stock>(store, line.stockId))
        line.stock = Stock::fromObjectBox(store, *s);
    // The attribute is not among the targets passed here, so it stays null on a line rebuilt from
    // the store.
    readStoredItem(
        store, line.type, line.typeId, line.product, line.collection, line.variant, ItemReader::Simple);
    // The order line it comes from: stored lines keep no server id, so it is found under the
    // order's reference by its stock item, else by its item.
    line.orderItem = storedOrderLineOfItem(
        store, entity.reference.value_or(QString()), line.stockId, line.type, line.typeId);
    return line;
}

// Falls back to a placeholder built from typeId when the item is not loaded or has no title. A
// product line with typeId 7 and no product gives "#P-7"; a variant line with typeId 12 and no
// variant gives "#P-12 - #V-12".
QString ReturnProduct::getTitle() const
{
    const QString typeIdText = QString::number(typeId);
    if (type == u"product")
        return product && !product->title.isEmpty() ? product->title : QStringLiteral("#P-") + typeIdText;
    if (type == u"variant") {
        const QString productTitle = variant && variant->product && !variant->product->title.isEmpty()
            ? variant->product->title
            : QStringLiteral("#P-") + typeIdText;
        const QString name
            = variant && !variant->name.isEmpty() ? variant->name : QStringLiteral("#V-") + typeIdText;
        return productTitle + QStringLiteral(" - ") + name;
    }
    if (type == u"collection")
        return collection && !collection->title.isEmpty() ? collection->title
                                                          : QStringLiteral("#C-") + typeIdText;
    if (type == u"product_attribute") {
        const QString productTitle = attribute && attribute->product ? attribute->product->title : QString();
        const QString name
            = attribute && !attribute->name.isEmpty() ? attribute->name : QStringLiteral("#PA-") + typeIdText;
        return productTitle + u' ' + name;
    }
    // A type outside the four known ones is shown as it stands: "bundle" with typeId 3 gives
    // "#bundle-3".
    return u'#' + type + u'-' + typeIdText;
}

// Each type has its own picture source: a variant gives its thumbnail, an attribute the photo's
// url. For the four known types, a missing record or picture address gives an empty string.
QString ReturnProduct::getPhoto() const
{
    if (type == u"product")
        return product ? product->getPhotoUrl() : QString();
    if (type == u"variant")
        return variant && variant->photo ? variant->photo->thumbnail.value_or(QString()) : QString();
    if (type == u"collection")
        return collection ? collection->photo : QString();
    if (type == u"product_attribute")
        return attribute && attribute->photo ? attribute->photo->url.value_or(QString()) : QString();
    return u'#' + type + u'-' + QString::number(typeId);
}

// The fallback time is taken afresh at each call, so two calls on an undated line can differ. To
// learn whether a date exists, look at expirationDate itself.
MicroDateTime ReturnProduct::expiration() const
{
    if (expirationDate.isString()) {
        if (const std::optional<MicroDateTime> at = parseDateTime(expirationDate.toText()))
            return *at;
    }
    return MicroDateTime::currentLocal();
}

#include "moc_ReturnProduct.cpp"
