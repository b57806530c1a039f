/*
 * Moves an order between JSON and the local store: a full JSON form, a smaller one for posting,
 * and a flat entity whose parts live in boxes of their own. One field table drives both JSON forms
 * and the copying of plain values to and from the entity; what it does not map is copied by hand
 * in toObjectBox and fromObjectBox, so those two must change together. Stored lines are found by
 * the order's reference and most other parts by id. Saving therefore settles the reference first,
 * and reading copies the plain fields before it looks up the parts.
 */
#include "models/sales/Order.h"

#include "core/Numbers.h"
#include "database/objectbox/Campaign.h"
#include "database/objectbox/Delivery.h"
#include "database/objectbox/LocalKey.h"
#include "database/objectbox/Medium.h"
#include "database/objectbox/PlacesStore.h"
#include "database/objectbox/Promotion.h"
#include "database/objectbox/Ride.h"
#include "database/objectbox/SaleOrder.h"
#include "database/objectbox/SalesStore.h"
#include "database/objectbox/Source.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Point.h"
#include "models/delivery/Quarter.h"
#include "models/delivery/Relay.h"
#include "models/delivery/Ride.h"
#include "models/people/User.h"
#include "models/sales/Return.h"
#include "models/sales/ReturnProduct.h"
#include "models/shop/Campaign.h"
#include "models/shop/Medium.h"
#include "models/shop/Promotion.h"
#include "models/shop/Shop.h"
#include "models/shop/Source.h"
#include "models/support/Fields.h"
#include "models/support/RecordContext.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoredUsers.h"

using namespace record;

// The value members are defined here because the header only forward-declares records such as
// Address, Shop and User, and their full definitions are included above.
RECORD_VALUE_MEMBERS_DEFAULT(Order);

