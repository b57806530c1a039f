/*
 * Moves a delivery between the server's JSON, the flat form posted back and the local ObjectBox
 * store, and answers what a screen asks about it: status, next step, address and sum paid. One
 * field table drives the JSON reader, both JSON writers and the plain columns of the store. Times,
 * id lists, lines and linked records are carried by hand in toObjectBox and fromObjectBox, so a
 * change to one of these two usually needs its match in the other. In the store a delivery and its
 * lines are tied by the reference, which is why that is settled before the lookup and the writes.
 * The line editing methods work in memory on `products`, which may be null as well as empty.
 */
#include "models/delivery/Delivery.h"

#include "database/objectbox/Delivery.h"
#include "database/objectbox/LocalKey.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/PlacesStore.h"
#include "database/objectbox/SaleOrder.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/people/User.h"
#include "models/sales/Order.h"
#include "models/sales/OrderProduct.h"
#include "models/sales/Payment.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/HeldTimes.h"
#include "models/support/RecordContext.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StatusColours.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoreRebuild.h"
#include "models/support/StoredUsers.h"
#include "models/support/Translate.h"

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;
using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Delivery);

namespace {

// The lines in the flat form: one JSON text of their server forms.
struct LineServerForm
{
    // Borrowed, not owned: it points into the list being written, so a form must not outlive that
    // list.
    const DeliveryProduct *line = nullptr;
    Json toJson() const { return line->toServerJson(); }
};
struct LineServerForms
{
    // Keeps an absent list apart from an empty one: the first is sent as the text "null", the
    // second as a list text with no entries.
    static void write(JsonOut &out, Key k, const std::optional<QList<DeliveryProduct>> &lines)
    {
        if (!lines) {
            out.text(k, u"null"_s);
            return;
        }
        QList<LineServerForm> forms;
        // The loop variable has to stay a reference. With a copy, the address kept in the form
        // would point to an object that is gone at the end of the pass.
        for (const DeliveryProduct &line : *lines)
            forms.append(LineServerForm { &line });
        out.listText(k, forms);
    }
};

// The receiver in the flat form: one JSON text of its own flat form, "null" without one.
struct ReceiverServerText
{
    static void write(JsonOut &out, Key k, const Nullable<Receiver> &receiver)
    {
        out.text(k, receiver ? receiver->toServerJson().dumpText() : u"null"_s);
    }
};

// The dates' store form is hand-written: text as held, date-time in the store.
using DeliveryEntity = objectbox::Delivery;
// toJson writes with Full and toServerJson with Server, so a row marked RS is read and posted but
// left out of toJson's output; order_id is one such row.
constexpr unsigned RS = Read | Server;
// A row binds a member to a JSON key for the forms in its mask. A member has two rows when its
// forms differ: `products` is a nested list in one and a JSON text in the other. The `.store` part
// names the entity column that toStore and fromStore copy. A member without it reaches the store
// only if toObjectBox and fromObjectBox carry it by hand, as they do for the times, photos and
// points. The payments row is Read only, so neither JSON writer sends payments.
constexpr auto deliveryFields = FieldList {
    field<&Delivery::id>(u"id", rd::WholeOpt {}).store<&DeliveryEntity::localId>(),
    field<&Delivery::reference>(u"reference", rd::Text {}),
    // The flat form names the receiver and the branch first.
    field<&Delivery::receiverId>(u"receiver_id", rd::Whole {}, Server),
    field<&Delivery::warehouseId>(u"warehouse_id", rd::Whole {}, Server),
    field<&Delivery::status>(u"status", rd::Whole {}).store<&DeliveryEntity::status>(),
    field<&Delivery::userId>(u"user_id", rd::Whole {}).store<&DeliveryEntity::userId>(),
    field<&Delivery::paymentId>(u"payment_id", rd::Whole {}).store<&DeliveryEntity::paymentId>(),
    field<&Delivery::receiverId>(u"receiver_id", rd::Whole {}, RF).store<&DeliveryEntity::receiverId>(),
    field<&Delivery::warehouseId>(u"warehouse_id", rd::Whole {}, RF).store<&DeliveryEntity::warehouseId>(),
    field<&Delivery::products>(u"products", rd::ListOrEmpty<DeliveryProduct> {}, RF),
    field<&Delivery::products>(u"products", rd::ListOrEmpty<DeliveryProduct> {}, Server)
        .writes(LineServerForms {}),
    field<&Delivery::photos>(u"photos", rd::ListOrEmpty<Photo> {}),
    field<&Delivery::total>(u"total", rd::Decimal {}).store<&DeliveryEntity::total>(),
    field<&Delivery::totalAmount>(u"total_amount", rd::Decimal {}).store<&DeliveryEntity::totalAmount>(),
    field<&Delivery::description>(u"description", rd::Text {}).store<&DeliveryEntity::description>(),
    field<&Delivery::paymentMethod>(u"payment_method", rd::Text {}).store<&DeliveryEntity::paymentMethod>(),
    field<&Delivery::currencyCode>(u"currency_code", rd::Text {}).store<&DeliveryEntity::currencyCode>(),
    field<&Delivery::createdAt>(u"created_at", rd::Raw {}),
    field<&Delivery::deliveredDate>(u"delivered_date", rd::Raw {}, RF),
    field<&Delivery::deliveredDate>(u"delivered_date", rd::Raw {}, Server).writes(wr::HeldTimeText {}),
    field<&Delivery::expectedDeliveryDate>(u"expected_delivery_date", rd::Raw {}, RF),
    field<&Delivery::expectedDeliveryDate>(u"expected_delivery_date", rd::Raw {}, Server)
        .writes(wr::HeldTimeText {}),
    field<&Delivery::shopId>(u"shop_id", rd::Whole {}).store<&DeliveryEntity::shopId>(),
    field<&Delivery::shop>(u"shop", rd::Nested<Shop> {}, RF),
    field<&Delivery::order>(u"order", rd::Nested<Order> {}, RF),
    field<&Delivery::user>(u"user", rd::Nested<User> {}, RF),
    field<&Delivery::creator>(u"creator", rd::Nested<User> {}, RF),
    field<&Delivery::validator>(u"validator", rd::Nested<User> {}, RF),
    field<&Delivery::processor>(u"processor", rd::Nested<User> {}, RF),
    field<&Delivery::shipper>(u"shipper", rd::Nested<User> {}, RF),
    field<&Delivery::deliveryAgent>(u"delivery_agent", rd::Nested<User> {}, RF),
    field<&Delivery::receiver>(u"receiver", rd::Nested<Receiver> {}, RF),
    field<&Delivery::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, RF),
    field<&Delivery::creatorId>(u"creator_id", rd::Whole {}, Read).store<&DeliveryEntity::creatorId>(),
    field<&Delivery::validatorId>(u"validator_id", rd::Whole {}, Read).store<&DeliveryEntity::validatorId>(),
    field<&Delivery::processorId>(u"processor_id", rd::Whole {}, Read).store<&DeliveryEntity::processorId>(),
    field<&Delivery::shipperId>(u"shipper_id", rd::Whole {}, Read).store<&DeliveryEntity::shipperId>(),
    field<&Delivery::deliveryAgentId>(u"delivery_agent_id", rd::Whole {}, Read)
        .store<&DeliveryEntity::deliveryAgentId>(),
    field<&Delivery::orderId>(u"order_id", rd::Whole {}, RS).store<&DeliveryEntity::orderId>(),
    field<&Delivery::cartId>(u"cart_id", rd::Whole {}, Full | Server),
    field<&Delivery::groupId>(u"group_id", rd::Whole {}).store<&DeliveryEntity::groupId>(),
    field<&Delivery::customAddress>(u"custom_address", rd::BoolOrFalse {})
        .store<&DeliveryEntity::customAddress>(),
    field<&Delivery::advanced>(u"advanced", rd::FlagEq1 {}, RS)
        .writes(wr::Boolean {})
        .store<&DeliveryEntity::advanced>(),
    field<&Delivery::paymentCompleted>(u"payment_completed", rd::FlagEq1 {}, RS).writes(wr::Boolean {}),
    field<&Delivery::relayId>(u"relay_id", rd::Whole {}).store<&DeliveryEntity::relayId>(),
    field<&Delivery::deliveryType>(u"delivery_type", rd::Text {}).store<&DeliveryEntity::deliveryType>(),
    field<&Delivery::points>(u"points", rd::ListOrEmpty<Point> {}),
    field<&Delivery::distance>(u"distance", rd::Decimal {}).store<&DeliveryEntity::distance>(),
    field<&Delivery::transport_per_km_fee>(u"transport_per_km_fee", rd::Decimal {})
        .store<&DeliveryEntity::transport_per_km_fee>(),
    field<&Delivery::transport>(u"transport", rd::Decimal {}).store<&DeliveryEntity::transport>(),
    field<&Delivery::relayFee>(u"relay_fee", rd::Decimal {}).store<&DeliveryEntity::relayFee>(),
    field<&Delivery::latitude>(u"latitude", rd::CoordOpt {})
        .writes(wr::NumberOrNull {})
        .store<&DeliveryEntity::latitude>(),
    field<&Delivery::longitude>(u"longitude", rd::CoordOpt {})
        .writes(wr::NumberOrNull {})
        .store<&DeliveryEntity::longitude>(),
    field<&Delivery::quarterId>(u"quarter_id", rd::Whole {}).store<&DeliveryEntity::quarterId>(),
    field<&Delivery::streetId>(u"street_id", rd::Whole {}),
    field<&Delivery::address>(u"address", rd::Text {}).store<&DeliveryEntity::address>(),
    field<&Delivery::contactPhone>(u"contact_phone", rd::TextOpt {}).store<&DeliveryEntity::contactPhone>(),
    field<&Delivery::customerName>(u"customer_name", rd::Text {}).store<&DeliveryEntity::customerName>(),
    field<&Delivery::deliveryAddress>(u"delivery_address", rd::Nested<Address> {}),
    field<&Delivery::cityId>(u"city_id", rd::Whole {}).store<&DeliveryEntity::cityId>(),
    field<&Delivery::city>(u"city", rd::Nested<City> {}, RF),
    field<&Delivery::quarter>(u"quarter", rd::Nested<Quarter> {}, RF),
    field<&Delivery::countryId>(u"country_id", rd::Whole {}).store<&DeliveryEntity::countryId>(),
    field<&Delivery::country>(u"country", rd::Nested<Country> {}, RF),
    field<&Delivery::relay>(u"relay", rd::Nested<Relay> {}),
    field<&Delivery::receiver>(u"receiver", rd::Nested<Receiver> {}, Server).writes(ReceiverServerText {}),
    field<&Delivery::payments>(u"payments", rd::List<Payment> {}, Read),
};

