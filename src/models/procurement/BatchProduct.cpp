/*
 * Moves a supply line between JSON, the local store and memory, and works out the title, photo and
 * expiry colour shown for it. One field table drives both JSON forms and the copy to and from the
 * store row. The item under "batchable" and the stored expiry go by separate steps, since the
 * first depends on `type` and the second has to be parsed. A save finds its row by supply
 * reference and item, while a load first fills the ids from the row and then uses them to look up
 * the linked records.
 */
#include "models/procurement/BatchProduct.h"

#include "database/objectbox/BatchProduct.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/PurchaseProduct.h"
#include "database/objectbox/Stock.h"
#include "database/objectbox/Variant.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/procurement/PurchaseProduct.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Shop.h"
#include "models/stocks/Stock.h"
#include "models/support/Fields.h"
#include "models/support/HeldTimes.h"
#include "models/support/NestedItem.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StatusColours.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoredItem.h"

using namespace Qt::StringLiterals;
using namespace record;

// Placed after the includes above, where the nested record types are complete; the header only
// forward-declares them.
RECORD_VALUE_MEMBERS_DEFAULT(BatchProduct);

namespace {

using BatchProductEntity = objectbox::BatchProduct;
// The full form's order up to "batchable", which is written by hand; the server form's keys that
// sit elsewhere are declared again for it alone.
constexpr auto supplyLineFields = FieldList {
    field<&BatchProduct::id>(u"id", rd::WholeRequired {}),
    field<&BatchProduct::totalAmount>(u"total_amount", rd::DecimalRequired {})
        .store<&BatchProductEntity::totalAmount>(),
    field<&BatchProduct::status>(u"status", rd::Whole {}).store<&BatchProductEntity::status>(),
    field<&BatchProduct::quantity>(u"quantity", rd::Whole {}).store<&BatchProductEntity::quantity>(),
    field<&BatchProduct::quantityLeft>(u"quantity_left", rd::Whole {})
        .store<&BatchProductEntity::quantityLeft>(),
    field<&BatchProduct::purchaseId>(u"purchase_id", rd::Whole {}).store<&BatchProductEntity::purchaseId>(),
    field<&BatchProduct::batchId>(u"batch_id", rd::Whole {}).store<&BatchProductEntity::batchId>(),
    field<&BatchProduct::warehouseId>(u"warehouse_id", rd::Whole {}, Read | Server)
        .store<&BatchProductEntity::warehouseId>(),
    field<&BatchProduct::userId>(u"user_id", rd::Whole {}, RF).store<&BatchProductEntity::userId>(),
    field<&BatchProduct::currencyCode>(u"currency_code", rd::Text {}, RF)
        .store<&BatchProductEntity::currencyCode>(),
    field<&BatchProduct::type>(u"type", rd::Text {}).store<&BatchProductEntity::type>(),
    field<&BatchProduct::typeId>(u"type_id", rd::Whole {}).store<&BatchProductEntity::typeId>(),
    field<&BatchProduct::userId>(u"user_id", rd::Whole {}, Server),
    field<&BatchProduct::shopId>(u"shop_id", rd::Whole {}, RF).store<&BatchProductEntity::shopId>(),
    field<&BatchProduct::stockId>(u"stock_id", rd::Whole {}).store<&BatchProductEntity::stockId>(),
    field<&BatchProduct::purchaseItemId>(u"purchase_item_id", rd::Whole {})
        .store<&BatchProductEntity::purchaseItemId>(),
    field<&BatchProduct::shop>(u"shop", rd::Nested<Shop> {}, RF),
    field<&BatchProduct::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, Read),
    field<&BatchProduct::stock>(u"stock", rd::Nested<Stock> {}, RF),
    field<&BatchProduct::purchaseItem>(u"purchase_item", rd::Nested<PurchaseProduct> {}, RF),
    field<&BatchProduct::expirationDate>(u"expiration_date", rd::Raw {}, RF),
    field<&BatchProduct::expirationDate>(u"expiration_date", rd::Raw {}, Server).writes(wr::HeldTimeText {}),
    field<&BatchProduct::shopId>(u"shop_id", rd::Whole {}, Server),
};

// The records a supply line holds under "batchable".
constexpr auto supplyItemKinds = std::tuple {
    ItemKind<BatchProduct, Product> { u"product", &BatchProduct::product },
    ItemKind<BatchProduct, Collection> { u"collection", &BatchProduct::collection },
    ItemKind<BatchProduct, Variant> { u"variant", &BatchProduct::variant },
    ItemKind<BatchProduct, Attribute> { u"product_attribute", &BatchProduct::productAttribute },
};

// Keeps a label from being blank when a record is not loaded or has no name: an empty text with
// prefix "#P-" and id 12 gives "#P-12".
QString orNumbered(const QString &text, QStringView prefix, qint64 id)
{
    return text.isEmpty() ? prefix.toString() + QString::number(id) : text;
}

} // namespace

BatchProduct BatchProduct::fromJson(const JsonIn &in)
{
    BatchProduct line;
    readFields(line, in, supplyLineFields);
    // Runs after the plain fields, so `type` is already set when the item is read into the member
    // it names.
    readItemOfKind(line, in, u"batchable", supplyItemKinds);
    return line;
}

Json BatchProduct::toJson() const
{
    JsonOut out;
    writeFields(out, *this, supplyLineFields, Full);
    writeItemOfKind(out, *this, u"batchable", supplyItemKinds);
    return out.take();
}

