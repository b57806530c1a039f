/*
 * Moves a supply between JSON, the local store and memory, and gives the views its status texts,
 * colours, next action and total. One field table marks which entries are read, which go in the
 * full form and which go to the server. In the store, reference ties everything together: the
 * supply's row and its lines are both found by it, while photos are found by the ids kept in the
 * row. The two methods that add lines end by working out totalAmount again.
 */
#include "models/procurement/Batch.h"

#include "database/objectbox/Batch.h"
#include "database/objectbox/BatchProduct.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/StaffStore.h"
#include "database/objectbox/Supplier.h"
#include "database/objectbox/User.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/people/User.h"
#include "models/procurement/Purchase.h"
#include "models/procurement/PurchaseProduct.h"
#include "models/procurement/Supplier.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/HeldTimes.h"
#include "models/support/RecordContext.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StatusColours.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoredUsers.h"
#include "models/support/Translate.h"
#include "platform/Log.h"

#include <QDebug>

using namespace Qt::StringLiterals;
using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Batch);

namespace {

using BatchEntity = objectbox::Batch;
// In the full form's order; the server form's keys that sit elsewhere are declared again for it.
constexpr auto supplyFields = FieldList {
    field<&Batch::id>(u"id", rd::WholeOpt {}),
    field<&Batch::reference>(u"reference", rd::Text {}).store<&BatchEntity::reference>(),
    field<&Batch::supplierId>(u"supplier_id", rd::Whole {}, Server),
    field<&Batch::warehouseId>(u"warehouse_id", rd::Whole {}, Server),
    field<&Batch::status>(u"status", rd::Whole {}).store<&BatchEntity::status>(),
    field<&Batch::userId>(u"user_id", rd::Whole {}).store<&BatchEntity::userId>(),
    field<&Batch::paymentId>(u"payment_id", rd::Whole {}).store<&BatchEntity::paymentId>(),
    field<&Batch::supplierId>(u"supplier_id", rd::Whole {}, RF).store<&BatchEntity::supplierId>(),
    field<&Batch::warehouseId>(u"warehouse_id", rd::Whole {}, RF).store<&BatchEntity::warehouseId>(),
    field<&Batch::products>(u"products", rd::ListOrEmpty<BatchProduct> {}, RF),
    field<&Batch::products>(u"products", rd::ListOrEmpty<BatchProduct> {}, Server).writes(wr::ServerForms {}),
    field<&Batch::photos>(u"photos", rd::ListOrEmpty<Photo> {}),
    field<&Batch::total>(u"total", rd::Decimal {}).store<&BatchEntity::total>(),
    field<&Batch::totalAmount>(u"total_amount", rd::Decimal {}).store<&BatchEntity::totalAmount>(),
    field<&Batch::description>(u"description", rd::Text {}).store<&BatchEntity::description>(),
    field<&Batch::paymentMethod>(u"payment_method", rd::Text {}).store<&BatchEntity::paymentMethod>(),
    field<&Batch::createdAt>(u"created_at", rd::Raw {}),
    field<&Batch::arrivalDate>(u"arrival_date", rd::Raw {}, RF),
    field<&Batch::arrivalDate>(u"arrival_date", rd::Raw {}, Server).writes(wr::HeldTimeText {}),
    field<&Batch::shopId>(u"shop_id", rd::Whole {}).store<&BatchEntity::shopId>(),
    field<&Batch::purchaseId>(u"purchase_id", rd::Whole {}, Read | Server).store<&BatchEntity::purchaseId>(),
    field<&Batch::shipperId>(u"shipper_id", rd::Whole {}, Read).store<&BatchEntity::shipperId>(),
    field<&Batch::creatorId>(u"creator_id", rd::Whole {}, Read).store<&BatchEntity::creatorId>(),
    field<&Batch::validatorId>(u"validator_id", rd::Whole {}, Read).store<&BatchEntity::validatorId>(),
    field<&Batch::processorId>(u"processor_id", rd::Whole {}, Read).store<&BatchEntity::processorId>(),
    field<&Batch::shop>(u"shop", rd::Nested<Shop> {}, RF),
    field<&Batch::purchase>(u"purchase", rd::Nested<Purchase> {}, RF),
    field<&Batch::user>(u"user", rd::Nested<User> {}, RF),
    field<&Batch::creator>(u"creator", rd::Nested<User> {}, RF),
    field<&Batch::validator>(u"validator", rd::Nested<User> {}, RF),
    field<&Batch::processor>(u"processor", rd::Nested<User> {}, RF),
    field<&Batch::shipper>(u"shipper", rd::Nested<User> {}, RF),
    field<&Batch::receiver>(u"receiver", rd::Nested<User> {}, RF),
    field<&Batch::supplier>(u"supplier", rd::Nested<Supplier> {}, RF),
    field<&Batch::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, RF),
};