// The word "null" holds the place of a missing handler in the search text built by getIndexes.
QString nameOr(const Nullable<User> &user)
{
    return user ? user->name : u"null"_s;
}

} // namespace

Delivery Delivery::fromJson(const JsonIn &in)
{
    Delivery d;
    readFields(d, in, deliveryFields);
    return d;
}

Json Delivery::toJson() const
{
    return writeFields(*this, deliveryFields, Full);
}

Json Delivery::toServerJson() const
{
    JsonOut out;
    // The table writes the held reference whatever its kind, so the line that blanks a local key
    // has to come after it.
    writeFields(out, *this, deliveryFields, Server);
    // A key of this machine's own is no reference of the server's.
    if (objectbox::isLocalKey(reference))
        out.text(u"reference", QString());
    return out.take();
}

// Saves the delivery under its reference, then its lines and linked records, and returns the
// entity as stored. The method is const, so a local key made here is found in the returned entity
// and not in this object. A caller that means to save the same unsaved delivery again has to take
// over that reference first, or the second save will not find the first.
objectbox::Delivery Delivery::toObjectBox(objectstore::Store &store) const
{
    objectbox::Delivery e;
    // The dates are checked before anything is written.
    e.createdAt = storedTimeOf(createdAt, u"created_at");
    e.deliveredDate = storedTimeOf(deliveredDate, u"delivered_date");
    e.expectedDeliveryDate = storedTimeOf(expectedDeliveryDate, u"expected_delivery_date");
    // Under one empty reference every unsaved delivery would replace the one before it.
    e.reference = objectbox::keyOrLocal(reference);
    // The entity's `id` is the store's own, while the server's id goes to `localId` through the
    // field table. Taking over the id already held under this reference makes the put below
    // replace that entity; with id 0 ObjectBox would insert a new one.
    if (const std::optional<objectbox::Delivery> stored = objectbox::getDelivery(store, e.reference))
        e.id = stored->id;
    toStore(*this, e, deliveryFields);
    e.indexes = getIndexes();
    // fromObjectBox finds the lines by the reference and does not use this list. Photos, points
    // and payments are found again through the id lists set below.
    e.products = idsOf(products);
    e.photos = idsOf(photos);
    e.points = idsOf(points);
    // 0 stands both for no address and for an address that has no id yet; fromObjectBox looks an
    // address up from 1 on.
    e.deliveryAddressId = deliveryAddress ? deliveryAddress->id.value_or(0) : 0;
    for (const Payment &payment : payments)
        e.payments.append(payment.id);
    store.box<objectbox::Delivery>().put(e);

    if (photos) {
        for (const Photo &photo : *photos)
            photo.toObjectBox(store);
    }
    // A null list is passed on as an empty one, so the store does not keep the difference between
    // the two. The lines are filed under `e.reference` and not under `reference`, because for an
    // unsaved delivery the member is empty and the key is in the entity alone.
    storeLinesExactly<objectbox::DeliveryProduct>(store, e.reference,
        products.value_or(QList<DeliveryProduct>()),
        [&](const DeliveryProduct &line) { return line.toObjectBox(store, e.reference); });
    if (receiver)
        receiver->toObjectBox(store);
    // The delivery agent is written separately from the other handlers, and fromObjectBox reads it
    // back separately too.
    writeStoredHandlers(store, *this);
    if (deliveryAgent)
        deliveryAgent->toObjectBox(store);
    if (warehouse)
        putWarehouse(store, *warehouse);
    if (points) {
        for (const Point &point : *points)
            point.toObjectBox(store);
    }
    for (const Payment &payment : payments)
        payment.toObjectBox(store);
    if (deliveryAddress)
        deliveryAddress->toObjectBox(store);
    // The shop, the order, the relay and the delivery's own city, quarter and country are not put
    // by this method directly. fromObjectBox looks them up by id and finds them if they have been
    // stored by another path.
    return e;
}

