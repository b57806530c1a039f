/*
 * Applies the form's edits to the one current delivery that m_list holds. An edit changes it
 * through m_list->editCurrent() and then emits deliveryChanged(), which makes the views read it
 * again. Choosing a receiver, a place or a point is refused once the status reaches Shipped, while
 * the line, photo, amount, description and date edits make no such check here. Order lines and
 * lines typed by hand share the products list and are told apart by orderProductId, orderItem and
 * typeId, so an edit of lines has to keep those fields right.
 */
#include "features/deliveries/controllers/DeliveryController.h"

#include "controllers/workflow/PlaceRows.h"
#include "controllers/workflow/WorkflowBinding.h"
#include "core/RecordRows.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonIn.h"
#include "core/messages/MessageService.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/DeliveryProduct.h"
#include "models/delivery/Quarter.h"
#include "models/people/User.h"
#include "models/sales/OrderProduct.h"
#include "models/stocks/Stock.h"
#include "models/support/HeldTimes.h"

#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

// The delivery form's edits of the current delivery: its order and lines,
// its receiver, its address and place, its amount, description and date.

void DeliveryController::chooseOrder(const Order &order)
{
    const ShopController *shops = m_list->uses().shops;
    const Shop shop = shops ? shops->currentShop() : Shop();
    const QDate today = m_list->uses().currentTime().toLocalTime().date();
    // A scratch delivery: its order, receiver, place and lines are copied below, so an amount,
    // address or description already in the form survives the choice of an order.
    Delivery made = deliveryOf(order, shop, today);
    Delivery &d = m_list->editCurrent();
    // A reference already given is kept, so choosing another order does not rename the delivery.
    // An empty one is filled by deliveryFor(), because the count deliveryOf() uses may already be
    // taken on this machine.
    if (d.reference.isEmpty())
        d.reference = deliveryFor(order, shop, today).reference;
    d.order = made.order;
    d.orderId = made.orderId;
    d.receiver = made.receiver;
    d.cityId = made.cityId;
    d.quarterId = made.quarterId;
    d.city = made.city;
    // The order's shop only fills a gap; a delivery that already has a shop keeps it.
    if (d.shopId == 0)
        d.shopId = order.shopId;
    QList<DeliveryProduct> lines = d.products.value_or(QList<DeliveryProduct> {});
    // The earlier order's lines leave before the new ones come in, so choosing again replaces them
    // instead of doubling them. Lines with orderProductId 0 stay, ahead of the new ones: two order
    // lines and one free line, then an order bringing three lines, give 1 + 3 = 4 lines.
    lines.removeIf([](const DeliveryProduct &line) { return line.orderProductId != 0; });
    lines.append(made.products.value_or(QList<DeliveryProduct> {}));
    d.products = lines;
    Q_EMIT deliveryChanged();
}

bool DeliveryController::addFreeLine(const QString &name, int quantity, const QString &unitPrice)
{
    // Read as every amount is: "Infinity", "0x10" or "-5" is no price.
    const QString typed = unitPrice.trimmed();
    // Blank text is a price of 0, while text that does not parse leaves the optional empty; the
    // two must stay distinct for the check below.
    const std::optional<double> read = typed.isEmpty() ? std::optional<double>(0) : decimalFromText(typed);
    // Refused before editCurrent() is called, so a bad price leaves the delivery untouched and
    // sends no signal. Negative zero is not below 0 and passes.
    if (!read || *read < 0) {
        if (MessageService *bar = m_list->messages())
            bar->showError(tr_(u"Please enter a number."_s));
        return false;
    }
    const double price = *read + 0.0; // "-0" is 0
    Delivery &d = m_list->editCurrent();
    DeliveryProduct line;
    line.status = 1;
    line.productName = name;
    // Never below 1: a quantity of 0 at a unit price of 250 becomes one unit, with a total of 250.
    line.quantity = std::max(1, quantity);
    line.unitPrice = price;
    line.totalAmount = price * double(line.quantity);
    line.shopId = d.shopId;
    // The key by which removeLine() finds a free line, so each new line needs its own.
    line.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!d.products)
        d.products = QList<DeliveryProduct> {};
    d.products->append(line);
    Q_EMIT deliveryChanged();
    return true;
}

