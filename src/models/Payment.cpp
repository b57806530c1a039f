/*
 * Moves a payment between its JSON form and its entity in the local store, and gives the texts
 * shown for its operator and status. The field table drives the reading of JSON and both store
 * directions, while toJson writes its keys by hand. The id and the creation time are not mapped to
 * the store by the table, so the store methods convert them themselves.
 */
#include "models/Payment.h"

#include "core/i18n/Translator.h"
#include "database/objectbox/Payment.h"
#include "database/objectbox/SalesStore.h"
#include "models/support/Fields.h"
#include "models/support/SocialJson.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

namespace {

// A date-time as text, "null" for none.
struct PaymentDate
{
    static void write(JsonOut &out, Key k, const std::optional<MicroDateTime> &v) { out.dateTimeOrNullText(k, v); }
};

using C = Payment;
using E = objectbox::Payment;
// The id has no store member here because the entity keeps it as text in uid. A new field needs a
// line here and also one in toJson, which does not use this table.
constexpr auto paymentFields = FieldList {
    field<&C::id>(u"id", rd::Whole {}, Read | Full),
    field<&C::phone>(u"phone", rd::AnyText {}, Read | Full).store<&E::phone>(),
    field<&C::source>(u"source", rd::Text {}, Read | Full).store<&E::source>(),
    field<&C::operator_>(u"operator", rd::Text {}, Read | Full).store<&E::operator_>(),
    field<&C::currencyCode>(u"currency_code", rd::Text {}, Read | Full).store<&E::currencyCode>(),
    field<&C::amount>(u"amount", rd::Decimal {}, Read | Full).store<&E::amount>(),
    field<&C::tax>(u"tax", rd::Decimal {}, Read | Full).store<&E::tax>(),
    field<&C::payableId>(u"payable_id", rd::Whole {}, Read | Full).store<&E::payableId>(),
    field<&C::payableType>(u"payable_type", rd::Text {}, Read | Full).store<&E::payableType>(),
    field<&C::status>(u"status", rd::Whole {}, Read | Full).store<&E::status>(),
};

} // namespace

Payment Payment::fromJson(const JsonIn &in)
{
    Payment p;
    readFields(p, in, paymentFields);
    p.createdAt = createdAtOrNone(in);
    return p;
}

Json Payment::toJson() const
{
    // Written by hand so that "created_at", which the table does not hold, can stand between "tax"
    // and "payable_id".
    JsonOut out;
    out.whole(u"id", id).text(u"phone", phone).text(u"source", source).text(u"operator", operator_);
    out.text(u"currency_code", currencyCode).decimal(u"amount", amount).decimal(u"tax", tax);
    PaymentDate::write(out, u"created_at", createdAt);
    out.whole(u"payable_id", payableId).text(u"payable_type", payableType).whole(u"status", status);
    return out.take();
}

objectbox::Payment Payment::toObjectBox(objectstore::Store &store) const
{
    E e;
    toStore(*this, e, paymentFields);
    e.uid = QString::number(id);
    // Taking over the id of the entity already stored under this uid lets put replace it instead
    // of adding a second one.
    if (const std::optional<E> stored = objectbox::getPayment(store, e.uid))
        e.id = stored->id;
    e.shopId = 0;
    // A payment without a creation time is stored with the moment of saving, so it has one when it
    // is read back.
    e.createdAt = createdDate().dateTime;
    store.box<E>().put(e);
    return e;
}

Payment Payment::fromObjectBox(const objectbox::Payment &entity)
{
    Payment p;
    fromStore(entity, p, paymentFields);
    p.id = idOfStoreKey(entity.uid);
    if (entity.createdAt)
        p.createdAt = MicroDateTime(entity.createdAt->toLocalTime());
    return p;
}

MicroDateTime Payment::createdDate() const
{
    return createdAt ? *createdAt : MicroDateTime::currentLocal();
}

// The codes are matched exactly, capitals included; an empty or unknown operator shows as "-".
QString Payment::getPaymentMethod() const
{
    if (operator_ == u"MTNMOMO")
        return tr_("MTN Mobile Money");
    if (operator_ == u"ORANGEMONEY")
        return tr_("Orange Money");
    if (operator_ == u"CASH")
        return tr_("CASH");
    if (operator_ == u"QUORMONEY")
        return tr_("Ostrel Credit");
    return QStringLiteral("-");
}

// Any status other than the four named ones falls to the default and shows as a dash.
QString Payment::getStatusText() const
{
    switch (status) {
    case PaymentStatus::Unpaid:
        return tr_("Unpaid");
    case PaymentStatus::Confirmation:
        return tr_("Confirmation");
    case PaymentStatus::Paid:
        return tr_("Paid");
    case PaymentStatus::Cancelled:
        return tr_("Cancelled");
    default:
        return tr_("-");
    }
}
