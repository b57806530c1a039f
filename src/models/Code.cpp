/*
 * Reads and writes a code as JSON through one field table. Reading puts a check ahead of the
 * table: without the reduction_type key it throws before a single field is read, so the caller
 * gets either a code read through the whole table or an exception.
 */
#include "models/Code.h"

#include "models/Shop.h"
#include "models/support/Fields.h"
#include "models/support/SalesJson.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Code);

namespace {
using C = Code;
// The amount and the reduction use the required form of the decimal reader, unlike the money
// fields of a cart, and the two dates go through the raw reader.
constexpr auto codeFields = FieldList {
    field<&C::id>(u"id", rd::WholeOpt {}, Read | Full),
    field<&C::status>(u"status", rd::Whole {}, Read | Full),
    field<&C::shopId>(u"shop_id", rd::Whole {}, Read | Full),
    field<&C::amount>(u"amount", rd::DecimalRequired {}, Read | Full),
    field<&C::reduction>(u"reduction", rd::DecimalRequired {}, Read | Full),
    field<&C::reductionType>(u"reduction_type", rd::Text {}, Read | Full),
    field<&C::title>(u"title", rd::TextFormOrNull {}, Read | Full),
    field<&C::description>(u"description", rd::TextFormOrNull {}, Read | Full),
    field<&C::startDate>(u"start_date", rd::Raw {}, Read | Full),
    field<&C::endDate>(u"end_date", rd::Raw {}, Read | Full),
    field<&C::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
};
} // namespace

Code Code::fromJson(const JsonIn &in)
{
    // The reduction type is required: a code without one names no reduction at all.
    if (!in.has(u"reduction_type"))
        throw JsonTypeError(keyPathOf(in, u"reduction_type"), QStringLiteral("expected a text, found nothing"));
    Code c;
    readFields(c, in, codeFields);
    return c;
}

Json Code::toJson() const
{
    return writeFields(*this, codeFields, Full);
}
