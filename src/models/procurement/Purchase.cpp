/*
 * Carries a purchase between server JSON, memory and the local store, keeps its lines and totals
 * in step, and supplies the texts, colours and paths shown for it. One field table serves reading,
 * both written forms and the plain store columns; the store methods add dates, links and related
 * records by hand around it. The reference ties the stored purchase to its stored lines. Edits to
 * the lines end in calculateTotal, except for a line typed in by name, which starts at zero. What
 * is displayed depends on the status, on whether there is an id yet, and on who is signed in.
 */
#include "models/procurement/Purchase.h"

#include "database/objectbox/Address.h"
#include "database/objectbox/Batch.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/PlacesStore.h"
#include "database/objectbox/Purchase.h"
#include "database/objectbox/PurchaseProduct.h"
#include "database/objectbox/Relay.h"
#include "database/objectbox/Ride.h"
#include "database/objectbox/StaffStore.h"
#include "database/objectbox/Supplier.h"
#include "database/objectbox/User.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Relay.h"
#include "models/delivery/Ride.h"
#include "models/people/User.h"
#include "models/procurement/Supplier.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Sell.h"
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

#include <chrono>

using namespace Qt::StringLiterals;
using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Purchase);

namespace {

// The supplier in the flat form: the JSON text of its own flat form, "null" without one.
struct SupplierServerText
{
    // The supplier goes out as a string that itself contains JSON, so the receiver has to parse it
    // a second time. Without a supplier that string is the word null, not a JSON null.
    static void write(JsonOut &out, Key k, const Nullable<Supplier> &v)
    {
        out.text(k, v ? v->toServerJson().dumpText() : u"null"_s);
    }
};

using PurchaseEntity = objectbox::Purchase;
// In the full form's order; the server form's keys that sit elsewhere are declared again for it.
constexpr auto purchaseFields = FieldList {
    field<&Purchase::id>(u"id", rd::WholeOpt {}),
    field<&Purchase::reference>(u"reference", rd::Text {}).store<&PurchaseEntity::reference>(),
    field<&Purchase::currencyCode>(u"currency_code", rd::Text {}).store<&PurchaseEntity::currencyCode>(),
    field<&Purchase::cartId>(u"cart_id", rd::Whole {}).store<&PurchaseEntity::cartId>(),
    field<&Purchase::supplierId>(u"supplier_id", rd::Whole {}, Server),
    field<&Purchase::groupId>(u"group_id", rd::Whole {}).store<&PurchaseEntity::groupId>(),
    field<&Purchase::customAddress>(u"custom_address", rd::BoolOrFalse {})
        .store<&PurchaseEntity::customAddress>(),
    field<&Purchase::status>(u"status", rd::Whole {}).store<&PurchaseEntity::status>(),
    field<&Purchase::userId>(u"user_id", rd::Whole {}).store<&PurchaseEntity::userId>(),
    field<&Purchase::receiverId>(u"receiver_id", rd::Whole {}).store<&PurchaseEntity::receiverId>(),
    field<&Purchase::paymentId>(u"payment_id", rd::Whole {}).store<&PurchaseEntity::paymentId>(),
    field<&Purchase::supplierId>(u"supplier_id", rd::Whole {}, RF).store<&PurchaseEntity::supplierId>(),
    field<&Purchase::warehouseId>(u"warehouse_id", rd::Whole {}).store<&PurchaseEntity::warehouseId>(),
    field<&Purchase::relayId>(u"relay_id", rd::Whole {}).store<&PurchaseEntity::relayId>(),
    field<&Purchase::deliveryType>(u"delivery_type", rd::Text {}).store<&PurchaseEntity::deliveryType>(),
    field<&Purchase::products>(u"products", rd::ListOrEmpty<PurchaseProduct> {}, RF),
    field<&Purchase::products>(u"products", rd::ListOrEmpty<PurchaseProduct> {}, Server)
        .writes(wr::ServerForms {}),
    field<&Purchase::photos>(u"photos", rd::ListOrEmpty<Photo> {}),
    field<&Purchase::batches>(u"batches", rd::ListOrEmpty<Batch> {}, RF),
    field<&Purchase::total>(u"total", rd::Decimal {}).store<&PurchaseEntity::total>(),
    field<&Purchase::distance>(u"distance", rd::Decimal {}).store<&PurchaseEntity::distance>(),
    field<&Purchase::transport_per_km_fee>(u"transport_per_km_fee", rd::Decimal {})
        .store<&PurchaseEntity::transport_per_km_fee>(),
    field<&Purchase::transport>(u"transport", rd::Decimal {}).store<&PurchaseEntity::transport>(),
    field<&Purchase::relayFee>(u"relay_fee", rd::Decimal {}).store<&PurchaseEntity::relayFee>(),
    field<&Purchase::totalAmount>(u"total_amount", rd::Decimal {}).store<&PurchaseEntity::totalAmount>(),
    field<&Purchase::reductionType>(u"reduction_type", rd::Text {}).store<&PurchaseEntity::reductionType>(),
    field<&Purchase::totalWithoutReductionPrice>(u"total_without_reduction_price", rd::Decimal {})
        .store<&PurchaseEntity::totalWithoutReductionPrice>(),
    field<&Purchase::reduction>(u"reduction", rd::Decimal {}).store<&PurchaseEntity::reduction>(),
    field<&Purchase::reductionPrice>(u"reduction_price", rd::Decimal {})
        .store<&PurchaseEntity::reductionPrice>(),
    field<&Purchase::latitude>(u"latitude", rd::CoordOpt {})
        .writes(wr::NumberOrNull {})
        .store<&PurchaseEntity::latitude>(),
    field<&Purchase::longitude>(u"longitude", rd::CoordOpt {})
        .writes(wr::NumberOrNull {})
        .store<&PurchaseEntity::longitude>(),
    field<&Purchase::quarterId>(u"quarter_id", rd::Whole {}).store<&PurchaseEntity::quarterId>(),
    field<&Purchase::streetId>(u"street_id", rd::Whole {}).store<&PurchaseEntity::streetId>(),
    field<&Purchase::address>(u"address", rd::Text {}).store<&PurchaseEntity::address>(),
    field<&Purchase::description>(u"description", rd::Text {}).store<&PurchaseEntity::description>(),
    field<&Purchase::paymentMethod>(u"payment_method", rd::Text {}).store<&PurchaseEntity::paymentMethod>(),
    field<&Purchase::paymentPhone>(u"payment_phone", rd::Text {}).store<&PurchaseEntity::paymentPhone>(),
    field<&Purchase::contactPhone>(u"contact_phone", rd::TextOpt {}).store<&PurchaseEntity::contactPhone>(),
    field<&Purchase::supplierName>(u"supplier_name", rd::Text {}).store<&PurchaseEntity::supplierName>(),
    field<&Purchase::createdAt>(u"created_at", rd::Raw {}),
    field<&Purchase::purchaseDate>(u"purchase_date", rd::Raw {}, RF),
    field<&Purchase::purchaseDate>(u"purchase_date", rd::Raw {}, Server).writes(wr::HeldTimeText {}),
    field<&Purchase::deliveryDate>(u"delivery_date", rd::Raw {}, RF),
    field<&Purchase::deliveryDate>(u"delivery_date", rd::Raw {}, Server).writes(wr::HeldTimeText {}),
    field<&Purchase::deliveryAddress>(u"delivery_address", rd::Nested<Address> {}),
    field<&Purchase::supplier>(u"supplier", rd::Nested<Supplier> {}, Server).writes(SupplierServerText {}),
    field<&Purchase::shopId>(u"shop_id", rd::Whole {}).store<&PurchaseEntity::shopId>(),
    field<&Purchase::shop>(u"shop", rd::Nested<Shop> {}, RF),
    field<&Purchase::cityId>(u"city_id", rd::Whole {}).store<&PurchaseEntity::cityId>(),
    field<&Purchase::city>(u"city", rd::Nested<City> {}, RF),
    field<&Purchase::relay>(u"relay", rd::Nested<Relay> {}),
    field<&Purchase::user>(u"user", rd::Nested<User> {}, RF),
    field<&Purchase::creator>(u"creator", rd::Nested<User> {}, RF),
    field<&Purchase::validator>(u"validator", rd::Nested<User> {}, RF),
    field<&Purchase::processor>(u"processor", rd::Nested<User> {}, RF),
    field<&Purchase::shipper>(u"shipper", rd::Nested<User> {}, RF),
    field<&Purchase::receiver>(u"receiver", rd::Nested<User> {}, RF),
    field<&Purchase::ride>(u"ride", rd::Nested<Ride> {}, RF),
    field<&Purchase::supplier>(u"supplier", rd::Nested<Supplier> {}, RF),
    field<&Purchase::shipperId>(u"shipper_id", rd::Whole {}, Read).store<&PurchaseEntity::shipperId>(),
    field<&Purchase::creatorId>(u"creator_id", rd::Whole {}, Read).store<&PurchaseEntity::creatorId>(),
    field<&Purchase::validatorId>(u"validator_id", rd::Whole {}, Read).store<&PurchaseEntity::validatorId>(),
    field<&Purchase::processorId>(u"processor_id", rd::Whole {}, Read).store<&PurchaseEntity::processorId>(),
    field<&Purchase::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, Read),
};