void DeliveryController::removeLine(int index)
{
    Delivery &d = m_list->editCurrent();
    if (!d.products || index < 0 || index >= d.products->size())
        return;
    // A free line goes with every line of its key, and only those.
    const DeliveryProduct gone = d.products->at(index);
    // The line was copied above because removeIf() changes the list while the lambda still reads
    // the key. The test for an empty uid matters too: without it, removing one line with no key
    // would take every other line with no key along; such a line goes by its index instead.
    if (gone.typeId == 0 && !gone.uid.isEmpty())
        d.products->removeIf([&gone](const DeliveryProduct &line) { return line.uid == gone.uid; });
    else
        d.products->removeAt(index);
    Q_EMIT deliveryChanged();
}

void DeliveryController::setLineQuantity(int index, int quantity)
{
    Delivery &d = m_list->editCurrent();
    if (!d.products || index < 0 || index >= d.products->size())
        return;
    DeliveryProduct &line = (*d.products)[index];
    // What the order line still has to deliver. With 10 ordered and 4 already in deliveries, most
    // is 6, so asking for 9 gives 6 and asking for 0 gives 1. When there is no order line or
    // nothing is left, only the lower bound of 1 applies, as a clamp needs its upper bound to be
    // no less than its lower one.
    const qint64 most = line.orderItem ? line.orderItem->quantity - line.orderItem->deliveryProductsCount : 0;
    line.quantity = most > 0 ? std::clamp<qint64>(quantity, 1, most) : std::max(1, quantity);
    // A line from an order costs its order line's unit price per unit; a
    // line typed in by hand keeps its own.
    if (line.orderItem)
        line.totalAmount = line.orderItem->price * double(line.quantity);
    else if (line.typeId == 0)
        line.totalAmount = line.unitPrice * double(line.quantity);
    Q_EMIT deliveryChanged();
}

void DeliveryController::setLineName(int index, const QString &name)
{
    // Checked on the read-only record first, so a refused rename starts no edit. isFreeLine() also
    // proves that products is set and the index is in range, which the unchecked access below
    // relies on.
    const Delivery &held = m_list->current();
    if (!isFreeLine(held, index))
        return;
    DeliveryProduct &line = (*m_list->editCurrent().products)[index];
    line.productName = name;
    Q_EMIT deliveryChanged();
}

bool DeliveryController::isFreeLine(const Delivery &record, int index) const
{
    // Both tests are needed: a line with type id 0 that carries an order item belongs to the order
    // and cannot be renamed.
    return record.products && index >= 0 && index < record.products->size()
        && record.products->at(index).typeId == 0 && !record.products->at(index).orderItem;
}

QVariantList DeliveryController::lines() const
{
    QVariantList out;
    // Case is ignored. A title matches on any part, a SKU only as a whole: "AB" finds the title
    // "Cable", but the SKU "AB-1" needs "ab-1". During a search a row's position here can differ
    // from its index in products, which is the index removeLine(), setLineQuantity() and
    // setLineName() take.
    const QString term = m_productSearch.toLower();
    for (const DeliveryProduct &line : m_list->current().products.value_or(QList<DeliveryProduct> {})) {
        const QString sku = line.stock ? line.stock->sku.toLower() : QString();
        if (term.isEmpty() || line.getTitle().toLower().contains(term) || line.productSku.toLower() == term
            || sku == term)
            out.append(QVariant::fromValue(line));
    }
    return out;
}

