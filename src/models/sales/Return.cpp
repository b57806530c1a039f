/*
 * Carries a goods return between the server's JSON, the program's value and the object store, and
 * lets the program build one up line by line. A field table covers the plain members; the line and
 * photo lists, the key and the creation time need steps of their own. Storing a return also stores
 * its lines, photos and the people and warehouse it names, and rebuilding looks these up again
 * from the ids in the row, finding the lines through the stored order. The methods that change
 * lines end by recalculating the amount. The rest derive titles, colours and the next step from
 * the id and status.
 */
#include "models/sales/Return.h"

#include "core/i18n/Translator.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/PlacesStore.h"
#include "database/objectbox/Return.h"
#include "database/objectbox/ReturnProduct.h"
#include "database/objectbox/SaleOrder.h"
#include "database/objectbox/SalesStore.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/delivery/Customer.h"
#include "models/people/User.h"
#include "models/sales/Order.h"
#include "models/sales/OrderProduct.h"
#include "models/shop/Campaign.h"
#include "models/shop/Medium.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/shop/Source.h"
#include "models/support/Fields.h"
#include "models/support/RecordContext.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StatusColours.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoredUsers.h"

#include <QSet>

#include <stdexcept>

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Return);

namespace {

// The creation time as held: received text, or a date-time made here or rebuilt from the store.
struct ReturnCreatedAt
{
    // The raw value is held as received, without a check here. One that is not a date is refused
    // later, when toObjectBox parses it.
    HeldDate operator()(const JsonIn &in, Key k) const { return HeldDate(in.raw(k)); }
    static void write(JsonOut &out, Key k, const HeldDate &v)
    {
        // A date made by the program is written as text; otherwise the received value goes back in
        // the form it came in.
        if (v.date)
            out.text(k, v.text());
        else
            out.json(k, v.received);
    }
};

using ReturnEntity = objectbox::Return;
// The first list serves reading and the full form, the second the server form, which has its own
// key order. products and photos are marked for writing alone because fromJson reads them
// separately. createdAt is written under two keys but read from created_at only. Members with no
// store entry, such as id and the nested records, must be handled in toObjectBox and rebuild.
constexpr auto returnFields = joinFields(
    FieldList {
        field<&Return::id>(u"id", rd::WholeOpt {}, RF),
        field<&Return::status>(u"status", rd::Whole {}, RF).store<&ReturnEntity::status>(),
        field<&Return::userId>(u"user_id", rd::Whole {}, RF).store<&ReturnEntity::userId>(),
        field<&Return::paymentId>(u"payment_id", rd::Whole {}, RF).store<&ReturnEntity::paymentId>(),
        field<&Return::customerId>(u"customer_id", rd::Whole {}, RF).store<&ReturnEntity::customerId>(),
        field<&Return::warehouseId>(u"warehouse_id", rd::Whole {}, RF).store<&ReturnEntity::warehouseId>(),
        field<&Return::products>(u"products", rd::List<ReturnProduct> {}, Full),
        field<&Return::photos>(u"photos", rd::List<Photo> {}, Full),
        field<&Return::total>(u"total", rd::Decimal {}, RF).store<&ReturnEntity::total>(),
        field<&Return::totalAmount>(u"total_amount", rd::Decimal {}, RF).store<&ReturnEntity::totalAmount>(),
        field<&Return::description>(u"description", rd::Text {}, RF).store<&ReturnEntity::description>(),
        field<&Return::paymentMethod>(u"payment_method", rd::Text {}, RF)
            .store<&ReturnEntity::paymentMethod>(),
        field<&Return::reasonId>(u"reason_id", rd::Whole {}, RF).store<&ReturnEntity::reasonId>(),
        field<&Return::actionId>(u"action_id", rd::Whole {}, RF).store<&ReturnEntity::actionId>(),
        field<&Return::createdAt>(u"created_at", ReturnCreatedAt {}, RF),
        field<&Return::createdAt>(u"arrival_date", ReturnCreatedAt {}, Full),
        field<&Return::shopId>(u"shop_id", rd::Whole {}, RF).store<&ReturnEntity::shopId>(),
        field<&Return::shop>(u"shop", rd::Nested<Shop> {}, RF),
        field<&Return::order>(u"order", rd::Nested<Order> {}, RF),
        field<&Return::user>(u"user", rd::Nested<User> {}, RF),
        field<&Return::creator>(u"creator", rd::Nested<User> {}, RF),
        field<&Return::validator>(u"validator", rd::Nested<User> {}, RF),
        field<&Return::processor>(u"processor", rd::Nested<User> {}, RF),
        field<&Return::shipper>(u"shipper", rd::Nested<User> {}, RF),
        field<&Return::receiver>(u"receiver", rd::Nested<User> {}, RF),
        field<&Return::customer>(u"customer", rd::Nested<Customer> {}, RF),
        field<&Return::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, RF),
        field<&Return::orderId>(u"order_id", rd::Whole {}, Read).store<&ReturnEntity::orderId>(),
        field<&Return::creatorId>(u"creator_id", rd::Whole {}, Read).store<&ReturnEntity::creatorId>(),
        field<&Return::validatorId>(u"validator_id", rd::Whole {}, Read).store<&ReturnEntity::validatorId>(),
        field<&Return::processorId>(u"processor_id", rd::Whole {}, Read).store<&ReturnEntity::processorId>(),
        field<&Return::shipperId>(u"shipper_id", rd::Whole {}, Read).store<&ReturnEntity::shipperId>(),
    },
    FieldList {
        field<&Return::id>(u"id", rd::WholeOpt {}, Server),
        field<&Return::customerId>(u"customer_id", rd::Whole {}, Server),
        field<&Return::warehouseId>(u"warehouse_id", rd::Whole {}, Server),
        field<&Return::status>(u"status", rd::Whole {}, Server),
        field<&Return::userId>(u"user_id", rd::Whole {}, Server),
        field<&Return::paymentId>(u"payment_id", rd::Whole {}, Server),
        field<&Return::reasonId>(u"reason_id", rd::Whole {}, Server),
        field<&Return::actionId>(u"action_id", rd::Whole {}, Server),
    });