namespace {

// The creation time as received; written as its text ("null" for none, a date in local time).
struct CreatedAt
{
    HeldDate operator()(const JsonIn &in, Key k) const { return HeldDate(in.raw(k)); }
    // Goes out through text(), so a missing date is the JSON string "null" and not a JSON null,
    // unlike the null that BooleanOrNull writes.
    static void write(JsonOut &out, Key k, const HeldDate &v) { out.text(k, v.localText()); }
};
// A JSON boolean, or null.
struct BooleanOrNull
{
    // Covers writing only; the table pairs it with rd::BoolOrFalse for reading. An empty optional
    // has to stay distinct from false in the JSON, though the store entity keeps only true or
    // false.
    static void write(JsonOut &out, Key k, const std::optional<bool> &v)
    {
        if (v)
            out.boolean(k, *v);
        else
            out.null(k);
    }
};

using SaleOrderEntity = objectbox::SaleOrder;

// The full form in its key order (with the keys only read), then the server form in its own.
constexpr auto orderFields = joinFields(
    FieldList {
        field<&Order::id>(u"id", rd::WholeOpt {}, RF),
        field<&Order::reference>(u"reference", rd::Text {}, RF),
        field<&Order::currencyCode>(u"currency_code", rd::Text {}, RF)
            .store<&SaleOrderEntity::currencyCode>(),
        field<&Order::cartId>(u"cart_id", rd::Whole {}, RF).store<&SaleOrderEntity::cartId>(),
        field<&Order::groupId>(u"group_id", rd::Whole {}, RF).store<&SaleOrderEntity::groupId>(),
        field<&Order::customAddress>(u"custom_address", rd::BoolOrFalse {}, RF).writes(BooleanOrNull {}),
        field<&Order::advanced>(u"advanced", rd::FlagEq1 {}, RF).store<&SaleOrderEntity::advanced>(),
        field<&Order::paymentCompleted>(u"payment_completed", rd::FlagEq1 {}, RF)
            .store<&SaleOrderEntity::paymentCompleted>(),
        field<&Order::status>(u"status", rd::Whole {}, RF).store<&SaleOrderEntity::status>(),
        field<&Order::userId>(u"user_id", rd::Whole {}, RF).store<&SaleOrderEntity::userId>(),
        field<&Order::receiverId>(u"receiver_id", rd::Whole {}, RF).store<&SaleOrderEntity::receiverId>(),
        field<&Order::paymentId>(u"payment_id", rd::Whole {}, RF).store<&SaleOrderEntity::paymentId>(),
        field<&Order::customerId>(u"customer_id", rd::Whole {}, RF).store<&SaleOrderEntity::customerId>(),
        field<&Order::relayId>(u"relay_id", rd::Whole {}, RF).store<&SaleOrderEntity::relayId>(),
        field<&Order::warehouseId>(u"warehouse_id", rd::Whole {}, RF).store<&SaleOrderEntity::warehouseId>(),
        field<&Order::deliveryType>(u"delivery_type", rd::Text {}, RF)
            .store<&SaleOrderEntity::deliveryType>(),
        field<&Order::deliverySpeed>(u"delivery_speed", rd::Text {}, RF)
            .store<&SaleOrderEntity::deliverySpeed>(),
        field<&Order::products>(u"products", rd::List<OrderProduct> {}, RF),
        field<&Order::points>(u"points", rd::List<Point> {}, RF),
        field<&Order::discounts>(u"discounts", rd::List<Discount> {}, RF),
        field<&Order::returns>(u"returns", rd::List<Return> {}, RF),
        field<&Order::deliveries>(u"deliveries", rd::List<Delivery> {}, RF),
        field<&Order::returnProducts>(u"return_products", rd::List<ReturnProduct> {}, Full),
        field<&Order::total>(u"total", rd::Decimal {}, RF).store<&SaleOrderEntity::total>(),
        field<&Order::distance>(u"distance", rd::Decimal {}, RF).store<&SaleOrderEntity::distance>(),
        field<&Order::transport_per_km_fee>(u"transport_per_km_fee", rd::Decimal {}, RF)
            .store<&SaleOrderEntity::transport_per_km_fee>(),
        field<&Order::transport>(u"transport", rd::Decimal {}, RF).store<&SaleOrderEntity::transport>(),
        field<&Order::expressFee>(u"express_fee", rd::Decimal {}, RF).store<&SaleOrderEntity::expressFee>(),
        field<&Order::premiumFee>(u"premium_fee", rd::Decimal {}, RF).store<&SaleOrderEntity::premiumFee>(),
        field<&Order::normalFee>(u"normal_fee", rd::Decimal {}, RF).store<&SaleOrderEntity::normalFee>(),
        field<&Order::relayFee>(u"relay_fee", rd::Decimal {}, RF).store<&SaleOrderEntity::relayFee>(),
        field<&Order::orderTotal>(u"order_total", rd::Decimal {}, RF).store<&SaleOrderEntity::orderTotal>(),
        field<&Order::reductionType>(u"reduction_type", rd::Text {}, RF)
            .store<&SaleOrderEntity::reductionType>(),
        field<&Order::totalWithoutReductionPrice>(u"total_without_reduction_price", rd::Decimal {}, RF)
            .store<&SaleOrderEntity::totalWithoutReductionPrice>(),
        field<&Order::reduction>(u"reduction", rd::Decimal {}, RF).store<&SaleOrderEntity::reduction>(),
        field<&Order::reductionPrice>(u"reduction_price", rd::Decimal {}, RF)
            .store<&SaleOrderEntity::reductionPrice>(),
        field<&Order::cashReceived>(u"cash_received", rd::Decimal {}, RF)
            .store<&SaleOrderEntity::cashReceived>(),
        field<&Order::cashReturned>(u"cash_returned", rd::Decimal {}, RF)
            .store<&SaleOrderEntity::cashReturned>(),
        field<&Order::latitude>(u"latitude", rd::CoordOpt {}, RF)
            .writes(wr::NumberOrNull {})
            .store<&SaleOrderEntity::latitude>(),
        field<&Order::longitude>(u"longitude", rd::CoordOpt {}, RF)
            .writes(wr::NumberOrNull {})
            .store<&SaleOrderEntity::longitude>(),
        field<&Order::quarterId>(u"quarter_id", rd::Whole {}, RF).store<&SaleOrderEntity::quarterId>(),
        field<&Order::streetId>(u"street_id", rd::Whole {}, RF),
        field<&Order::address>(u"address", rd::Text {}, RF).store<&SaleOrderEntity::address>(),
        field<&Order::description>(u"description", rd::Text {}, RF).store<&SaleOrderEntity::description>(),
        field<&Order::paymentMethod>(u"payment_method", rd::Text {}, RF)
            .store<&SaleOrderEntity::paymentMethod>(),
        field<&Order::paymentPhone>(u"payment_phone", rd::Text {}, RF)
            .store<&SaleOrderEntity::paymentPhone>(),
        field<&Order::contactPhone>(u"contact_phone", rd::TextOpt {}, RF)
            .store<&SaleOrderEntity::contactPhone>(),
        field<&Order::customerName>(u"customer_name", rd::Text {}, RF)
            .store<&SaleOrderEntity::customerName>(),
        field<&Order::createdAt>(u"created_at", CreatedAt {}, RF),
        field<&Order::deliveryAddress>(u"delivery_address", rd::Nested<Address> {}, RF),
        field<&Order::shopId>(u"shop_id", rd::Whole {}, RF).store<&SaleOrderEntity::shopId>(),
        field<&Order::shop>(u"shop", rd::Nested<Shop> {}, RF),
        field<&Order::cityId>(u"city_id", rd::Whole {}, RF).store<&SaleOrderEntity::cityId>(),
        field<&Order::city>(u"city", rd::Nested<City> {}, RF),
        field<&Order::relay>(u"relay", rd::Nested<Relay> {}, RF),
        field<&Order::user>(u"user", rd::Nested<User> {}, RF),
        field<&Order::creator>(u"creator", rd::Nested<User> {}, RF),
        field<&Order::validator>(u"validator", rd::Nested<User> {}, RF),
        field<&Order::processor>(u"processor", rd::Nested<User> {}, RF),
        field<&Order::shipper>(u"shipper", rd::Nested<User> {}, RF),
        field<&Order::receiver>(u"receiver", rd::Nested<User> {}, RF),
        field<&Order::ride>(u"ride", rd::Nested<Ride> {}, RF),
        field<&Order::customer>(u"customer", rd::Nested<Customer> {}, RF),
        field<&Order::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, RF),
        field<&Order::promotionId>(u"promotion_id", rd::Whole {}, RF).store<&SaleOrderEntity::promotionId>(),
        field<&Order::promotion>(u"promotion", rd::Nested<Promotion> {}, RF),
        field<&Order::mediumId>(u"medium_id", rd::Whole {}, RF).store<&SaleOrderEntity::mediumId>(),
        field<&Order::medium>(u"medium", rd::Nested<Medium> {}, RF),
        field<&Order::sourceId>(u"source_id", rd::Whole {}, RF).store<&SaleOrderEntity::sourceId>(),
        field<&Order::source>(u"source", rd::Nested<Source> {}, RF),
        field<&Order::campaignId>(u"campaign_id", rd::Whole {}, RF).store<&SaleOrderEntity::campaignId>(),
        field<&Order::campaign>(u"campaign", rd::Nested<Campaign> {}, RF),
        // Filled by the server only: read, never sent back.
        field<&Order::payments>(u"payments", rd::List<Payment> {}, Read),
        field<&Order::creatorId>(u"creator_id", rd::Whole {}, Read).store<&SaleOrderEntity::creatorId>(),
        field<&Order::validatorId>(u"validator_id", rd::Whole {}, Read)
            .store<&SaleOrderEntity::validatorId>(),
        field<&Order::processorId>(u"processor_id", rd::Whole {}, Read)
            .store<&SaleOrderEntity::processorId>(),
        field<&Order::shipperId>(u"shipper_id", rd::Whole {}, Read).store<&SaleOrderEntity::shipperId>(),
    },
    FieldList {
        field<&Order::id>(u"id", rd::WholeOpt {}, Server),
        field<&Order::reference>(u"reference", rd::Text {}, Server),
        field<&Order::currencyCode>(u"currency_code", rd::Text {}, Server),
        field<&Order::cartId>(u"cart_id", rd::Whole {}, Server),
        field<&Order::customerId>(u"customer_id", rd::Whole {}, Server),
        field<&Order::groupId>(u"group_id", rd::Whole {}, Server),
        field<&Order::customAddress>(u"custom_address", rd::BoolOrFalse {}, Server).writes(BooleanOrNull {}),
        field<&Order::advanced>(u"advanced", rd::FlagEq1 {}, Server),
        field<&Order::paymentCompleted>(u"payment_completed", rd::FlagEq1 {}, Server),
        field<&Order::status>(u"status", rd::Whole {}, Server),
        field<&Order::warehouseId>(u"warehouse_id", rd::Whole {}, Server),
        field<&Order::userId>(u"user_id", rd::Whole {}, Server),
        field<&Order::receiverId>(u"receiver_id", rd::Whole {}, Server),
        field<&Order::paymentId>(u"payment_id", rd::Whole {}, Server),
        field<&Order::relayId>(u"relay_id", rd::Whole {}, Server),
        field<&Order::deliveryType>(u"delivery_type", rd::Text {}, Server),
        field<&Order::deliverySpeed>(u"delivery_speed", rd::Text {}, Server),
        field<&Order::products>(u"products", rd::List<OrderProduct> {}, Server).writes(wr::ServerForms {}),
        field<&Order::points>(u"points", rd::List<Point> {}, Server),
        field<&Order::discounts>(u"discounts", rd::List<Discount> {}, Server),
        field<&Order::total>(u"total", rd::Decimal {}, Server),
        field<&Order::distance>(u"distance", rd::Decimal {}, Server),
        field<&Order::transport_per_km_fee>(u"transport_per_km_fee", rd::Decimal {}, Server),
        field<&Order::transport>(u"transport", rd::Decimal {}, Server),
        field<&Order::expressFee>(u"express_fee", rd::Decimal {}, Server),
        field<&Order::normalFee>(u"normal_fee", rd::Decimal {}, Server),
        field<&Order::premiumFee>(u"premium_fee", rd::Decimal {}, Server),
        field<&Order::relayFee>(u"relay_fee", rd::Decimal {}, Server),
        field<&Order::orderTotal>(u"order_total", rd::Decimal {}, Server),
        field<&Order::reductionType>(u"reduction_type", rd::Text {}, Server),
        field<&Order::totalWithoutReductionPrice>(u"total_without_reduction_price", rd::Decimal {}, Server),
        field<&Order::reduction>(u"reduction", rd::Decimal {}, Server),
        field<&Order::reductionPrice>(u"reduction_price", rd::Decimal {}, Server),
        field<&Order::cashReceived>(u"cash_received", rd::Decimal {}, Server),
        field<&Order::cashReturned>(u"cash_returned", rd::Decimal {}, Server),
        field<&Order::latitude>(u"latitude", rd::CoordOpt {}, Server).writes(wr::NumberOrNull {}),
        field<&Order::longitude>(u"longitude", rd::CoordOpt {}, Server).writes(wr::NumberOrNull {}),
        field<&Order::quarterId>(u"quarter_id", rd::Whole {}, Server),
        field<&Order::streetId>(u"street_id", rd::Whole {}, Server),
        field<&Order::address>(u"address", rd::Text {}, Server),
        field<&Order::description>(u"description", rd::Text {}, Server),
        field<&Order::paymentMethod>(u"payment_method", rd::Text {}, Server),
        field<&Order::paymentPhone>(u"payment_phone", rd::Text {}, Server),
        field<&Order::contactPhone>(u"contact_phone", rd::TextOpt {}, Server),
        field<&Order::customerName>(u"customer_name", rd::Text {}, Server),
        field<&Order::createdAt>(u"created_at", CreatedAt {}, Server),
        field<&Order::deliveryAddress>(u"delivery_address", rd::Nested<Address> {}, Server),
        field<&Order::shopId>(u"shop_id", rd::Whole {}, Server),
        field<&Order::cityId>(u"city_id", rd::Whole {}, Server),
        field<&Order::relay>(u"relay", rd::Nested<Relay> {}, Server),
        field<&Order::promotionId>(u"promotion_id", rd::Whole {}, Server),
        field<&Order::mediumId>(u"medium_id", rd::Whole {}, Server),
        field<&Order::sourceId>(u"source_id", rd::Whole {}, Server),
        field<&Order::campaignId>(u"campaign_id", rd::Whole {}, Server),
    });