// Rebuilds a delivery from its entity and the records it points to. A linked record that is not in
// the store leaves its member null while the id stays set, so a set `shopId` does not promise a
// `shop`.
Delivery Delivery::fromObjectBox(objectstore::Store &store, const objectbox::Delivery &entity)
{
    Delivery d;
    d.reference = entity.reference;
    // Has to run before the lookups further down, which use the ids it fills in, such as
    // `warehouseId`, `relayId` and `orderId`.
    fromStore(entity, d, deliveryFields);
    d.createdAt = heldTimeOf(entity.createdAt);
    d.deliveredDate = heldTimeOf(entity.deliveredDate);
    d.expectedDeliveryDate = heldTimeOf(entity.expectedDeliveryDate);
    if (entity.deliveryAddressId >= 1) {
        if (const std::optional<objectbox::Address> e
            = objectbox::getAddress(store, QString::number(entity.deliveryAddressId)))
            d.deliveryAddress = Address::fromObjectBox(*e);
    }
    QList<DeliveryProduct> lines;
    for (const objectbox::DeliveryProduct &line : objectbox::getDeliveryProducts(store, entity.reference))
        lines.append(DeliveryProduct::fromObjectBox(store, line));
    // Set even when no line was found, so a delivery from the store has an empty list here and not
    // a null one.
    d.products = lines;
    d.photos = readEach<Photo>(storedByIds<objectbox::Photo>(store, entity.photos), &Photo::fromObjectBox);
    d.points = rebuiltFrom<Point>(objectbox::getPoints(store, storeKeysOf(entity.points)));
    d.payments = rebuiltFrom<Payment>(objectbox::getPayments(store, storeKeysOf(entity.payments)));
    d.warehouse = storedWarehouseOf(store, d.warehouseId);
    d.shop = storedShopOf(store, d.shopId);
    if (const std::optional<objectbox::Receiver> e
        = objectbox::getReceiver(store, QString::number(d.receiverId)))
        d.receiver = Receiver::fromObjectBox(store, *e);
    if (const std::optional<objectbox::Country> e = objectbox::getCountry(store, d.countryId))
        d.country = Country::fromObjectBox(store, *e);
    if (const std::optional<objectbox::City> e = objectbox::getCity(store, QString::number(d.cityId)))
        d.city = City::fromObjectBox(store, *e);
    if (const std::optional<objectbox::Quarter> e
        = objectbox::getQuarter(store, QString::number(d.quarterId)))
        d.quarter = Quarter::fromObjectBox(*e);
    if (const std::optional<objectbox::Relay> e = objectbox::getRelay(store, QString::number(d.relayId)))
        d.relay = Relay::fromObjectBox(*e);
    readStoredHandlers(store, d);
    d.deliveryAgent = storedUserOf(store, d.deliveryAgentId);
    // The order is keyed by its reference, which the delivery does not keep; its server id is
    // kept in both. The order comes back without its deliveries, which would lead back here.
    if (d.orderId >= 1) {
        if (const std::optional<objectbox::SaleOrder> e = storedOrderOfServerId(store, d.orderId))
            d.order = Order::fromObjectBox(store, *e, Order::NestedDeliveries::Skip);
    }
    return d;
}