namespace {

// A receiver record for a user of the service: it names the person as the
// contact and leaves its own name empty.
Receiver deliveryUserReceiver(const QString &contactName, const User &from, qint64 typeId)
{
    // The name and type id come as parameters instead of being read from the user, because
    // chooseContact() may pass a User that holds nothing but a phone number.
    Receiver receiver;
    receiver.contactName = contactName;
    receiver.phone = from.phone;
    receiver.whatsapp = from.whatsapp;
    receiver.email = from.email;
    receiver.country = from.country;
    receiver.countryId = from.countryId;
    receiver.city = from.city;
    receiver.cityId = from.cityId.value_or(0);
    receiver.quarter = from.quarter;
    receiver.quarterId = from.quarterId.value_or(0);
    receiver.type = QStringLiteral("user");
    receiver.typeId = typeId;
    return receiver;
}

// Where a user lives, as the delivery's destination (ids 0 when unknown).
void deliveryTakePlaceOf(Delivery &d, const User &from)
{
    // Every field is overwritten, even when the user has no value for it, so the city of an
    // earlier choice does not stay behind as the destination.
    d.countryId = from.countryId;
    d.cityId = from.cityId.value_or(0);
    d.quarterId = from.quarterId.value_or(0);
    d.country = from.country;
    d.city = from.city;
}

} // namespace

template<class Edit> void DeliveryController::editReceiver(Edit edit)
{
    // Relies on the order of the status values: Shipped and everything after it is locked. The
    // refusal is silent, with no edit and no signal.
    if (m_list->current().status >= DeliveryStatus::Shipped)
        return;
    edit(m_list->editCurrent());
    Q_EMIT deliveryChanged();
}

void DeliveryController::chooseReceiver(const Receiver &receiver)
{
    // The phone and place are copied onto the delivery. contactPhone can therefore differ later
    // from the receiver's own phone, which is the one setReceiverPhone() changes.
    editReceiver([&receiver](Delivery &d) {
        d.receiverId = receiver.id;
        d.receiver = receiver;
        d.contactPhone = receiver.phone;
        d.address = receiver.address;
        d.cityId = receiver.cityId;
        d.city = receiver.city;
        d.quarterId = receiver.quarterId;
    });
}

void DeliveryController::removeReceiver()
{
    editReceiver([](Delivery &d) {
        d.user = nullptr;
        d.userId = 0;
        d.receiver = nullptr;
        d.receiverId = 0;
    });
}

void DeliveryController::chooseUser(const User &user)
{
    editReceiver([&user](Delivery &d) {
        d.userId = user.id;
        d.user = user;
        d.contactPhone = user.phone;
        deliveryTakePlaceOf(d, user);
        d.receiver = deliveryUserReceiver(user.name, user, user.id);
    });
}

void DeliveryController::chooseContact(const Friend &contact)
{
    editReceiver([&contact](Delivery &d) {
        // A contact without a user id becomes a plain receiver with a name and a phone. The return
        // below leaves only the lambda, so editReceiver() still tells the views.
        if (contact.friendId < 1) {
            d.customerName = contact.name;
            d.contactPhone = contact.phone;
            Receiver receiver;
            receiver.name = contact.name;
            receiver.contactName = contact.name;
            receiver.phone = contact.phone;
            d.receiver = receiver;
            return;
        }
        d.user = contact.asUser();
        d.userId = contact.friendId;
        // The book's own record of the person, when it has one, says where
        // they live; without it the contact's name and phone are all there is.
        if (contact.friend_) {
            deliveryTakePlaceOf(d, *contact.friend_);
            d.receiver = deliveryUserReceiver(contact.friend_->name, *contact.friend_, contact.friendId);
        } else {
            // A User with just the phone lets the same two helpers serve this case; the delivery's
            // earlier place is replaced by an unknown one.
            User phoneOnly;
            phoneOnly.phone = contact.phone;
            deliveryTakePlaceOf(d, phoneOnly);
            d.receiver = deliveryUserReceiver(contact.name, phoneOnly, contact.friendId);
        }
    });
}

QVariantList DeliveryController::shopReceivers(const Delivery &record) const
{
    QVariantList out;
    // Without a hub the picker simply starts empty.
    if (DataController *hub = m_list->uses().data)
        for (const Receiver &r : hub->receiverList().records())
            if (r.shopId == record.shopId)
                out.append(QVariant::fromValue(r));
    return out;
}