// Gives one line's share of the search text. Each missing record counts as empty text but its
// separating space stays, so a line with only a product titled "Rice" gives " Rice  ", with one
// space before and two after.
QString orderLineText(const OrderProduct &line)
{
    const QString collectionTitle = line.collection ? line.collection->title : QString();
    const QString productTitle = line.product ? line.product->title : QString();
    // A variant can be present without its product, so both are checked before the title is read.
    const QString variantProduct
        = line.variant && line.variant->product ? line.variant->product->title : QString();
    const QString variantName = line.variant ? line.variant->getName() : QString();
    return collectionTitle + u' ' + productTitle + u' ' + variantProduct + u' ' + variantName;
}

} // namespace

// Fills an order from the table entries marked for reading. The return_products entry is marked
// Full alone, so returnProducts is not filled from JSON; fromObjectBox fills it from the store.
Order Order::fromJson(const JsonIn &in)
{
    Order o;
    readFields(o, in, orderFields);
    return o;
}

// Writes the Full entries in table order. The entries marked Read alone, such as payments and
// creator_id, are left out, so an order sent through JSON and back loses them.
Json Order::toJson() const
{
    return writeFields(*this, orderFields, Full);
}

// Uses the second run of the table, which repeats the keys with the Server flag and in another
// order. A new field that must be posted therefore needs an entry in both lists, with its store
// mapping in the first one only. The delivery address and the relay still go out as nested records
// here, and the lines are written through wr::ServerForms.
Json Order::toServerJson() const
{
    return writeFields(*this, orderFields, Server);
}

