/*
 * Reads and writes a shop's discount code through one field table. Reading has one step ahead of
 * the table: a record without a reduction type is refused with an exception, so a caller gets
 * either a complete read or no code at all. The start and end dates pass through as raw JSON.
 */
#include "models/sales/Code.h"

#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/SalesJson.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Code);

namespace {
constexpr auto codeFields = FieldList {
    field<&Code::id>(u"id", rd::WholeOpt {}, Read | Full),
    field<&Code::status>(u"status", rd::Whole {}, Read | Full),
    field<&Code::shopId>(u"shop_id", rd::Whole {}, Read | Full),
    field<&Code::amount>(u"amount", rd::DecimalRequired {}, Read | Full),
    field<&Code::reduction>(u"reduction", rd::DecimalRequired {}, Read | Full),
    field<&Code::reductionType>(u"reduction_type", rd::Text {}, Read | Full),
    field<&Code::title>(u"title", rd::TextFormOrNull {}, Read | Full),
    field<&Code::description>(u"description", rd::TextFormOrNull {}, Read | Full),
    field<&Code::startDate>(u"start_date", rd::Raw {}, Read | Full),
    field<&Code::endDate>(u"end_date", rd::Raw {}, Read | Full),
    field<&Code::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
};
} // namespace

// Throws JsonTypeError with the key's path. Code::reductionType starts empty, where a cart's
// starts as "percentage", so no default could stand in for the missing key.
Code Code::fromJson(const JsonIn &in)
{
    // The reduction type is required: a code without one names no reduction at all.
    if (!in.has(u"reduction_type"))
        throw JsonTypeError(
            keyPathOf(in, u"reduction_type"), QStringLiteral("expected a text, found nothing"));
    Code c;
    readFields(c, in, codeFields);
    return c;
}

Json Code::toJson() const
{
    return writeFields(*this, codeFields, Full);
}

#include "moc_Code.cpp"
