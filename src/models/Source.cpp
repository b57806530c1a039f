#include "models/Source.h"

#include "database/objectbox/Source.h"
#include "models/Photo.h"
#include "models/support/AttributionChannel.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Source);

namespace {
using E = objectbox::Source;
constexpr auto fields = channelFields<Source, &Source::name, &E::name, E>(u"name");
} // namespace

Source Source::fromJson(const JsonIn &in)
{
    Source record;
    readFields(record, in, fields);
    return record;
}

Json Source::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::Source Source::toObjectBox(objectstore::Store &store) const
{
    return putChannel<E>(store, *this, fields, name);
}

Source Source::fromObjectBox(objectstore::Store &store, const objectbox::Source &entity)
{
    return readChannel<Source>(store, entity, fields, &Source::name);
}