// Joins names, reference, amounts, texts, id and lines into one string. It reads the nested
// records as they are in memory, so a customer or shop that was not loaded adds nothing to search
// by, even when its id is set.
QString Order::getIndexes() const
{
    const QString customerPart = customer ? customer->name : QString();
    // Empty parts keep their spaces: with no customer and the reference "R1", head starts as " R1
    // ".
    QString head = customerPart + u' ' + reference + u' ';
    if (isOwnPurchase())
        head += (shop ? shop->title : QString()) + u' ';
    else
        head += buyerLabel() + u' ';
    // Lines that were not loaded give the word "null", while a loaded but empty list gives an
    // empty text, since joining no texts yields nothing.
    QString lines = QStringLiteral("null");
    if (products) {
        QStringList texts;
        for (const OrderProduct &line : *products)
            texts.append(orderLineText(line));
        lines = texts.join(u' ');
    }
    // Both amounts are included, so an order can be found by the sum of its lines or by the amount
    // due. An order without a server id has the word "null" in that place.
    return head + u' ' + decimalText(total) + u' ' + decimalText(orderTotal) + u' ' + description + u' '
        + address + u' ' + (id ? QString::number(*id) : QStringLiteral("null")) + u' ' + lines;
}

// Changes the order as well as the store: the reference, the uids of free lines and saleOrder are
// set on this object, which is why the method is not const. The order entity is put first and its
// parts follow, each in its own box.
objectbox::SaleOrder Order::toObjectBox(objectstore::Store &store)
{
    // An order or a free line that has no key of its own yet gets one now and keeps it, so that
    // saving it again replaces its stored copy and two of them never land on one.
    reference = objectbox::keyOrLocal(reference);
    if (products) {
        // The loop takes each line by reference, so the new uid stays in products and is there
        // when the lines are stored further down.
        for (OrderProduct &line : *products) {
            if (line.isFreeLine())
                line.uid = objectbox::keyOrLocal(line.uid);
        }
    }

    SaleOrderEntity e;
    // Copies the members whose table entry names a store member. The Server entries name none, so
    // nothing is copied twice. The assignments below add what the table leaves out: keys, the
    // creation time, the address flag and the ids of nested records.
    toStore(*this, e, orderFields);
    e.reference = reference;
    // The store id is found through the reference, so this must come after keyOrLocal. It lets put
    // replace the copy saved earlier instead of adding a second one.
    e.id = objectbox::storedOrderId(store, reference);
    // The names cross over here: the entity's uid holds the order's server id, while the entity's
    // id is the store's own key. A uid of 0 stands for an order that has no server id.
    e.uid = id.value_or(0);
    e.customAddress = customAddress.value_or(false);
    e.createdAt = createdDate().dateTime;
    // Nested records are kept as ids, with 0 for a missing record or one without an id;
    // fromObjectBox looks up only ids of 1 or more for the address and the ride.
    e.deliveryAddressId = deliveryAddress ? deliveryAddress->id.value_or(0) : 0;
    // The ride is looked up by this id when the order is read back.
    e.rideId = ride ? ride->id.value_or(0) : 0;
    // These id lists decide which parts fromObjectBox loads and, for deliveries, in which order. A
    // part that is stored but not listed here does not come back with the order.
    e.points = idsOf(points);
    e.discounts = idsOf(discounts);
    for (const Payment &payment : payments)
        e.payments.append(payment.id);
    e.returns = idsOf(returns);
    for (const Delivery &delivery : deliveries)
        e.deliveries.append(delivery.id.value_or(0));
    // Has to follow keyOrLocal, because the text contains the reference; computed earlier, a new
    // order's search text would lack its local key.
    e.indexes = getIndexes();
    store.box<SaleOrderEntity>().put(e);

    // A null list writes nothing. The loop only puts the points it is given and deletes none; a
    // point dropped from the order stops appearing because its id is no longer in the entity's
    // list.
    if (points) {
        for (const Point &point : *points)
            point.toObjectBox(store);
    }
    if (discounts) {
        for (const Discount &discount : *discounts) {
            // Discount::toObjectBox takes no store and only builds the entity, so the put is done
            // here, unlike for points and returns, which receive the store.
            objectbox::Discount entity = discount.toObjectBox();
            store.box<objectbox::Discount>().put(entity);
        }
    }
    // An order read without its lines keeps the stored ones; one with its lines keeps exactly them.
    if (products) {
        // Lines are tied to the order by its reference, not by an id list, so leftovers from an
        // earlier save would be read back with it. An empty but present list therefore leaves the
        // order with no stored lines.
        storeLinesExactly<objectbox::OrderProduct>(store, reference, *products,
            [&](const OrderProduct &line) { return line.toObjectBox(store, reference); });
    }
    if (returns) {
        for (const Return &orderReturn : *returns)
            orderReturn.toObjectBox(store);
    }
    // Payments and deliveries are plain lists, so "not loaded" and "none" look the same here, and
    // an empty list simply writes nothing.
    for (const Payment &payment : payments)
        payment.toObjectBox(store);
    for (const Delivery &delivery : deliveries)
        delivery.toObjectBox(store);
    // From here on, a part that is null is skipped, and its stored copy, if there is one, stays as
    // it was. The order's own id fields were already saved with the entity, so the link does not
    // depend on the part being loaded.
    if (warehouse)
        putWarehouse(store, *warehouse);
    if (customer)
        customer->putAsPart(store);
    if (ride)
        ride->toObjectBox(store);
    if (city)
        city->toObjectBox(store);
    if (quarter)
        quarter->toObjectBox(store);
    // Pairs with readStoredHandlers in fromObjectBox. The receiver is not left to it in either
    // direction and is handled beside the call.
    writeStoredHandlers(store, *this);
    if (receiver)
        receiver->toObjectBox(store);
    if (deliveryAddress)
        deliveryAddress->toObjectBox(store);
    if (promotion)
        promotion->toObjectBox(store);
    if (source)
        source->toObjectBox(store);
    if (medium)
        medium->toObjectBox(store);
    if (campaign)
        campaign->toObjectBox(store);
    // Set last, so if a write above throws, saleOrder keeps its former value, although the
    // reference and the line uids have already changed.
    saleOrder = e;
    return e;
}