// A list read as the return's lists are: a decoded null leaves the list none.
template<class T> std::optional<QList<T>> readReturnList(const JsonIn &in, JsonIn::Key key)
{
    // The list may arrive as a string that itself holds JSON. If such a string decodes to null
    // without being exactly "null", for example with a space before it, the result is none. All
    // other values, the exact text "null" included, are left to in.list.
    const JsonIn value = in.member(key);
    if (value.isString() && value.textForm() != u"null") {
        const Json decoded = Json::parse(value.textForm().toUtf8());
        if (decoded.isNull())
            return std::nullopt;
    }
    return in.list<T>(key);
}

QString orNullText(const QString &text, bool present)
{
    return present ? text : QStringLiteral("null");
}

} // namespace

Return Return::fromJson(const JsonIn &in)
{
    Return r;
    readFields(r, in, returnFields);
    // The table does not read these two lists, so without these calls a return from the server
    // would have none.
    r.products = readReturnList<ReturnProduct>(in, u"products");
    r.photos = readReturnList<Photo>(in, u"photos");
    return r;
}

Json Return::toJson() const
{
    return writeFields(*this, returnFields, Full);
}

Json Return::toServerJson() const
{
    JsonOut out;
    writeFields(out, *this, returnFields, Server);
    // The lines go out as text in their own server form. A return without a list sends the word
    // "null", which is distinct from an empty list.
    if (products)
        out.listText(u"products", serverForms(*products));
    else
        out.text(u"products", QStringLiteral("null"));
    out.listTextOrNull(u"photos", photos);
    out.decimal(u"total", total).decimal(u"total_amount", totalAmount);
    out.text(u"description", description).text(u"payment_method", paymentMethod);
    // A return with no creation time is sent with the current time; the member itself stays unset.
    out.text(u"created_at", dateTimeText(createdDate()));
    out.whole(u"shop_id", shopId).whole(u"order_id", orderId);
    return out.take();
}