// The user ids are compared only while someone is signed in, so with nobody signed in no purchase
// counts as one's own, whatever its userId holds.
bool isOwnPurchase(const Purchase &p)
{
    const RecordContext &context = RecordContext::current();
    return context.isSignedIn() && p.userId == context.signedInUserId();
}

// Lines are told apart by their item; lines typed in by name, which have none, by their own key.
bool sameItem(const PurchaseProduct &a, const PurchaseProduct &b)
{
    // Typed lines share type id 0 and an empty type, so comparing those alone would make them all
    // the same item. Two lines of variant 12 do match here, even when their quantity or price
    // differ, which is what lets an edited line find the one it replaces.
    if (a.typeId == 0 && b.typeId == 0 && a.type.isEmpty() && b.type.isEmpty())
        return a.uid == b.uid;
    return a.type == b.type && a.typeId == b.typeId;
}

// The first of the user's name, the contact phone and the payment phone that is there.
QString firstPresent(const Nullable<User> &user, const std::optional<QString> &contact,
    const QString &payment, QString (*part)(const User &))
{
    // Presence is decided by the record, not by its text: a user with an empty name gives an empty
    // result, and the phones are not tried. The payment phone is the last resort and may be empty
    // too.
    if (user)
        return part(*user);
    if (contact)
        return *contact;
    return payment;
}