// Joins the texts a delivery can be found by; toObjectBox keeps the result in `indexes`, so it is
// as fresh as the last save. With reference "D7", no order, no validator, creator Ana, receiver
// Bob with phone 555 and lines titled Cup and Pen, it gives "D7 null null Ana Bob 555 Cup Pen". A
// null line list adds one more "null" at the end.
QString Delivery::getIndexes() const
{
    QStringList parts { reference, order ? order->reference : u"null"_s, nameOr(validator), nameOr(creator),
        receiver ? receiver->name : u"null"_s, receiver ? receiver->phone : u"null"_s };
    if (products) {
        QStringList titles;
        for (const DeliveryProduct &line : *products)
            titles.append(line.getTitle());
        parts.append(titles.join(u' '));
    } else {
        parts.append(u"null"_s);
    }
    return parts.join(u' ');
}

// Works as a switch: the first call for an order line adds it to the delivery, and a second call
// for the same one takes it out again. The match is made on the order line's id, held in
// `orderProductId`.
void Delivery::addOrderProduct(const OrderProduct &orderLine)
{
    if (products) {
        const auto taken = std::find_if(products->cbegin(), products->cend(),
            [&](const DeliveryProduct &line) { return line.orderProductId == orderLine.id; });
        if (taken != products->cend()) {
            products->erase(taken);
            return;
        }
    } else {
        products = QList<DeliveryProduct>();
    }
    const RecordContext &context = RecordContext::current();
    DeliveryProduct line;
    line.status = 1;
    takeFromOrderLine(line, orderLine);
    line.orderId = 0;
    line.deliveryId = 0;
    line.orderProductId = orderLine.id;
    // The branch is that of the staff member now at work, taken from the current context, not the
    // delivery's own `warehouseId`.
    line.warehouseId = context.currentStaffWarehouseId();
    line.warehouse = context.currentStaffWarehouse();
    line.type = orderLine.type;
    line.typeId = orderLine.typeId;
    line.product = orderLine.product;
    line.collection = orderLine.collection;
    line.variant = orderLine.variant;
    line.orderItem = orderLine;
    products->append(line);
}

