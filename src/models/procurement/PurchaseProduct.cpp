/*
 * Carries one line of a purchase between server JSON, memory and the local store, and gives its
 * title, picture and sku. A line names its item by type and typeId and may hold the item's record
 * beside them; a line typed in by name has typeId 0 and relies on its own name, sku and key
 * instead. That split decides how the line is stored, found again and shown. The owning purchase
 * supplies the reference under which its lines are saved and looked up.
 */
#include "models/procurement/PurchaseProduct.h"
#include "models/support/NestedItem.h"

#include "database/objectbox/Collection.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/PurchaseProduct.h"
#include "database/objectbox/Sell.h"
#include "database/objectbox/Variant.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/ProductAttributeValue.h"
#include "models/catalogue/Variant.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoredItem.h"

using namespace Qt::StringLiterals;
using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(PurchaseProduct);

// The total comes before the unit price. Both are doubles, so swapping them compiles without
// complaint and gives wrong sums for any quantity other than one.
PurchaseProduct::PurchaseProduct(qint64 quantity, double totalAmount, double unitPrice)
    : quantity(quantity)
    , totalAmount(totalAmount)
    , unitPrice(unitPrice)
{
}

namespace {

using PurchaseProductEntity = objectbox::PurchaseProduct;
// In the full form's order; "purchaseable" is read last and written by hand.
constexpr auto purchaseLineFields = FieldList {
    field<&PurchaseProduct::id>(u"id", rd::WholeRequired {}),
    field<&PurchaseProduct::unitPrice>(u"unit_price", rd::DecimalRequired {})
        .store<&PurchaseProductEntity::unitPrice>(),
    field<&PurchaseProduct::totalAmount>(u"total_amount", rd::DecimalRequired {})
        .store<&PurchaseProductEntity::totalAmount>(),
    field<&PurchaseProduct::status>(u"status", rd::Whole {}).store<&PurchaseProductEntity::status>(),
    field<&PurchaseProduct::quantity>(u"quantity", rd::Whole {}).store<&PurchaseProductEntity::quantity>(),
    field<&PurchaseProduct::batchItemsCount>(u"batch_items_count", rd::Whole {}, RF)
        .store<&PurchaseProductEntity::batchItemsCount>(),
    field<&PurchaseProduct::purchaseId>(u"purchase_id", rd::Whole {})
        .store<&PurchaseProductEntity::purchaseId>(),
    field<&PurchaseProduct::userId>(u"user_id", rd::Whole {}).store<&PurchaseProductEntity::userId>(),
    field<&PurchaseProduct::discountType>(u"discount_type", rd::Text {}, RF)
        .store<&PurchaseProductEntity::discountType>(),
    field<&PurchaseProduct::discount>(u"discount", rd::Decimal {}, Full)
        .writes(wr::Number {})
        .store<&PurchaseProductEntity::discount>(),
    field<&PurchaseProduct::sellId>(u"sell_id", rd::Whole {}, Server),
    field<&PurchaseProduct::typeId>(u"type_id", rd::Whole {}, Server),
    field<&PurchaseProduct::type>(u"type", rd::Text {}).store<&PurchaseProductEntity::type>(),
    field<&PurchaseProduct::typeId>(u"type_id", rd::Whole {}, RF).store<&PurchaseProductEntity::typeId>(),
    field<&PurchaseProduct::shopId>(u"shop_id", rd::Whole {}, RF).store<&PurchaseProductEntity::shopId>(),
    field<&PurchaseProduct::sellId>(u"sell_id", rd::Whole {}, RF).store<&PurchaseProductEntity::sellId>(),
    field<&PurchaseProduct::warehouseId>(u"warehouse_id", rd::Whole {}, Full | Server),
    field<&PurchaseProduct::discountType>(u"discount_type", rd::Text {}, Server),
    field<&PurchaseProduct::totalWithoutReductionPrice>(
        u"total_without_discount_unit_price", rd::Decimal {}, Server)
        .writes(wr::Number {})
        .store<&PurchaseProductEntity::totalWithoutReductionPrice>(),
    field<&PurchaseProduct::discount>(u"discount", rd::Decimal {}, Server).writes(wr::Number {}),
    field<&PurchaseProduct::shopId>(u"shop_id", rd::Whole {}, Server),
    field<&PurchaseProduct::shop>(u"shop", rd::Nested<Shop> {}, RF),
    field<&PurchaseProduct::sell>(u"sell", rd::Nested<Sell> {}, RF),
    field<&PurchaseProduct::discountPrice>(u"discount_price", rd::Decimal {}, 0)
        .store<&PurchaseProductEntity::discountPrice>(),
};
// Written after "purchaseable" in the full form, and last in the server form.
constexpr auto purchaseLineNames = FieldList {
    field<&PurchaseProduct::productName>(u"product_name", rd::Text {})
        .store<&PurchaseProductEntity::productName>(),
    field<&PurchaseProduct::productSku>(u"product_sku", rd::Text {})
        .store<&PurchaseProductEntity::productSku>(),
};

// The records a purchase line holds under "purchaseable".
constexpr auto purchaseItemKinds = std::tuple {
    ItemKind<PurchaseProduct, Product> { u"product", &PurchaseProduct::product },
    ItemKind<PurchaseProduct, Collection> { u"collection", &PurchaseProduct::collection },
    ItemKind<PurchaseProduct, Variant> { u"variant", &PurchaseProduct::variant },
    ItemKind<PurchaseProduct, ProductAttributeValue> {
        u"product_attribute", &PurchaseProduct::productAttributeValue },
};

// A missing item gives 0, so each of the four item columns is filled whether or not the line holds
// that record.
template<class T> qint64 idOfItem(const Nullable<T> &item)
{
    return item ? idValue(item->id) : 0;
}

// The caller says whether the record is there, so an existing record with an empty text stays
// empty and only a missing one shows as null.
QString textOrNull(const QString &text, bool present)
{
    return present ? text : u"null"_s;
}

} // namespace