objectbox::Return Return::toObjectBox(objectstore::Store &store) const
{
    ReturnEntity e;
    toStore(*this, e, returnFields);
    // A return without an id takes the key made for 0 and skips the lookup, so no earlier row is
    // taken over and before stays empty.
    e.uid = id ? QString::number(*id) : storeKeyOf(0);
    std::optional<ReturnEntity> before;
    if (id) {
        // The old row must be read before put replaces it: its id makes put an update, and its
        // list of line ids is needed further down to find lines that were dropped.
        before = objectbox::getReturn(store, e.uid);
        if (before)
            e.id = before->id;
    }
    if (!createdAt.isNone()) {
        // This check comes ahead of the first write, so a bad date throws with the store still
        // unchanged. A return with no time at all is accepted and its row's time is left unset.
        const std::optional<MicroDateTime> at = createdAt.parsed();
        if (!at)
            throw std::invalid_argument("the return's creation time is not a date");
        e.createdAt = at->dateTime;
    }
    e.indexes = getIndexes();
    e.products = idsOf(products);
    e.photos = idsOf(photos);
    store.box<ReturnEntity>().put(e);
    const std::optional<QString> reference = order ? std::optional<QString>(order->reference) : std::nullopt;
    // No list means the lines are not known, and the stored ones are left alone. An empty list
    // means there are none, so kept stays empty and the stored lines of this return go.
    if (products) {
        QSet<std::int64_t> kept;
        for (const ReturnProduct &line : *products)
            kept.insert(line.toObjectBox(store, reference).id.value_or(0));
        // The order's reference holds the lines of all its returns: those of this one (by its id,
        // or as it listed them when last stored) that it no longer holds go.
        const auto ours = [&](const objectbox::ReturnProduct &line) {
            const qint64 lineId = idOfStoreKey(line.uid);
            return (id && line.returnId.value_or(0) == *id)
                || (before && lineId != 0 && before->products.contains(lineId));
        };
        removeLinesNotKept<objectbox::ReturnProduct>(store, reference.value_or(QString()), kept, ours);
    }
    if (photos) {
        for (const Photo &photo : *photos)
            photo.toObjectBox(store);
    }
    // The receiver is written for the records that name it; the return keeps no id to find it by.
    if (receiver)
        receiver->toObjectBox(store);
    writeStoredHandlers(store, *this);
    if (warehouse)
        putWarehouse(store, *warehouse);
    return e;
}

Return Return::fromObjectBox(objectstore::Store &store, const objectbox::Return &entity)
{
    return rebuild(store, entity, true);
}

Return Return::fromObjectBoxWithoutOrder(objectstore::Store &store, const objectbox::Return &entity)
{
    return rebuild(store, entity, false);
}

// Both public forms end here. withOrder decides only whether the order itself is rebuilt into the
// result; the lines are looked up through the stored order either way.
Return Return::rebuild(objectstore::Store &store, const objectbox::Return &e, bool withOrder)
{
    Return r;
    fromStore(e, r, returnFields);
    r.id = idOfStoreKey(e.uid);
    if (e.createdAt)
        r.createdAt = HeldDate(MicroDateTime(e.createdAt->toLocalTime()));
    r.shop = storedShopOf(store, e.shopId);
    r.warehouse = storedWarehouseOf(store, e.warehouseId);
    r.photos = readEach<Photo>(storedByIds<objectbox::Photo>(store, e.photos), &Photo::fromObjectBox);
    // The handlers' ids reach r through fromStore above, and this call is given only the store and
    // r, so it has to come after that copy.
    readStoredHandlers(store, r);
    if (const std::optional<objectbox::Customer> found
        = objectbox::getCustomer(store, QString::number(e.customerId)))
        r.customer = Customer::fromObjectBox(store, *found);
    // The lines are stored under the order's reference: found through the stored order, they are
    // those of this return (by its id, or by the line ids it keeps).
    r.products = QList<ReturnProduct>();
    // products has just been set to an empty list, so a rebuilt return holds a list even when it
    // has no order id or its order is not stored; it does not come back as none.
    if (e.orderId != 0) {
        // An order's uid is compared as a number, unlike a return's, which is text.
        constexpr auto orderUid = objectstore::queryProperty<&objectbox::SaleOrder::uid>();
        const std::optional<objectbox::SaleOrder> stored
            = store.box<objectbox::SaleOrder>().query(orderUid.equals(std::int64_t(e.orderId))).findFirst();
        if (stored) {
            for (const objectbox::ReturnProduct &line :
                objectbox::getReturnProducts(store, stored->reference)) {
                const bool ours = (r.id && line.returnId.value_or(0) == *r.id)
                    || e.products.contains(idOfStoreKey(line.uid));
                if (ours)
                    r.products->append(ReturnProduct::fromObjectBox(store, line));
            }
            if (withOrder)
                r.order = Order::fromObjectBox(store, *stored);
        }
    }
    return r;
}