// Fills in what is still to be delivered of an order line. With 10 ordered, 4 already on
// deliveries and a price of 2.5, the quantity is 6 and the total 15. With all 10 already on
// deliveries the difference is 0, which is raised to 1, for a total of 2.5.
void Delivery::takeFromOrderLine(DeliveryProduct &line, const OrderProduct &orderLine)
{
    line.quantity = std::max<qint64>(1, orderLine.quantity - orderLine.deliveryProductsCount);
    line.unitPrice = orderLine.price;
    // Uses the quantity just set, so it has to follow the lower limit of 1 applied above.
    line.totalAmount = double(line.quantity) * orderLine.price;
}

// Adds a blank line of quantity 1, not drawn from an order line, to be filled in afterwards.
void Delivery::newOrderProduct()
{
    if (!products)
        products = QList<DeliveryProduct>();
    const qint64 micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch())
                              .count();
    DeliveryProduct line;
    // The list size alone would repeat: after adding two lines and removing one, the size is 1
    // again, as it was for the second line. The time in microseconds keeps the two apart. For
    // reference "D7" with two lines held, the uid starts with "D7-2-".
    line.uid = reference + u'-' + QString::number(products->size()) + u'-' + QString::number(micros);
    line.quantity = 1;
    products->append(line);
}