// The toggles: removes the first line that `matches` and recomputes the totals (true), or makes
// sure there is a list for the line to come (false).
template<class Match> bool takeOut(Purchase &p, Match matches)
{
    // Callers rely on the result in two ways: on true they return at once, on false they append
    // through products without checking it.
    if (p.products) {
        const auto found = std::find_if(p.products->begin(), p.products->end(), matches);
        if (found != p.products->end()) {
            p.products->erase(found);
            qCDebug(lcModels, "removed");
            // The totals are brought up to date here because the caller does nothing more after a
            // removal.
            p.calculateTotal();
            return true;
        }
    }
    qCDebug(lcModels, "added");
    // An absent list becomes an empty one, so that products can be dereferenced by the caller that
    // is about to append.
    if (!p.products)
        p.products = QList<PurchaseProduct>();
    return false;
}

} // namespace

Purchase Purchase::fromJson(const JsonIn &in)
{
    Purchase p;
    // Keys such as products and supplier_id stand in the table more than once, with flags that say
    // which form each entry serves. When adding such a pair, keep the flags apart, or the key
    // would be handled twice in one form.
    readFields(p, in, purchaseFields);
    return p;
}

Json Purchase::toJson() const
{
    return writeFields(*this, purchaseFields, Full);
}

Json Purchase::toServerJson() const
{
    // Here the entries marked for the server take over: lines are written in their own server
    // forms, the supplier as text, and the purchase and delivery dates as text.
    return writeFields(*this, purchaseFields, Server);
}