QString Return::getIndexes() const
{
    QStringList lines;
    if (products) {
        for (const ReturnProduct &line : *products)
            lines.append(line.getTitle());
    }
    // The parts keep a fixed order, and a missing record leaves the word "null" in its place.
    // Order "R5" with no validator, creator Ada, customer Bo with phone 123 and lines Cup and Pen
    // gives "R5 null Ada Bo 123 Cup Pen". toObjectBox rebuilds this text at every write.
    return QStringList {
        orNullText(order ? order->reference : QString(), bool(order)),
        orNullText(validator ? validator->name : QString(), bool(validator)),
        orNullText(creator ? creator->name : QString(), bool(creator)),
        orNullText(customer ? customer->name : QString(), bool(customer)),
        orNullText(customer ? customer->phone : QString(), bool(customer)),
        orNullText(lines.join(u' '), bool(products)),
    }
        .join(u' ');
}

void Return::calculateTotal()
{
    // Line amounts are summed as they stand, without multiplying by quantity: 10 and 2.5 give
    // 12.5. Without a list the result is 0. The separate member total is not touched.
    double sum = 0;
    if (products) {
        for (const ReturnProduct &line : std::as_const(*products))
            sum += line.totalAmount;
    }
    totalAmount = sum;
}

void Return::addStockProduct(const ReturnProduct &line)
{
    if (products) {
        // A held line is the same one if it has the same saved id or comes from the same order
        // line. Id 0 marks an unsaved line, so two zeros are not taken as a match. The first match
        // is replaced in place, which keeps its position in the list.
        auto same = std::find_if(products->begin(), products->end(), [&line](const ReturnProduct &held) {
            return (line.id != 0 && line.id == held.id) || line.orderItemId == held.orderItemId;
        });
        if (same != products->end())
            *same = line;
        else
            products->append(line);
    }
    calculateTotal();
}

void Return::addOrderProduct(const OrderProduct &orderLine)
{
    // The call works as a switch: the first call for an order line adds it to the return, and a
    // second call for the same line takes it out again. The removal returns at once, so the loop
    // does not go on over a list that has just shifted.
    if (products) {
        for (qsizetype i = 0; i < products->size(); ++i) {
            if (products->at(i).orderItemId == orderLine.id) {
                products->removeAt(i);
                calculateTotal();
                return;
            }
        }
    } else {
        products = QList<ReturnProduct>();
    }
    const RecordContext &context = RecordContext::current();
    ReturnProduct line;
    // Zero for id and returnId marks a line not yet saved. The link back to the order is
    // orderItemId, which the search above relies on.
    line.id = 0;
    line.status = 1;
    line.quantity = 1;
    line.totalAmount = orderLine.totalPrice;
    line.orderId = orderLine.orderId;
    line.orderItemId = orderLine.id;
    line.returnId = 0;
    line.type = orderLine.type;
    line.typeId = orderLine.typeId;
    line.stockId = orderLine.stockId;
    line.stock = orderLine.stock;
    line.product = orderLine.product;
    line.collection = orderLine.collection;
    line.variant = orderLine.variant;
    line.orderItem = orderLine;
    // The warehouse is that of the staff member now signed in, not one taken from the order line.
    line.warehouseId = context.currentStaffWarehouseId();
    line.warehouse = context.currentStaffWarehouse();
    products->append(line);
    calculateTotal();
}