// T is named at each call because it cannot be deduced from a lambda, which turns into a function
// pointer only once T is known. The word null fills the place of an absent record.
template<class T> QString nameOr(const Nullable<T> &record, QString (*part)(const T &))
{
    return record ? part(*record) : u"null"_s;
}

} // namespace

Batch Batch::fromJson(const JsonIn &in)
{
    Batch b;
    readFields(b, in, supplyFields);
    return b;
}

Json Batch::toJson() const
{
    return writeFields(*this, supplyFields, Full);
}

// Carries ids such as supplier_id and purchase_id in place of the nested shop, purchase, people,
// supplier and warehouse of the full form. Lines are written in their own server form, and
// arrival_date has a writer of its own.
Json Batch::toServerJson() const
{
    return writeFields(*this, supplyFields, Server);
}

// Joins seven parts with spaces, the word null standing for an absent one. A supply with reference
// B1 and nothing else gives "B1 null null null null null null"; if its line list is present but
// empty, the last part is an empty text instead.
QString Batch::getIndexes() const
{
    QStringList parts { reference, purchase ? purchase->reference : u"null"_s,
        nameOr<User>(validator, [](const User &u) { return u.name; }),
        nameOr<User>(creator, [](const User &u) { return u.name; }),
        nameOr<Supplier>(supplier, [](const Supplier &s) { return s.name; }),
        nameOr<Supplier>(supplier, [](const Supplier &s) { return s.phone; }) };
    if (products) {
        QStringList titles;
        for (const BatchProduct &line : *products)
            titles.append(line.getTitle());
        parts.append(titles.join(u' '));
    } else {
        parts.append(u"null"_s);
    }
    return parts.join(u' ');
}

objectbox::Batch Batch::toObjectBox(objectstore::Store &store) const
{
    BatchEntity e;
    // Both dates are checked before anything is written.
    e.createdAt = storedTimeOf(createdAt, u"created_at");
    e.arrivalDate = storedTimeOf(arrivalDate, u"arrival_date");
    // A row with the same reference lends its store id, so put replaces it instead of adding a
    // second. That makes reference the key here: two supplies with the same text share one row.
    constexpr auto key = objectstore::queryProperty<&BatchEntity::reference>();
    if (const auto stored = store.box<BatchEntity>().query(key.equals(reference)).findFirst())
        e.id = stored->id;
    toStore(*this, e, supplyFields);
    // Two ids are kept apart: e.id is the store's own number and serverId the server's, which is
    // empty on a supply not saved yet. The table gives id no column, so it is copied by hand in
    // both directions.
    e.serverId = id;
    e.indexes = getIndexes();
    e.products = idsOf(products);
    e.photos = idsOf(photos);
    store.box<BatchEntity>().put(e);

    for (const Photo &photo : photos.value_or(QList<Photo>()))
        photo.toObjectBox(store);
    // A supply read without its lines keeps the stored ones; one with its lines keeps exactly them.
    if (products) {
        // An empty list is not an absent one: it gets here and leaves no stored lines under this
        // reference.
        storeLinesExactly<objectbox::BatchProduct>(store, reference, *products,
            [&](const BatchProduct &line) { return line.toObjectBox(store, reference); });
    }
    if (supplier)
        supplier->putAsPart(store);
    // Pointers spare copying the users. One person in two roles is written twice under the same
    // id, so the later role in this list decides what stays: for someone who is both user and
    // creator, the creator's data.
    for (const Nullable<User> *staff : { &user, &receiver, &creator, &validator, &processor, &shipper })
        if (*staff)
            (*staff)->toObjectBox(store);
    if (warehouse)
        warehouse->toObjectBox(store);
    return e;
}

