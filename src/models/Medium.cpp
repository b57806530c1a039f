/*
 * Converts a medium to and from JSON and the local store, leaving the store work to shared channel
 * helpers. The name is passed to them separately on saving and as a member pointer on reading, so
 * both calls must point at the same member.
 */
#include "models/Medium.h"

#include "database/objectbox/Medium.h"
#include "models/Photo.h"
#include "models/support/AttributionChannel.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Medium);

namespace {
using E = objectbox::Medium;
constexpr auto fields = channelFields<Medium, &Medium::name, &E::name, E>(u"name");
} // namespace

Medium Medium::fromJson(const JsonIn &in)
{
    Medium record;
    readFields(record, in, fields);
    return record;
}

Json Medium::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::Medium Medium::toObjectBox(objectstore::Store &store) const
{
    return putChannel<E>(store, *this, fields, name);
}

Medium Medium::fromObjectBox(objectstore::Store &store, const objectbox::Medium &entity)
{
    return readChannel<Medium>(store, entity, fields, &Medium::name);
}
