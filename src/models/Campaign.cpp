/*
 * Converts a campaign between JSON, the struct and its ObjectBox entity. The field table joins the
 * shared channel fields with two of the campaign's own, and the store conversions pass that table
 * to the shared channel helpers.
 */
#include "models/Campaign.h"

#include "database/objectbox/Campaign.h"
#include "models/Photo.h"
#include "models/support/AttributionChannel.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Campaign);

namespace {
using C = Campaign;
using E = objectbox::Campaign;
// The shared fields need to know which member and which entity column hold the name, here the
// title in both.
constexpr auto channel = channelFields<C, &C::title, &E::title, E>(u"title");
// "path" and "url" are read but neither written nor stored.
constexpr auto fields = joinFields(channel,
    FieldList { field<&C::path>(u"path", rd::AnyText {}).readOnly(),
        field<&C::url>(u"url", rd::AnyText {}).readOnly() });
} // namespace

Campaign Campaign::fromJson(const JsonIn &in)
{
    Campaign c;
    readFields(c, in, fields);
    return c;
}

Json Campaign::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::Campaign Campaign::toObjectBox(objectstore::Store &store) const
{
    return putChannel<E>(store, *this, fields, title);
}

Campaign Campaign::fromObjectBox(objectstore::Store &store, const objectbox::Campaign &entity)
{
    return readChannel<Campaign>(store, entity, fields, &Campaign::title);
}
