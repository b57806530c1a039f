/*
 * Moves a campaign between JSON and the object store with one field table: the fields shared by
 * attribution channels plus two of its own. The same table goes to all four conversions.
 */
#include "models/shop/Campaign.h"

#include "database/objectbox/Campaign.h"
#include "models/catalogue/Photo.h"
#include "models/support/AttributionChannel.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Campaign);

namespace {
using CampaignEntity = objectbox::Campaign;
// The naming field is a parameter of the shared list; a campaign uses title in the record, the
// entity and the JSON key.
constexpr auto channel
    = channelFields<Campaign, &Campaign::title, &CampaignEntity::title, CampaignEntity>(u"title");
// "path" and "url" are read but neither written nor stored.
constexpr auto campaignFields = joinFields(channel,
    FieldList { field<&Campaign::path>(u"path", rd::AnyText {}).readOnly(),
        field<&Campaign::url>(u"url", rd::AnyText {}).readOnly() });
} // namespace

Campaign Campaign::fromJson(const JsonIn &in)
{
    Campaign c;
    readFields(c, in, campaignFields);
    return c;
}

Json Campaign::toJson() const
{
    return writeFields(*this, campaignFields, Full);
}

objectbox::Campaign Campaign::toObjectBox(objectstore::Store &store) const
{
    return putChannel<CampaignEntity>(store, *this, campaignFields, title);
}

// The title's member pointer tells the shared reader which field holds the name.
Campaign Campaign::fromObjectBox(objectstore::Store &store, const objectbox::Campaign &entity)
{
    return readChannel<Campaign>(store, entity, campaignFields, &Campaign::title);
}

#include "moc_Campaign.cpp"