PurchaseProduct PurchaseProduct::fromJson(const JsonIn &in)
{
    PurchaseProduct line;
    readFields(line, in, purchaseLineFields);
    readFields(line, in, purchaseLineNames);
    // Its value is not kept, but it must be a text.
    (void)in.textOpt(u"product_photo");
    // By now the line's type and item id have been read, so they are in place when the nested item
    // is taken in.
    readItemOfKind(line, in, u"purchaseable", purchaseItemKinds);
    return line;
}

Json PurchaseProduct::toJson() const
{
    JsonOut out;
    writeFields(out, *this, purchaseLineFields, Full);
    writeItemOfKind(out, *this, u"purchaseable", purchaseItemKinds);
    writeFields(out, *this, purchaseLineNames, Full);
    return out.take();
}

Json PurchaseProduct::toServerJson() const
{
    JsonOut out;
    // The item's record is left out of this form; type, type_id and sell_id are what tell the
    // server which item is meant.
    writeFields(out, *this, purchaseLineFields, Server);
    writeFields(out, *this, purchaseLineNames, Server);
    return out.take();
}

objectbox::PurchaseProduct PurchaseProduct::toObjectBox(
    objectstore::Store &store, const QString &reference) const
{
    PurchaseProductEntity e;
    toStore(*this, e, purchaseLineFields);
    toStore(*this, e, purchaseLineNames);
    // The line does not hold the purchase's reference itself, so it is passed in. A line saved
    // under another reference would not be found when the purchase is loaded.
    e.reference = reference;
    // Only the ids of the item records are kept with the line; the records themselves are not
    // written here.
    e.collectionId = idOfItem(collection);
    e.productId = idOfItem(product);
    e.variantId = idOfItem(variant);
    e.productAttributeValueId = idOfItem(productAttributeValue);
    e.day = 0;
    e.warehouseId = 0;
    std::optional<PurchaseProductEntity> stored;
    if (typeId == 0) {
        // A line typed in by name is told apart by its server id, else by its own key.
        e.uid = storeKeyOf(id, uid);
        constexpr auto ref = objectstore::queryProperty<&PurchaseProductEntity::reference>();
        constexpr auto key = objectstore::queryProperty<&PurchaseProductEntity::uid>();
        // Both conditions are needed: the key picks the line, and the reference keeps the search
        // within this purchase.
        stored = store.box<PurchaseProductEntity>()
                     .query(ref.equals(reference) && key.equals(e.uid))
                     .findFirst();
    } else {
        // A line of an item that has no server id yet gets the key "0", which several lines may
        // share. The row is therefore looked up by reference, type and item id, and not by this
        // key.
        e.uid = QString::number(id);
        stored = storedLineOfItem<PurchaseProductEntity>(store, reference, type, typeId);
    }
    // Reusing the row's id makes the put replace the earlier row; without it each save would add
    // the line again.
    if (stored)
        e.id = stored->id;
    store.box<PurchaseProductEntity>().put(e);
    if (warehouse)
        warehouse->toObjectBox(store);
    return e;
}

