/*
 * Moves a medium between JSON and the object store, using only the field list shared by
 * attribution channels.
 */
#include "models/shop/Medium.h"

#include "database/objectbox/Medium.h"
#include "models/catalogue/Photo.h"
#include "models/support/AttributionChannel.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Medium);

namespace {
using MediumEntity = objectbox::Medium;
// The shared list is told that this record is named by name, in the record, the entity and the
// JSON key.
constexpr auto mediumFields
    = channelFields<Medium, &Medium::name, &MediumEntity::name, MediumEntity>(u"name");
} // namespace

Medium Medium::fromJson(const JsonIn &in)
{
    Medium record;
    readFields(record, in, mediumFields);
    return record;
}

Json Medium::toJson() const
{
    return writeFields(*this, mediumFields, Full);
}

// The name is passed beside the table, matching the member that fromObjectBox points to.
objectbox::Medium Medium::toObjectBox(objectstore::Store &store) const
{
    return putChannel<MediumEntity>(store, *this, mediumFields, name);
}

Medium Medium::fromObjectBox(objectstore::Store &store, const objectbox::Medium &entity)
{
    return readChannel<Medium>(store, entity, mediumFields, &Medium::name);
}

#include "moc_Medium.cpp"