objectbox::Purchase Purchase::toObjectBox(objectstore::Store &store) const
{
    PurchaseEntity e;
    // The three dates are checked before anything is written.
    e.createdAt = storedTimeOf(createdAt, u"created_at");
    e.purchaseDate = storedTimeOf(purchaseDate, u"purchase_date");
    e.deliveryDate = storedTimeOf(deliveryDate, u"delivery_date");
    constexpr auto key = objectstore::queryProperty<&PurchaseEntity::reference>();
    // Taking over the id of the row that already has this reference makes the put below replace
    // it. Otherwise saving the same purchase twice would leave two rows.
    if (const auto stored = store.box<PurchaseEntity>().query(key.equals(reference)).findFirst())
        e.id = stored->id;
    toStore(*this, e, purchaseFields);
    // The server id is stored beside the reference as data; it plays no part in finding the row,
    // so a purchase can be saved before the server has given it one.
    e.uid = id;
    // The search text is built from what this object holds now, so the supplier, user, creator and
    // lines should be in place before saving.
    e.indexes = getIndexes();
    // Photos are found again by the ids listed here, so one without an id cannot be linked and is
    // passed over.
    for (const Photo &photo : photos.value_or(QList<Photo>()))
        if (photo.id)
            e.photos.append(*photo.id);
    e.batches = idsOf(batches);
    // Zero stands for no address, or for one without an id; fromObjectBox looks an address up only
    // from 1 upwards.
    e.deliveryAddressId = deliveryAddress ? deliveryAddress->id.value_or(0) : 0;
    e.rideId = 0;
    store.box<PurchaseEntity>().put(e);

    for (const Photo &photo : photos.value_or(QList<Photo>()))
        photo.toObjectBox(store);
    for (const Batch &supply : batches.value_or(QList<Batch>()))
        supply.toObjectBox(store);
    // A purchase read without its lines keeps the stored ones; one with its lines keeps exactly them.
    if (products) {
        // An empty list still counts as read with its lines, so it leaves none stored under this
        // reference, whereas an absent list leaves the stored ones alone.
        storeLinesExactly<objectbox::PurchaseProduct>(store, reference, *products,
            [&](const PurchaseProduct &line) { return line.toObjectBox(store, reference); });
    }
    if (warehouse)
        warehouse->toObjectBox(store);
    if (supplier)
        supplier->putAsPart(store);
    // The loop goes over pointers to the members, so no user is copied and absent people are
    // skipped.
    for (const Nullable<User> *person : { &user, &receiver, &creator, &validator, &processor, &shipper })
        if (*person)
            (*person)->toObjectBox(store);
    if (ride)
        ride->toObjectBox(store);
    if (deliveryAddress)
        deliveryAddress->toObjectBox(store);
    return e;
}