Json BatchProduct::toServerJson() const
{
    // Unlike toJson(), this form carries no "batchable" record.
    return writeFields(*this, supplyLineFields, Server);
}

objectbox::BatchProduct BatchProduct::toObjectBox(objectstore::Store &store, const QString &reference) const
{
    BatchProductEntity e;
    // The table gives the expiry no store mapping because it has to be parsed, so it is set by
    // hand. It comes ahead of put() so that a bad date stops the save with the store untouched.
    e.expirationDate = storedTimeOf(expirationDate, u"expiration_date");
    toStore(*this, e, supplyLineFields);
    // A line without a server id gets the uid "0", as does the next such line, so the uid cannot
    // tell new lines apart. The lookup below goes by reference and item instead.
    e.uid = QString::number(id);
    e.reference = reference;
    // Taking over the id of the row already kept for this supply and item makes put() replace that
    // row; without it, each save would add another one.
    if (const auto stored = storedLineOfItem<BatchProductEntity>(store, reference, type, typeId))
        e.id = stored->id;
    store.box<BatchProductEntity>().put(e);
    // Of the linked records only the branch is written here. The shop, stock, purchase line and
    // item are not, so a later load finds them only if they were stored elsewhere.
    if (warehouse)
        warehouse->toObjectBox(store);
    return e;
}

BatchProduct BatchProduct::fromObjectBox(
    objectstore::Store &store, const objectbox::BatchProduct &entity, bool withStock)
{
    BatchProduct line;
    // A uid that is not a number gives 0, the same value as a line without a server id.
    line.id = entity.uid.toLongLong();
    fromStore(entity, line, supplyLineFields);
    line.expirationDate = heldTimeOf(entity.expirationDate);
    // This lookup and those after it use ids that fromStore() has just filled in, so they have to
    // stay below it.
    line.shop = storedShopOf(store, line.shopId);
    line.warehouse = storedWarehouseOf(store, line.warehouseId);
    // Reading a stock reads its lines in turn; if those lines read their stock again, the two
    // would call each other without end.
    if (withStock) {
        if (const auto s = storedByKey<objectbox::Stock>(store, QString::number(line.stockId)))
            line.stock = Stock::fromObjectBox(store, *s);
    }
    if (const auto p = storedByKey<objectbox::PurchaseProduct>(store, QString::number(line.purchaseItemId)))
        line.purchaseItem = PurchaseProduct::fromObjectBox(store, *p);
    readStoredItem(store, line.type, line.typeId, line.product, line.collection, line.variant);
    return line;
}

// Uses the loaded record's own text where there is one and a numbered marker where there is not,
// so a line whose item is missing from the store can still be told apart.
QString BatchProduct::getTitle() const
{
    if (type == u"product")
        return orNumbered(product ? product->title : QString(), u"#P-", typeId);
    if (type == u"variant") {
        const QString productTitle = variant && variant->product ? variant->product->title : QString();
        return orNumbered(productTitle, u"#P-", typeId)
            + orNumbered(variant ? variant->getName() : QString(), u"#V-", typeId);
    }
    if (type == u"collection")
        return orNumbered(collection ? collection->title : QString(), u"#C-", typeId);
    if (type == u"product_attribute") {
        const QString productTitle
            = productAttribute && productAttribute->product ? productAttribute->product->title : QString();
        return productTitle + u' '
            + orNumbered(productAttribute ? productAttribute->name : QString(), u"#PA-", typeId);
    }
    // Reached for a type other than the four above: type "bundle" with typeId 5 gives "#bundle-5".
    return u'#' + type + u'-' + QString::number(typeId);
}

// For the four known types the result is empty when the record is not loaded or has no picture. A
// variant gives its photo's thumbnail, an attribute its photo's url.
QString BatchProduct::getPhoto() const
{
    if (type == u"product")
        return product ? product->getPhotoUrl() : QString();
    if (type == u"variant")
        return variant && variant->photo ? variant->photo->thumbnail.value_or(QString()) : QString();
    if (type == u"collection")
        return collection ? collection->getPhotoUrl() : QString();
    if (type == u"product_attribute")
        return productAttribute && productAttribute->photo ? productAttribute->photo->url.value_or(QString())
                                                           : QString();
    return u'#' + type + u'-' + QString::number(typeId);
}

QDateTime BatchProduct::expiration() const
{
    // A missing expiry and one falling right now look the same here, so this value cannot tell
    // whether the line has an expiry; expirationColor() reads it in a way that can.
    return heldTimeOrNow(expirationDate);
}

QString BatchProduct::expirationColor(const QDateTime &now) const
{
    if (quantityLeft == 0)
        return {};
    const std::optional<QDateTime> expiry = storedTimeOrNone(expirationDate);
    if (!expiry)
        return {};
    // Tested before the seven-day limit, because an expired time also lies before that limit and
    // would otherwise come out orange. An expiry exactly equal to `now` is not yet red.
    if (*expiry < now)
        return statusColour::red();
    // 7 days of 86400 seconds make 604800. With `now` at noon UTC on 1 March, an expiry at 11:59
    // on 8 March is orange and one at 12:00 has no colour.
    if (*expiry < now.addSecs(604800))
        return statusColour::orange();
    return {};
}

QString BatchProduct::expirationColor() const
{
    // The clock is read at each call, so the colour can change although the line has not.
    return expirationColor(QDateTime::currentDateTime());
}

#include "moc_BatchProduct.cpp"