void Delivery::addStockProduct(const DeliveryProduct &line)
{
    if (products) {
        auto same = std::find_if(products->begin(), products->end(), [&](const DeliveryProduct &held) {
            return (line.id != 0 && line.id == held.id) || line.orderProductId == held.orderProductId;
        });
        // A line already held is overwritten in its place, so the order of the list stays as it
        // was. This differs from addOrderProduct, where a second call removes the line.
        if (same != products->end())
            *same = line;
        else
            products->append(line);
    }
    calculateTotal();
}

void Delivery::calculateTotal() const
{
    // The totals are the server's and the form's: the lines do not make them.
}

namespace {

// The colour of plain text in the theme shown.
QString defaultColour()
{
    // The theme is asked for at each call, so the answer follows a change of theme the next time a
    // colour is requested.
    return RecordContext::current().isDarkTheme() ? u"white"_s : u"black"_s;
}

// What the delivery's own status and the status filter say alike.
std::optional<QString> workflowStatusText(qint64 status)
{
    // Gives no text for a status outside the workflow, which leaves the wording to the caller:
    // getStatusText ends with the bare number, getStatusTextByStatus with "-".
    switch (status) {
    case DeliveryStatus::Pending:
        return translate(u"Pending"_s);
    case DeliveryStatus::Processed:
        return translate(u"Processed"_s);
    case DeliveryStatus::Shipped:
        return translate(u"Shipped"_s);
    case DeliveryStatus::Delivered:
        return translate(u"Delivered"_s);
    case DeliveryStatus::Completed:
        return translate(u"Completed"_s);
    case DeliveryStatus::Cancelled:
        return translate(u"Canceled"_s);
    default:
        return std::nullopt;
    }
}

// Deliveries are coloured by colour names: the workflow's, then past it the record's own or the
// status filter's.
constexpr statusColour::Entry deliveryColours[] = {
    { DeliveryStatus::Pending, u"orange" },
    { DeliveryStatus::Processed, u"green" },
    { DeliveryStatus::Delivered, u"green" },
    { 6, u"green" },
    { 7, u"green" },
    { DeliveryStatus::Shipped, u"blue" },
    { DeliveryStatus::Completed, u"blue" },
    { DeliveryStatus::Cancelled, u"red" },
};
// Kept out of the shared table because status 5 has two colours: blue on a delivery itself and
// light green in the filter.
constexpr statusColour::Entry deliveryOwnColours[] = {
    { 5, u"blue" },
};
constexpr statusColour::Entry deliveryFilterColours[] = {
    { 5, u"lightgreen" },
    { -10, u"blue" },
    { DeliveryStatus::Upcoming, u"blue" },
    { -12, u"blue" },
};

} // namespace

QString Delivery::getStatusText() const
{
    // This test has to come before the workflow texts, which would answer "Pending". It asks
    // whether there is an id at all, not whether the id is zero.
    if (!id && status == DeliveryStatus::Pending)
        return translate(u"Not saved"_s);
    if (const std::optional<QString> text = workflowStatusText(status))
        return *text;
    if (status == DeliveryStatus::Placed)
        return translate(u"Placed"_s);
    return QString::number(status);
}

QString Delivery::getStatusColor() const
{
    // The same condition as in getStatusText, so that "Not saved" and red go together; change both
    // or neither.
    if (!id && status == DeliveryStatus::Pending)
        return u"red"_s;
    return statusColour::of({ deliveryColours, deliveryOwnColours }, status, defaultColour);
}

// Knows the number alone and not the record, so a pending status is "Pending" here even where
// getStatusText would say "Not saved".
QString Delivery::getStatusTextByStatus(qint64 status)
{
    if (const std::optional<QString> text = workflowStatusText(status))
        return *text;
    if (status == DeliveryStatus::Placed)
        return translate(u"Failed"_s);
    if (status == DeliveryStatus::Upcoming)
        return translate(u"Upcoming"_s);
    return translate(u"-"_s);
}

QString Delivery::getStatusColorByStatus(qint64 status)
{
    return statusColour::of({ deliveryColours, deliveryFilterColours }, status, defaultColour);
}

