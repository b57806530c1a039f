/*
 * Reads and writes a payment method through one field table, so a line added there with both flags
 * takes part in both directions.
 */
#include "models/PaymentMethod.h"

#include "models/support/Fields.h"

using namespace record;

namespace {
using C = PaymentMethod;
// The full form's key order differs from the reading order only in where "status" stands.
constexpr auto methodFields = FieldList {
    field<&C::id>(u"id", rd::Whole { 1 }, Read | Full),
    field<&C::code>(u"code", rd::AnyText {}, Read | Full),
    field<&C::title>(u"title", rd::AnyText {}, Read | Full),
    field<&C::description>(u"description", rd::AnyText {}, Read | Full),
    field<&C::status>(u"status", rd::Whole { 1 }, Read | Full),
    field<&C::image>(u"image", rd::AnyText {}, Read | Full),
    field<&C::website>(u"website", rd::AnyText {}, Read | Full),
    field<&C::terms>(u"terms", rd::AnyText {}, Read | Full),
};
} // namespace

// The id and the status are read with 1 as their default, the other fields as text.
PaymentMethod PaymentMethod::fromJson(const JsonIn &in)
{
    PaymentMethod m;
    readFields(m, in, methodFields);
    return m;
}

Json PaymentMethod::toJson() const
{
    // Each field carries both Read and Full, so whatever fromJson takes in is written out here.
    return writeFields(*this, methodFields, Full);
}
