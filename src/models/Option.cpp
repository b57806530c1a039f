#include "models/Option.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using C = Option;
// The server's "status" is not taken: an option read from a reply is always on offer. The price
// is read and not written.
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::Whole { 1 }),
    field<&C::code>(u"code", rd::AnyText {}),
    field<&C::title>(u"title", rd::AnyText {}),
    field<&C::description>(u"description", rd::AnyText {}),
    field<&C::status>(u"status", rd::Whole {}, Full),
    field<&C::image>(u"image", rd::AnyText {}),
    field<&C::price>(u"price", rd::Decimal {}).readOnly(),
    field<&C::transporterId>(u"transporter_id", rd::Whole {}),
};

} // namespace

Option Option::fromJson(const JsonIn &in)
{
    Option option;
    readFields(option, in, fields);
    option.status = 1;
    return option;
}

Json Option::toJson() const
{
    return writeFields(*this, fields, Full);
}