PurchaseProduct PurchaseProduct::fromObjectBox(
    objectstore::Store &store, const objectbox::PurchaseProduct &entity)
{
    PurchaseProduct line;
    // The table goes first, because the shop, sell and item lookups below use the ids it fills in.
    fromStore(entity, line, purchaseLineFields);
    fromStore(entity, line, purchaseLineNames);
    line.id = idOfOwnKey(entity.uid);
    // The stored key may be a server id or a key made for a typed line. Something like
    // "A12-2-1700", which yields no id, goes back into uid, while an empty key or "0" identifies
    // nothing and is dropped.
    if (line.id == 0 && !entity.uid.isEmpty() && entity.uid != u"0")
        line.uid = entity.uid; // kept, so that saving the line again replaces it
    line.warehouseId = 0;
    line.shop = storedShopOf(store, line.shopId);
    line.warehouse = storedWarehouseOf(store, entity.warehouseId);
    if (const auto s = storedByKey<objectbox::Sell>(store, QString::number(line.sellId)))
        line.sell = Sell::fromObjectBox(store, *s);
    readStoredItem(store, line.type, line.typeId, line.product, line.collection, line.variant);
    return line;
}

QString PurchaseProduct::getTitle() const
{
    // Tested before the type, since a typed line has no item record to take a title from.
    if (typeId == 0)
        return productName;
    if (type == u"collection")
        return collection ? collection->title : QString();
    if (type == u"product")
        return product ? product->title : QString();
    if (type == u"variant") {
        // The product title is taken from the variant's own product, not from the line's. A
        // variant Large of the product Shirt gives "Shirt - Large"; with its product missing it
        // gives "null - Large", and with no variant at all "null - null".
        const bool hasProduct = variant && variant->product;
        return textOrNull(hasProduct ? variant->product->title : QString(), hasProduct) + u" - "_s
            + textOrNull(variant ? variant->getName() : QString(), bool(variant));
    }
    // Any other type is shown by its name and number, for example "product_attribute 8".
    return type + u' ' + QString::number(typeId);
}

QString PurchaseProduct::getPhoto() const
{
    if (type == u"product")
        return product ? product->getPhotoUrl() : QString();
    // Variant, photo and thumbnail may each be missing, and each such case ends in an empty text.
    if (type == u"variant")
        return variant && variant->photo ? variant->photo->thumbnail.value_or(QString()) : QString();
    if (type == u"collection")
        return collection ? collection->getPhotoUrl() : QString();
    return {};
}

QString PurchaseProduct::getSku() const
{
    // The same test as in getTitle, so a typed line shows its own name and its own sku together.
    if (typeId == 0)
        return productSku;
    if (type == u"product")
        return product ? product->sku : QString();
    if (type == u"collection")
        return collection ? collection->sku : QString();
    if (type == u"variant")
        return variant ? variant->sku : QString();
    // Types without a case above, such as product_attribute, have no sku to show.
    return {};
}

#include "moc_PurchaseProduct.cpp"