Purchase Purchase::fromObjectBox(objectstore::Store &store, const objectbox::Purchase &entity)
{
    Purchase p;
    // The lookups in this first part take their ids from the entity, because the fields of p are
    // still at their defaults until fromStore runs.
    if (entity.deliveryAddressId >= 1) {
        if (const auto a = objectbox::getAddress(store, QString::number(entity.deliveryAddressId)))
            p.deliveryAddress = Address::fromObjectBox(*a);
    }
    p.warehouse = storedWarehouseOf(store, entity.warehouseId);
    constexpr auto ref = objectstore::queryProperty<&objectbox::PurchaseProduct::reference>();
    // Lines are found by the purchase's reference, not by its server id, so those of a purchase
    // that was never sent are found as well.
    p.products = readEach<PurchaseProduct>(
        store.box<objectbox::PurchaseProduct>().query(ref.equals(entity.reference)).find(),
        [&](const objectbox::PurchaseProduct &line) { return PurchaseProduct::fromObjectBox(store, line); });
    p.photos = readEach<Photo>(storedByIds<objectbox::Photo>(store, entity.photos),
        [](const objectbox::Photo &photo) { return Photo::fromObjectBox(photo); });
    // This must come before the lookups below, which read the shop, supplier, city, relay and
    // receiver ids from p.
    fromStore(entity, p, purchaseFields);
    p.id = entity.uid;
    // The dates have no store part in the field table: they are kept in a stored time form and
    // turned back into the held form here, the reverse of storedTimeOf in toObjectBox.
    p.createdAt = heldTimeOf(entity.createdAt);
    p.purchaseDate = heldTimeOf(entity.purchaseDate);
    p.deliveryDate = heldTimeOf(entity.deliveryDate);
    p.shop = storedShopOf(store, p.shopId);
    // With no stored supplier the member stays null, and getTitle, getSubTitle and getPhoto fall
    // back on their other sources.
    if (const auto s = storedByKey<objectbox::Supplier>(store, QString::number(p.supplierId)))
        p.supplier = Supplier::fromObjectBox(store, *s);
    if (const auto c = objectbox::getCity(store, QString::number(p.cityId)))
        p.city = City::fromObjectBox(store, *c);
    if (const auto r = objectbox::getRelay(store, QString::number(p.relayId)))
        p.relay = Relay::fromObjectBox(*r);
    readStoredHandlers(store, p);
    p.receiver = storedUserOf(store, p.receiverId);
    if (const auto r = objectbox::getRide(store, QString::number(entity.rideId)))
        p.ride = Ride::fromObjectBox(store, *r);
    return p;
}

namespace {
namespace shade = statusColour::shade;
// The workflow's colours, then past it the status filter's or the record's own.
constexpr statusColour::Entry purchaseColours[] = {
    { PurchaseStatus::Created, shade::orange },
    { PurchaseStatus::Validated, shade::lightGreen },
    { PurchaseStatus::Delivered, shade::green },
    { 3, shade::green },
    { 6, shade::green },
    { 7, shade::green },
    { PurchaseStatus::Completed, shade::blue },
    { PurchaseStatus::Cancelled, shade::red },
};
// Status 5 is the one whose colour depends on who asks: light green when asked by status alone,
// blue for a purchase itself. It is therefore left out of the shared table and given in these two
// lists. A status coloured the same in both places belongs in purchaseColours.
constexpr statusColour::Entry purchaseFilterColours[] = {
    { 5, shade::lightGreen },
};
constexpr statusColour::Entry purchaseOwnColours[] = {
    { 5, shade::blue },
};
} // namespace

QString Purchase::getStatusTextByStatus(qint64 status)
{
    switch (status) {
    case PurchaseStatus::Created:
        return translate(u"Created"_s);
    case PurchaseStatus::Validated:
        return translate(u"Validated"_s);
    case PurchaseStatus::Delivered:
        return translate(u"Delivered"_s);
    case PurchaseStatus::Cancelled:
        return translate(u"Canceled"_s);
    default:
        return translate(u"-"_s);
    }
}

QString Purchase::getStatusText() const
{
    // This test has to come first: a new purchase starts with status 0 and would otherwise be
    // shown as Created before it was ever saved.
    if (!id)
        return translate(u"Not saved"_s);
    switch (status) {
    case PurchaseStatus::Created:
    case PurchaseStatus::Validated:
    case PurchaseStatus::Delivered:
    case PurchaseStatus::Cancelled:
        return getStatusTextByStatus(status);
    // Completed is answered here because getStatusTextByStatus has no case for it and would give a
    // dash for status 4.
    case PurchaseStatus::Completed:
        return translate(u"Completed"_s);
    default:
        // A status without a text is shown as its number, so 7 reads "7".
        return QString::number(status);
    }
}

QString Purchase::getStatusColorByStatus(qint64 status)
{
    return statusColour::of({ purchaseColours, purchaseFilterColours }, status);
}

