/*
 * Reads and writes a group checkout, adds up its carts and orders, and decides how the buyer may
 * pay. Cart sums and order sums are separate: getCartsTotal returns its figure and leaves the
 * group's own totals alone, while calculateOrders stores its results in the group. The payment
 * choice follows from deliveryType first, then from the relay, or from the orders and the city by
 * way of canCOD. getPaymentMethods may also clear payment fields, so read those after calling it.
 */
#include "models/sales/Group.h"
#include "models/support/HeldDate.h"

#include "core/i18n/Translator.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Relay.h"
#include "models/support/Fields.h"
#include "models/support/RecordContext.h"

using namespace record;

// The header only forward-declares Address, City and Relay, so their full types are included above
// this point.
RECORD_VALUE_MEMBERS_DEFAULT(Group);

namespace {

constexpr auto groupFields = FieldList {
    field<&Group::id>(u"id", rd::WholeOpt {}, RF),
    field<&Group::reference>(u"reference", rd::Text {}, RF),
    field<&Group::currencyCode>(u"currency_code", rd::Text {}, RF),
    field<&Group::status>(u"status", rd::Whole {}, RF),
    field<&Group::userId>(u"user_id", rd::Whole {}, RF),
    field<&Group::guestId>(u"guest_id", rd::Whole {}, RF),
    field<&Group::paymentId>(u"payment_id", rd::Whole {}, RF),
    field<&Group::orders>(u"orders", rd::List<Order> {}, RF),
    field<&Group::carts>(u"carts", rd::List<Cart> {}, RF),
    field<&Group::total>(u"total", rd::Decimal {}, RF),
    field<&Group::advance>(u"advance", rd::Decimal {}, RF),
    field<&Group::transport>(u"transport", rd::Decimal {}, RF),
    field<&Group::relayFee>(u"relay_fee", rd::Decimal {}, RF),
    field<&Group::normalFee>(u"normal_fee", rd::Decimal {}, RF),
    field<&Group::expressFee>(u"express_fee", rd::Decimal {}, RF),
    field<&Group::premiumFee>(u"premium_fee", rd::Decimal {}, RF),
    field<&Group::groupTotal>(u"group_total", rd::Decimal {}, RF),
    field<&Group::reductionType>(u"reduction_type", rd::Text {}, RF),
    field<&Group::totalWithoutReductionPrice>(u"total_without_reduction_price", rd::Decimal {}, RF),
    field<&Group::reduction>(u"reduction", rd::Decimal {}, RF),
    field<&Group::reductionPrice>(u"reduction_price", rd::Decimal {}, RF),
    field<&Group::latitude>(u"latitude", rd::CoordOpt {}, RF).writes(wr::NumberOrNull {}),
    field<&Group::longitude>(u"longitude", rd::CoordOpt {}, RF).writes(wr::NumberOrNull {}),
    field<&Group::quarterId>(u"quarter_id", rd::Whole {}, RF),
    field<&Group::cityId>(u"city_id", rd::Whole {}, RF),
    field<&Group::relayId>(u"relay_id", rd::Whole {}, RF),
    field<&Group::streetId>(u"street_id", rd::Whole {}, RF),
    field<&Group::address>(u"address", rd::Text {}, RF),
    field<&Group::deliveryType>(u"delivery_type", rd::Text {}, RF),
    field<&Group::deliverySpeed>(u"delivery_speed", rd::Text {}, RF),
    field<&Group::description>(u"description", rd::Text {}, RF),
    field<&Group::paymentMethod>(u"payment_method", rd::Text {}, RF),
    field<&Group::paymentType>(u"payment_type", rd::Text {}, RF),
    field<&Group::paymentPhone>(u"payment_phone", rd::Text {}, RF),
    field<&Group::accountPhone>(u"account_phone", rd::Text {}, RF),
    field<&Group::name>(u"name", rd::Text {}, RF),
    field<&Group::createAccount>(u"create_account", rd::FlagEq1 {}, RF),
    field<&Group::whatsapp>(u"whatsapp", rd::Text {}, RF),
    field<&Group::contactPhone>(u"contact_phone", rd::Text {}, RF),
    field<&Group::customerName>(u"customer_name", rd::Text {}, RF),
    field<&Group::createdAt>(u"created_at", rd::Raw {}, RF),
    field<&Group::deliveryAddress>(u"delivery_address", rd::Nested<Address> {}, RF),
    field<&Group::city>(u"city", rd::Nested<City> {}, RF),
    field<&Group::relay>(u"relay", rd::Nested<Relay> {}, RF),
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

// Status 2 gives "Paid"; a number outside GroupStatus, such as 7, gives the dash instead of
// failing.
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
    default:
        return tr_("-");
    }
}

