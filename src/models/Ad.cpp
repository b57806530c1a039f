/*
 * One table ties each member of an ad to its JSON key and reader. Both fromJson() and toJson()
 * walk it, so a key is spelled once and the two directions cannot drift apart in naming.
 */
#include "models/Ad.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using A = Ad;
constexpr auto adFields = FieldList {
    field<&A::id>(u"id", rd::WholeOpt {}),
    field<&A::title>(u"title", rd::Text {}),
    field<&A::description>(u"description", rd::Text {}),
    field<&A::url>(u"url", rd::Text {}),
    field<&A::path>(u"path", rd::Text {}),
    field<&A::photo>(u"photo", rd::Text {}),
    field<&A::thumbnail>(u"thumbnail", rd::Text {}),
    field<&A::type>(u"type", rd::Text {}),
    field<&A::advertisableId>(u"advertisable_id", rd::WholeOpt {}),
    field<&A::advertisableType>(u"advertisable_type", rd::TextOpt {}),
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