void DeliveryController::keepReceivers(const QVariantList &rows)
{
    DataController *hub = m_list->uses().data;
    if (!hub)
        return;
    takeRecordRows<Receiver>(rows, [hub](const Receiver &r) { hub->addReceiver(r); });
    // The delivery itself has not changed; the signal is there so that views read shopReceivers()
    // again.
    Q_EMIT deliveryChanged();
}

QString DeliveryController::deliveriesSumOf(const Receiver &receiver) const
{
    return formatPrice(receiver.shop ? receiver.shop->currencyCode : QString(), receiver.deliveriesSum);
}

void DeliveryController::setReceiverName(const QString &name)
{
    Delivery &d = m_list->editCurrent();
    // A name typed before any receiver was chosen starts an empty record to hold it.
    if (!d.receiver)
        d.receiver = Receiver {};
    d.receiver->name = name;
    Q_EMIT deliveryChanged();
}

void DeliveryController::setReceiverPhone(const QString &phone)
{
    Delivery &d = m_list->editCurrent();
    if (!d.receiver)
        d.receiver = Receiver {};
    d.receiver->phone = phone;
    Q_EMIT deliveryChanged();
}

void DeliveryController::setAddress(const QString &address)
{
    Delivery &d = m_list->editCurrent();
    d.address = address;
    // Unlike a name or a phone, an address does not create a receiver: hasReceiver() would
    // otherwise turn true for a delivery that only has an address.
    if (d.receiver)
        d.receiver->address = address;
    Q_EMIT deliveryChanged();
}

// The address card's choices hold while the parcel is not shipped.
void DeliveryController::chooseCity(const City &city)
{
    if (m_list->current().status >= DeliveryStatus::Shipped)
        return;
    chooseCityOf(m_list->editCurrent(), city);
    Q_EMIT deliveryChanged();
}

void DeliveryController::chooseCountry(const Country &country)
{
    if (m_list->current().status >= DeliveryStatus::Shipped)
        return;
    Delivery &d = m_list->editCurrent();
    d.currencyCode = country.currency;
    d.countryId = country.id.value_or(0);
    d.country = country;
    // The city goes only when its country is known and differs. Codes are compared without case,
    // so "cm" and "CM" are the same country, and a city that carries no country record stays.
    if (d.city && d.city->country && d.city->country->code.toLower() != country.code.toLower()) {
        d.city = nullptr;
        d.cityId = 0;
    }
    Q_EMIT deliveryChanged();
}

Country DeliveryController::countryOf(const Delivery &record) const
{
    return record.country ? *record.country : Country {};
}

QVariantList DeliveryController::photosOf(const Delivery &record) const
{
    return workflow::photosOf(record);
}

void DeliveryController::setPhotos(const QVariantList &photos)
{
    workflow::setPhotos(m_list->editCurrent(), photos);
    Q_EMIT deliveryChanged();
}

void DeliveryController::chooseQuarter(const QuarterRow &quarter)
{
    if (m_list->current().status >= DeliveryStatus::Shipped)
        return;
    Delivery &d = m_list->editCurrent();
    d.deliveryType.clear();
    d.quarterId = quarter.record.id.value_or(0);
    d.quarter = quarter.record;
    Q_EMIT deliveryChanged();
}

void DeliveryController::setDeliveryPosition(double latitude, double longitude)
{
    if (m_list->current().status >= DeliveryStatus::Shipped)
        return;
    Delivery &d = m_list->editCurrent();
    // Only the point moves; the address text and deliveryAddress stay. setDeliveryPlace() replaces
    // them together with the point.
    d.latitude = latitude;
    d.longitude = longitude;
    Q_EMIT deliveryChanged();
}

void DeliveryController::setDeliveryPlace(double latitude, double longitude, const Address &place)
{
    if (m_list->current().status >= DeliveryStatus::Shipped)
        return;
    Delivery &d = m_list->editCurrent();
    d.latitude = latitude;
    d.longitude = longitude;
    // A place without a name empties the address text instead of leaving the previous place's name
    // beside the new point.
    d.address = place.name.value_or(QString());
    d.deliveryAddress = place;
    Q_EMIT deliveryChanged();
}

