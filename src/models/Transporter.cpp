#include "models/Transporter.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using T = Transporter;
constexpr auto fields = FieldList {
    field<&T::id>(u"id", rd::Whole { 1 }),
    field<&T::code>(u"code", rd::AnyText {}),
    field<&T::title>(u"title", rd::AnyText {}),
    field<&T::description>(u"description", rd::AnyText {}),
    field<&T::status>(u"status", rd::WholeParsed { 1 }),
    field<&T::image>(u"image", rd::AnyText {}),
    field<&T::options>(u"options", rd::List<Option> {}),
};

} // namespace

Transporter Transporter::fromJson(const JsonIn &in)
{
    Transporter t;
    readFields(t, in, fields);
    return t;
}

Json Transporter::toJson() const
{
    return writeFields(*this, fields, Full);
}