QString Purchase::getStatusColor() const
{
    // As in getStatusText, a missing id outweighs the status; otherwise an unsaved purchase, at
    // status 0, would be orange like a created one.
    if (!id)
        return statusColour::red();
    return statusColour::of({ purchaseColours, purchaseOwnColours }, status);
}

QString Purchase::getActionText() const
{
    // The text names the step that comes next, not the present state: status 0 gives Validate and
    // status 1 gives Delivered.
    switch (status) {
    case PurchaseStatus::Created:
        return translate(u"Validate"_s);
    case PurchaseStatus::Validated:
        return translate(u"Delivered"_s);
    default:
        return u"-"_s;
    }
}

QString Purchase::getActionTextDescription() const
{
    switch (status) {
    case PurchaseStatus::Created:
    case PurchaseStatus::Cancelled:
        return translate(u"Are you sure to validate to this purchase?"_s);
    case PurchaseStatus::Validated:
    case PurchaseStatus::Delivered:
        return translate(u"Are you sure to set the purchase as delivered?"_s);
    default:
        return u"-"_s;
    }
}

QString Purchase::getActionUrl() const
{
    const QString idText = id ? QString::number(*id) : u"null"_s;
    // The path follows from the present status and the id. For purchase 42, status 0 gives
    // /purchase/action/validate/42 and status 1 gives /purchase/action/delivered/42. Statuses
    // without a path give a dash, which callers must not send as a request.
    switch (status) {
    case PurchaseStatus::Created:
    case PurchaseStatus::Cancelled:
        return u"/purchase/action/validate/"_s + idText;
    case PurchaseStatus::Validated:
        return u"/purchase/action/delivered/"_s + idText;
    default:
        return u"-"_s;
    }
}

QString Purchase::getTitle() const
{
    // A supplier with an empty name does not count here, so that the title is not left blank.
    if (supplier && !supplier->name.isEmpty())
        return supplier->name;
    if (!id)
        return translate(u"Supplier"_s);
    // One's own purchase is titled by its shop, anyone else's by the user or, failing that, a
    // phone number. With reference A12 and a shop titled Depot the result is "#A12 - Depot ",
    // including the space at the end.
    const QString who = isOwnPurchase(*this)
        ? (shop ? shop->title : QString())
        : firstPresent(user, contactPhone, paymentPhone, [](const User &u) { return u.name; });
    return u'#' + reference + u" - "_s + who + u' ';
}

QString Purchase::getSubTitle() const
{
    // Unlike in getTitle, the supplier decides by being there at all: one with an empty phone
    // gives an empty subtitle.
    if (supplier)
        return supplier->phone;
    if (isOwnPurchase(*this))
        return shop ? shop->phone : QString();
    return firstPresent(user, contactPhone, paymentPhone, [](const User &u) { return u.phone; });
}

QString Purchase::getPhoto() const
{
    if (supplier)
        return supplier->getPhoto();
    if (isOwnPurchase(*this))
        return shop ? shop->getPhotoUrl() : QString();
    // The phone numbers that stand in for a missing user in the title have no picture to offer, so
    // without a user the result is empty.
    return user ? user->avatar : QString();
}

QString Purchase::getIndexes() const
{
    // An absent list puts the word null into the search text, while a list with no lines adds an
    // empty text.
    QString lines = u"null"_s;
    if (products) {
        QStringList titles;
        // A line's title comes from the item record it holds, so lines whose item is not loaded
        // add little to search for.
        for (const PurchaseProduct &line : *products)
            titles.append(line.getTitle());
        lines = titles.join(u' ');
    }
    // The order is title, subtitle, creator, lines. A supplier Depot with phone 555, no creator
    // and lines titled Rice and Oil gives "Depot 555 null Rice Oil".
    return QStringList { getTitle(), getSubTitle(), creator ? creator->name : u"null"_s, lines }.join(u' ');
}

QDateTime Purchase::createdDate() const
{
    return heldTimeOrNow(purchaseDate);
}

QDateTime Purchase::deliveryAtDate() const
{
    return heldTimeOrNow(deliveryDate);
}

