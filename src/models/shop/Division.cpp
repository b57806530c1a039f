/*
 * Reads and writes a division and its nested quarters as JSON, with one field table serving both
 * directions.
 */
#include "models/shop/Division.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

// The id may stay unset, while the thumbnail goes through the plain text reader although its
// member is optional.
constexpr auto divisionFields = FieldList {
    field<&Division::id>(u"id", rd::WholeOpt {}),
    field<&Division::code>(u"code", rd::Text {}),
    field<&Division::name>(u"name", rd::Text {}),
    field<&Division::thumbnail>(u"thumbnail", rd::Text {}),
    field<&Division::quarters>(u"quarters", rd::List<Quarter> {}),
};

} // namespace

Division Division::fromJson(const JsonIn &in)
{
    Division division;
    readFields(division, in, divisionFields);
    return division;
}

Json Division::toJson() const
{
    return writeFields(*this, divisionFields, Full);
}

#include "moc_Division.cpp"