// createdAt stays raw JSON in the group, so the date is worked out again on each call.
MicroDateTime Group::createdDate() const
{
    return HeldDate(createdAt).orNow();
}

// Codes match exactly, including case: "EXPRESS" gives its label, while "express", an empty code
// or an unknown one gives an empty string.
QString Group::getDeliverySpeed(const QString &code)
{
    if (code == u"EXPRESS")
        return tr_("Express Delivery(30 minutes - 1 hour)");
    if (code == u"PREMIUM")
        return tr_("Premium Delivery(1-2 days)");
    if (code == u"NORMAL")
        return tr_("Normal Delivery(3-5 days)");
    return QString();
}

// Not const, because calCulate writes into each cart.
double Group::getCartsTotal()
{
    double sum = 0;
    // Taken by reference so that the refreshed sums stay in the group's carts; a copy would lose
    // them. A cart without lines still counts, with the sums it already holds.
    for (Cart &cart : carts) {
        cart.calCulate();
        sum += cart.getTotal();
    }
    return sum;
}

void Group::calculateOrders()
{
    // groupTotal is kept as well, so a changed fee does not reach it here while there are no
    // orders.
    if (orders.isEmpty())
        return;
    double due = 0;
    double beforeReduction = 0;
    double reductions = 0;
    for (const Order &order : std::as_const(orders)) {
        // Takes the order's amount due, while the two sums below come straight from its fields.
        due += order.getTotal();
        beforeReduction += order.totalWithoutReductionPrice;
        reductions += order.reductionPrice;
    }
    total = due;
    totalWithoutReductionPrice = beforeReduction;
    reductionPrice = reductions;
    // Needs the total assigned just above. Orders due 40 and 60 with transport 5 and relay fee 2
    // give a total of 100 and a group total of 107. The express, premium and normal fees and the
    // advance are not added, and a later change to transport or relayFee needs another call.
    groupTotal = total + transport + relayFee;
}

bool Group::canCOD() const
{
    if (deliveryType == u"relay")
        return false;
    if (deliveryType == u"site")
        return true;
    // Any other delivery type, home or not yet chosen, needs every order to accept the group's
    // city, so one refusal rules it out for the whole group. With no orders all_of is true. cityId
    // has to be set before this is asked.
    return std::all_of(
        orders.cbegin(), orders.cend(), [this](const Order &order) { return order.canCOD(cityId); });
}

// Not const, since it may reset the payment choice to fit the delivery type. The branches run from
// the known delivery types to a fallback for an empty or unknown one.
QList<PaymentMethod> Group::getPaymentMethods()
{
    const RecordContext &context = RecordContext::current();
    const bool signedIn = context.isSignedIn();
    // Filters the context's methods into a new list and keeps their order. Signed-out buyers lose
    // one method whatever the delivery type; cash depends on the argument.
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
        // canCOD is false for a relay, so an earlier choice of payment on delivery is dropped
        // before the list is built.
        if (paymentType == u"COD")
            paymentType.clear();
        // Cash needs a loaded relay with a price other than 0; the null test has to come before
        // the price is read.
        return offer(relay && relay->price != 0);
    }
    // When every order accepts payment on delivery, cash is listed only once the buyer has chosen
    // "COD"; with an empty paymentType it is left out.
    if (deliveryType == u"home")
        return offer(!(canCOD() && paymentType != u"COD"));
    // Without a known delivery type payment on delivery cannot stand, so the method picked along
    // with it is cleared too, and cash is not offered.
    if (paymentType == u"COD") {
        paymentType.clear();
        paymentMethod.clear();
    }
    return offer(false);
}

#include "moc_Group.cpp"
