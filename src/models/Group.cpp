/*
 * Holds the logic of a group of orders or carts paid together: JSON conversion, totals, status and
 * delivery texts, and which payment methods may be offered. Totals are not kept up to date by
 * themselves; calculateOrders has to be called after the orders or the fees change. Delivery type
 * drives payment: it decides whether cash on delivery is possible and which methods
 * getPaymentMethods lists. That last method also resets a payment choice that no longer fits, so
 * calling it can change the group.
 */
#include "models/Group.h"
#include "models/support/HeldDate.h"

#include "core/i18n/Translator.h"
#include "models/Address.h"
#include "models/City.h"
#include "models/Relay.h"
#include "models/support/Fields.h"
#include "models/support/RecordContext.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Group);

namespace {


using G = Group;
constexpr unsigned RF = Read | Full;
// Every entry is marked Read | Full, so writing this table with a Server mask would have no
// entries to send.
constexpr auto groupFields = FieldList {
    field<&G::id>(u"id", rd::WholeOpt {}, RF),
    field<&G::reference>(u"reference", rd::Text {}, RF),
    field<&G::currencyCode>(u"currency_code", rd::Text {}, RF),
    field<&G::status>(u"status", rd::Whole {}, RF),
    field<&G::userId>(u"user_id", rd::Whole {}, RF),
    field<&G::guestId>(u"guest_id", rd::Whole {}, RF),
    field<&G::paymentId>(u"payment_id", rd::Whole {}, RF),
    field<&G::orders>(u"orders", rd::List<Order> {}, RF),
    field<&G::carts>(u"carts", rd::List<Cart> {}, RF),
    field<&G::total>(u"total", rd::Decimal {}, RF),
    field<&G::advance>(u"advance", rd::Decimal {}, RF),
    field<&G::transport>(u"transport", rd::Decimal {}, RF),
    field<&G::relayFee>(u"relay_fee", rd::Decimal {}, RF),
    field<&G::normalFee>(u"normal_fee", rd::Decimal {}, RF),
    field<&G::expressFee>(u"express_fee", rd::Decimal {}, RF),
    field<&G::premiumFee>(u"premium_fee", rd::Decimal {}, RF),
    field<&G::groupTotal>(u"group_total", rd::Decimal {}, RF),
    field<&G::reductionType>(u"reduction_type", rd::Text {}, RF),
    field<&G::totalWithoutReductionPrice>(u"total_without_reduction_price", rd::Decimal {}, RF),
    field<&G::reduction>(u"reduction", rd::Decimal {}, RF),
    field<&G::reductionPrice>(u"reduction_price", rd::Decimal {}, RF),
    field<&G::latitude>(u"latitude", rd::CoordOpt {}, RF).writes(wr::NumberOrNull {}),
    field<&G::longitude>(u"longitude", rd::CoordOpt {}, RF).writes(wr::NumberOrNull {}),
    field<&G::quarterId>(u"quarter_id", rd::Whole {}, RF),
    field<&G::cityId>(u"city_id", rd::Whole {}, RF),
    field<&G::relayId>(u"relay_id", rd::Whole {}, RF),
    field<&G::streetId>(u"street_id", rd::Whole {}, RF),
    field<&G::address>(u"address", rd::Text {}, RF),
    field<&G::deliveryType>(u"delivery_type", rd::Text {}, RF),
    field<&G::deliverySpeed>(u"delivery_speed", rd::Text {}, RF),
    field<&G::description>(u"description", rd::Text {}, RF),
    field<&G::paymentMethod>(u"payment_method", rd::Text {}, RF),
    field<&G::paymentType>(u"payment_type", rd::Text {}, RF),
    field<&G::paymentPhone>(u"payment_phone", rd::Text {}, RF),
    field<&G::accountPhone>(u"account_phone", rd::Text {}, RF),
    field<&G::name>(u"name", rd::Text {}, RF),
    field<&G::createAccount>(u"create_account", rd::FlagEq1 {}, RF),
    field<&G::whatsapp>(u"whatsapp", rd::Text {}, RF),
    field<&G::contactPhone>(u"contact_phone", rd::Text {}, RF),
    field<&G::customerName>(u"customer_name", rd::Text {}, RF),
    field<&G::createdAt>(u"created_at", rd::Raw {}, RF),
    field<&G::deliveryAddress>(u"delivery_address", rd::Nested<Address> {}, RF),
    field<&G::city>(u"city", rd::Nested<City> {}, RF),
    field<&G::relay>(u"relay", rd::Nested<Relay> {}, RF),
};

} // namespace

Group Group::fromJson(const JsonIn &in)
{
    Group g;
    readFields(g, in, groupFields);
    return g;
}