// Names the step to take next, not the state the delivery is in: a processed delivery gives
// "Ship". The labels, the questions and the paths switch on the same statuses, so a new step has
// to be added to all three and to the range in hasNextAction.
QString Delivery::getActionText() const
{
    switch (status) {
    case DeliveryStatus::Pending:
        return translate(u"Process"_s);
    case DeliveryStatus::Processed:
        return translate(u"Ship"_s);
    case DeliveryStatus::Shipped:
        return translate(u"Delivered"_s);
    default:
        return u"-"_s;
    }
}

QString Delivery::getActionTextDescription() const
{
    switch (status) {
    case DeliveryStatus::Pending:
    case DeliveryStatus::Cancelled:
        return translate(u"Are you sure to set this delivery as ready for shipping?"_s);
    case DeliveryStatus::Processed:
        return translate(u"Are you sure to set the delivery as shipped?"_s);
    case DeliveryStatus::Shipped:
        return translate(u"Are you sure to set the delivery as delivered?"_s);
    default:
        return u"-"_s;
    }
}

// The path names the state to be reached. A processed delivery with id 42 gives
// "/delivery/action/shipped/42".
QString Delivery::getActionUrl() const
{
    // Without a server id the path would end in "null", and for other statuses the result is "-",
    // which is no path. hasNextAction is false in both cases, so it should be asked before the
    // path is used.
    const QString idText = id ? QString::number(*id) : u"null"_s;
    switch (status) {
    case DeliveryStatus::Pending:
    case DeliveryStatus::Cancelled:
        return u"/delivery/action/processed/"_s + idText;
    case DeliveryStatus::Processed:
        return u"/delivery/action/shipped/"_s + idText;
    case DeliveryStatus::Shipped:
        return u"/delivery/action/delivered/"_s + idText;
    default:
        return u"-"_s;
    }
}

bool Delivery::hasNextAction() const
{
    // Only a delivery the server holds moves on, and only from pending, processed or shipped; a
    // cancelled one shows the first step's question but takes no step.
    return id.has_value() && status >= DeliveryStatus::Pending && status <= DeliveryStatus::Shipped;
}

// Builds one line of text for the place of delivery. A home delivery without an address record
// gives, for example, "Lyon - North gate, France". Any other type names the relay, as in "Lyon:
// Centre - Relay A, France". A missing city, quarter, relay or country adds nothing, but the " - "
// between the two halves stays.
QString Delivery::getAddress() const
{
    const QString cityName = city ? city->name : QString();
    const QString countryPart = country ? u", "_s + country->name : QString();
    if (deliveryType == u"home") {
        if (deliveryAddress) {
            // The first text that is set wins, in this order. Being set is what counts, so a text
            // that is present but empty ends the search as well.
            for (const std::optional<QString> &text :
                { deliveryAddress->formattedAddress, deliveryAddress->name, deliveryAddress->adrAddress }) {
                if (text)
                    return *text;
            }
            return {};
        }
        // Reached when the address record is absent; the delivery's own `address` text is used
        // then.
        return cityName + u" - "_s + address + countryPart;
    }
    const QString quarterPart = quarter ? u": "_s + quarter->name : QString();
    return cityName + quarterPart + u" - "_s + (relay ? relay->name : QString()) + countryPart;
}

QDateTime Delivery::createdDate() const
{
    return heldTimeOrNow(createdAt);
}

// To learn whether a delivered date is held at all, look at `deliveredDate` itself; this method
// returns a date either way.
QDateTime Delivery::deliveredAtDate() const
{
    return heldTimeOrNow(deliveredDate);
}

QDateTime Delivery::expectedDeliveryAtDate() const
{
    return heldTimeOrNow(expectedDeliveryDate);
}

QString Delivery::getTitle() const
{
    return receiver ? receiver->name : QString();
}

QString Delivery::getPhoto() const
{
    return receiver ? receiver->getPhoto() : QString();
}

// Adds up the payments that count as paid: with 100 paid, 50 not paid and 30 paid, the result is
// 130. The amounts are added as they stand, with no conversion between currencies, and an empty
// list gives 0.
double Delivery::getTotalPayments() const
{
    double paid = 0;
    for (const Payment &payment : payments) {
        if (payment.isPaid())
            paid += payment.amount;
    }
    return paid;
}

// Decided by `shopId` alone. The nested `shop` is not looked at, so the id has to be filled in
// even when the shop itself is held.
bool Delivery::isAdmin() const
{
    return RecordContext::current().ownsShop(shopId);
}

#include "moc_Delivery.cpp"
