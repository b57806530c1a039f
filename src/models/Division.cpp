/*
 * Reads and writes a division, with its nested list of quarters, as JSON. Both directions share
 * one field table, so a key added there is read and written alike.
 */
#include "models/Division.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using C = Division;
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::WholeOpt {}),
    field<&C::code>(u"code", rd::Text {}),
    field<&C::name>(u"name", rd::Text {}),
    field<&C::thumbnail>(u"thumbnail", rd::Text {}),
    field<&C::quarters>(u"quarters", rd::List<Quarter> {}),
};

} // namespace

Division Division::fromJson(const JsonIn &in)
{
    Division division;
    readFields(division, in, fields);
    return division;
}

Json Division::toJson() const
{
    return writeFields(*this, fields, Full);
}
