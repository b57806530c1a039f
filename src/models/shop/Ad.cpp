/*
 * Reads and writes an advertisement as JSON through one field table, so a new key needs a single
 * entry to work both ways.
 */
#include "models/shop/Ad.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

// The id and the two advertisable keys use optional readers, which keeps a missing value distinct
// from 0 or an empty text.
constexpr auto adFields = FieldList {
    field<&Ad::id>(u"id", rd::WholeOpt {}),
    field<&Ad::title>(u"title", rd::Text {}),
    field<&Ad::description>(u"description", rd::Text {}),
    field<&Ad::url>(u"url", rd::Text {}),
    field<&Ad::path>(u"path", rd::Text {}),
    field<&Ad::photo>(u"photo", rd::Text {}),
    field<&Ad::thumbnail>(u"thumbnail", rd::Text {}),
    field<&Ad::type>(u"type", rd::Text {}),
    field<&Ad::advertisableId>(u"advertisable_id", rd::WholeOpt {}),
    field<&Ad::advertisableType>(u"advertisable_type", rd::TextOpt {}),
};

} // namespace

Ad Ad::fromJson(const JsonIn &in)
{
    Ad a;
    readFields(a, in, adFields);
    return a;
}

Json Ad::toJson() const
{
    return writeFields(*this, adFields, Full);
}

#include "moc_Ad.cpp"