bool Purchase::isAdmin() const
{
    // The answer comes from the current context at each call, so it can change with the signed-in
    // user while the purchase stays the same; do not keep it.
    return RecordContext::current().ownsShop(shopId);
}

void Purchase::addVariant(const Variant &variant, const Product &product)
{
    // The type is compared along with the id because ids are only told apart within one type: a
    // product may have the same number as a variant.
    if (takeOut(
            *this, [&](const PurchaseProduct &l) { return l.type == u"variant" && l.typeId == variant.id; }))
        return;
    // The arguments are quantity, total and unit price. With a quantity of one the total equals
    // the price, hence the same value twice.
    PurchaseProduct line(1, variant.price, variant.price);
    line.variant = variant;
    line.type = u"variant"_s;
    line.typeId = variant.id;
    line.product = product;
    products->append(line);
    calculateTotal();
}

void Purchase::addSell(const Sell &sell)
{
    // Lines are matched by the offer and not by the item, so two different offers of one item can
    // stand side by side as separate lines.
    if (takeOut(*this, [&](const PurchaseProduct &l) { return l.sellId == sell.id; }))
        return;
    PurchaseProduct line(1, sell.price, sell.price);
    line.sell = sell;
    line.sellId = sell.id;
    // The type and item id are taken over from the offer, because sameItem and the line's own
    // store lookup identify the line by them.
    line.type = sell.type;
    line.typeId = sell.typeId;
    line.collection = sell.collection;
    line.product = sell.product;
    products->append(line);
    calculateTotal();
}

void Purchase::addSellProduct(const PurchaseProduct &line)
{
    if (products) {
        auto same = std::find_if(products->begin(), products->end(),
            [&](const PurchaseProduct &held) { return sameItem(held, line); });
        // The whole held line is overwritten, so the caller must pass a complete line and not just
        // the changed values. Its position in the list is kept.
        if (same != products->end())
            *same = line;
        else
            products->append(line);
    }
    // The sum uses the line's totalAmount as it stands, so that value must already match the
    // edited quantity and price.
    calculateTotal();
}

void Purchase::removeItem(const PurchaseProduct &line)
{
    if (products) {
        auto same = std::find_if(products->begin(), products->end(),
            [&](const PurchaseProduct &held) { return sameItem(held, line); });
        // Only the first matching line goes. When none matches, the lines stay as they are and the
        // totals are merely worked out again.
        if (same != products->end())
            products->erase(same);
    }
    calculateTotal();
}

void Purchase::newPurchaseProduct(const QString &name)
{
    if (!products)
        products = QList<PurchaseProduct>();
    // The list size alone would not make a key unique: after a removal the next line would get a
    // number already used. The clock in microseconds keeps such keys apart.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // A quantity of one at price zero adds nothing to the sum, so the totals need no new
    // calculation here.
    PurchaseProduct line(1, 0, 0);
    // The typed name serves as both name and sku, the two fields getTitle and getSku return for a
    // line without an item.
    line.productName = name;
    line.productSku = name;
    // With reference A12, two lines already held and a clock value of 1700, the key is
    // "A12-2-1700". It is what sameItem and the store go by until the line has a server id.
    line.uid = reference + u'-' + QString::number(products->size()) + u'-' + QString::number(qint64(micros));
    products->append(line);
}

void Purchase::calculateTotal()
{
    double sum = 0;
    // Each line's own total is added, not quantity times unit price, so whatever reduced a line's
    // total is respected. Lines of 10.5 and 4.5 give 15; an absent list gives 0.
    for (const PurchaseProduct &line : products.value_or(QList<PurchaseProduct>()))
        sum += line.totalAmount;
    total = sum;
    calculateTotals();
}

void Purchase::calculateTotals()
{
    // Created (0) and Cancelled (-1) both lie below Validated (1), so the amount due follows the
    // total for both. From 1 upwards it is left alone: a total of 15 on a validated purchase with
    // 12 due still leaves 12 due.
    if (status < PurchaseStatus::Validated)
        totalAmount = total;
}

#include "moc_Purchase.cpp"