QVariantList DeliveryController::savedAddresses(const Delivery &record) const
{
    QVariantList out;
    if (record.receiver)
        for (const Address &a : record.receiver->addresses)
            out.append(QVariant::fromValue(a));
    return out;
}

void DeliveryController::pickSavedAddress(int index)
{
    const Delivery &held = m_list->current();
    if (held.status >= DeliveryStatus::Shipped || !held.receiver || index < 0
        || index >= held.receiver->addresses.size())
        return;
    // A copy, not a reference, because it comes from inside the very delivery that is edited next.
    const Address place = held.receiver->addresses.at(index);
    Delivery &d = m_list->editCurrent();
    d.address = place.name.value_or(QString());
    d.deliveryAddress = place;
    d.latitude = place.latitude;
    d.longitude = place.longitude;
    Q_EMIT deliveryChanged();
}

bool DeliveryController::hasNamedAddress(const Delivery &record) const
{
    return record.deliveryAddress && record.deliveryAddress->name.has_value();
}

QString DeliveryController::cityName(const Delivery &record) const
{
    return record.city ? record.city->name : QString();
}

QString DeliveryController::quarterName(const Delivery &record) const
{
    return record.quarter ? record.quarter->name : QString();
}

QVariantList DeliveryController::cityQuarters(const Delivery &record) const
{
    QVariantList out;
    // Each quarter is wrapped in the row type that chooseQuarter() takes, so a picked row can be
    // handed straight back.
    if (record.city)
        for (const Quarter &q : record.city->quarters)
            out.append(QVariant::fromValue(QuarterRow { .record = q }));
    return out;
}

QVariantMap DeliveryController::placeQuery(const Delivery &record, bool quarters) const
{
    QVariantMap query { { u"shop_id"_s, QString::number(record.shopId) }, { u"available"_s, u"1"_s },
        { u"per_page"_s, u"500"_s } };
    // For shop 7 and city 12 the quarter picker asks with shop_id=7, available=1, per_page=500 and
    // city_id=12; the city picker sends the same without city_id.
    if (quarters)
        query.insert(u"city_id"_s, QString::number(record.cityId));
    return query;
}

void DeliveryController::setAmount(const QString &text)
{
    // Read as every amount is: "inf" and "nan" are no amount.
    const double value = decimalFromText(text).value_or(0);
    // Empty, unreadable and negative text all give 0 without a message, unlike the price in
    // addFreeLine(): "12" is kept as 12, "-5" becomes 0.
    m_list->editCurrent().totalAmount = value > 0 ? value : 0;
    Q_EMIT deliveryChanged();
}

void DeliveryController::setExpectedDate(const QDateTime &at)
{
    m_list->editCurrent().expectedDeliveryDate = heldTimeOf(at);
    Q_EMIT deliveryChanged();
}

void DeliveryController::setDescription(const QString &text)
{
    m_list->editCurrent().description = text;
    Q_EMIT deliveryChanged();
}

bool DeliveryController::scanLine(const QString &code)
{
    const Delivery &d = m_list->current();
    // Every text contains the empty one, so an empty code would otherwise match the first line
    // that has a stock.
    if (code.isEmpty() || code == u"-1")
        return false;
    // The delivery's own lines come first: a code already covered there answers true with no edit
    // and no signal. A part is enough, so "123" matches the SKU "A-123".
    for (const DeliveryProduct &line : d.products.value_or(QList<DeliveryProduct> {}))
        if (line.stock && line.stock->sku.contains(code))
            return true;
    if (!d.order || !d.order->products)
        return false;
    for (const OrderProduct &line : *d.order->products)
        if (line.stock && (line.stock->sku.contains(code) || line.stock->code.contains(code))) {
            // The loop walks the order held by the same delivery this call edits, so it must
            // return right after the edit and not go on to the next line.
            m_list->editCurrent().addOrderProduct(line);
            Q_EMIT deliveryChanged();
            return true;
        }
    return false;
}
