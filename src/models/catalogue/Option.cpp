#include "models/catalogue/Option.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

// The server's "status" is not taken: an option read from a reply is always on offer. The price
// is read and not written.
constexpr auto optionFields = FieldList {
    field<&Option::id>(u"id", rd::Whole { 1 }),
    field<&Option::code>(u"code", rd::AnyText {}),
    field<&Option::title>(u"title", rd::AnyText {}),
    field<&Option::description>(u"description", rd::AnyText {}),
    field<&Option::status>(u"status", rd::Whole {}, Full),
    field<&Option::image>(u"image", rd::AnyText {}),
    field<&Option::price>(u"price", rd::Decimal {}).readOnly(),
    field<&Option::transporterId>(u"transporter_id", rd::Whole {}),
};

} // namespace

Option Option::fromJson(const JsonIn &in)
{
    Option option;
    readFields(option, in, optionFields);
    option.status = 1;
    return option;
}

Json Option::toJson() const
{
    return writeFields(*this, optionFields, Full);
}

#include "moc_Option.cpp"
