/*
 * Converts a withdrawal from and to JSON through one field table that both directions walk, so a
 * key added there is read and written alike. The creation date is handled beside the table: it is
 * mandatory on reading and written as local time.
 */
#include "features/profiles/models/Withdraw.h"

#include "models/support/Fields.h"
#include "models/support/SalesJson.h"

using namespace record;

namespace {

// A local date-time as text, without a zone mark.
struct LocalDate
{
    static void write(JsonOut &out, Key k, const MicroDateTime &v) { out.dateTime(k, v.toLocalTime()); }
};

// Each entry carries Full, the mark toJson() asks for, so the output holds the whole record.
constexpr auto withdrawFields = FieldList {
    field<&Withdraw::id>(u"id", rd::WholeOpt {}, Read | Full),
    field<&Withdraw::status>(u"status", rd::Whole {}, Read | Full),
    field<&Withdraw::userId>(u"user_id", rd::Whole {}, Read | Full),
    field<&Withdraw::amount>(u"amount", rd::DecimalRequired {}, Read | Full),
    field<&Withdraw::tax>(u"tax", rd::DecimalRequired {}, Read | Full),
    field<&Withdraw::currencyCode>(u"currency_code", rd::TextFormOrNull {}, Read | Full),
    field<&Withdraw::tel>(u"tel", rd::TextFormOrNull {}, Read | Full),
    field<&Withdraw::email>(u"email", rd::TextFormOrNull {}, Read | Full),
    field<&Withdraw::type>(u"type", rd::TextFormOrNull {}, Read | Full),
};

} // namespace

Withdraw Withdraw::fromJson(const JsonIn &in)
{
    Withdraw w;
    readFields(w, in, withdrawFields);
    // A withdrawal always has a date; without one the reply is no withdrawal.
    if (!in.has(u"created_at"))
        throw JsonFormatError(
            keyPathOf(in, u"created_at"), QStringLiteral("expected a date text, found nothing"));
    w.createdAt = in.dateTimeRequired(u"created_at");
    return w;
}

Json Withdraw::toJson() const
{
    JsonOut out;
    writeFields(out, *this, withdrawFields, Full);
    // fromJson() refuses a record without this key, so leaving it out would make the written rows
    // unreadable.
    LocalDate::write(out, u"created_at", createdAt);
    return out.take();
}

#include "moc_Withdraw.cpp"
