/*
 * Reads and writes a transport provider as JSON through one field table, its options included as a
 * nested list.
 */
#include "models/delivery/Transporter.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

// The 1 given to id and status equals the initial values in the struct, so keep the two places in
// step when changing either.
constexpr auto transporterFields = FieldList {
    field<&Transporter::id>(u"id", rd::Whole { 1 }),
    field<&Transporter::code>(u"code", rd::AnyText {}),
    field<&Transporter::title>(u"title", rd::AnyText {}),
    field<&Transporter::description>(u"description", rd::AnyText {}),
    field<&Transporter::status>(u"status", rd::WholeParsed { 1 }),
    field<&Transporter::image>(u"image", rd::AnyText {}),
    field<&Transporter::options>(u"options", rd::List<Option> {}),
};

} // namespace

Transporter Transporter::fromJson(const JsonIn &in)
{
    Transporter t;
    readFields(t, in, transporterFields);
    return t;
}

Json Transporter::toJson() const
{
    return writeFields(*this, transporterFields, Full);
}

#include "moc_Transporter.cpp"