MicroDateTime Return::createdDate() const
{
    return createdAt.orNow();
}

QString Return::getTitle() const
{
    // Missing parts appear as the word "null": an unsaved return for order "R5" is titled "R5
    // null".
    return (order ? order->reference : QStringLiteral("null")) + u' '
        + (id ? QString::number(*id) : QStringLiteral("null"));
}

QString Return::getPhoto() const
{
    return customer ? customer->getPhoto() : QString();
}

bool Return::isAdmin() const
{
    // The answer rests on owning this return's shop, so the same user can get a different answer
    // for a return of another shop.
    return RecordContext::current().ownsShop(shopId);
}

QString Return::getStatusText() const
{
    // The id is tested first, so an unsaved return reads "Not saved" whatever its status.
    // getStatusColor keeps the same order and gives red.
    if (!id)
        return tr_("Not saved");
    switch (status) {
    case ReturnStatus::Created:
        return tr_("Created");
    case ReturnStatus::Validated:
        return tr_("Validated");
    case ReturnStatus::Processed:
        return tr_("Processed");
    case ReturnStatus::Delivered:
        return tr_("Delivered");
    case ReturnStatus::Completed:
        return tr_("Completed");
    case ReturnStatus::Cancelled:
        return tr_("Canceled");
    case ReturnStatus::Placed:
        return tr_("Placed");
    default:
        // A status with no name here is shown as its number, so a new one from the server stays
        // visible.
        return QString::number(status);
    }
}

QString Return::getStatusColor() const
{
    namespace shade = statusColour::shade;
    static constexpr statusColour::Entry colours[] = {
        { ReturnStatus::Created, shade::orange },
        { ReturnStatus::Validated, shade::green },
        { ReturnStatus::Delivered, shade::green },
        { 6, shade::green },
        { 7, shade::green },
        { ReturnStatus::Processed, shade::blue },
        { ReturnStatus::Completed, shade::blue },
        { 5, shade::blue },
        { ReturnStatus::Cancelled, shade::red },
    };
    if (!id)
        return statusColour::red();
    return statusColour::of(colours, status);
}

namespace {
// Gives the word that the action address needs for the next step, or null when the status has
// none. These words are part of the address and must not be translated. A cancelled return can be
// validated, just like a new one.
const char *returnStepVerb(qint64 status)
{
    switch (status) {
    case ReturnStatus::Created:
    case ReturnStatus::Cancelled:
        return "validate";
    case ReturnStatus::Validated:
        return "process";
    case ReturnStatus::Processed:
        return "delivered";
    default:
        return nullptr;
    }
}
} // namespace

bool Return::hasAction() const
{
    // Shares its source with getActionUrl, so it is false exactly when the address is "-".
    return returnStepVerb(status) != nullptr;
}

QString Return::getActionText() const
{
    return status == ReturnStatus::Created ? tr_("Validate") : QStringLiteral("-");
}

QString Return::getActionTextDescription() const
{
    return status == ReturnStatus::Created || status == ReturnStatus::Cancelled
        ? tr_("Are you sure to validate this return?")
        : QStringLiteral("-");
}

QString Return::getActionUrl() const
{
    const char *verb = returnStepVerb(status);
    if (!verb)
        return QStringLiteral("-");
    // A validated return with id 12 gives "/return/action/process/12".
    return QStringLiteral("/return/action/") + QString::fromLatin1(verb) + u'/'
        + (id ? QString::number(*id) : QStringLiteral("null"));
}

#include "moc_Return.cpp"