Batch Batch::fromObjectBox(objectstore::Store &store, const objectbox::Batch &entity)
{
    Batch b;
    constexpr auto ref = objectstore::queryProperty<&objectbox::BatchProduct::reference>();
    b.products = readEach<BatchProduct>(
        store.box<objectbox::BatchProduct>().query(ref.equals(entity.reference)).find(),
        [&](const objectbox::BatchProduct &line) { return BatchProduct::fromObjectBox(store, line); });
    b.photos = readEach<Photo>(storedByIds<objectbox::Photo>(store, entity.photos),
        [](const objectbox::Photo &photo) { return Photo::fromObjectBox(photo); });
    // Comes before the lookups below, which need the shopId, supplierId and warehouseId it copies
    // from the entity.
    fromStore(entity, b, supplyFields);
    b.id = entity.serverId;
    b.createdAt = heldTimeOf(entity.createdAt);
    b.arrivalDate = heldTimeOf(entity.arrivalDate);
    if (const auto s = objectbox::getShop(store, QString::number(b.shopId)))
        b.shop = Shop::fromObjectBox(store, *s);
    if (const auto s = storedByKey<objectbox::Supplier>(store, QString::number(b.supplierId)))
        b.supplier = Supplier::fromObjectBox(store, *s);
    b.warehouse = storedWarehouseOf(store, b.warehouseId);
    readStoredHandlers(store, b);
    return b;
}

namespace {
namespace shade = statusColour::shade;
// The workflow's colours, then past it the status filter's or the record's own.
constexpr statusColour::Entry batchColours[] = {
    { BatchStatus::Created, shade::orange },
    { BatchStatus::Validated, shade::green },
    { BatchStatus::Delivered, shade::green },
    { 6, shade::green },
    { 7, shade::green },
    { BatchStatus::Processed, shade::blue },
    { BatchStatus::Completed, shade::blue },
    { BatchStatus::Cancelled, shade::red },
};
// Used after batchColours by getStatusColorByStatus, while getStatusColor uses batchOwnColours in
// its place. The two tables differ in the shade they give status 5, so a filter and a record can
// show it differently.
constexpr statusColour::Entry batchFilterColours[] = {
    { 5, shade::lightGreen },
};
constexpr statusColour::Entry batchOwnColours[] = {
    { 5, shade::blue },
};
} // namespace

QString Batch::getStatusTextByStatus(qint64 status)
{
    switch (status) {
    case BatchStatus::Created:
        return translate(u"Created"_s);
    case BatchStatus::Validated:
        return translate(u"Validated"_s);
    case BatchStatus::Processed:
        return translate(u"Processed"_s);
    case BatchStatus::Delivered:
        return translate(u"Delivered"_s);
    case BatchStatus::Cancelled:
        return translate(u"Canceled"_s);
    case BatchStatus::Placed:
        return translate(u"Placed"_s);
    default:
        return translate(u"-"_s);
    }
}

QString Batch::getStatusText() const
{
    // A supply without an id is shown as unsaved whatever its status; an id of 0 still counts as
    // present.
    if (!id)
        return translate(u"Not saved"_s);
    if (status == BatchStatus::Completed)
        return translate(u"Completed"_s);
    // The test leans on the numeric order of the BatchStatus codes, so renumbering them changes
    // which ones get a name. A code outside the range is shown as its number.
    if (status >= BatchStatus::Placed && status <= BatchStatus::Delivered)
        return getStatusTextByStatus(status);
    return QString::number(status);
}

QString Batch::getStatusColorByStatus(qint64 status)
{
    return statusColour::of({ batchColours, batchFilterColours }, status);
}

QString Batch::getStatusColor() const
{
    if (!id)
        return statusColour::red();
    return statusColour::of({ batchColours, batchOwnColours }, status);
}

QString Batch::getActionText() const
{
    return status == BatchStatus::Created ? translate(u"Validate"_s) : u"-"_s;
}