// Rebuilds the order from its entity, then fetches each part from its own box. A part that is no
// longer stored is left out without an error, while its id field on the order keeps the stored
// value.
Order Order::fromObjectBox(objectstore::Store &store, const objectbox::SaleOrder &e, NestedDeliveries nested)
{
    Order o;
    // Must come first: later steps read members it fills, such as receiverId. Members without a
    // store mapping are set by hand below.
    fromStore(e, o, orderFields);
    o.reference = e.reference;
    o.id = e.uid;
    // The street id is not saved with the entity, so it comes back as 0 whatever the order held
    // before.
    o.streetId = 0;
    o.customAddress = e.customAddress;
    // The stored time is turned into local time, the form in which CreatedAt writes it. Without a
    // stored time, createdAt keeps its default.
    if (e.createdAt)
        o.createdAt = HeldDate(MicroDateTime(e.createdAt->toLocalTime()));

    // The list is set even when no line is stored, so a restored order counts as read with its
    // lines: saving it again makes the stored lines match this list exactly. The other optional
    // lists below are also set to empty rather than left null.
    o.products = QList<OrderProduct>();
    for (const objectbox::OrderProduct &line : objectbox::getOrderProducts(store, e.reference))
        o.products->append(OrderProduct::fromObjectBox(store, line));
    o.returnProducts = QList<ReturnProduct>();
    for (const objectbox::ReturnProduct &line : objectbox::getReturnProducts(store, e.reference))
        o.returnProducts->append(ReturnProduct::fromObjectBox(store, line));
    o.points = QList<Point>();
    for (const objectbox::Point &point : objectbox::getPoints(store, storeKeysOf(e.points)))
        o.points->append(Point::fromObjectBox(point));
    o.returns = QList<Return>();
    for (const objectbox::Return &stored : objectbox::getReturnsFromIds(store, storeKeysOf(e.returns)))
        o.returns->append(Return::fromObjectBoxWithoutOrder(store, stored));
    o.discounts = QList<Discount>();
    for (const objectbox::Discount &discount : objectbox::getDiscounts(store, storeKeysOf(e.discounts)))
        o.discounts->append(Discount::fromObjectBox(discount));
    for (const objectbox::Payment &payment : objectbox::getPayments(store, storeKeysOf(e.payments)))
        o.payments.append(Payment::fromObjectBox(payment));
    // The entity lists the deliveries' server ids, which their entities keep as `localId`; they
    // come back in the order's own order.
    if (nested == NestedDeliveries::Restore && !e.deliveries.isEmpty()) {
        // The ids are copied because oneOf is given a span of std::int64_t, a type that can differ
        // from qint64 even at the same width. The vector must outlive the query that uses the
        // span.
        const std::vector<std::int64_t> ids(e.deliveries.cbegin(), e.deliveries.cend());
        std::vector<objectbox::Delivery> found
            = store.box<objectbox::Delivery>()
                  .query(objectbox::Delivery_::localId.oneOf(std::span<const std::int64_t>(ids)))
                  .find();
        // Walks the entity's ids and not the query result, whose order is not relied on. With ids
        // 7, 9, 3 and stored deliveries 3 and 7, the order gets 7 and then 3; the missing 9 is
        // skipped.
        for (const qint64 deliveryId : e.deliveries) {
            const auto stored = std::find_if(
                found.cbegin(), found.cend(), [deliveryId](const objectbox::Delivery &candidate) {
                    return candidate.localId == deliveryId;
                });
            if (stored != found.cend())
                o.deliveries.append(Delivery::fromObjectBox(store, *stored));
        }
    }
    // An id of 0 means no ride was saved, so the lookup is skipped.
    if (e.rideId >= 1) {
        if (const std::optional<objectbox::Ride> found = objectbox::getRide(store, QString::number(e.rideId)))
            o.ride = Ride::fromObjectBox(store, *found);
    }

    if (e.deliveryAddressId >= 1) {
        if (const std::optional<objectbox::Address> found
            = objectbox::getAddress(store, QString::number(e.deliveryAddressId)))
            o.deliveryAddress = Address::fromObjectBox(*found);
    }
    o.warehouse = storedWarehouseOf(store, e.warehouseId);
    if (const auto found = storedByPositiveId<objectbox::Promotion>(store, e.promotionId))
        o.promotion = Promotion::fromObjectBox(store, *found);
    o.medium = storedChannelOf<Medium, objectbox::Medium>(store, e.mediumId);
    o.source = storedChannelOf<Source, objectbox::Source>(store, e.sourceId);
    o.campaign = storedChannelOf<Campaign, objectbox::Campaign>(store, e.campaignId);
    o.shop = storedShopOf(store, e.shopId);
    // The customer, city, quarter and relay are looked up without a check for a positive id, so an
    // unset id is searched as the key "0". Finding nothing leaves the member at its default.
    if (const std::optional<objectbox::Customer> found
        = objectbox::getCustomer(store, QString::number(e.customerId)))
        o.customer = Customer::fromObjectBox(store, *found);
    if (const std::optional<objectbox::City> found = objectbox::getCity(store, QString::number(e.cityId)))
        o.city = City::fromObjectBox(store, *found);
    if (const std::optional<objectbox::Quarter> found
        = objectbox::getQuarter(store, QString::number(e.quarterId)))
        o.quarter = Quarter::fromObjectBox(*found);
    if (const std::optional<objectbox::Relay> found = objectbox::getRelay(store, QString::number(e.relayId)))
        o.relay = Relay::fromObjectBox(*found);
    readStoredHandlers(store, o);
    // Uses the receiverId that fromStore copied from the entity, so it cannot move above that
    // call.
    o.receiver = storedUserOf(store, o.receiverId);
    return o;
}

#include "moc_Order.cpp"
