#include "models/shop/Source.h"

#include "database/objectbox/Source.h"
#include "models/catalogue/Photo.h"
#include "models/support/AttributionChannel.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Source);

namespace {
using SourceEntity = objectbox::Source;
constexpr auto sourceFields
    = channelFields<Source, &Source::name, &SourceEntity::name, SourceEntity>(u"name");
} // namespace

Source Source::fromJson(const JsonIn &in)
{
    Source record;
    readFields(record, in, sourceFields);
    return record;
}

Json Source::toJson() const
{
    return writeFields(*this, sourceFields, Full);
}

objectbox::Source Source::toObjectBox(objectstore::Store &store) const
{
    return putChannel<SourceEntity>(store, *this, sourceFields, name);
}

Source Source::fromObjectBox(objectstore::Store &store, const objectbox::Source &entity)
{
    return readChannel<Source>(store, entity, sourceFields, &Source::name);
}

#include "moc_Source.cpp"