Json Group::toJson() const
{
    return writeFields(*this, groupFields, Full);
}

QString Group::getStatusText() const
{
    switch (status) {
    case GroupStatus::Unpaid:
        return tr_("Unpaid");
    case GroupStatus::PaymentConfirmation:
        return tr_("Payment confirmation");
    case GroupStatus::Paid:
        return tr_("Paid");
    case GroupStatus::Validated:
        return tr_("Validated");
    case GroupStatus::Delivered:
        return tr_("Delivered");
    case GroupStatus::Cancelled:
        return tr_("Canceled");
    case GroupStatus::Placed:
        return tr_("Placed");
    // A status outside the known ones shows a dash instead of an empty text.
    default:
        return tr_("-");
    }
}

MicroDateTime Group::createdDate() const
{
    // The creation date is kept as received, so it is interpreted on each call. Without a usable
    // date the result is the current time and differs between calls.
    return HeldDate(createdAt).orNow();
}

QString Group::getDeliverySpeed(const QString &code)
{
    // Codes are compared with case, so "express" matches none of these and gives an empty text.
    if (code == u"EXPRESS")
        return tr_("Express Delivery(30 minutes - 1 hour)");
    if (code == u"PREMIUM")
        return tr_("Premium Delivery(1-2 days)");
    if (code == u"NORMAL")
        return tr_("Normal Delivery(3-5 days)");
    return QString();
}

// Recalculates each cart and adds up the results; an empty list gives 0. The carts are changed on
// the way, which is why the method is not const, and the group's own total fields are left alone.
double Group::getCartsTotal()
{
    double sum = 0;
    for (Cart &cart : carts) {
        // Must come before getTotal so that the sum uses the refreshed cart. The loop takes
        // references, so the refreshed figures stay in the group's carts.
        cart.calCulate();
        sum += cart.getTotal();
    }
    return sum;
}

void Group::calculateOrders()
{
    // Without orders the totals already held, for example those read from JSON, are kept rather
    // than set to 0.
    if (orders.isEmpty())
        return;
    double due = 0;
    double beforeReduction = 0;
    double reductions = 0;
    for (const Order &order : std::as_const(orders)) {
        due += order.getTotal();
        beforeReduction += order.totalWithoutReductionPrice;
        reductions += order.reductionPrice;
    }
    total = due;
    totalWithoutReductionPrice = beforeReduction;
    reductionPrice = reductions;
    // Adds only transport and the relay fee to the orders. Orders of 5000 and 3000 with transport
    // 1000 and a relay fee of 500 give a total of 8000 and a group total of 9500. Reductions are
    // summed for display beside it and not subtracted here.
    groupTotal = total + transport + relayFee;
}

bool Group::canCOD() const
{
    if (deliveryType == u"relay")
        return false;
    if (deliveryType == u"site")
        return true;
    // For other delivery types every order has to accept cash on delivery in the group's city; one
    // refusal is enough to rule it out. With no orders at all the answer is true.
    return std::all_of(orders.cbegin(), orders.cend(), [this](const Order &order) { return order.canCOD(cityId); });
}

// Builds the list of methods for the current delivery type from those in the record context,
// keeping their order. It also clears a cash-on-delivery choice where that choice does not apply,
// so callers should read paymentType again afterwards.
QList<PaymentMethod> Group::getPaymentMethods()
{
    const RecordContext &context = RecordContext::current();
    const bool signedIn = context.isSignedIn();
    // Filters the context's methods: QUORMONEY needs a signed-in user, and CASH is listed only
    // when the caller allows it.
    auto offer = [&](bool withCash) {
        QList<PaymentMethod> methods;
        for (const PaymentMethod &method : context.paymentMethods()) {
            if (!signedIn && method.code == u"QUORMONEY")
                continue;
            if (!withCash && method.code == u"CASH")
                continue;
            methods.append(method);
        }
        return methods;
    };
    if (deliveryType == u"site")
        return offer(true);
    if (deliveryType == u"relay") {
        // Relay delivery never allows cash on delivery, as in canCOD, so that choice is dropped.
        // The payment method itself is kept.
        if (paymentType == u"COD")
            paymentType.clear();
        // Cash is offered only for a relay that is present and has a price other than 0. The
        // presence test comes first because the price is read through the relay.
        return offer(relay && relay->price != 0);
    }
    if (deliveryType == u"home")
        return offer(!(canCOD() && paymentType != u"COD"));
    // Reached for an empty or unknown delivery type. Here both the payment type and the chosen
    // method are reset, and cash is not offered.
    if (paymentType == u"COD") {
        paymentType.clear();
        paymentMethod.clear();
    }
    return offer(false);
}