QString Batch::getActionTextDescription() const
{
    return status == BatchStatus::Created || status == BatchStatus::Cancelled
        ? translate(u"Are you sure to validate to this supply?"_s)
        : u"-"_s;
}

// Gives the path of the next workflow step: a Validated supply with id 12 gives
// /batch/action/process/12. Cancelled shares the path of Created, so a cancelled supply can be
// validated again. Other statuses give "-", not an empty text, and a caller has to test for that.
QString Batch::getActionUrl() const
{
    const QString idText = id ? QString::number(*id) : u"null"_s;
    switch (status) {
    case BatchStatus::Created:
    case BatchStatus::Cancelled:
        return u"/batch/action/validate/"_s + idText;
    case BatchStatus::Validated:
        return u"/batch/action/process/"_s + idText;
    case BatchStatus::Processed:
        return u"/batch/action/delivered/"_s + idText;
    default:
        return u"-"_s;
    }
}

QDateTime Batch::createdDate() const
{
    return heldTimeOrNow(createdAt);
}

QDateTime Batch::arrivalAtDate() const
{
    return heldTimeOrNow(arrivalDate);
}

QString Batch::getPhoto() const
{
    return supplier ? supplier->getPhoto() : QString();
}

// Replaces the line's match in a list that is already there or, with no match, appends it. A line
// with an id is matched by id; one with id 0 is matched by purchaseItemId, so entering purchase
// item 7 a second time replaces the first entry instead of adding to it.
void Batch::addStockProduct(const BatchProduct &line)
{
    if (products) {
        qsizetype at = -1;
        for (qsizetype i = 0; i < products->size() && at < 0; ++i) {
            const BatchProduct &held = products->at(i);
            if (line.id != 0 ? held.id == line.id : held.purchaseItemId == line.purchaseItemId)
                at = i;
        }
        if (at >= 0)
            (*products)[at] = line;
        else
            products->append(line);
    }
    calculateTotal();
}

// Works as a switch: the first call for a purchase line adds it, and a second takes it out again.
// The removal returns at once, since the later elements have moved down and the loop's index no
// longer fits them.
void Batch::addPurchaseProduct(const PurchaseProduct &purchaseLine)
{
    if (products) {
        for (qsizetype i = 0; i < products->size(); ++i) {
            if (products->at(i).purchaseItemId == purchaseLine.id) {
                products->removeAt(i);
                qCDebug(lcModels, "removed");
                calculateTotal();
                return;
            }
        }
    }
    qCDebug(lcModels).noquote() << u"added"_s << purchaseLine.type << purchaseLine.typeId;
    if (!products)
        products = QList<BatchProduct>();
    BatchProduct line;
    line.status = 1;
    // Of 10 ordered with a batchItemsCount of 4, 6 are left; at a unit price of 2.5 the line's
    // totalAmount is 15. When nothing is left, the line is still added, with quantity 0.
    line.quantity = purchaseLine.quantity - purchaseLine.batchItemsCount;
    // What is still to be received, at the purchase's unit price: the
    // purchase line's whole amount would count the units already in.
    line.totalAmount = double(line.quantity) * purchaseLine.unitPrice;
    line.type = purchaseLine.type;
    line.typeId = purchaseLine.typeId;
    line.product = purchaseLine.product;
    line.variant = purchaseLine.variant;
    line.collection = purchaseLine.collection;
    line.purchaseItem = purchaseLine;
    line.purchaseItemId = purchaseLine.id;
    const RecordContext &context = RecordContext::current();
    // Id and record come from the same context so that they name the same warehouse.
    line.warehouseId = context.currentStaffWarehouseId();
    line.warehouse = context.currentStaffWarehouse();
    products->append(line);
    calculateTotal();
}

// Adds up from 0 each time, so it replaces a totalAmount read from the server, and repeated calls
// give the same result. Without a list the sum is 0. The separate total field is not touched.
void Batch::calculateTotal()
{
    double sum = 0;
    for (const BatchProduct &line : products.value_or(QList<BatchProduct>()))
        sum += line.totalAmount;
    totalAmount = sum;
}

bool Batch::isAdmin() const
{
    // Goes by shopId, so the nested shop need not be present.
    return RecordContext::current().ownsShop(shopId);
}

#include "moc_Batch.cpp"
