/*
 * Carries a payment between the server's JSON, the value the program works with and its row in the
 * object store. One field table drives reading JSON and copying to and from the row, while the
 * creation date and the row's key are handled by hand. The last methods turn the operator code and
 * the status into words for display.
 */
#include "models/sales/Payment.h"

#include "core/i18n/Translator.h"
#include "database/objectbox/Payment.h"
#include "database/objectbox/SalesStore.h"
#include "models/sales/PaymentMethod.h"
#include "models/support/Fields.h"
#include "models/support/SocialJson.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

namespace {

// A date-time as text, "null" for none.
struct PaymentDate
{
    static void write(JsonOut &out, Key k, const std::optional<MicroDateTime> &v)
    {
        out.dateTimeOrNullText(k, v);
    }
};

using PaymentEntity = objectbox::Payment;
// id has no store member because the row keeps it as text in uid. created_at is left out
// altogether, so the four conversions below each deal with it themselves.
constexpr auto paymentFields = FieldList {
    field<&Payment::id>(u"id", rd::Whole {}, Read | Full),
    field<&Payment::phone>(u"phone", rd::AnyText {}, Read | Full).store<&PaymentEntity::phone>(),
    field<&Payment::source>(u"source", rd::Text {}, Read | Full).store<&PaymentEntity::source>(),
    field<&Payment::operator_>(u"operator", rd::Text {}, Read | Full).store<&PaymentEntity::operator_>(),
    field<&Payment::currencyCode>(u"currency_code", rd::Text {}, Read | Full)
        .store<&PaymentEntity::currencyCode>(),
    field<&Payment::amount>(u"amount", rd::Decimal {}, Read | Full).store<&PaymentEntity::amount>(),
    field<&Payment::tax>(u"tax", rd::Decimal {}, Read | Full).store<&PaymentEntity::tax>(),
    field<&Payment::payableId>(u"payable_id", rd::Whole {}, Read | Full).store<&PaymentEntity::payableId>(),
    field<&Payment::payableType>(u"payable_type", rd::Text {}, Read | Full)
        .store<&PaymentEntity::payableType>(),
    field<&Payment::status>(u"status", rd::Whole {}, Read | Full).store<&PaymentEntity::status>(),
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
    JsonOut out;
    // The keys are written by hand, not from the table, so a field added to the table reaches this
    // output only when it is added here too.
    out.whole(u"id", id).text(u"phone", phone).text(u"source", source).text(u"operator", operator_);
    out.text(u"currency_code", currencyCode).decimal(u"amount", amount).decimal(u"tax", tax);
    PaymentDate::write(out, u"created_at", createdAt);
    out.whole(u"payable_id", payableId).text(u"payable_type", payableType).whole(u"status", status);
    return out.take();
}

objectbox::Payment Payment::toObjectBox(objectstore::Store &store) const
{
    PaymentEntity e;
    toStore(*this, e, paymentFields);
    e.uid = QString::number(id);
    // put replaces a row when given its id and adds one otherwise. Taking over the id found under
    // the uid, "42" for payment 42, keeps a payment stored twice from getting a second row.
    if (const std::optional<PaymentEntity> stored = objectbox::getPayment(store, e.uid))
        e.id = stored->id;
    e.shopId = 0;
    e.createdAt = createdDate().dateTime;
    store.box<PaymentEntity>().put(e);
    return e;
}

Payment Payment::fromObjectBox(const objectbox::Payment &entity)
{
    Payment p;
    fromStore(entity, p, paymentFields);
    p.id = idOfStoreKey(entity.uid);
    // A row with no time leaves createdAt none; otherwise the time is turned into local time, as
    // createdAt is held.
    if (entity.createdAt)
        p.createdAt = MicroDateTime(entity.createdAt->toLocalTime());
    return p;
}

MicroDateTime Payment::createdDate() const
{
    return createdAt ? *createdAt : MicroDateTime::currentLocal();
}

QString Payment::getPaymentMethod() const
{
    return PaymentMethod::nameOf(operator_);
}

QString Payment::getStatusText() const
{
    // status is a plain number and can hold values outside the enum: 3, for one, shows as "-".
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

#include "moc_Payment.cpp"
